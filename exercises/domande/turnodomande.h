#pragma once
// The rules of "which question the expansion answers": one record of the expansion list, its
// minimal sentence and its expansion, and the 13 question buttons of Domande. With the mouse a
// click on a button answers; by scanning the highlight moves over the grid of buttons and Select
// answers. Qt Core only: the screens render this state.

#include "core/scansionegruppi.h"
#include "exercises/comune/turnobase.h"
#include "lists/domande.h"

#include <QString>
#include <array>

class TurnoDomande : public TurnoBase
{
    Q_OBJECT
  public:
    static constexpr int kPulsanti = kNumeroDomande;
    // Buttons 0..11 fill three rows of four; button 12 starts the fourth row.
    static constexpr int kColonne = 4;

    enum class Mossa { Destra, Sinistra, Giu, Su };
    // The colour a question button of the mouse screen takes from its answers.
    enum class Risposta { Nessuna, Sbagliata, Giusta };

    // One step of a move over the grid: right and left through every button in order, down and
    // up within the button's column, each wrapping round.
    static int passoGriglia(int indice, Mossa mossa);
    // Where a move from `indice` lands: steps on while the button reached is out of play; when
    // none it can reach is in play, the highlight stays on `indice`.
    static int raggiungi(int indice, Mossa mossa, const std::array<bool, kPulsanti> &inGioco);

    // `frasi`: the expansion list's records, each with its minimal sentence (`frase`), its
    // expansion and its question word (`domanda`).
    TurnoDomande(const QList<Frase> &frasi, Casuale &casuale, bool scansione,
                 QObject *parent = nullptr);

    void NuovoTurno() override;

    // Group scanning over the rows of buttons (manual and automatic scanning), from the next
    // turn on, with the way out of a row or without; off, single scanning over the grid.
    void impostaGruppi(bool gruppi, bool conUscita = false);
    // The rows of buttons as the groups of group scanning.
    static QList<QList<int>> righe();
    const ScansioneGruppi &gruppi() const { return m_gruppi; }
    // Group scanning: the row highlighted whole, as a row or as its way out (-1: none, or a
    // button within it).
    int gruppoEvidenziato() const;

    // Mouse: a click on question button `i`. False when the button takes no click.
    bool clic(int i);
    // Scanning: Select on the highlighted button, or the next turn once this one is complete.
    void Confermato() override;
    // Scanning and arrow keys; once the turn is complete each of them starts the next turn.
    void successivo() override { muovi(Mossa::Destra); }
    void precedente() override { muovi(Mossa::Sinistra); }
    void giu() { muovi(Mossa::Giu); }
    void su() { muovi(Mossa::Su); }
    // The automatic step: right while the turn is in play; once it is complete it stands still.
    void passo() override;

    // A question word that some button carries: compared exactly, case and blanks included.
    bool domandaValida(const QString &domanda) const;
    // Records of the list in use that no button answers: never drawn.
    int frasiScartate() const;
    // What the teacher is told of them when only some are left out: how many, why, and the
    // first of them; empty when none is, or when all are (the notice in place of the exercise
    // says it then).
    QString avvisoScartate() const;
    QString avvisoNessunaFrase() const override;

    const QString &Domanda(int i) const { return m_domande.at(size_t(i)); }
    // The caption of button i: its question word and the question mark.
    QString didascalia(int i) const { return Domanda(i) + u'?'; }
    QString fraseMinima() const;
    QString espansione() const;
    bool abilitato(int i) const { return m_abilitati.at(size_t(i)); }
    bool visibile(int i) const { return m_visibili.at(size_t(i)); }
    Risposta risposta(int i) const { return m_risposte.at(size_t(i)); }
    qint16 IndiceScansione() const { return m_indiceScansione; }
    // Scanning: the button in the highlight colour (-1: none, once the turn is complete).
    int evidenziato() const;
    // Mouse: the screen's background of this turn, a packed colour.
    quint32 sfondo() const { return m_sfondo; }
    bool completo() const { return avantiAcceso(); }
    bool scansione() const { return m_scansione; }

  private:
    // How many records are left out, why, and the first of them (empty: none).
    QString descriviScartate() const;
    void muovi(Mossa mossa);
    // The highlight follows the group scanning onto a choice within a group.
    void seguiGruppi();
    bool giusta(int i) const;
    // Select on button `i`.
    void scegli(int i);

    bool m_scansione;
    std::array<QString, kPulsanti> m_domande;
    std::array<bool, kPulsanti> m_abilitati{};
    std::array<bool, kPulsanti> m_visibili{};
    std::array<Risposta, kPulsanti> m_risposte{};
    qint16 m_indiceScansione = 0;
    ScansioneGruppi m_gruppi;
    quint32 m_sfondo = 0xFFFF00; // #00FFFF, the mouse screen's colour before its first turn
};
