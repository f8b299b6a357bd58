#include "salvataggio.h"

#include "core/statoapplicazione.h"
#include "platform/messaggi.h"

bool salvaImpostazioniConAvviso(QWidget *parent, const StatoApplicazione &stato)
{
    if (SalvaImpostazioni(stato.impostazioni, stato.cartellaImpostazioni))
        return true;
    Messaggi::errore(parent, QStringLiteral("Non è stato possibile salvare le impostazioni nel "
                                            "file %1.\r\nLe scelte fatte valgono fino alla "
                                            "chiusura del programma.")
                                 .arg(stato.percorsoImpostazioni()));
    return false;
}
