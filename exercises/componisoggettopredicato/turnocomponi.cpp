/*
 * Runs one turn of two cards and two targets, where card n belongs on target n. NuovoTurno draws a
 * sentence and its places; then trascina (mouse) or Confermato and successivo (scanning) move
 * texts from m_carte to m_bersagli, and completa closes the turn with the report line. Changes are
 * announced with cambiato once the state is consistent. Mouse play measures progress by m_poste,
 * scanning by m_partiInserite, which trascina leaves alone.
 */
#include "turnocomponi.h"

#include "core/casuale.h"

#include <utility>

TurnoComponi::TurnoComponi(const QList<Frase> &frasi, Casuale &casuale, RegoleComponi regole,
                           QObject *parent)
    : TurnoBase(frasi, casuale, parent), m_regole(std::move(regole))
{}

void TurnoComponi::NuovoTurno()
{
    m_partiInserite = 0;
    m_bersagli = {};
    const int k = estraiFrase([](const Frase &f) { return !f.soggetto.isEmpty(); });
    impostaIndiceFrase(k);
    if (k < 0) {
        m_carte = {};
        m_poste = {true, true};
        m_evidenziatoreVisibile = false;
        iniziaTurno(true);
        Q_EMIT cambiato();
        return;
    }
    ScombiccheraPosti();
    m_carte = {frasi().at(k).soggetto, frasi().at(k).predicato};
    m_poste = {false, false};
    if (!m_regole.scansione) {
        // An empty part counts as already placed: the pupil completes the turn with the other
        // card instead of being left with a card that cannot fill its target.
        for (int i = 0; i < kCarte; ++i)
            m_poste[size_t(i)] = m_carte[size_t(i)].isEmpty();
    }
    m_evidenziatoreVisibile = m_regole.scansione;
    iniziaTurno(false);
    Q_EMIT cambiato();
}

// The two cards take opposite sides in either case. With bersaglioSinistro 1 and a draw of 1, card
// 0 goes right and card 1 left, and the highlight starts on card 1, the leftmost.
void TurnoComponi::ScombiccheraPosti()
{
    // 1: each card under its own target; 0: each under the other one.
    const bool proprio = casuale().intero(2, Uso::Posti) == 1;
    for (int i = 0; i < kCarte; ++i)
        m_latoCarta[size_t(i)] = proprio ? latoBersaglio(i) : 1 - latoBersaglio(i);
    m_indiceScansione = qint16(m_latoCarta[0] == 0 ? 0 : 1);
}

// A wrong drop also returns true, because it is reported as an error. The range checks must stay
// ahead of the m_poste lookup.
bool TurnoComponi::trascina(int carta, int bersaglio)
{
    if (nessunaFrase() || completo() || carta < 0 || carta >= kCarte || bersaglio < 0 ||
        bersaglio >= kCarte || m_poste[size_t(carta)])
        return false;
    if (carta != bersaglio) {
        Q_EMIT esito(false, rigaErrore());
        Q_EMIT cambiato();
        return true;
    }
    m_bersagli[size_t(bersaglio)] = m_carte[size_t(carta)];
    m_carte[size_t(carta)].clear();
    m_poste[size_t(carta)] = true;
    if (m_poste[0] && m_poste[1])
        completa();
    Q_EMIT cambiato();
    return true;
}

void TurnoComponi::Confermato()
{
    if (nessunaFrase())
        return;
    if (completo()) {
        NuovoTurno();
        return;
    }
    const int c = m_indiceScansione;
    // The count of placed parts is also the number of the card and target due next: selecting card
    // 1 with none placed is an error, and the highlight stays.
    if (c != m_partiInserite) {
        Q_EMIT esito(false, rigaErrore());
        Q_EMIT cambiato();
        return;
    }
    m_bersagli[size_t(m_partiInserite)] = m_carte[size_t(c)];
    m_carte[size_t(c)].clear();
    m_poste[size_t(c)] = true;
    ++m_partiInserite;
    if (m_partiInserite == kCarte)
        completa();
    else
        m_indiceScansione = qint16((c + 1) % kCarte);
    Q_EMIT cambiato();
}

void TurnoComponi::successivo()
{
    // After the first placement only one card is left, so the highlight has nowhere to go.
    if (nessunaFrase() || completo() || m_partiInserite != 0)
        return;
    const int altra = (m_indiceScansione + 1) % kCarte;
    if (m_carte[size_t(altra)].isEmpty())
        return;
    m_indiceScansione = qint16(altra);
    Q_EMIT cambiato();
}

int TurnoComponi::bandaAccesa() const
{
    if (!m_regole.scansione || nessunaFrase() || completo())
        return -1;
    return m_partiInserite;
}

void TurnoComponi::completa()
{
    m_evidenziatoreVisibile = false;
    completaTurno(rigaReport());
}

// Reads the targets from left to right, so it must run after both are filled: with
// bersaglioSinistro 1, target 1 comes first.
QString TurnoComponi::rigaReport() const
{
    const int sinistro = m_regole.bersaglioSinistro;
    return m_bersagli[size_t(sinistro)] + u' ' + m_bersagli[size_t(1 - sinistro)];
}
