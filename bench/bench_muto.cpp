// The program against a school's server that takes the connection and never answers (a server
// hung, or a network that swallows what it is sent), as a pupil and a teacher meet it: from
// "Avvio" to "Chi lavora oggi?", a pupil chosen, a turn's end on the screen's thread, the
// teacher's "Alunni" opened, a pupil added there, "Andamento" opened, "Prova collegamento"
// pressed, another pupil chosen, and the program left. The same again with the server off (the
// connection refused at once) and, given a service, with the server up, where the turns are also
// played while another connection holds the table of the turns locked. The PC has the server's
// pupils in its copy, as after any day the server answered.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_muto [SERVIZIO]
//
// Needs no PostgreSQL server for the first two: a listener of its own never sends a byte. With
// the throw-away server of the tests:
//   eval "$(scripts/postgres-prova.sh avvia /tmp/pg-bench)"
//   QT_QPA_PLATFORM=offscreen build/bench/bench_muto lessivo-prova-amm
//   scripts/postgres-prova.sh togli /tmp/pg-bench

#include "app/dialogoscuola.h"
#include "app/formalunni.h"
#include "app/formandamento.h"
#include "app/formchilavora.h"
#include "app/formmenu.h"
#include "app/navigatore.h"
#include "archivio/archivio.h"
#include "archivio/scuola.h"
#include "core/statoapplicazione.h"
#include "databasebench.h"
#include "frame/suoni.h"
#include "input/lettore.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

class Muto : public RiproduttoreSuoni
{
  public:
    void riproduci(const QString &) override {}
};

class Silenzioso : public Lettore
{
  public:
    void leggi(const QString &) override {}
};

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.at(v.size() / 2);
}

// Until `fatto` or 30 s, the events handled as the program's loop would; the milliseconds.
template <typename F> double finche(F fatto)
{
    QElapsedTimer t;
    t.start();
    const QDeadlineTimer limite(30000);
    while (!fatto() && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return ms(t);
}

// 50 turns of a visit; the screen's thread's time of each.
std::vector<double> turni(Archivio &archivio, const QUuid &alunno)
{
    std::vector<double> tempi;
    VisitaEsercizio v;
    v.alunno = alunno;
    v.esercizio = QStringLiteral("Componi soggetto/predicato");
    v.inizio = QDateTime::currentMSecsSinceEpoch();
    const QUuid visita = archivio.iniziaVisita(v);
    for (int i = 0; i < 50; ++i) {
        TurnoSvolto turno;
        turno.frase = QStringLiteral("Il cane abbaia %1").arg(i);
        turno.giusto = true;
        turno.tempo = 3000;
        turno.quando = QDateTime::currentMSecsSinceEpoch();
        QElapsedTimer t;
        t.start();
        archivio.registraTurno(visita, turno);
        tempi.push_back(ms(t));
        QCoreApplication::processEvents();
    }
    archivio.chiudiVisita(visita, QDateTime::currentMSecsSinceEpoch());
    return tempi;
}

void stampaTurni(const char *come, const std::vector<double> &tempi)
{
    std::printf("  fine di un turno sul thread dello schermo%s: mediana %.2f ms, peggiore %.2f ms "
                "(50 turni)\n",
                come, mediana(tempi), *std::max_element(tempi.begin(), tempi.end()));
}

// One run of the program's screens against the service `servizio`; prints its figures. With
// `su`, the server answers: the pupils are made there first, and the turns are played once more
// under a lock of the table of the turns.
void giro(const char *come, const QString &servizio, bool su)
{
    QTemporaryDir cartella;
    ImpostazioniScuola scuola;
    scuola.servizio = servizio;
    QString motivo;
    scuola.salva(cartella.path(), &motivo);
    {
        QList<Alunno> alunni;
        for (const char *nome : {"Ada", "Bea"}) {
            Alunno a;
            a.chiave = QUuid::createUuid();
            a.nome = QString::fromLatin1(nome) + QString::number(QDateTime::currentMSecsSinceEpoch());
            alunni << a;
        }
        if (su) {
            // On the server, and so in the PC's copy.
            Archivio server(cartella.path(), servizio);
            for (const Alunno &a : alunni)
                server.aggiungiAlunno(a);
        } else {
            // The pupils as the server last gave them, in the PC's copy.
            Archivio(cartella.path(), QString()).copiaAlunniDelServer(servizio, alunni);
        }
    }
    StatoApplicazione stato(cartella.filePath(QStringLiteral("prog")), cartella.path() + u'/');
    stato.impostazioni.SuoniAttivi = false;
    Muto muto;
    Silenzioso silenzioso;
    auto nav = std::make_unique<Navigatore>(stato, &muto, &silenzioso);

    QElapsedTimer t;
    t.start();
    QWidget *avvio = nav->mostraAvvio();
    auto *chi = qobject_cast<FormChiLavora *>(nav->mostraChiLavora(avvio));
    const double chiLavora = ms(t);
    if (!chi) {
        std::printf("%s: \"Chi lavora oggi?\" non mostrato\n", come);
        return;
    }
    t.start();
    chi->scegli(0);
    const double primaScelta = ms(t);
    auto *menu = qobject_cast<FormMenu *>(nav->schermoCorrente());
    Archivio &archivio = nav->archivio();
    const std::vector<double> tempiTurni = turni(archivio, stato.alunno);

    std::vector<double> tempiBloccati;
    if (su) {
        // An administrator's lock on the table of the turns, held while the pupil plays.
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("blocco"));
            db.setConnectOptions(QStringLiteral("service=") + servizio);
            if (db.open()) {
                {
                    QSqlQuery q(db);
                    q.exec(QStringLiteral("BEGIN"));
                    q.exec(QStringLiteral("LOCK TABLE turni IN ACCESS EXCLUSIVE MODE"));
                    tempiBloccati = turni(archivio, stato.alunno);
                    q.exec(QStringLiteral("ROLLBACK"));
                }
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("blocco"));
    }

    t.start();
    auto *alunni = qobject_cast<FormAlunni *>(nav->mostraAlunni(menu));
    const double aperturaAlunni = ms(t);
    double aggiunta = 0, rispostaAggiunta = 0, andamento = 0, rispostaAndamento = 0, prova = 0,
           rispostaProva = 0;
    if (alunni) {
        alunni->campoNome()->setText(QStringLiteral("Carla") +
                                     QString::number(QDateTime::currentMSecsSinceEpoch()));
        t.start();
        alunni->pulsanteAggiungi()->click();
        aggiunta = ms(t);
        rispostaAggiunta = aggiunta + finche([alunni] { return !alunni->inAttesa(); });

        alunni->elenco()->setCurrentRow(0);
        t.start();
        alunni->andamento();
        auto *a = alunni->findChild<FormAndamento *>();
        andamento = ms(t);
        if (a) {
            rispostaAndamento = andamento + finche([a] { return !a->inLettura(); });
            a->close();
        }

        DialogoScuola dialogo(cartella.path(), nav->archivio(), alunni);
        dialogo.campoServizio()->setText(servizio);
        t.start();
        dialogo.pulsanteProva()->click();
        prova = ms(t);
        rispostaProva = prova + finche([&dialogo] { return !dialogo.provaInCorso(); });
    }

    t.start();
    chi = qobject_cast<FormChiLavora *>(nav->mostraChiLavora(nav->schermoCorrente()));
    if (chi)
        chi->scegli(1);
    const double cambio = ms(t);
    menu = qobject_cast<FormMenu *>(nav->schermoCorrente());

    t.start();
    if (menu)
        Q_EMIT menu->richiestaUscita();
    const double uscita = ms(t);
    t.start();
    nav.reset();
    const double fine = ms(t);

    std::printf("%s:\n", come);
    std::printf("  da \"Avvio\" a \"Chi lavora oggi?\": %.1f ms\n", chiLavora);
    std::printf("  un alunno scelto, fino al menù: %.1f ms\n", primaScelta);
    stampaTurni("", tempiTurni);
    if (!tempiBloccati.empty())
        stampaTurni(" con la tabella dei turni bloccata", tempiBloccati);
    std::printf("  \"Alunni\" aperto: %.1f ms\n", aperturaAlunni);
    std::printf("  un alunno aggiunto: lo schermo libero dopo %.1f ms, la risposta dopo %.0f ms\n",
                aggiunta, rispostaAggiunta);
    std::printf("  \"Andamento\" aperto: lo schermo libero dopo %.1f ms, la risposta dopo %.0f ms\n",
                andamento, rispostaAndamento);
    std::printf("  \"Prova collegamento\": lo schermo libero dopo %.1f ms, la risposta dopo %.0f ms\n",
                prova, rispostaProva);
    std::printf("  un altro alunno scelto, fino al menù: %.1f ms\n", cambio);
    std::printf("  \"Esci\" del menù, fino alle finestre chiuse: %.1f ms\n", uscita);
    std::printf("  poi la chiusura dell'archivio e del suo thread d'invio: %.1f ms\n", fine);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The teacher's messages (a pupil not added while the server is silent) are closed as read.
    QTimer chiudiMessaggi;
    QObject::connect(&chiudiMessaggi, &QTimer::timeout, &app, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                box->done(QMessageBox::Ok);
    });
    chiudiMessaggi.start(20);
    QTemporaryDir servizi;
    QTcpServer muto;
    if (!muto.listen(QHostAddress::LocalHost)) {
        std::fprintf(stderr, "nessuna porta libera\n");
        return 1;
    }
    QString su;
    if (argc > 1)
        su = DatabaseBench::nuovo(QString::fromLocal8Bit(argv[1]), servizi.path());
    QByteArray esistenti;
    if (QFile originale(qEnvironmentVariable("PGSERVICEFILE"));
        !su.isEmpty() && originale.open(QIODevice::ReadOnly))
        esistenti = originale.readAll() + '\n';
    QFile file(QDir(servizi.path()).filePath(QStringLiteral("pg_service.conf")));
    file.open(QIODevice::WriteOnly);
    // Nothing listens on port 9 of this machine: refused at once, as a server that is off.
    file.write(esistenti +
               QStringLiteral("[bench-muto]\nhost=127.0.0.1\nport=%1\ndbname=lessivo\nuser=lessivo\n"
                              "[bench-spento]\nhost=127.0.0.1\nport=9\ndbname=lessivo\n"
                              "user=lessivo\n")
                   .arg(muto.serverPort())
                   .toLatin1());
    file.close();
    qputenv("PGSERVICEFILE", QFile::encodeName(file.fileName()));
    giro("server che non risponde", QStringLiteral("bench-muto"), false);
    giro("server spento", QStringLiteral("bench-spento"), false);
    if (!su.isEmpty())
        giro("server acceso", su, true);
    return 0;
}
