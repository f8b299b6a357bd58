#pragma once
// What can still be read of a damaged store, brought into the new one that replaces it: the
// pupils and their settings first, then their sessions, turns and review boxes, each table as
// far as its pages read. The damaged file is only read.

#include <QSqlDatabase>
#include <QString>

struct Recuperati {
    int alunni = 0;
    int visite = 0;
    int turni = 0;
    bool interi = true; // false when a table could not be read to its end
};

// Copies into `nuovo` (a new, empty store of the current version) what `danneggiato` still
// gives.
Recuperati recupera(const QString &danneggiato, QSqlDatabase &nuovo);
