#include "platform/etichettaimmagine.h"
#include "platform/immagini.h"

#include <QApplication>
#include <QImage>
#include <QTest>

class tst_Immagini : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void iconaInteraInOgniModo_data();
    void iconaInteraInOgniModo();
    void iconaInteraNonCambia();
    void etichettaAllaSuaMisura_data();
    void etichettaAllaSuaMisura();
};

void tst_Immagini::iconaInteraInOgniModo_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<qreal>("scala");
    for (const char *nome : {"avanti", "conferma"}) {
        QTest::addRow("%s-1x", nome) << QString::fromLatin1(nome) << qreal(1);
        QTest::addRow("%s-2x", nome) << QString::fromLatin1(nome) << qreal(2);
    }
}

void tst_Immagini::iconaInteraInOgniModo()
{
    // A disabled button that stands for a lit one shows its picture unfaded.
    QFETCH(QString, nome);
    QFETCH(qreal, scala);
    const QSize lato(40, 40);
    const QIcon icona = Immagini::iconaIntera(nome, lato);
    const QImage normale = icona.pixmap(lato, scala, QIcon::Normal).toImage();
    QVERIFY(!normale.isNull());
    QCOMPARE(normale.size(), lato * scala);
    QCOMPARE(icona.pixmap(lato, scala, QIcon::Disabled).toImage(), normale);
    // The picture is there, not a blank square.
    QImage vuota(normale.size(), normale.format());
    vuota.fill(Qt::transparent);
    QVERIFY(normale != vuota);
}

void tst_Immagini::iconaInteraNonCambia()
{
    // Drawn again and again, the icon gives the same picture: nothing new for the pixmap cache.
    const QIcon icona = Immagini::iconaIntera(QStringLiteral("avanti"), QSize(40, 40));
    const qint64 prima = icona.pixmap(QSize(40, 40), QIcon::Disabled).cacheKey();
    for (int i = 0; i < 5; ++i)
        QCOMPARE(icona.pixmap(QSize(40, 40), QIcon::Disabled).cacheKey(), prima);
}

void tst_Immagini::etichettaAllaSuaMisura_data()
{
    QTest::addColumn<QSize>("misura");
    QTest::addRow("progetto") << QSize(150, 150);
    QTest::addRow("schermo-intero") << QSize(240, 240);
    QTest::addRow("stretta") << QSize(90, 160);
}

void tst_Immagini::etichettaAllaSuaMisura()
{
    // The picture is drawn at the label's size, whatever size the screen gives it, as the
    // picture drawn at that size directly.
    QFETCH(QSize, misura);
    QWidget finestra;
    auto *e = new EtichettaImmagine(QStringLiteral("avvio"), &finestra);
    e->setGeometry(QRect(QPoint(10, 10), misura));
    finestra.resize(400, 400);
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    QCOMPARE(e->pixmap().size(), misura * e->devicePixelRatioF());
    QCOMPARE(
        e->pixmap().toImage(),
        Immagini::immagine(QStringLiteral("avvio"), misura * e->devicePixelRatioF()).toImage());
    QVERIFY(!e->hasScaledContents());
}

QTEST_MAIN(tst_Immagini)
#include "tst_immagini.moc"
