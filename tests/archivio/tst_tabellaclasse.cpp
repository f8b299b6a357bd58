/*
 * Tests the table that sums up a class's exercise turns over a period and compares them with the
 * equally long period just before. Small helpers build pupils and runs of turns with predictable
 * keys and times. Most tests pass these to calcola and then read the resulting cells, the order
 * after sorting, or the CSV text. The period arithmetic and the trend symbol are checked on their
 * own from rows of data. Pupils and turns are joined by key alone, so a number passed to both
 * helpers has to mean the same pupil.
 */
#include "archivio/csvclasse.h"
#include "archivio/tabellaclasse.h"

#include <QTest>

namespace {
// Both ends belong to the period: 4 to 10 March is seven days, which makes the period before it 26
// February to 3 March.
const QDate kDal(2024, 3, 4);
const QDate kAl(2024, 3, 10); // a week
// The expected columns follow this order, not the order of the turns or the alphabet, so changing
// it changes the results of calcola, ordinaColonne and csv.
const QStringList kMenu = {QStringLiteral("Ordine"), QStringLiteral("Componi"),
                           QStringLiteral("Abbina")};

// The time is local, and ten in the morning leaves room to add milliseconds without leaving the
// day.
qint64 alle(QDate giorno, int ora = 10)
{
    return QDateTime(giorno, QTime(ora, 0)).toMSecsSinceEpoch();
}

// The number fills the first field of the UUID and the rest is zero, so equal numbers give equal
// keys. Start from 1, because 0 would give the null UUID.
QUuid chiave(int n) { return QUuid(uint(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }

AlunnoClasse alunno(int n, const char *nome)
{
    return {chiave(n), QString::fromUtf8(nome), QStringLiteral("3A")};
}

// `quanti` turns of one pupil on one exercise on `giorno`, the first `giusti` right.
void turni(QList<TurnoClasse> &t, int n, const char *esercizio, QDate giorno, int quanti,
           int giusti)
{
    // Turns of one call are a millisecond apart, so no two share a time. With quanti 10 and giusti
    // 8, turns 0 to 7 are right and 8 and 9 wrong.
    for (int i = 0; i < quanti; ++i)
        t.append({chiave(n), QString::fromUtf8(esercizio), i < giusti, alle(giorno) + i});
}

QStringList nomi(const TabellaClasse &t)
{
    // The names come in the table's current row order, which is what lets the sorting tests
    // compare whole lists.
    QStringList n;
    for (const RigaClasse &r : t.righe())
        n << r.alunno.nome;
    return n;
}
} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data only supplies the
// rows for the test of the same name.
class tst_TabellaClasse : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void periodoPrecedente_data();
    void periodoPrecedente();
    void tendenza_data();
    void tendenza();
    void calcola();
    void ordinaRighe_data();
    void ordinaRighe();
    void ordinaColonne();
    void csv();
};

void tst_TabellaClasse::periodoPrecedente_data()
{
    QTest::addColumn<QDate>("dal");
    QTest::addColumn<QDate>("al");
    QTest::addColumn<QDate>("primaDal");
    QTest::addColumn<QDate>("primaAl");
    QTest::addRow("settimana") << kDal << kAl << QDate(2024, 2, 26) << QDate(2024, 3, 3);
    QTest::addRow("un-giorno") << kDal << kDal << QDate(2024, 3, 3) << QDate(2024, 3, 3);
    // 366 days with 29 February: the year before, one day earlier.
    QTest::addRow("anno-scolastico")
        << QDate(2023, 9, 1) << QDate(2024, 8, 31) << QDate(2022, 8, 31) << QDate(2023, 8, 31);
}

void tst_TabellaClasse::periodoPrecedente()
{
    QFETCH(QDate, dal);
    QFETCH(QDate, al);
    const Periodo prima = TabellaClasse::periodoPrecedente({dal, al});
    QTEST(prima.dal, "primaDal");
    QTEST(prima.al, "primaAl");
    // The end is exclusive: the earlier period stops at the very millisecond the current one
    // starts, so no turn falls between the two or into both.
    QCOMPARE(prima.fineMs(), Periodo({dal, al}).inizioMs());
}

void tst_TabellaClasse::tendenza_data()
{
    QTest::addColumn<int>("turni");
    QTest::addColumn<int>("giusti");
    QTest::addColumn<int>("turniPrima");
    QTest::addColumn<int>("giustiPrima");
    QTest::addColumn<QString>("simbolo");
    QTest::addColumn<QString>("quota");
    QTest::addRow("su") << 10 << 8 << 10 << 5 << "▲"
                        << "80 %";
    QTest::addRow("giu") << 10 << 5 << 10 << 8 << "▼"
                         << "50 %";
    // Different amounts of work with the same share, 7 of 10 and 14 of 20, are equal: the trend
    // compares shares, not counts.
    QTest::addRow("uguale") << 10 << 7 << 20 << 14 << "="
                            << "70 %";
    // The trend needs a change of at least five points: 54 % against 50 % is only four, so it
    // still counts as equal.
    QTest::addRow("appena-sotto-la-soglia") << 100 << 54 << 100 << 50 << "="
                                            << "54 %";
    QTest::addRow("sulla-soglia") << 20 << 11 << 20 << 10 << "▲"
                                  << "55 %";
    // Exactly five points down must count too. In doubles 0.50 - 0.45 comes out slightly below
    // 0.05, so a plain comparison of fractions would miss this row.
    QTest::addRow("sulla-soglia-giu") << 20 << 9 << 20 << 10 << "▼"
                                      << "45 %";
    // With no earlier turns there is nothing to compare, so the symbol is empty while the share, 1
    // of 3, is still shown.
    QTest::addRow("niente-prima") << 3 << 1 << 0 << 0 << ""
                                  << "33 %";
    // Without current turns the share is empty text rather than 0 %, which would read as all
    // wrong.
    QTest::addRow("niente-ora") << 0 << 0 << 4 << 4 << ""
                                << "";
}

void tst_TabellaClasse::tendenza()
{
    QFETCH(int, turni);
    QFETCH(int, giusti);
    QFETCH(int, turniPrima);
    QFETCH(int, giustiPrima);
    // The values are matched by position: current turns and right ones, then the same pair for the
    // earlier period.
    const CellaClasse c{turni, giusti, turniPrima, giustiPrima};
    QTEST(c.simboloTendenza(), "simbolo");
    QTEST(c.testoQuota(), "quota");
}

void tst_TabellaClasse::calcola()
{
    QList<TurnoClasse> t;
    turni(t, 1, "Componi", kDal, 10, 8);
    turni(t, 1, "Componi", kDal.addDays(-3), 10, 5); // the week before
    turni(t, 1, "Ignoto", kAl, 2, 2);
    turni(t, 2, "Ordine", kAl, 4, 1);
    turni(t, 2, "Abbina", kDal.addDays(-1), 6, 6);  // only the week before: no column
    turni(t, 1, "Componi", kAl.addDays(1), 5, 0);   // after the period
    turni(t, 1, "Componi", kDal.addDays(-8), 5, 0); // before the week before
    turni(t, 9, "Abbina", kAl, 5, 5);               // not of the class
    // The last millisecond of the period counts; the first after it does not.
    t.append({chiave(2), QStringLiteral("Ordine"), true, Periodo{kDal, kAl}.fineMs() - 1});
    t.append({chiave(2), QStringLiteral("Ordine"), true, Periodo{kDal, kAl}.fineMs()});

    // The pupils are passed out of name order, so the sorted rows expected below cannot come from
    // the input order.
    const TabellaClasse tab = TabellaClasse::calcola(
        {alunno(2, "Bruno"), alunno(3, "Carla"), alunno(1, "Ada")}, t, {kDal, kAl}, kMenu);
    // Menu exercises come first in menu order, and one the menu does not know, Ignoto, follows
    // them instead of being dropped.
    QCOMPARE(tab.esercizi(), (QStringList{QStringLiteral("Ordine"), QStringLiteral("Componi"),
                                          QStringLiteral("Ignoto")}));
    QCOMPARE(nomi(tab), (QStringList{QStringLiteral("Ada"), QStringLiteral("Bruno"),
                                     QStringLiteral("Carla")}));
    const CellaClasse &componi = tab.cella(0, 1);
    QCOMPARE(componi.turni, 10);
    QCOMPARE(componi.giusti, 8);
    QCOMPARE(componi.turniPrima, 10);
    QCOMPARE(componi.giustiPrima, 5);
    QCOMPARE(tab.cella(0, 2).turni, 2);
    QVERIFY(tab.cella(0, 0).vuota());
    // Ada's total is 10 turns of Componi plus 2 of Ignoto, with 8 + 2 right.
    QCOMPARE(tab.cella(0, tab.colonnaTotale()).turni, 12);
    QCOMPARE(tab.cella(0, tab.colonnaTotale()).giusti, 10);
    // Bruno's four turns plus the one in the last millisecond make 5, with 1 + 1 right; the turn
    // at fineMs is left out.
    QCOMPARE(tab.cella(1, 0).turni, 5);
    QCOMPARE(tab.cella(1, 0).giusti, 2);
    // Abbina, the week before only, is in Bruno's total: 2 of 5 now against 6 of 6 then.
    QCOMPARE(tab.cella(1, tab.colonnaTotale()).turniPrima, 6);
    QCOMPARE(tab.cella(1, tab.colonnaTotale()).simboloTendenza(), QStringLiteral("▼"));
    // Carla did not work: her row is there, empty.
    QVERIFY(!tab.righe().at(2).haLavorato());
    for (int c = 0; c <= tab.colonnaTotale(); ++c)
        QVERIFY(tab.cella(2, c).vuota());
}

void tst_TabellaClasse::ordinaRighe_data()
{
    QTest::addColumn<int>("colonna"); // -1: the names; 1: the total
    QTest::addColumn<bool>("crescente");
    QTest::addColumn<QStringList>("attesi");
    // Ada 8/10, Bruno 1/4, Carla nothing, Dario 4/5 (80 %, fewer sentences than Ada), Elena 8/10.
    QTest::addRow("nomi") << -1 << true << QStringList{"Ada", "Bruno", "Carla", "Dario", "Elena"};
    QTest::addRow("nomi-al-contrario")
        << -1 << false << QStringList{"Elena", "Dario", "Carla", "Bruno", "Ada"};
    // Ada and Dario both have 80 %, and the smaller number of turns puts Dario lower. Ada and
    // Elena tie completely and stay in name order in both directions. Carla, with no turns, comes
    // last whichever way the column is sorted.
    QTest::addRow("esercizio-crescente")
        << 0 << true << QStringList{"Bruno", "Dario", "Ada", "Elena", "Carla"};
    QTest::addRow("esercizio-decrescente")
        << 0 << false << QStringList{"Ada", "Elena", "Dario", "Bruno", "Carla"};
    QTest::addRow("totale-decrescente")
        << 1 << false << QStringList{"Ada", "Elena", "Dario", "Bruno", "Carla"};
}

void tst_TabellaClasse::ordinaRighe()
{
    QFETCH(int, colonna);
    QFETCH(bool, crescente);
    QList<TurnoClasse> t;
    turni(t, 5, "Componi", kDal, 10, 8);
    turni(t, 1, "Componi", kDal, 10, 8);
    turni(t, 2, "Componi", kDal, 4, 1);
    turni(t, 4, "Componi", kDal, 5, 4);
    // Only Componi has turns, so the table has a single exercise column, 0, and the total is
    // column 1.
    TabellaClasse tab =
        TabellaClasse::calcola({alunno(5, "Elena"), alunno(3, "Carla"), alunno(2, "Bruno"),
                                alunno(4, "Dario"), alunno(1, "Ada")},
                               t, {kDal, kAl}, kMenu);
    tab.ordinaRighe(colonna, crescente ? Qt::AscendingOrder : Qt::DescendingOrder);
    QTEST(nomi(tab), "attesi");
}

void tst_TabellaClasse::ordinaColonne()
{
    // By Ada's row: Abbina 1/2, Ordine 3/3, Componi not worked by her; the total stays last.
    QList<TurnoClasse> t;
    turni(t, 1, "Abbina", kDal, 2, 1);
    turni(t, 1, "Ordine", kDal, 3, 3);
    turni(t, 2, "Componi", kDal, 3, 0);
    TabellaClasse tab =
        TabellaClasse::calcola({alunno(1, "Ada"), alunno(2, "Bruno")}, t, {kDal, kAl}, kMenu);
    QCOMPARE(tab.esercizi(), (QStringList{"Ordine", "Componi", "Abbina"}));
    // Row 0 is Ada, since the rows start in name order. Her shares are 100 % for Ordine and 50 %
    // for Abbina; Componi, empty for her, goes last here and in the ascending sort.
    tab.ordinaColonne(0, Qt::DescendingOrder);
    QCOMPARE(tab.esercizi(), (QStringList{"Ordine", "Abbina", "Componi"}));
    QCOMPARE(tab.cella(0, 0).giusti, 3);
    QCOMPARE(tab.cella(1, 2).turni, 3); // Bruno's cells follow their columns
    tab.ordinaColonne(0, Qt::AscendingOrder);
    QCOMPARE(tab.esercizi(), (QStringList{"Abbina", "Ordine", "Componi"}));
    QCOMPARE(tab.cella(0, tab.colonnaTotale()).turni, 5);
}

void tst_TabellaClasse::csv()
{
    // As the pupil's results are exported: BOM, semicolons, CR LF, decimal comma; a name that a
    // spreadsheet would read as a formula stays text; the pupil who did not work has 0 sentences.
    QList<TurnoClasse> t;
    turni(t, 1, "Componi", kDal, 3, 2);
    turni(t, 1, "Componi", kDal.addDays(-2), 2, 2);
    turni(t, 2, "Ordine", kDal, 1, 1);
    const TabellaClasse tab = TabellaClasse::calcola(
        {alunno(1, "Ada; detta \"Adi\""), alunno(2, "=1+1"), alunno(3, "Carla")}, t, {kDal, kAl},
        kMenu);
    // The BOM needs its own literal: a hex escape takes every hex digit that follows, so joined to
    // "Alunno" it would swallow the A. In the rows, an exercise without turns leaves its three
    // fields blank, while the total still writes 0. Ada's 2 of 3 gives 66,7 against 100 % before,
    // hence "in calo".
    const QByteArray atteso =
        "\xEF\xBB\xBF"
        "Alunno;Classe;Ordine: frasi;Ordine: giuste al primo tentativo (%);Ordine: tendenza;"
        "Componi: frasi;Componi: giuste al primo tentativo (%);Componi: tendenza;"
        "Totale: frasi;Totale: giuste al primo tentativo (%);Totale: tendenza\r\n"
        "'=1+1;3A;1;100,0;;;;;1;100,0;\r\n"
        "\"Ada; detta \"\"Adi\"\"\";3A;;;;3;66,7;in calo;3;66,7;in calo\r\n"
        "Carla;3A;;;;;;;0;;\r\n";
    QCOMPARE(testoCsvClasse(tab), atteso);
}

// The class with Q_OBJECT is defined in this source file, so the generated moc file has to be
// included after it or the test will not link.
QTEST_GUILESS_MAIN(tst_TabellaClasse)
#include "tst_tabellaclasse.moc"
