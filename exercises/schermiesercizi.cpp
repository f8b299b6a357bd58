/*
 * Creates a new screen for menu entry 1 or 2, reading the input mode once per call.
 */
#include "schermiesercizi.h"

#include "core/statoapplicazione.h"
#include "componisoggettopredicato/form1.h"
#include "componisoggettopredicato/form2.h"
#include "scoring/contestoesercizio.h"

QWidget *creaSchermoEsercizio(int voce, ContestoEsercizio &contesto)
{
    const bool mouse = contesto.stato.impostazioni.modalita() == ModoMouse;
    switch (voce) {
    case 1:
        // The cast gives both branches one type, since the conditional cannot join pointers to two
        // different classes by itself.
        return mouse ? static_cast<QWidget *>(new Form1(contesto)) : new Form1s(contesto);
    case 2:
        return mouse ? static_cast<QWidget *>(new Form2(contesto)) : new Form2s(contesto);
    default:
        return nullptr;
    }
}
