#pragma once
// Word order: Form8, one screen for every input mode. The words of a sentence on twelve buttons
// in a grid, the sentence the pupil builds in a large label above them, "Ricomincia",
// "Conferma" and "Avanti" below. In the keyboard modes the highlight is the background colour of
// the button that has it. The screen keeps its own score.

#include "exercises/comune/schermoesercizio.h"
#include "turnoordine.h"

#include <array>

class EtichettaAdattata;
class Evidenziatore;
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
    PulsanteParola *pulsanteParola(int i) const { return m_pulsantiParola.at(size_t(i)); }
    // The sentence the pupil builds.
    EtichettaAdattata *fraseCostruita() const { return m_fraseCostruita; }
    QPushButton *pulsanteRicomincia() const { return m_pulsanteRicomincia; }
    QPushButton *pulsanteConferma() const { return m_pulsanteConferma; }
    // "Togli l'ultima parola", where the pupil's settings ask for it; null otherwise.
    QPushButton *pulsanteTogli() const { return m_pulsanteTogli; }
    // Group scanning: the frame around the group highlighted whole; null without group scanning.
    Evidenziatore *evidenziatoreGruppo() const { return m_evidenziatoreGruppo; }
    QWidget *sceltaEvidenziata() const override;
    QString fraseDaLeggere() const override;
    // "Avanti", the frame's.
    QPushButton *pulsanteAvanti() const;

  protected:
    void aggiorna() override;

  private:
    void mostraGruppo();
    void avvisaParoleMancanti();

    TurnoOrdine *m_turno;
    // The screen's score: it lives and dies with the screen.
    Punteggio *m_punteggio;
    EtichettaAdattata *m_fraseCostruita = nullptr;
    std::array<PulsanteParola *, kMassimoParole> m_pulsantiParola{};
    QPushButton *m_pulsanteRicomincia = nullptr;
    QPushButton *m_pulsanteConferma = nullptr;
    QPushButton *m_pulsanteTogli = nullptr;
    Evidenziatore *m_evidenziatoreGruppo = nullptr;
};
