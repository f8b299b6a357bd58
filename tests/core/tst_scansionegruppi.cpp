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
    void conUscita_data();
    void conUscita();
    void conUscitaEsiti();
    void conUscitaAssesta();
    void conUscitaOgniSceltaRaggiungibile();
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

void tst_ScansioneGruppi::conUscita_data()
{
    // As in mosse(), with the way out. `uscita`: the highlight stands on the way out.
    QTest::addColumn<QString>("mosse");
    QTest::addColumn<QList<int>>("fuori");
    QTest::addColumn<bool>("suiGruppi");
    QTest::addColumn<bool>("uscita");
    QTest::addColumn<int>("gruppo");
    QTest::addColumn<int>("voce");
    QTest::addColumn<int>("scelta");
    const QList<int> nessuna;
    QTest::addRow("inizio") << "" << nessuna << true << false << 0 << -1 << -1;
    QTest::addRow("entra") << "s" << nessuna << false << false << 0 << 0 << -1;
    QTest::addRow("ultima-voce") << "snnn" << nessuna << false << false << 0 << 3 << -1;
    QTest::addRow("uscita") << "snnnn" << nessuna << false << true << 0 << -1 << -1;
    QTest::addRow("esce") << "snnnns" << nessuna << true << false << 0 << -1 << -1;
    QTest::addRow("esce-poi-gruppo-dopo") << "snnnnsn" << nessuna << true << false << 1 << -1 << -1;
    QTest::addRow("secondo-passaggio") << "snnnnn" << nessuna << false << false << 0 << 0 << -1;
    QTest::addRow("uscita-del-secondo-passaggio")
        << "snnnnnnnnn" << nessuna << false << true << 0 << -1 << -1;
    // Two passes with their way out, then back to the groups as without it.
    QTest::addRow("torna-ai-gruppi") << "snnnnnnnnnn" << nessuna << true << false << 0 << -1 << -1;
    QTest::addRow("sceglie-nel-gruppo") << "nsnns" << nessuna << true << false << 1 << -1 << 6;
    QTest::addRow("uscita-dopo-l-ultima-in-gioco")
        << "snn" << QList<int>{2, 3} << false << true << 0 << -1 << -1;
    // A group of a single choice in play: the group's Select chooses it.
    QTest::addRow("gruppo-di-uno") << "nnns" << nessuna << true << false << 3 << -1 << 12;
    QTest::addRow("gruppo-con-una-in-gioco")
        << "s" << QList<int>{0, 1, 3} << true << false << 0 << -1 << 2;
    // A single group in play: no groups to scan, no way out, the choices wrap round.
    const QList<int> soloTerza{0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12};
    QTest::addRow("solo-un-gruppo") << "" << soloTerza << false << false << 2 << 9 << -1;
    QTest::addRow("solo-un-gruppo-avanti") << "n" << soloTerza << false << false << 2 << 10 << -1;
    QTest::addRow("solo-un-gruppo-in-giro") << "nnnn" << soloTerza << false << false << 2 << 9
                                            << -1;
    QTest::addRow("solo-un-gruppo-sceglie") << "ns" << soloTerza << true << false << 2 << -1 << 10;
    QTest::addRow("una-sola-voce") << "" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
                                   << false << false << 3 << 12 << -1;
}

void tst_ScansioneGruppi::conUscita()
{
    QFETCH(QString, mosse);
    QFETCH(QList<int>, fuori);
    const auto inGioco = [&fuori](int v) { return !fuori.contains(v); };
    ScansioneGruppi g(kRighe, true);
    g.ricomincia(inGioco);
    for (QChar m : mosse)
        m == u'n' ? g.successivo(inGioco) : g.seleziona(inGioco);
    QTEST(g.suiGruppi(), "suiGruppi");
    QTEST(g.sullUscita(), "uscita");
    QTEST(g.gruppo(), "gruppo");
    QTEST(g.voce(), "voce");
    QTEST(g.scelta(), "scelta");
    QFETCH(bool, suiGruppi);
    QFETCH(bool, uscita);
    QCOMPARE(g.gruppoAcceso(), suiGruppi || uscita);
}

void tst_ScansioneGruppi::conUscitaEsiti()
{
    // What each move reports, and what the highlighted frame is called.
    using E = ScansioneGruppi::Esito;
    const auto tutte = [](int) { return true; };
    ScansioneGruppi g(kRighe, true);
    g.ricomincia(tutte);
    const QStringList voci{QStringLiteral("chi?")};
    QCOMPARE(g.nomeCornice(ScansioneGruppi::Forma::Riga, voci), QStringLiteral("prima riga: chi?"));
    QCOMPARE(g.successivo(tutte), E::Gruppo);
    QCOMPARE(g.seleziona(tutte), E::Entrato);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(g.successivo(tutte), E::Voce);
    QCOMPARE(g.successivo(tutte), E::Uscita);
    QCOMPARE(g.nomeCornice(ScansioneGruppi::Forma::Riga, voci), QStringLiteral("esci dal gruppo"));
    QCOMPARE(g.seleziona(tutte), E::Uscito);
    QCOMPARE(g.gruppo(), 1);
    QCOMPARE(g.scelta(), -1);
    // Without the way out the same moves never stand on it.
    ScansioneGruppi senza(kRighe);
    senza.ricomincia(tutte);
    senza.seleziona(tutte);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(senza.successivo(tutte), E::Voce);
    QVERIFY(!senza.sullUscita());
}

void tst_ScansioneGruppi::conUscitaAssesta()
{
    // The choices of every group but one go out of play as they are chosen: the highlight then
    // goes into the group left, and stays on its choices in play as these go too.
    QList<int> fuori{0, 1, 2, 3, 8, 9, 10, 11};
    const auto inGioco = [&fuori](int v) { return !fuori.contains(v); };
    ScansioneGruppi g(kRighe, true);
    g.ricomincia(inGioco);
    QVERIFY(g.suiGruppi());
    QCOMPARE(g.gruppo(), 1);
    QCOMPARE(g.seleziona(inGioco), ScansioneGruppi::Esito::Entrato);
    QCOMPARE(g.successivo(inGioco), ScansioneGruppi::Esito::Voce);
    fuori.append(12);
    g.assesta(inGioco);
    QCOMPARE(g.voce(), 5);
    QCOMPARE(g.seleziona(inGioco), ScansioneGruppi::Esito::Scelta);
    fuori.append(5);
    g.assesta(inGioco);
    QVERIFY(!g.suiGruppi());
    QCOMPARE(g.voce(), 4);
}

void tst_ScansioneGruppi::conUscitaOgniSceltaRaggiungibile()
{
    // Every choice is reached from the start, and a wrong group costs its pass and the way out:
    // no more than there are choices in it, plus one, before the next group is highlighted.
    const auto tutte = [](int) { return true; };
    for (int gruppo = 0; gruppo < kRighe.size(); ++gruppo) {
        for (int i = 0; i < kRighe.at(gruppo).size(); ++i) {
            ScansioneGruppi g(kRighe, true);
            g.ricomincia(tutte);
            for (int k = 0; k < gruppo; ++k)
                g.successivo(tutte);
            if (kRighe.at(gruppo).size() > 1) {
                QCOMPARE(g.seleziona(tutte), ScansioneGruppi::Esito::Entrato);
                for (int k = 0; k < i; ++k)
                    g.successivo(tutte);
            }
            QCOMPARE(g.seleziona(tutte), ScansioneGruppi::Esito::Scelta);
            QCOMPARE(g.scelta(), kRighe.at(gruppo).at(i));
        }
        ScansioneGruppi g(kRighe, true);
        g.ricomincia(tutte);
        for (int k = 0; k < gruppo; ++k)
            g.successivo(tutte);
        if (kRighe.at(gruppo).size() == 1)
            continue;
        g.seleziona(tutte);
        int premute = 1;
        while (!g.sullUscita()) {
            g.successivo(tutte);
            ++premute;
        }
        g.seleziona(tutte);
        g.successivo(tutte);
        premute += 2;
        QCOMPARE(premute, int(kRighe.at(gruppo).size()) + 3);
        QCOMPARE(g.gruppo(), (gruppo + 1) % int(kRighe.size()));
    }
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
