#pragma once
// A database of the benchmark's own on a school's server: made by the service's user when it
// may create databases (and left on the server), and reached by a service "lessivo-bench" beside
// the others, in a copy of the service file that PGSERVICEFILE then names. The service itself
// otherwise.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace DatabaseBench {

// The section of a service in a service file, keyword lines only.
inline QByteArray sezione(const QByteArray &file, const QByteArray &servizio)
{
    QByteArray righe;
    bool dentro = false;
    for (const QByteArray &riga : file.split('\n')) {
        const QByteArray r = riga.trimmed();
        if (r.startsWith('['))
            dentro = r == '[' + servizio + ']';
        else if (dentro && r.contains('='))
            righe += r + '\n';
    }
    return righe;
}

// The service to use; `cartella` holds the copy of the service file.
inline QString nuovo(const QString &servizio, const QString &cartella)
{
    const QString database =
        QStringLiteral("lessivo_bench_%1").arg(QDateTime::currentMSecsSinceEpoch());
    bool creato = false;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("crea"));
        db.setConnectOptions(QStringLiteral("service=") + servizio);
        if (db.open())
            creato = QSqlQuery(db).exec(QStringLiteral("CREATE DATABASE ") + database);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("crea"));
    QFile file(qEnvironmentVariable("PGSERVICEFILE"));
    if (!creato || !file.open(QIODevice::ReadOnly))
        return servizio;
    const QByteArray testo = file.readAll();
    QByteArray nuova = "\n[lessivo-bench]\n";
    for (const QByteArray &riga : sezione(testo, servizio.toLatin1()).split('\n'))
        if (!riga.isEmpty() && !riga.startsWith("dbname"))
            nuova += riga + '\n';
    nuova += "dbname=" + database.toLatin1() + '\n';
    QFile copia(QDir(cartella).filePath(QStringLiteral("servizi.conf")));
    if (!copia.open(QIODevice::WriteOnly) ||
        copia.write(testo + nuova) != testo.size() + nuova.size())
        return servizio;
    copia.close();
    qputenv("PGSERVICEFILE", QFile::encodeName(copia.fileName()));
    return QStringLiteral("lessivo-bench");
}

} // namespace DatabaseBench
