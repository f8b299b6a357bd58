#pragma once
// What an exercise screen is given when it opens: the module-wide state, the sounds and the
// reader that speaks the highlighted choice.

class Lettore;
class Suoni;
struct StatoApplicazione;

struct ContestoEsercizio {
    StatoApplicazione &stato;
    Suoni &suoni;
    Lettore &lettore;
};
