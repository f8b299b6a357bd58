#pragma once
// The tables of the store and the steps that bring a file of any earlier version, down to an
// empty one, to the version this program writes.

#include "archivio/dialetto.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace Schema {

// The version this program writes and reads.
constexpr int kVersione = 5;

struct Esito {
    bool ok = false;
    int trovata = 0;  // the version the file had
    QSqlError errore; // why a step failed
    // On a server: the tables are missing or older, and this login may not make them (the
    // school's administrator prepares them); nothing was tried.
    bool daPreparare = false;
    bool piuRecente() const { return trovata > kVersione; }
};

// Each step in a transaction of its own, taken before the version is read, so that two copies
// opening one new file make the tables once. A file of a later version is left as it is. On a
// server the steps are made only by a login that may: the one that owns the tables (or, for
// none yet, may create in the schema); the PCs' role of a prepared server never tries.
Esito aggiorna(QSqlDatabase &db, const Dialetto &dialetto = Dialetto::sqlite());
// The version of the file; 0 for an empty one; -1 when it cannot be read.
int versione(QSqlDatabase &db, const Dialetto &dialetto = Dialetto::sqlite(),
             QSqlError *errore = nullptr);

} // namespace Schema
