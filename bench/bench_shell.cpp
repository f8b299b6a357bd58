// Measures the shell against its targets:
//  1. process start to the first screen shown: under 200 ms, and within 1.5 times what a bare Qt
//     Widgets window needs on the same machine (the median of seven starts of each, in child
//     processes of this run; the bare window is bench_finestra_nuda, which links Qt Widgets
//     alone); the resident size at the first screen and at the main menu within 1.3 times the
//     bare window's (RSS, with PSS and USS beside it, medians of the same starts);
//  2. automatic scanning at pace 4: every step within 20 ms of 1 s over 20 steps, no drift;
//  3. a scanning screen waiting: the 100 ms focus tick neither repaints nor allocates, and the
//     process uses under 1 % of one core over 30 s.
// Usage: bench_shell [seconds of idle measurement, 30 by default]
//        bench_shell --avvio FOLDER   (one start to the menu with that settings folder, as the
//                                      child processes run it)

#include "app/aspetto.h"
#include "app/avvio.h"
#include "app/formmenu.h"
#include "app/navigatore.h"
#include "core/impostazioni.h"
#include "core/statoapplicazione.h"
#include "input/scansione.h"
#include "residente.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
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

// The first screen of Lessivo, then the main menu reached by "Avvio" as a pupil would: the child
// process says when each is painted, with its resident size, and ends. `impostazioni` is the
// settings folder of an earlier run, with its read-me and settings file, as on a PC in use.
int unAvvio(const QString &impostazioni)
{
    QTemporaryDir dir;
    OpzioniAvvio o;
    o.cartellaImpostazioni = impostazioni;
    o.cartellaProgramma = QCoreApplication::applicationDirPath() + QStringLiteral("/../lessivo");
    o.fileBlocco = dir.filePath(QStringLiteral("lessivo.lock"));
    std::unique_ptr<Sessione> sessione = AvvioProgramma(o);
    QWidget *primo = sessione->navigatore->schermoCorrente();
    QCoreApplication::processEvents();
    primo->repaint();
    riportaResidente("pronto");

    auto *avvio = primo->findChild<QPushButton *>(QStringLiteral("BottoneAvvio"));
    if (!avvio)
        return 1;
    avvio->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QWidget *menu = sessione->navigatore->schermoCorrente();
    if (!qobject_cast<FormMenu *>(menu))
        return 1;
    menu->repaint();
    riportaResidente("menu");
    return 0;
}

struct Fase {
    QList<double> rss, pss, uss;
    void aggiungi(const QByteArray &riga)
    {
        const QList<QByteArray> c = riga.simplified().split(' ');
        rss << c.value(1).toDouble();
        pss << c.value(2).toDouble();
        uss << c.value(3).toDouble();
    }
};

double mediana(QList<double> v)
{
    if (v.isEmpty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

struct Avvii {
    QList<double> ms;
    Fase pronto, menu;
};

constexpr int kAvvii = 7;

// One start of a child process, to its first screen painted as the parent sees it (loading the
// libraries counts too), with the resident sizes it reports.
void unAvvioFiglio(const QString &programma, const QStringList &argomenti, Avvii &a)
{
    QProcess figlio;
    QElapsedTimer t;
    t.start();
    figlio.start(programma, argomenti);
    while (!figlio.canReadLine() && figlio.waitForReadyRead(30000)) {
    }
    a.ms << double(t.nsecsElapsed()) / 1e6;
    a.pronto.aggiungi(figlio.readLine());
    figlio.waitForFinished(30000);
    const QByteArray resto = figlio.readAll();
    if (resto.startsWith("menu"))
        a.menu.aggiungi(resto);
}

void stampaFase(const char *dove, const Fase &lessivo, const Fase &nuda)
{
    std::printf("residente %s (mediana di %d): Lessivo RSS %.1f MB (PSS %.1f, USS %.1f), "
                "finestra nuda RSS %.1f MB (PSS %.1f, USS %.1f), rapporto RSS %.2f\n",
                dove, kAvvii, mediana(lessivo.rss) / 1024, mediana(lessivo.pss) / 1024,
                mediana(lessivo.uss) / 1024, mediana(nuda.rss) / 1024, mediana(nuda.pss) / 1024,
                mediana(nuda.uss) / 1024, mediana(lessivo.rss) / mediana(nuda.rss));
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
    Aspetto::prepara(app);
    if (modo == "--avvio")
        return unAvvio(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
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

    // The two kinds of start alternate, so that the machine's load falls on both alike.
    // The children start with the settings folder of this run, which has its settings file as
    // after the first "Esci".
    SalvaImpostazioni(sessione->stato->impostazioni, o.cartellaImpostazioni);
    const QStringList avvio{QStringLiteral("--avvio"), o.cartellaImpostazioni};
    const QString nuda =
        QCoreApplication::applicationDirPath() + QStringLiteral("/bench_finestra_nuda");
    Avvii lessivo, finestra, scartati;
    // One start of each first, not counted: the files come into the page cache.
    unAvvioFiglio(QCoreApplication::applicationFilePath(), avvio, scartati);
    unAvvioFiglio(nuda, {}, scartati);
    for (int i = 0; i < kAvvii; ++i) {
        unAvvioFiglio(QCoreApplication::applicationFilePath(), avvio, lessivo);
        unAvvioFiglio(nuda, {}, finestra);
    }
    const double msLessivo = mediana(lessivo.ms);
    const double msNuda = mediana(finestra.ms);
    const double rapporto = msNuda > 0 ? msLessivo / msNuda : 0;
    std::printf("avvio (mediana di %d): Lessivo %.0f ms, finestra Qt nuda %.0f ms, rapporto "
                "%.2f\n",
                kAvvii, msLessivo, msNuda, rapporto);
    tuttoOk &= esito(rapporto > 0 && rapporto <= 1.5, "avvio entro 1,5 volte una finestra nuda");
    stampaFase("al primo schermo", lessivo.pronto, finestra.pronto);
    stampaFase("al menu", lessivo.menu, finestra.pronto);
    const double nudaRss = mediana(finestra.pronto.rss);
    tuttoOk &= esito(nudaRss > 0 && mediana(lessivo.pronto.rss) <= 1.3 * nudaRss,
                     "residente al primo schermo entro 1,3 volte una finestra nuda");
    tuttoOk &= esito(nudaRss > 0 && mediana(lessivo.menu.rss) <= 1.3 * nudaRss,
                     "residente al menu entro 1,3 volte una finestra nuda");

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
