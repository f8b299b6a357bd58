#include "transazione.h"

#include <QSqlQuery>

Transazione::Transazione(QSqlDatabase db, const Dialetto &dialetto) : m_db(std::move(db))
{
    m_aperta = true;
    for (const QString &sql : dialetto.inizioEsclusivo()) {
        if (!esegui(sql)) {
            annulla();
            return;
        }
    }
}

Transazione::~Transazione() { annulla(); }

bool Transazione::esegui(const QString &sql)
{
    // A connection the server cut is closed by the driver: nothing more to send on it.
    if (!m_db.isOpen()) {
        m_errore =
            QSqlError(QString(), QStringLiteral("connessione chiusa"), QSqlError::ConnectionError);
        return false;
    }
    QSqlQuery q(m_db);
    if (q.exec(sql))
        return true;
    m_errore = q.lastError();
    return false;
}

bool Transazione::conferma()
{
    if (!m_aperta)
        return false;
    if (esegui(QStringLiteral("COMMIT"))) {
        m_aperta = false;
        return true;
    }
    annulla();
    return false;
}

void Transazione::annulla()
{
    if (!m_aperta)
        return;
    m_aperta = false;
    // Fails harmlessly when the store has already rolled it back itself.
    if (m_db.isOpen()) {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
    }
}
