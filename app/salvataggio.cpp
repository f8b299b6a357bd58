#include "salvataggio.h"

#include "core/statoapplicazione.h"
#include "lists/scritturafile.h"
#include "platform/messaggi.h"

#include <QStringList>

bool salvaImpostazioniConAvviso(QWidget *parent, const StatoApplicazione &stato)
{
    // Both files are written whatever becomes of the other; one message names what failed.
    QStringList falliti;
    int errore = 0;
    if (!SalvaImpostazioni(stato.impostazioni, stato.cartellaImpostazioni, &errore))
        falliti << stato.percorsoImpostazioni();
    int erroreAccesso = 0;
    if (!SalvaImpostazioniAccesso(stato.accesso, stato.cartellaImpostazioni, &erroreAccesso))
        falliti << stato.percorsoAccesso();
    if (falliti.isEmpty())
        return true;
    const QString motivo = Testo::motivoErrore(errore ? errore : erroreAccesso);
    Messaggi::errore(parent, QStringLiteral("Non è stato possibile salvare le impostazioni nel "
                                            "file %1.%2\r\nLe scelte fatte valgono fino alla "
                                            "chiusura del programma.")
                                 .arg(falliti.join(QStringLiteral(" e nel file ")),
                                      motivo.isEmpty() ? QString() : u' ' + motivo));
    return false;
}
