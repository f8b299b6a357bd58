#include "schermiesercizi.h"

QWidget *creaSchermoEsercizio(int, ContestoEsercizio &)
{
    return nullptr;
}
