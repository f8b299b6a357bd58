#pragma once
// What an exercise screen is given when it opens: the module-wide state, the sounds, the reader
// that speaks the highlighted choice and the way back to the main menu.

#include "platform/navigazione.h"

class Lettore;
class Suoni;
struct StatoApplicazione;

struct ContestoEsercizio {
    StatoApplicazione &stato;
    Suoni &suoni;
    Lettore &lettore;
    Navigazione &navigazione;
};
