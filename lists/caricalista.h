#pragma once
// The list loader: reads the list in use into records, falling back to the kind's default list
// when the path is empty or names a missing file.

#include "frase.h"

#include <QList>
#include <QString>

constexpr int kMassimoFrasi = 500;

struct EsitoCaricamento {
    int frasiNelFile = 0;     // records in the file, also those past the 500 kept
    bool troncata = false;    // the file held more than 500 records: the first 500 are kept
    bool incompleta = false;  // the file ended inside its last record: its missing fields are empty
    bool illeggibile = false; // neither the list in use nor the default could be read
    bool predefinita = false; // the path was put back to the default list
};

struct ListaCaricata {
    QList<Frase> frasi; // at most kMassimoFrasi, in the file's order
    EsitoCaricamento esito;
};

// `percorso` is the settings field of the list in use and is changed by the fall-back.
// `campi` names the member each field of a record fills, in the order of the fields; the members
// it does not name stay empty.
ListaCaricata CaricaLista(QString &percorso, const QString &predefinito, const CampiFrase &campi);
