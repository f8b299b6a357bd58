#include "archivio.h"

#include "archivio/cartellaalunni.h"
#include "archivio/codascuola.h"
#include "archivio/righe.h"
#include "archivio/invioscuola.h"
#include "archivio/pausaserver.h"
#include "archivio/recupero.h"
#include "archivio/rispostaarchivio.h"
#include "archivio/schema.h"
#include "archivio/scuola.h"
#include "archivio/transazione.h"
#include "lists/scritturafile.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTimeZone>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <utility>

namespace {

using Righe::alunniDa;
using Righe::chiave;
using Righe::impostazioniDai;
using Righe::testo;

} // namespace

Archivio::Archivio(const QString &cartellaImpostazioni, QObject *parent)
    : Archivio(cartellaImpostazioni, ImpostazioniScuola::leggi(cartellaImpostazioni).servizio,
               parent)
{}

Archivio::Archivio(const QString &cartellaImpostazioni, const QString &servizio, QObject *parent)
    : Archivio(cartellaImpostazioni, servizio, Ruolo::Schermi, parent)
{}

Archivio::Archivio(const QString &cartellaImpostazioni, const QString &servizio, Ruolo ruolo,
                   QObject *parent)
    : QObject(parent), m_cartella(cartellaImpostazioni), m_servizio(servizio), m_ruolo(ruolo),
      m_dialetto(servizio.isEmpty() ? Dialetto::sqlite() : Dialetto::postgres()),
      m_percorso(percorsoIn(cartellaImpostazioni)), m_connessione(m_dialetto)
{
    if (!m_dialetto.server())
        return;
    m_locale = new Archivio(cartellaImpostazioni, QString(), this);
    m_coda = std::make_unique<CodaScuola>(*m_locale, servizio);
    // What the PC's file cannot take is the teacher's to know, as without a server.
    connect(m_locale, &Archivio::guasto, this, &Archivio::guasto);
    m_postazione = ImpostazioniScuola::leggi(cartellaImpostazioni).postazione;
    m_pausa = std::make_shared<PausaServer>();
    if (m_ruolo == Ruolo::Invio) {
        m_timerServer.setSingleShot(true);
        connect(&m_timerServer, &QTimer::timeout, this, &Archivio::riprovaChiesta);
        return;
    }
    m_invio = new InvioScuola(cartellaImpostazioni, servizio, m_pausa, m_pausaServer, this);
    connect(m_invio, &InvioScuola::giroFinito, this, &Archivio::codaCambiata);
    connect(m_invio, &InvioScuola::alunniLetti, this, [this](const QList<Alunno> &alunni) {
        m_alunniChiesti = std::max(0, m_alunniChiesti - 1);
        const bool fallito = std::exchange(m_alunniFalliti, false);
        const auto uguali = [](const QList<Alunno> &a, const QList<Alunno> &b) {
            return std::equal(
                a.begin(), a.end(), b.begin(), b.end(), [](const Alunno &x, const Alunno &y) {
                    return x.chiave == y.chiave && x.nome == y.nome && x.classe == y.classe;
                });
        };
        if (fallito || !uguali(alunni, m_datiDallaCopia))
            Q_EMIT alunniCambiati();
    });
    connect(m_invio, &InvioScuola::alunniNonLetti, this, [this](const QString &motivo) {
        m_alunniChiesti = std::max(0, m_alunniChiesti - 1);
        m_motivoAlunni = motivo;
        // Without a copy, the screens that showed no pupils yet read why (once: a server that
        // keeps refusing is not asked again for every look).
        if (!std::exchange(m_alunniFalliti, true) && m_datiDallaCopia.isEmpty())
            Q_EMIT alunniCambiati();
    });
    connect(m_invio, &InvioScuola::eseguito, this,
            [this](quint64 numero, const QVariant &valore, const QString &motivo) {
                m_ultimoMotivo = motivo;
                if (const QPointer<RispostaArchivio> r = m_risposte.take(numero))
                    r->rispondi(valore, motivo);
            });
    // What a program that ended with writes in the queue left there goes now, not at the next
    // turn.
    m_invio->richiedi();
}

Archivio::~Archivio()
{
    // Nothing is written here: what waits stays in the PC's queue (or, without a server, was
    // written by the last `riprova` of the program's end). The sending thread is joined by its
    // own destructor.
    // The connection is closed and removed with its own object.
    chiudi();
}

void Archivio::condividiPausa(std::shared_ptr<PausaServer> pausa)
{
    if (pausa)
        m_pausa = std::move(pausa);
}

void Archivio::condividiCollegamenti(std::shared_ptr<std::atomic<int>> collegamenti)
{
    m_collegamenti = std::move(collegamenti);
}

RispostaArchivio *Archivio::chiedi(QObject *contesto, Lavoro lavoro)
{
    auto *r = new RispostaArchivio(contesto);
    if (!m_invio) {
        const QVariant valore = lavoro(*this);
        r->rispondi(valore, m_ultimoMotivo);
        return r;
    }
    m_risposte.insert(++m_numero, r);
    m_invio->esegui(m_numero, std::move(lavoro));
    return r;
}

RispostaArchivio *Archivio::provaCollegamento(QObject *contesto, const QString &servizio)
{
    auto *r = new RispostaArchivio(contesto);
    InvioScuola *invio = m_invio;
    if (!invio) {
        // This PC's file: a thread of its own for the tries, which keeps no connection open.
        if (!m_prova) {
            m_prova = new InvioScuola(m_cartella, QString(), std::make_shared<PausaServer>(),
                                      m_pausaServer, this);
            connect(m_prova, &InvioScuola::eseguito, this,
                    [this](quint64 numero, const QVariant &valore, const QString &) {
                        if (const QPointer<RispostaArchivio> risposta = m_risposte.take(numero))
                            risposta->rispondi(valore, QString());
                    });
        }
        invio = m_prova;
    }
    m_risposte.insert(++m_numero, r);
    invio->prova(m_numero, servizio);
    return r;
}

void Archivio::dimenticaAlunno(const QUuid &alunno)
{
    m_inAttesa.erase(
        std::remove_if(m_inAttesa.begin(), m_inAttesa.end(),
                       [&alunno](const Operazione &o) { return o.visita.alunno == alunno; }),
        m_inAttesa.end());
    for (auto i = m_visite.begin(); i != m_visite.end();)
        i = i->alunno == alunno ? m_visite.erase(i) : std::next(i);
}

bool Archivio::serverNonRaggiunto() const { return m_pausa && m_pausa->nonRaggiunto(); }

QString Archivio::percorsoIn(const QString &cartellaImpostazioni)
{
    return CartellaAlunni::percorso(cartellaImpostazioni) + QLatin1String(kFile);
}

bool Archivio::esiste(const QString &cartellaImpostazioni)
{
    if (ImpostazioniScuola::leggi(cartellaImpostazioni).attiva())
        return true;
    // A store an earlier version kept in the settings folder itself is moved at its opening.
    // The files are looked for first: without them the pupils' folder is not asked about (which
    // may look the system's groups up, and load their libraries, for nothing).
    return (QFileInfo(percorsoIn(cartellaImpostazioni)).isFile() ||
            QFileInfo(QDir(cartellaImpostazioni).filePath(QLatin1String(kFile))).isFile()) &&
           CartellaAlunni::accesso(cartellaImpostazioni) == CartellaAlunni::Accesso::Pronta;
}

QString Archivio::luogo() const
{
    if (m_dialetto.server())
        return QStringLiteral("server della scuola (servizio «%1»)").arg(m_servizio);
    return QStringLiteral("file ") + QDir::toNativeSeparators(m_percorso);
}

QString Archivio::nelLuogo() const
{
    return (m_dialetto.server() ? QStringLiteral("sul ") : QStringLiteral("nel ")) + luogo();
}

QSqlDatabase Archivio::db() const { return m_connessione.db(); }

Guasti::Tipo Archivio::tipoDi(const QSqlError &errore) const
{
    return m_dialetto.server() ? Guasti::tipoServer(errore) : Guasti::tipo(errore);
}

bool Archivio::esegui(const QString &sql, QSqlError *errore)
{
    return m_connessione.esegui(sql, errore);
}

bool Archivio::apriConnessione(Guasti::Tipo *tipo, QSqlError *errore)
{
    QSqlDatabase d = db();
    // What a failure without a cause of its own means here.
    Guasti::Tipo senzaCausa = Guasti::Tipo::NonScrivibile;
    if (m_dialetto.server()) {
        if (!QSqlDatabase::isDriverAvailable(m_dialetto.driver())) {
            *tipo = Guasti::Tipo::SenzaDriverServer;
            return false;
        }
        if (!ImpostazioniScuola::nomeValido(m_servizio)) {
            *tipo = Guasti::Tipo::ServizioSconosciuto;
            return false;
        }
        // The name is checked above: it cannot add options of its own to libpq's.
        // tcp_user_timeout: a connection whose packets the network drops fails in seconds,
        // not at TCP's own limit of many minutes.
        d.setConnectOptions(QStringLiteral("service=%1;connect_timeout=%2;tcp_user_timeout=%3")
                                .arg(m_servizio)
                                .arg(kAttesaServerS)
                                .arg(kAttesaServerS * 1000));
        senzaCausa = Guasti::Tipo::Irraggiungibile;
    } else {
        // Only the accounts of the pupils' group reach the store.
        switch (CartellaAlunni::prepara(m_cartella)) {
        case CartellaAlunni::Accesso::Pronta:
            break;
        case CartellaAlunni::Accesso::FuoriDalGruppo:
            *tipo = Guasti::Tipo::Riservato;
            return false;
        case CartellaAlunni::Accesso::NonCreata:
            *tipo = Guasti::Tipo::NonScrivibile;
            return false;
        }
        // Made empty (an empty file is an empty store) and reserved to the group before SQLite
        // sees it: SQLite gives its WAL files the mode of the store, so the other accounts of
        // the group can write them too, and no one else can read them.
        if (!QFileInfo::exists(m_percorso)) {
            QFile nuovo(m_percorso);
            if (nuovo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                nuovo.close();
                CartellaAlunni::rendiRiservato(m_percorso);
            }
        }
        d.setDatabaseName(m_percorso);
        const int attesa = m_segnalato ? std::min(m_attesa, kAttesaRiprovaMs) : m_attesa;
        d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(attesa));
    }
    // Counted while libpq opens it: a closing program does not wait for a server that never
    // answers.
    if (m_collegamenti && m_dialetto.server())
        ++*m_collegamenti;
    const bool aperta = d.open();
    if (m_collegamenti && m_dialetto.server())
        --*m_collegamenti;
    if (!aperta) {
        *errore = d.lastError();
        *tipo = tipoDi(*errore);
        if (!m_dialetto.server() && !QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
            *tipo = Guasti::Tipo::SenzaDriver;
        else if (*tipo == Guasti::Tipo::Nessuno || *tipo == Guasti::Tipo::Altro)
            *tipo = senzaCausa;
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
    if (m_dialetto.server()) {
        // The days of the progress view are the PC's, whatever the server's own zone.
        QSqlQuery q(db());
        q.prepare(QStringLiteral("SELECT set_config('TimeZone', ?, false)"));
        q.addBindValue(QString::fromLatin1(QTimeZone::systemTimeZoneId()));
        if (!q.exec())
            q.exec(QStringLiteral("SET TIME ZONE LOCAL"));
        for (const QString &sql : m_dialetto.impostazioniSessione())
            if (!esegui(sql, errore))
                return fallita(tipoDi(*errore));
        QSqlDatabase d = db();
        const Schema::Esito schema = Schema::aggiorna(d, m_dialetto);
        if (!schema.ok) {
            *errore = schema.errore;
            return fallita(schema.piuRecente()    ? Guasti::Tipo::PiuRecente
                           : schema.daPreparare ? Guasti::Tipo::NonPreparato
                                                : tipoDi(*errore));
        }
        return true;
    }
    // secure_delete: a pupil removed leaves no readable bytes behind in the file.
    if (!esegui(QStringLiteral("PRAGMA foreign_keys = ON"), errore) ||
        !esegui(QStringLiteral("PRAGMA secure_delete = ON"), errore))
        return fallita(tipoDi(*errore));
    {
        QSqlQuery q(db());
        if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL"))) {
            *errore = q.lastError();
            return fallita(tipoDi(*errore));
        }
        // A file that cannot take the WAL files beside it keeps its old mode.
        if (!q.next() || q.value(0).toString() != QLatin1String("wal"))
            return fallita(Guasti::Tipo::NonScrivibile);
    }
    // FULL: a turn committed is on the disk, also through a power cut.
    if (!esegui(QStringLiteral("PRAGMA synchronous = FULL"), errore))
        return fallita(tipoDi(*errore));
    {
        QSqlQuery q(db());
        if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
            *errore = q.lastError();
            return fallita(tipoDi(*errore));
        }
        if (!q.next() || q.value(0).toString() != QLatin1String("ok")) {
            *errore = QSqlError(QString(), q.value(0).toString());
            return fallita(Guasti::Tipo::Danneggiato);
        }
    }
    QSqlDatabase d = db();
    const Schema::Esito schema = Schema::aggiorna(d, m_dialetto);
    if (!schema.ok) {
        *errore = schema.errore;
        return fallita(schema.piuRecente() ? Guasti::Tipo::PiuRecente : tipoDi(*errore));
    }
    return true;
}

void Archivio::chiudi()
{
    m_aperto = false;
    m_connessione.chiudi();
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
    // The driver closes a connection the server cut (a restart): a new one is opened.
    if (m_aperto && m_dialetto.server() && !db().isOpen())
        chiudi();
    if (m_aperto)
        return true;
    if (apriConnessione(tipo, errore))
        return true;
    if (*tipo != Guasti::Tipo::Danneggiato)
        return false;
    QString nome;
    if (!mettiDaParte(&nome))
        return false;
    recuperaDa(nome);
    return m_aperto || apriConnessione(tipo, errore);
}

void Archivio::recuperaDa(const QString &nome)
{
    // The new store at once, with what the damaged one still gives, pupils first: the teacher
    // is told what came back.
    Guasti::Tipo tipo = Guasti::Tipo::Nessuno;
    QSqlError errore;
    Recuperati r;
    r.interi = false;
    if (apriConnessione(&tipo, &errore)) {
        QSqlDatabase d = db();
        r = recupera(QFileInfo(m_percorso).absoluteDir().filePath(nome), d);
    }
    Q_EMIT guasto(Guasti::messaggioMessoDaParte(nome, r.alunni, r.turni, r.interi));
}

QString Archivio::fallimento(Guasti::Tipo tipo, const QSqlError &errore)
{
    chiudi();
    if (m_dialetto.server() && tipo == Guasti::Tipo::Irraggiungibile) {
        // Not reached: nobody tries it again within the pause; the sending thread's timer
        // does when it ends.
        m_pausa->inizia(m_pausaServer);
        if (m_invio)
            m_invio->richiedi();
    }
    if (tipo == Guasti::Tipo::Danneggiato) {
        // Found while writing: set aside now; the next write starts the new store.
        QString nome;
        if (mettiDaParte(&nome)) {
            recuperaDa(nome);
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
    Q_EMIT guasto(Guasti::messaggioRisultati(motivo));
}

bool Archivio::apri()
{
    Guasti::Tipo tipo = Guasti::Tipo::Nessuno;
    QSqlError errore;
    if (apriOMettiDaParte(&tipo, &errore))
        return true;
    m_ultimoMotivo = fallimento(tipo, errore);
    // A server not reached keeps the results on the PC: nothing to tell while they work.
    if (!m_dialetto.server())
        segnalaRisultati(m_ultimoMotivo);
    return false;
}

QSqlDatabase Archivio::connessione()
{
    // Within the pause the server is not tried again: the answer is known.
    if (inPausa()) {
        chiudi();
        m_ultimoMotivo = Guasti::motivo(Guasti::Tipo::Irraggiungibile, QSqlError());
        return QSqlDatabase();
    }
    // A connection to the server left open may have been cut meanwhile (a restart of the
    // server): the driver only learns it at the next statement, so it is tried first, and a
    // new one opened if it is gone.
    if (m_aperto && m_dialetto.server() && db().isOpen()) {
        QSqlQuery prova(db());
        if (!prova.exec(QStringLiteral("SELECT 1")))
            chiudi();
    }
    Guasti::Tipo tipo = Guasti::Tipo::Nessuno;
    QSqlError errore;
    if (!apriOMettiDaParte(&tipo, &errore))
        m_ultimoMotivo = fallimento(tipo, errore);
    return m_aperto ? db() : QSqlDatabase();
}

void Archivio::letturaFallita(const QSqlError &errore)
{
    m_ultimoMotivo = fallimento(tipoDi(errore), errore);
}

std::optional<QList<Alunno>> Archivio::alunni()
{
    if (!m_dialetto.server())
        return leggiAlunni();
    if (m_invio) {
        // The screens' store: the PC's copy at once, and the server's own list asked for to the
        // sending thread; never the server itself.
        const std::optional<QList<Alunno>> copia = m_coda->alunni();
        if (!copia) {
            m_ultimoMotivo = m_locale->ultimoMotivo();
            return std::nullopt;
        }
        m_dallaCopia = serverNonRaggiunto();
        if (!m_dallaCopia) {
            ++m_alunniChiesti;
            m_invio->richiediAlunni();
        }
        m_datiDallaCopia = *copia;
        // No copy yet and the server not read: why, rather than an empty list.
        if (copia->isEmpty() && (m_dallaCopia || m_alunniFalliti)) {
            m_ultimoMotivo = m_alunniFalliti && !m_motivoAlunni.isEmpty()
                                 ? m_motivoAlunni
                                 : Guasti::motivo(Guasti::Tipo::Irraggiungibile, QSqlError());
            return std::nullopt;
        }
        return copia;
    }
    if (std::optional<QList<Alunno>> elenco = inPausa() ? std::nullopt : leggiAlunni()) {
        copiaDalServer(&*elenco);
        m_datiDallaCopia = *elenco;
        return elenco;
    }
    // Without the server, the pupils as it last gave them, so that they can work.
    const QString motivo = m_ultimoMotivo;
    std::optional<QList<Alunno>> copia = m_coda->alunni();
    m_ultimoMotivo = motivo;
    if (!copia || copia->isEmpty())
        return std::nullopt;
    m_dallaCopia = true;
    m_datiDallaCopia = *copia;
    return copia;
}

std::optional<QList<Alunno>> Archivio::leggiAlunniPerCopia()
{
    if (!m_dialetto.server())
        return std::nullopt;
    if (inPausa()) {
        m_ultimoMotivo = Guasti::motivo(Guasti::Tipo::Irraggiungibile, QSqlError());
        return std::nullopt;
    }
    std::optional<QList<Alunno>> elenco = leggiAlunni();
    if (elenco)
        copiaDalServer(&*elenco);
    return elenco;
}

void Archivio::aggiornaCopia()
{
    if (std::optional<QList<Alunno>> elenco = leggiAlunni())
        copiaDalServer(&*elenco);
}

void Archivio::copiaDalServer(QList<Alunno> *alunni)
{
    m_coda->copiaAlunni(*alunni);
    if (const std::optional<QList<Alunno>> copia = m_coda->alunni())
        *alunni = *copia;
}

std::optional<QList<Alunno>> Archivio::leggiAlunni()
{
    const QSqlDatabase d = connessione();
    if (!d.isValid())
        return std::nullopt;
    QSqlQuery q(d);
    if (!q.exec(QStringLiteral(
            "SELECT chiave, nome, classe, impostazioni, accesso FROM alunni ORDER BY id"))) {
        m_ultimoMotivo = fallimento(tipoDi(q.lastError()), q.lastError());
        return std::nullopt;
    }
    return alunniDa(q);
}

std::optional<QUuid> Archivio::aggiungiAlunno(const Alunno &alunno)
{
    const QSqlDatabase d = connessione();
    if (!d.isValid())
        return std::nullopt;
    const QUuid nuova = alunno.chiave.isNull() ? QUuid::createUuid() : alunno.chiave;
    QSqlQuery q(d);
    q.prepare(QStringLiteral("INSERT INTO alunni(chiave, nome, classe, impostazioni, accesso,"
                             " creato) VALUES(?, ?, ?, ?, ?, ?)"));
    q.addBindValue(chiave(nuova));
    q.addBindValue(testo(alunno.nome));
    q.addBindValue(testo(alunno.classe));
    q.addBindValue(testoImpostazioni(alunno.impostazioni));
    q.addBindValue(testoImpostazioniAccesso(alunno.accesso));
    q.addBindValue(QDateTime::currentMSecsSinceEpoch());
    if (!q.exec()) {
        m_ultimoMotivo = fallimento(tipoDi(q.lastError()), q.lastError());
        return std::nullopt;
    }
    if (m_dialetto.server())
        aggiornaCopia();
    return nuova;
}

bool Archivio::modificaAlunno(const Alunno &alunno)
{
    const QSqlDatabase d = connessione();
    if (!d.isValid())
        return false;
    QSqlQuery q(d);
    q.prepare(QStringLiteral("UPDATE alunni SET nome = ?, classe = ?, impostazioni = ?,"
                             " accesso = ? WHERE chiave = ?"));
    q.addBindValue(testo(alunno.nome));
    q.addBindValue(testo(alunno.classe));
    q.addBindValue(testoImpostazioni(alunno.impostazioni));
    q.addBindValue(testoImpostazioniAccesso(alunno.accesso));
    q.addBindValue(chiave(alunno.chiave));
    if (!q.exec()) {
        m_ultimoMotivo = fallimento(tipoDi(q.lastError()), q.lastError());
        return false;
    }
    if (q.numRowsAffected() == 0) { // removed meanwhile, by another copy
        m_ultimoMotivo = QStringLiteral("L'alunno non c'è più nell'elenco.");
        return false;
    }
    if (m_dialetto.server())
        aggiornaCopia();
    return true;
}

bool Archivio::salvaImpostazioniAlunno(const QUuid &alunno, const Impostazioni &impostazioni,
                                       const ImpostazioniAccesso &accesso)
{
    if (m_dialetto.server()) {
        // A pupil's own changes made while they work go as their results do, through the queue,
        // also while the server cannot be reached. The copy on the PC follows at once (after
        // the queue, which a copy read meanwhile from the server keeps over it).
        std::optional<QList<Alunno>> copia = m_coda->alunni();
        if (copia && std::none_of(copia->begin(), copia->end(),
                                  [&alunno](const Alunno &a) { return a.chiave == alunno; })) {
            m_ultimoMotivo = QStringLiteral("L'alunno non c'è più nell'elenco.");
            return false;
        }
        Operazione o;
        o.tipo = Operazione::Tipo::Impostazioni;
        o.visita.alunno = alunno;
        o.impostazioni = testoImpostazioni(impostazioni);
        o.accesso = testoImpostazioniAccesso(accesso);
        accoda(o);
        if (copia) {
            for (Alunno &a : *copia)
                if (a.chiave == alunno) {
                    a.impostazioni = impostazioni;
                    a.accesso = accesso;
                }
            m_coda->copiaAlunni(*copia);
        }
        return true;
    }
    const QSqlDatabase d = connessione();
    if (!d.isValid())
        return false;
    QSqlQuery q(d);
    q.prepare(QStringLiteral("UPDATE alunni SET impostazioni = ?, accesso = ? WHERE chiave = ?"));
    q.addBindValue(testoImpostazioni(impostazioni));
    q.addBindValue(testoImpostazioniAccesso(accesso));
    q.addBindValue(chiave(alunno));
    if (!q.exec()) {
        m_ultimoMotivo = fallimento(tipoDi(q.lastError()), q.lastError());
        return false;
    }
    if (q.numRowsAffected() == 0) {
        m_ultimoMotivo = QStringLiteral("L'alunno non c'è più nell'elenco.");
        return false;
    }
    return true;
}

bool Archivio::rimuoviAlunno(const QUuid &alunno)
{
    const QSqlDatabase d = connessione();
    if (!d.isValid())
        return false;
    {
        // On a server prepared by its administrator the PCs may not delete: the owner's one
        // function removes the pupil, with their visits, turns and review boxes.
        QSqlQuery q(d);
        const bool funzione = m_dialetto.server() &&
                              q.exec(QStringLiteral("SELECT to_regprocedure("
                                                    "'rimuovi_alunno(bytea)') IS NOT NULL")) &&
                              q.next() && q.value(0).toBool();
        q.prepare(funzione ? QStringLiteral("SELECT rimuovi_alunno(?)")
                           : QStringLiteral("DELETE FROM alunni WHERE chiave = ?"));
        q.addBindValue(chiave(alunno));
        if (!q.exec()) {
            m_ultimoMotivo = fallimento(tipoDi(q.lastError()), q.lastError());
            return false;
        }
        // The review boxes go with the pupil, here and in the PC's copy of a server's.
        for (Archivio *dove : {this, m_locale}) {
            if (!dove || (dove == this && funzione)) // the function took them along
                continue;
            const QSqlDatabase base = dove == this ? d : dove->connessione();
            if (!base.isValid())
                continue;
            QSqlQuery scatole(base);
            scatole.prepare(QStringLiteral("DELETE FROM scatole WHERE alunno = ?"));
            scatole.addBindValue(chiave(alunno));
            if (!scatole.exec() && dove == this) {
                m_ultimoMotivo = fallimento(tipoDi(scatole.lastError()), scatole.lastError());
                return false;
            }
        }
    }
    // What waits in memory goes too: a removed pupil's results are nowhere.
    dimenticaAlunno(alunno);
    if (m_dialetto.server()) {
        aggiornaCopia();
        return true;
    }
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
    accoda({Operazione::Tipo::Visita, visita, {}, {}, {}});
    return visita.chiave;
}

QUuid Archivio::registraTurno(const QUuid &visita, TurnoSvolto turno)
{
    if (turno.chiave.isNull())
        turno.chiave = QUuid::createUuid();
    VisitaEsercizio v = m_visite.value(visita);
    v.chiave = visita;
    // With a server, the PC's file keeps the pupil's boxes too, read from there at the next
    // visit whether the server answers or not.
    if (m_locale && turno.scatola > 0 && !v.alunno.isNull())
        m_locale->copiaScatola(v.alunno, v.lista, turno);
    accoda({Operazione::Tipo::Turno, v, turno, {}, {}});
    return turno.chiave;
}

void Archivio::chiudiVisita(const QUuid &visita, qint64 fine)
{
    VisitaEsercizio v = m_visite.take(visita);
    v.chiave = visita;
    v.fine = fine;
    accoda({Operazione::Tipo::Chiusura, v, {}, {}, {}});
}

void Archivio::accoda(Operazione operazione)
{
    // With a server, the PC's file keeps the write until the server has it; memory only when
    // the file too cannot take it.
    if (!m_dialetto.server() || !m_inAttesa.isEmpty() ||
        !m_coda->accoda(operazione.codifica(), operazione.frase()))
        m_inAttesa.append(std::move(operazione));
    riprova();
}

int Archivio::frasiInAttesa()
{
    int n = int(std::count_if(m_inAttesa.begin(), m_inAttesa.end(),
                              [](const Operazione &o) { return o.frase(); }));
    if (m_dialetto.server())
        n += m_coda->conta(true);
    return n;
}

int Archivio::inAttesa()
{
    int n = int(m_inAttesa.size());
    if (m_dialetto.server())
        n += m_coda->conta();
    return n;
}

void Archivio::impostaPausaServer(int ms)
{
    m_pausaServer = ms;
    if (m_pausa)
        m_pausa->accorcia(ms);
    if (m_timerServer.isActive() && m_timerServer.remainingTime() > ms)
        m_timerServer.start(ms);
    if (m_invio)
        m_invio->impostaPausa(ms);
}

bool Archivio::chiediInvio()
{
    // What the file could not take before goes there first, in order.
    while (!m_inAttesa.isEmpty() &&
           m_coda->accoda(m_inAttesa.first().codifica(),
                                     m_inAttesa.first().frase()))
        m_inAttesa.removeFirst();
    if (m_coda->conta() == 0)
        return m_inAttesa.isEmpty();
    m_invio->richiedi();
    return false;
}

bool Archivio::riprova()
{
    if (m_dialetto.server())
        return m_ruolo == Ruolo::Invio ? riprovaSulServer() : chiediInvio();
    bool messoDaParte = false;
    while (!m_inAttesa.isEmpty()) {
        Guasti::Tipo tipo = Guasti::Tipo::Nessuno;
        QSqlError errore;
        Esito esito = Esito::Fallita;
        if (apriOMettiDaParte(&tipo, &errore)) {
            esito = scrivi(m_inAttesa.first(), &errore);
            tipo = tipoDi(errore);
        }
        if (esito == Esito::Fallita) {
            const QString motivo = fallimento(tipo, errore);
            // A damaged file set aside is told on its own; the next round writes the new one.
            if (tipo == Guasti::Tipo::Danneggiato && !messoDaParte && motivo.isEmpty()) {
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
    return scriviInsieme({o}, errore);
}

Archivio::Esito Archivio::scriviInsieme(const QList<Operazione> &operazioni, QSqlError *errore)
{
    // Whatever return is taken below before the commit rolls the transaction back.
    Transazione transazione(db(), m_dialetto);
    if (!transazione.iniziata()) {
        *errore = transazione.errore();
        return Esito::Fallita;
    }
    const bool daSole = operazioni.size() == 1;
    bool scartate = false;
    for (const Operazione &o : operazioni) {
        // Each under a savepoint of its own when they go together: one that has nowhere to go
        // is undone alone, and the others are kept.
        if (!daSole && !esegui(QStringLiteral("SAVEPOINT operazione"), errore))
            return Esito::Fallita;
        QSqlError sbagliata;
        const Esito esito = istruzioni(o, &sbagliata);
        if (esito == Esito::Fallita) {
            *errore = sbagliata;
            return Esito::Fallita;
        }
        scartate = scartate || esito == Esito::Scartata;
        if (daSole) {
            if (esito == Esito::Scartata)
                return Esito::Scartata;
            continue;
        }
        if (esito == Esito::Scartata &&
            !esegui(QStringLiteral("ROLLBACK TO SAVEPOINT operazione"), errore))
            return Esito::Fallita;
        if (!esegui(QStringLiteral("RELEASE SAVEPOINT operazione"), errore))
            return Esito::Fallita;
    }
    if (!transazione.conferma()) {
        *errore = transazione.errore();
        return Esito::Fallita;
    }
    return daSole && scartate ? Esito::Scartata : Esito::Scritta;
}

bool Archivio::scriviScatola(QSqlQuery &q, const QUuid &alunno, const QString &lista,
                             const TurnoSvolto &turno)
{
    // A write older than the box's last one (a queue sent late) leaves it as it is.
    q.prepare(
        QStringLiteral("INSERT INTO scatole(alunno, lista, frase, scatola, ultimo, aggiornato)"
                       " VALUES(?, ?, ?, ?, ?, ?)"
                       " ON CONFLICT(alunno, lista, frase) DO UPDATE SET"
                       " scatola = excluded.scatola, ultimo = excluded.ultimo,"
                       " aggiornato = excluded.aggiornato"
                       " WHERE excluded.aggiornato >= scatole.aggiornato"));
    q.addBindValue(chiave(alunno));
    q.addBindValue(testo(lista));
    q.addBindValue(testo(turno.testoRipasso));
    q.addBindValue(int(turno.scatola));
    q.addBindValue(turno.ultimoRipasso);
    q.addBindValue(turno.quando);
    return q.exec();
}

bool Archivio::copiaScatola(const QUuid &alunno, const QString &lista, const TurnoSvolto &turno)
{
    const QSqlDatabase d = connessione();
    if (!d.isValid())
        return false;
    QSqlQuery q(d);
    if (scriviScatola(q, alunno, lista, turno))
        return true;
    m_ultimoMotivo = fallimento(tipoDi(q.lastError()), q.lastError());
    return false;
}

std::optional<QHash<QString, ScatolaFrase>> Archivio::scatole(const QUuid &alunno,
                                                              const QString &lista)
{
    // With a server, the PC's own copy: the pupil's screen never waits for the network.
    Archivio &dove = m_locale ? *m_locale : *this;
    const QSqlDatabase d = dove.connessione();
    if (!d.isValid()) {
        m_ultimoMotivo = dove.ultimoMotivo();
        return std::nullopt;
    }
    QSqlQuery q(d);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT frase, scatola, ultimo FROM scatole WHERE alunno = ? AND lista = ?"));
    q.addBindValue(chiave(alunno));
    q.addBindValue(testo(lista));
    if (!q.exec()) {
        dove.letturaFallita(q.lastError());
        m_ultimoMotivo = dove.ultimoMotivo();
        return std::nullopt;
    }
    QHash<QString, ScatolaFrase> letti;
    while (q.next())
        letti.insert(q.value(0).toString(), {q.value(1).toInt(), q.value(2).toInt()});
    return letti;
}

Archivio::Esito Archivio::istruzioni(const Operazione &o, QSqlError *errore)
{
    QSqlQuery q(db());
    bool scritta = true;
    switch (o.tipo) {
    case Operazione::Tipo::Visita:
        // The pupil is found by their key in this store: a pupil not there (removed, or a
        // server that came back with other pupils) takes no visit, nor its turns.
        q.prepare(QStringLiteral("INSERT INTO visite"
                                 "(chiave, alunno, esercizio, lista, modo, inizio)"
                                 " SELECT ?, id, ?, ?, ?, ? FROM alunni WHERE %1"
                                 " ON CONFLICT(chiave) DO NOTHING")
                      .arg(o.visita.alunno.isNull() ? QLatin1String("id = ?")
                                                    : QLatin1String("chiave = ?")));
        q.addBindValue(chiave(o.visita.chiave));
        q.addBindValue(testo(o.visita.esercizio));
        q.addBindValue(testo(o.visita.lista));
        q.addBindValue(int(o.visita.modo));
        q.addBindValue(o.visita.inizio);
        q.addBindValue(o.visita.alunno.isNull() ? QVariant(o.rigaAlunno)
                                                : QVariant(chiave(o.visita.alunno)));
        scritta = q.exec();
        break;
    case Operazione::Tipo::Turno:
        // Written again after a failure that did reach the store, the key keeps it single.
        q.prepare(QStringLiteral("INSERT INTO turni"
                                 "(chiave, visita, frase, giusto, errati, tempo, quando)"
                                 " SELECT ?, id, ?, ?, ?, ?, ? FROM visite WHERE chiave = ?"
                                 " ON CONFLICT(chiave) DO NOTHING"));
        q.addBindValue(chiave(o.turno.chiave));
        q.addBindValue(testo(o.turno.frase));
        q.addBindValue(o.turno.giusto ? 1 : 0);
        q.addBindValue(int(o.turno.errati));
        q.addBindValue(o.turno.tempo);
        q.addBindValue(o.turno.quando);
        q.addBindValue(chiave(o.visita.chiave));
        scritta = q.exec();
        if (scritta) {
            q.prepare(QStringLiteral("UPDATE visite SET fine = %1 WHERE chiave = ?")
                          .arg(m_dialetto.maggiore(QStringLiteral("coalesce(fine, 0)"),
                                                   QStringLiteral("?"))));
            q.addBindValue(o.turno.quando);
            q.addBindValue(chiave(o.visita.chiave));
            scritta = q.exec();
        }
        if (scritta && o.turno.scatola > 0 && !o.visita.alunno.isNull())
            scritta = scriviScatola(q, o.visita.alunno, o.visita.lista, o.turno);
        break;
    case Operazione::Tipo::Chiusura:
        q.prepare(QStringLiteral("UPDATE visite SET fine = %1 WHERE chiave = ?")
                      .arg(m_dialetto.maggiore(QStringLiteral("coalesce(fine, 0)"),
                                               QStringLiteral("?"))));
        q.addBindValue(o.visita.fine);
        q.addBindValue(chiave(o.visita.chiave));
        scritta = q.exec();
        break;
    case Operazione::Tipo::Impostazioni:
        // A pupil removed meanwhile changes nothing.
        q.prepare(QStringLiteral("UPDATE alunni SET impostazioni = ?, accesso = ? WHERE %1")
                      .arg(o.visita.alunno.isNull() ? QLatin1String("id = ?")
                                                    : QLatin1String("chiave = ?")));
        q.addBindValue(o.impostazioni);
        q.addBindValue(o.accesso);
        q.addBindValue(o.visita.alunno.isNull() ? QVariant(o.rigaAlunno)
                                                : QVariant(chiave(o.visita.alunno)));
        scritta = q.exec();
        if (scritta && q.numRowsAffected() == 0)
            return Esito::Scartata;
        break;
    }
    if (!scritta) {
        *errore = q.lastError();
        // A visit of a pupil removed meanwhile (by another copy) has nowhere to go.
        return tipoDi(*errore) == Guasti::Tipo::Vincolo ? Esito::Scartata : Esito::Fallita;
    }
    return Esito::Scritta;
}

bool Archivio::inPausa() const { return m_pausa && m_pausa->attiva(); }

bool Archivio::riprovaSulServer()
{
    // The sending thread's store: what it sends is in the PC's queue only (the screens' store
    // keeps in memory what the file does not take). Within the pause its timer tries at the
    // end of it.
    if (inPausa()) {
        if (!m_timerServer.isActive())
            m_timerServer.start(int(m_pausa->restanteMs()));
        return false;
    }
    // A connection left open across a restart of the server fails at its first use: a new one
    // is tried at once before the server counts as not reached.
    bool nuovaConnessione = !m_aperto;
    const auto nonRaggiunto = [this, &nuovaConnessione](Guasti::Tipo tipo,
                                                        const QSqlError &errore) {
        m_ultimoMotivo = fallimento(tipo, errore);
        if (!nuovaConnessione) {
            nuovaConnessione = true;
            return true;
        }
        // The pupil hears nothing of it; the results wait and the next try comes by itself
        // (the pause itself was started by `fallimento`).
        m_pausa->inizia(m_pausaServer);
        m_timerServer.start(m_pausaServer);
        return false;
    };
    bool riferito = false;
    for (;;) {
        const std::optional<QList<QPair<qint64, QByteArray>>> coda =
            m_coda->prime(100);
        if (!coda)
            return false; // the PC's file, told by its own store
        if (coda->isEmpty())
            break;
        Guasti::Tipo tipo = Guasti::Tipo::Nessuno;
        QSqlError errore;
        if (!apriOMettiDaParte(&tipo, &errore)) {
            if (nonRaggiunto(tipo, errore))
                continue;
            return false;
        }
        if (!riferito) {
            riferisciPostazione(frasiInAttesa());
            riferito = true;
        }
        // The batch goes in one transaction of the server, and leaves the queue together.
        QList<Operazione> gruppo;
        for (const auto &riga : *coda) {
            // A write the program cannot read back (bytes damaged in the file) is dropped.
            if (const std::optional<Operazione> o = Operazione::decodifica(riga.second))
                gruppo << *o;
        }
        if (!gruppo.isEmpty() && scriviInsieme(gruppo, &errore) == Esito::Fallita) {
            if (!Guasti::rifiutoPerContenuto(errore)) {
                if (nonRaggiunto(tipoDi(errore), errore))
                    continue;
                return false;
            }
            // Refused for what one of them holds: one at a time, the refused set aside with
            // the server's reason, the others written; none stops those behind it.
            bool raggiunto = true;
            for (const auto &riga : *coda) {
                const std::optional<Operazione> o = Operazione::decodifica(riga.second);
                QSqlError sola;
                if (o && scriviInsieme({*o}, &sola) == Esito::Fallita) {
                    if (!Guasti::rifiutoPerContenuto(sola)) {
                        raggiunto = false;
                        errore = sola;
                        break;
                    }
                    if (!m_coda->mettiDaParte(riga.first, riga.second,
                                                         o->frase(), sola.databaseText()))
                        return false;
                    continue;
                }
                if (!m_coda->togliFinoA(riga.first))
                    return false;
            }
            if (!raggiunto) {
                if (nonRaggiunto(tipoDi(errore), errore))
                    continue;
                return false;
            }
            nuovaConnessione = true;
            continue;
        }
        nuovaConnessione = true; // this connection works
        // Sent and not taken off the queue (the file failing now): sent again later, and kept
        // single by its keys.
        if (!m_coda->togliFinoA(coda->last().first))
            return false;
    }
    m_pausa->togli();
    if (m_riferiti != 0 && m_aperto)
        riferisciPostazione(0);
    return true;
}

void Archivio::riferisciPostazione(int inAttesa)
{
    if (inAttesa == m_riferiti || m_postazione.isNull())
        return;
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO postazioni(chiave, nome, in_attesa, aggiornato)"
                             " VALUES(?, ?, ?, ?) ON CONFLICT(chiave) DO UPDATE SET"
                             " nome = excluded.nome, in_attesa = excluded.in_attesa,"
                             " aggiornato = excluded.aggiornato"));
    q.addBindValue(chiave(m_postazione));
    q.addBindValue(testo(QSysInfo::machineHostName()));
    q.addBindValue(inAttesa);
    q.addBindValue(QDateTime::currentMSecsSinceEpoch());
    if (q.exec())
        m_riferiti = inAttesa;
}

QString Archivio::provaServer()
{
    if (!m_dialetto.server())
        return QString();
    chiudi();
    Guasti::Tipo tipo = Guasti::Tipo::Nessuno;
    QSqlError errore;
    if (!apriConnessione(&tipo, &errore))
        return Guasti::messaggioServer(m_servizio, tipo, errore);
    // Reached: the pause is over for everyone, and what waits goes now.
    m_pausa->togli();
    riprova();
    return Guasti::messaggioServer(m_servizio, Guasti::Tipo::Nessuno, QSqlError());
}

std::optional<QList<PostazioneInAttesa>> Archivio::postazioniInAttesa()
{
    const QSqlDatabase d = connessione();
    if (!d.isValid())
        return std::nullopt;
    QSqlQuery q(d);
    q.prepare(QStringLiteral("SELECT nome, in_attesa, aggiornato FROM postazioni"
                             " WHERE in_attesa > 0 AND chiave <> ? ORDER BY nome"));
    q.addBindValue(chiave(m_postazione));
    if (!q.exec()) {
        letturaFallita(q.lastError());
        return std::nullopt;
    }
    QList<PostazioneInAttesa> elenco;
    while (q.next())
        elenco << PostazioneInAttesa{q.value(0).toString(), q.value(1).toInt(),
                                     q.value(2).toLongLong()};
    return elenco;
}






QList<ScritturaScartata> Archivio::scartate()
{
    if (!m_dialetto.server())
        return {};
    return m_coda->scartate().value_or(QList<ScritturaScartata>{});
}




void Archivio::scritturaRiuscita() { m_segnalato = false; }

void Archivio::scritturaFallita(const QSqlError &errore)
{
    m_ultimoMotivo = fallimento(tipoDi(errore), errore);
    segnalaRisultati(m_ultimoMotivo);
}

int Archivio::contaCoda(const QString &servizio, bool soloTurni)
{
    return CodaScuola(*this, servizio).conta(soloTurni);
}

bool Archivio::copiaAlunniDelServer(const QString &servizio, const QList<Alunno> &alunni)
{
    return CodaScuola(*this, servizio).copiaAlunni(alunni);
}

std::optional<QList<Alunno>> Archivio::alunniDelServer(const QString &servizio)
{
    return CodaScuola(*this, servizio).alunni();
}
