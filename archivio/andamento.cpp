/*
 * Reads a pupil's results from the store for a period: points per day, visits, sentences got
 * wrong, and the state of the review boxes. Periodo turns calendar days into a half-open range of
 * milliseconds, and esegui binds the pupil and that range to the queries that need them. Each
 * reader gives nullopt when the connection is not valid or a query fails, so an empty result means
 * that nothing was found. leggiAndamento gathers the four parts, and soloEsercizio narrows its
 * result without going back to the store.
 */
#include "andamento.h"

#include "archivio/archivio.h"
#include "core/ripasso.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <limits>

// The year turns on 1 September: 15 March 2024 falls in 1 September 2023 to 31 August 2024, and 1
// September 2024 begins the next.
Periodo Periodo::annoScolastico(QDate oggi)
{
    const int anno = oggi.month() >= 9 ? oggi.year() : oggi.year() - 1;
    return {QDate(anno, 9, 1), QDate(anno + 1, 8, 31)};
}

qint64 Periodo::inizioMs() const
{
    // An invalid date leaves that side of the period open.
    return dal.isValid() ? dal.startOfDay().toMSecsSinceEpoch()
                         : std::numeric_limits<qint64>::min();
}

qint64 Periodo::fineMs() const
{
    // The end is the first moment after the last day, and the queries compare with "<", so the
    // whole of `al` counts. The day is added before the conversion, since a day on which the
    // clocks change does not last 24 hours.
    return al.isValid() ? al.addDays(1).startOfDay().toMSecsSinceEpoch()
                        : std::numeric_limits<qint64>::max();
}

namespace {

// Binds by position, so the query's last three placeholders must be the pupil's key, the start and
// the end, in that order; anything bound earlier comes before them. A failure is reported to the
// archive here, and the caller only has to give up.
bool esegui(Archivio &archivio, QSqlQuery &q, const QUuid &alunno, const Periodo &periodo)
{
    q.addBindValue(alunno.toRfc4122());
    q.addBindValue(periodo.inizioMs());
    q.addBindValue(periodo.fineMs());
    if (q.exec())
        return true;
    archivio.letturaFallita(q.lastError());
    return false;
}

// Reads the columns of kColonneVisita from index `primo` on, so the two must change together. The
// pupil at primo + 1 is the store's row number and is skipped in favour of the key the caller
// already has.
VisitaEsercizio visitaDa(const QSqlQuery &q, int primo, const QUuid &alunno)
{
    VisitaEsercizio v;
    v.chiave = QUuid::fromRfc4122(q.value(primo).toByteArray());
    v.alunno = alunno;
    v.esercizio = q.value(primo + 2).toString();
    v.lista = q.value(primo + 3).toString();
    v.modo = ModoInput(q.value(primo + 4).toInt());
    v.inizio = q.value(primo + 5).toLongLong();
    // 0 stands for a visit with no end stored, through the coalesce in kColonneVisita.
    v.fine = q.value(primo + 6).toLongLong();
    return v;
}

const char *const kColonneVisita = "v.chiave, v.alunno, v.esercizio, v.lista, v.modo, v.inizio,"
                                   " coalesce(v.fine, 0)";

} // namespace

// Four queries, all or nothing: if one fails the parts already read are dropped, so a screen
// cannot show half a report as if it were whole.
std::optional<Andamento> leggiAndamento(Archivio &archivio, const QUuid &alunno,
                                        const Periodo &periodo, int quanteFrasi)
{
    QSqlDatabase db = archivio.connessione();
    if (!db.isValid())
        return std::nullopt;
    Andamento a;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The day of the PC's calendar on which the turn ended, as the period counts days.
    q.prepare(QStringLiteral("SELECT v.esercizio, %1 AS giorno, count(*), sum(t.giusto),"
                             " avg(t.tempo)"
                             " FROM turni t JOIN visite v ON v.id = t.visita"
                             " WHERE v.alunno = (SELECT id FROM alunni WHERE chiave = ?)"
                             " AND t.quando >= ? AND t.quando < ?"
                             " GROUP BY v.esercizio, giorno ORDER BY v.esercizio, giorno")
                  .arg(archivio.dialetto().giorno(QStringLiteral("t.quando"))));
    if (!esegui(archivio, q, alunno, periodo))
        return std::nullopt;
    while (q.next())
        a.punti << PuntoAndamento{q.value(0).toString(),
                                  QDate::fromString(q.value(1).toString(), Qt::ISODate),
                                  q.value(2).toInt(), q.value(3).toInt(), q.value(4).toDouble()};

    // The LEFT JOIN keeps visits without turns: count(t.id) skips the nulls and gives 0, and the
    // coalesces do the same for the sum and the last time. Here the period goes by the start of
    // the visit, not the end of the turn, so a visit begun at 23:59 on the last day is listed
    // while its turns after midnight are not among the points.
    q.prepare(QStringLiteral("SELECT %1, count(t.id), coalesce(sum(t.giusto), 0),"
                             " coalesce(max(t.quando), 0)"
                             " FROM visite v LEFT JOIN turni t ON t.visita = v.id"
                             " WHERE v.alunno = (SELECT id FROM alunni WHERE chiave = ?)"
                             " AND v.inizio >= ? AND v.inizio < ?"
                             " GROUP BY v.id ORDER BY v.inizio, v.id")
                  .arg(QLatin1String(kColonneVisita)));
    if (!esegui(archivio, q, alunno, periodo))
        return std::nullopt;
    // The visit fills columns 0 to 6, so the totals begin at 7.
    while (q.next())
        a.visite << RigaVisita{visitaDa(q, 0, alunno), q.value(7).toInt(), q.value(8).toInt(),
                               q.value(9).toLongLong()};

    // The empty name asks for the sentences of all exercises.
    std::optional<QList<FraseSbagliata>> frasi =
        leggiFrasiSbagliate(archivio, alunno, periodo, QString(), quanteFrasi);
    if (!frasi)
        return std::nullopt;
    a.frasi = *frasi;

    // The boxes are a present state, so no period applies. This table is matched on the pupil's
    // key itself, not on a row number as `visite` is. The sum counts the sentences in box
    // kImparata or above, beside the count of all in the list.
    q.prepare(QStringLiteral("SELECT lista, sum(CASE WHEN scatola >= %1 THEN 1 ELSE 0 END),"
                             " count(*) FROM scatole WHERE alunno = ? GROUP BY lista"
                             " ORDER BY lista")
                  .arg(Ripasso::kImparata));
    // Bound by hand, as esegui would add two values for which this query has no placeholder.
    q.addBindValue(alunno.toRfc4122());
    if (!q.exec()) {
        archivio.letturaFallita(q.lastError());
        return std::nullopt;
    }
    while (q.next())
        a.ripasso << RipassoLista{q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt()};
    return a;
}

std::optional<QList<FraseSbagliata>> leggiFrasiSbagliate(Archivio &archivio, const QUuid &alunno,
                                                         const Periodo &periodo,
                                                         const QString &esercizio, int quante)
{
    QSqlDatabase db = archivio.connessione();
    if (!db.isValid())
        return std::nullopt;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // One row per exercise and sentence, leaving out those never wrong. Turns with a mistake weigh
    // more than the mistakes in them: a sentence wrong in 3 turns with 4 errors comes before one
    // wrong in 2 turns with 9. The names at the end of the ordering settle ties, so the cut at the
    // limit falls in the same place each time.
    q.prepare(QStringLiteral("SELECT v.esercizio, t.frase,"
                             " sum(CASE WHEN t.giusto = 0 THEN 1 ELSE 0 END) AS sbagliate,"
                             " sum(t.errati) AS errati, count(*)"
                             " FROM turni t JOIN visite v ON v.id = t.visita"
                             " WHERE%1 v.alunno = (SELECT id FROM alunni WHERE chiave = ?)"
                             " AND t.quando >= ? AND t.quando < ?"
                             " GROUP BY v.esercizio, t.frase"
                             " HAVING sum(CASE WHEN t.giusto = 0 THEN 1 ELSE 0 END) > 0"
                             " ORDER BY sbagliate DESC, errati DESC, v.esercizio, t.frase LIMIT %2")
                  .arg(esercizio.isEmpty() ? QString() : QStringLiteral(" v.esercizio = ? AND"))
                  .arg(quante));
    // Its placeholder stands first in the WHERE, so it must be bound before esegui adds the other
    // three.
    if (!esercizio.isEmpty())
        q.addBindValue(esercizio);
    if (!esegui(archivio, q, alunno, periodo))
        return std::nullopt;
    QList<FraseSbagliata> frasi;
    while (q.next())
        frasi << FraseSbagliata{q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(),
                                q.value(3).toInt(), q.value(4).toInt()};
    return frasi;
}

// The sentences are filtered from a list already cut to a number over all exercises, so fewer may
// remain than leggiFrasiSbagliate would find when given the exercise.
Andamento soloEsercizio(const Andamento &andamento, const QString &esercizio)
{
    Andamento solo;
    for (const PuntoAndamento &p : andamento.punti)
        if (p.esercizio == esercizio)
            solo.punti << p;
    for (const RigaVisita &v : andamento.visite)
        if (v.visita.esercizio == esercizio)
            solo.visite << v;
    for (const FraseSbagliata &f : andamento.frasi)
        if (f.esercizio == esercizio)
            solo.frasi << f;
    // Copied whole: the boxes are kept by list and name no exercise to filter on.
    solo.ripasso = andamento.ripasso;
    return solo;
}

std::optional<QList<RigaTurno>> leggiTurni(Archivio &archivio, const QUuid &alunno,
                                           const Periodo &periodo)
{
    QSqlDatabase db = archivio.connessione();
    if (!db.isValid())
        return std::nullopt;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Ordered by visit and then by time, with the row numbers settling ties, so the turns of a
    // visit stand together. The inner join leaves out visits without turns.
    q.prepare(QStringLiteral("SELECT %1, t.chiave, t.frase, t.giusto, t.errati, t.tempo, t.quando"
                             " FROM turni t JOIN visite v ON v.id = t.visita"
                             " WHERE v.alunno = (SELECT id FROM alunni WHERE chiave = ?)"
                             " AND t.quando >= ? AND t.quando < ?"
                             " ORDER BY v.inizio, v.id, t.quando, t.id")
                  .arg(QLatin1String(kColonneVisita)));
    if (!esegui(archivio, q, alunno, periodo))
        return std::nullopt;
    QList<RigaTurno> righe;
    while (q.next()) {
        TurnoSvolto t;
        t.chiave = QUuid::fromRfc4122(q.value(7).toByteArray());
        t.frase = q.value(8).toString();
        t.giusto = q.value(9).toInt() != 0;
        t.errati = qint16(q.value(10).toInt());
        t.tempo = q.value(11).toLongLong();
        t.quando = q.value(12).toLongLong();
        // Each row carries its visit in full, repeated for every turn of it.
        righe << RigaTurno{visitaDa(q, 0, alunno), t};
    }
    return righe;
}
