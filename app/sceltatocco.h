#pragma once
// "Schermo tattile o lavagna interattiva" on the input-mode screen, in mouse mode: the cards then
// take the fingers' touches of their own. A change goes into the record at once.

#include <QObject>

class QCheckBox;
class QWidget;
struct StatoApplicazione;

class SceltaTocco : public QObject
{
    Q_OBJECT
  public:
    // The check box stands on `superficie` at its design place, below dwell selection.
    SceltaTocco(StatoApplicazione &stato, QWidget *superficie);

    void mostra();
    QCheckBox *casellaTocco() const { return m_casella; }

  private:
    StatoApplicazione &m_stato;
    QCheckBox *m_casella;
};
