// The pupils' store on a school's PostgreSQL server: turns per second into the server from 30
// PCs writing at once (1,000 turns each, through each PC's own queue file), how long a queue of
// 10,000 turns left by a server that was down takes to reach it once it is back, what a turn
// costs the pupil with the server up and with it down, and how long the progress view takes to
// open against the server for a pupil with those 10,000 turns.
//
//   bench_scuola SERVIZIO    (a libpq service of the server; PGSERVICEFILE names its file)
//
// When the service's user may create databases, the run makes a new one of its own (left on
// the server) and works there.
// With the throw-away server of the tests:
//   eval "$(scripts/postgres-prova.sh avvia /tmp/pg-bench)"
//   QT_QPA_PLATFORM=offscreen build/bench/bench_scuola lessivo-prova-amm
//   scripts/postgres-prova.sh togli /tmp/pg-bench

#include "app/formandamento.h"
#include "archivio/andamento.h"
#include "archivio/archivio.h"
#include "archivio/scuola.h"
#include "databasebench.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kPostazioni = 30;
constexpr int kTurniPerPostazione = 1000;
constexpr int kCoda = 10000;

VisitaEsercizio visitaDi(const QUuid &alunno, qint64 inizio)
{
    VisitaEsercizio v;
    v.alunno = alunno;
    v.esercizio = QStringLiteral("Riconosci il soggetto");
    v.lista = QStringLiteral("/var/lib/lessivo/testivorbel/soggetto/lista.txt");
    v.modo = ModoScansioneAutomatica;
    v.inizio = inizio;
    return v;
}

TurnoSvolto turno(int i, qint64 quando)
{
    TurnoSvolto t;
    t.frase = QStringLiteral("Frase numero %1").arg(i % 500);
    t.giusto = i % 4 != 0;
    t.errati = qint16(i % 3);
    t.tempo = 1500 + (i * 37) % 4000;
    t.quando = quando;
    return t;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

bool puntaA(const QString &cartella, const QString &servizio)
{
    ImpostazioniScuola s;
    s.servizio = servizio;
    QString motivo;
    return s.salva(cartella, &motivo);
}

int scrittore(const QStringList &a)
{
    Archivio archivio(a.at(0));
    const QUuid alunno = QUuid::fromString(a.at(1));
    const QUuid visita = archivio.iniziaVisita(visitaDi(alunno, QDateTime::currentMSecsSinceEpoch()));
    for (int i = 0; i < kTurniPerPostazione; ++i)
        archivio.registraTurno(visita, turno(i, QDateTime::currentMSecsSinceEpoch()));
    archivio.chiudiVisita(visita, QDateTime::currentMSecsSinceEpoch());
    // The sending thread may still be at it when the last turn returns.
    QDeadlineTimer scadenza(120000);
    while (!archivio.riprova() && !scadenza.hasExpired())
        QThread::msleep(20);
    return archivio.inAttesa() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() == 5 && argomenti.at(1) == QLatin1String("--scrittore"))
        return scrittore(argomenti.mid(2));
    if (argomenti.size() != 2 || !ImpostazioniScuola::nomeValido(argomenti.at(1))) {
        std::fprintf(stderr, "uso: bench_scuola SERVIZIO\n");
        return 2;
    }
    QString servizio = argomenti.at(1);
    QTemporaryDir cartelle;
    // A database of its own, reached by a service of its own beside the others.
    servizio = DatabaseBench::nuovo(servizio, cartelle.path());
    int numero = 0;
    const auto nuovaPostazione = [&](const QString &s) {
        const QString c = cartelle.filePath(QString::number(++numero));
        QDir().mkpath(c);
        puntaA(c, s);
        return c;
    };

    QUuid alunno;
    {
        Archivio archivio(nuovaPostazione(servizio));
        const QString prova = archivio.provaServer();
        std::printf("%s\n", qPrintable(prova));
        Alunno a;
        a.nome = QStringLiteral("Banco di prova %1").arg(QDateTime::currentMSecsSinceEpoch());
        alunno = archivio.aggiungiAlunno(a).value_or(QUuid());
        if (alunno.isNull()) {
            std::fprintf(stderr, "%s\n", qPrintable(archivio.ultimoMotivo()));
            return 1;
        }
    }

    // 30 PCs at once.
    {
        std::vector<std::unique_ptr<QProcess>> figli;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kPostazioni; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedChannels);
            p->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--scrittore"), nuovaPostazione(servizio), alunno.toString(),
                      QString::number(kTurniPerPostazione)});
            figli.push_back(std::move(p));
        }
        int falliti = 0;
        for (auto &p : figli)
            if (!p->waitForFinished(600000) || p->exitCode() != 0)
                ++falliti;
        const double s = t.elapsed() / 1000.0;
        std::printf("%d postazioni insieme, %d turni ciascuna: %.1f s, %.0f turni al secondo%s\n",
                    kPostazioni, kTurniPerPostazione, s, kPostazioni * kTurniPerPostazione / s,
                    falliti ? " (CON ERRORI)" : "");
    }

    // A server down, then back: the same service name reaches no server, then the real one.
    const QString fileServizi = qEnvironmentVariable("PGSERVICEFILE");
    QFile originale(fileServizi);
    if (!originale.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "PGSERVICEFILE non leggibile\n");
        return 1;
    }
    const QByteArray reale = DatabaseBench::sezione(originale.readAll(), servizio.toLatin1());
    const QString fileProva = cartelle.filePath(QStringLiteral("pg_service.conf"));
    const auto scriviServizio = [&](const QByteArray &corpo) {
        QFile f(fileProva);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("[bench-scuola]\n" + corpo);
    };
    // Nothing listens on port 9 of this machine: refused at once, as a server that is off.
    scriviServizio("host=127.0.0.1\nport=9\ndbname=postgres\nuser=nessuno\n");
    qputenv("PGSERVICEFILE", QFile::encodeName(fileProva));
    const QString pc = nuovaPostazione(QStringLiteral("bench-scuola"));
    Archivio archivio(pc);
    std::vector<double> conServerSpento;
    {
        const QUuid visita = archivio.iniziaVisita(visitaDi(alunno, 1'700'000'000'000));
        for (int i = 0; i < kCoda; ++i) {
            QElapsedTimer t;
            t.start();
            archivio.registraTurno(visita, turno(i, 1'700'000'000'000 + qint64(i) * 60000));
            conServerSpento.push_back(t.nsecsElapsed() / 1e6);
        }
        archivio.chiudiVisita(visita, 1'700'000'000'000 + qint64(kCoda) * 60000);
    }
    std::printf("un turno con il server spento (messo in coda sul PC): mediana %.2f ms, peggiore "
                "%.2f ms; in coda: %d\n",
                mediana(conServerSpento),
                *std::max_element(conServerSpento.begin(), conServerSpento.end()),
                archivio.inAttesa());
    scriviServizio(reale);
    {
        QElapsedTimer t;
        t.start();
        const QString esito = archivio.provaServer(); // reached: the queue goes at once
        // Looked at rarely: the count reads the same file the sending thread empties.
        while (archivio.inAttesa() > 0 && t.elapsed() < 600000)
            QThread::msleep(100);
        const double s = t.elapsed() / 1000.0;
        std::printf("coda di %d turni inviata al server di nuovo acceso: %.1f s (%.0f turni al "
                    "secondo); restano %d\n",
                    kCoda + 2, s, (kCoda + 2) / s, archivio.inAttesa());
        if (!esito.startsWith(QStringLiteral("Collegamento riuscito")))
            std::printf("%s\n", qPrintable(esito));
    }
    std::vector<double> conServerAcceso;
    {
        const QUuid visita = archivio.iniziaVisita(visitaDi(alunno, 1'710'000'000'000));
        for (int i = 0; i < 1000; ++i) {
            QElapsedTimer t;
            t.start();
            archivio.registraTurno(visita, turno(i, 1'710'000'000'000 + qint64(i) * 1000));
            conServerAcceso.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    std::printf("un turno con il server acceso (coda sul PC e invio): mediana %.2f ms, peggiore "
                "%.2f ms\n",
                mediana(conServerAcceso),
                *std::max_element(conServerAcceso.begin(), conServerAcceso.end()));

    // The teacher's view of that pupil (about 41,000 turns over its visits), from the server.
    Alunno a;
    a.chiave = alunno;
    a.nome = QStringLiteral("Banco di prova");
    std::vector<double> aperture;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        {
            FormAndamento vista(archivio, a, nullptr);
            vista.scegliPeriodo(FormAndamento::AnnoScolastico);
            vista.scegliDate(QDate(2023, 1, 1), QDate(2024, 12, 31));
            // Read by the sending thread: until its answer is drawn.
            while (vista.inLettura())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        aperture.push_back(t.nsecsElapsed() / 1e6);
    }
    std::vector<double> letture;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        const std::optional<Andamento> andamento =
            leggiAndamento(archivio, alunno, {QDate(2023, 1, 1), QDate(2024, 12, 31)});
        letture.push_back(t.nsecsElapsed() / 1e6);
        if (!andamento)
            std::printf("andamento non letto: %s\n", qPrintable(archivio.ultimoMotivo()));
    }
    std::printf("vista dell'andamento dal server (%d turni nel periodo): apertura mediana %.0f ms; "
                "sola lettura mediana %.0f ms\n",
                kCoda + 1000, mediana(aperture), mediana(letture));
    return 0;
}
