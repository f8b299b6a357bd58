#pragma once
// "Scansione a gruppi" on the input-mode screen, in the two scanning modes: on a board of many
// choices the highlight then moves over groups of them first. A change goes into the record at
// once.

#include "core/modoinput.h"

#include <QObject>

class QCheckBox;
class QWidget;
struct ImpostazioniAccesso;

class SceltaGruppi : public QObject
{
    Q_OBJECT
  public:
    // The check box stands on `superficie` at its design place, beside the highlight colour;
    // `accesso` is the record the screen edits.
    SceltaGruppi(ImpostazioniAccesso &accesso, QWidget *superficie);

    // Shows the choice when the screen's mode `modo` is a scanning one, as the record holds it.
    void mostra(ModoInput modo);
    QCheckBox *casellaGruppi() const { return m_casella; }

  private:
    ImpostazioniAccesso &m_acc;
    QCheckBox *m_casella;
};
