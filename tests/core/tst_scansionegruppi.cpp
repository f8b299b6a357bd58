#include "core/scansionegruppi.h"

#include <QTest>

namespace {
// The 13-question board: three rows of four and a row of one.
const QList<QList<int>> kRighe = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12}};
} // namespace

class tst_ScansioneGruppi : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void mosse_data();
    void mosse();
    void ogniSceltaRaggiungibile();
    void senzaGruppi();
    void assesta();
    void aBlocchi();
    void nomeGruppo_data();
    void nomeGruppo();
};

void tst_ScansioneGruppi::mosse_data()
{
    // `mosse`: n is Next, s is Select. `fuori`: the choices out of play.
    QTest::addColumn<QString>("mosse");
    QTest::addColumn<QList<int>>("fuori");
    QTest::addColumn<bool>("suiGruppi");
    QTest::addColumn<int>("gruppo");
    QTest::addColumn<int>("voce");
    QTest::addColumn<int>("scelta");
    QTest::addRow("inizio") << "" << QList<int>{} << true << 0 << -1 << -1;
    QTest::addRow("gruppi") << "nn" << QList<int>{} << true << 2 << -1 << -1;
    QTest::addRow("gruppi-in-giro") << "nnnn" << QList<int>{} << true << 0 << -1 << -1;
    QTest::addRow("entra") << "ns" << QList<int>{} << false << 1 << 4 << -1;
    QTest::addRow("voce") << "nsnn" << QList<int>{} << false << 1 << 6 << -1;
    QTest::addRow("sceglie") << "nsnns" << QList<int>{} << true << 1 << -1 << 6;
    QTest::addRow("secondo-passaggio") << "snnnnn" << QList<int>{} << false << 0 << 1 << -1;
    // Four choices, two passes: the eighth Next goes back to the groups, on the same group.
    QTest::addRow("torna-ai-gruppi") << "snnnnnnnn" << QList<int>{} << true << 0 << -1 << -1;
    QTest::addRow("dopo-il-ritorno") << "snnnnnnnnn" << QList<int>{} << true << 1 << -1 << -1;
    QTest::addRow("gruppo-di-uno") << "nnnsn" << QList<int>{} << false << 3 << 12 << -1;
    QTest::addRow("gruppo-di-uno-esce") << "nnnsnn" << QList<int>{} << true << 3 << -1 << -1;
    QTest::addRow("salta-fuori-gioco") << "sn" << QList<int>{0, 1} << false << 0 << 3 << -1;
    QTest::addRow("salta-gruppo-vuoto") << "n" << QList<int>{4, 5, 6, 7} << true << 2 << -1 << -1;
    QTest::addRow("inizio-su-gruppo-in-gioco")
        << "" << QList<int>{0, 1, 2, 3} << true << 1 << -1 << -1;
    QTest::addRow("passaggi-fuori-gioco") << "snnnn" << QList<int>{1, 2} << true << 0 << -1 << -1;
    // A switch held down moves nothing and selects once at its release: held on the last choice
    // of the second pass it chooses that choice; held just after the highlight went back to the
    // groups it enters the group again, with two whole passes again before the highlight goes
    // back and goes on to the next group.
    QTest::addRow("sceglie-alla-fine-del-secondo-passaggio")
        << "snnnnnnns" << QList<int>{} << true << 0 << -1 << 3;
    QTest::addRow("rientra-dopo-il-ritorno")
        << "snnnnnnnns" << QList<int>{} << false << 0 << 0 << -1;
    QTest::addRow("rientrato-due-passaggi-interi")
        << "snnnnnnnnsnnnnnnn" << QList<int>{} << false << 0 << 3 << -1;
    QTest::addRow("rientrato-torna-ai-gruppi")
        << "snnnnnnnnsnnnnnnnn" << QList<int>{} << true << 0 << -1 << -1;
    QTest::addRow("rientrato-poi-il-gruppo-dopo")
        << "snnnnnnnnsnnnnnnnnn" << QList<int>{} << true << 1 << -1 << -1;
}

void tst_ScansioneGruppi::mosse()
{
    QFETCH(QString, mosse);
    QFETCH(QList<int>, fuori);
    const auto inGioco = [&fuori](int v) { return !fuori.contains(v); };
    ScansioneGruppi g(kRighe);
    g.ricomincia(inGioco);
    for (QChar m : mosse)
        m == u'n' ? g.successivo(inGioco) : g.seleziona(inGioco);
    QTEST(g.suiGruppi(), "suiGruppi");
    QTEST(g.gruppo(), "gruppo");
    QTEST(g.voce(), "voce");
    QTEST(g.scelta(), "scelta");
}

void tst_ScansioneGruppi::ogniSceltaRaggiungibile()
{
    // From the start of a turn, every choice is chosen by Next to its group, Select, Next to it,
    // Select; each move says what it did.
    const auto tutte = [](int) { return true; };
    for (int gruppo = 0; gruppo < kRighe.size(); ++gruppo)
        for (int i = 0; i < kRighe.at(gruppo).size(); ++i) {
            ScansioneGruppi g(kRighe);
            g.ricomincia(tutte);
            for (int k = 0; k < gruppo; ++k)
                QCOMPARE(g.successivo(tutte), ScansioneGruppi::Esito::Gruppo);
            QCOMPARE(g.seleziona(tutte), ScansioneGruppi::Esito::Entrato);
            for (int k = 0; k < i; ++k)
                QCOMPARE(g.successivo(tutte), ScansioneGruppi::Esito::Voce);
            QCOMPARE(g.seleziona(tutte), ScansioneGruppi::Esito::Scelta);
            QCOMPARE(g.scelta(), kRighe.at(gruppo).at(i));
        }
}

void tst_ScansioneGruppi::senzaGruppi()
{
    ScansioneGruppi g;
    const auto tutte = [](int) { return true; };
    QVERIFY(!g.attiva());
    QCOMPARE(g.successivo(tutte), ScansioneGruppi::Esito::Nessuno);
    QCOMPARE(g.seleziona(tutte), ScansioneGruppi::Esito::Nessuno);
    QCOMPARE(g.voce(), -1);
}

void tst_ScansioneGruppi::assesta()
{
    // The last button of the fourth row is chosen and goes out of play: the highlight leaves the
    // row emptied for the first row.
    QList<int> fuori;
    const auto inGioco = [&fuori](int v) { return !fuori.contains(v); };
    ScansioneGruppi g(kRighe);
    g.ricomincia(inGioco);
    for (int k = 0; k < 3; ++k)
        g.successivo(inGioco);
    g.seleziona(inGioco);
    QCOMPARE(g.seleziona(inGioco), ScansioneGruppi::Esito::Scelta);
    QCOMPARE(g.gruppo(), 3);
    g.assesta(inGioco);
    QCOMPARE(g.gruppo(), 3);
    fuori = {12};
    g.assesta(inGioco);
    QCOMPARE(g.gruppo(), 0);
    QVERIFY(g.suiGruppi());
}

void tst_ScansioneGruppi::aBlocchi()
{
    QCOMPARE(ScansioneGruppi::aBlocchi(13, 4), kRighe);
    QCOMPARE(ScansioneGruppi::aBlocchi(9, 3), (QList<QList<int>>{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}));
    QCOMPARE(ScansioneGruppi::aBlocchi(7, 3), (QList<QList<int>>{{0, 1, 2}, {3, 4, 5}, {6}}));
}

void tst_ScansioneGruppi::nomeGruppo_data()
{
    QTest::addColumn<int>("gruppo");
    QTest::addColumn<int>("forma");
    QTest::addColumn<QString>("nome");
    const QStringList voci{QStringLiteral("come"), QStringLiteral("dove")};
    QTest::addRow("riga") << 0 << int(ScansioneGruppi::Forma::Riga)
                          << QStringLiteral("prima riga: come, dove");
    QTest::addRow("colonna") << 1 << int(ScansioneGruppi::Forma::Colonna)
                             << QStringLiteral("seconda colonna: come, dove");
    QTest::addRow("gruppo") << 2 << int(ScansioneGruppi::Forma::Gruppo)
                            << QStringLiteral("terzo gruppo: come, dove");
    QTest::addRow("oltre") << 11 << int(ScansioneGruppi::Forma::Riga)
                           << QStringLiteral("riga 12: come, dove");
}

void tst_ScansioneGruppi::nomeGruppo()
{
    QFETCH(int, gruppo);
    QFETCH(int, forma);
    QTEST(ScansioneGruppi::nomeGruppo(gruppo, ScansioneGruppi::Forma(forma),
                                      {QStringLiteral("come"), QStringLiteral("dove")}),
          "nome");
}

QTEST_GUILESS_MAIN(tst_ScansioneGruppi)
#include "tst_scansionegruppi.moc"
