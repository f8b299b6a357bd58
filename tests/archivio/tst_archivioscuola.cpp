// The store on a school's PostgreSQL server (the throw-away one of the test command), as the PCs
// of a lab meet it: the server stopped while a pupil plays and started again, every turn
// arriving once; a wrong service name or a refused password said in Italian while the results
// wait on the PC; the pupils read from the PC's copy without the server; thirty PCs writing at
// once. Each PC is a settings folder of its own; the writers are child processes of this test.

#include "archivio/andamento.h"
#include "archivio/archivio.h"
#include "archivio/dialetto.h"
#include "archivio/invioscuola.h"
#include "archivio/scuola.h"
#include "helpers/archivioprova.h"
#include "helpers/serverprova.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const char *const kScrittore = "LESSIVO_PROVA_SCRITTORE";
// A turn that waited on a mute server would last at least a whole connection's timeout; one
// that did not ends thousands of times sooner on any machine. Only that order is checked here:
// bench_muto measures the time.
constexpr qint64 kSenzaAttesaMs = Archivio::kAttesaServerS * 1000;

bool puntaAlServer(const QString &cartella, const QString &servizio)
{
    ImpostazioniScuola s;
    s.servizio = servizio;
    QString motivo;
    return s.salva(cartella, &motivo);
}

// A PC of the lab writing `quanti` turns of one visit of the pupil, as fast as it can.
int scrittore(const QStringList &argomenti)
{
    if (argomenti.size() != 3)
        return 2;
    Archivio archivio(argomenti.at(0));
    if (!archivio.suServer())
        return 3;
    const QUuid alunno = QUuid::fromString(argomenti.at(1));
    const int quanti = argomenti.at(2).toInt();
    const QUuid visita = archivio.iniziaVisita(visitaDiOra(alunno));
    for (int i = 0; i < quanti; ++i)
        archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Frase %1").arg(i)));
    archivio.chiudiVisita(visita, QDateTime::currentMSecsSinceEpoch());
    // The sending thread may still be at it when the last turn returns.
    QDeadlineTimer scadenza(120000);
    while (!archivio.riprova() && !scadenza.hasExpired())
        QThread::msleep(20);
    return archivio.inAttesa() == 0 ? 0 : 4;
}

} // namespace

class tst_ArchivioScuola : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void serverFermatoEDiNuovoAcceso();
    void codaLasciataInviataAllAvvio();
    void rifiutataPerContenutoMessaDaParte();
    void serverNonRaggiunto_data();
    void serverNonRaggiunto();
    void impostazioniSenzaServer();
    void serverCheNonRisponde();
    void serverCheNonRispondeTurniRadi();
    void trentaPostazioniInsieme();
    void bloccoTenutoSenzaFine();
    void postazioneFermaNelBlocco();

  private:
    QUuid nuovoAlunno(const QString &pc);
    QString nuovaPostazione();
    std::unique_ptr<QTemporaryDir> m_servizi;
    QList<std::shared_ptr<QTemporaryDir>> m_postazioni;
    QString m_servizio;
};

void tst_ArchivioScuola::init()
{
    if (!ServerProva::disponibile())
        QSKIP("no PostgreSQL server for the tests");
    m_servizi = std::make_unique<QTemporaryDir>();
    m_servizio = ServerProva::nuovoServizio(m_servizi->path());
    QVERIFY(!m_servizio.isEmpty());
}

void tst_ArchivioScuola::cleanup()
{
    // Up again also after a case that failed with the server stopped.
    if (m_servizi)
        ServerProva::riavvia();
    m_postazioni.clear();
    if (m_servizi) {
        ServerProva::ripristinaServizi();
        m_servizi.reset();
    }
}

QString tst_ArchivioScuola::nuovaPostazione()
{
    auto cartella = std::make_shared<QTemporaryDir>();
    m_postazioni << cartella;
    if (!puntaAlServer(cartella->path(), m_servizio))
        qFatal("cannot write the school's settings");
    return cartella->path();
}

void tst_ArchivioScuola::serverFermatoEDiNuovoAcceso()
{
    const QString pc = nuovaPostazione();
    Archivio archivio(pc);
    archivio.impostaPausaServer(200);
    QSignalSpy guasti(&archivio, &Archivio::guasto);
    Alunno a;
    a.nome = QStringLiteral("Giò");
    const QUuid id = archivio.aggiungiAlunno(a).value_or(QUuid());
    QVERIFY2(!id.isNull(), qPrintable(archivio.ultimoMotivo()));
    QCOMPARE(alunniLetti(archivio)->size(), 1);
    const QUuid visita = archivio.iniziaVisita(visitaDiOra(id));
    for (int i = 0; i < 5; ++i)
        archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Prima %1").arg(i)));
    QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);

    QVERIFY(ServerProva::ferma());
    for (int i = 0; i < 5; ++i)
        archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Durante %1").arg(i)));
    archivio.chiudiVisita(visita, QDateTime::currentMSecsSinceEpoch());
    // Kept in the PC's file, not in memory: a program closed now loses nothing.
    QCOMPARE(archivio.inAttesa(), 6);
    QCOMPARE(archivio.frasiInAttesa(), 5); // the teacher is told of the sentences
    {
        Archivio stessoPc(pc, QString());
        QCOMPARE(stessoPc.contaCoda(m_servizio), 6);
    }
    // The pupil is told nothing; the pupils come from the PC's copy, once the sending thread
    // found the server gone.
    QCOMPARE(guasti.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(archivio.serverNonRaggiunto(), 10000);
    const std::optional<QList<Alunno>> copia = alunniLetti(archivio);
    QVERIFY(copia);
    QCOMPARE(copia->size(), 1);
    QCOMPARE(copia->first().nome, QStringLiteral("Giò"));
    QVERIFY(archivio.dallaCopia());

    QVERIFY(ServerProva::riavvia());
    // Sent by itself once the pause is over, over a new connection.
    QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);
    QCOMPARE(guasti.count(), 0);
    QVERIFY(!alunniLetti(archivio).value().isEmpty());
    QVERIFY(!archivio.dallaCopia());
    SguardoArchivio server(archivio);
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(10));
    QCOMPARE(server.conta(QStringLiteral("SELECT count(DISTINCT chiave) FROM turni")),
             qint64(10));
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM turni WHERE frase LIKE"
                                         " 'Durante%'")),
             qint64(5));
    QVERIFY(server.conta(QStringLiteral("SELECT count(*) FROM visite WHERE fine IS NOT NULL")) ==
            1);
    // The server heard of this PC, and that nothing waits on it now.
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM postazioni WHERE in_attesa = 0")),
             qint64(1));
    QCOMPARE(archivio.postazioniInAttesa().value().size(), 0);
}

void tst_ArchivioScuola::serverNonRaggiunto_data()
{
    QTest::addColumn<QString>("servizio");
    QTest::addColumn<bool>("fermo");
    QTest::addColumn<QString>("motivo");
    QTest::addRow("servizio sconosciuto")
        << QStringLiteral("lessivo-inesistente") << false << QStringLiteral("non è descritto");
    QTest::addRow("password rifiutata")
        << QStringLiteral("lessivo-rifiutato") << false << QStringLiteral("rifiutato l'accesso");
    QTest::addRow("server spento") << QString() << true << QStringLiteral("non risponde");
    // A refused certificate is told apart from a server that is off.
    QTest::addRow("certificato di un'altra autorità")
        << QStringLiteral("lessivo-tls-altra-ca") << false
        << QStringLiteral("non ne accetta la connessione protetta (TLS)");
    QTest::addRow("certificato per un altro nome")
        << QStringLiteral("lessivo-tls-altro-nome") << false
        << QStringLiteral("non ne accetta la connessione protetta (TLS)");
    QTest::addRow("server spento, con tls")
        << QStringLiteral("lessivo-tls") << true << QStringLiteral("non risponde");
    QTest::addRow("nome con altre opzioni")
        << QStringLiteral("lessivo-prova host=10.0.0.1") << false
        << QStringLiteral("non è descritto");
}

void tst_ArchivioScuola::serverNonRaggiunto()
{
    QFETCH(QString, servizio);
    QFETCH(bool, fermo);
    QFETCH(QString, motivo);
    if (servizio.isEmpty())
        servizio = m_servizio;
    const QString pc = nuovaPostazione();
    if (fermo)
        QVERIFY(ServerProva::ferma());
    Archivio archivio(pc, servizio);
    QSignalSpy guasti(&archivio, &Archivio::guasto);
    const QString messaggio = archivio.provaServer();
    QVERIFY2(messaggio.startsWith(QStringLiteral("Non è stato possibile collegarsi al server della"
                                                 " scuola (servizio «%1»).")
                                      .arg(servizio)),
             qPrintable(messaggio));
    QVERIFY2(messaggio.contains(motivo), qPrintable(messaggio));
    // Only a server that does not answer is said not to answer.
    QCOMPARE(messaggio.contains(QStringLiteral("non risponde")), fermo);
    // The exercises go on: the turns wait on the PC, and nobody is interrupted.
    const QUuid visita = archivio.iniziaVisita(visitaDiOra(QUuid::createUuid()));
    archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Il gatto dorme")));
    QCOMPARE(archivio.inAttesa(), 2);
    QCOMPARE(guasti.count(), 0);
    if (fermo)
        QVERIFY(ServerProva::riavvia());
    else
        QVERIFY(!alunniLetti(archivio));
}

void tst_ArchivioScuola::impostazioniSenzaServer()
{
    // A pupil's own settings changed while the server is down reach it when it is back, and
    // another PC then finds them.
    const QString pc = nuovaPostazione();
    Alunno a;
    a.nome = QStringLiteral("Marta");
    a.impostazioni.VelocitaScansione = 5;
    QUuid id;
    {
        Archivio archivio(pc);
        id = archivio.aggiungiAlunno(a).value_or(QUuid());
        QVERIFY(!id.isNull());
        QCOMPARE(alunniLetti(archivio)->size(), 1);
        archivio.impostaPausaServer(200);
        QVERIFY(ServerProva::ferma());
        a.impostazioni.VelocitaScansione = 12;
        a.accesso.LetturaAdAltaVoce = true;
        QVERIFY(archivio.salvaImpostazioniAlunno(id, a.impostazioni, a.accesso));
        QTRY_VERIFY_WITH_TIMEOUT(archivio.serverNonRaggiunto(), 10000);
        QCOMPARE(alunniLetti(archivio)->first().impostazioni.VelocitaScansione, 12);
        QVERIFY(archivio.dallaCopia());
        QVERIFY(ServerProva::riavvia());
        QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);
    }
    Archivio altroPc(nuovaPostazione());
    const Alunno letto = alunniLetti(altroPc).value().first();
    QCOMPARE(letto.impostazioni.VelocitaScansione, 12);
    QVERIFY(letto.accesso.LetturaAdAltaVoce);
}

// A libpq service "lessivo-muto" on a listener that takes the connection and never sends a
// byte (a hung server, or a network that swallows what it is sent).
static bool aggiungiServizioMuto(const QTcpServer &muto)
{
    QFile servizi(qEnvironmentVariable("PGSERVICEFILE"));
    if (!servizi.open(QIODevice::Append))
        return false;
    servizi.write(QStringLiteral("\n[lessivo-muto]\nhost=127.0.0.1\nport=%1\ndbname=lessivo\n"
                                 "user=lessivo\n")
                      .arg(muto.serverPort())
                      .toLatin1());
    return true;
}

void tst_ArchivioScuola::codaLasciataInviataAllAvvio()
{
    // A program ended with turns waiting in the PC's queue (the server was down): the next
    // run sends them as it starts, before any new turn, and without waiting for them.
    const QString pc = nuovaPostazione();
    QUuid id;
    {
        Archivio archivio(pc);
        Alunno a;
        a.nome = QStringLiteral("Ada");
        id = archivio.aggiungiAlunno(a).value_or(QUuid());
        QVERIFY(!id.isNull());
        QVERIFY(ServerProva::ferma());
        const QUuid visita = archivio.iniziaVisita(visitaDiOra(id));
        for (int i = 0; i < 3; ++i)
            archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Frase %1").arg(i)));
        QCOMPARE(archivio.inAttesa(), 4);
    }
    QVERIFY(ServerProva::riavvia());
    QCOMPARE(Archivio(pc, QString()).contaCoda(m_servizio), 4);
    Archivio archivio(pc);
    QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);
    const SguardoArchivio server(archivio);
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(3));
}

void tst_ArchivioScuola::rifiutataPerContenutoMessaDaParte()
{
    // A sentence the server refuses for what it holds (a NUL, which the driver cuts the
    // statement at) is set aside in the PC's file with the server's reason; the turns before
    // and after it, and those of other visits, reach the server, on this round and the next.
    const QString pc = nuovaPostazione();
    Archivio archivio(pc);
    Alunno a;
    a.nome = QStringLiteral("Ada");
    const QUuid id = archivio.aggiungiAlunno(a).value_or(QUuid());
    QVERIFY(!id.isNull());
    const QUuid visita = archivio.iniziaVisita(visitaDiOra(id));
    archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Prima")));
    const QString conNul = QStringLiteral("Il gatto") + QChar(u'\0') + QStringLiteral(" dorme");
    archivio.registraTurno(visita, turnoDiOra(conNul));
    archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Dopo")));
    QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);
    archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Ancora dopo")));
    QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);
    const SguardoArchivio server(archivio);
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(3));
    QCOMPARE(
        server.conta(QStringLiteral("SELECT count(*) FROM turni WHERE frase LIKE 'Il gatto%'")),
        qint64(0));
    const QList<ScritturaScartata> scartate = archivio.scartate();
    QCOMPARE(scartate.size(), 1);
    QVERIFY(scartate.first().frase);
    QVERIFY(!scartate.first().motivo.isEmpty());
    QVERIFY(scartate.first().quando > 0);
    // Kept whole, as it was queued.
    const SguardoArchivio file(Archivio::percorsoIn(pc));
    QCOMPARE(file.conta(QStringLiteral("SELECT count(*) FROM coda_scartata")), qint64(1));
    QVERIFY(!archivio.serverNonRaggiunto());
}

void tst_ArchivioScuola::serverCheNonRisponde()
{
    // A server that takes the connection and never answers (hung, or a network that swallows
    // what it is sent): the pupil never waits for it, not even at the first turn, and every
    // turn waits in the PC's file.
    QTcpServer muto;
    QVERIFY(muto.listen(QHostAddress::LocalHost));
    QVERIFY(aggiungiServizioMuto(muto));
    const QString pc = nuovaPostazione();
    QVERIFY(puntaAlServer(pc, QStringLiteral("lessivo-muto")));
    QElapsedTimer tempo;
    std::vector<qint64> attese;
    {
        Archivio archivio(pc);
        QSignalSpy guasti(&archivio, &Archivio::guasto);
        for (int i = 0; i < 4; ++i) {
            tempo.start();
            const QUuid visita = archivio.iniziaVisita(visitaDiOra(QUuid::createUuid()));
            archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Frase %1").arg(i)));
            attese.push_back(tempo.elapsed());
        }
        QCOMPARE(archivio.inAttesa(), 8);
        QCOMPARE(guasti.count(), 0);
        tempo.start();
    }
    // Closing waits for the round held by the server only a bounded time.
    const qint64 chiusura = tempo.elapsed();
    // Each turn ended before a connection to the server could have timed out.
    for (size_t i = 0; i < attese.size(); ++i)
        QVERIFY2(attese.at(i) < kSenzaAttesaMs, qPrintable(QString::number(attese.at(i))));
    QVERIFY2(chiusura < InvioScuola::kAttesaChiusuraMs + 1000, qPrintable(QString::number(chiusura)));
    Archivio stessoPc(pc, QString());
    QCOMPARE(stessoPc.contaCoda(QStringLiteral("lessivo-muto")), 8);
}

void tst_ArchivioScuola::serverCheNonRispondeTurniRadi()
{
    // The same server, with the turns further apart than a connection may take: each round
    // asked for has ended (not reached) before the next turn, and the pause after it holds for
    // the writes too, so only the first turn waits.
    QTcpServer muto;
    QVERIFY(muto.listen(QHostAddress::LocalHost));
    QVERIFY(aggiungiServizioMuto(muto));
    const QString pc = nuovaPostazione();
    QVERIFY(puntaAlServer(pc, QStringLiteral("lessivo-muto")));
    Archivio archivio(pc);
    const QUuid visita = archivio.iniziaVisita(visitaDiOra(QUuid::createUuid()));
    QElapsedTimer tempo;
    for (int i = 0; i < 3; ++i) {
        QTest::qWait(Archivio::kAttesaServerS * 1000 + 700);
        tempo.start();
        archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Frase %1").arg(i)));
        const qint64 attesa = tempo.elapsed();
        QVERIFY2(attesa < kSenzaAttesaMs,
                 qPrintable(QStringLiteral("turno %1: %2 ms").arg(i).arg(attesa)));
    }
    QCOMPARE(archivio.inAttesa(), 4);
}

void tst_ArchivioScuola::trentaPostazioniInsieme()
{
    constexpr int kPostazioni = 30;
    constexpr int kTurni = 1000;
    QUuid id;
    {
        Archivio archivio(nuovaPostazione());
        Alunno a;
        a.nome = QStringLiteral("Tutti");
        id = archivio.aggiungiAlunno(a).value_or(QUuid());
        QVERIFY(!id.isNull());
    }
    QList<std::shared_ptr<QProcess>> scrittori;
    for (int i = 0; i < kPostazioni; ++i) {
        auto p = std::make_shared<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kScrittore), QStringLiteral("1"));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {nuovaPostazione(), id.toString(), QString::number(kTurni)});
        scrittori << p;
    }
    for (const auto &p : scrittori) {
        QVERIFY(p->waitForFinished(240000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }
    Archivio archivio(nuovaPostazione());
    SguardoArchivio server(archivio);
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM turni")),
             qint64(kPostazioni * kTurni));
    QCOMPARE(server.conta(QStringLiteral("SELECT count(DISTINCT chiave) FROM turni")),
             qint64(kPostazioni * kTurni));
    // Each PC's thousand sentences, each once, in its own visit.
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM (SELECT visita, count(DISTINCT"
                                         " frase) AS n, count(*) AS t FROM turni GROUP BY"
                                         " visita) AS c WHERE n = %1 AND t = %1")
                              .arg(kTurni)),
             qint64(kPostazioni));
}

QUuid tst_ArchivioScuola::nuovoAlunno(const QString &pc)
{
    Archivio archivio(pc);
    Alunno a;
    a.nome = QStringLiteral("Ada");
    return archivio.aggiungiAlunno(a).value_or(QUuid());
}

// The sessions of the server waiting for the school's lock, and holding it.
static qint64 inAttesaDelBlocco(const SguardoArchivio &server, bool concesso)
{
    return server.conta(QStringLiteral("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory'"
                                       " AND objid = %1 AND granted = %2")
                            .arg(Dialetto::kBloccoScuola)
                            .arg(concesso ? QLatin1String("true") : QLatin1String("false")));
}

void tst_ArchivioScuola::bloccoTenutoSenzaFine()
{
    // Another client holds the school's lock and never lets it go: this PC's sending thread
    // waits for it a bounded time, then gives the round up; the turns wait on the PC, and go
    // once the lock is free.
    const QString pc = nuovaPostazione();
    const QUuid id = nuovoAlunno(pc);
    QVERIFY(!id.isNull());
    Archivio archivio(pc);
    SguardoArchivio fermo(archivio);
    QVERIFY(fermo.esegui(QStringLiteral("BEGIN")));
    QVERIFY(fermo.esegui(
        QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(Dialetto::kBloccoScuola)));
    SguardoArchivio server(archivio);
    QCOMPARE(inAttesaDelBlocco(server, true), qint64(1));

    archivio.impostaPausaServer(600000); // no retry of its own while the lock is held
    const QUuid visita = archivio.iniziaVisita(visitaDiOra(id));
    archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Il gatto dorme")));
    archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Il cane abbaia")));
    // The thread waits for the lock, and stops waiting while it is still held.
    QTRY_COMPARE_WITH_TIMEOUT(inAttesaDelBlocco(server, false), qint64(1), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(inAttesaDelBlocco(server, false), qint64(0),
                              Dialetto::kAttesaBloccoMs * 3);
    QCOMPARE(inAttesaDelBlocco(server, true), qint64(1));
    QCOMPARE(archivio.inAttesa(), 3);
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(0));

    QVERIFY(fermo.esegui(QStringLiteral("ROLLBACK")));
    archivio.impostaPausaServer(200);
    archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Il sole splende")));
    // Asked again past the short pause, as the teacher's "Prova collegamento" does.
    QTRY_VERIFY_WITH_TIMEOUT(archivio.riprova(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(3));
}

void tst_ArchivioScuola::postazioneFermaNelBlocco()
{
    // Another PC of the program froze (or vanished) in the middle of its transaction, the
    // school's lock held: the server ends that session after a while of silence, and this PC's
    // turns go without anyone releasing anything.
    const QString pc = nuovaPostazione();
    const QUuid id = nuovoAlunno(pc);
    QVERIFY(!id.isNull());
    Archivio altroPc(nuovaPostazione());
    QSqlDatabase sessione = altroPc.connessione();
    QVERIFY(sessione.isOpen());
    QSqlQuery q(sessione);
    QVERIFY(q.exec(QStringLiteral("SHOW idle_in_transaction_session_timeout")) && q.next());
    QCOMPARE(q.value(0).toString(),
             QStringLiteral("%1s").arg(Dialetto::kInattivitaTransazioneMs / 1000));
    QVERIFY(q.exec(QStringLiteral("BEGIN")));
    QVERIFY(q.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(Dialetto::kBloccoScuola)));

    Archivio archivio(pc);
    archivio.impostaPausaServer(200);
    const QUuid visita = archivio.iniziaVisita(visitaDiOra(id));
    archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Il gatto dorme")));
    QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0,
                              Dialetto::kInattivitaTransazioneMs + Dialetto::kAttesaBloccoMs * 3);
    SguardoArchivio server(archivio);
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(1));
    // The frozen PC's session is gone, and its transaction with it.
    QVERIFY(!q.exec(QStringLiteral("SELECT 1")));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kScrittore))
        return scrittore(app.arguments().mid(1));
    tst_ArchivioScuola prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "tst_archivioscuola.moc"
