#include "registro.h"

#include "componisoggettopredicato/form1.h"
#include "componisoggettopredicato/form2.h"
#include "core/statoapplicazione.h"
#include "scoring/contestoesercizio.h"

namespace {
template <class Schermo> QWidget *crea(ContestoEsercizio &contesto)
{
    return new Schermo(contesto);
}
} // namespace

const std::vector<VoceEsercizio> &registroEsercizi()
{
    static const std::vector<VoceEsercizio> registro = {
        {1, "Componi soggetto e predicato", &crea<Form1>, &crea<Form1s>},
        {2, "Componi predicato e soggetto", &crea<Form2>, &crea<Form2s>},
    };
    return registro;
}

const VoceEsercizio *esercizioDellaVoce(int voce)
{
    for (const VoceEsercizio &e : registroEsercizi())
        if (e.voce == voce)
            return &e;
    return nullptr;
}

QWidget *creaSchermoEsercizio(int voce, ContestoEsercizio &contesto)
{
    const VoceEsercizio *e = esercizioDellaVoce(voce);
    if (!e)
        return nullptr;
    const bool mouse = contesto.stato.impostazioni.modalita() == ModoMouse;
    return (mouse ? e->mouse : e->scansione)(contesto);
}
