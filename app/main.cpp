// Lessivo: exercises on the structure of the Italian sentence.

#include "aspetto.h"
#include "avvio.h"
#include "platform/ripetizionerilevabile.h"

#include <QApplication>

#ifndef LESSIVO_CARTELLA_IMPOSTAZIONI
#error "LESSIVO_CARTELLA_IMPOSTAZIONI must name the settings folder"
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Aspetto::prepara(app);
    // On X11 a held key comes as repeated presses and one release: no repeat pair to misread.
    chiediRipetizioneRilevabile();

    OpzioniAvvio opzioni;
    opzioni.cartellaImpostazioni = QStringLiteral(LESSIVO_CARTELLA_IMPOSTAZIONI);
    // The folder of the executable's real file (on Linux Qt reads /proc/self/exe), so a link on
    // the PATH, as the installed /usr/bin/lessivo, starts the same program folder.
    opzioni.cartellaProgramma = QCoreApplication::applicationDirPath();
    // One lock per user of the machine, where only that user can write; a crashed run's lock
    // names a dead process and is taken over.
    opzioni.fileBlocco = percorsoBloccoUtente();
    auto sessione = AvvioProgramma(opzioni);
    if (!sessione)
        return 0;
    return app.exec();
}
