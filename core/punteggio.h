#pragma once
// The score of the exercises: right and wrong answers, each a 16-bit count that stays at its top
// instead of wrapping round. The exercises share one in the module-wide state; the word-order
// screen keeps one of its own. Whoever shows it follows `cambiato`.

#include <QObject>

class Punteggio : public QObject
{
    Q_OBJECT
  public:
    explicit Punteggio(QObject *parent = nullptr);

    qint16 NumeroEsatti() const { return m_esatti; }
    qint16 NumeroErrati() const { return m_errati; }

    void contaGiusto();
    void contaErrato();
    // "Azzera conteggio", and every screen as it loads.
    void azzera();

  Q_SIGNALS:
    void cambiato();

  private:
    qint16 m_esatti = 0;
    qint16 m_errati = 0;
};
