#include "platform/colori.h"

#include <QLabel>
#include <QTest>

class tst_Colori : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void contrasto_data();
    void contrasto();
    void testoInOgniStato();
    void packed();
};

void tst_Colori::contrasto_data()
{
    QTest::addColumn<QColor>("sfondo");
    QTest::addColumn<QColor>("atteso");
    QTest::addRow("nero") << QColor(Qt::black) << QColor(Qt::white);
    QTest::addRow("bianco") << QColor(Qt::white) << QColor(Qt::black);
    // Pure blue reads as mid grey by lightness, but white stands out on it far more.
    QTest::addRow("blu") << QColor(0, 0, 255) << QColor(Qt::white);
    QTest::addRow("rosso") << QColor(255, 0, 0) << QColor(Qt::black);
    QTest::addRow("giallo") << QColor(255, 255, 0) << QColor(Qt::black);
    QTest::addRow("verde-scuro") << QColor(0, 0x80, 0) << QColor(Qt::white);
}

void tst_Colori::contrasto()
{
    QFETCH(QColor, sfondo);
    QFETCH(QColor, atteso);
    QCOMPARE(Colori::contrasto(sfondo), atteso);
}

void tst_Colori::testoInOgniStato()
{
    // A label whose active text is already white still gets white when disabled: the greyed
    // default would vanish on a dark highlight.
    QLabel l;
    QPalette p = l.palette();
    for (auto gruppo : {QPalette::Active, QPalette::Inactive})
        for (auto ruolo : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            p.setColor(gruppo, ruolo, Qt::white);
    l.setPalette(p);
    Colori::testo(&l, Qt::white);
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(l.palette().color(gruppo, QPalette::WindowText), QColor(Qt::white));
}

void tst_Colori::packed()
{
    // Red in the low byte, as the settings file stores colours.
    QCOMPARE(Colori::daPacked(255), QColor(255, 0, 0));
    QCOMPARE(Colori::daPacked(16711680), QColor(0, 0, 255));
    QCOMPARE(Colori::inPacked(QColor(0x12, 0x34, 0x56)), 0x563412u);
}

QTEST_MAIN(tst_Colori)
#include "tst_colori.moc"
