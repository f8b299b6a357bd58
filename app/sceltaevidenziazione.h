#pragma once
// How the highlight reaches the pupil, on the input-mode screen in the modes with a highlight:
// how thick its frames are ("cornice sottile", as they always were, "spessa", "molto
// spessa"), a tint behind the group lit in the scanning modes ("sfondo colorato"),
// and a click at each step ("un suono a ogni passo"). A change goes into the record at once.

#include "core/modoinput.h"

#include <QObject>
#include <QRect>

class QCheckBox;
class QComboBox;
class QWidget;
struct ImpostazioniAccesso;

class SceltaEvidenziazione : public QObject
{
    Q_OBJECT
  public:
    // The controls stand on `superficie` at their design places: the thickness and the tint
    // under the highlight's colour, the sound under the input modes, or beside the pace in
    // automatic scanning. `accesso` is the record the screen edits.
    SceltaEvidenziazione(ImpostazioniAccesso &accesso, QWidget *superficie);

    // Shows the choices the screen's mode `modo` offers, as the record holds them.
    void mostra(ModoInput modo);
    QComboBox *sceltaSpessore() const { return m_spessore; }
    QCheckBox *casellaTinta() const { return m_tinta; }
    QCheckBox *casellaSuono() const { return m_suono; }

  private:
    static void posiziona(QWidget *w, const QRect &progetto);

    ImpostazioniAccesso &m_acc;
    QComboBox *m_spessore;
    QCheckBox *m_tinta;
    QCheckBox *m_suono;
};
