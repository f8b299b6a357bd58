// How long the exercise waits for a feedback sound: the first sound (which loads the file),
// the sounds after it, and a missing file. None may hold the exercise (target: under 20 ms each),
// also on a machine without a sound device.

#include "frame/suoni.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString cartella =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../lessivo/suoni/");
    RiproduttoreQt riproduttore;
    qint64 peggiore = 0;
    for (const char *nome : {"si1.wav", "si2.wav", "no.wav", "si1.wav", "manca.wav", "si3.wav"}) {
        QElapsedTimer t;
        t.start();
        riproduttore.riproduci(cartella + QString::fromLatin1(nome));
        const qint64 ms = t.elapsed();
        peggiore = std::max(peggiore, ms);
        std::printf("%-10s %lld ms\n", nome, qlonglong(ms));
        QCoreApplication::processEvents();
    }
    std::printf("attesa peggiore %lld ms: %s\n", qlonglong(peggiore),
                peggiore < 20 ? "OK" : "FUORI OBIETTIVO");
    QTimer::singleShot(1000, &app, &QCoreApplication::quit);
    app.exec();
    return peggiore < 20 ? 0 : 1;
}
