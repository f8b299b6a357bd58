#pragma once
// Single-byte text of the settings and list files: Windows-1252 with CR LF line ends.
// Reading also accepts UTF-8, so that a list saved by a modern editor keeps its accents.

#include <QByteArray>
#include <QString>
#include <optional>

namespace Testo {

// Decodes file bytes: valid UTF-8 holding non-ASCII bytes (or a UTF-8 byte-order mark) is read
// as UTF-8, anything else as Windows-1252.
QString decodeText(const QByteArray &bytes);

struct Encoded {
    QByteArray bytes;
    QString unencodable; // characters that Windows-1252 cannot hold, each listed once
    bool ok() const { return unencodable.isEmpty(); }
};
// Encodes as Windows-1252. A character without a place is reported, never dropped silently.
Encoded encodeText(const QString &text);

std::optional<QByteArray> readFile(const QString &path);

// Writes a new file beside the old one and renames it over it, so that a failed or interrupted
// write never leaves a truncated file.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);

inline const char *crlf() { return "\r\n"; }

} // namespace Testo
