/*
 * Runs the dialect's opening statements, then ends the transaction once, by COMMIT or ROLLBACK,
 * with `m_aperta` telling whether an end is still due.
 */
#include "transazione.h"

#include "archivio/connessione.h"

#include <QSqlQuery>

Transazione::Transazione(QSqlDatabase db, const Dialetto &dialetto) : m_db(std::move(db))
{
    // Set before the first statement, so that a failure halfway through the list still gets its
    // ROLLBACK.
    m_aperta = true;
    for (const QString &sql : dialetto.inizioEsclusivo()) {
        if (!esegui(sql)) {
            annulla();
            return;
        }
    }
}

Transazione::~Transazione() { annulla(); }

bool Transazione::esegui(const QString &sql) { return Connessione::esegui(m_db, sql, &m_errore); }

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
        // A separate query, so `m_errore` keeps the original failure.
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
    }
}
