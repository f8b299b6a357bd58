#include "turnocomponiespansione.h"

#include "core/casuale.h"
#include "core/colorecasuale.h"

namespace {
// The six orders of the card row, column by column, drawn with equal chances; the first leaves
// every card under its own target.
constexpr std::array<std::array<qint16, 3>, 6> kOrdini{{
    {{0, 1, 2}},
    {{0, 2, 1}},
    {{1, 0, 2}},
    {{1, 2, 0}},
    {{2, 0, 1}},
    {{2, 1, 0}},
}};

// The background of the mouse screen before its first turn.
constexpr quint32 kSfondoIniziale = 0x0080FF; // #FF8000

// A part that shows nothing: empty, or only blanks.
bool vuota(const QString &parte) { return parte.trimmed().isEmpty(); }
} // namespace

QString TurnoComponiEspansione::titolo(int bersaglio)
{
    switch (bersaglio) {
    case 0:
        return QStringLiteral("soggetto");
    case 1:
        return QStringLiteral(" predicato");
    default:
        return QStringLiteral("espansione");
    }
}

QString TurnoComponiEspansione::titoloReport()
{
    return QStringLiteral("      COMPONI SOGGETTO / PREDICATO / ESPANSIONE ");
}

QString TurnoComponiEspansione::rigaErroreTrascina(const QString &carta, int bersaglio)
{
    return QStringLiteral("    ** Errore ** ") + carta + QStringLiteral(" - ") + titolo(bersaglio);
}

QString TurnoComponiEspansione::rigaErroreSeleziona(const QString &carta, int bersaglio)
{
    return QStringLiteral("    ** Errore **  ") + carta + QStringLiteral(" - ") + titolo(bersaglio);
}

TurnoComponiEspansione::TurnoComponiEspansione(const QList<Frase> &frasi, Casuale &casuale,
                                               bool scansione, QObject *parent)
    : TurnoBase(frasi, casuale, parent), m_scansione(scansione), m_sfondo(kSfondoIniziale)
{}

void TurnoComponiEspansione::NuovoTurno()
{
    if (!m_scansione)
        m_sfondo = ColoreCasuale(casuale());
    m_partiInserite = 0;
    m_indiceScansione = 0;
    m_bersagli = {};
    const bool scansione = m_scansione;
    // Scanning fills every target in turn, so each part must show something; with the mouse a
    // part that shows nothing is out of play, but a record with nothing at all would leave the
    // pupil no card to drop and no way to complete it.
    const int k = estraiFrase([scansione](const Frase &f) {
        const bool s = vuota(f.soggetto), p = vuota(f.predicato), e = vuota(f.espansione);
        return scansione ? !s && !p && !e : !(s && p && e);
    });
    impostaIndiceFrase(k);
    if (k < 0) {
        m_parti = {};
        m_carte = {};
        m_poste = {true, true, true};
        m_evidenziatoriVisibili = false;
        iniziaTurno(true);
        Q_EMIT cambiato();
        return;
    }
    ScombiccheraPosti();
    const Frase &f = frasi().at(k);
    m_parti = {f.soggetto, f.predicato, f.espansione};
    m_carte = m_parti;
    m_poste = {false, false, false};
    if (!m_scansione) {
        // An empty part is out of play and counts as placed.
        for (int i = 0; i < kParti; ++i) {
            if (vuota(m_carte[size_t(i)])) {
                m_poste[size_t(i)] = true;
                ++m_partiInserite;
            }
        }
    }
    m_evidenziatoriVisibili = m_scansione;
    iniziaTurno(false);
    Q_EMIT cambiato();
}

void TurnoComponiEspansione::ScombiccheraPosti()
{
    const int k = casuale().intero(int(kOrdini.size()), Uso::Posti);
    m_ordinePosti = kOrdini[size_t(k)];
}

int TurnoComponiEspansione::colonnaCarta(int carta) const
{
    for (int c = 0; c < kParti; ++c)
        if (m_ordinePosti[size_t(c)] == carta)
            return c;
    return carta;
}

bool TurnoComponiEspansione::trascina(int carta, int bersaglio)
{
    if (m_scansione || nessunaFrase() || completo() || carta < 0 || carta >= kParti ||
        bersaglio < 0 || bersaglio >= kParti || m_poste[size_t(carta)])
        return false;
    if (carta != bersaglio) {
        Q_EMIT esito(false, rigaErroreTrascina(m_carte[size_t(carta)], bersaglio));
        Q_EMIT cambiato();
        return true;
    }
    m_bersagli[size_t(bersaglio)] = m_carte[size_t(carta)];
    m_carte[size_t(carta)].clear();
    m_poste[size_t(carta)] = true;
    ++m_partiInserite;
    if (m_partiInserite == kParti)
        completa();
    Q_EMIT cambiato();
    return true;
}

void TurnoComponiEspansione::Confermato()
{
    if (!m_scansione || nessunaFrase())
        return;
    if (completo()) {
        NuovoTurno();
        return;
    }
    const int carta = m_ordinePosti[size_t(m_indiceScansione)];
    if (carta != m_partiInserite) {
        Q_EMIT esito(false, rigaErroreSeleziona(m_carte[size_t(carta)], m_partiInserite));
        Q_EMIT cambiato();
        return;
    }
    m_bersagli[size_t(carta)] = m_carte[size_t(carta)];
    m_carte[size_t(carta)].clear();
    m_poste[size_t(carta)] = true;
    ++m_partiInserite;
    // Every right placement counts; the last one also completes the sentence.
    if (m_partiInserite == kParti) {
        completa();
    } else {
        Q_EMIT esito(true, QString());
        sposta(+1);
    }
    Q_EMIT cambiato();
}

void TurnoComponiEspansione::successivo()
{
    if (!m_scansione || nessunaFrase())
        return;
    if (completo()) {
        NuovoTurno();
        return;
    }
    sposta(+1);
    Q_EMIT cambiato();
}

void TurnoComponiEspansione::precedente()
{
    if (!m_scansione || nessunaFrase())
        return;
    if (completo()) {
        NuovoTurno();
        return;
    }
    sposta(-1);
    Q_EMIT cambiato();
}

void TurnoComponiEspansione::sposta(int verso)
{
    int c = m_indiceScansione;
    for (int passi = 0; passi < kParti; ++passi) {
        c = (c + verso + kParti) % kParti;
        if (!m_poste[size_t(m_ordinePosti[size_t(c)])])
            break;
    }
    m_indiceScansione = qint16(c);
}

void TurnoComponiEspansione::azzeraCompletate()
{
    if (m_completate.isEmpty())
        return;
    m_completate.clear();
    Q_EMIT cambiato();
}

void TurnoComponiEspansione::completa()
{
    m_evidenziatoriVisibili = false;
    const QString frase = rigaFrase();
    m_completate << frase;
    completaTurno(frase);
}

QString TurnoComponiEspansione::rigaFrase() const
{
    return m_parti[0] + u' ' + m_parti[1] + u' ' + m_parti[2];
}
