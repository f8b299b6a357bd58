#include "schermiesercizi.h"

QWidget *creaSchermoEsercizio(int, StatoApplicazione &, Navigazione &)
{
    return nullptr;
}
