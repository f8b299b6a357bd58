/*
 * Holds only the name of a connection in Qt's register and looks the connection up at each use,
 * because Qt wants no QSqlDatabase copy still in use when a name is removed.
 */
#include "connessione.h"

#include <QSqlQuery>
#include <atomic>

namespace {
QString nuovoNome()
{
    // Atomic, so that two threads never get one name: addDatabase would replace the first
    // connection.
    static std::atomic<int> numero{0};
    return QStringLiteral("lessivo-archivio-%1").arg(++numero);
}
} // namespace

Connessione::Connessione(const Dialetto &dialetto) : m_nome(nuovoNome())
{
    QSqlDatabase::addDatabase(dialetto.driver(), m_nome);
}

Connessione::~Connessione()
{
    chiudi();
    QSqlDatabase::removeDatabase(m_nome);
}

// False: looking it up does not open it.
QSqlDatabase Connessione::db() const { return QSqlDatabase::database(m_nome, false); }

void Connessione::chiudi()
{
    QSqlDatabase d = db();
    d.close();
}

bool Connessione::esegui(const QSqlDatabase &db, const QString &sql, QSqlError *errore)
{
    if (!db.isOpen()) {
        *errore =
            QSqlError(QString(), QStringLiteral("connessione chiusa"), QSqlError::ConnectionError);
        return false;
    }
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    *errore = q.lastError();
    return false;
}
