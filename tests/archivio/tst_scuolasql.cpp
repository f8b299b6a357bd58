// The database of a school's server as its administrator prepares it with scripts/scuola.sql:
// the same tables as the program makes on its own, the PCs' role able to do what the program
// does and nothing that destroys or changes the tables, a pupil removed through the owner's one
// function, the script run again without loss, and a PC that finds no tables saying so in
// Italian instead of trying to make them.

#include "archivio/archivio.h"
#include "archivio/schema.h"
#include "archivio/scuola.h"
#include "helpers/archivioprova.h"
#include "helpers/serverprova.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

Alunno alunnoDiProva(const QString &nome)
{
    Alunno a;
    a.nome = nome;
    a.classe = QStringLiteral("2A");
    return a;
}

// Tables, columns, indexes and constraints of the database's public schema, one per line, in
// order; who owns them is left out.
const char *const kDescrizione =
    "SELECT string_agg(riga, E'\\n' ORDER BY riga) FROM ("
    " SELECT format('%s.%s %s %s %s %s', c.relname, a.attname,"
    "  format_type(a.atttypid, a.atttypmod), a.attnotnull,"
    "  coalesce(pg_get_expr(d.adbin, d.adrelid), '-'), a.attidentity) AS riga"
    "  FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid"
    "  LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum"
    "  WHERE c.relnamespace = 'public'::regnamespace AND c.relkind = 'r' AND a.attnum > 0"
    "  AND NOT a.attisdropped"
    " UNION ALL SELECT indexdef FROM pg_indexes WHERE schemaname = 'public'"
    " UNION ALL SELECT format('%s %s %s', conrelid::regclass, conname, pg_get_constraintdef(oid))"
    "  FROM pg_constraint WHERE connamespace = 'public'::regnamespace"
    " UNION ALL SELECT 'versione ' || versione FROM versione_schema) AS d";

} // namespace

class tst_ScuolaSql : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void comeLeFaIlProgramma();
    void ruoloDeiPc_data();
    void ruoloDeiPc();
    void alunnoRimossoDallaFunzione();
    void preparatoDiNuovo();
    void tabelleDiUnaVersionePrecedente();
    void senzaTabelle();

  private:
    // A PC of the school on a new database prepared as asked.
    QString nuovaPostazione(ServerProva::Preparazione preparazione);
    std::unique_ptr<QTemporaryDir> m_servizi;
    std::unique_ptr<QTemporaryDir> m_postazione;
    QString m_servizio;
};

void tst_ScuolaSql::initTestCase()
{
    if (!ServerProva::disponibile())
        QSKIP("no PostgreSQL server for the tests");
}

void tst_ScuolaSql::cleanup()
{
    m_postazione.reset();
    if (m_servizi) {
        ServerProva::ripristinaServizi();
        m_servizi.reset();
    }
}

QString tst_ScuolaSql::nuovaPostazione(ServerProva::Preparazione preparazione)
{
    m_servizi = std::make_unique<QTemporaryDir>();
    m_postazione = std::make_unique<QTemporaryDir>();
    m_servizio = ServerProva::nuovoServizio(m_servizi->path(), preparazione);
    ImpostazioniScuola s;
    s.servizio = m_servizio;
    QString motivo;
    if (m_servizio.isEmpty() || !s.salva(m_postazione->path(), &motivo))
        qFatal("cannot prepare the PC");
    return m_postazione->path();
}

void tst_ScuolaSql::comeLeFaIlProgramma()
{
    QString script;
    {
        Archivio archivio(nuovaPostazione(ServerProva::Preparazione::Scuola));
        SguardoArchivio server(archivio);
        script = server.valore(QString::fromLatin1(kDescrizione)).toString();
    }
    cleanup();
    QString programma;
    {
        Archivio archivio(nuovaPostazione(ServerProva::Preparazione::VuotoProprietario));
        QVERIFY2(archivio.apri(), qPrintable(archivio.ultimoMotivo()));
        SguardoArchivio server(archivio);
        programma = server.valore(QString::fromLatin1(kDescrizione)).toString();
    }
    QVERIFY2(script.contains(QLatin1String("turni.chiave bytea t - ")), qPrintable(script));
    QVERIFY(script.contains(QLatin1String("coda_scuola.n bigint t - d")));
    if (script != programma) {
        const QStringList a = script.split(QLatin1Char('\n'));
        const QStringList b = programma.split(QLatin1Char('\n'));
        for (const QString &riga : a)
            if (!b.contains(riga))
                qWarning("only the script's: %s", qPrintable(riga));
        for (const QString &riga : b)
            if (!a.contains(riga))
                qWarning("only the program's: %s", qPrintable(riga));
    }
    QCOMPARE(script, programma);
}

void tst_ScuolaSql::ruoloDeiPc_data()
{
    QTest::addColumn<QString>("sql");
    // Nothing of the results is deleted, emptied, dropped or rewritten.
    QTest::newRow("drop") << QStringLiteral("DROP TABLE turni");
    QTest::newRow("drop cascade") << QStringLiteral("DROP TABLE alunni CASCADE");
    QTest::newRow("truncate") << QStringLiteral("TRUNCATE turni");
    QTest::newRow("delete turni") << QStringLiteral("DELETE FROM turni");
    QTest::newRow("delete visite") << QStringLiteral("DELETE FROM visite");
    QTest::newRow("delete alunni") << QStringLiteral("DELETE FROM alunni");
    QTest::newRow("delete postazioni") << QStringLiteral("DELETE FROM postazioni");
    QTest::newRow("delete scatole") << QStringLiteral("DELETE FROM scatole");
    QTest::newRow("truncate scatole") << QStringLiteral("TRUNCATE scatole");
    QTest::newRow("update scatole di un altro")
        << QStringLiteral("UPDATE scatole SET alunno = alunno");
    QTest::newRow("update turni") << QStringLiteral("UPDATE turni SET giusto = 1");
    QTest::newRow("update visita di un altro")
        << QStringLiteral("UPDATE visite SET alunno = alunno");
    QTest::newRow("update numero alunno") << QStringLiteral("UPDATE alunni SET id = id + 100");
    QTest::newRow("update chiave alunno")
        << QStringLiteral("UPDATE alunni SET chiave = uuid_send(gen_random_uuid())");
    QTest::newRow("update versione") << QStringLiteral("UPDATE versione_schema SET versione = 0");
    QTest::newRow("insert versione")
        << QStringLiteral("INSERT INTO versione_schema(versione) VALUES(9)");
    // No change of the tables, no new ones, no function of its own.
    QTest::newRow("alter") << QStringLiteral("ALTER TABLE turni ADD COLUMN x INTEGER");
    QTest::newRow("alter trigger") << QStringLiteral("ALTER TABLE turni DISABLE TRIGGER ALL");
    QTest::newRow("create table") << QStringLiteral("CREATE TABLE altro(x INTEGER)");
    QTest::newRow("create function")
        << QStringLiteral("CREATE FUNCTION f() RETURNS INTEGER LANGUAGE sql AS 'SELECT 1'");
    QTest::newRow("replace rimuovi_alunno")
        << QStringLiteral("CREATE OR REPLACE FUNCTION rimuovi_alunno(chiave_alunno BYTEA)"
                          " RETURNS BOOLEAN LANGUAGE sql AS 'SELECT true'");
    // The tables that only a PC's own file uses.
    QTest::newRow("coda") << QStringLiteral("SELECT count(*) FROM coda_scuola");
    QTest::newRow("copia alunni") << QStringLiteral("SELECT count(*) FROM alunni_scuola");
}

void tst_ScuolaSql::ruoloDeiPc()
{
    QFETCH(QString, sql);
    Archivio archivio(nuovaPostazione(ServerProva::Preparazione::Scuola));
    // The program's own work, as the PCs' role: a pupil, a visit, a turn, settings.
    const QUuid id = archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Ada"))).value_or(QUuid());
    QVERIFY2(!id.isNull(), qPrintable(archivio.ultimoMotivo()));
    const QUuid visita = archivio.iniziaVisita(visitaDiOra(id));
    archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Il gatto dorme")));
    archivio.chiudiVisita(visita, QDateTime::currentMSecsSinceEpoch());
    Alunno a = alunnoDiProva(QStringLiteral("Ada B."));
    a.chiave = id;
    QVERIFY2(archivio.modificaAlunno(a), qPrintable(archivio.ultimoMotivo()));
    QVERIFY(alunniLetti(archivio)); // the PC's copy, which the pupil's own settings go through
    QVERIFY(archivio.salvaImpostazioniAlunno(id, a.impostazioni, a.accesso));
    QTRY_VERIFY_WITH_TIMEOUT(archivio.riprova(), 10000);

    SguardoArchivio server(archivio);
    QCOMPARE(server.valore(QStringLiteral("SELECT current_user")).toString(),
             QStringLiteral("lessivo_pc"));
    QVERIFY(server.esegui(QStringLiteral("BEGIN")));
    QSqlQuery q(server.db());
    QVERIFY2(!q.exec(sql), qPrintable(sql));
    QCOMPARE(q.lastError().nativeErrorCode(), QStringLiteral("42501"));
    QVERIFY(server.esegui(QStringLiteral("ROLLBACK")));
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(1));
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM alunni WHERE nome = 'Ada B.'")),
             qint64(1));
}

void tst_ScuolaSql::alunnoRimossoDallaFunzione()
{
    // The teacher removes a pupil from a PC: their visits, turns and review boxes go with them,
    // through the owner's function, and the other pupils stay.
    Archivio archivio(nuovaPostazione(ServerProva::Preparazione::Scuola));
    const QUuid tolto = archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Ada"))).value_or(QUuid());
    const QUuid resta = archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Bea"))).value_or(QUuid());
    QVERIFY(!tolto.isNull() && !resta.isNull());
    for (const QUuid &id : {tolto, resta}) {
        const QUuid visita = archivio.iniziaVisita(visitaDiOra(id));
        TurnoSvolto t = turnoDiOra(QStringLiteral("Il gatto dorme"));
        t.testoRipasso = t.frase;
        t.scatola = 2;
        t.ultimoRipasso = 0;
        archivio.registraTurno(visita, t);
    }
    QTRY_VERIFY_WITH_TIMEOUT(archivio.riprova(), 10000);
    QVERIFY2(archivio.rimuoviAlunno(tolto), qPrintable(archivio.ultimoMotivo()));
    SguardoArchivio server(archivio);
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM alunni")), qint64(1));
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM visite")), qint64(1));
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(1));
    QCOMPARE(server.valore(QStringLiteral("SELECT alunno FROM scatole")).toByteArray(),
             resta.toRfc4122());
    QCOMPARE(server.valore(QStringLiteral("SELECT a.chiave FROM visite v JOIN alunni a"
                                          " ON a.id = v.alunno"))
                 .toByteArray(),
             resta.toRfc4122());
}

void tst_ScuolaSql::preparatoDiNuovo()
{
    // Run again (as after an update of the program), the script keeps every result and right.
    Archivio archivio(nuovaPostazione(ServerProva::Preparazione::Scuola));
    const QUuid id = archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Ada"))).value_or(QUuid());
    QVERIFY(!id.isNull());
    const QUuid visita = archivio.iniziaVisita(visitaDiOra(id));
    archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Il gatto dorme")));
    QTRY_VERIFY_WITH_TIMEOUT(archivio.riprova(), 10000);
    QVERIFY(ServerProva::preparaDiNuovo(ServerProva::ultimoDatabase()));
    archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Il cane abbaia")));
    QTRY_VERIFY_WITH_TIMEOUT(archivio.riprova(), 10000);
    QVERIFY(archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Bea"))));
    SguardoArchivio server(archivio);
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(2));
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM alunni")), qint64(2));
}

void tst_ScuolaSql::tabelleDiUnaVersionePrecedente()
{
    // The tables an earlier program made with the login that owned them, of the version before
    // the pupils had keys: the script brings them to this version (a key for each pupil), gives
    // them to the owner role, keeps what they hold, and the PCs' role gets its rights only.
    {
        Archivio archivio(nuovaPostazione(ServerProva::Preparazione::VuotoProprietario));
        const QUuid id =
            archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Ada"))).value_or(QUuid());
        QVERIFY2(!id.isNull(), qPrintable(archivio.ultimoMotivo()));
        const QUuid visita = archivio.iniziaVisita(visitaDiOra(id));
        archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Il gatto dorme")));
        QTRY_VERIFY_WITH_TIMEOUT(archivio.riprova(), 10000);
        SguardoArchivio vecchio(archivio);
        for (const char *sql : {"DROP TABLE scatole", "DROP TABLE coda_scartata",
                                "DROP INDEX alunni_chiave",
                                "ALTER TABLE alunni DROP COLUMN chiave",
                                "ALTER TABLE alunni_scuola DROP COLUMN chiave",
                                "UPDATE versione_schema SET versione = 2"})
            QVERIFY2(vecchio.esegui(QString::fromLatin1(sql)), sql);
    }
    QVERIFY(ServerProva::preparaDiNuovo(ServerProva::ultimoDatabase()));
    // The PC now logs in as the PCs' role.
    QCOMPARE(ServerProva::servizioPer(m_servizi->path(), ServerProva::ultimoDatabase(),
                                      QStringLiteral("lessivo_pc")),
             m_servizio);
    // Another PC of the school, whose copy of the pupils knows only their new keys.
    QTemporaryDir altroPc;
    ImpostazioniScuola scuola;
    scuola.servizio = m_servizio;
    QString motivo;
    QVERIFY(scuola.salva(altroPc.path(), &motivo));
    Archivio archivio(altroPc.path());
    const std::optional<QList<Alunno>> alunni = alunniLetti(archivio);
    QVERIFY2(alunni, qPrintable(archivio.ultimoMotivo()));
    QCOMPARE(alunni->size(), 1);
    const QUuid ada = alunni->first().chiave;
    QVERIFY(!ada.isNull());
    QVERIFY(archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Bea"))));
    const QUuid visita = archivio.iniziaVisita(visitaDiOra(ada));
    archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Il cane abbaia")));
    QTRY_VERIFY_WITH_TIMEOUT(archivio.riprova(), 10000);
    SguardoArchivio server(archivio);
    QCOMPARE(server.conta(QStringLiteral("SELECT versione FROM versione_schema")),
             qint64(Schema::kVersione));
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM pg_tables WHERE schemaname ="
                                         " 'public' AND tableowner <> 'lessivo_proprietario'")),
             qint64(0));
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(2));
    QCOMPARE(server.conta(QStringLiteral("SELECT count(DISTINCT visita) FROM turni")), qint64(2));
    QCOMPARE(server.conta(QStringLiteral("SELECT count(DISTINCT v.alunno) FROM turni t"
                                         " JOIN visite v ON v.id = t.visita")),
             qint64(1));
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM alunni")), qint64(2));
    QVERIFY(server.valore(QStringLiteral("SELECT has_table_privilege('lessivo_pc', 'turni',"
                                         " 'INSERT')"))
                .toBool());
    QVERIFY(!server.valore(QStringLiteral("SELECT has_table_privilege('lessivo_pc', 'turni',"
                                          " 'DELETE')"))
                 .toBool());
    QVERIFY(!server.valore(QStringLiteral("SELECT has_table_privilege('lessivo_amm', 'turni',"
                                          " 'DELETE')"))
                 .toBool());
}

void tst_ScuolaSql::senzaTabelle()
{
    // The PCs' role on a database nobody prepared: the program makes nothing there, and says
    // in Italian whom to show it to; the pupil's turns wait on the PC.
    Archivio archivio(nuovaPostazione(ServerProva::Preparazione::VuotoPc));
    QVERIFY(!archivio.apri());
    QVERIFY2(archivio.ultimoMotivo().startsWith(
                 QStringLiteral("Mostra questo messaggio all'amministratore:")),
             qPrintable(archivio.ultimoMotivo()));
    const QString prova = archivio.provaServer();
    QVERIFY2(prova.startsWith(QStringLiteral("Il collegamento al server della scuola (servizio "
                                             "«%1») è riuscito, ma il server non può ancora "
                                             "ricevere gli alunni e i loro risultati. Mostra "
                                             "questo messaggio all'amministratore:")
                                  .arg(m_servizio)),
             qPrintable(prova));
    QVERIFY2(!prova.contains(QLatin1String("permission denied")), qPrintable(prova));
    QVERIFY(!alunniLetti(archivio));
    const QUuid visita = archivio.iniziaVisita(visitaDiOra(QUuid::createUuid()));
    archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Il gatto dorme")));
    QCOMPARE(archivio.inAttesa(), 2);
    SguardoArchivio server(archivio);
    QCOMPARE(server.conta(QStringLiteral("SELECT count(*) FROM pg_tables WHERE schemaname ="
                                         " 'public'")),
             qint64(0));
}

QTEST_GUILESS_MAIN(tst_ScuolaSql)
#include "tst_scuolasql.moc"
