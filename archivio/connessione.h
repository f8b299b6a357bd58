#pragma once
// One named connection of Qt SQL to a store (the PC's file or a school's server), made with its
// owner and removed with it, and the plumbing of its statements.

#include "archivio/dialetto.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

class Connessione
{
  public:
    // Not opened yet: the store opens it when first needed.
    explicit Connessione(const Dialetto &dialetto);
    // Closed and removed; no statement is sent.
    ~Connessione();
    Connessione(const Connessione &) = delete;
    Connessione &operator=(const Connessione &) = delete;

    QSqlDatabase db() const;
    void chiudi();
    // One statement; false with its error, also when the driver has closed the connection (a
    // server that cut it), when nothing is sent.
    static bool esegui(const QSqlDatabase &db, const QString &sql, QSqlError *errore);
    bool esegui(const QString &sql, QSqlError *errore) const { return esegui(db(), sql, errore); }

  private:
    QString m_nome;
};
