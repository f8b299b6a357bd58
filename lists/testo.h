#pragma once
// Single-byte text of the settings and list files: Windows-1252 with CR LF line ends.
// Reading also accepts UTF-8 and UTF-16, so that a list saved by a modern editor keeps its
// accents.

#include <QByteArray>
#include <QString>
#include <optional>

namespace Testo {

// Decodes file bytes: behind a UTF-16 byte-order mark (either order) as UTF-16; valid UTF-8
// holding non-ASCII bytes (or a UTF-8 byte-order mark) as UTF-8; anything else as Windows-1252.
QString decodifica(const QByteArray &byte);

struct Codificato {
    QByteArray byte;
    QString nonCodificabili; // characters that Windows-1252 cannot hold, each listed once
    bool ok() const { return nonCodificabili.isEmpty(); }
};
// Encodes as Windows-1252. A character without a place is reported, never dropped silently.
Codificato codifica(const QString &testo);

std::optional<QByteArray> leggiFile(const QString &percorso);

// Writes a new file beside the old one and renames it over it, so that a failed or interrupted
// write never leaves a truncated file.
bool scriviFileAtomico(const QString &percorso, const QByteArray &byte);
// Rewrites an existing file in place, keeping its owner and mode; for a file that cannot be
// replaced by rename (another user's file in a shared folder). Never creates the file.
bool riscriviSulPosto(const QString &percorso, const QByteArray &byte);
// Makes a file readable and writable by every user, whatever the umask.
bool apriATutti(const QString &percorso);

// A file of the folder that every user of the machine shares (mode 1777): replaced atomically
// and left writable by all; where the sticky bit forbids replacing another user's file, which
// is itself writable by all, it is rewritten in place.
bool scriviFileCondiviso(const QString &percorso, const QByteArray &byte);

inline const char *fineRiga() { return "\r\n"; }

} // namespace Testo
