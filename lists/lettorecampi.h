#pragma once
// The lenient reader of list files: a stream of fields, not of lines.
// A field ends at a comma or a line end (CR, LF or CR LF); blanks in front of a field are
// skipped; a field that begins with a double quote runs to the next double quote, or to the end
// of its line when no quote closes it there.
// What no store of the results can hold is cleaned away before: a NUL is dropped (a list that
// a damaged disk or an editor left with NULs still reads as its words), and half of a UTF-16
// pair left alone becomes U+FFFD. The fields then carry only text that every store keeps whole.

#include <QString>

class LettoreCampi
{
  public:
    explicit LettoreCampi(QString testo);

    // The text as the fields are read from it.
    static QString pulito(QString testo);

    bool finito() const { return m_pos >= m_testo.size(); }
    // The next field, consuming its separator. At the end it gives an empty field.
    QString prossimo();

  private:
    QString m_testo;
    qsizetype m_pos = 0;
};
