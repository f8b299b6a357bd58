#include "cambialista.h"

#include "lists/nomelista.h"
#include "platform/finestrafile.h"
#include "platform/messaggi.h"

QString didascaliaCambiaLista(bool schermoEspansioni)
{
    return schermoEspansioni ? QStringLiteral("Modifica lista in uso")
                             : QStringLiteral("Modifica archivio in uso");
}

std::optional<QString> scegliLista(QWidget *owner, const QString &cartellaProgramma,
                                   const ComandoCambiaLista &cmd)
{
    const QString cartella = cartellaLista(cartellaProgramma, cmd.tipo);
    QString scelto;
    if (cmd.scegli) {
        scelto = cmd.scegli(owner, cartella);
    } else {
        const QString filtro = cmd.schermoEspansioni ? QStringLiteral("*.TXT") + QChar(u'\0') +
                                                           QStringLiteral("*.txt") + QChar(u'\0')
                                                     : filtroFileDiTesto();
        scelto = FinestraFile(owner, FinestraApri, QStringLiteral("Apri"), QString(), filtro,
                              cartella, QStringLiteral("txt"));
    }

    // Refused before anything changes, on the expansion screens too.
    const QString nonUsabili = caratteriNonUsabiliNelNome(scelto);
    if (!nonUsabili.isEmpty()) {
        Messaggi::errore(owner,
                         QStringLiteral("Il nome della lista scelta o di una sua cartella contiene "
                                        "caratteri che il programma non può usare: %1\r\nScegli "
                                        "un'altra lista, oppure rinomina il file o la cartella.")
                             .arg(nonUsabili));
        return std::nullopt;
    }

    // A cancelled dialog leaves the list in use as it was, on the expansion screens too: the
    // teacher is told that no list was chosen, so the one chosen before must stay in use.
    if (scelto.isEmpty()) {
        Messaggi::errore(owner, QStringLiteral("Non hai scelto nessuna lista!"));
        return std::nullopt;
    }
    return scelto;
}
