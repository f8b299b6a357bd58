#pragma once
// Looks into a store as an outsider would: its own connection, plain SQL; on a store file, or
// on the school's server of a store that has one.

#include "archivio/archivio.h"
#include "archivio/risultati.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QTest>
#include <QUuid>
#include <QVariant>
#include <optional>

class SguardoArchivio
{
  public:
    explicit SguardoArchivio(const QString &percorso)
        : m_nome(QStringLiteral("sguardo-") + QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nome);
        db.setDatabaseName(percorso);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (!db.open())
            qFatal("cannot open %s", qPrintable(percorso));
    }
    explicit SguardoArchivio(const Archivio &archivio)
        : m_nome(QStringLiteral("sguardo-") + QUuid::createUuid().toString())
    {
        if (!archivio.suServer()) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nome);
            db.setDatabaseName(archivio.percorso());
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
            if (!db.open())
                qFatal("cannot open %s", qPrintable(archivio.percorso()));
            return;
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_nome);
        db.setConnectOptions(QStringLiteral("service=") + archivio.servizio());
        if (!db.open())
            qFatal("cannot reach %s: %s", qPrintable(archivio.servizio()),
                   qPrintable(db.lastError().text()));
    }
    ~SguardoArchivio()
    {
        QSqlDatabase::database(m_nome, false).close();
        QSqlDatabase::removeDatabase(m_nome);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_nome, false); }
    // The first value of the first row; an invalid value when the query fails.
    QVariant valore(const QString &sql) const
    {
        QSqlQuery q(db());
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0);
    }
    qint64 conta(const QString &sql) const { return valore(sql).toLongLong(); }
    bool esegui(const QString &sql) const
    {
        QSqlQuery q(db());
        return q.exec(sql);
    }

  private:
    QString m_nome;
};

// A visit starting now and a turn ending now, right at the first try, for the tests that write
// many of them from child processes.
inline VisitaEsercizio visitaDiOra(const QUuid &alunno)
{
    VisitaEsercizio v;
    v.alunno = alunno;
    v.esercizio = QStringLiteral("L'ordine delle parole");
    v.lista = QStringLiteral("/var/lib/lessivo/testivorbel/frasi da ordinare/lista.txt");
    v.modo = ModoScansioneManuale;
    v.inizio = QDateTime::currentMSecsSinceEpoch();
    return v;
}

inline TurnoSvolto turnoDiOra(const QString &frase)
{
    TurnoSvolto t;
    t.frase = frase;
    t.giusto = true;
    t.tempo = 2500;
    t.quando = QDateTime::currentMSecsSinceEpoch();
    return t;
}

// The pupils as the store gives them once it knows them: with a school's server and no copy of
// its pupils on the PC yet, after the sending thread has read them (or failed to).
inline std::optional<QList<Alunno>> alunniLetti(Archivio &archivio)
{
    std::optional<QList<Alunno>> elenco = archivio.alunni();
    if (!archivio.alunniInLettura())
        return elenco;
    const QDeadlineTimer limite(30000);
    while (archivio.alunniInLettura() && !limite.hasExpired())
        QTest::qWait(5);
    return archivio.alunni();
}
inline std::optional<QList<Alunno>> alunniLetti(Archivio &&archivio)
{
    return alunniLetti(archivio);
}

// A teacher's screen that reads the store (FormAndamento, FormClasse) once it has drawn what it
// read: with a school's server the sending thread answers later.
template <typename Schermo> bool lettoDallArchivio(const Schermo *schermo)
{
    const QDeadlineTimer limite(30000);
    while (schermo->inLettura() && !limite.hasExpired())
        QTest::qWait(5);
    return !schermo->inLettura();
}
