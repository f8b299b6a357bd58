// The pupils' store on this machine's disk: how long a finished turn takes to reach the file
// (median and worst over 10,000, each its own transaction, synchronous), how long the progress
// of a pupil with 20,000 turns takes to read (target: under 300 ms), beside a plain query of the
// same rows, and how much the file grows per 1,000 turns.
//
//   bench_archivio [folder]   (a temporary folder beside the settings' by default)

#include "archivio/andamento.h"
#include "archivio/archivio.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kMisurati = 10000;
constexpr int kTurni = 20000;
constexpr int kTurniPerVisita = 25;

const char *const kEsercizi[] = {"L'ordine delle parole",
                                 "Componi soggetto/predicato",
                                 "Componi predicato/soggetto",
                                 "Abbina soggetto/predicato",
                                 "Riconosci il soggetto",
                                 "Riconosci il predicato",
                                 "Componi soggetto/predicato/espansione",
                                 "A quale domanda rispondono le espansioni"};

qint64 dimensione(const QString &percorso)
{
    // Recent writes may still sit in the write-ahead log, so both files count; a log that does not
    // exist adds 0.
    return QFileInfo(percorso).size() + QFileInfo(percorso + QStringLiteral("-wal")).size();
}

// Takes a copy, so the caller's list stays in the order of measurement and its front is still the
// first run. With an even count it gives the upper of the two middle values.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A school year of work: 25 turns a visit, a visit every few hours, 500 sentences.
class Giocatore
{
  public:
    Giocatore(Archivio &archivio, const QUuid &alunno) : m_archivio(archivio), m_alunno(alunno) {}
    int giocati() const { return m_turni; }

    void turno()
    {
        // True at turns 0, 25, 50 and so on: the visit before, if there was one, is closed at the
        // time of its last turn, and a new one begins three hours later.
        if (m_turni % kTurniPerVisita == 0) {
            if (!m_visita.isNull())
                m_archivio.chiudiVisita(m_visita, m_ora);
            m_ora += 3 * 3600 * 1000;
            VisitaEsercizio v;
            v.alunno = m_alunno;
            // The exercise changes with each visit: turns 0 to 24 take the first, 25 to 49 the
            // second, and turn 200 is back at the first. The 8 must match the length of
            // `kEsercizi`.
            v.esercizio = QString::fromUtf8(kEsercizi[(m_turni / kTurniPerVisita) % 8]);
            v.lista = QStringLiteral("/var/lib/lessivo/testivorbel/componi/lista.txt");
            v.modo = ModoScansioneAutomatica;
            v.inizio = m_ora;
            m_visita = m_archivio.iniziaVisita(v);
        }
        TurnoSvolto t;
        t.frase = QStringLiteral("La maestra della classe %1 spiega la lezione").arg(m_turni % 500);
        t.giusto = m_turni % 3 != 0;
        // Every third turn is wrong, with 1 to 4 errors: turn 6 gets 1 + 6 % 4 = 3. The test must
        // agree with the one for `giusto`.
        t.errati = qint16(m_turni % 3 == 0 ? 1 + m_turni % 4 : 0);
        t.tempo = 2000 + (m_turni * 37) % 9000;
        // The clock moves on before the turn is stamped, so `quando` is the moment the turn ended.
        m_ora += t.tempo;
        t.quando = m_ora;
        m_archivio.registraTurno(m_visita, t);
        ++m_turni;
    }

  private:
    int m_turni = 0;
    Archivio &m_archivio;
    QUuid m_alunno;
    // Simulated time in milliseconds, which only goes forward; the first visit starts three hours
    // after this.
    qint64 m_ora = QDateTime(QDate(2023, 9, 11), QTime(9, 0)).toMSecsSinceEpoch();
    QUuid m_visita;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Declared before either store, so the folder is removed only after they are gone.
    QTemporaryDir temporanea(
        argc > 1 ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/bench-archivio-XXXXXX")
                 : QDir::tempPath() + QStringLiteral("/bench-archivio-XXXXXX"));
    if (!temporanea.isValid()) {
        std::fprintf(stderr, "cartella non scrivibile\n");
        return 2;
    }
    const QString cartella = temporanea.path();
    bool inObiettivo = true;

    // Kept outside the block, since the reading below needs this pupil after the first store has
    // gone out of scope.
    QUuid alunno;
    {
        Archivio archivio(cartella);
        Alunno a;
        a.nome = QStringLiteral("Giò");
        a.classe = QStringLiteral("3ª B");
        alunno = archivio.aggiungiAlunno(a).value_or(QUuid());
        a.nome = QStringLiteral("Altro");
        const QUuid altro = archivio.aggiungiAlunno(a).value_or(QUuid());
        if (alunno.isNull() || altro.isNull()) {
            std::fprintf(stderr, "%s\n", qPrintable(archivio.ultimoMotivo()));
            return 2;
        }
        // Taken after the pupils are added, so that the growth measured is that of the turns and
        // their visits.
        const qint64 prima = dimensione(archivio.percorso());

        Giocatore giocatore{archivio, alunno};
        std::vector<double> tempi;
        tempi.reserve(kMisurati);
        for (int i = 0; i < kMisurati; ++i) {
            QElapsedTimer t;
            t.start();
            // One call in 25 also closes and opens a visit. That makes 400 of the 10,000 samples,
            // or 4%, enough to weigh on the 99% figure.
            giocatore.turno();
            tempi.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        // Turns still waiting to be written would make the times above meaningless, so the run
        // stops here.
        if (archivio.inAttesa() != 0) {
            std::fprintf(stderr, "turni non scritti: %d\n", archivio.inAttesa());
            return 2;
        }
        std::printf(
            "turno salvato (%d, una transazione ciascuno): mediana %.3f ms, 99%% %.3f "
            "ms, peggiore %.3f ms\n",
            kMisurati, mediana(tempi),
            [&] {
                std::vector<double> v = tempi;
                std::sort(v.begin(), v.end());
                // Index 9,900 of the 10,000 sorted times.
                return v[v.size() * 99 / 100];
            }(),
            *std::max_element(tempi.begin(), tempi.end()));
        // The same player goes on to 20,000 turns, no longer timed one by one.
        while (giocatore.giocati() < kTurni)
            giocatore.turno();
        // Another pupil's year in the same file, which the reading must pass over.
        Giocatore altroGiocatore{archivio, altro};
        while (altroGiocatore.giocati() < kTurni / 2)
            altroGiocatore.turno();
        QSqlQuery q(archivio.connessione());
        // Moves the log into the main file and empties it, so that pages present in both are not
        // counted twice.
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        // Spread over the 30,000 turns of both pupils: a growth of 6,000,000 bytes gives 200,000
        // per 1,000 turns, printed as 195.3 KB.
        const double per1000 =
            double(dimensione(archivio.percorso()) - prima) / (kTurni + kTurni / 2) * 1000;
        std::printf("dimensione: %.1f KB ogni 1.000 turni (%.1f MB per %d turni)\n", per1000 / 1024,
                    double(dimensione(archivio.percorso())) / (1024 * 1024), kTurni + kTurni / 2);
    }

    // Read as the progress screen will: a store opened anew, then the same again.
    Archivio archivio(cartella);
    QElapsedTimer apertura;
    apertura.start();
    // Opened explicitly, so that this cost has its own figure and stays out of the first
    // reading's.
    if (!archivio.apri())
        return 2;
    const double msApertura = double(apertura.nsecsElapsed()) / 1e6;
    std::vector<double> andamento;
    std::vector<double> semplice;
    int punti = 0;
    qint64 righe = 0;
    // An odd number of rounds, so the median is a time really measured.
    for (int volta = 0; volta < 11; ++volta) {
        QElapsedTimer t;
        t.start();
        const std::optional<Andamento> a = leggiAndamento(archivio, alunno, {});
        andamento.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!a)
            return 2;
        punti = int(a->punti.size());

        // The plain query: the same rows, read and dropped.
        t.restart();
        QSqlQuery q(archivio.connessione());
        // Rows are read once in order, so the driver need not keep those already passed.
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT v.esercizio, t.frase, t.giusto, t.errati, t.tempo,"
                                 " t.quando FROM turni t JOIN visite v ON v.id = t.visita"
                                 " WHERE v.alunno = ?"));
        q.addBindValue(alunno);
        q.exec();
        righe = 0;
        qint64 somma = 0;
        while (q.next()) {
            somma += q.value(4).toLongLong();
            ++righe;
        }
        semplice.push_back(double(t.nsecsElapsed()) / 1e6);
        // Recorded times are never under 2,000 ms, so a sum of 0 means that no rows came back and
        // there is nothing to compare with.
        if (somma == 0)
            return 2;
    }
    const double primo = andamento.front();
    const double medio = mediana(andamento);
    const double base = mediana(semplice);
    std::printf("apertura dell'archivio (con il controllo delle pagine): %.1f ms\n", msApertura);
    std::printf("andamento di un alunno con %lld turni (%d punti, sessioni, frasi): "
                "primo %.1f ms, mediana %.1f ms: %s\n",
                qlonglong(righe), punti, primo, medio,
                std::max(primo, medio) < 300 ? "OK" : "FUORI OBIETTIVO");
    std::printf("query semplice delle stesse righe: mediana %.1f ms; rapporto %.2f\n", base,
                base > 0 ? medio / base : 0);
    // The slower of the first reading and the median decides: 320 ms at first with a median of 90
    // still misses the target. Opening and saving times are only printed.
    inObiettivo = inObiettivo && std::max(primo, medio) < 300;
    // 0 when the target is met, 1 when it is missed; 2, returned earlier, means that the measuring
    // itself failed.
    return inObiettivo ? 0 : 1;
}
