#include "testo.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace Testo {

namespace {
const char *const kCodifica = "windows-1252";

bool oltreAscii(const QByteArray &byte)
{
    for (char c : byte)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}
} // namespace

QString decodifica(const QByteArray &byte)
{
    // Notepad saves "Unicode" as UTF-16 behind its byte-order mark; read as single bytes it
    // would be a character and a NUL in turn.
    const bool utf16le = byte.startsWith("\xFF\xFE");
    if (utf16le || byte.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(utf16le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        return utf16.decode(byte.mid(2));
    }
    const bool bom = byte.startsWith("\xEF\xBB\xBF");
    // ASCII reads the same in every one of these encodings: no converter is opened for it (the
    // system's converters load their tables, a megabyte of memory, at their first use).
    if (!bom && !oltreAscii(byte))
        return QString::fromLatin1(byte);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString testo = utf8.decode(bom ? byte.mid(3) : byte);
    if (!utf8.hasError())
        return testo;
    QStringDecoder cp(kCodifica, QStringDecoder::Flag::Stateless);
    return cp.decode(byte);
}

Codificato codifica(const QString &testo)
{
    Codificato esito;
    QStringEncoder cp(kCodifica, QStringEncoder::Flag::Stateless);
    esito.byte = cp.encode(testo);
    // A round trip finds what the encoder replaced; each character is then tried on its own.
    QStringDecoder ritorno(kCodifica, QStringDecoder::Flag::Stateless);
    if (!cp.hasError() && QString(ritorno.decode(esito.byte)) == testo)
        return esito;
    for (QChar c : testo) {
        QStringEncoder uno(kCodifica, QStringEncoder::Flag::Stateless);
        QStringDecoder unoRitorno(kCodifica, QStringDecoder::Flag::Stateless);
        const QByteArray b = uno.encode(QString(c));
        if ((uno.hasError() || QString(unoRitorno.decode(b)) != QString(c)) &&
            !esito.nonCodificabili.contains(c))
            esito.nonCodificabili.append(c);
    }
    if (esito.nonCodificabili.isEmpty()) // the text as a whole failed but no character alone did
        esito.nonCodificabili = QStringLiteral("?");
    return esito;
}

QStringList righe(const QString &testo)
{
    QStringList righe;
    qsizetype inizio = 0;
    const qsizetype n = testo.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = testo.at(i);
        if (c == u'\r' || c == u'\n') {
            righe.append(testo.mid(inizio, i - inizio));
            if (c == u'\r' && i + 1 < n && testo.at(i + 1) == u'\n')
                ++i;
            inizio = i + 1;
        }
    }
    if (inizio < n)
        righe.append(testo.mid(inizio));
    return righe;
}

std::optional<QByteArray> leggiFile(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

} // namespace Testo
