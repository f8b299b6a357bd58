/*
 * Turns a menu entry's number into a new exercise screen, by finding its row in one constant table
 * and calling the row's mouse or scanning creator.
 */
#include "registro.h"

#include "abbina/form3.h"
#include "componiespansione/form6.h"
#include "componisoggettopredicato/form1.h"
#include "componisoggettopredicato/form2.h"
#include "core/statoapplicazione.h"
#include "domande/form7.h"
#include "frame/contestoesercizio.h"
#include "ordineparole/form8.h"
#include "riconosci/form4.h"
#include "riconosci/form5.h"

namespace {
// A constructor has no address to store, so each screen class gets a plain function of the one
// type the table holds.
template <class Schermo> SchermoEsercizio *crea(ContestoEsercizio &contesto)
{
    return new Schermo(contesto);
}
} // namespace

// Built on the first call and constant from then on, so pointers to its rows stay valid until the
// program ends.
const std::vector<VoceEsercizio> &registroEsercizi()
{
    // The captions are the menu's.
    static const std::vector<VoceEsercizio> registro = {
        {0, "L'ordine delle parole", &crea<Form8>, &crea<Form8>},
        {1, "Componi soggetto/predicato", &crea<Form1>, &crea<Form1s>},
        {2, "Componi predicato/soggetto", &crea<Form2>, &crea<Form2s>},
        {3, "Abbina soggetto/predicato", &crea<Form3>, &crea<Form3s>},
        {4, "Riconosci il soggetto", &crea<Form4>, &crea<Form4s>},
        {5, "Riconosci il predicato", &crea<Form5>, &crea<Form5s>},
        {6, "Componi soggetto/predicato/espansione", &crea<Form6>, &crea<Form6s>},
        {7, "A quale domanda rispondono le espansioni", &crea<Form7>, &crea<Form7s>},
    };
    return registro;
}

const VoceEsercizio *esercizioDellaVoce(int voce)
{
    // By reference: the address of a copy would dangle after the return.
    for (const VoceEsercizio &e : registroEsercizi())
        if (e.voce == voce)
            return &e;
    return nullptr;
}

SchermoEsercizio *creaSchermoEsercizio(int voce, ContestoEsercizio &contesto)
{
    const VoceEsercizio *e = esercizioDellaVoce(voce);
    if (!e)
        return nullptr;
    // Entry 3 gives Form3 in ModoMouse and Form3s in any other mode.
    const bool mouse = contesto.stato.impostazioni.modalita() == ModoMouse;
    return (mouse ? e->mouse : e->scansione)(contesto);
}
