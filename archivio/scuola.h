#pragma once
// Where a PC sends its pupils' results when the school has a server: "lessivo-scuola.ini" in
// the settings folder, beside the others. It names a libpq service only; the server's address
// and the credentials stay in PostgreSQL's own pg_service.conf and password file. Without the
// file (or with an empty name) the results stay in the PC's own store.

#include <QString>
#include <QUuid>

struct ImpostazioniScuola {
    static constexpr const char *kFile = "lessivo-scuola.ini";

    QString servizio;  // the libpq service name; empty: no server
    QUuid postazione;  // this PC, as the server's list of PCs names it
    // The name the file gives when it is not a valid service name (servizio is then empty).
    QString servizioNonValido;
    bool attiva() const { return !servizio.isEmpty(); }

    static QString percorsoIn(const QString &cartellaImpostazioni);
    // Lenient: a missing, damaged or unsafe entry reads as no server; an entry that names no
    // valid service is kept in servizioNonValido, for the teacher to be told.
    static ImpostazioniScuola leggi(const QString &cartellaImpostazioni);
    // Windows-1252 with CR LF, mode 0644; false with the reason when the file cannot be written
    // (another account's file among them), the old bytes kept. An empty service removes the
    // server and keeps the PC's key.
    bool salva(const QString &cartellaImpostazioni, QString *motivo) const;

    // A service name as libpq's service file names its sections. Anything else (blanks,
    // quotes, "=") could add connection options of its own, and is refused.
    static bool nomeValido(const QString &servizio);

    // What the teacher reads when the file names a service that is not valid: the results stay
    // on this PC, and how to choose the server again. Empty when there is nothing to say.
    QString avvisoServizioNonValido() const;
};
