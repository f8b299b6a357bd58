#pragma once
// A pupil as the teacher makes them: a name or nickname, a class, and their own settings, which
// replace the guest's while they work. A pupil is known by the key made when they were added,
// the same in every copy of their record (the school's server and the PC's copy of it): the
// row numbers of one store mean nothing in another.

#include "core/impostazioni.h"
#include "core/impostazioniaccesso.h"

#include <QString>
#include <QUuid>

struct Alunno {
    QUuid chiave; // null until stored
    QString nome;
    QString classe;
    Impostazioni impostazioni;
    ImpostazioniAccesso accesso;
};
