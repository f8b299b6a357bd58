#pragma once
// Word order: Form8, one screen for every input mode. The words of a sentence on twelve buttons
// in a grid, the sentence the pupil builds in a large label above them, "Ricomincia",
// "Conferma" and "Avanti" below. In the keyboard modes the highlight is the background colour of
// the button that has it. The screen keeps its own table of sentences and its own score.

#include "exercises/comune/schermoesercizio.h"
#include "turnoordine.h"

#include <array>
#include <memory>

class EtichettaAdattata;
class PulsanteParola;
class QPushButton;

// What the screen keeps apart from the shared tables; it lives and dies with the screen.
struct DatiForm8 {
    Tabella ElencoDaOrdinare = nuovaTabella();
    qint16 NumeroDaOrdinare = 0;
};

class Form8 : public SchermoEsercizio
{
    Q_OBJECT
  public:
    explicit Form8(ContestoEsercizio &contesto);
    ~Form8() override;

    TurnoOrdine *turno() const { return m_turno; }
    const DatiForm8 &dati() const { return *m_dati; }
    // The screen's own score, apart from the one the other exercises share.
    Punteggio *punteggio() const { return cornice()->punteggio(); }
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
    Form8(ContestoEsercizio &contesto, std::unique_ptr<DatiForm8> dati);
    void avvisaParoleMancanti();

    std::unique_ptr<DatiForm8> m_dati;
    TurnoOrdine *m_turno;
    EtichettaAdattata *m_label3 = nullptr;
    std::array<PulsanteParola *, kMassimoParole> m_parole{};
    QPushButton *m_ricomincia = nullptr;
    QPushButton *m_conferma = nullptr;
};
