// What the teacher reads of the school's server: PostgreSQL's own words cut to the sentence
// that says something, with their SQLSTATE, and labelled after the program's own sentence.

#include "archivio/guasti.h"

#include <QSqlError>
#include <QTest>

class tst_Guasti : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void parolePostgres_data();
    void parolePostgres();
    void serverNonPreparato();
};

void tst_Guasti::parolePostgres_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("codice");
    QTest::addColumn<QString>("detto");
    // The statement quoted after the message, and the severity before it, are left out.
    QTest::addRow("permesso") << "ERROR:  permission denied for schema public\nLINE 1: CREATE "
                                 "TABLE versione_schema(versione INTEGER NOT NULL)\n"
                                 "                     ^\n"
                              << ""
                              << "42501"
                              << "permission denied for schema public (42501)";
    QTest::addRow("password") << "FATAL:  password authentication failed for user \"pc\""
                              << ""
                              << "28P01"
                              << "password authentication failed for user \"pc\" (28P01)";
    // A server set up in Italian: its severity goes too.
    QTest::addRow("italiano") << "ERRORE:  permesso negato per lo schema public"
                              << ""
                              << "42501"
                              << "permesso negato per lo schema public (42501)";
    QTest::addRow("solo il driver") << ""
                                    << "could not connect to server: Connection refused"
                                    << ""
                                    << "could not connect to server: Connection refused";
    QTest::addRow("nulla") << ""
                           << ""
                           << "08006"
                           << "";
}

void tst_Guasti::parolePostgres()
{
    QFETCH(QString, database);
    QFETCH(QString, driver);
    QFETCH(QString, codice);
    QFETCH(QString, detto);
    QCOMPARE(Guasti::parolePostgres(QSqlError(driver, database, QSqlError::StatementError, codice)),
             detto);
}

void tst_Guasti::serverNonPreparato()
{
    // Reached, but not allowed to make its tables: said so, never as a connection that failed.
    const QSqlError errore(QString(),
                           QStringLiteral("ERROR:  permission denied for schema public\nLINE 1: "
                                          "CREATE TABLE versione_schema(versione INTEGER)\n ^"),
                           QSqlError::StatementError, QStringLiteral("42501"));
    const QString m = Guasti::messaggioServer(QStringLiteral("lessivo-prova-amm"),
                                              Guasti::tipoServer(errore), errore);
    QVERIFY2(m.startsWith(QStringLiteral("Il collegamento al server della scuola (servizio "
                                         "«lessivo-prova-amm») è riuscito, ma il server non può "
                                         "ancora ricevere gli alunni e i loro risultati. Mostra "
                                         "questo messaggio all'amministratore:")),
             qPrintable(m));
    QVERIFY2(m.endsWith(QStringLiteral("\r\nMessaggio di PostgreSQL: permission denied for schema "
                                       "public (42501)")),
             qPrintable(m));
    QVERIFY(!m.contains(QLatin1String("CREATE TABLE")));
}

QTEST_GUILESS_MAIN(tst_Guasti)
#include "tst_guasti.moc"
