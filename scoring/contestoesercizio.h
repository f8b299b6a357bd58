#pragma once
// What an exercise screen is given when it opens: the module-wide state, the sounds and the way
// back to the main menu.

#include "platform/navigazione.h"

class Suoni;
struct StatoApplicazione;

struct ContestoEsercizio {
    StatoApplicazione &stato;
    Suoni &suoni;
    Navigazione &navigazione;
};
