// The throw-away PostgreSQL server the store's tests run against: a database of one's own by
// service name, and what Qt's PostgreSQL driver reports when the server refuses a connection,
// does not know the service, is down, or goes down under an open session. The errors are
// printed so that the store can tell them apart.

#include "helpers/serverprova.h"

#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {

// A connection of its own to the service, removed with the object.
class Connessione
{
  public:
    explicit Connessione(const QString &servizio)
        : m_nome(QStringLiteral("tst-") + QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_nome);
        db.setConnectOptions(QStringLiteral("service=") + servizio);
    }
    ~Connessione()
    {
        QSqlDatabase::database(m_nome, false).close();
        QSqlDatabase::removeDatabase(m_nome);
    }
    Connessione(const Connessione &) = delete;
    Connessione &operator=(const Connessione &) = delete;
    QSqlDatabase db() const { return QSqlDatabase::database(m_nome, false); }
    bool apri() const { return db().open(); }
    QSqlError errore() const { return db().lastError(); }
    // The first value of the first row; invalid when the query fails, its error in errore.
    QVariant valore(const QString &sql, QSqlError *errore = nullptr) const
    {
        QSqlQuery q(db());
        if (q.exec(sql) && q.next())
            return q.value(0);
        if (errore)
            *errore = q.lastError();
        return {};
    }

  private:
    QString m_nome;
};

// On one line: the server's texts end in a newline, the driver's follow.
void mostra(const char *caso, const QSqlError &e)
{
    const auto riga = [](QString t) { return t.replace(QLatin1Char('\n'), QLatin1String("\\n")); };
    qInfo("%s: type()=%d nativeErrorCode()=\"%s\" databaseText()=\"%s\" driverText()=\"%s\"", caso,
          int(e.type()), qPrintable(e.nativeErrorCode()), qPrintable(riga(e.databaseText())),
          qPrintable(riga(e.driverText())));
}

} // namespace

class TestServerProva : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase()
    {
        if (!ServerProva::disponibile())
            QSKIP("no test server: run under scripts/postgres-prova.sh avvia");
    }
    void cleanup() { ServerProva::ripristinaServizi(); }

    void databaseNuovo_data()
    {
        QTest::addColumn<int>("preparazione");
        QTest::addColumn<QString>("utente");
        QTest::addColumn<int>("tabelle");
        QTest::newRow("preparato per la scuola")
            << int(ServerProva::Preparazione::Scuola) << QStringLiteral("lessivo_pc") << 9;
        QTest::newRow("vuoto, del proprietario")
            << int(ServerProva::Preparazione::VuotoProprietario) << QStringLiteral("lessivo_amm")
            << 0;
        QTest::newRow("vuoto, dei pc")
            << int(ServerProva::Preparazione::VuotoPc) << QStringLiteral("lessivo_pc") << 0;
    }
    // Each call gives a new database, prepared as asked, and the service file stays readable
    // after several.
    void databaseNuovo()
    {
        QFETCH(int, preparazione);
        QFETCH(QString, utente);
        QFETCH(int, tabelle);
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        QString primo;
        for (int i = 0; i < 2; ++i) {
            const QString servizio = ServerProva::nuovoServizio(
                cartella.path(), ServerProva::Preparazione(preparazione));
            QCOMPARE(servizio, QStringLiteral("lessivo-prova"));
            Connessione c(servizio);
            QVERIFY2(c.apri(), qPrintable(c.errore().text()));
            QCOMPARE(c.valore(QStringLiteral("SELECT 1")).toInt(), 1);
            const QString database =
                c.valore(QStringLiteral("SELECT current_database()")).toString();
            QVERIFY2(database.startsWith(QLatin1String("prova_")), qPrintable(database));
            QVERIFY(database != primo);
            primo = database;
            QCOMPARE(c.valore(QStringLiteral("SELECT current_user")).toString(), utente);
            QCOMPARE(c.valore(QStringLiteral("SELECT count(*) FROM pg_tables WHERE schemaname = "
                                             "'public'"))
                         .toInt(),
                     tabelle);
        }
        // The server's own services are still there in the copy.
        Connessione amm(QStringLiteral("lessivo-prova-amm"));
        QVERIFY2(amm.apri(), qPrintable(amm.errore().text()));
    }

    void rifiutata_data()
    {
        QTest::addColumn<QString>("servizio");
        QTest::addColumn<QString>("atteso");
        // The password file gives this user a password that is not its own.
        QTest::newRow("password sbagliata")
            << QStringLiteral("lessivo-rifiutato")
            << QStringLiteral("password authentication failed for user \"lessivo_rifiutato\"");
        QTest::newRow("servizio sconosciuto")
            << QStringLiteral("lessivo-inesistente")
            << QStringLiteral("definition of service \"lessivo-inesistente\" not found");
        // sslmode=verify-full: a certificate another authority signed, or made for another name.
        QTest::newRow("certificato di un'altra autorità")
            << QStringLiteral("lessivo-tls-altra-ca")
            << QStringLiteral("certificate verify failed");
        QTest::newRow("certificato per un altro nome")
            << QStringLiteral("lessivo-tls-altro-nome")
            << QStringLiteral("does not match host name \"localhost\"");
    }

    // sslmode=verify-full with the right authority: the session is encrypted.
    void tlsVerificato()
    {
        Connessione c(QStringLiteral("lessivo-tls"));
        QVERIFY2(c.apri(), qPrintable(c.errore().text()));
        QVERIFY(c.valore(QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()"))
                    .toBool());
    }
    void rifiutata()
    {
        QFETCH(QString, servizio);
        QFETCH(QString, atteso);
        Connessione c(servizio);
        QVERIFY(!c.apri());
        const QSqlError e = c.errore();
        mostra(QTest::currentDataTag(), e);
        QCOMPARE(e.type(), QSqlError::ConnectionError);
        QVERIFY2(e.text().contains(atteso), qPrintable(e.text()));
    }

    // The server is down, then back on the same port: a new connection works again.
    void serverFermo()
    {
        auto riparti = qScopeGuard([] { ServerProva::riavvia(); });
        QVERIFY(ServerProva::ferma());
        {
            Connessione c(QStringLiteral("lessivo-prova-amm"));
            QVERIFY(!c.apri());
            const QSqlError e = c.errore();
            mostra("server fermo", e);
            QCOMPARE(e.type(), QSqlError::ConnectionError);
            QVERIFY2(e.text().contains(QLatin1String("Connection refused")), qPrintable(e.text()));
        }
        QVERIFY(ServerProva::riavvia());
        Connessione c(QStringLiteral("lessivo-prova-amm"));
        QVERIFY2(c.apri(), qPrintable(c.errore().text()));
        QCOMPARE(c.valore(QStringLiteral("SELECT 1")).toInt(), 1);
    }

    // The server goes down under an open session: the next query fails, and the session does
    // not come back by itself once the server is up again; closing and opening it does.
    void connessionePersa()
    {
        auto riparti = qScopeGuard([] { ServerProva::riavvia(); });
        Connessione c(QStringLiteral("lessivo-prova-amm"));
        QVERIFY2(c.apri(), qPrintable(c.errore().text()));
        QCOMPARE(c.valore(QStringLiteral("SELECT 1")).toInt(), 1);

        QVERIFY(ServerProva::ferma());
        QSqlError e;
        QVERIFY(!c.valore(QStringLiteral("SELECT 1"), &e).isValid());
        mostra("sessione persa", e);
        QVERIFY(e.type() != QSqlError::NoError);
        // The driver closes the session it lost: later queries fail with no error at all.
        QVERIFY(!c.db().isOpen());
        QSqlError ancora;
        QVERIFY(!c.valore(QStringLiteral("SELECT 1"), &ancora).isValid());
        mostra("sessione persa, di nuovo", ancora);
        qInfo("sessione persa: isOpen()=%d", int(c.db().isOpen()));
        mostra("sessione persa, lastError() della connessione", c.errore());

        QVERIFY(ServerProva::riavvia());
        QSqlError dopo;
        const bool tornata = c.valore(QStringLiteral("SELECT 1"), &dopo).isValid();
        if (!tornata)
            mostra("sessione persa, server di nuovo su", dopo);
        QVERIFY(!tornata);
        c.db().close();
        QVERIFY2(c.apri(), qPrintable(c.errore().text()));
        QCOMPARE(c.valore(QStringLiteral("SELECT 1")).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestServerProva)
#include "tst_serverprova.moc"
