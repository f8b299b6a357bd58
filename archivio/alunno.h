#pragma once
// A pupil as the teacher makes them: a name or nickname, a class, and their own settings, which
// replace the guest's while they work.

#include "core/impostazioni.h"
#include "core/impostazioniaccesso.h"

#include <QString>

struct Alunno {
    qint64 id = 0; // the store's number; 0 until stored
    QString nome;
    QString classe;
    Impostazioni impostazioni;
    ImpostazioniAccesso accesso;
};
