#pragma once
// What the store keeps of a pupil's work: each visit to an exercise and each turn finished in
// it. Times are milliseconds since the epoch (UTC), as the clock of the PC gave them.

#include "core/modoinput.h"

#include <QString>
#include <QUuid>

struct VisitaEsercizio {
    // Made on this PC, so that a visit written again after a failed write is the same visit.
    QUuid chiave;
    QUuid alunno;      // the pupil's key
    QString esercizio; // as the main menu names it
    QString lista;     // the path of the list in use
    ModoInput modo = ModoMouse;
    qint64 inizio = 0;
    qint64 fine = 0; // 0: not closed; the end of its last turn stands for it
};

struct TurnoSvolto {
    QUuid chiave; // as the visit's: a turn written twice is stored once
    QString frase;
    bool giusto = false;
    qint16 errati = 0; // the wrong tries before the turn was complete
    qint64 tempo = 0;  // milliseconds from the start of the turn to its end
    qint64 quando = 0; // when it ended
    // With "Ripasso": the sentence as the review boxes know it and its box after the turn, with
    // the turn's number on the list (scatola 0: the turn was drawn blindly).
    QString testoRipasso;
    qint16 scatola = 0;
    qint32 ultimoRipasso = -1;
};
