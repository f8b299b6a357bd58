/*
 * Gathers what a class view needs: the class names and pupils are picked from a list already in
 * memory, the turns and the most missed sentences are read by SQL through the store's connection.
 * Both queries join pupils, visits and turns, and share the helpers that add the class condition,
 * bind its value and run the statement. An empty class means no filter throughout. A failed read
 * gives nullopt, while an empty list means that nothing matched.
 */
#include "letturaclasse.h"

#include "archivio/archivio.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

QStringList classiDi(const QList<Alunno> &alunni)
{
    QStringList classi;
    for (const Alunno &a : alunni)
        if (!a.classe.isEmpty() && !classi.contains(a.classe))
            classi << a.classe;
    // The comparison follows the user's locale, so accented names fall where a reader expects them
    // rather than by code point.
    std::sort(classi.begin(), classi.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    return classi;
}

QList<AlunnoClasse> alunniDellaClasse(const QList<Alunno> &alunni, const QString &classe)
{
    QList<AlunnoClasse> della;
    // With an empty class, pupils who have none are included too; the order of the input is kept.
    for (const Alunno &a : alunni)
        if (classe.isEmpty() || a.classe == classe)
            della.append({a.chiave, a.nome, a.classe});
    return della;
}

namespace {
// The condition on the class, and its value bound: none for every class.
QString dellaClasse(const QString &classe)
{
    return classe.isEmpty() ? QString() : QStringLiteral(" AND a.classe = ?");
}

// Placeholders are positional and the class condition closes the WHERE, so this must come after
// the other values are bound.
void legaClasse(QSqlQuery &q, const QString &classe)
{
    if (!classe.isEmpty())
        q.addBindValue(classe);
}

bool esegui(Archivio &archivio, QSqlQuery &q)
{
    if (q.exec())
        return true;
    // The store is told of the error here, so callers need only return nullopt.
    archivio.letturaFallita(q.lastError());
    return false;
}
} // namespace

std::optional<QList<TurnoClasse>> leggiTurniClasse(Archivio &archivio, const QString &classe,
                                                   const Periodo &periodo)
{
    QSqlDatabase db = archivio.connessione();
    if (!db.isValid())
        return std::nullopt;
    const Periodo prima = TabellaClasse::periodoPrecedente(periodo);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // From the pupils to their visits and on to the turns, each step through its index.
    q.prepare(QStringLiteral("SELECT a.chiave, v.esercizio, t.giusto, t.quando"
                             " FROM alunni a JOIN visite v ON v.alunno = a.id"
                             " JOIN turni t ON t.visita = v.id"
                             " WHERE t.quando >= ? AND t.quando < ?%1")
                  .arg(dellaClasse(classe)));
    // When a previous period exists the rows start from its beginning, so one read covers both
    // periods and the caller must tell them apart by `quando`. The end is exclusive.
    q.addBindValue(prima.dal.isValid() ? prima.inizioMs() : periodo.inizioMs());
    q.addBindValue(periodo.fineMs());
    legaClasse(q, classe);
    if (!esegui(archivio, q))
        return std::nullopt;
    QList<TurnoClasse> turni;
    // The pupil's key and the exercise's name are made once each, not once a turn.
    QHash<QByteArray, QUuid> chiavi;
    QHash<QString, QString> esercizi;
    while (q.next()) {
        const QByteArray grezza = q.value(0).toByteArray();
        auto chiave = chiavi.find(grezza);
        if (chiave == chiavi.end())
            chiave = chiavi.insert(grezza, QUuid::fromRfc4122(grezza));
        const QString nome = q.value(1).toString();
        auto esercizio = esercizi.find(nome);
        // The stored string is implicitly shared: a thousand turns of one exercise hold one text,
        // not a thousand copies.
        if (esercizio == esercizi.end())
            esercizio = esercizi.insert(nome, nome);
        turni.append({*chiave, *esercizio, q.value(2).toInt() != 0, q.value(3).toLongLong()});
    }
    return turni;
}

std::optional<QList<FraseSbagliata>> leggiFrasiSbagliateClasse(Archivio &archivio,
                                                               const QString &classe,
                                                               const QString &esercizio,
                                                               const Periodo &periodo, int quante)
{
    QSqlDatabase db = archivio.connessione();
    if (!db.isValid())
        return std::nullopt;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // A sentence done five times and missed twice gives 2 as `sbagliate` and 5 as the count;
    // `errati` is summed over all five turns. HAVING drops sentences never missed, and the text as
    // last sort key keeps ties in a fixed order at the LIMIT.
    q.prepare(QStringLiteral("SELECT t.frase,"
                             " sum(CASE WHEN t.giusto = 0 THEN 1 ELSE 0 END) AS sbagliate,"
                             " sum(t.errati) AS errati, count(*)"
                             " FROM alunni a JOIN visite v ON v.alunno = a.id"
                             " JOIN turni t ON t.visita = v.id"
                             " WHERE v.esercizio = ? AND t.quando >= ? AND t.quando < ?%1"
                             " GROUP BY t.frase"
                             " HAVING sum(CASE WHEN t.giusto = 0 THEN 1 ELSE 0 END) > 0"
                             " ORDER BY sbagliate DESC, errati DESC, t.frase LIMIT %2")
                  .arg(dellaClasse(classe))
                  .arg(quante));
    q.addBindValue(esercizio);
    q.addBindValue(periodo.inizioMs());
    q.addBindValue(periodo.fineMs());
    legaClasse(q, classe);
    if (!esegui(archivio, q))
        return std::nullopt;
    QList<FraseSbagliata> frasi;
    while (q.next())
        frasi.append({esercizio, q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(),
                      q.value(3).toInt()});
    return frasi;
}
