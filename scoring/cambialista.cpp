/*
 * Changes the list an exercise uses: stops the timer, obtains a path, stores it in the settings,
 * then loads the list, restarts the timer and begins a new turn. The screen supplies these steps
 * as callbacks, and an empty one is skipped.
 */
#include "cambialista.h"

#include "core/statoapplicazione.h"
#include "platform/finestrafile.h"

#include "platform/messaggi.h"

#include <QCoreApplication>

QString didascaliaCambiaLista(bool schermoEspansioni)
{
    return schermoEspansioni ? QStringLiteral("Modifica lista in uso")
                             : QStringLiteral("Modifica archivio in uso");
}

bool eseguiCambiaLista(QWidget *owner, StatoApplicazione &stato, const ComandoCambiaLista &cmd)
{
    if (cmd.fermaTimer)
        cmd.fermaTimer();

    const QString cartella = cartellaLista(stato.cartellaProgramma, cmd.tipo);
    QString scelto;
    if (cmd.scegli) {
        scelto = cmd.scegli(owner, cartella);
    } else {
        // One filter pair: the label and the pattern each end with a null character.
        const QString filtro = cmd.schermoEspansioni ? QStringLiteral("*.TXT") + QChar(u'\0') +
                                                           QStringLiteral("*.txt") + QChar(u'\0')
                                                     : filtroFileDiTesto();
        scelto = FinestraFile(owner, FinestraApri, QStringLiteral("Apri"), QString(), filtro,
                              cartella, QStringLiteral("txt"));
    }

    // A reference into the settings: caricaLista receives no path, so the field must be set before
    // it runs.
    QString &campo = stato.impostazioni.percorso(cmd.tipo);
    if (cmd.schermoEspansioni)
        campo = scelto;
    if (scelto.isEmpty()) {
        Messaggi::errore(owner, QStringLiteral("Non hai scelto nessuna lista!"));
        return false;
    }
    campo = scelto;
    if (cmd.caricaLista)
        cmd.caricaLista();
    if (cmd.avviaTimer) {
        // Pending events are handled while the timer is still stopped.
        if (cmd.eventiPrimaDelTimer)
            QCoreApplication::processEvents();
        cmd.avviaTimer();
    }
    if (cmd.nuovoTurno)
        cmd.nuovoTurno();
    return true;
}
