// The cost of the teacher's password on this machine, as the program pays it on the screen's
// thread: a password checked (each try at the question), and a password set (its hash made and
// the file written), median and worst over a number of rounds, 20 by default. A check must stay
// short enough not to be felt (target: under 250 ms).

#include "core/chiavedocente.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
struct Misura {
    double mediana;
    double peggiore;
};

Misura misura(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int giri = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 20;
    QTemporaryDir cartella;
    ChiaveDocente chiave(cartella.path() + u'/');
    std::vector<double> impostate;
    std::vector<double> provate;
    for (int i = 0; i < giri; ++i) {
        QByteArray attuale = i == 0 ? QByteArray() : QByteArrayLiteral("maestra-prova");
        QByteArray nuova = QByteArrayLiteral("maestra-prova");
        QElapsedTimer t;
        t.start();
        if (chiave.cambia(attuale, nuova) != ChiaveDocente::Esito::Accettata)
            return 2;
        impostate.push_back(double(t.nsecsElapsed()) / 1e6);
        QByteArray prova = QByteArrayLiteral("maestra-prova");
        t.restart();
        if (chiave.prova(prova) != ChiaveDocente::Esito::Accettata)
            return 2;
        provate.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    QFile file(chiave.percorso());
    file.open(QIODevice::ReadOnly);
    const QByteArray hash = ChiaveDocente::leggiHash(file.readAll());
    std::printf("hash: %s\n", hash.left(hash.indexOf('$', 20)).constData());
    const Misura p = misura(provate);
    const Misura s = misura(impostate);
    std::printf("password controllata: mediana %.1f ms, peggiore %.1f ms (%d giri)\n", p.mediana,
                p.peggiore, giri);
    std::printf("password impostata:   mediana %.1f ms, peggiore %.1f ms\n", s.mediana, s.peggiore);
    const bool ok = p.peggiore < 250;
    std::printf("%s\n", ok ? "OK" : "FUORI OBIETTIVO");
    return ok ? 0 : 1;
}
