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
    Abbinamento(const Tabella &soggetti, const Tabella &predicati, int n)
        : m_soggetti(soggetti), m_predicati(predicati)
    {
        for (int r = 1; r <= n; ++r)
            if (!soggetti.at(r).isEmpty())
                m_perSoggetto[soggetti.at(r)].append(r);
        for (int r = 1; r <= n; ++r)
            if (!soggetti.at(r).isEmpty() && !m_ordine.contains(soggetti.at(r)))
                m_ordine.append(soggetti.at(r));
    }

    // Grows the board `scelti` to as many records as it can hold, up to `massimo`; the records
    // that stay keep their order, the new ones follow.
    QVector<int> completa(const QVector<int> &scelti, int massimo)
    {
        for (int r : scelti) {
            m_recordDelSoggetto.insert(m_soggetti.at(r), r);
            m_recordDelPredicato.insert(m_predicati.at(r), r);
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
    bool aumenta(const QString &soggetto)
    {
        for (int r : m_perSoggetto.value(soggetto)) {
            const QString &p = m_predicati.at(r);
            if (m_visti.contains(p))
                continue;
            m_visti.insert(p);
            const auto it = m_recordDelPredicato.constFind(p);
            if (it == m_recordDelPredicato.constEnd() || aumenta(m_soggetti.at(*it))) {
                m_recordDelPredicato.insert(p, r);
                m_recordDelSoggetto.insert(soggetto, r);
                return true;
            }
        }
        return false;
    }

    const Tabella &m_soggetti;
    const Tabella &m_predicati;
    QHash<QString, QVector<int>> m_perSoggetto;
    QVector<QString> m_ordine;
    QHash<QString, int> m_recordDelSoggetto;
    QHash<QString, int> m_recordDelPredicato;
    QSet<QString> m_visti;
};
} // namespace

QString TurnoAbbina::titoloReport() { return QStringLiteral("      ABBINA SOGGETTO E PREDICATO "); }

TurnoAbbina::TurnoAbbina(TabelleCondivise tabelle, Casuale &casuale, bool scansione,
                         QObject *parent)
    : TurnoBase(casuale, parent), m_tabelle(tabelle), m_scansione(scansione)
{
    m_rigaDellaCarta.fill(-1);
}

void TurnoAbbina::setNumeroRighe(int n)
{
    m_numeroRighe = qint16(std::clamp(n, kMinimoRighe, kRighe));
}

int TurnoAbbina::estrai()
{
    const Tabella &soggetti = m_tabelle.Soggetti;
    const Tabella &predicati = m_tabelle.Predicati;
    const int n = std::clamp<int>(m_tabelle.NumeroFrasi, 0, int(soggetti.size()) - 1);
    QVector<int> scelti;
    QSet<QString> soggettiUsati;
    QSet<QString> predicatiUsati;
    // A record is drawn again while it is already on the board or while its subject or its
    // predicate already stands there: two such records could not be told apart.
    const auto usabile = [&](int r) {
        return !soggetti.at(r).isEmpty() && !soggettiUsati.contains(soggetti.at(r)) &&
               !predicatiUsati.contains(predicati.at(r));
    };
    while (scelti.size() < kRighe) {
        const int r = estraiFrase(n, usabile);
        if (r == 0)
            break;
        scelti.append(r);
        soggettiUsati.insert(soggetti.at(r));
        predicatiUsati.insert(predicati.at(r));
    }
    if (scelti.size() < kRighe)
        scelti = Abbinamento(soggetti, predicati, n).completa(scelti, kRighe);

    m_estratti.fill(0);
    for (int i = 0; i < kRighe; ++i) {
        const int r = i < scelti.size() ? scelti.at(i) : 0;
        m_estratti[size_t(i)] = r;
        m_soggetti[size_t(i)] = r ? soggetti.at(r) : QString();
        m_predicati[size_t(i)] = r ? predicati.at(r) : QString();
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
    const int k = soggettoCorrente();
    if (m_indiceScansione != k) {
        Q_EMIT esito(false, QStringLiteral("    ** Errore **  ") + testoCarta(k) + u' ' +
                                testoRiga(m_indiceScansione));
        Q_EMIT cambiato();
        return;
    }
    m_abbinate[size_t(k)] = true;
    ++m_righeCompletate;
    if (m_righeCompletate == m_righe) {
        completaTurno(frase(k));
    } else {
        Q_EMIT esito(true, frase(k));
        muovi(1);
    }
    Q_EMIT cambiato();
}

void TurnoAbbina::successivo()
{
    if (nessunaFrase())
        return;
    if (completo()) {
        NuovoTurno();
        return;
    }
    muovi(1);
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

QString TurnoAbbina::avvisoNessunaFrase() const
{
    if (!nessunaFrase() || m_estrattiUsati == 0)
        return {};
    return QStringLiteral("La lista in uso è troppo corta per questo esercizio: servono almeno "
                          "tre frasi, con soggetti diversi e predicati diversi.");
}
