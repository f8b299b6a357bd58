// How long the exercise waits for a feedback sound: the first sound (which loads the file),
// the sounds after it, and a missing file. None may hold the exercise (target: under 20 ms each),
// also on a machine without a sound device. The player's module is loaded first, as the opening
// of an exercise does; that time is shown apart. Then the clicks of the highlight's steps, on a
// player of their own as the program gives them, between the sounds of the answers.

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
    RiproduttoreDiSistema passi(programma);
    qint64 peggiore = 0;
    const struct {
        RiproduttoreSuoni *su;
        const char *nome;
    } suoni[] = {
        {&riproduttore, "si1.wav"},  {&riproduttore, "si2.wav"},   {&riproduttore, "no.wav"},
        {&riproduttore, "si1.wav"},  {&riproduttore, "manca.wav"}, {&riproduttore, "si3.wav"},
        {&passi, "passogruppo.wav"}, {&passi, "passo.wav"},        {&riproduttore, "si2.wav"},
        {&passi, "passo.wav"},       {&passi, "passogruppo.wav"}};
    for (const auto &[su, nome] : suoni) {
        QElapsedTimer t;
        t.start();
        su->riproduci(cartella + QString::fromLatin1(nome));
        const qint64 ms = t.elapsed();
        peggiore = std::max(peggiore, ms);
        std::printf("%-16s %lld ms\n", nome, qlonglong(ms));
        QCoreApplication::processEvents();
    }
    std::printf("attesa peggiore %lld ms: %s\n", qlonglong(peggiore),
                peggiore < 20 ? "OK" : "FUORI OBIETTIVO");
    QTimer::singleShot(1000, &app, &QCoreApplication::quit);
    app.exec();
    return peggiore < 20 ? 0 : 1;
}
