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

QTEST_MAIN(tst_Immagini)
#include "tst_immagini.moc"
