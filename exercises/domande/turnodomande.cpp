/*
 * Runs one turn after another: NuovoTurno draws a record whose question some button carries, and
 * the pupil answers through clic with the mouse or through muovi and Confermato by scanning. The
 * two ways treat a wrong answer differently: a click leaves the button in play, a scanned choice
 * takes it out until the next turn. The arrays of enabled, visible and answered buttons, the scan
 * index and the group scanner are the shared state, and cambiato is emitted once they are settled.
 * NuovoTurno must run before any input, since the arrays start with every button out of play.
 */
#include "turnodomande.h"

#include "core/casuale.h"
#include "core/colorecasuale.h"

#include <algorithm>

// Works on positions alone and ignores which buttons are in play; raggiungi adds that.
int TurnoDomande::passoGriglia(int indice, Mossa mossa)
{
    switch (mossa) {
    case Mossa::Destra:
        return indice + 1 >= kPulsanti ? 0 : indice + 1;
    case Mossa::Sinistra:
        return indice - 1 < 0 ? kPulsanti - 1 : indice - 1;
    case Mossa::Giu: {
        // The fourth row holds only button 12: below it the column starts again at the top.
        int j = indice + kColonne;
        // Going down from 9 gives 13, less 12 is 1, the top of its column. From 12 it gives 16,
        // less 12 is 4, one row too low because column 0 has a fourth button, so 4 is turned into
        // 0.
        if (j >= kPulsanti) {
            j -= 3 * kColonne;
            if (j == kColonne)
                j = 0;
        }
        return j;
    }
    case Mossa::Su: {
        int j = indice - kColonne;
        // Going up from 1 gives -3, plus 12 is 9, the foot of its column. From 0 it gives 8, but
        // column 0 ends one row lower, so 8 becomes 12.
        if (j < 0) {
            j += 3 * kColonne;
            if (j == 2 * kColonne)
                j = kPulsanti - 1;
        }
        return j;
    }
    }
    return indice;
}

// Steps before testing, so the start is looked at last. With 5 out of play, right from 4 lands on
// 6 and down from 1 lands on 9. Up and down never leave the column, even when other columns still
// have buttons in play.
int TurnoDomande::raggiungi(int indice, Mossa mossa, const std::array<bool, kPulsanti> &inGioco)
{
    // Every cycle of steps, the longest (right and left) included, comes back within 13 steps.
    int j = indice;
    for (int passi = 0; passi < kPulsanti; ++passi) {
        j = passoGriglia(j, mossa);
        if (inGioco.at(size_t(j)))
            return j;
    }
    return indice;
}

TurnoDomande::TurnoDomande(const QList<Frase> &frasi, Casuale &casuale, bool scansione,
                           QObject *parent)
    : TurnoBase(frasi, casuale, parent), m_scansione(scansione), m_domande(CaricaDomande())
{}

bool TurnoDomande::domandaValida(const QString &domanda) const
{
    return std::find(m_domande.begin(), m_domande.end(), domanda) != m_domande.end();
}

int TurnoDomande::frasiScartate() const
{
    return int(std::count_if(frasi().begin(), frasi().end(),
                             [this](const Frase &f) { return !domandaValida(f.domanda); }));
}

// Returns an empty text when every record is usable, which also covers an empty list.
QString TurnoDomande::descriviScartate() const
{
    const auto scartata = std::find_if(frasi().begin(), frasi().end(), [this](const Frase &f) {
        return !domandaValida(f.domanda);
    });
    if (scartata == frasi().end())
        return {};
    const Frase &prima = *scartata;
    const int n = frasiScartate();
    // Each piece has its placeholders filled before it is appended, and the sentence and expansion
    // go in with a single arg call, so a percent sign in a record's words is not taken for a
    // placeholder.
    QString testo;
    if (n == frasi().size())
        testo = n == 1 ? QStringLiteral("L'unica frase della lista in uso non viene proposta: la "
                                        "sua domanda")
                       : QStringLiteral("Nessuna delle %1 frasi della lista in uso viene "
                                        "proposta: la loro domanda")
                             .arg(n);
    else
        testo = n == 1 ? QStringLiteral("1 frase della lista in uso non viene proposta: la sua "
                                        "domanda")
                       : QStringLiteral("%1 frasi della lista in uso non vengono proposte: la "
                                        "loro domanda")
                             .arg(n);
    testo += QStringLiteral(" non è scritta esattamente come una delle 13 domande dei pulsanti "
                            "(per esempio ha una lettera maiuscola, uno spazio in più, il punto di "
                            "domanda, oppure manca).\n");
    // The record by its number, as the list editor counts them from 1, and its words, so that
    // the teacher finds it.
    testo += (n == 1 ? QStringLiteral("È la frase %1: «%2 %3»")
                     : QStringLiteral("La prima è la frase %1: «%2 %3»"))
                 .arg(scartata - frasi().begin() + 1)
                 .arg(prima.frase, prima.espansione);
    const QString &domanda = prima.domanda;
    testo += domanda.isEmpty() ? QStringLiteral(", senza domanda.")
                               : QStringLiteral(", con la domanda «%1».").arg(domanda);
    return testo + QStringLiteral("\nCorreggi la lista con l'editor delle liste.");
}

QString TurnoDomande::avvisoScartate() const
{
    // With 3 of 10 records left out the notice comes from here; with 10 of 10 it comes from
    // avvisoNessunaFrase, so the two never both speak.
    return frasiScartate() < frasi().size() ? descriviScartate() : QString();
}

QString TurnoDomande::avvisoNessunaFrase() const
{
    return frasiScartate() == frasi().size() ? descriviScartate() : QString();
}

void TurnoDomande::NuovoTurno()
{
    // Every turn starts whole, whatever the last one left: every button in play in its own
    // colour, the highlight on "come".
    m_abilitati.fill(true);
    m_visibili.fill(true);
    m_risposte.fill(Risposta::Nessuna);
    m_indiceScansione = 0;
    // The buttons must be back in play before this call, because the group scanner asks abilitato
    // about them. The index is zeroed first too, as seguiGruppi leaves it alone when no single
    // button is lit.
    m_gruppi.ricomincia([this](int i) { return abilitato(i); });
    seguiGruppi();
    if (!m_scansione)
        m_sfondo = ColoreCasuale(casuale());
    // A record that no button answers would hold the pupil in a turn without a right answer.
    const int k = estraiFrase([this](const Frase &f) { return domandaValida(f.domanda); });
    // A negative k means that no record qualifies; the turn then starts as an empty one.
    impostaIndiceFrase(k);
    iniziaTurno(k < 0);
    Q_EMIT cambiato();
}

QString TurnoDomande::fraseMinima() const
{
    return nessunaFrase() ? QString() : fraseInGioco().frase;
}

QString TurnoDomande::espansione() const
{
    return nessunaFrase() ? QString() : fraseInGioco().espansione;
}

// Needs a record in play: clic and Confermato check nessunaFrase before getting here.
bool TurnoDomande::giusta(int i) const { return Domanda(i) == fraseInGioco().domanda; }

bool TurnoDomande::clic(int i)
{
    // The range is tested before abilitato, whose at() throws on a bad index.
    if (m_scansione || nessunaFrase() || completo() || i < 0 || i >= kPulsanti || !abilitato(i))
        return false;
    if (!giusta(i)) {
        // The button stays in play: every further click on it counts again.
        m_risposte[size_t(i)] = Risposta::Sbagliata;
        Q_EMIT esito(false, QStringLiteral("    **** ") + didascalia(i));
        Q_EMIT cambiato();
        return true;
    }
    m_risposte[size_t(i)] = Risposta::Giusta;
    // Closes all buttons but keeps the recorded answers, from which the screen still colours the
    // wrong and right ones.
    m_abilitati.fill(false);
    completaTurno(fraseMinima() + u' ' + espansione() + QStringLiteral(" - ") + didascalia(i));
    Q_EMIT cambiato();
    return true;
}

void TurnoDomande::Confermato()
{
    if (!m_scansione || nessunaFrase())
        return;
    // Once the turn is complete, Select only opens the next one; the same press does not answer in
    // it.
    if (completo()) {
        NuovoTurno();
        return;
    }
    if (m_gruppi.attiva()) {
        // Selecting a row enters it; selecting a button within it answers.
        switch (m_gruppi.seleziona([this](int i) { return abilitato(i); })) {
        case ScansioneGruppi::Esito::Entrato:
            // The index is brought onto the button lit inside the row before the signals go out,
            // so that evidenziato is right for whoever listens.
            m_indiceScansione = qint16(m_gruppi.voce());
            Q_EMIT cambiato();
            Q_EMIT gruppoEntrato();
            break;
        case ScansioneGruppi::Esito::Scelta:
            scegli(m_gruppi.scelta());
            break;
        case ScansioneGruppi::Esito::Uscito:
            Q_EMIT cambiato();
            break;
        default:
            break;
        }
        // Keeps group scanning from falling through to the single-button choice below, which would
        // answer with an index the pupil may not see lit.
        return;
    }
    scegli(m_indiceScansione);
}

void TurnoDomande::scegli(int i)
{
    if (i < 0)
        return;
    // A button already answered wrongly is out of the turn: selecting it again counts nothing.
    if (!abilitato(i))
        return;
    if (!giusta(i)) {
        // Cleared before assesta, which asks abilitato what is left in the row. Only wrong buttons
        // are ever cleared, so the right one stays in play and the turn can always be finished. In
        // single scanning the highlight stays on the cleared button until the next move.
        m_abilitati[size_t(i)] = false;
        // A wrong answer on the fourth row's only button leaves that row empty.
        m_gruppi.assesta([this](int k) { return abilitato(k); });
        seguiGruppi();
        Q_EMIT esito(false, QStringLiteral("    **** ") + didascalia(i));
        Q_EMIT cambiato();
        return;
    }
    // The scanning form shows the result by hiding the other twelve buttons; m_risposte is not
    // used here and stays at Nessuna.
    m_visibili.fill(false);
    m_visibili[size_t(i)] = true;
    completaTurno(fraseMinima() + u' ' + espansione() + QStringLiteral(" - ") + didascalia(i));
    Q_EMIT cambiato();
}

void TurnoDomande::muovi(Mossa mossa)
{
    if (!m_scansione || nessunaFrase())
        return;
    if (completo()) {
        NuovoTurno();
        return;
    }
    if (m_gruppi.attiva()) {
        // Only Next moves in group scanning: its two modes have no other move.
        if (m_gruppi.successivo([this](int i) { return abilitato(i); }) ==
            ScansioneGruppi::Esito::Nessuno)
            return;
        seguiGruppi();
        Q_EMIT cambiato();
        return;
    }
    // The move skips buttons already ruled out; when it ends where it began, nothing is emitted
    // and no redraw is asked for.
    const int j = raggiungi(m_indiceScansione, mossa, m_abilitati);
    if (j == m_indiceScansione)
        return;
    m_indiceScansione = qint16(j);
    Q_EMIT cambiato();
}

void TurnoDomande::passo()
{
    // muovi would start a new turn once this one is complete, so the automatic step has to stop
    // before calling it.
    if (!completo())
        muovi(Mossa::Destra);
}

void TurnoDomande::impostaGruppi(bool gruppi, bool conUscita)
{
    // Replaces the scanner outright, losing its position; NuovoTurno sets the new one going.
    // Without scanning the request for groups is ignored.
    m_gruppi = gruppi && m_scansione ? ScansioneGruppi(righe(), conUscita) : ScansioneGruppi();
}

void TurnoDomande::seguiGruppi()
{
    // A negative voice means that no single button is lit; the index then keeps its last value,
    // which evidenziato hides while a row is lit.
    if (m_gruppi.voce() >= 0)
        m_indiceScansione = qint16(m_gruppi.voce());
}

// Thirteen buttons in blocks of four give 0 to 3, 4 to 7, 8 to 11, and 12 alone.
QList<QList<int>> TurnoDomande::righe() { return ScansioneGruppi::aBlocchi(kPulsanti, kColonne); }

int TurnoDomande::gruppoEvidenziato() const
{
    if (!m_gruppi.attiva() || !m_gruppi.gruppoAcceso() || !m_scansione || nessunaFrase() || completo())
        return -1;
    return m_gruppi.gruppo();
}

int TurnoDomande::evidenziato() const
{
    if (!m_scansione || nessunaFrase() || completo())
        return -1;
    // A lit row is reported by gruppoEvidenziato instead, so at most one of the two methods
    // returns something other than -1.
    if (m_gruppi.attiva() && m_gruppi.gruppoAcceso())
        return -1;
    return m_indiceScansione;
}
