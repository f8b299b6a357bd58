#pragma once
// CSV as Italian spreadsheets open it: UTF-8 with a byte-order mark, fields parted by
// semicolons, CR LF, a field quoted only when it must be, numbers with a decimal comma. A text
// that a spreadsheet would take for a formula (starting with =, +, -, @, a tab or a carriage
// return) is written with an apostrophe before it, so that it stays text.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Csv {

// One text field, as the file holds it.
QString campo(const QString &testo);
// A number the program made (never guarded as a formula), with a decimal comma.
QString numero(double valore, int decimali);
// The fields parted by semicolons, with CR LF.
QString riga(const QStringList &campi);
// The file's bytes: the byte-order mark, then the lines.
QByteArray documento(const QString &righe);

} // namespace Csv
