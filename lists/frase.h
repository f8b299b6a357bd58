#pragma once
// One record of a sentence list, as the exercises use it. The list kinds differ in how many
// fields a record has and what each field means: the loader is told which member each field
// fills.

#include <QList>
#include <QString>

struct Frase {
    QString soggetto;
    QString predicato;
    QString espansione;
    // The word-order list's sentence; the expansion list's minimal sentence.
    QString frase;
    // The expansion list's question word, the one the expansion answers.
    QString domanda;
};

// The member that each field of a record fills, in the order of the fields.
using CampiFrase = QList<QString Frase::*>;
