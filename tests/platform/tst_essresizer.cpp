/*
 * Checks that a surface's children keep their design proportions at other sizes. Children are
 * placed at 800x600 and recorded with registraProgetto before the surface changes size, because
 * later geometries are computed from that record and not from the current one.
 */
#include "platform/essresizer.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

class tst_EssResizer : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void proporzioni_data();
    void proporzioni();
    void spostaProgetto();
};

void tst_EssResizer::proporzioni_data()
{
    QTest::addColumn<QSize>("dimensione");
    QTest::addRow("progetto") << QSize(800, 600);
    QTest::addRow("1024x768") << QSize(1024, 768);
    QTest::addRow("1920x1080") << QSize(1920, 1080);
    QTest::addRow("piccola") << QSize(400, 300);
}

void tst_EssResizer::proporzioni()
{
    QFETCH(QSize, dimensione);
    QWidget superficie;
    superficie.resize(800, 600);
    auto *l = new QLabel(QStringLiteral("carta"), &superficie);
    l->setGeometry(80, 120, 320, 120);
    QFont f = l->font();
    f.setPointSizeF(18);
    l->setFont(f);
    auto *c = new QCheckBox(QStringLiteral("Suoni attivati"), &superficie);
    c->setGeometry(400, 300, 200, 40);
    EssResizer r(&superficie, QSize(800, 600));
    r.registraProgetto();
    superficie.show();
    superficie.resize(dimensione);
    const double sx = dimensione.width() / 800.0;
    const double sy = dimensione.height() / 600.0;
    // Edges are scaled and rounded first, and the size is their difference. At 1024x768 the top is
    // qRound(153.6) = 154 and the bottom qRound(307.2) = 307, so the height is 153, where rounding
    // 120 * 1.28 by itself would give 154.
    QCOMPARE(l->geometry(),
             QRect(qRound(80 * sx), qRound(120 * sy), qRound(400 * sx) - qRound(80 * sx),
                   qRound(240 * sy) - qRound(120 * sy)));
    // The smaller ratio rules the font: at 1920x1080 that is 1.8, not 2.4, giving 32.4 points.
    QCOMPARE(l->font().pointSizeF(), 18 * std::min(sx, sy));
    QVERIFY(c->geometry().right() <= dimensione.width());
    // Back to the design size: exactly the design geometry again, nothing drifts.
    superficie.resize(800, 600);
    QCOMPARE(l->geometry(), QRect(80, 120, 320, 120));
    QCOMPARE(l->font().pointSizeF(), 18.0);
}

void tst_EssResizer::spostaProgetto()
{
    QWidget superficie;
    superficie.resize(800, 600);
    auto *l = new QLabel(&superficie);
    l->setGeometry(60, 300, 320, 120);
    EssResizer r(&superficie, QSize(800, 600));
    r.registraProgetto();
    superficie.show();
    superficie.resize(1600, 1200);
    // The new rectangle is in design coordinates and takes effect without another resize.
    r.spostaProgetto(l, QRect(420, 300, 320, 120));
    QCOMPARE(l->geometry(), QRect(840, 600, 640, 240));
    QCOMPARE(r.progettoDi(l), QRect(420, 300, 320, 120));
}

QTEST_MAIN(tst_EssResizer)
#include "tst_essresizer.moc"
