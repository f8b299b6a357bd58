#pragma once
// The switches on the input-mode screen, where the mode uses them: "Tasto del sensore" in
// automatic scanning, "avanza" and "scegli" in manual scanning, each a caption over a button
// that records a new switch (PulsanteSensore). A switch recorded goes into the record at once.

#include "core/modoinput.h"

#include <QObject>

class PulsanteSensore;
class QLabel;
class QWidget;
struct ImpostazioniAccesso;

class SceltaSensori : public QObject
{
    Q_OBJECT
  public:
    // The controls stand on `superficie` at their design places, in the column to the right of
    // the input modes, below the pupil's name; `accesso` is the record the screen edits.
    SceltaSensori(ImpostazioniAccesso &accesso, QWidget *superficie);

    // Shows the switches of the screen's mode `modo`, as the record holds them.
    void mostra(ModoInput modo);

    PulsanteSensore *pulsanteSensore() const { return m_automatico; }
    PulsanteSensore *pulsanteAvanza() const { return m_avanza; }
    PulsanteSensore *pulsanteScegli() const { return m_scegli; }

  private:
    ImpostazioniAccesso &m_acc;
    QLabel *m_didascaliaAutomatico;
    PulsanteSensore *m_automatico;
    QLabel *m_didascaliaAvanza;
    PulsanteSensore *m_avanza;
    QLabel *m_didascaliaScegli;
    PulsanteSensore *m_scegli;
};
