#pragma once
// One write transaction on a connection of the store, begun so that no other writer enters it
// before its end (the dialect's exclusive start: SQLite's write lock, the server's lock of the
// store). Confirmed by `conferma`; rolled back as it goes out of scope unconfirmed, so that no
// early return leaves a transaction open on the connection.

#include "archivio/dialetto.h"

#include <QSqlDatabase>
#include <QSqlError>

class Transazione
{
  public:
    Transazione(QSqlDatabase db, const Dialetto &dialetto);
    ~Transazione();
    Transazione(const Transazione &) = delete;
    Transazione &operator=(const Transazione &) = delete;

    // False, with `errore`, when it could not begin.
    bool iniziata() const { return m_aperta; }
    // COMMIT; false, with `errore`, when the store did not take it (rolled back then).
    bool conferma();
    // Rolled back now, before the end of the scope.
    void annulla();
    const QSqlError &errore() const { return m_errore; }

  private:
    bool esegui(const QString &sql);

    QSqlDatabase m_db;
    bool m_aperta = false;
    QSqlError m_errore;
};
