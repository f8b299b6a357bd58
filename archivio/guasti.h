#pragma once
// Why the store failed, from SQLite's result code, and what the teacher is told about it.

#include <QSqlError>
#include <QString>

namespace Guasti {

enum class Tipo {
    Nessuno,
    Danneggiato,   // not a database, or its pages do not hold together
    Occupato,      // another copy (on a server, another PC) holds the store past the wait
    Pieno,         // the disk (or the file-size limit) took no more bytes
    NonScrivibile, // the folder or the file may not be written
    PiuRecente,    // written by a later version of the program
    Vincolo,       // the row refers to what is no longer there (a pupil removed meanwhile)
    SenzaDriver,   // Qt's SQLite driver is not installed
    Riservato,     // the pupils' folder is reserved to a group this account is not in
    // A school's server:
    Irraggiungibile,     // not reached: the network, the server stopped, a connection lost
    Rifiutato,           // the server refused the user or the password
    ServizioSconosciuto, // the service name is not in libpq's service file
    SenzaDriverServer,   // Qt's PostgreSQL driver is not installed
    // The server answered, but its TLS certificate was refused (another authority, another
    // name, expired, no root certificate on the PC) or it offers no TLS where the service
    // asks for it.
    CertificatoRifiutato,
    // The server's database is not prepared for this version of the program (no tables, older
    // ones this login may not change), or this login lacks a right it needs: the
    // administrator's to mend.
    NonPreparato,
    Altro,
};

// SQLite's primary result code carried by a Qt SQL error; 0 when there is none.
int codiceSqlite(const QSqlError &errore);
Tipo tipo(const QSqlError &errore);
// The same for an error of the school's server, from its SQLSTATE and libpq's message.
Tipo tipoServer(const QSqlError &errore);
// The server refused a statement for what it holds (a value it cannot take, a statement it
// cannot read): sent again, it would be refused again.
bool rifiutoPerContenuto(const QSqlError &errore);

// The reason, in a sentence the teacher can act on; SQLite's own text for an unknown cause.
QString motivo(Tipo tipo, const QSqlError &errore);
// The one message of a store that takes no results: why, and that the exercises go on.
QString messaggioRisultati(const QString &motivo);
// What the teacher reads of a test of the school's server.
QString messaggioServer(const QString &servizio, Tipo tipo, const QSqlError &errore);
// What PostgreSQL said, for the administrator: its first line without the severity, and the
// SQLSTATE ("permission denied for schema public (42501)"); "" when it said nothing.
QString parolePostgres(const QSqlError &errore);
// The message of a damaged store set aside and started anew: what was brought into the new one
// (`interi` false when some of it could not be read), and how long the copy is kept.
QString messaggioMessoDaParte(const QString &nuovoNome, int alunni, int frasi, bool interi);

} // namespace Guasti
