#pragma once
// Why the store failed, from SQLite's result code, and what the teacher is told about it.

#include <QSqlError>
#include <QString>

namespace Guasti {

enum class Tipo {
    Nessuno,
    Danneggiato,   // not a database, or its pages do not hold together
    Occupato,      // another copy holds the store for longer than the wait
    Pieno,         // the disk (or the file-size limit) took no more bytes
    NonScrivibile, // the folder or the file may not be written
    PiuRecente,    // written by a later version of the program
    Vincolo,       // the row refers to what is no longer there (a pupil removed meanwhile)
    SenzaDriver,   // Qt's SQLite driver is not installed
    Altro,
};

// SQLite's primary result code carried by a Qt SQL error; 0 when there is none.
int codiceSqlite(const QSqlError &errore);
Tipo tipo(const QSqlError &errore);

// The reason, in a sentence the teacher can act on; SQLite's own text for an unknown cause.
QString motivo(Tipo tipo, const QSqlError &errore);
// The one message of a store that takes no results: where, why, and that the exercises go on.
QString messaggioRisultati(const QString &percorso, const QString &motivo);
// The message of a damaged store set aside and started anew.
QString messaggioMessoDaParte(const QString &percorso, const QString &nuovoNome);

} // namespace Guasti
