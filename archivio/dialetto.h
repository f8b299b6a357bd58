#pragma once
// The few places where the PC's SQLite file and a school's PostgreSQL server speak SQL
// differently. Everything else, tables and statements, is written once for both.

#include <QString>
#include <QStringList>

struct Dialetto {
    enum class Motore { Sqlite, Postgres };
    Motore motore = Motore::Sqlite;

    // The server's lock that every PC's writes take, the same number on every PC.
    static constexpr qint64 kBloccoScuola = 7166201;
    // How long a write waits for that lock before it gives up for this round: a PC that holds
    // it (stuck, or gone without a word) must not hold every other PC's sending thread.
    static constexpr int kAttesaBloccoMs = 5000;
    // How long the server keeps a session of this program that is idle inside a transaction:
    // then it ends the session and its lock with it. The program's own transactions never wait
    // between their statements; a PC that froze or vanished in the middle of one does.
    static constexpr int kInattivitaTransazioneMs = 10000;

    static Dialetto sqlite() { return {Motore::Sqlite}; }
    static Dialetto postgres() { return {Motore::Postgres}; }
    bool server() const { return motore == Motore::Postgres; }

    // Qt SQL's driver name.
    QString driver() const;
    // A table's statement with the types of this engine: {ID} a row number given by the store,
    // {BLOB} bytes, {INTERO} a 64-bit integer (times in milliseconds since the epoch).
    QString tabella(const QString &sql) const;
    // The statements that open a write transaction which no other writer can enter before its
    // end: SQLite takes the file's write lock, the server a lock of the store's own, waited for
    // at most kAttesaBloccoMs.
    QStringList inizioEsclusivo() const;
    // What a new session of the server is told before its first statement.
    QStringList impostazioniSessione() const;
    // Counts the tables of that name (0 or 1).
    QString contaTabella() const;
    // The greater of two values.
    QString maggiore(const QString &a, const QString &b) const;
    // The day of the PC's calendar (yyyy-MM-dd) of a time in milliseconds since the epoch. On
    // the server the session's time zone is the PC's (set when the connection opens).
    QString giorno(const QString &millisecondi) const;
};
