#include "testo.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace Testo {

namespace {
const char *const kCodePage = "windows-1252";

bool hasNonAscii(const QByteArray &bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}
} // namespace

QString decodeText(const QByteArray &bytes)
{
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    if (bom || hasNonAscii(bytes)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bom ? bytes.mid(3) : bytes);
        if (!utf8.hasError())
            return text;
    }
    QStringDecoder cp(kCodePage, QStringDecoder::Flag::Stateless);
    return cp.decode(bytes);
}

Encoded encodeText(const QString &text)
{
    Encoded out;
    QStringEncoder cp(kCodePage, QStringEncoder::Flag::Stateless);
    out.bytes = cp.encode(text);
    // A round trip finds what the encoder replaced; each character is then tried on its own.
    QStringDecoder back(kCodePage, QStringDecoder::Flag::Stateless);
    if (!cp.hasError() && QString(back.decode(out.bytes)) == text)
        return out;
    for (QChar c : text) {
        QStringEncoder one(kCodePage, QStringEncoder::Flag::Stateless);
        QStringDecoder oneBack(kCodePage, QStringDecoder::Flag::Stateless);
        const QByteArray b = one.encode(QString(c));
        if ((one.hasError() || QString(oneBack.decode(b)) != QString(c)) &&
            !out.unencodable.contains(c))
            out.unencodable.append(c);
    }
    if (out.unencodable.isEmpty()) // the text as a whole failed but no character alone did
        out.unencodable = QStringLiteral("?");
    return out;
}

std::optional<QByteArray> readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace Testo
