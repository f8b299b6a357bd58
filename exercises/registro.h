#pragma once
// The exercises of the main menu, one row each: the menu entry that opens it, its title, its
// mouse screen and its scanning screen. The menu, the navigator and the tests go through this
// table; a new exercise is one more row.

#include <QWidget>
#include <vector>

struct ContestoEsercizio;

struct VoceEsercizio {
    using Crea = QWidget *(*)(ContestoEsercizio &);
    int voce; // the entry of the main menu
    const char *titolo;
    Crea mouse;     // opened in ModoMouse
    Crea scansione; // opened in the three keyboard modes
};

const std::vector<VoceEsercizio> &registroEsercizi();
// The row of menu entry `voce`; null for an entry without an exercise.
const VoceEsercizio *esercizioDellaVoce(int voce);

// The screen that menu entry `voce` opens for the input mode in use; null for an entry whose
// exercise has no screen.
QWidget *creaSchermoEsercizio(int voce, ContestoEsercizio &contesto);
