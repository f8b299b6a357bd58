#include "turnoabbina.h"

#include "core/casuale.h"
#include "core/colorecasuale.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {
// A board is a matching between subject texts and predicate texts, each usable record an edge.
// The random draw stops when no record is left whose two texts are both new to the board; that
// board may still be smaller than the list allows (taking "Il cane,abbaia" can rule out both
// "Il cane,corre" and "Il gatto,abbaia"). Augmenting paths then trade records until the board is
// as large as the list can give, so that whether a list is long enough never depends on the luck
// of the draw.
class Abbinamento
{
  public:
    explicit Abbinamento(const QList<Frase> &frasi) : m_frasi(frasi)
    {
        for (int r = 0; r < frasi.size(); ++r)
            if (!soggetto(r).isEmpty())
                m_perSoggetto[soggetto(r)].append(r);
        for (int r = 0; r < frasi.size(); ++r)
            if (!soggetto(r).isEmpty() && !m_ordine.contains(soggetto(r)))
                m_ordine.append(soggetto(r));
    }

    // Grows the board `scelti` to as many records as it can hold, up to `massimo`; the records
    // that stay keep their order, the new ones follow.
    QVector<int> completa(const QVector<int> &scelti, int massimo)
    {
        for (int r : scelti) {
            m_recordDelSoggetto.insert(soggetto(r), r);
            m_recordDelPredicato.insert(predicato(r), r);
        }
        for (const QString &s : std::as_const(m_ordine)) {
            if (m_recordDelSoggetto.size() >= massimo)
                break;
            if (m_recordDelSoggetto.contains(s))
                continue;
            m_visti.clear();
            aumenta(s);
        }
        QSet<int> tenuti;
        for (int r : std::as_const(m_recordDelSoggetto))
            tenuti.insert(r);
        QVector<int> esito;
        for (int r : scelti)
            if (tenuti.remove(r))
                esito.append(r);
        QVector<int> nuovi(tenuti.begin(), tenuti.end());
        std::sort(nuovi.begin(), nuovi.end());
        return esito + nuovi;
    }

  private:
    const QString &soggetto(int r) const { return m_frasi.at(r).soggetto; }
    const QString &predicato(int r) const { return m_frasi.at(r).predicato; }

    bool aumenta(const QString &s)
    {
        for (int r : m_perSoggetto.value(s)) {
            const QString &p = predicato(r);
            if (m_visti.contains(p))
                continue;
            m_visti.insert(p);
            const auto it = m_recordDelPredicato.constFind(p);
            if (it == m_recordDelPredicato.constEnd() || aumenta(soggetto(*it))) {
                m_recordDelPredicato.insert(p, r);
                m_recordDelSoggetto.insert(s, r);
                return true;
            }
        }
        return false;
    }

    const QList<Frase> &m_frasi;
    QHash<QString, QVector<int>> m_perSoggetto;
    QVector<QString> m_ordine;
    QHash<QString, int> m_recordDelSoggetto;
    QHash<QString, int> m_recordDelPredicato;
    QSet<QString> m_visti;
};
} // namespace

QString TurnoAbbina::titoloReport() { return QStringLiteral("      ABBINA SOGGETTO E PREDICATO "); }

TurnoAbbina::TurnoAbbina(const QList<Frase> &frasi, Casuale &casuale, bool scansione,
                         QObject *parent)
    : TurnoBase(frasi, casuale, parent), m_scansione(scansione)
{
    m_estratti.fill(-1);
    m_rigaDellaCarta.fill(-1);
}

void TurnoAbbina::setNumeroRighe(int n)
{
    m_numeroRighe = qint16(std::clamp(n, kMinimoRighe, kRighe));
}

int TurnoAbbina::estrai()
{
    QVector<int> scelti;
    QSet<QString> soggettiUsati;
    QSet<QString> predicatiUsati;
    // A record is drawn again while it is already on the board or while its subject or its
    // predicate already stands there: two such records could not be told apart.
    const auto usabile = [&](const Frase &f) {
        return !f.soggetto.isEmpty() && !soggettiUsati.contains(f.soggetto) &&
               !predicatiUsati.contains(f.predicato);
    };
    while (scelti.size() < kRighe) {
        const int r = estraiFrase(usabile);
        if (r < 0)
            break;
        scelti.append(r);
        soggettiUsati.insert(frasi().at(r).soggetto);
        predicatiUsati.insert(frasi().at(r).predicato);
    }
    if (scelti.size() < kRighe)
        scelti = Abbinamento(frasi()).completa(scelti, kRighe);

    for (int i = 0; i < kRighe; ++i) {
        const int r = i < scelti.size() ? scelti.at(i) : -1;
        m_estratti[size_t(i)] = r;
        m_soggetti[size_t(i)] = r >= 0 ? frasi().at(r).soggetto : QString();
        m_predicati[size_t(i)] = r >= 0 ? frasi().at(r).predicato : QString();
    }
    return int(scelti.size());
}

void TurnoAbbina::NuovoTurno()
{
    m_righeCompletate = 0;
    m_indiceScansione = 0;
    m_abbinate.fill(false);
    m_estrattiUsati = estrai();
    const bool corta = m_estrattiUsati < kMinimoRighe;
    m_righe = corta ? 0 : std::min<int>(m_numeroRighe, m_estrattiUsati);
    if (!corta)
        m_coloreSfondo = ColoreCasuale(casuale());
    ScombiccheraPosti();
    m_gruppi = m_conGruppi && m_righe >= kMinimoGruppi
                   ? ScansioneGruppi(ScansioneGruppi::aBlocchi(m_righe, kRighePerGruppo),
                                     m_conUscita)
                   : ScansioneGruppi();
    m_gruppi.ricomincia([this](int r) { return rigaInGioco(r); });
    seguiGruppi();
    iniziaTurno(corta);
    Q_EMIT cambiato();
}

void TurnoAbbina::ScombiccheraPosti()
{
    m_rigaDellaCarta.fill(-1);
    m_ordineSoggetti.fill(-1);
    for (int j = 0; j < m_righe; ++j) {
        int k = casuale().intero(m_righe, Uso::Posti);
        while (m_rigaDellaCarta[size_t(k)] >= 0)
            k = (k + 1) % m_righe;
        m_rigaDellaCarta[size_t(k)] = j;
        m_ordineSoggetti[size_t(j)] = k;
    }
}

QString TurnoAbbina::frase(int i) const
{
    return m_soggetti.at(size_t(i)) + u' ' + m_predicati.at(size_t(i));
}

QString TurnoAbbina::testoCarta(int i) const
{
    // Matched: the mouse screen empties the card; the scanning screen writes the whole sentence
    // into it, on the subject's own row.
    if (!abbinata(i))
        return m_soggetti.at(size_t(i));
    return m_scansione ? frase(i) : QString();
}

QString TurnoAbbina::testoRiga(int i) const
{
    if (!abbinata(i))
        return m_predicati.at(size_t(i));
    return m_scansione ? QString() : frase(i);
}

int TurnoAbbina::soggettoCorrente() const
{
    if (nessunaFrase() || m_righeCompletate >= m_righe)
        return -1;
    return m_ordineSoggetti.at(size_t(m_righeCompletate));
}

bool TurnoAbbina::evidenziatoriVisibili() const { return m_scansione && soggettoCorrente() >= 0; }

bool TurnoAbbina::trascina(int carta, int riga)
{
    if (nessunaFrase() || completo() || carta < 0 || carta >= m_righe || riga < 0 ||
        riga >= m_righe || abbinata(carta))
        return false;
    if (carta != riga) {
        // A matched row too: its own card is out of play, any other is wrong, and the line
        // quotes the sentence the row now shows.
        Q_EMIT esito(false, QStringLiteral("    ** Errore ** ") + testoCarta(carta) + u' ' +
                                testoRiga(riga));
        Q_EMIT cambiato();
        return true;
    }
    m_abbinate[size_t(riga)] = true;
    ++m_righeCompletate;
    if (m_righeCompletate == m_righe)
        completaTurno(frase(riga));
    else
        Q_EMIT esito(true, frase(riga));
    Q_EMIT cambiato();
    return true;
}

void TurnoAbbina::Confermato()
{
    if (nessunaFrase())
        return;
    if (completo()) {
        NuovoTurno();
        return;
    }
    if (m_gruppi.attiva()) {
        // Selecting a group enters it; selecting a row within it matches.
        switch (m_gruppi.seleziona([this](int r) { return rigaInGioco(r); })) {
        case ScansioneGruppi::Esito::Entrato:
            m_indiceScansione = qint16(m_gruppi.voce());
            Q_EMIT gruppoEntrato();
            break;
        case ScansioneGruppi::Esito::Scelta:
            scegli(m_gruppi.scelta());
            m_gruppi.assesta([this](int r) { return rigaInGioco(r); });
            seguiGruppi();
            break;
        case ScansioneGruppi::Esito::Uscito:
            break;
        default:
            return;
        }
        Q_EMIT cambiato();
        return;
    }
    scegli(m_indiceScansione);
    Q_EMIT cambiato();
}

void TurnoAbbina::scegli(int riga)
{
    const int k = soggettoCorrente();
    if (riga != k) {
        Q_EMIT esito(false,
                     QStringLiteral("    ** Errore **  ") + testoCarta(k) + u' ' + testoRiga(riga));
        return;
    }
    m_abbinate[size_t(k)] = true;
    ++m_righeCompletate;
    if (m_righeCompletate == m_righe) {
        completaTurno(frase(k));
    } else {
        Q_EMIT esito(true, frase(k));
        if (!m_gruppi.attiva())
            muovi(1);
    }
}

void TurnoAbbina::successivo()
{
    if (nessunaFrase())
        return;
    if (completo()) {
        NuovoTurno();
        return;
    }
    if (m_gruppi.attiva()) {
        // Only Next moves in group scanning: its two modes have no other move.
        if (m_gruppi.successivo([this](int r) { return rigaInGioco(r); }) ==
            ScansioneGruppi::Esito::Nessuno)
            return;
        seguiGruppi();
    } else {
        muovi(1);
    }
    Q_EMIT cambiato();
}

void TurnoAbbina::precedente()
{
    if (nessunaFrase())
        return;
    if (completo()) {
        NuovoTurno();
        return;
    }
    muovi(-1);
    Q_EMIT cambiato();
}

void TurnoAbbina::muovi(int verso)
{
    // Matched rows are skipped by their flag, not by an empty text: a row whose predicate is
    // empty from the start is a stop like any other. A board in play always has a row to match,
    // so the walk ends within one round.
    int i = m_indiceScansione;
    for (int passi = 0; passi < m_righe; ++passi) {
        i = (i + verso + m_righe) % m_righe;
        if (!abbinata(i))
            break;
    }
    m_indiceScansione = qint16(i);
}

void TurnoAbbina::impostaGruppi(bool gruppi, bool conUscita)
{
    m_conGruppi = gruppi && m_scansione;
    m_conUscita = conUscita;
}

void TurnoAbbina::seguiGruppi()
{
    if (m_gruppi.voce() >= 0)
        m_indiceScansione = qint16(m_gruppi.voce());
}

int TurnoAbbina::gruppoEvidenziato() const
{
    if (!m_gruppi.attiva() || !m_gruppi.gruppoAcceso() || !evidenziatoriVisibili())
        return -1;
    return m_gruppi.gruppo();
}

QString TurnoAbbina::avvisoNessunaFrase() const
{
    if (!nessunaFrase() || m_estrattiUsati == 0)
        return {};
    return QStringLiteral("La lista in uso è troppo corta per questo esercizio: servono almeno "
                          "tre frasi, con soggetti diversi e predicati diversi.");
}
