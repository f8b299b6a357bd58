#pragma once
// The throw-away PostgreSQL server of scripts/postgres-prova.sh, as the tests meet it: reached
// by service name only, as the program reaches a school's server. The test command starts one
// and exports PGSERVICEFILE, PGPASSFILE and LESSIVO_PROVA_PG; without them the tests that need
// it are skipped. Tests that use it are registered with lessivo_test_server (tests/CMakeLists.txt),
// which keeps them from running while another one has the server stopped.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLatin1String>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtGlobal>
#include <cerrno>
#include <signal.h>
#include <utility>

#ifndef LESSIVO_SORGENTE
#error "serverprova.h needs LESSIVO_SORGENTE: register the test with lessivo_test_server"
#endif

namespace ServerProva {

inline constexpr QLatin1String kServizioAmm("lessivo-prova-amm");
inline constexpr QLatin1String kServizioProva("lessivo-prova");

// The cluster's own service file, as the script wrote it: PGSERVICEFILE may already point at
// a copy made by nuovoServizio.
inline QString fileServiziOriginale()
{
    return qEnvironmentVariable("LESSIVO_PROVA_PG") + QStringLiteral("/pg_service.conf");
}

// Runs fn on a connection of its own to the service, closed and removed afterwards; false with
// the error in errore when it does not open.
template <typename F> bool conServizio(const QString &servizio, QSqlError *errore, F fn)
{
    const QString nome = QStringLiteral("serverprova-") + QUuid::createUuid().toString();
    bool aperta = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
        db.setConnectOptions(QStringLiteral("service=") + servizio);
        aperta = db.open();
        if (aperta)
            fn(db);
        else if (errore)
            *errore = db.lastError();
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return aperta;
}

// True when the test command started a server and its admin service connects. A server that was
// started and does not answer is a fault, not a reason to skip.
inline bool disponibile()
{
    if (qEnvironmentVariableIsEmpty("PGSERVICEFILE") ||
        qEnvironmentVariableIsEmpty("LESSIVO_PROVA_PG"))
        return false;
    QSqlError errore;
    if (!conServizio(kServizioAmm, &errore, [](QSqlDatabase &) {}))
        qFatal("LESSIVO_PROVA_PG is set but the service %s does not connect: %s",
               kServizioAmm.data(), qPrintable(errore.text()));
    return true;
}

// The key=value lines of one section of a service file.
inline QStringList sezione(const QString &testo, const QString &servizio)
{
    QStringList righe;
    bool dentro = false;
    for (const QString &riga : testo.split(QLatin1Char('\n'))) {
        const QString r = riga.trimmed();
        if (r.startsWith(QLatin1Char('[')))
            dentro = r == QLatin1Char('[') + servizio + QLatin1Char(']');
        else if (dentro && r.contains(QLatin1Char('=')) && !r.startsWith(QLatin1Char('#')))
            righe << r;
    }
    return righe;
}

// How the database of nuovoServizio is made, and who the service logs in as.
enum class Preparazione {
    // Prepared by scripts/scuola.sql, as a school's administrator does; the PCs' role
    // lessivo_pc, as every PC of the school.
    Scuola,
    // Empty, and lessivo_amm, its owner: the program makes the tables itself.
    VuotoProprietario,
    // Empty, and the PCs' role, which may not make the tables.
    VuotoPc,
};

inline QString servizioPer(const QString &cartellaTemporanea, const QString &database,
                           const QString &utente);

// The database name of the last nuovoServizio.
inline QString &ultimoDatabase()
{
    static QString nome;
    return nome;
}

// A new database of its own, reached by the service "lessivo-prova": writes a service file into
// cartellaTemporanea with every service of the server's one and this, and points PGSERVICEFILE
// at it for this process and its children. Empty on failure. Every service, the server's own
// too, goes with the folder: once it is removed, call ripristinaServizi() (a test's cleanup()).
// The databases earlier test processes left: those of a process that has ended, and those
// named after this process's own id (left by an ended process that had it before). A long run
// of tests on one server would otherwise fill its disk.
inline void togliDatabaseLasciati(QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT datname FROM pg_database WHERE datname LIKE 'prova\\_%'")))
        return;
    QStringList lasciati;
    while (q.next()) {
        const QString nome = q.value(0).toString();
        bool numero = false;
        const qint64 pid = nome.section(QLatin1Char('_'), 1, 1).toLongLong(&numero);
        if (numero && (pid == QCoreApplication::applicationPid() ||
                       (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)))
            lasciati << nome;
    }
    // Another test process may be dropping the same one: its failure is harmless.
    for (const QString &nome : std::as_const(lasciati))
        QSqlQuery(db).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + nome +
                           QStringLiteral(" WITH (FORCE)"));
}

inline QString nuovoServizio(const QString &cartellaTemporanea,
                             Preparazione preparazione = Preparazione::Scuola)
{
    static int contatore = 0;
    const bool primo = contatore == 0;
    const QString database =
        QStringLiteral("prova_%1_%2").arg(QCoreApplication::applicationPid()).arg(++contatore);
    ultimoDatabase() = database;
    QSqlError errore;
    bool creato = false;
    if (!conServizio(kServizioAmm, &errore,
                     [&](QSqlDatabase &db) {
                         if (primo)
                             togliDatabaseLasciati(db);
                         QSqlQuery q(db);
                         creato = q.exec(QStringLiteral("CREATE DATABASE ") + database +
                                         (preparazione == Preparazione::Scuola
                                              ? QStringLiteral(" TEMPLATE lessivo_modello")
                                              : QString()));
                         if (!creato)
                             errore = q.lastError();
                     }) ||
        !creato) {
        qWarning("cannot create the database %s: %s", qPrintable(database),
                 qPrintable(errore.text()));
        return {};
    }

    return servizioPer(cartellaTemporanea, database,
                       preparazione == Preparazione::VuotoProprietario
                           ? QStringLiteral("lessivo_amm")
                           : QStringLiteral("lessivo_pc"));
}

// The service "lessivo-prova" on that database for that user, as nuovoServizio writes it.
inline QString servizioPer(const QString &cartellaTemporanea, const QString &database,
                           const QString &utente)
{
    QFile originale(fileServiziOriginale());
    if (!originale.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(originale.fileName()));
        return {};
    }
    QString testo = QString::fromUtf8(originale.readAll());
    QStringList servizio;
    for (const QString &riga : sezione(testo, kServizioAmm)) {
        if (!riga.startsWith(QLatin1String("dbname")) && !riga.startsWith(QLatin1String("user")))
            servizio << riga;
    }
    servizio << QStringLiteral("dbname=") + database;
    servizio << QStringLiteral("user=") + utente;
    testo += QStringLiteral("\n[") + kServizioProva + QStringLiteral("]\n") +
             servizio.join(QLatin1Char('\n')) + QLatin1Char('\n');

    QFile copia(QDir(cartellaTemporanea).filePath(QStringLiteral("pg_service.conf")));
    if (!copia.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        copia.write(testo.toUtf8()) < 0 || !copia.flush()) {
        qWarning("cannot write %s", qPrintable(copia.fileName()));
        return {};
    }
    copia.close();
    qputenv("PGSERVICEFILE", QFile::encodeName(copia.fileName()));
    return QString(kServizioProva);
}

// PGSERVICEFILE back on the server's own service file.
inline void ripristinaServizi()
{
    qputenv("PGSERVICEFILE", QFile::encodeName(fileServiziOriginale()));
}

inline bool eseguiScript(const char *comando)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    script.start(QStringLiteral("bash"),
                 {QStringLiteral(LESSIVO_SORGENTE "/scripts/postgres-prova.sh"),
                  QString::fromLatin1(comando), qEnvironmentVariable("LESSIVO_PROVA_PG")});
    if (!script.waitForFinished(90000) || script.exitStatus() != QProcess::NormalExit ||
        script.exitCode() != 0) {
        qWarning("postgres-prova.sh %s failed", comando);
        return false;
    }
    return true;
}

// scripts/scuola.sql run again on a database, as the server's superuser.
inline bool preparaDiNuovo(const QString &database)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    script.start(QStringLiteral("bash"),
                 {QStringLiteral(LESSIVO_SORGENTE "/scripts/postgres-prova.sh"),
                  QStringLiteral("scuola"), qEnvironmentVariable("LESSIVO_PROVA_PG"), database});
    return script.waitForFinished(90000) && script.exitStatus() == QProcess::NormalExit &&
           script.exitCode() == 0;
}

// The school's server goes down (fast shutdown: open sessions are cut) and comes back on the
// same port. Both return once done; false when the script failed.
inline bool ferma() { return eseguiScript("ferma"); }
inline bool riavvia() { return eseguiScript("riavvia"); }

} // namespace ServerProva
