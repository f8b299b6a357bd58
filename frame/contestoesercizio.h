#pragma once
// What an exercise screen is given when it opens: the module-wide state, the sounds, the
// reader that speaks the highlighted choice and the review boxes of the pupil at work.

class FonteRipasso;
class Lettore;
class Suoni;
struct StatoApplicazione;

struct ContestoEsercizio {
    StatoApplicazione &stato;
    Suoni &suoni;
    Lettore &lettore;
    FonteRipasso *ripasso; // null: every draw is blind
};
