#pragma once
// Word order: Form8, one screen for every input mode. The words of a sentence on twelve buttons
// in a grid, the sentence the pupil builds in a large label above them, "Ricomincia",
// "Conferma" and "Avanti" below. In the keyboard modes the highlight is the background colour of
// the button that has it. The screen keeps its own score.

#include "exercises/comune/schermoesercizio.h"
#include "turnoordine.h"

#include <array>

class EtichettaAdattata;
class PulsanteParola;
class Punteggio;
class QPushButton;

class Form8 : public SchermoEsercizio
{
    Q_OBJECT
  public:
    explicit Form8(ContestoEsercizio &contesto);

    TurnoOrdine *turno() const { return m_turno; }
    // The screen's own score, apart from the one the other exercises share.
    Punteggio *punteggio() const { return m_punteggio; }
    PulsanteParola *BtParole(int i) const { return m_parole.at(size_t(i)); }
    EtichettaAdattata *Label3() const { return m_label3; }
    QPushButton *Command3D1() const { return m_ricomincia; } // "Ricomincia"
    QPushButton *SSCommand1() const { return m_conferma; }   // "Conferma"
    QWidget *sceltaEvidenziata() const override;
    QString fraseDaLeggere() const override;
    QPushButton *Command1() const; // "Avanti"

  protected:
    void aggiorna() override;

  private:
    void avvisaParoleMancanti();

    TurnoOrdine *m_turno;
    // The screen's score: it lives and dies with the screen.
    Punteggio *m_punteggio;
    EtichettaAdattata *m_label3 = nullptr;
    std::array<PulsanteParola *, kMassimoParole> m_parole{};
    QPushButton *m_ricomincia = nullptr;
    QPushButton *m_conferma = nullptr;
};
