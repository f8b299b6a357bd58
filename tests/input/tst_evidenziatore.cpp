#include "input/evidenziatore.h"
#include "platform/colori.h"

#include <QImage>
#include <QTest>

class tst_Evidenziatore : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void contornoInContrasto_data();
    void contornoInContrasto();
};

void tst_Evidenziatore::contornoInContrasto_data()
{
    QTest::addColumn<QColor>("colore");
    QTest::addColumn<QColor>("contrasto");
    QTest::addRow("bianco") << QColor(Qt::white) << QColor(Qt::black);
    QTest::addRow("giallo chiaro") << QColor(0xFF, 0xFF, 0xC0) << QColor(Qt::black);
    QTest::addRow("nero") << QColor(Qt::black) << QColor(Qt::white);
    QTest::addRow("blu") << QColor(Qt::blue) << QColor(Qt::white);
}

void tst_Evidenziatore::contornoInContrasto()
{
    QFETCH(QColor, colore);
    QFETCH(QColor, contrasto);
    QCOMPARE(Colori::contrasto(colore), contrasto);

    QWidget superficie;
    superficie.resize(400, 300);
    auto *carta = new QWidget(&superficie);
    carta->setGeometry(60, 80, 200, 100);
    const int bordo = 9;
    Evidenziatore c(QStringLiteral("Shape1"), bordo, &superficie);
    c.setColore(colore);
    c.SistemaShape(carta);
    QCOMPARE(c.contorno(), 2);
    const QImage img = c.grab().toImage();
    QCOMPARE(img.size(), QSize(200 + 2 * bordo, 100 + 2 * bordo));

    // Across each side, from the outer edge to the card: two pixels of contrast, the band in the
    // teacher's colour, two pixels of contrast against the card.
    const int w = img.width();
    const int h = img.height();
    const auto attraverso = [&](int i) {
        return QList<QColor>{img.pixelColor(i, h / 2),         // left side
                             img.pixelColor(w - 1 - i, h / 2), // right side
                             img.pixelColor(w / 2, i),         // top side
                             img.pixelColor(w / 3, h - 1 - i), // bottom side
                             img.pixelColor(i, i)};            // corner
    };
    for (int i = 0; i < bordo; ++i) {
        const QColor atteso = (i < 2 || i >= bordo - 2) ? contrasto : colore;
        const QList<QColor> visti = attraverso(i);
        for (const QColor &visto : visti)
            QVERIFY2(visto.rgb() == atteso.rgb(),
                     qPrintable(QStringLiteral("a %1 pixel dal bordo: %2, atteso %3")
                                    .arg(i)
                                    .arg(visto.name(), atteso.name())));
    }
}

QTEST_MAIN(tst_Evidenziatore)
#include "tst_evidenziatore.moc"
