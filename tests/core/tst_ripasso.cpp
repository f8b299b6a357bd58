#include "core/casuale.h"
#include "core/ripasso.h"

#include <QTest>

namespace {
QStringList testi(int n)
{
    QStringList t;
    for (int i = 0; i < n; ++i)
        t << QStringLiteral("frase %1").arg(i);
    return t;
}
} // namespace

class tst_Ripasso : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void mosse_data();
    void mosse();
    void intervalli();
    void statoCaricato();
    void dovuteACaso_data();
    void dovuteACaso();
    void soloUsabili();
    void testoRipetuto();
    void imparate();
    void sbagliataTornaEntroTreTurni_data();
    void sbagliataTornaEntroTreTurni();
};

void tst_Ripasso::mosse_data()
{
    // `esiti`: one per turn, G right at the first try, S not. `casuali`: the draws of
    // Uso::Ripasso. `estratte`: the record of each turn. `scatole`: each record's box at the end.
    QTest::addColumn<int>("frasi");
    QTest::addColumn<QString>("esiti");
    QTest::addColumn<QVector<double>>("casuali");
    QTest::addColumn<QList<int>>("estratte");
    QTest::addColumn<QList<int>>("scatole");

    QTest::addRow("nuove-in-ordine")
        << 4 << "GGGG" << QVector<double>{0.0} << QList<int>{0, 1, 2, 3} << QList<int>{2, 2, 2, 2};
    QTest::addRow("sbagliata-torna-dopo-due")
        << 5 << "SGGGG" << QVector<double>{0.0} << QList<int>{0, 1, 2, 0, 3}
        << QList<int>{2, 2, 2, 2, 1};
    QTest::addRow("sbagliata-due-volte")
        << 6 << "SGGSGG" << QVector<double>{0.0} << QList<int>{0, 1, 2, 0, 3, 4}
        << QList<int>{1, 2, 2, 2, 2, 1};
    QTest::addRow("sbagliata-due-volte-poi-giusta")
        << 6 << "SGGSGGG" << QVector<double>{0.0} << QList<int>{0, 1, 2, 0, 3, 4, 0}
        << QList<int>{2, 2, 2, 2, 2, 1};
    QTest::addRow("sale-fino-a-cinque")
        << 1 << "GGGGGG" << QVector<double>{0.0} << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{5};
    QTest::addRow("da-quattro-torna-a-uno")
        << 1 << "GGGS" << QVector<double>{0.0} << QList<int>{0, 0, 0, 0} << QList<int>{1};
    // Record 0, right once, is due again six turns after: before the sentences never seen.
    QTest::addRow("dovute-prima-delle-nuove")
        << 10 << "GGGGGGGG" << QVector<double>{0.0} << QList<int>{0, 1, 2, 3, 4, 5, 0, 1}
        << QList<int>{3, 3, 2, 2, 2, 2, 1, 1, 1, 1};
    // At turn 6 record 0 (box 2) and record 3 (box 1) are both due: box 1 first.
    QTest::addRow("scatola-piu-bassa-prima")
        << 10 << "GGGSGGGG" << QVector<double>{0.0} << QList<int>{0, 1, 2, 3, 4, 5, 3, 0}
        << QList<int>{3, 2, 2, 2, 2, 2, 1, 1, 1, 1};
    // Nothing due and nothing new: the lowest box, the last sentence left out, at random.
    QTest::addRow("a-caso-nella-scatola-primo")
        << 3 << "GGGG" << QVector<double>{0.0} << QList<int>{0, 1, 2, 0} << QList<int>{3, 2, 2};
    QTest::addRow("a-caso-nella-scatola-ultimo")
        << 3 << "GGGG" << QVector<double>{0.99} << QList<int>{0, 1, 2, 1} << QList<int>{2, 3, 2};
}

void tst_Ripasso::mosse()
{
    QFETCH(int, frasi);
    QFETCH(QString, esiti);
    QFETCH(QVector<double>, casuali);
    QFETCH(QList<int>, estratte);
    QFETCH(QList<int>, scatole);

    Casuale casuale;
    casuale.impostaSequenza(Uso::Ripasso, casuali);
    // Any other use would draw the generator's own values: none may be asked for.
    casuale.impostaSequenza({-1.0});
    Ripasso ripasso(casuale);
    const QStringList t = testi(frasi);
    QList<int> viste;
    for (QChar e : esiti) {
        const int k = ripasso.prossima(t, [](int) { return true; });
        QVERIFY(k >= 0 && k < frasi);
        viste << k;
        ripasso.registra(t.at(k), e == u'G');
    }
    QCOMPARE(viste, estratte);
    QList<int> finali;
    for (const QString &s : t)
        finali << ripasso.statoDi(s).scatola;
    QCOMPARE(finali, scatole);
    QCOMPARE(ripasso.turno(), int(esiti.size()));
}

void tst_Ripasso::intervalli()
{
    // Box 1 comes back after two other sentences; each box above stays away longer.
    QCOMPARE(Ripasso::intervallo(1), 3);
    for (int s = 2; s <= Ripasso::kImparata; ++s)
        QVERIFY(Ripasso::intervallo(s) > Ripasso::intervallo(s - 1));
    QCOMPARE(Ripasso::intervallo(0), Ripasso::intervallo(1));
    QCOMPARE(Ripasso::intervallo(9), Ripasso::intervallo(5));
}

void tst_Ripasso::statoCaricato()
{
    // As the store gives it back: the count of turns goes on from the latest; the sentence of
    // that turn is not drawn again at once; a box out of range is held at the nearer end.
    Casuale casuale;
    casuale.impostaSequenza({0.0});
    Ripasso ripasso(casuale);
    const QStringList t = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    ripasso.impostaStato({{QStringLiteral("a"), {9, 8}}, {QStringLiteral("b"), {1, 7}}});
    QCOMPARE(ripasso.turno(), 9);
    QCOMPARE(ripasso.statoDi(QStringLiteral("a")).scatola, 5);
    // b is due at 10: first the sentence never seen.
    const auto tutte = [](int) { return true; };
    QCOMPARE(ripasso.prossima(t, tutte), 2);
    ripasso.registra(t.at(2), true);
    QCOMPARE(ripasso.prossima(t, tutte), 1);
    QCOMPARE(ripasso.registra(t.at(1), true), (ScatolaFrase{2, 10}));
}

void tst_Ripasso::dovuteACaso_data()
{
    QTest::addColumn<double>("casuale");
    QTest::addColumn<int>("estratta");
    QTest::addRow("prima") << 0.0 << 0;
    QTest::addRow("seconda") << 0.99 << 1;
}

void tst_Ripasso::dovuteACaso()
{
    // a and b both due in box 2, c due in box 3 too: the generator picks within the lower box.
    QFETCH(double, casuale);
    QFETCH(int, estratta);
    Casuale generatore;
    generatore.impostaSequenza(Uso::Ripasso, {casuale});
    generatore.impostaSequenza({-1.0});
    Ripasso ripasso(generatore);
    const QStringList t = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           QStringLiteral("d")};
    ripasso.impostaStato({{QStringLiteral("a"), {2, 0}},
                          {QStringLiteral("b"), {2, 1}},
                          {QStringLiteral("c"), {3, 2}},
                          {QStringLiteral("d"), {3, 30}}});
    QCOMPARE(ripasso.prossima(t, [](int) { return true; }), estratta);
}

void tst_Ripasso::soloUsabili()
{
    Casuale casuale;
    casuale.impostaSequenza({0.0});
    Ripasso ripasso(casuale);
    const QStringList t = testi(3);
    QCOMPARE(ripasso.prossima(t, [](int i) { return i == 2; }), 2);
    QCOMPARE(ripasso.prossima(t, [](int) { return false; }), -1);
    QCOMPARE(ripasso.prossima({}, [](int) { return true; }), -1);
    // The only sentence usable comes again, even right after itself.
    ripasso.registra(t.at(2), false);
    QCOMPARE(ripasso.prossima(t, [](int i) { return i == 2; }), 2);
}

void tst_Ripasso::testoRipetuto()
{
    // Two records with one text are one sentence: the second is never drawn as new.
    Casuale casuale;
    casuale.impostaSequenza({0.0});
    Ripasso ripasso(casuale);
    const QStringList t = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")};
    const auto tutte = [](int) { return true; };
    QList<int> viste;
    for (int i = 0; i < 3; ++i) {
        const int k = ripasso.prossima(t, tutte);
        viste << k;
        ripasso.registra(t.at(k), true);
    }
    QCOMPARE(viste, (QList<int>{0, 1, 0}));
}

void tst_Ripasso::imparate()
{
    Casuale casuale;
    Ripasso ripasso(casuale);
    ripasso.impostaStato({{QStringLiteral("a"), {5, 0}},
                          {QStringLiteral("b"), {4, 1}},
                          {QStringLiteral("x"), {5, 2}}});
    QCOMPARE(ripasso.imparate({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a"),
                               QStringLiteral("c")}),
             1);
}

void tst_Ripasso::sbagliataTornaEntroTreTurni_data()
{
    QTest::addColumn<double>("casuale");
    QTest::addColumn<int>("dopo"); // turns of right answers before the wrong one
    for (double c : {0.0, 0.5, 0.99})
        for (int dopo : {0, 7, 40})
            QTest::addRow("%.2f-%d", c, dopo) << c << dopo;
}

void tst_Ripasso::sbagliataTornaEntroTreTurni()
{
    // Whatever the boxes stand at, a sentence answered wrong returns as the third turn after.
    QFETCH(double, casuale);
    QFETCH(int, dopo);
    Casuale generatore;
    generatore.impostaSequenza({casuale});
    Ripasso ripasso(generatore);
    const QStringList t = testi(12);
    const auto tutte = [](int) { return true; };
    for (int i = 0; i < dopo; ++i)
        ripasso.registra(t.at(ripasso.prossima(t, tutte)), true);
    const int sbagliata = ripasso.prossima(t, tutte);
    ripasso.registra(t.at(sbagliata), false);
    for (int i = 0; i < 2; ++i) {
        const int k = ripasso.prossima(t, tutte);
        QVERIFY(k != sbagliata);
        ripasso.registra(t.at(k), true);
    }
    QCOMPARE(ripasso.prossima(t, tutte), sbagliata);
}

QTEST_GUILESS_MAIN(tst_Ripasso)
#include "tst_ripasso.moc"
