/*
 * Builds CSV text from the inside out: riga passes each field through campo and ends the line, and
 * documento encodes the joined lines once.
 */
#include "csv.h"

#include <QLocale>

namespace Csv {

QString campo(const QString &testo)
{
    // The apostrophe goes in before the quoting is decided, so it ends up inside the quotes: =A1;B
    // becomes "'=A1;B".
    QString t = testo;
    if (!t.isEmpty() && QStringLiteral("=+-@\t\r").contains(t.front()))
        t.prepend(u'\'');
    // Quoted only when a spreadsheet would otherwise split it, or lose its outer blanks.
    const bool quotato = t.contains(u';') || t.contains(u'"') || t.contains(u'\r') ||
                         t.contains(u'\n') || t.startsWith(u' ') || t.endsWith(u' ');
    if (!quotato)
        return t;
    // Inner quotes are doubled before the outer ones are added: a"b becomes "a""b".
    t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

QString numero(double valore, int decimali)
{
    QLocale italiano(QLocale::Italian, QLocale::Italy);
    // 1234.5 with one decimal gives 1234,5, not 1.234,5.
    italiano.setNumberOptions(QLocale::OmitGroupSeparator);
    return italiano.toString(valore, 'f', decimali);
}

QString riga(const QStringList &campi)
{
    QStringList scritti;
    for (const QString &c : campi)
        scritti << campo(c);
    return scritti.join(u';') + QStringLiteral("\r\n");
}

QByteArray documento(const QString &righe)
{
    return QByteArrayLiteral("\xEF\xBB\xBF") + righe.toUtf8();
}

} // namespace Csv
