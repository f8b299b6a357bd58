#include "archivio.h"

#include "archivio/schema.h"
#include "lists/scritturafile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>

namespace {

QString nuovoNomeConnessione()
{
    static std::atomic<int> numero{0};
    return QStringLiteral("lessivo-archivio-%1").arg(++numero);
}

QByteArray chiave(const QUuid &u) { return u.toRfc4122(); }

// A null string binds as SQL NULL, which the NOT NULL columns refuse: an empty one is meant.
QString testo(const QString &s) { return s.isNull() ? QStringLiteral("") : s; }

Impostazioni impostazioniDai(const QByteArray &byte)
{
    return leggiImpostazioni(byte).value_or(Impostazioni{});
}

} // namespace

Archivio::Archivio(const QString &cartellaImpostazioni, QObject *parent)
    : QObject(parent), m_cartella(cartellaImpostazioni),
      m_percorso(percorsoIn(cartellaImpostazioni)), m_connessione(nuovoNomeConnessione())
{
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connessione);
}

Archivio::~Archivio()
{
    // A last try, told to nobody: the program is closing.
    m_segnalato = true;
    riprova();
    chiudi();
    QSqlDatabase::removeDatabase(m_connessione);
}

QString Archivio::percorsoIn(const QString &cartellaImpostazioni)
{
    return QDir(cartellaImpostazioni).filePath(QLatin1String(kFile));
}

bool Archivio::esiste(const QString &cartellaImpostazioni)
{
    return QFileInfo(percorsoIn(cartellaImpostazioni)).isFile();
}

QSqlDatabase Archivio::db() const { return QSqlDatabase::database(m_connessione, false); }

bool Archivio::esegui(const QString &sql, QSqlError *errore)
{
    QSqlQuery q(db());
    if (q.exec(sql))
        return true;
    *errore = q.lastError();
    return false;
}

bool Archivio::apriConnessione(Guasti::Tipo *tipo, QSqlError *errore)
{
    // Made empty (an empty file is an empty store) and open to every user before SQLite sees
    // it: SQLite gives its WAL files the mode of the store, so the other users of the shared
    // folder can write them too.
    if (!QFileInfo::exists(m_percorso)) {
        QFile nuovo(m_percorso);
        if (nuovo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            nuovo.close();
            Testo::apriATutti(m_percorso);
        }
    }
    QSqlDatabase d = db();
    d.setDatabaseName(m_percorso);
    const int attesa = m_segnalato ? std::min(m_attesa, kAttesaRiprovaMs) : m_attesa;
    d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(attesa));
    if (!d.open()) {
        *errore = d.lastError();
        *tipo = Guasti::tipo(*errore);
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
            *tipo = Guasti::Tipo::SenzaDriver;
        else if (*tipo == Guasti::Tipo::Nessuno || *tipo == Guasti::Tipo::Altro)
            *tipo = Guasti::Tipo::NonScrivibile;
        d.close();
        return false;
    }
    m_aperto = true;
    if (prepara(tipo, errore))
        return true;
    chiudi();
    return false;
}

bool Archivio::prepara(Guasti::Tipo *tipo, QSqlError *errore)
{
    const auto fallita = [&](Guasti::Tipo t) {
        *tipo = t;
        return false;
    };
    // secure_delete: a pupil removed leaves no readable bytes behind in the file.
    if (!esegui(QStringLiteral("PRAGMA foreign_keys = ON"), errore) ||
        !esegui(QStringLiteral("PRAGMA secure_delete = ON"), errore))
        return fallita(Guasti::tipo(*errore));
    {
        QSqlQuery q(db());
        if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL"))) {
            *errore = q.lastError();
            return fallita(Guasti::tipo(*errore));
        }
        // A file that cannot take the WAL files beside it keeps its old mode.
        if (!q.next() || q.value(0).toString() != QLatin1String("wal"))
            return fallita(Guasti::Tipo::NonScrivibile);
    }
    // FULL: a turn committed is on the disk, also through a power cut.
    if (!esegui(QStringLiteral("PRAGMA synchronous = FULL"), errore))
        return fallita(Guasti::tipo(*errore));
    {
        QSqlQuery q(db());
        if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
            *errore = q.lastError();
            return fallita(Guasti::tipo(*errore));
        }
        if (!q.next() || q.value(0).toString() != QLatin1String("ok")) {
            *errore = QSqlError(QString(), q.value(0).toString());
            return fallita(Guasti::Tipo::Danneggiato);
        }
    }
    QSqlDatabase d = db();
    const Schema::Esito schema = Schema::aggiorna(d);
    if (!schema.ok) {
        *errore = schema.errore;
        return fallita(schema.piuRecente() ? Guasti::Tipo::PiuRecente : Guasti::tipo(*errore));
    }
    return true;
}

void Archivio::chiudi()
{
    m_aperto = false;
    QSqlDatabase d = db();
    d.close();
}

bool Archivio::mettiDaParte(QString *nuovoNome)
{
    chiudi();
    const QDir cartella = QFileInfo(m_percorso).absoluteDir();
    const QString data = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString nome;
    for (int i = 1;; ++i) {
        nome = QStringLiteral("lessivo-alunni.danneggiato-%1%2.sqlite")
                   .arg(data, i == 1 ? QString() : QStringLiteral("-%1").arg(i));
        if (!QFileInfo::exists(cartella.filePath(nome)) &&
            !QFileInfo::exists(cartella.filePath(nome + QStringLiteral("-wal"))))
            break;
    }
    const QString destinazione = cartella.filePath(nome);
    // The WAL goes first: left beside a new store, SQLite would replay it into that store.
    const QString wal = m_percorso + QStringLiteral("-wal");
    const QString shm = m_percorso + QStringLiteral("-shm");
    if (QFileInfo::exists(wal) && !QFile::rename(wal, destinazione + QStringLiteral("-wal")))
        return false;
    if (QFileInfo::exists(shm) && !QFile::rename(shm, destinazione + QStringLiteral("-shm")))
        QFile::remove(shm); // only an index of the WAL: rebuilt from it
    if (!QFile::rename(m_percorso, destinazione)) {
        QFile::rename(destinazione + QStringLiteral("-wal"), wal);
        return false;
    }
    *nuovoNome = nome;
    return true;
}

bool Archivio::apriOMettiDaParte(Guasti::Tipo *tipo, QSqlError *errore)
{
    if (m_aperto)
        return true;
    if (apriConnessione(tipo, errore))
        return true;
    if (*tipo != Guasti::Tipo::Danneggiato)
        return false;
    QString nome;
    if (!mettiDaParte(&nome))
        return false;
    Q_EMIT guasto(Guasti::messaggioMessoDaParte(m_percorso, nome));
    return apriConnessione(tipo, errore);
}

QString Archivio::fallimento(Guasti::Tipo tipo, const QSqlError &errore)
{
    chiudi();
    if (tipo == Guasti::Tipo::Danneggiato) {
        // Found while writing: set aside now; the next write starts the new store.
        QString nome;
        if (mettiDaParte(&nome)) {
            Q_EMIT guasto(Guasti::messaggioMessoDaParte(m_percorso, nome));
            return QString();
        }
    }
    return Guasti::motivo(tipo, errore);
}

void Archivio::segnalaRisultati(const QString &motivo)
{
    if (m_segnalato)
        return;
    m_segnalato = true;
    Q_EMIT guasto(Guasti::messaggioRisultati(m_percorso, motivo));
}

bool Archivio::apri()
{
    Guasti::Tipo tipo = Guasti::Tipo::Nessuno;
    QSqlError errore;
    if (apriOMettiDaParte(&tipo, &errore))
        return true;
    m_ultimoMotivo = fallimento(tipo, errore);
    segnalaRisultati(m_ultimoMotivo);
    return false;
}

QSqlDatabase Archivio::connessione()
{
    Guasti::Tipo tipo = Guasti::Tipo::Nessuno;
    QSqlError errore;
    if (!apriOMettiDaParte(&tipo, &errore))
        m_ultimoMotivo = fallimento(tipo, errore);
    return m_aperto ? db() : QSqlDatabase();
}

void Archivio::letturaFallita(const QSqlError &errore)
{
    m_ultimoMotivo = fallimento(Guasti::tipo(errore), errore);
}

std::optional<QList<Alunno>> Archivio::alunni()
{
    const QSqlDatabase d = connessione();
    if (!d.isValid())
        return std::nullopt;
    QSqlQuery q(d);
    if (!q.exec(QStringLiteral(
            "SELECT id, nome, classe, impostazioni, accesso FROM alunni ORDER BY id"))) {
        m_ultimoMotivo = fallimento(Guasti::tipo(q.lastError()), q.lastError());
        return std::nullopt;
    }
    QList<Alunno> elenco;
    while (q.next()) {
        Alunno a;
        a.id = q.value(0).toLongLong();
        a.nome = q.value(1).toString();
        a.classe = q.value(2).toString();
        a.impostazioni = impostazioniDai(q.value(3).toByteArray());
        a.accesso = leggiImpostazioniAccesso(q.value(4).toByteArray());
        elenco << a;
    }
    return elenco;
}

std::optional<qint64> Archivio::aggiungiAlunno(const Alunno &alunno)
{
    const QSqlDatabase d = connessione();
    if (!d.isValid())
        return std::nullopt;
    QSqlQuery q(d);
    q.prepare(QStringLiteral("INSERT INTO alunni(nome, classe, impostazioni, accesso, creato)"
                             " VALUES(?, ?, ?, ?, ?)"));
    q.addBindValue(testo(alunno.nome));
    q.addBindValue(testo(alunno.classe));
    q.addBindValue(testoImpostazioni(alunno.impostazioni));
    q.addBindValue(testoImpostazioniAccesso(alunno.accesso));
    q.addBindValue(QDateTime::currentMSecsSinceEpoch());
    if (!q.exec()) {
        m_ultimoMotivo = fallimento(Guasti::tipo(q.lastError()), q.lastError());
        return std::nullopt;
    }
    return q.lastInsertId().toLongLong();
}

bool Archivio::modificaAlunno(const Alunno &alunno)
{
    const QSqlDatabase d = connessione();
    if (!d.isValid())
        return false;
    QSqlQuery q(d);
    q.prepare(QStringLiteral("UPDATE alunni SET nome = ?, classe = ?, impostazioni = ?,"
                             " accesso = ? WHERE id = ?"));
    q.addBindValue(testo(alunno.nome));
    q.addBindValue(testo(alunno.classe));
    q.addBindValue(testoImpostazioni(alunno.impostazioni));
    q.addBindValue(testoImpostazioniAccesso(alunno.accesso));
    q.addBindValue(alunno.id);
    if (!q.exec()) {
        m_ultimoMotivo = fallimento(Guasti::tipo(q.lastError()), q.lastError());
        return false;
    }
    if (q.numRowsAffected() == 0) { // removed meanwhile, by another copy
        m_ultimoMotivo = QStringLiteral("L'alunno non è più nell'archivio.");
        return false;
    }
    return true;
}

bool Archivio::salvaImpostazioniAlunno(qint64 id, const Impostazioni &impostazioni,
                                       const ImpostazioniAccesso &accesso)
{
    const QSqlDatabase d = connessione();
    if (!d.isValid())
        return false;
    QSqlQuery q(d);
    q.prepare(QStringLiteral("UPDATE alunni SET impostazioni = ?, accesso = ? WHERE id = ?"));
    q.addBindValue(testoImpostazioni(impostazioni));
    q.addBindValue(testoImpostazioniAccesso(accesso));
    q.addBindValue(id);
    if (!q.exec()) {
        m_ultimoMotivo = fallimento(Guasti::tipo(q.lastError()), q.lastError());
        return false;
    }
    if (q.numRowsAffected() == 0) {
        m_ultimoMotivo = QStringLiteral("L'alunno non è più nell'archivio.");
        return false;
    }
    return true;
}

bool Archivio::rimuoviAlunno(qint64 id)
{
    const QSqlDatabase d = connessione();
    if (!d.isValid())
        return false;
    {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("DELETE FROM alunni WHERE id = ?"));
        q.addBindValue(id);
        if (!q.exec()) {
            m_ultimoMotivo = fallimento(Guasti::tipo(q.lastError()), q.lastError());
            return false;
        }
    }
    // What waits in memory goes too: a removed pupil's results are nowhere.
    m_inAttesa.erase(std::remove_if(m_inAttesa.begin(), m_inAttesa.end(),
                                    [id](const Operazione &o) { return o.visita.alunno == id; }),
                     m_inAttesa.end());
    for (auto i = m_visite.begin(); i != m_visite.end();)
        i = i->alunno == id ? m_visite.erase(i) : std::next(i);
    // The deleted pages reach the file, and the WAL that still held them is emptied. Another
    // copy reading at this moment keeps it for now; its next checkpoint does the same.
    QSqlQuery q(d);
    q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return true;
}

QUuid Archivio::iniziaVisita(VisitaEsercizio visita)
{
    if (visita.chiave.isNull())
        visita.chiave = QUuid::createUuid();
    m_visite.insert(visita.chiave, visita);
    accoda({Operazione::Tipo::Visita, visita, {}});
    return visita.chiave;
}

QUuid Archivio::registraTurno(const QUuid &visita, TurnoSvolto turno)
{
    if (turno.chiave.isNull())
        turno.chiave = QUuid::createUuid();
    VisitaEsercizio v = m_visite.value(visita);
    v.chiave = visita;
    accoda({Operazione::Tipo::Turno, v, turno});
    return turno.chiave;
}

void Archivio::chiudiVisita(const QUuid &visita, qint64 fine)
{
    VisitaEsercizio v = m_visite.take(visita);
    v.chiave = visita;
    v.fine = fine;
    accoda({Operazione::Tipo::Chiusura, v, {}});
}

void Archivio::accoda(Operazione operazione)
{
    m_inAttesa.append(std::move(operazione));
    riprova();
}

bool Archivio::riprova()
{
    bool messoDaParte = false;
    while (!m_inAttesa.isEmpty()) {
        Guasti::Tipo tipo = Guasti::Tipo::Nessuno;
        QSqlError errore;
        Esito esito = Esito::Fallita;
        if (apriOMettiDaParte(&tipo, &errore)) {
            esito = scrivi(m_inAttesa.first(), &errore);
            tipo = Guasti::tipo(errore);
        }
        if (esito == Esito::Fallita) {
            const QString motivo = fallimento(tipo, errore);
            // A damaged file set aside is told on its own; the next round writes the new one.
            if (tipo == Guasti::Tipo::Danneggiato && !messoDaParte &&
                !QFileInfo::exists(m_percorso)) {
                messoDaParte = true;
                continue;
            }
            m_ultimoMotivo = motivo;
            segnalaRisultati(motivo);
            return false;
        }
        m_inAttesa.removeFirst();
    }
    m_segnalato = false;
    return true;
}

Archivio::Esito Archivio::scrivi(const Operazione &o, QSqlError *errore)
{
    if (!esegui(QStringLiteral("BEGIN IMMEDIATE"), errore))
        return Esito::Fallita;
    QSqlQuery q(db());
    bool scritta = true;
    switch (o.tipo) {
    case Operazione::Tipo::Visita:
        q.prepare(QStringLiteral("INSERT OR IGNORE INTO visite"
                                 "(chiave, alunno, esercizio, lista, modo, inizio)"
                                 " VALUES(?, ?, ?, ?, ?, ?)"));
        q.addBindValue(chiave(o.visita.chiave));
        q.addBindValue(o.visita.alunno);
        q.addBindValue(testo(o.visita.esercizio));
        q.addBindValue(testo(o.visita.lista));
        q.addBindValue(int(o.visita.modo));
        q.addBindValue(o.visita.inizio);
        scritta = q.exec();
        break;
    case Operazione::Tipo::Turno:
        // Written again after a failure that did reach the file, the key keeps it single.
        q.prepare(QStringLiteral("INSERT OR IGNORE INTO turni"
                                 "(chiave, visita, frase, giusto, errati, tempo, quando)"
                                 " SELECT ?, id, ?, ?, ?, ?, ? FROM visite WHERE chiave = ?"));
        q.addBindValue(chiave(o.turno.chiave));
        q.addBindValue(testo(o.turno.frase));
        q.addBindValue(o.turno.giusto ? 1 : 0);
        q.addBindValue(int(o.turno.errati));
        q.addBindValue(o.turno.tempo);
        q.addBindValue(o.turno.quando);
        q.addBindValue(chiave(o.visita.chiave));
        scritta = q.exec();
        if (scritta) {
            q.prepare(QStringLiteral("UPDATE visite SET fine = max(coalesce(fine, 0), ?)"
                                     " WHERE chiave = ?"));
            q.addBindValue(o.turno.quando);
            q.addBindValue(chiave(o.visita.chiave));
            scritta = q.exec();
        }
        break;
    case Operazione::Tipo::Chiusura:
        q.prepare(QStringLiteral("UPDATE visite SET fine = max(coalesce(fine, 0), ?)"
                                 " WHERE chiave = ?"));
        q.addBindValue(o.visita.fine);
        q.addBindValue(chiave(o.visita.chiave));
        scritta = q.exec();
        break;
    }
    if (!scritta) {
        *errore = q.lastError();
        QSqlError ignorato;
        esegui(QStringLiteral("ROLLBACK"), &ignorato);
        // A visit of a pupil removed meanwhile (by another copy) has nowhere to go.
        return Guasti::tipo(*errore) == Guasti::Tipo::Vincolo ? Esito::Scartata : Esito::Fallita;
    }
    q.finish();
    if (!esegui(QStringLiteral("COMMIT"), errore)) {
        QSqlError ignorato;
        esegui(QStringLiteral("ROLLBACK"), &ignorato);
        return Esito::Fallita;
    }
    return Esito::Scritta;
}
