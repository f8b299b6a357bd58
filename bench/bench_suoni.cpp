// How long the exercise waits for a feedback sound: the first sound (which loads the file),
// the sounds after it, and a missing file. None may hold the exercise (target: under 20 ms each),
// also on a machine without a sound device. The player's module is loaded first, as the opening
// of an exercise does; that time is shown apart.

#include "frame/suoni.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString programma =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../lessivo");
    const QString cartella = programma + QStringLiteral("/suoni/");
    RiproduttoreDiSistema riproduttore(programma);
    QElapsedTimer preparazione;
    preparazione.start();
    riproduttore.prepara();
    std::printf("modulo dei suoni caricato in %lld ms%s\n", qlonglong(preparazione.elapsed()),
                riproduttore.caricato() ? "" : " (NON TROVATO)");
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
