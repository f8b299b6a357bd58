#pragma once
// "Schermo tattile o lavagna interattiva" on the input-mode screen, in mouse mode: the cards then
// take the fingers' touches of their own. A change goes into the record at once.

#include "core/modoinput.h"

#include <QObject>

class QCheckBox;
class QWidget;
struct ImpostazioniAccesso;

class SceltaTocco : public QObject
{
    Q_OBJECT
  public:
    // The check box stands on `superficie` at its design place, below dwell selection;
    // `accesso` is the record the screen edits.
    SceltaTocco(ImpostazioniAccesso &accesso, QWidget *superficie);

    // Shows the choice when the screen's mode `modo` is the mouse, as the record holds it.
    void mostra(ModoInput modo);
    QCheckBox *casellaTocco() const { return m_casella; }

  private:
    ImpostazioniAccesso &m_acc;
    QCheckBox *m_casella;
};
