/*
 * Counts turns into a table of pupils by exercises, with a total for each pupil, and keeps it
 * sorted. `calcola` fixes the rows, then the columns, then fills the cells in a second pass over
 * the turns, since a cell's place is known only by then. Cells hold whole counts, from which
 * shares and trends are worked out on demand. Both sorts reorder the stored data itself, so
 * `cella` follows whatever order was set last.
 */
#include "tabellaclasse.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numeric>

Tendenza CellaClasse::tendenza() const
{
    if (!turni || !turniPrima)
        return Tendenza::Nessuna;
    // Compared as whole counts, so that a share equal on both sides never reads as a change.
    const double differenza = quota() - quotaPrima();
    // The small allowance keeps a difference of exactly five points on the right side of the
    // threshold: 7 of 20 against 6 of 20 is `Su`, though 0.35 - 0.30 can round to just under 0.05.
    if (differenza >= kSoglia - 1e-9)
        return Tendenza::Su;
    if (differenza <= -kSoglia + 1e-9)
        return Tendenza::Giu;
    return Tendenza::Uguale;
}

QString CellaClasse::simboloTendenza() const
{
    switch (tendenza()) {
    case Tendenza::Su:
        return QStringLiteral("▲");
    case Tendenza::Giu:
        return QStringLiteral("▼");
    case Tendenza::Uguale:
        return QStringLiteral("=");
    case Tendenza::Nessuna:
        break;
    }
    return {};
}

QString CellaClasse::testoQuota() const
{
    if (vuota())
        return {};
    // Rounded for display only: 2 of 3 reads "67 %", while sorting compares the exact counts.
    return QString::number(qRound(quota() * 100)) + QStringLiteral(" %");
}

Periodo TabellaClasse::periodoPrecedente(const Periodo &periodo)
{
    if (!periodo.dal.isValid() || !periodo.al.isValid())
        return {};
    // Both ends count, hence the + 1: from the 8th to the 14th is 7 days, which gives the 1st to
    // the 7th.
    const qint64 giorni = periodo.dal.daysTo(periodo.al) + 1;
    return {periodo.dal.addDays(-giorni), periodo.dal.addDays(-1)};
}

TabellaClasse TabellaClasse::calcola(const QList<AlunnoClasse> &alunni,
                                     const QList<TurnoClasse> &turni, const Periodo &periodo,
                                     const QStringList &ordineEsercizi)
{
    const Periodo prima = periodoPrecedente(periodo);
    const qint64 inizio = periodo.inizioMs();
    const qint64 fine = periodo.fineMs();
    // With no valid period before, the lower limit falls back to `inizio`, so no turn counts as
    // earlier and no trend is shown.
    const qint64 inizioPrima = prima.dal.isValid() ? prima.inizioMs() : inizio;

    TabellaClasse tabella;
    QHash<QUuid, int> rigaDi;
    for (const AlunnoClasse &a : alunni) {
        // A pupil listed twice keeps the first row; a second one would stay empty, as the hash
        // leads to one row per key.
        if (rigaDi.contains(a.chiave))
            continue;
        rigaDi.insert(a.chiave, int(tabella.m_righe.size()));
        tabella.m_righe.append({a, {}, {}});
    }

    // The columns: every exercise worked on in the period, in the menu's order.
    QHash<QString, int> colonnaDi;
    // The 0 is a placeholder: the hash serves as a set here and gets the real column numbers after
    // the sort.
    for (const TurnoClasse &t : turni)
        if (t.quando >= inizio && t.quando < fine && rigaDi.contains(t.alunno))
            colonnaDi.insert(t.esercizio, 0);
    QStringList esercizi = colonnaDi.keys();
    std::sort(esercizi.begin(), esercizi.end(), [&](const QString &a, const QString &b) {
        const qsizetype ia = ordineEsercizi.indexOf(a);
        const qsizetype ib = ordineEsercizi.indexOf(b);
        // Exercises missing from the menu's order have index -1 and would otherwise come first.
        // With the order A, B, the columns Z, B, A become A, B, Z.
        if ((ia >= 0) != (ib >= 0))
            return ia >= 0;
        if (ia >= 0)
            return ia < ib;
        return a < b;
    });
    for (int c = 0; c < esercizi.size(); ++c)
        colonnaDi[esercizi.at(c)] = c;
    tabella.m_esercizi = esercizi;
    for (RigaClasse &r : tabella.m_righe)
        r.celle.resize(esercizi.size());

    for (const TurnoClasse &t : turni) {
        const auto riga = rigaDi.constFind(t.alunno);
        // `fine` is excluded and `inizioPrima` included, so a turn on a boundary falls in one
        // period only.
        if (riga == rigaDi.constEnd() || t.quando < inizioPrima || t.quando >= fine)
            continue;
        RigaClasse &r = tabella.m_righe[*riga];
        const bool nelPeriodo = t.quando >= inizio;
        const auto colonna = colonnaDi.constFind(t.esercizio);
        // An exercise worked on only in the period before has no column, but counts for the
        // total's trend.
        for (CellaClasse *c :
             {colonna != colonnaDi.constEnd() ? &r.celle[*colonna] : nullptr, &r.totale}) {
            if (!c)
                continue;
            if (nelPeriodo) {
                ++c->turni;
                c->giusti += t.giusto;
            } else {
                ++c->turniPrima;
                c->giustiPrima += t.giusto;
            }
        }
    }
    // Sorted last, because `rigaDi` holds row numbers that a sort makes stale.
    tabella.ordinaRighe(-1, Qt::AscendingOrder);
    return tabella;
}

const CellaClasse &TabellaClasse::cella(int riga, int colonna) const
{
    const RigaClasse &r = m_righe.at(riga);
    // With 3 exercises, columns 0 to 2 are theirs and 3 is the total; indexes beyond that are the
    // caller's error.
    return colonna == colonnaTotale() ? r.totale : r.celle.at(colonna);
}

namespace {
// Fuller cells first in ascending order means "worst first": the share, then the turns.
int confronta(const CellaClasse &a, const CellaClasse &b)
{
    // a.giusti / a.turni against b.giusti / b.turni, exactly.
    const qint64 sinistra = qint64(a.giusti) * b.turni;
    const qint64 destra = qint64(b.giusti) * a.turni;
    // 3 of 4 against 2 of 3 compares 9 with 8. An empty cell gives 0 on both sides and would equal
    // any share, so callers must set empty cells apart first.
    if (sinistra != destra)
        return sinistra < destra ? -1 : 1;
    if (a.turni != b.turni)
        return a.turni < b.turni ? -1 : 1;
    return 0;
}

int confrontaNomi(const AlunnoClasse &a, const AlunnoClasse &b)
{
    const int n = QString::localeAwareCompare(a.nome, b.nome);
    if (n)
        return n;
    return QString::localeAwareCompare(a.classe, b.classe);
}
} // namespace

void TabellaClasse::ordinaRighe(int colonna, Qt::SortOrder ordine)
{
    const bool crescente = ordine == Qt::AscendingOrder;
    std::stable_sort(m_righe.begin(), m_righe.end(), [&](const RigaClasse &a, const RigaClasse &b) {
        if (colonna >= 0) {
            const CellaClasse &ca = colonna == colonnaTotale() ? a.totale : a.celle.at(colonna);
            const CellaClasse &cb = colonna == colonnaTotale() ? b.totale : b.celle.at(colonna);
            // Decided before the direction is looked at, which keeps empty cells last in
            // descending order too.
            if (ca.vuota() != cb.vuota())
                return cb.vuota();
            const int c = confronta(ca, cb);
            if (c)
                return crescente ? c < 0 : c > 0;
            // Equal cells go by name from A to Z in both directions.
            return confrontaNomi(a.alunno, b.alunno) < 0;
        }
        const int n = confrontaNomi(a.alunno, b.alunno);
        return crescente ? n < 0 : n > 0;
    });
}

void TabellaClasse::ordinaColonne(int riga, Qt::SortOrder ordine)
{
    if (riga < 0 || riga >= m_righe.size())
        return;
    const bool crescente = ordine == Qt::AscendingOrder;
    // A reference into the row, good only until the loop below replaces each row's cells; the sort
    // is its last use.
    const QList<CellaClasse> &celle = m_righe.at(riga).celle;
    QList<int> indici(m_esercizi.size());
    std::iota(indici.begin(), indici.end(), 0);
    std::stable_sort(indici.begin(), indici.end(), [&](int a, int b) {
        const CellaClasse &ca = celle.at(a);
        const CellaClasse &cb = celle.at(b);
        if (ca.vuota() != cb.vuota())
            return cb.vuota();
        const int c = confronta(ca, cb);
        // A tie must answer false both ways; the stable sort then leaves those columns in their
        // present order.
        return c && (crescente ? c < 0 : c > 0);
    });
    QStringList esercizi;
    for (int i : indici)
        esercizi << m_esercizi.at(i);
    m_esercizi = esercizi;
    // Every row takes the same permutation as `m_esercizi`, so that cell i still belongs to
    // exercise i.
    for (RigaClasse &r : m_righe) {
        QList<CellaClasse> nuove;
        for (int i : indici)
            nuove << r.celle.at(i);
        r.celle = nuove;
    }
}
