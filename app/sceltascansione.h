#pragma once
// What the input-mode screen offers, beyond the pace and the filter, for the way the scanning
// runs: the way out of a group (both scanning modes, with group scanning), and in automatic
// scanning one choice of how the highlight goes on: for ever, stopping after 1 to 5 passes
// without a selection, or only while the switch is held. A change goes into the record at once.

#include "core/modoinput.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QWidget;
struct ImpostazioniAccesso;

class SceltaScansione : public QObject
{
    Q_OBJECT
  public:
    // The controls stand on `superficie` at their design places; `accesso` is the record the
    // screen edits; `gruppi` is "Scansione a gruppi", which the way out goes with.
    SceltaScansione(ImpostazioniAccesso &accesso, QCheckBox *gruppi, QWidget *superficie);

    // Shows the choices of the screen's mode `modo`, as the record holds them.
    void mostra(ModoInput modo);
    QCheckBox *casellaUscita() const { return m_uscita; }
    // Item 0: it never stops; item i (1..5): it stops after i passes; the last item: it moves
    // while the switch is held.
    QComboBox *sceltaScorrimento() const { return m_scorrimento; }
    static constexpr int kVoceTenendo = 6;

  private:
    ImpostazioniAccesso &m_acc;
    QCheckBox *m_gruppi;
    QCheckBox *m_uscita;
    QComboBox *m_scorrimento;
};
