#pragma once
// The exercises of the main menu, one row each, in menu order: the menu entry that opens it, its
// caption, its mouse screen and its scanning screen. The menu, the navigator and the tests go
// through this table; a new exercise fills in its row.

#include <vector>

class SchermoEsercizio;
struct ContestoEsercizio;

struct VoceEsercizio {
    using Crea = SchermoEsercizio *(*)(ContestoEsercizio &);
    int voce;           // the entry of the main menu
    const char *titolo; // its caption in the main menu
    Crea mouse;         // opened in ModoMouse
    Crea scansione;     // opened in the three keyboard modes (the same screen for word order)
};

const std::vector<VoceEsercizio> &registroEsercizi();
// The row of menu entry `voce`; null for an entry without an exercise.
const VoceEsercizio *esercizioDellaVoce(int voce);

// The screen that menu entry `voce` opens for the input mode in use; null for an entry without an
// exercise ("Esci").
SchermoEsercizio *creaSchermoEsercizio(int voce, ContestoEsercizio &contesto);
