#include "salvataggio.h"

#include "core/statoapplicazione.h"
#include "platform/messaggi.h"

#include <QStringList>

bool salvaImpostazioniConAvviso(QWidget *parent, const StatoApplicazione &stato)
{
    // Both files are written whatever becomes of the other; one message names what failed.
    QStringList falliti;
    if (!SalvaImpostazioni(stato.impostazioni, stato.cartellaImpostazioni))
        falliti << stato.percorsoImpostazioni();
    if (!SalvaImpostazioniAccesso(stato.accesso, stato.cartellaImpostazioni))
        falliti << stato.percorsoAccesso();
    if (falliti.isEmpty())
        return true;
    Messaggi::errore(parent, QStringLiteral("Non è stato possibile salvare le impostazioni nel "
                                            "file %1.\r\nLe scelte fatte valgono fino alla "
                                            "chiusura del programma.")
                                 .arg(falliti.join(QStringLiteral(" e nel file "))));
    return false;
}
