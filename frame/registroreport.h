#pragma once
// The report of an exercise screen: the title line and CR LF, then CR LF before every new line.
// Lines are only ever added.

#include <QString>

class RegistroReport
{
  public:
    // The report becomes the title line followed by CR LF.
    void scriviTitolo(const QString &titolo);
    void aggiungi(const QString &riga);
    const QString &testo() const { return m_testo; }
    int righe() const { return m_righe; }

  private:
    QString m_testo;
    int m_righe = 0;
};
