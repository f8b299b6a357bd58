// "La classe" on a school year's work: a store of 400,000 turns, of which a class of 30 pupils
// played about 100,000 over the year (the other 300,000 are 90 pupils of other classes), opened
// for that class on "Anno scolastico": the store's reading alone and the whole screen (reading,
// table and drawing), first time and median of 10, on the PC's file or on a school's server.
// Targets: at most 300 ms on the file, 500 ms on the server.
//
//   bench_classe [SERVIZIO]    (without a service: the PC's file, in a temporary folder)
//
// With a service whose user may create databases, the run works in a new database of its own
// (left on the server). With the throw-away server of the tests:
//   eval "$(scripts/postgres-prova.sh avvia /tmp/pg-bench)"
//   QT_QPA_PLATFORM=offscreen build/bench/bench_classe lessivo-prova-amm

#include "app/formclasse.h"
#include "archivio/archivio.h"
#include "archivio/letturaclasse.h"
#include "archivio/scuola.h"
#include "databasebench.h"
#include "exercises/registro.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {
constexpr int kAlunniClasse = 30;
constexpr int kAltriAlunni = 90;
constexpr int kTurni = 400000;
constexpr int kTurniPerVisita = 10;
const QDate kOggi(2024, 6, 10);

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Until the screen has drawn what it asked of the store (with a server, the sending thread
// answers it), the events handled as the program's loop would.
void letta(const FormClasse &vista)
{
    QCoreApplication::processEvents();
    while (vista.inLettura())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The year's turns written straight into the store, a visit of ten turns at a time, in one
// transaction: the store's own writes would take an hour.
bool riempi(Archivio &archivio, const QList<Alunno> &alunni)
{
    QSqlDatabase db = archivio.connessione();
    if (!db.isValid() || !db.transaction())
        return false;
    QSqlQuery righe(db);
    QHash<QUuid, qint64> riga;
    righe.exec(QStringLiteral("SELECT chiave, id FROM alunni"));
    while (righe.next())
        riga.insert(QUuid::fromRfc4122(righe.value(0).toByteArray()), righe.value(1).toLongLong());
    QStringList esercizi;
    for (const VoceEsercizio &e : registroEsercizi())
        esercizi << QString::fromUtf8(e.titolo);
    const qint64 inizio = Periodo::annoScolastico(kOggi).inizioMs();
    const qint64 durata = Periodo{Periodo::annoScolastico(kOggi).dal, kOggi}.fineMs() - inizio;
    std::mt19937_64 caso(42);
    QSqlQuery visita(db);
    visita.prepare(QStringLiteral("INSERT INTO visite(chiave, alunno, esercizio, lista, modo,"
                                  " inizio, fine) VALUES(?, ?, ?, ?, ?, ?, ?) RETURNING id"));
    QString sql = QStringLiteral("INSERT INTO turni(chiave, visita, frase, giusto, errati, tempo,"
                                 " quando) VALUES");
    for (int i = 0; i < kTurniPerVisita; ++i)
        sql += (i ? QStringLiteral(", ") : QStringLiteral(" ")) +
               QStringLiteral("(?, ?, ?, ?, ?, ?, ?)");
    QSqlQuery turni(db);
    turni.prepare(sql);
    // A quarter of the turns are the class's, three quarters the other classes'.
    for (int n = 0; n < kTurni / kTurniPerVisita; ++n) {
        const bool dellaClasse = n % 4 == 0;
        const int chi =
            dellaClasse ? int(caso() % kAlunniClasse) : kAlunniClasse + int(caso() % kAltriAlunni);
        const qint64 quando = inizio + qint64(caso() % quint64(durata - 3600000));
        visita.addBindValue(QUuid::createUuid().toRfc4122());
        visita.addBindValue(riga.value(alunni.at(chi).chiave));
        visita.addBindValue(esercizi.at(int(caso() % quint64(esercizi.size()))));
        visita.addBindValue(QStringLiteral("/var/lib/lessivo/testivorbel/lista.txt"));
        visita.addBindValue(int(caso() % 4));
        visita.addBindValue(quando);
        visita.addBindValue(quando + kTurniPerVisita * 20000 + 1000);
        if (!visita.exec() || !visita.next()) {
            std::fprintf(stderr, "%s\n", qPrintable(visita.lastError().text()));
            return false;
        }
        const qint64 id = visita.value(0).toLongLong();
        visita.finish();
        for (int t = 0; t < kTurniPerVisita; ++t) {
            const int errati = caso() % 3 == 0 ? 1 : 0;
            turni.addBindValue(QUuid::createUuid().toRfc4122());
            turni.addBindValue(id);
            turni.addBindValue(QStringLiteral("Frase numero %1").arg(caso() % 30));
            turni.addBindValue(errati ? 0 : 1);
            turni.addBindValue(errati);
            turni.addBindValue(3000);
            turni.addBindValue(quando + (t + 1) * 20000);
        }
        if (!turni.exec()) {
            std::fprintf(stderr, "%s\n", qPrintable(turni.lastError().text()));
            return false;
        }
    }
    return db.commit();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    const bool server = argc > 1;
    if (server) {
        const QString servizio = DatabaseBench::nuovo(QString::fromLocal8Bit(argv[1]), cartella.path());
        ImpostazioniScuola s;
        s.servizio = servizio;
        QString motivo;
        if (!s.salva(cartella.path(), &motivo)) {
            std::fprintf(stderr, "%s\n", qPrintable(motivo));
            return 2;
        }
    }
    Archivio archivio(cartella.path());
    QList<Alunno> alunni;
    for (int i = 0; i < kAlunniClasse + kAltriAlunni; ++i) {
        Alunno a;
        a.nome = QStringLiteral("Alunno %1").arg(i + 1, 3, 10, QLatin1Char('0'));
        a.classe = i < kAlunniClasse ? QStringLiteral("3A")
                                     : QStringLiteral("%1B").arg(1 + (i - kAlunniClasse) % 5);
        const std::optional<QUuid> chiave = archivio.aggiungiAlunno(a);
        if (!chiave) {
            std::fprintf(stderr, "%s\n", qPrintable(archivio.ultimoMotivo()));
            return 2;
        }
        a.chiave = *chiave;
        alunni << a;
    }
    QElapsedTimer t;
    t.start();
    if (!riempi(archivio, alunni)) {
        std::fprintf(stderr, "archivio non riempito: %s\n", qPrintable(archivio.ultimoMotivo()));
        return 2;
    }
    std::printf("%s: %d turni scritti in %.1f s\n", server ? "server della scuola" : "file del PC",
                kTurni, t.elapsed() / 1000.0);

    const Periodo anno = Periodo::annoScolastico(kOggi);
    std::vector<double> letture;
    std::vector<double> calcoli;
    std::vector<double> aperture;
    std::vector<double> cambi;
    int turniClasse = 0;
    AmbienteAndamento ambiente;
    ambiente.stampa.adesso = [] { return QDateTime(kOggi, QTime(12, 0)); };
    QStringList ordine;
    for (const VoceEsercizio &e : registroEsercizi())
        ordine << QString::fromUtf8(e.titolo);
    for (int volta = 0; volta < 11; ++volta) {
        t.restart();
        const std::optional<QList<TurnoClasse>> turni =
            leggiTurniClasse(archivio, QStringLiteral("3A"), anno);
        letture.push_back(t.nsecsElapsed() / 1e6);
        if (!turni)
            return 2;
        turniClasse = int(turni->size());
        t.restart();
        const TabellaClasse tabella = TabellaClasse::calcola(
            alunniDellaClasse(alunni, QStringLiteral("3A")), *turni, anno, ordine);
        calcoli.push_back(t.nsecsElapsed() / 1e6);

        // As the teacher opens it from "Alunni" (the last month), then the school year.
        t.restart();
        FormClasse vista(archivio, alunni, nullptr, ambiente, QStringLiteral("3A"));
        vista.show();
        letta(vista);
        aperture.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        vista.scegliPeriodo(FormAndamento::AnnoScolastico);
        letta(vista);
        cambi.push_back(t.nsecsElapsed() / 1e6);
        if (tabella.righe().size() != kAlunniClasse)
            return 2;
    }
    // Every class of the school, for comparison: four times the turns.
    std::vector<double> tutte;
    for (int volta = 0; volta < 3; ++volta) {
        t.restart();
        FormClasse vista(archivio, alunni, nullptr, ambiente, QString());
        vista.scegliPeriodo(FormAndamento::AnnoScolastico);
        letta(vista);
        tutte.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("tutte le classi (%d alunni, %d turni) sull'anno scolastico: mediana %.0f ms\n",
                kAlunniClasse + kAltriAlunni, kTurni, mediana(tutte));
    const double obiettivo = server ? 500 : 300;
    const double peggiore = std::max(mediana(aperture), mediana(cambi));
    std::printf("la classe di %d alunni, %d turni nell'anno scolastico: lettura mediana %.0f ms, "
                "calcolo della tabella %.0f ms\n",
                kAlunniClasse, turniClasse, mediana(letture), mediana(calcoli));
    std::printf("schermata aperta (ultimo mese): prima volta %.0f ms, mediana %.0f ms; anno "
                "scolastico scelto: prima volta %.0f ms, mediana %.0f ms (obiettivo %.0f ms): "
                "%s\n",
                aperture.front(), mediana(aperture), cambi.front(), mediana(cambi), obiettivo,
                peggiore <= obiettivo ? "raggiunto" : "NON raggiunto");
    return peggiore <= obiettivo ? 0 : 1;
}
