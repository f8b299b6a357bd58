#include "schema.h"

#include "archivio/transazione.h"

#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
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
                           " id {ID},"
                           " nome TEXT NOT NULL,"
                           " classe TEXT NOT NULL DEFAULT '',"
                           " impostazioni {BLOB} NOT NULL,"
                           " accesso {BLOB} NOT NULL,"
                           " creato {INTERO} NOT NULL)"),
            // A visit is one session on an exercise; fine is its end, or the end of its last turn
            // while it is open (a program killed never closes it). Times in ms since the epoch.
            QStringLiteral("CREATE TABLE visite("
                           " id {ID},"
                           " chiave {BLOB} NOT NULL UNIQUE,"
                           " alunno {INTERO} NOT NULL REFERENCES alunni(id) ON DELETE CASCADE,"
                           " esercizio TEXT NOT NULL,"
                           " lista TEXT NOT NULL,"
                           " modo INTEGER NOT NULL,"
                           " inizio {INTERO} NOT NULL,"
                           " fine {INTERO})"),
            QStringLiteral("CREATE INDEX visite_alunno ON visite(alunno, inizio)"),
            // tempo: milliseconds to answer; quando: when the turn ended (ms since the epoch).
            QStringLiteral("CREATE TABLE turni("
                           " id {ID},"
                           " chiave {BLOB} NOT NULL UNIQUE,"
                           " visita {INTERO} NOT NULL REFERENCES visite(id) ON DELETE CASCADE,"
                           " frase TEXT NOT NULL,"
                           " giusto INTEGER NOT NULL,"
                           " errati INTEGER NOT NULL,"
                           " tempo {INTERO} NOT NULL,"
                           " quando {INTERO} NOT NULL)"),
            QStringLiteral("CREATE INDEX turni_visita ON turni(visita, quando)"),
        },
        {
            // On a PC that sends its results to a school's server: what waits to be sent, in
            // order (the bytes of one write each), and the server's pupils as last read, for
            // the days the server cannot be reached.
            // turno: 1 for a finished sentence, which the teacher is told about.
            QStringLiteral("CREATE TABLE coda_scuola("
                           " n {ID},"
                           " servizio TEXT NOT NULL,"
                           " turno INTEGER NOT NULL,"
                           " dati {BLOB} NOT NULL)"),
            QStringLiteral("CREATE TABLE alunni_scuola("
                           " servizio TEXT NOT NULL,"
                           " id {INTERO} NOT NULL,"
                           " nome TEXT NOT NULL,"
                           " classe TEXT NOT NULL,"
                           " impostazioni {BLOB} NOT NULL,"
                           " accesso {BLOB} NOT NULL,"
                           " PRIMARY KEY(servizio, id))"),
            // On a school's server: how many writes each PC still had waiting when it last
            // reached the server, for the teacher's view.
            QStringLiteral("CREATE TABLE postazioni("
                           " chiave {BLOB} PRIMARY KEY,"
                           " nome TEXT NOT NULL,"
                           " in_attesa INTEGER NOT NULL,"
                           " aggiornato {INTERO} NOT NULL)"),
        },
        {
            // A pupil's key, made when they are added (the rows before it get theirs in this
            // step): the one name of a pupil that holds across the stores. The row number
            // stays, as the visits refer to it within the store.
            QStringLiteral("ALTER TABLE alunni ADD COLUMN chiave {BLOB}"),
            QStringLiteral("CREATE UNIQUE INDEX alunni_chiave ON alunni(chiave)"),
            // The PC's copy of the server's pupils is read again from the server with their
            // keys; until then a copy without them could only mix pupils up.
            QStringLiteral("DELETE FROM alunni_scuola"),
            QStringLiteral("ALTER TABLE alunni_scuola ADD COLUMN chiave {BLOB}"),
        },
        {
            // "Ripasso": each pupil's review box of each sentence of a list, the sentence known
            // by its text. The pupil by their key, so that the PC's file keeps the boxes of the
            // server's pupils too; ultimo is the pupil's turn on the list that last answered it,
            // aggiornato when (ms since the epoch), so that an older write never wins.
            QStringLiteral("CREATE TABLE scatole("
                           " alunno {BLOB} NOT NULL,"
                           " lista TEXT NOT NULL,"
                           " frase TEXT NOT NULL,"
                           " scatola INTEGER NOT NULL,"
                           " ultimo INTEGER NOT NULL,"
                           " aggiornato {INTERO} NOT NULL,"
                           " PRIMARY KEY(alunno, lista, frase))"),
        },
        {
            // On a PC that sends to a school's server: the writes the server refused for what
            // they hold (not for the connection), taken out of the queue so that they stop
            // none behind them, and kept with the server's reason for the teacher.
            QStringLiteral("CREATE TABLE coda_scartata("
                           " n {ID},"
                           " servizio TEXT NOT NULL,"
                           " turno INTEGER NOT NULL,"
                           " dati {BLOB} NOT NULL,"
                           " motivo TEXT NOT NULL,"
                           " quando {INTERO} NOT NULL)"),
        },
    };
    static_assert(kVersione == 5, "one step per version");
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

// What a step needs beyond its statements, in its transaction.
bool completa(QSqlDatabase &db, int versione, QSqlError *errore)
{
    if (versione != 2)
        return true;
    QSqlQuery senza(db);
    if (!senza.exec(QStringLiteral("SELECT id FROM alunni WHERE chiave IS NULL"))) {
        *errore = senza.lastError();
        return false;
    }
    QList<qint64> righe;
    while (senza.next())
        righe << senza.value(0).toLongLong();
    QSqlQuery q(db);
    for (const qint64 id : righe) {
        q.prepare(QStringLiteral("UPDATE alunni SET chiave = ? WHERE id = ?"));
        q.addBindValue(QUuid::createUuid().toRfc4122());
        q.addBindValue(id);
        if (!q.exec()) {
            *errore = q.lastError();
            return false;
        }
    }
    return true;
}

// On a server: whether this login may bring the tables from that version to this one.
bool puoPreparare(QSqlDatabase &db, int versione, QSqlError *errore)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT CASE WHEN ? = 0"
        " THEN coalesce(has_schema_privilege(current_schema(), 'CREATE'), false)"
        " ELSE coalesce((SELECT pg_has_role(tableowner, 'USAGE') FROM pg_tables"
        " WHERE schemaname = current_schema() AND tablename = 'versione_schema'), false) END"));
    q.addBindValue(versione);
    if (!q.exec() || !q.next()) {
        *errore = q.lastError();
        return false;
    }
    return q.value(0).toBool();
}

} // namespace

int versione(QSqlDatabase &db, const Dialetto &dialetto, QSqlError *errore)
{
    QSqlQuery q(db);
    const auto fallita = [&] {
        if (errore)
            *errore = q.lastError();
        return -1;
    };
    q.prepare(dialetto.contaTabella());
    q.addBindValue(QStringLiteral("versione_schema"));
    if (!q.exec() || !q.next())
        return fallita();
    if (q.value(0).toInt() == 0)
        return 0;
    if (!q.exec(QStringLiteral("SELECT versione FROM versione_schema")) || !q.next())
        return fallita();
    return q.value(0).toInt();
}

Esito aggiorna(QSqlDatabase &db, const Dialetto &dialetto)
{
    Esito esito;
    // The usual case, a file of this version, needs no write.
    esito.trovata = versione(db, dialetto, &esito.errore);
    if (esito.trovata < 0)
        return esito;
    if (esito.trovata >= kVersione) {
        esito.ok = esito.trovata == kVersione;
        return esito;
    }
    if (dialetto.server() && !puoPreparare(db, esito.trovata, &esito.errore)) {
        esito.daPreparare = !esito.errore.isValid();
        return esito;
    }
    for (;;) {
        // Taken first: the version read inside cannot change before the step is written.
        // Every return before the commit rolls the step back.
        Transazione transazione(db, dialetto);
        if (!transazione.iniziata()) {
            esito.errore = transazione.errore();
            return esito;
        }
        const int v = versione(db, dialetto, &esito.errore);
        if (v < 0)
            return esito;
        if (v >= kVersione) {
            esito.ok = v == kVersione;
            return esito;
        }
        for (const QString &sql : passo(v)) {
            if (!esegui(db, dialetto.tabella(sql), &esito.errore))
                return esito;
        }
        if (!completa(db, v, &esito.errore))
            return esito;
        {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("UPDATE versione_schema SET versione = ?"));
            q.addBindValue(v + 1);
            if (!q.exec()) {
                esito.errore = q.lastError();
                return esito;
            }
        }
        if (!transazione.conferma()) {
            esito.errore = transazione.errore();
            return esito;
        }
    }
}

} // namespace Schema
