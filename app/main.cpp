// Lessivo: exercises on the structure of the Italian sentence.

#include "avvio.h"
#include "aspetto.h"

#include <QApplication>
#include <QDir>

#ifndef LESSIVO_CARTELLA_IMPOSTAZIONI
#error "LESSIVO_CARTELLA_IMPOSTAZIONI must name the settings folder"
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Aspetto::prepara(app);

    OpzioniAvvio opzioni;
    opzioni.cartellaImpostazioni = QStringLiteral(LESSIVO_CARTELLA_IMPOSTAZIONI);
    opzioni.cartellaProgramma = QCoreApplication::applicationDirPath();
    opzioni.fileBlocco = QDir::tempPath() + QStringLiteral("/lessivo-%1.lock").arg(Aspetto::utente());
    auto sessione = AvvioProgramma(opzioni);
    if (!sessione)
        return 0;
    return app.exec();
}
