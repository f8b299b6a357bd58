#pragma once
// The lenient reader of list files: a stream of fields, not of lines.
// A field ends at a comma or a line end (CR, LF or CR LF); blanks in front of a field are
// skipped; a field that begins with a double quote runs to the next double quote.

#include <QString>

class FieldReader
{
  public:
    explicit FieldReader(QString text);

    bool atEnd() const { return m_pos >= m_text.size(); }
    // The next field, consuming its separator. At the end it gives an empty field.
    QString next();

  private:
    QString m_text;
    qsizetype m_pos = 0;
};
