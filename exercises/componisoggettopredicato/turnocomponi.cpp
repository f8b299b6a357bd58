#include "turnocomponi.h"

#include "core/statoapplicazione.h"

#include <utility>

namespace {
const QString kErrore = QStringLiteral("    *** Errore ");
// After this many draws on empty records the next usable one is taken, so that a list with few
// usable records can never hold the turn in the draw.
constexpr int kMassimoEstrazioni = 1000;
} // namespace

TurnoComponi::TurnoComponi(StatoApplicazione &stato, RegoleComponi regole, QObject *parent)
    : QObject(parent), m_stato(stato), m_regole(std::move(regole))
{}

EsitoCaricamento TurnoComponi::CaricaLista()
{
    QList<Tabella *> campi = {&m_stato.Soggetti, &m_stato.Predicati};
    if (m_regole.campiScambiati)
        std::swap(campi[0], campi[1]);
    m_caricamento = m_stato.carica(TipoLista::SoggettoPredicato, campi);
    return m_caricamento;
}

bool TurnoComponi::estraiFrase()
{
    const int n = m_stato.NumeroFrasi;
    bool qualcuna = false;
    for (int i = 1; i <= n && !qualcuna; ++i)
        qualcuna = !m_stato.Soggetti.at(i).isEmpty();
    if (!qualcuna)
        return false;
    for (int tentativi = 0;; ++tentativi) {
        int k = m_stato.casuale.intero(n, Uso::Frase) + 1;
        if (tentativi >= kMassimoEstrazioni)
            while (m_stato.Soggetti.at(k).isEmpty())
                k = k % n + 1;
        if (!m_stato.Soggetti.at(k).isEmpty()) {
            m_stato.IndiceCorrente = qint16(k);
            return true;
        }
    }
}

void TurnoComponi::NuovoTurno()
{
    m_partiInserite = 0;
    m_completo = false;
    m_nessunaFrase = !estraiFrase();
    m_bersagli = {};
    if (m_nessunaFrase) {
        m_carte = {};
        m_poste = {true, true};
        m_cornice = false;
        Q_EMIT turnoIniziato();
        Q_EMIT cambiato();
        return;
    }
    ScombiccheraPosti();
    const int k = m_stato.IndiceCorrente;
    m_carte = {m_stato.Soggetti.at(k), m_stato.Predicati.at(k)};
    m_poste = {false, false};
    if (!m_regole.scansione) {
        // An empty part counts as already placed: the pupil completes the turn with the other
        // card instead of being left with a card that cannot fill its target.
        for (int i = 0; i < kCarte; ++i)
            m_poste[size_t(i)] = m_carte[size_t(i)].isEmpty();
    }
    m_cornice = m_regole.scansione;
    Q_EMIT turnoIniziato();
    Q_EMIT cambiato();
}

void TurnoComponi::ScombiccheraPosti()
{
    // 1: each card under its own target; 0: each under the other one.
    const bool proprio = m_stato.casuale.intero(2, Uso::Posti) == 1;
    for (int i = 0; i < kCarte; ++i)
        m_latoCarta[size_t(i)] = proprio ? latoBersaglio(i) : 1 - latoBersaglio(i);
    m_indiceScansione = qint16(m_latoCarta[0] == 0 ? 0 : 1);
}

bool TurnoComponi::trascina(int carta, int bersaglio)
{
    if (m_nessunaFrase || m_completo || carta < 0 || carta >= kCarte || bersaglio < 0 ||
        bersaglio >= kCarte || m_poste[size_t(carta)])
        return false;
    if (carta != bersaglio) {
        Q_EMIT esito(false, kErrore);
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
    if (m_nessunaFrase)
        return;
    if (m_completo) {
        NuovoTurno();
        return;
    }
    const int c = m_indiceScansione;
    if (c != m_partiInserite) {
        Q_EMIT esito(false, kErrore);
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
    if (m_nessunaFrase || m_completo || m_partiInserite != 0)
        return;
    const int altra = (m_indiceScansione + 1) % kCarte;
    if (m_carte[size_t(altra)].isEmpty())
        return;
    m_indiceScansione = qint16(altra);
    Q_EMIT cambiato();
}

int TurnoComponi::bandaAccesa() const
{
    if (!m_regole.scansione || m_nessunaFrase || m_completo)
        return -1;
    return m_partiInserite;
}

void TurnoComponi::completa()
{
    m_completo = true;
    m_cornice = false;
    Q_EMIT esito(true, rigaReport());
    Q_EMIT turnoCompleto();
}

QString TurnoComponi::rigaReport() const
{
    const int sinistro = m_regole.bersaglioSinistro;
    return m_bersagli[size_t(sinistro)] + u' ' + m_bersagli[size_t(1 - sinistro)];
}
