// Measures the shell against its targets:
//  1. process start to the first screen shown: under 200 ms, and within 1.5 times what a bare Qt
//     Widgets window needs on the same machine (the median of five starts of each, in child
//     processes of this run);
//  2. automatic scanning at pace 4: every step within 20 ms of 1 s over 20 steps, no drift;
//  3. a scanning screen waiting: the 100 ms focus tick neither repaints nor allocates, and the
//     process uses under 1 % of one core over 30 s.
// Usage: bench_shell [seconds of idle measurement, 30 by default]
//        bench_shell --avvio | --finestra-nuda   (one start, as the child processes run it)

#include "app/aspetto.h"
#include "app/avvio.h"
#include "app/formmenu.h"
#include "app/navigatore.h"
#include "core/statoapplicazione.h"
#include "input/scansione.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <sys/resource.h>
#include <unistd.h>

namespace {
std::atomic<long> g_allocazioni{0};

// Milliseconds since this process started, from the kernel's own record.
double msDallAvvio()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = stat.readAll();
    const QList<QByteArray> campi = s.mid(s.lastIndexOf(')') + 2).split(' ');
    const double avvio = campi.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    const double ora = uptime.readAll().split(' ').value(0).toDouble();
    return (ora - avvio) * 1000.0;
}

double cpuSecondi()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

class ContaDisegni : public QObject
{
  public:
    using QObject::QObject;
    long disegni = 0;

  protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++disegni;
        return QObject::eventFilter(o, e);
    }
};

// The first screen of Lessivo, or a bare window: the child process says when it is painted and
// ends.
int unAvvio(QApplication &app, bool nuda)
{
    QTemporaryDir dir;
    std::unique_ptr<Sessione> sessione;
    std::unique_ptr<QWidget> finestra;
    QWidget *primo = nullptr;
    if (nuda) {
        finestra = std::make_unique<QWidget>();
        finestra->setGeometry(app.primaryScreen()->geometry());
        finestra->show();
        primo = finestra.get();
    } else {
        OpzioniAvvio o;
        o.cartellaImpostazioni = dir.filePath(QStringLiteral("impostazioni/"));
        o.cartellaProgramma =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../lessivo");
        o.fileBlocco = dir.filePath(QStringLiteral("lessivo.lock"));
        sessione = AvvioProgramma(o);
        primo = sessione->navigatore->schermoCorrente();
    }
    QCoreApplication::processEvents();
    primo->repaint();
    std::printf("pronto\n");
    std::fflush(stdout);
    return 0;
}

double medianaAvvii(const char *modo)
{
    // From the start of the child process to its first screen painted, as the parent sees it:
    // loading the libraries counts too.
    QList<double> ms;
    for (int i = 0; i < 5; ++i) {
        QProcess figlio;
        QElapsedTimer t;
        t.start();
        figlio.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(modo)});
        while (!figlio.canReadLine() && figlio.waitForReadyRead(30000)) {
        }
        ms << double(t.nsecsElapsed()) / 1e6;
        figlio.waitForFinished(30000);
    }
    std::sort(ms.begin(), ms.end());
    return ms.at(ms.size() / 2);
}

bool esito(bool ok, const char *cosa)
{
    std::printf("%-60s %s\n", cosa, ok ? "OK" : "FUORI OBIETTIVO");
    return ok;
}
} // namespace

void *operator new(std::size_t n)
{
    ++g_allocazioni;
    if (void *p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QByteArray modo = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (modo == "--finestra-nuda")
        return unAvvio(app, true);
    Aspetto::prepara(app);
    if (modo == "--avvio")
        return unAvvio(app, false);
    const int secondiAttesa = argc > 1 ? std::atoi(argv[1]) : 30;
    bool tuttoOk = true;

    QTemporaryDir dir;
    OpzioniAvvio o;
    o.cartellaImpostazioni = dir.filePath(QStringLiteral("impostazioni/"));
    o.cartellaProgramma = QCoreApplication::applicationDirPath() + QStringLiteral("/../lessivo");
    o.fileBlocco = dir.filePath(QStringLiteral("lessivo.lock"));
    auto sessione = AvvioProgramma(o);
    QWidget *primo = sessione->navigatore->schermoCorrente();
    QCoreApplication::processEvents();
    primo->repaint();
    const double msPrimo = msDallAvvio();
    std::printf("avvio fino al primo schermo: %.0f ms\n", msPrimo);
    tuttoOk &= esito(msPrimo >= 0 && msPrimo < 200, "primo schermo entro 200 ms");

    const double msLessivo = medianaAvvii("--avvio");
    const double msNuda = medianaAvvii("--finestra-nuda");
    const double rapporto = msNuda > 0 ? msLessivo / msNuda : 0;
    std::printf("avvio (mediana di 5): Lessivo %.0f ms, finestra Qt nuda %.0f ms, rapporto %.2f\n",
                msLessivo, msNuda, rapporto);
    tuttoOk &= esito(rapporto > 0 && rapporto <= 1.5, "avvio entro 1,5 volte una finestra nuda");

    // Automatic scanning on the menu at pace 4.
    StatoApplicazione &stato = *sessione->stato;
    stato.impostazioni.ModalitaInput = ModoScansioneAutomatica;
    stato.impostazioni.VelocitaScansione = 4;
    auto *menu = qobject_cast<FormMenu *>(sessione->navigatore->mostraMenu(primo));
    QElapsedTimer orologio;
    QList<qint64> istanti;
    QObject::connect(menu->scansione()->timerPasso(), &QTimer::timeout, menu,
                     [&] { istanti << orologio.elapsed(); });
    orologio.start();
    menu->scansione()->avvia();
    QEventLoop attesa;
    QTimer::singleShot(20 * 1000 + 500, &attesa, &QEventLoop::quit);
    attesa.exec();
    qint64 peggiore = 0;
    for (int i = 0; i < istanti.size(); ++i) {
        const qint64 passo = istanti.at(i) - (i ? istanti.at(i - 1) : 0);
        peggiore = std::max(peggiore, std::abs(passo - 1000));
    }
    const qint64 deriva =
        istanti.isEmpty() ? 99999 : std::abs(istanti.last() - 1000 * istanti.size());
    std::printf("passi: %lld, scarto peggiore %lld ms, deriva su %lld passi %lld ms\n",
                qlonglong(istanti.size()), qlonglong(peggiore), qlonglong(istanti.size()),
                qlonglong(deriva));
    tuttoOk &= esito(istanti.size() >= 20 && peggiore <= 20, "ogni passo entro 20 ms da 1 s");
    tuttoOk &= esito(deriva <= 20, "nessuna deriva in 20 passi");

    // A scanning screen waiting for the pupil: manual scanning, the 100 ms focus tick.
    stato.impostazioni.ModalitaInput = ModoScansioneManuale;
    auto *attende = qobject_cast<FormMenu *>(sessione->navigatore->mostraMenu(menu));
    QCoreApplication::processEvents();
    auto *conta = new ContaDisegni(&app);
    app.installEventFilter(conta);
    attende->scansione()->tick(); // the first tick may give the focus back
    QCoreApplication::processEvents();
    conta->disegni = 0;
    const long primaAlloc = g_allocazioni;
    for (int i = 0; i < 100; ++i)
        attende->scansione()->tick();
    const long allocTick = g_allocazioni - primaAlloc;
    std::printf("100 tick di attesa: %ld allocazioni\n", allocTick);
    tuttoOk &= esito(allocTick == 0, "il tick di attesa non alloca");

    const double cpu0 = cpuSecondi();
    QElapsedTimer tempo;
    tempo.start();
    QTimer::singleShot(secondiAttesa * 1000, &attesa, &QEventLoop::quit);
    attesa.exec();
    const double cpu = (cpuSecondi() - cpu0) / (double(tempo.elapsed()) / 1000.0) * 100.0;
    std::printf("in attesa per %d s: %ld disegni, CPU %.2f %%\n", secondiAttesa, conta->disegni,
                cpu);
    tuttoOk &= esito(conta->disegni == 0, "il tick di attesa non ridisegna");
    tuttoOk &= esito(cpu < 1.0, "CPU in attesa sotto l'1 %");
    return tuttoOk ? 0 : 1;
}
