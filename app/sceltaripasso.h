#pragma once
// "Ripasso delle frasi sbagliate" on the input-mode screen of a pupil, in every mode: the
// exercises that take one sentence of the list a turn then take the next from the pupil's review
// boxes. It stands in the column right of the modes, below what the mode shows there. A change
// goes into the record at once.

#include "core/modoinput.h"

#include <QObject>

class QCheckBox;
class QWidget;
struct ImpostazioniAccesso;

class SceltaRipasso : public QObject
{
    Q_OBJECT
  public:
    // `accesso` is the record the screen edits, a pupil's.
    SceltaRipasso(ImpostazioniAccesso &accesso, QWidget *superficie);

    // Places the choice for the screen's mode `modo`, as the record holds it.
    void mostra(ModoInput modo);
    QCheckBox *casellaRipasso() const { return m_casella; }

  private:
    ImpostazioniAccesso &m_acc;
    QCheckBox *m_casella;
};
