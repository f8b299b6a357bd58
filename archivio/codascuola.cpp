/*
 * Keeps what is waiting for a server, what it refused and a copy of its pupils in three tables of
 * the PC's file, with the service in every row and every WHERE so that two servers' rows never
 * mix. Writes enter by accoda, are read in order by prime, and leave by togliFinoA or, when
 * refused, by mettiDaParte. copiaAlunni replaces the pupils' copy and reads the queue while doing
 * so; alunni gives the copy back. All of them borrow the connection of m_file, and conta alone
 * does not report a failed statement to it.
 */
#include "codascuola.h"

#include "archivio/archivio.h"
#include "archivio/operazione.h"
#include "archivio/righe.h"
#include "archivio/transazione.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using Righe::alunniDa;
using Righe::chiave;
using Righe::impostazioniDai;
using Righe::testo;

// The store is held by reference, so it must outlive this object.
CodaScuola::CodaScuola(Archivio &file, const QString &servizio) : m_file(file), m_servizio(servizio)
{}

// The row's number n is left to the table; prime hands it out later, and togliFinoA and
// mettiDaParte name the row by it. This is the one method here that also tells the store of a
// success.
bool CodaScuola::accoda(const QByteArray &dati, bool turno)
{
    const QSqlDatabase d = m_file.connessione();
    if (!d.isValid())
        return false;
    QSqlQuery q(d);
    q.prepare(QStringLiteral("INSERT INTO coda_scuola(servizio, turno, dati) VALUES(?, ?, ?)"));
    q.addBindValue(m_servizio);
    q.addBindValue(turno ? 1 : 0);
    q.addBindValue(dati);
    if (q.exec()) {
        m_file.scritturaRiuscita();
        return true;
    }
    m_file.scritturaFallita(q.lastError());
    return false;
}

// No value means that the queue could not be read, which a caller must keep apart from an empty
// list, where nothing waits.
std::optional<QList<QPair<qint64, QByteArray>>> CodaScuola::prime(int quante)
{
    // A file that does not exist holds no queue: answered before a connection is asked for.
    if (!QFileInfo::exists(m_file.percorso()))
        return QList<QPair<qint64, QByteArray>>{};
    const QSqlDatabase d = m_file.connessione();
    if (!d.isValid())
        return std::nullopt;
    QSqlQuery q(d);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT n, dati FROM coda_scuola WHERE servizio = ? ORDER BY n"
                             " LIMIT %1")
                  .arg(quante));
    q.addBindValue(m_servizio);
    if (!q.exec()) {
        m_file.letturaFallita(q.lastError());
        return std::nullopt;
    }
    QList<QPair<qint64, QByteArray>> righe;
    while (q.next())
        righe.append({q.value(0).toLongLong(), q.value(1).toByteArray()});
    return righe;
}

// The bound is included: with 4, 5 and 7 waiting, finoA 5 leaves only 7. True also when no row
// matched, so repeating a call does no harm.
bool CodaScuola::togliFinoA(qint64 finoA)
{
    const QSqlDatabase d = m_file.connessione();
    if (!d.isValid())
        return false;
    QSqlQuery q(d);
    q.prepare(QStringLiteral("DELETE FROM coda_scuola WHERE servizio = ? AND n <= ?"));
    q.addBindValue(m_servizio);
    q.addBindValue(finoA);
    if (q.exec())
        return true;
    m_file.letturaFallita(q.lastError());
    return false;
}

// The insertion and the removal share one transaction, so a write is either still queued or set
// aside, never both and never lost. The bytes and the turno flag come from the caller; n only
// picks the row to delete.
bool CodaScuola::mettiDaParte(qint64 n, const QByteArray &dati, bool turno, const QString &motivo)
{
    const QSqlDatabase d = m_file.connessione();
    if (!d.isValid())
        return false;
    Transazione transazione(d, m_file.dialetto());
    if (!transazione.iniziata()) {
        m_file.letturaFallita(transazione.errore());
        return false;
    }
    QSqlQuery q(d);
    q.prepare(QStringLiteral("INSERT INTO coda_scartata(servizio, turno, dati, motivo, quando)"
                             " VALUES(?, ?, ?, ?, ?)"));
    q.addBindValue(m_servizio);
    q.addBindValue(turno ? 1 : 0);
    q.addBindValue(dati);
    q.addBindValue(testo(motivo));
    q.addBindValue(QDateTime::currentMSecsSinceEpoch());
    bool ok = q.exec();
    if (ok) {
        q.prepare(QStringLiteral("DELETE FROM coda_scuola WHERE servizio = ? AND n = ?"));
        q.addBindValue(m_servizio);
        q.addBindValue(n);
        ok = q.exec();
    }
    // Taken before the query is reset and the transaction undone, so that the store is told of the
    // statement that failed.
    const QSqlError errore = q.lastError();
    // An active statement can keep SQLite from ending the transaction, so it is released first.
    q.finish();
    if (!ok) {
        transazione.annulla();
        m_file.letturaFallita(errore);
        return false;
    }
    if (transazione.conferma())
        return true;
    m_file.letturaFallita(transazione.errore());
    return false;
}

std::optional<QList<ScritturaScartata>> CodaScuola::scartate()
{
    if (!QFileInfo::exists(m_file.percorso()))
        return QList<ScritturaScartata>{};
    const QSqlDatabase d = m_file.connessione();
    if (!d.isValid())
        return std::nullopt;
    QSqlQuery q(d);
    q.prepare(QStringLiteral("SELECT quando, turno, motivo FROM coda_scartata WHERE servizio = ?"
                             " ORDER BY n"));
    q.addBindValue(m_servizio);
    if (!q.exec()) {
        m_file.letturaFallita(q.lastError());
        return std::nullopt;
    }
    QList<ScritturaScartata> elenco;
    while (q.next())
        elenco << ScritturaScartata{q.value(0).toLongLong(), q.value(1).toInt() != 0,
                                    q.value(2).toString()};
    return elenco;
}

// Zero stands for an empty queue, a missing file and a count that failed alike, so it does not
// prove that nothing is waiting.
int CodaScuola::conta(bool soloTurni)
{
    if (!QFileInfo::exists(m_file.percorso()))
        return 0;
    const QSqlDatabase d = m_file.connessione();
    if (!d.isValid())
        return 0;
    QSqlQuery q(d);
    // 1 is what accoda writes for a true turno.
    q.prepare(QStringLiteral("SELECT count(*) FROM coda_scuola WHERE servizio = ?%1")
                  .arg(soloTurni ? QLatin1String(" AND turno = 1") : QLatin1String("")));
    q.addBindValue(m_servizio);
    return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

// The old copy is deleted and the new one written in one transaction: after a failure the earlier
// copy is still there whole. An empty list leaves this server with no pupils in the copy.
bool CodaScuola::copiaAlunni(const QList<Alunno> &alunni)
{
    const QSqlDatabase d = m_file.connessione();
    if (!d.isValid())
        return false;
    Transazione transazione(d, m_file.dialetto());
    // Kept for the case where the transaction does not begin: q then runs nothing and has no error
    // of its own to report.
    QSqlError errore = transazione.errore();
    bool ok = transazione.iniziata();
    QSqlQuery q(d);
    qint64 posto = 0;
    // A pupil's own settings changed while they worked wait in the queue: the copy keeps them
    // over what the server has not been sent yet. Read within the write lock, so that a
    // change queued meanwhile (queued before the copy is changed) is never lost.
    QList<Alunno> elenco = alunni;
    if (ok) {
        q.prepare(QStringLiteral("SELECT dati FROM coda_scuola WHERE servizio = ? ORDER BY n"));
        q.addBindValue(m_servizio);
        ok = q.exec();
        // Read in queue order, so the latest change wins: with settings for one pupil at n 3 and n
        // 8, those of n 8 stay.
        while (ok && q.next()) {
            const std::optional<Operazione> o = Operazione::decodifica(q.value(0).toByteArray());
            // Bytes that cannot be decoded and operations of other kinds are passed over; they do
            // not make the copy fail.
            if (!o || o->tipo != Operazione::Tipo::Impostazioni)
                continue;
            // A queued change for a pupil the server no longer lists matches nobody and adds no
            // row.
            for (Alunno &a : elenco)
                if (a.chiave == o->visita.alunno) {
                    a.impostazioni = impostazioniDai(o->impostazioni);
                    a.accesso = leggiImpostazioniAccesso(o->accesso);
                }
        }
    }
    if (ok) {
        q.prepare(QStringLiteral("DELETE FROM alunni_scuola WHERE servizio = ?"));
        q.addBindValue(m_servizio);
        ok = q.exec();
    }
    for (const Alunno &a : elenco) {
        if (!ok)
            break;
        // id: the order the server gave them in.
        q.prepare(QStringLiteral("INSERT INTO alunni_scuola"
                                 "(servizio, id, chiave, nome, classe, impostazioni, accesso)"
                                 " VALUES(?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(m_servizio);
        q.addBindValue(++posto);
        q.addBindValue(chiave(a.chiave));
        q.addBindValue(testo(a.nome));
        q.addBindValue(testo(a.classe));
        q.addBindValue(testoImpostazioni(a.impostazioni));
        q.addBindValue(testoImpostazioniAccesso(a.accesso));
        ok = q.exec();
    }
    if (!ok) {
        // The failed statement's error comes first; without one, the error of the transaction's
        // start is used.
        errore = q.lastError().isValid() ? q.lastError() : errore;
        q.finish();
        transazione.annulla();
        m_file.letturaFallita(errore);
        return false;
    }
    q.finish();
    if (transazione.conferma())
        return true;
    m_file.letturaFallita(transazione.errore());
    return false;
}

// Ordered by id, the position copiaAlunni numbered from 1, so the pupils come back in the order
// they were given to it.
std::optional<QList<Alunno>> CodaScuola::alunni()
{
    if (!QFileInfo::exists(m_file.percorso()))
        return QList<Alunno>{};
    const QSqlDatabase d = m_file.connessione();
    if (!d.isValid())
        return std::nullopt;
    QSqlQuery q(d);
    q.prepare(QStringLiteral("SELECT chiave, nome, classe, impostazioni, accesso"
                             " FROM alunni_scuola WHERE servizio = ? ORDER BY id"));
    q.addBindValue(m_servizio);
    if (!q.exec()) {
        m_file.letturaFallita(q.lastError());
        return std::nullopt;
    }
    return alunniDa(q);
}
