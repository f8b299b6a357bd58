#include "platform/etichettaadattata.h"

#include <QAccessible>
#include <QImage>
#include <QTest>

namespace {
// 130 characters: five lines of a card in its design font.
constexpr char kLungo[] = "Il vecchio pescatore del paese sul mare raccontava ogni sera ai suoi "
                          "nipoti le lunghe storie delle tempeste affrontate in gioventù";
// One word of 40 characters: too wide for a card in its design font, whole in a smaller one.
constexpr char kParolaLunga[] = "Arcisuperprecipitevolissimevolmentissimo";
// The same in capitals is wider than a card in any readable font: broken once, and then kept in
// the full font, since no smaller one spares the break.
constexpr char kParolaMaiuscola[] = "ARCISUPERPRECIPITEVOLISSIMEVOLMENTISSIMO";
constexpr char kCorto[] = "abbaia";

const QSize kProgetto(320, 120);
constexpr qreal kPuntiProgetto = 18;

QFont carattereCarta(qreal scala)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(kPuntiProgetto * scala);
    f.setBold(true);
    return f;
}

// A card as the compose screens style it, at `scala` times its design size.
template <class Etichetta> void stileCarta(Etichetta &l, const QString &testo, qreal scala)
{
    l.setFont(carattereCarta(scala));
    l.setAlignment(Qt::AlignCenter);
    l.setWordWrap(true);
    l.setFrameShape(QFrame::Box);
    l.resize(QSize(qRound(kProgetto.width() * scala), qRound(kProgetto.height() * scala)));
    l.setText(testo);
}

// Where a plain word-wrapped label lays its text out: in its full font, words never broken.
QRectF testoDiQLabel(const QLabel &l)
{
    return QFontMetricsF(l.font(), &l)
        .boundingRect(QRectF(l.contentsRect()), int(l.alignment()) | Qt::TextWordWrap, l.text());
}

bool dentro(const QRectF &spazio, const QRectF &testo)
{
    // Half a pixel of rounding in the measures, no more.
    return spazio.adjusted(-0.5, -0.5, 0.5, 0.5).contains(testo);
}
} // namespace

class tst_EtichettaAdattata : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void staDentro_data();
    void staDentro();
    void disegnaNelRettangolo();
    void seguitaTestoEDimensione();
    void nonCresce();
    void puntiProgetto();
};

void tst_EtichettaAdattata::staDentro_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<qreal>("scala");
    QTest::addColumn<bool>("intero");   // drawn in the full font
    QTest::addColumn<bool>("eccede");   // a plain label cuts it off
    QTest::addColumn<bool>("spezzato"); // a word must be broken
    const struct {
        const char *nome;
        qreal scala;
    } scale[] = {{"progetto", 1.0}, {"metà", 0.5}, {"doppio", 2.0}};
    QCOMPARE(QString::fromUtf8(kLungo).size(), 130);
    QCOMPARE(QString::fromUtf8(kParolaLunga).size(), 40);
    for (const auto &s : scale) {
        QTest::addRow("130 caratteri, %s", s.nome)
            << QString::fromUtf8(kLungo) << s.scala << false << true << false;
        QTest::addRow("parola di 40, %s", s.nome)
            << QString::fromUtf8(kParolaLunga) << s.scala << false << true << false;
        QTest::addRow("parola di 40 maiuscola, %s", s.nome)
            << QString::fromUtf8(kParolaMaiuscola) << s.scala << true << true << true;
        QTest::addRow("corto, %s", s.nome)
            << QString::fromUtf8(kCorto) << s.scala << true << false << false;
    }
}

void tst_EtichettaAdattata::staDentro()
{
    QFETCH(QString, testo);
    QFETCH(qreal, scala);
    QFETCH(bool, intero);
    QFETCH(bool, eccede);
    QFETCH(bool, spezzato);

    QLabel semplice;
    stileCarta(semplice, testo, scala);
    // The case is a real one: a plain label loses part of this text.
    QCOMPARE(!dentro(QRectF(semplice.contentsRect()), testoDiQLabel(semplice)), eccede);

    EtichettaAdattata l(nullptr);
    stileCarta(l, testo, scala);
    const EtichettaAdattata::Disposizione d = l.disposizione();
    QVERIFY(QRectF(l.contentsRect()).contains(d.spazio));
    QVERIFY(d.spazio.width() > l.contentsRect().width() * 0.9);
    QVERIFY(!d.rettangolo.isEmpty());
    QVERIFY2(dentro(d.spazio, d.rettangolo),
             qPrintable(QStringLiteral("testo in (%1, %2, %3×%4) a %5 pt, spazio %6×%7")
                            .arg(d.rettangolo.x())
                            .arg(d.rettangolo.y())
                            .arg(d.rettangolo.width())
                            .arg(d.rettangolo.height())
                            .arg(d.carattere.pointSizeF())
                            .arg(d.spazio.width())
                            .arg(d.spazio.height())));
    QVERIFY(!d.troncato);
    QCOMPARE(d.paroleSpezzate, spezzato);
    QCOMPARE(d.carattere.family(), l.font().family());
    QVERIFY(d.carattere.bold());
    const qreal pieno = kPuntiProgetto * scala;
    QCOMPARE(l.puntiMinimi(), pieno * 0.6);
    QVERIFY(d.carattere.pointSizeF() >= l.puntiMinimi() - 1e-9);
    QVERIFY(d.carattere.pointSizeF() <= pieno);
    if (intero)
        QCOMPARE(d.carattere.pointSizeF(), pieno);
    else
        QVERIFY(d.carattere.pointSizeF() < pieno);
    // The label's own font stays the one it was given (the resizer sets it at every size).
    QCOMPARE(l.font().pointSizeF(), pieno);
    // What a screen reader says is the whole text.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&l);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), testo);
    QCOMPARE(l.text(), testo);
}

void tst_EtichettaAdattata::disegnaNelRettangolo()
{
    // The painted text is the laid-out one: dark pixels inside its rectangle, none outside, and
    // some on its first and last lines.
    EtichettaAdattata l(nullptr);
    stileCarta(l, QString::fromUtf8(kLungo), 1.0);
    l.setFrameShape(QFrame::NoFrame);
    l.setAutoFillBackground(true);
    QPalette p = l.palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    l.setPalette(p);
    const QRectF r = l.disposizione().rettangolo;
    const QImage img = l.grab().toImage();
    const QRect intorno = r.toAlignedRect().adjusted(-1, -1, 1, 1);
    int sopra = 0;
    int sotto = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (qGray(img.pixel(x, y)) > 128)
                continue;
            QVERIFY2(intorno.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            if (y < r.top() + r.height() / 5)
                ++sopra;
            if (y > r.bottom() - r.height() / 5)
                ++sotto;
        }
    }
    QVERIFY(sopra > 0);
    QVERIFY(sotto > 0);
}

void tst_EtichettaAdattata::seguitaTestoEDimensione()
{
    EtichettaAdattata l(nullptr);
    stileCarta(l, QString::fromUtf8(kCorto), 1.0);
    QCOMPARE(l.disposizione().carattere.pointSizeF(), kPuntiProgetto);
    // Through the base class, as a screen holding plain labels would set it.
    static_cast<QLabel &>(l).setText(QString::fromUtf8(kLungo));
    const qreal ridotto = l.disposizione().carattere.pointSizeF();
    QVERIFY(ridotto < kPuntiProgetto);
    // Twice as wide and tall at the same font: the text fits in its full font again.
    l.resize(kProgetto * 2);
    QCOMPARE(l.disposizione().carattere.pointSizeF(), kPuntiProgetto);
    QVERIFY(dentro(l.disposizione().spazio, l.disposizione().rettangolo));
    // The resizer's font at double scale: reduced as at the design size, in proportion.
    l.setFont(carattereCarta(2.0));
    const qreal doppio = l.disposizione().carattere.pointSizeF();
    QVERIFY(doppio >= 2 * ridotto - 1);
    QVERIFY(doppio < 2 * kPuntiProgetto);
    static_cast<QLabel &>(l).setText(QString());
    QVERIFY(l.disposizione().rettangolo.isEmpty());
}

void tst_EtichettaAdattata::nonCresce()
{
    QWidget superficie;
    EtichettaAdattata l(&superficie);
    stileCarta(l, QString::fromUtf8(kParolaLunga), 1.0);
    l.move(60, 320);
    const QRect prima = l.geometry();
    static_cast<QLabel &>(l).setText(QString::fromUtf8(kLungo));
    QCOMPARE(l.geometry(), prima);
    QVERIFY(l.minimumSizeHint().width() <= prima.width());
    QVERIFY(l.minimumSizeHint().height() <= prima.height());
    QVERIFY(!l.hasHeightForWidth());
}

void tst_EtichettaAdattata::puntiProgetto()
{
    // A font designed at 12 points keeps 9 points at the design scale, 4.5 at half scale.
    EtichettaAdattata l(nullptr);
    stileCarta(l, QString::fromUtf8(kLungo), 1.0);
    l.setPuntiProgetto(12);
    QFont f = l.font();
    f.setPointSizeF(12);
    l.setFont(f);
    QCOMPARE(l.puntiMinimi(), 9.0);
    f.setPointSizeF(6);
    l.setFont(f);
    QCOMPARE(l.puntiMinimi(), 4.5);
    QVERIFY(l.disposizione().carattere.pointSizeF() >= 4.5);
}

QTEST_MAIN(tst_EtichettaAdattata)
#include "tst_etichettaadattata.moc"
