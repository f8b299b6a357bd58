#pragma once
// Single-byte text of the settings and list files: Windows-1252 with CR LF line ends.
// Reading also accepts UTF-8 and UTF-16, so that a list saved by a modern editor keeps its
// accents.

#include <QByteArray>
#include <QString>
#include <QStringList>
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

// The lines of a text ended by CR LF (a lone CR or LF is taken too); the last line may lack
// its end.
QStringList righe(const QString &testo);

std::optional<QByteArray> leggiFile(const QString &percorso);

inline const char *fineRiga() { return "\r\n"; }

} // namespace Testo
