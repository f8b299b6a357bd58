/*
 * Keeps the record of a turn from iniziaTurno, which clears the counters, to completaTurno, which
 * emits the final right answer and then the finished record. Answers reach annota through the same
 * esito signal the screens hear, so each emission is counted once. The record to play is drawn by
 * estraiFrase, from the review boxes when they apply, otherwise at random.
 */
#include "turnobase.h"

#include "core/casuale.h"
#include "core/ripasso.h"

#include <QDeadlineTimer>
#include <algorithm>

namespace {
constexpr int kMassimoEstrazioni = 1000;
} // namespace

QString TurnoBase::rigaErrore() { return QStringLiteral("    *** Errore "); }

QString TurnoBase::testoFrase(const Frase &frase)
{
    QStringList campi;
    for (const QString *campo :
         {&frase.soggetto, &frase.predicato, &frase.espansione, &frase.frase, &frase.domanda})
        if (!campo->isEmpty())
            campi << *campo;
    return campi.join(QStringLiteral(" | "));
}

TurnoBase::TurnoBase(const QList<Frase> &frasi, Casuale &casuale, QObject *parent)
    : QObject(parent), m_frasi(frasi), m_casuale(casuale),
      m_orologio([] { return QDeadlineTimer::current().deadline(); })
{
    // Every answer, as the frame and the screens hear it, also counts for the turn's record.
    connect(this, &TurnoBase::esito, this, &TurnoBase::annota);
}

void TurnoBase::annota(bool giusto, const QString &riga)
{
    if (!giusto) {
        ++m_errati;
        ++m_erratiDaUltima;
        return;
    }
    const QString testo = riga.simplified();
    // A right answer without a line closes no sentence: errors and time since the last one carry
    // over to the next.
    if (testo.isEmpty())
        return;
    m_righeGiuste << testo;
    const qint64 ora = m_orologio();
    m_frasiConcluse.append({testo, m_erratiDaUltima, ora - m_ultimaGiusta});
    m_erratiDaUltima = 0;
    m_ultimaGiusta = ora;
}

int TurnoBase::estraiFrase(const std::function<bool(const Frase &)> &usabile)
{
    const int n = int(m_frasi.size());
    // Also covers an empty list; without it the loop below would never end when no record is
    // usable.
    if (std::none_of(m_frasi.begin(), m_frasi.end(), usabile))
        return -1;
    if (conRipasso()) {
        QStringList testi;
        testi.reserve(n);
        for (const Frase &f : m_frasi)
            testi << testoFrase(f);
        return m_ripasso->prossima(testi, [&](int i) { return usabile(m_frasi.at(i)); });
    }
    for (int tentativi = 0;; ++tentativi) {
        int k = m_casuale.intero(n, Uso::Frase);
        // With 5 records, only index 1 usable and a draw of 3, the walk goes 3, 4, 0, 1.
        if (tentativi >= kMassimoEstrazioni)
            while (!usabile(m_frasi.at(k)))
                k = (k + 1) % n;
        if (usabile(m_frasi.at(k)))
            return k;
    }
}

const Frase &TurnoBase::fraseInGioco() const
{
    static const Frase kVuota;
    return m_indiceFrase >= 0 && m_indiceFrase < m_frasi.size() ? m_frasi.at(m_indiceFrase)
                                                                : kVuota;
}

void TurnoBase::iniziaTurno(bool nessuna)
{
    m_nessunaFrase = nessuna;
    m_avantiAcceso = false;
    m_inizio = m_orologio();
    m_errati = 0;
    m_righeGiuste.clear();
    m_frasiConcluse.clear();
    m_erratiDaUltima = 0;
    m_ultimaGiusta = m_inizio;
    Q_EMIT turnoIniziato();
}

void TurnoBase::completaTurno(const QString &riga)
{
    m_avantiAcceso = true;
    // annota runs inside this emit and adds the last line and time, so the record must be built
    // after it; avanti is already lit for whoever listens.
    Q_EMIT esito(true, riga);
    Q_EMIT turnoCompleto();
    TurnoConcluso turno;
    turno.frase = m_righeGiuste.join(QStringLiteral(" / "));
    turno.errati = m_errati;
    turno.durataMs = m_orologio() - m_inizio;
    if (m_frasiConcluse.size() > 1)
        turno.frasi = m_frasiConcluse;
    if (conRipasso() && m_indiceFrase >= 0 && m_indiceFrase < m_frasi.size()) {
        turno.testoRipasso = testoFrase(fraseInGioco());
        // Only a turn without a wrong answer is registered as right.
        const ScatolaFrase s = m_ripasso->registra(turno.testoRipasso, m_errati == 0);
        turno.scatola = s.scatola;
        turno.ultimoRipasso = s.ultimo;
    }
    Q_EMIT concluso(turno);
}
