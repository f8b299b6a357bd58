// A pupil at work for a school hour: Form1s (compose subject and predicate, scanning screen) in
// automatic scanning at pace 4, the step timer ticking once a simulated second and the switch
// (Space) pressed and released on the focused receiver every 7 simulated seconds, first with the
// sounds off, then on through the real player (which plays nothing on a machine without a sound
// device and is measured there all the same). The resident size and the heap in use are sampled
// every few simulated minutes; their slopes in KB per simulated hour are compared with the growth
// of the report text, the one thing that may grow. Target: flat apart from the report text. Run it
// with QT_QPA_PLATFORM=offscreen and under Xvfb (xcb): pictures, fonts and style sheets live partly
// in the platform plugin. Usage: bench_memoria [simulated minutes, 60 by default]
// [spenti|accesi|entrambi]
//                      [real milliseconds per simulated second, 0 by default]
// At 0 the hour passes in a second or so, every sound cut by the next; give 100 or more to let
// the sounds play out and the toolkit's own timers run (1000 is real time).

#include "app/aspetto.h"
#include "app/navigatore.h"
#include "core/statoapplicazione.h"
#include "frame/corniceesercizio.h"
#include "input/keysink.h"
#include "input/scansione.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <random>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kPasso = 7;          // seconds between two presses of the switch
constexpr double kTolleranza = 64; // KB per hour of allocator and sampling noise

struct Campione {
    double minuto;
    double residenteKB;
    double heapKB;
    double reportKB;
};

double residenteKB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> campi = f.readAll().split(' ');
    return campi.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / 1024.0;
}

double heapKB()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / 1024.0;
}

// Slope of y over the minutes, in units per hour: the median of the slopes between every two
// samples, so that a sound's playback buffer caught in one sample does not tilt the line.
template <class F> double pendenzaOra(const QList<Campione> &c, F y)
{
    std::vector<double> pendenze;
    for (int i = 0; i < c.size(); ++i)
        for (int j = i + 1; j < c.size(); ++j)
            if (c.at(j).minuto > c.at(i).minuto)
                pendenze.push_back((y(c.at(j)) - y(c.at(i))) / (c.at(j).minuto - c.at(i).minuto));
    if (pendenze.empty())
        return 0;
    const auto mezzo = pendenze.begin() + std::ptrdiff_t(pendenze.size() / 2);
    std::nth_element(pendenze.begin(), mezzo, pendenze.end());
    return *mezzo * 60.0;
}

void tastoSpazio(QWidget *w, QEvent::Type tipo)
{
    QKeyEvent e(tipo, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(w, &e);
}

// One pupil, one screen, `minuti` simulated minutes. Returns true when on target.
bool sessione(StatoApplicazione &stato, bool suoniAttivi, int minuti, int ritmo)
{
    stato.impostazioni.ModalitaInput = ModoScansioneAutomatica;
    stato.impostazioni.VelocitaScansione = 4; // one step a second
    stato.impostazioni.SuoniAttivi = suoniAttivi;
    stato.impostazioni.PercorsoSoggettoPredicato =
        stato.percorsoPredefinito(TipoLista::SoggettoPredicato);
    // The same pupil every run: a fixed sequence for every draw.
    std::mt19937 motore(20240901u);
    std::uniform_real_distribution<double> uniforme(0.0, 1.0);
    QVector<double> valori(4001);
    for (double &v : valori)
        v = uniforme(motore);
    stato.casuale.impostaSequenza(valori);

    // The program's own way to the screen, with its own player of the sounds: entry 1 of the
    // menu opens Form1s in the scanning modes.
    Navigatore navigatore(stato);
    QPointer<QWidget> schermo = navigatore.mostraEsercizio(1, nullptr);
    Scansione *sc = schermo ? schermo->findChild<Scansione *>() : nullptr;
    CorniceEsercizio *cornice = schermo ? schermo->findChild<CorniceEsercizio *>() : nullptr;
    if (!sc || !cornice || schermo->objectName() != QStringLiteral("Form1s")) {
        std::printf("Form1s non si apre\n");
        return false;
    }
    schermo->activateWindow();
    QCoreApplication::processEvents();
    const RegistroReport &report = cornice->report();
    const auto reportKB = [&report] {
        return double(report.testo().capacity()) * sizeof(QChar) / 1024.0;
    };

    const int riscaldamento = 2 * 60; // simulated seconds before the first sample
    const int ogniSecondi = (minuti >= 30 ? 5 : 1) * 60;
    QList<Campione> campioni;
    int pressioni = 0;
    int fuoriFuoco = 0;
    QElapsedTimer orologio;
    orologio.start();
    for (int s = 1; s <= riscaldamento + minuti * 60; ++s) {
        sc->tick();
        QCoreApplication::processEvents();
        if (ritmo > 0) {
            QEventLoop attesa;
            QTimer::singleShot(ritmo, &attesa, &QEventLoop::quit);
            attesa.exec();
        }
        if (s % kPasso == 0) {
            QWidget *fuoco = QApplication::focusWidget();
            if (fuoco != sc->ricevitoreAutomatico()) {
                ++fuoriFuoco;
                fuoco = sc->ricevitoreAutomatico();
            }
            tastoSpazio(fuoco, QEvent::KeyPress);
            QCoreApplication::processEvents();
            tastoSpazio(fuoco, QEvent::KeyRelease);
            QCoreApplication::processEvents();
            ++pressioni;
        }
        if (s >= riscaldamento && (s - riscaldamento) % ogniSecondi == 0) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            campioni << Campione{(s - riscaldamento) / 60.0, residenteKB(), heapKB(), reportKB()};
        }
    }
    const double secondi = double(orologio.elapsed()) / 1000.0;

    std::printf("\n-- suoni %s, %d minuti simulati (%.1f s reali), %d pressioni "
                "(%d fuori fuoco), esatti %d, errati %d\n",
                suoniAttivi ? "attivi" : "spenti", minuti, secondi, pressioni, fuoriFuoco,
                int(stato.punteggio.NumeroEsatti()), int(stato.punteggio.NumeroErrati()));
    // The report's allocation, not only its text: the string grows by doubling.
    std::printf("%8s %12s %12s %12s\n", "minuto", "residente KB", "heap KB", "report KB");
    for (const Campione &c : std::as_const(campioni))
        std::printf("%8.0f %12.0f %12.0f %12.1f\n", c.minuto, c.residenteKB, c.heapKB, c.reportKB);
    const double pResidente =
        pendenzaOra(campioni, [](const Campione &c) { return c.residenteKB; });
    const double pHeap = pendenzaOra(campioni, [](const Campione &c) { return c.heapKB; });
    const double pReport = pendenzaOra(campioni, [](const Campione &c) { return c.reportKB; });
    const double testoKB = double(report.testo().size()) * sizeof(QChar) / 1024.0;
    std::printf("pendenza residente %.0f KB/ora, heap %.0f KB/ora, report %.1f KB/ora "
                "(testo del report %.1f KB)\n",
                pResidente, pHeap, pReport, testoKB);
    // A pupil who never answered measured an idle screen, not a working one.
    const bool lavorato = stato.punteggio.NumeroEsatti() > 0 && stato.punteggio.NumeroErrati() > 0;
    if (!lavorato)
        std::printf("nessuna risposta: la lista in uso non si è caricata?\n");
    const bool ok =
        lavorato && pResidente <= pReport + kTolleranza && pHeap <= pReport + kTolleranza;
    std::printf("%-60s %s\n", "obiettivo: piatto a parte il testo del report",
                ok ? "OK" : "FUORI OBIETTIVO");

    if (schermo)
        schermo->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ok;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Aspetto::prepara(app);
    const int minuti = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const char *quali = argc > 2 ? argv[2] : "entrambi";
    const bool spenti = std::strcmp(quali, "accesi") != 0;
    const bool accesi = std::strcmp(quali, "spenti") != 0;
    const int ritmo = argc > 3 ? std::max(0, std::atoi(argv[3])) : 0;

    QTemporaryDir dir;
    StatoApplicazione stato(QCoreApplication::applicationDirPath() + QStringLiteral("/../lessivo"),
                            dir.path() + u'/');
    std::printf("piattaforma %s, un passo al secondo, lo spazio ogni %d secondi simulati, "
                "%d ms reali per secondo simulato\n",
                qPrintable(QGuiApplication::platformName()), kPasso, ritmo);
    bool tuttoOk = true;
    if (spenti)
        tuttoOk &= sessione(stato, false, minuti, ritmo);
    if (accesi)
        tuttoOk &= sessione(stato, true, minuti, ritmo);
    return tuttoOk ? 0 : 1;
}
