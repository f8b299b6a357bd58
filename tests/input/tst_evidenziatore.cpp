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
    void spessore_data();
    void spessore();
    void gruppoTratteggiato_data();
    void gruppoTratteggiato();
    void tintaDietroIlGruppo();
    void senzaTintaNienteDietro();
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

void tst_Evidenziatore::spessore_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("bordo");
    QTest::addRow("sottile") << 0 << 9;
    QTest::addRow("spessa") << 1 << 9 + Evidenziatore::kPassoSpessore;
    QTest::addRow("molto spessa") << 2 << 9 + 2 * Evidenziatore::kPassoSpessore;
}

void tst_Evidenziatore::spessore()
{
    // Thicker, the frame keeps the card clear inside it and grows outwards, drawn whole: the
    // contrasting edges and the colour across the new width. Set before or after it stands
    // round the card, it ends the same.
    QFETCH(int, livello);
    QFETCH(int, bordo);
    QWidget superficie;
    superficie.resize(400, 300);
    auto *carta = new QWidget(&superficie);
    carta->setGeometry(100, 100, 150, 60);
    for (bool prima : {true, false}) {
        Evidenziatore c(QStringLiteral("Shape1"), 9, &superficie);
        if (prima)
            c.impostaSpessore(livello);
        c.SistemaShape(carta);
        if (!prima)
            c.impostaSpessore(livello);
        QCOMPARE(c.bordo(), bordo);
        QCOMPARE(c.geometry(), carta->geometry().adjusted(-bordo, -bordo, bordo, bordo));
        const QImage img = c.grab().toImage();
        const int h = img.height() / 2;
        for (int i = 0; i < bordo; ++i) {
            const QColor atteso = (i < 2 || i >= bordo - 2) ? QColor(Qt::black) : QColor(Qt::red);
            QCOMPARE(img.pixelColor(i, h).rgb(), atteso.rgb());
        }
    }
}

void tst_Evidenziatore::gruppoTratteggiato_data()
{
    QTest::addColumn<int>("livello");
    QTest::addRow("sottile") << 0;
    QTest::addRow("molto spessa") << 2;
}

void tst_Evidenziatore::gruppoTratteggiato()
{
    // A group's frame is never the solid band of one choice's: along its middle line the band
    // goes dash of the colour, gap of the contrasting one, at each thickness; a choice's band is
    // the colour all along.
    QFETCH(int, livello);
    QWidget superficie;
    superficie.resize(600, 400);
    auto *a = new QWidget(&superficie);
    a->setGeometry(50, 50, 200, 80);
    auto *b = new QWidget(&superficie);
    b->setGeometry(260, 50, 200, 80);
    Evidenziatore scelta(QStringLiteral("Shape1"), 5, &superficie);
    Evidenziatore gruppo(QStringLiteral("ShapeGruppo"), 5, &superficie);
    gruppo.impostaGruppo(false);
    QVERIFY(gruppo.gruppo());
    QVERIFY(!scelta.gruppo());
    for (Evidenziatore *e : {&scelta, &gruppo}) {
        e->setColore(Qt::blue);
        e->impostaSpessore(livello);
        e->SistemaShape({a, b});
    }
    QCOMPARE(gruppo.geometry(), scelta.geometry());
    // Along the middle of the top side, within the contrasting edges.
    const int y = gruppo.bordo() / 2;
    const int linea = gruppo.contorno();
    const auto lungo = [y, linea](Evidenziatore &e) {
        const QImage img = e.grab().toImage();
        QList<bool> colore;
        for (int x = linea; x < img.width() - linea; ++x)
            colore << (img.pixelColor(x, y) == QColor(Qt::blue));
        return colore;
    };
    QVERIFY(!lungo(scelta).contains(false));
    const QList<bool> tratti = lungo(gruppo);
    // From the corner: a dash, then a gap, then a dash again.
    const int t = gruppo.trattino();
    const int v = gruppo.vuoto();
    for (int x = 0; x < t; ++x)
        QVERIFY2(tratti.at(x), qPrintable(QString::number(x)));
    for (int x = t; x < t + v; ++x)
        QVERIFY2(!tratti.at(x), qPrintable(QString::number(x)));
    QVERIFY(tratti.at(t + v));
    // The colour still takes most of the band.
    QVERIFY(tratti.count(true) > 2 * tratti.count(false));
    // The contrasting edges stay solid.
    const QImage img = gruppo.grab().toImage();
    for (int x = 0; x < img.width(); ++x)
        QCOMPARE(img.pixelColor(x, 0).rgb(), QColor(Qt::white).rgb());
}

void tst_Evidenziatore::tintaDietroIlGruppo()
{
    // The tint fills what the frame encloses, in the colour half seen through, under the
    // group's choices and over what lies below them; the frame stands a margin out from the
    // choices, so that the tint is seen as a band all round the group even where the choices
    // are opaque and touch one another; the choices keep their own colour. It follows the frame,
    // its colour, and its showing and hiding.
    QWidget superficie;
    superficie.resize(600, 400);
    const auto opaco = [](QWidget *w, const QColor &c) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, c);
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    };
    auto *sfondo = new QWidget(&superficie);
    sfondo->setGeometry(superficie.rect());
    opaco(sfondo, Qt::white);
    auto *a = new QWidget(&superficie);
    a->setGeometry(50, 50, 100, 40);
    opaco(a, Qt::lightGray);
    auto *b = new QWidget(&superficie);
    b->setGeometry(50, 90, 100, 40);
    opaco(b, Qt::lightGray);
    auto *fuori = new QWidget(&superficie);
    fuori->setGeometry(300, 50, 100, 40);
    Evidenziatore gruppo(QStringLiteral("ShapeGruppo"), 5, &superficie);
    gruppo.impostaGruppo(true);
    QWidget *tinta = gruppo.tinta();
    QVERIFY(tinta);
    QVERIFY(tinta->testAttribute(Qt::WA_TransparentForMouseEvents));
    gruppo.setColore(Qt::green);
    gruppo.SistemaShape({b, a});
    gruppo.show();
    superficie.show();
    QVERIFY(QTest::qWaitForWindowExposed(&superficie));
    QVERIFY(tinta->isVisible());
    const int m = gruppo.margine();
    QCOMPARE(m, Evidenziatore::kMargineTinta);
    QVERIFY(m >= 8);
    const QRect dentro = gruppo.geometry().adjusted(5, 5, -5, -5);
    QCOMPARE(tinta->geometry(), dentro);
    const QRect scelte = a->geometry().united(b->geometry());
    QCOMPARE(dentro, scelte.adjusted(-m, -m, m, m));
    const QObjectList ordine = superficie.children();
    QVERIFY(ordine.indexOf(sfondo) < ordine.indexOf(tinta));
    QVERIFY(ordine.indexOf(tinta) < ordine.indexOf(a));
    QVERIFY(ordine.indexOf(tinta) < ordine.indexOf(b));
    QVERIFY(ordine.indexOf(tinta) < ordine.indexOf(&gruppo));
    // As seen: green all round the choices, half way across the band on each side, and the
    // choices grey as they are.
    const QImage img = superficie.grab().toImage();
    const auto verde = [&img](const QPoint &q) {
        const QColor c = img.pixelColor(q);
        return c.green() > 2 * c.red() && c.green() > 2 * c.blue();
    };
    const QPoint centro = scelte.center();
    for (const QPoint &q : {QPoint(scelte.left() - m / 2, centro.y()),
                            QPoint(scelte.right() + m / 2, centro.y()),
                            QPoint(centro.x(), scelte.top() - m / 2),
                            QPoint(centro.x(), scelte.bottom() + m / 2)})
        QVERIFY2(verde(q), qPrintable(img.pixelColor(q).name()));
    for (const QWidget *w : {a, b})
        QCOMPARE(img.pixelColor(w->geometry().center()).rgb(), QColor(Qt::lightGray).rgb());
    gruppo.hide();
    QVERIFY(!tinta->isVisible());
    gruppo.show();
    gruppo.SistemaShape(fuori);
    QVERIFY(tinta->isVisible());
    QCOMPARE(tinta->geometry(), fuori->geometry().adjusted(-m, -m, m, m));
    // Thicker, the tint still fills up to the band.
    gruppo.impostaSpessore(2);
    QCOMPARE(tinta->geometry(), gruppo.geometry().adjusted(gruppo.bordo(), gruppo.bordo(),
                                                           -gruppo.bordo(), -gruppo.bordo()));
    QCOMPARE(tinta->geometry(), fuori->geometry().adjusted(-m, -m, m, m));
    // At the surface's edge the frame stays on the surface.
    auto *bordo = new QWidget(&superficie);
    bordo->setGeometry(0, 300, 600, 100);
    gruppo.SistemaShape(bordo);
    QCOMPARE(gruppo.geometry(), superficie.rect().intersected(gruppo.geometry()));
    QCOMPARE(gruppo.geometry().bottom(), superficie.rect().bottom());
    QCOMPARE(gruppo.geometry().top(), 300 - m - gruppo.bordo());
}

void tst_Evidenziatore::senzaTintaNienteDietro()
{
    // Without the tint (the default) the frame alone stands on the surface, as it always did.
    QWidget superficie;
    auto *a = new QWidget(&superficie);
    a->setGeometry(10, 10, 50, 20);
    const int prima = superficie.children().size();
    Evidenziatore gruppo(QStringLiteral("ShapeGruppo"), 5, &superficie);
    gruppo.impostaGruppo(false);
    gruppo.SistemaShape(a);
    QCOMPARE(gruppo.tinta(), nullptr);
    QCOMPARE(superficie.children().size(), prima + 1);
}

QTEST_MAIN(tst_Evidenziatore)
#include "tst_evidenziatore.moc"
