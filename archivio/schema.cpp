#include "schema.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace Schema {

namespace {

// Step i brings version i to version i + 1. A new version adds a step; a step never changes.
const QStringList &passo(int i)
{
    static const QList<QStringList> passi = {
        {
            QStringLiteral("CREATE TABLE versione_schema(versione INTEGER NOT NULL)"),
            QStringLiteral("INSERT INTO versione_schema(versione) VALUES(0)"),
            // The settings are the bytes of "vorbel.ini" and "vorbelaccesso.ini".
            QStringLiteral("CREATE TABLE alunni("
                           " id INTEGER PRIMARY KEY,"
                           " nome TEXT NOT NULL,"
                           " classe TEXT NOT NULL DEFAULT '',"
                           " impostazioni BLOB NOT NULL,"
                           " accesso BLOB NOT NULL,"
                           " creato INTEGER NOT NULL)"),
            // A visit is one session on an exercise; fine is its end, or the end of its last turn
            // while it is open (a program killed never closes it). Times in ms since the epoch.
            QStringLiteral("CREATE TABLE visite("
                           " id INTEGER PRIMARY KEY,"
                           " chiave BLOB NOT NULL UNIQUE,"
                           " alunno INTEGER NOT NULL REFERENCES alunni(id) ON DELETE CASCADE,"
                           " esercizio TEXT NOT NULL,"
                           " lista TEXT NOT NULL,"
                           " modo INTEGER NOT NULL,"
                           " inizio INTEGER NOT NULL,"
                           " fine INTEGER)"),
            QStringLiteral("CREATE INDEX visite_alunno ON visite(alunno, inizio)"),
            // tempo: milliseconds to answer; quando: when the turn ended (ms since the epoch).
            QStringLiteral("CREATE TABLE turni("
                           " id INTEGER PRIMARY KEY,"
                           " chiave BLOB NOT NULL UNIQUE,"
                           " visita INTEGER NOT NULL REFERENCES visite(id) ON DELETE CASCADE,"
                           " frase TEXT NOT NULL,"
                           " giusto INTEGER NOT NULL,"
                           " errati INTEGER NOT NULL,"
                           " tempo INTEGER NOT NULL,"
                           " quando INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX turni_visita ON turni(visita, quando)"),
        },
    };
    static_assert(kVersione == 1, "one step per version");
    return passi.at(i);
}

bool esegui(QSqlDatabase &db, const QString &sql, QSqlError *errore)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    *errore = q.lastError();
    return false;
}

void annulla(QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("ROLLBACK")); // fails harmlessly when SQLite has already rolled back
}

} // namespace

int versione(QSqlDatabase &db, QSqlError *errore)
{
    QSqlQuery q(db);
    const auto fallita = [&] {
        if (errore)
            *errore = q.lastError();
        return -1;
    };
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"
                               " WHERE type = 'table' AND name = 'versione_schema'")) ||
        !q.next())
        return fallita();
    if (q.value(0).toInt() == 0)
        return 0;
    if (!q.exec(QStringLiteral("SELECT versione FROM versione_schema")) || !q.next())
        return fallita();
    return q.value(0).toInt();
}

Esito aggiorna(QSqlDatabase &db)
{
    Esito esito;
    // The usual case, a file of this version, needs no write.
    esito.trovata = versione(db, &esito.errore);
    if (esito.trovata < 0)
        return esito;
    if (esito.trovata >= kVersione) {
        esito.ok = esito.trovata == kVersione;
        return esito;
    }
    for (;;) {
        // Taken first: the version read inside cannot change before the step is written.
        if (!esegui(db, QStringLiteral("BEGIN IMMEDIATE"), &esito.errore))
            return esito;
        const int v = versione(db, &esito.errore);
        if (v < 0) {
            annulla(db);
            return esito;
        }
        if (v >= kVersione) {
            annulla(db);
            esito.ok = v == kVersione;
            return esito;
        }
        for (const QString &sql : passo(v)) {
            if (!esegui(db, sql, &esito.errore)) {
                annulla(db);
                return esito;
            }
        }
        QSqlQuery q(db);
        q.prepare(QStringLiteral("UPDATE versione_schema SET versione = ?"));
        q.addBindValue(v + 1);
        if (!q.exec()) {
            esito.errore = q.lastError();
            annulla(db);
            return esito;
        }
        if (!esegui(db, QStringLiteral("COMMIT"), &esito.errore)) {
            annulla(db);
            return esito;
        }
    }
}

} // namespace Schema
