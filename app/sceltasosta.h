#pragma once
// Dwell selection on the input-mode screen, in mouse mode: "Selezione con sosta del puntatore"
// and the dwell time, 0.5 to 5 seconds, in words over a scroll bar like the other times. A
// change goes into the record at once.

#include "core/modoinput.h"

#include <QObject>

class QCheckBox;
class QLabel;
class QScrollBar;
class QWidget;
struct ImpostazioniAccesso;

class SceltaSosta : public QObject
{
    Q_OBJECT
  public:
    // The controls stand on `superficie` at their design places, below the colour, where the
    // mouse mode shows nothing else; `accesso` is the record the screen edits.
    SceltaSosta(ImpostazioniAccesso &accesso, QWidget *superficie);

    // Shows the choice when the screen's mode `modo` is the mouse, as the record holds it.
    void mostra(ModoInput modo);
    static QString testoTempo(qint16 decimi);

    QCheckBox *casellaSosta() const { return m_casella; }
    QLabel *etichettaTempo() const { return m_testo; }
    QScrollBar *barraTempo() const { return m_barra; }

  private:
    ImpostazioniAccesso &m_acc;
    QCheckBox *m_casella;
    QLabel *m_testo;
    QScrollBar *m_barra;
};
