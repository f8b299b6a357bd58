#pragma once
// "Scansione a gruppi" on the input-mode screen, in the two scanning modes: on a board of many
// choices the highlight then moves over groups of them first. A change goes into the record at
// once.

#include <QObject>

class QCheckBox;
class QWidget;
struct StatoApplicazione;

class SceltaGruppi : public QObject
{
    Q_OBJECT
  public:
    // The check box stands on `superficie` at its design place, beside the highlight colour.
    SceltaGruppi(StatoApplicazione &stato, QWidget *superficie);

    void mostra();
    QCheckBox *casellaGruppi() const { return m_casella; }

  private:
    StatoApplicazione &m_stato;
    QCheckBox *m_casella;
};
