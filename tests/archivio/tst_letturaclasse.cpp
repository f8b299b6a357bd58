// "La classe" read from a real store: every cell of the table (the sentences and the right ones,
// in the period and in the one before) equal to plain SQL over the same store, for one class and
// for every class, over periods of a week, a month and a school year; the sentences a class most
// often got wrong in one exercise. Run again with LESSIVO_PROVA_MOTORE=server, on a school's
// PostgreSQL server.

#include "archivio/archivio.h"
#include "archivio/letturaclasse.h"
#include "archivio/tabellaclasse.h"
#include "helpers/archivioprova.h"
#include "helpers/cartellasuserver.h"

#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {
// The order counts: it is passed to TabellaClasse::calcola as the menu's, frasiSbagliate takes the
// entry at index 1, and initTestCase draws an index with % 3, so a fourth exercise would stay
// without work until that number changes.
const QStringList kEsercizi = {QStringLiteral("L'ordine delle parole"),
                               QStringLiteral("Componi soggetto/predicato"),
                               QStringLiteral("Riconosci il soggetto")};
// Stands in for today in both the generated work and the periods, so the results do not depend on
// the day the test runs.
const QDate kOggi(2024, 3, 13);

// The zeros matter: QHash::value gives a default Conteggio for a pupil and exercise without rows,
// which then compares as 0 turns and 0 right.
struct Conteggio {
    int turni = 0;
    int giusti = 0;
};
} // namespace

// One store is filled in initTestCase and shared by the tests, which only read it; a test that
// wrote to it would change the figures of those after it.
class tst_LetturaClasse : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cellePariAlSql_data();
    void cellePariAlSql();
    void frasiSbagliate();
    void classi();

  private:
    // Plain SQL: the turns and the right ones by pupil and exercise ("" for the total) from
    // `dal` to before `a`.
    QHash<QPair<QUuid, QString>, Conteggio> conta(const QString &classe, qint64 dal,
                                                  qint64 a) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ServerProva::CartellaSuServer> m_server;
    std::unique_ptr<Archivio> m_archivio;
    // In the order of the table in initTestCase, with the keys the store gave; the random draw
    // picks pupils by their position here.
    QList<Alunno> m_alunni;
};

// Fills the store through the program's own calls, so that the tests can compare its reading with
// SQL. A QSKIP here skips every test of the class.
void tst_LetturaClasse::initTestCase()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<ServerProva::CartellaSuServer>();
    if (!m_server->prepara(m_dir->path()))
        QSKIP("no PostgreSQL server for the tests");
    m_archivio = std::make_unique<Archivio>(m_dir->path());
    const struct {
        const char *nome;
        const char *classe;
    } alunni[] = {{"Ada", "3A"},   {"Bruno", "3A"}, {"Carla", "3A"}, {"Dario", "3A"},
                  {"Elena", "4B"}, {"Fabio", "4B"}, {"Gina", ""}};
    for (const auto &a : alunni) {
        Alunno nuovo;
        nuovo.nome = QString::fromUtf8(a.nome);
        nuovo.classe = QString::fromUtf8(a.classe);
        nuovo.chiave = *m_archivio->aggiungiAlunno(nuovo);
        m_alunni << nuovo;
    }
    // A year and a half of work, at random but the same each run; Dario never works.
    std::mt19937 caso(20240313);
    // With % 541 the offset runs from 0 to 540, so the first 160 visits fall between 20 September
    // 2022 and kOggi, both included. More than a year of days leaves the longer periods something
    // earlier to compare with.
    const QDate primo = kOggi.addDays(-540);
    for (int visita = 0; visita < 260; ++visita) {
        const int chi = int(caso() % 7);
        // Index 3 is Dario. Each call of caso() moves the sequence on, so a draw added or removed
        // anywhere in this loop changes all the work generated after it.
        if (chi == 3)
            continue;
        // The last hundred in the last three weeks, where the short periods fall.
        const QDate giorno = visita < 160 ? primo.addDays(int(caso() % 541))
                                          : kOggi.addDays(-int(caso() % 21));
        VisitaEsercizio v;
        v.alunno = m_alunni.at(chi).chiave;
        v.esercizio = kEsercizi.at(int(caso() % 3));
        v.lista = QStringLiteral("/var/lib/lessivo/testivorbel/lista.txt");
        // Starts fall between 8:00 and 21:59, and the longest visit, of 8 turns, closes 180
        // seconds later, so no visit crosses midnight into another day.
        v.inizio =
            QDateTime(giorno, QTime(8 + int(caso() % 14), int(caso() % 60))).toMSecsSinceEpoch();
        const QUuid chiave = m_archivio->iniziaVisita(v);
        const int turni = 1 + int(caso() % 8);
        for (int t = 0; t < turni; ++t) {
            TurnoSvolto s;
            // Only six sentences, so that the same one comes back in many turns and the counts by
            // sentence have something to add up.
            s.frase = QStringLiteral("Frase %1").arg(caso() % 6);
            // About one turn in three is wrong, with one or two errors; giusto follows from
            // errati, so the two never disagree.
            s.errati = qint16(caso() % 3 == 0 ? 1 + caso() % 2 : 0);
            s.giusto = s.errati == 0;
            s.tempo = 3000;
            // Turns are 20 seconds apart: a visit of 3 turns has them at 20, 40 and 60 seconds
            // from its start and closes at 80.
            s.quando = v.inizio + (t + 1) * 20000;
            m_archivio->registraTurno(chiave, s);
        }
        m_archivio->chiudiVisita(chiave, v.inizio + (turni + 1) * 20000);
    }
    // Turns are not necessarily in the store when registraTurno returns. Without this wait the
    // tests could count a store still being filled.
    QTRY_COMPARE_WITH_TIMEOUT(m_archivio->inAttesa(), 0, 30000);
}

// The archive goes first, while the server and the folder it works on still exist. After a skip in
// initTestCase some pointers are null, and reset does nothing on them.
void tst_LetturaClasse::cleanupTestCase()
{
    m_archivio.reset();
    m_server.reset();
    m_dir.reset();
}

QHash<QPair<QUuid, QString>, Conteggio> tst_LetturaClasse::conta(const QString &classe, qint64 dal,
                                                                 qint64 a) const
{
    const SguardoArchivio sguardo(*m_archivio);
    QHash<QPair<QUuid, QString>, Conteggio> c;
    // Two queries fill one hash: the first groups by pupil and exercise, the second by pupil
    // alone. A pupil with 3 turns in one exercise and 5 in another gets entries of 3 and 5, and a
    // total of 8.
    for (const bool totale : {false, true}) {
        QSqlQuery q(sguardo.db());
        q.prepare(
            QStringLiteral("SELECT al.chiave, %1, count(*), sum(t.giusto) FROM turni t"
                           " JOIN visite v ON v.id = t.visita"
                           " JOIN alunni al ON al.id = v.alunno"
                           " WHERE t.quando >= ? AND t.quando < ? AND (al.classe = ? OR ? = 1)"
                           " GROUP BY al.chiave%2")
                .arg(totale ? QStringLiteral("''") : QStringLiteral("v.esercizio"),
                     totale ? QString() : QStringLiteral(", v.esercizio")));
        // The values bind by position, in the order of the question marks: the start is included,
        // the end is not, and the last one is a flag that, at 1, switches off the filter by class.
        q.addBindValue(dal);
        q.addBindValue(a);
        q.addBindValue(classe);
        q.addBindValue(classe.isEmpty() ? 1 : 0);
        if (!q.exec())
            qFatal("%s", qPrintable(q.lastError().text()));
        while (q.next())
            c.insert({QUuid::fromRfc4122(q.value(0).toByteArray()), q.value(1).toString()},
                     {q.value(2).toInt(), q.value(3).toInt()});
    }
    return c;
}

void tst_LetturaClasse::cellePariAlSql_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QDate>("dal");
    QTest::addColumn<QDate>("al");
    const struct {
        const char *nome;
        Periodo periodo;
    } periodi[] = {{"settimana", Periodo::ultimaSettimana(kOggi)},
                   {"mese", Periodo::ultimoMese(kOggi)},
                   {"trimestre", {kOggi.addDays(-90), kOggi}},
                   {"anno-scolastico", Periodo::annoScolastico(kOggi)}};
    // Three classes by four periods make twelve rows, with names such as "3A-settimana" or
    // "tutte-mese".
    for (const char *classe : {"3A", "4B", ""})
        for (const auto &p : periodi)
            QTest::addRow("%s-%s", *classe ? classe : "tutte", p.nome)
                << QString::fromUtf8(classe) << p.periodo.dal << p.periodo.al;
}

void tst_LetturaClasse::cellePariAlSql()
{
    QFETCH(QString, classe);
    QFETCH(QDate, dal);
    QFETCH(QDate, al);
    const Periodo periodo{dal, al};
    const Periodo prima = TabellaClasse::periodoPrecedente(periodo);
    // Only the period is asked for, yet calcola works out the figures of the period before from
    // these same turns, so the reading has to bring both.
    const std::optional<QList<TurnoClasse>> turni = leggiTurniClasse(*m_archivio, classe, periodo);
    QVERIFY(turni);
    const QList<AlunnoClasse> alunni = alunniDellaClasse(m_alunni, classe);
    const TabellaClasse tabella = TabellaClasse::calcola(alunni, *turni, periodo, kEsercizi);
    // Every pupil of the class has a row, even without turns.
    QCOMPARE(tabella.righe().size(), alunni.size());

    const auto ora = conta(classe, periodo.inizioMs(), periodo.fineMs());
    const auto allora = conta(classe, prima.inizioMs(), prima.fineMs());
    // The columns: the exercises worked on in the period, in the menu's order.
    QStringList esercizi;
    // An exercise worked on only in the period before gets no column, though its turns still count
    // in the total's earlier figures. The totals' entries in the hash match no exercise name, so
    // they add no column.
    for (const QString &e : kEsercizi)
        for (auto it = ora.begin(); it != ora.end(); ++it)
            if (it.key().second == e && !esercizi.contains(e))
                esercizi << e;
    QCOMPARE(tabella.esercizi(), esercizi);
    int celle = 0;
    for (int r = 0; r < tabella.righe().size(); ++r) {
        const QUuid chi = tabella.righe().at(r).alunno.chiave;
        // The total is the last column, one past the exercises, hence the <= and the check before
        // esercizi.at(c).
        for (int c = 0; c <= tabella.colonnaTotale(); ++c) {
            const QString e = c == tabella.colonnaTotale() ? QString() : esercizi.at(c);
            const CellaClasse &cella = tabella.cella(r, c);
            const Conteggio x = ora.value({chi, e});
            const Conteggio y = allora.value({chi, e});
            QCOMPARE(cella.turni, x.turni);
            QCOMPARE(cella.giusti, x.giusti);
            // An exercise's cell compares with that exercise before; the total with every one.
            QCOMPARE(cella.turniPrima, y.turni);
            QCOMPARE(cella.giustiPrima, y.giusti);
            celle += cella.turni > 0;
        }
    }
    // The figures are not all empty: the comparison means something.
    QVERIFY(celle > 0);
    // Dario is there, without work.
    bool dario = false;
    // The flag also stays false when Dario has no row, which is what 4B expects.
    for (const RigaClasse &r : tabella.righe())
        if (r.alunno.nome == QStringLiteral("Dario"))
            dario = !r.haLavorato();
    QCOMPARE(dario, classe.isEmpty() || classe == QStringLiteral("3A"));
}

void tst_LetturaClasse::frasiSbagliate()
{
    const Periodo anno = Periodo::annoScolastico(kOggi);
    const QString esercizio = kEsercizi.at(1);
    const std::optional<QList<FraseSbagliata>> frasi =
        leggiFrasiSbagliateClasse(*m_archivio, QStringLiteral("3A"), esercizio, anno, 50);
    QVERIFY(frasi);
    QVERIFY(!frasi->isEmpty());
    const SguardoArchivio sguardo(*m_archivio);
    QSqlQuery q(sguardo.db());
    // The three figures differ: five turns with 0, 2, 0, 1 and 0 errors give 5 turns, 2 wrong ones
    // and 3 errors.
    q.prepare(
        QStringLiteral("SELECT t.frase, count(*), sum(CASE WHEN t.giusto = 0 THEN 1 ELSE 0 END),"
                       " sum(t.errati) FROM turni t JOIN visite v ON v.id = t.visita"
                       " JOIN alunni al ON al.id = v.alunno"
                       " WHERE al.classe = '3A' AND v.esercizio = ? AND t.quando >= ?"
                       " AND t.quando < ? GROUP BY t.frase"));
    q.addBindValue(esercizio);
    q.addBindValue(anno.inizioMs());
    q.addBindValue(anno.fineMs());
    QVERIFY(q.exec());
    QHash<QString, QList<int>> attese;
    // The SQL also returns sentences that were always right; these are dropped, as the reading
    // must list only those got wrong at least once.
    while (q.next())
        if (q.value(2).toInt() > 0)
            attese.insert(q.value(0).toString(),
                          {q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()});
    QCOMPARE(frasi->size(), attese.size());
    for (int i = 0; i < frasi->size(); ++i) {
        const FraseSbagliata &f = frasi->at(i);
        QCOMPARE(f.esercizio, esercizio);
        // A sentence missing from the SQL gives an empty list here, and so fails.
        QCOMPARE((QList<int>{f.turni, f.sbagliate, f.errati}), attese.value(f.frase));
        // Most often wrong first; sentences with equal counts may come in either order.
        if (i > 0)
            QVERIFY(frasi->at(i - 1).sbagliate >= f.sbagliate);
    }
}

void tst_LetturaClasse::classi()
{
    // Each class comes once, however many pupils share it, while an empty class name selects all
    // the pupils.
    QCOMPARE(classiDi(m_alunni), (QStringList{QStringLiteral("3A"), QStringLiteral("4B")}));
    QCOMPARE(alunniDellaClasse(m_alunni, QStringLiteral("4B")).size(), 2);
    QCOMPARE(alunniDellaClasse(m_alunni, QString()).size(), m_alunni.size());
}

QTEST_GUILESS_MAIN(tst_LetturaClasse)
#include "tst_letturaclasse.moc"
