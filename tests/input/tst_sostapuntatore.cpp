// Dwell selection: resting the pointer selects, with the time read from a clock the test moves,
// and the pointer moved over the window as the window system moves it.

#include "input/anellososta.h"
#include "input/cartaportata.h"
#include "input/sostapuntatore.h"
#include "platform/colori.h"
#include "platform/etichetta.h"

#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {

constexpr int kDurata = 1500;

// A mouse screen: two buttons, a clickable label, a card and two targets, a menu bar.
struct Schermo {
    Schermo()
    {
        finestra = std::make_unique<QMainWindow>();
        superficie = new QWidget(finestra.get());
        finestra->setCentralWidget(superficie);
        voceMenu = finestra->menuBar()->addAction(QStringLiteral("Esci"));
        primo = new QPushButton(QStringLiteral("come?"), superficie);
        primo->setGeometry(10, 10, 120, 60);
        secondo = new QPushButton(QStringLiteral("dove?"), superficie);
        secondo->setGeometry(140, 10, 120, 60);
        etichetta = new Etichetta(QStringLiteral("il cane"), superficie);
        etichetta->setGeometry(270, 10, 120, 60);
        carta = new QLabel(QStringLiteral("abbaia"), superficie);
        carta->setGeometry(10, 100, 120, 60);
        for (int i = 0; i < 2; ++i) {
            bersagli[i] = new QLabel(superficie);
            bersagli[i]->setGeometry(10 + 200 * i, 200, 150, 60);
        }
        sosta = new SostaPuntatore(superficie, kDurata, Qt::red);
        sosta->impostaOrologio([this] { return ora; });
        sosta->impostaRuolo(carta, SostaPuntatore::Ruolo::Carta);
        for (QLabel *b : bersagli)
            sosta->impostaRuolo(b, SostaPuntatore::Ruolo::Bersaglio);
        finestra->resize(500, 400);
        finestra->show();
    }
    bool pronto() { return QTest::qWaitForWindowExposed(finestra.get()); }
    // The pointer moved to the middle of `w`, shifted by `scarto`.
    void su(QWidget *w, QPoint scarto = {})
    {
        QTest::mouseMove(finestra->windowHandle(),
                         w->mapTo(finestra.get(), w->rect().center() + scarto));
    }
    void aspetta(int ms)
    {
        ora += ms;
        sosta->tick();
    }

    std::unique_ptr<QMainWindow> finestra;
    QWidget *superficie = nullptr;
    QAction *voceMenu = nullptr;
    QPushButton *primo = nullptr;
    QPushButton *secondo = nullptr;
    Etichetta *etichetta = nullptr;
    QLabel *carta = nullptr;
    QLabel *bersagli[2] = {};
    SostaPuntatore *sosta = nullptr;
    qint64 ora = 1000;
};

} // namespace

class tst_SostaPuntatore : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void sostaClicca();
    void spostarsiAzzera();
    void etichettaCliccata();
    void nonSulleCoseDellaMaestra();
    void cartaPortataSulBersaglio();
    void cartaRimessaAPosto();
    void clicVeroEUnaScelta();
    void nuovoSchermoAspettaIlMovimento();
    void anelloSullaLuce_data();
    void anelloSullaLuce();
    void barraDataAlPupillo();
    void nonSottoUnaFinestraModale();
    void dopoLaFinestraModaleAspettaIlMovimento();
};

void tst_SostaPuntatore::sostaClicca()
{
    // Resting on a button clicks it once the time is up, while the ring fills; then the pointer
    // must leave the button before it clicks again.
    Schermo s;
    QVERIFY(s.pronto());
    QSignalSpy clic(s.primo, &QPushButton::clicked);
    s.su(s.primo);
    QCOMPARE(s.sosta->sceltaInCorso(), s.primo);
    s.aspetta(750);
    QCOMPARE(s.sosta->avanzamento(), 0.5);
    QVERIFY(s.sosta->anello()->isVisible());
    QVERIFY(s.sosta->anello()->stato().anello);
    QCOMPARE(s.sosta->anello()->stato().pieno, 0.5);
    QCOMPARE(s.sosta->anello()->stato().centro,
             s.primo->mapTo(s.finestra.get(), s.primo->rect().center()));
    s.aspetta(749);
    QCOMPARE(clic.count(), 0);
    s.aspetta(1);
    QCOMPARE(clic.count(), 1);
    QVERIFY(!s.sosta->anello()->isVisible());
    // Still on the button, moving within it or not: no second click.
    s.aspetta(5000);
    s.su(s.primo, QPoint(20, 5));
    s.aspetta(5000);
    QCOMPARE(clic.count(), 1);
    QVERIFY(!s.sosta->sceltaInCorso());
    // Off and back on: the time starts again.
    s.su(s.superficie, QPoint(0, 150));
    s.aspetta(100);
    s.su(s.primo);
    s.aspetta(kDurata - 1);
    QCOMPARE(clic.count(), 1);
    s.aspetta(1);
    QCOMPARE(clic.count(), 2);
}

void tst_SostaPuntatore::spostarsiAzzera()
{
    Schermo s;
    QVERIFY(s.pronto());
    QSignalSpy primo(s.primo, &QPushButton::clicked);
    QSignalSpy secondo(s.secondo, &QPushButton::clicked);
    s.su(s.primo);
    s.aspetta(1400);
    s.su(s.secondo);
    QCOMPARE(s.sosta->avanzamento(), 0.0);
    s.aspetta(1400);
    QCOMPARE(primo.count() + secondo.count(), 0);
    s.aspetta(100);
    QCOMPARE(primo.count(), 0);
    QCOMPARE(secondo.count(), 1);
    // A disabled button is no choice: no ring on it.
    s.primo->setEnabled(false);
    s.su(s.primo);
    QVERIFY(!s.sosta->sceltaInCorso());
    QVERIFY(!s.sosta->anello()->isVisible());
    s.aspetta(5000);
    QCOMPARE(primo.count(), 0);
}

void tst_SostaPuntatore::etichettaCliccata()
{
    Schermo s;
    QVERIFY(s.pronto());
    QSignalSpy cliccata(s.etichetta, &Etichetta::cliccata);
    s.su(s.etichetta);
    s.aspetta(kDurata);
    QCOMPARE(cliccata.count(), 1);
}

void tst_SostaPuntatore::nonSulleCoseDellaMaestra()
{
    // The menu bar and a panel over the surface take no dwell; nor does the bare surface.
    Schermo s;
    QVERIFY(s.pronto());
    QSignalSpy voce(s.voceMenu, &QAction::triggered);
    QMenuBar *bar = s.finestra->menuBar();
    QTest::mouseMove(s.finestra->windowHandle(),
                     bar->mapTo(s.finestra.get(), bar->actionGeometry(s.voceMenu).center()));
    s.aspetta(5000);
    QCOMPARE(voce.count(), 0);
    QVERIFY(!s.sosta->sceltaInCorso());
    auto *pannello = new QPushButton(QStringLiteral("Chiudi"), s.finestra.get());
    QSignalSpy chiudi(pannello, &QPushButton::clicked);
    pannello->setGeometry(s.primo->mapTo(s.finestra.get(), QPoint()).x(),
                          s.primo->mapTo(s.finestra.get(), QPoint()).y(), 300, 300);
    pannello->show();
    pannello->raise();
    s.su(s.primo);
    s.aspetta(5000);
    QCOMPARE(chiudi.count(), 0);
    delete pannello;
    s.su(s.superficie, QPoint(100, 150));
    QVERIFY(!s.sosta->sceltaInCorso());
}

void tst_SostaPuntatore::cartaPortataSulBersaglio()
{
    // A dwell on the card picks it up and it follows the pointer; a dwell on a target drops it
    // there.
    Schermo s;
    QVERIFY(s.pronto());
    QSignalSpy deposta(s.sosta, &SostaPuntatore::deposta);
    s.su(s.carta, QPoint(-30, 0));
    s.aspetta(kDurata);
    QCOMPARE(s.sosta->cartaPresa(), s.carta);
    const CartaPortata *a = s.sosta->portata();
    QVERIFY(a->isVisible());
    QCOMPARE(a->carta().size(), s.carta->size());
    QCOMPARE(a->angolo(), s.carta->mapTo(s.finestra.get(), QPoint()));
    s.su(s.bersagli[1], QPoint(-40, 0));
    QCOMPARE(a->angolo(), s.bersagli[1]->mapTo(s.finestra.get(), s.bersagli[1]->rect().center()) -
                              QPoint(40, 0) - (s.carta->rect().center() - QPoint(30, 0)));
    QCOMPARE(s.sosta->sceltaInCorso(), s.bersagli[1]);
    // The ring stands over the card carried, not faded under its picture.
    const QObjectList sopra = s.finestra->children();
    QVERIFY(sopra.indexOf(s.sosta->anello()) > sopra.indexOf(s.sosta->portata()));
    s.aspetta(kDurata - 1);
    QCOMPARE(deposta.count(), 0);
    s.aspetta(1);
    QCOMPARE(deposta.count(), 1);
    QCOMPARE(deposta.at(0).at(0).value<QWidget *>(), s.carta);
    QCOMPARE(deposta.at(0).at(1).value<QWidget *>(), s.bersagli[1]);
    QVERIFY(!s.sosta->cartaPresa());
    QVERIFY(!a->isVisible());
    // Without a card a target is no choice.
    s.su(s.bersagli[0]);
    s.aspetta(5000);
    QCOMPARE(deposta.count(), 1);
}

void tst_SostaPuntatore::cartaRimessaAPosto()
{
    // A card carried goes back when the pointer rests elsewhere, not while it moves on.
    Schermo s;
    QVERIFY(s.pronto());
    QSignalSpy deposta(s.sosta, &SostaPuntatore::deposta);
    QSignalSpy clic(s.secondo, &QPushButton::clicked);
    s.su(s.carta);
    s.aspetta(kDurata);
    QVERIFY(s.sosta->cartaPresa());
    // Resting on the card itself does not put it back until the pointer has left it.
    s.aspetta(5000);
    QVERIFY(s.sosta->cartaPresa());
    // Moving across the surface, a step at a time, each shorter than the dwell.
    for (int x = 0; x < 8; ++x) {
        s.su(s.superficie, QPoint(-200 + 40 * x, 130));
        s.aspetta(kDurata - 100);
    }
    QVERIFY(s.sosta->cartaPresa());
    // Trembling on one spot is resting.
    s.su(s.superficie, QPoint(150, 130));
    s.aspetta(700);
    s.su(s.superficie, QPoint(155, 134));
    s.aspetta(799);
    QVERIFY(s.sosta->cartaPresa());
    s.aspetta(1);
    QVERIFY(!s.sosta->cartaPresa());
    QCOMPARE(deposta.count(), 0);
    // A button carried over is no target, and not clicked either: resting there puts the card
    // back, and the button counts only once the pointer has left it.
    s.su(s.carta, QPoint(0, 10));
    s.aspetta(kDurata);
    s.su(s.secondo);
    s.aspetta(kDurata);
    QVERIFY(!s.sosta->cartaPresa());
    s.aspetta(5000);
    QCOMPARE(clic.count(), 0);
    s.su(s.superficie, QPoint(0, 130));
    s.su(s.secondo);
    s.aspetta(kDurata);
    QCOMPARE(clic.count(), 1);
}

void tst_SostaPuntatore::clicVeroEUnaScelta()
{
    // A pupil who also clicks: the click is the selection, no dwell repeats it.
    Schermo s;
    QVERIFY(s.pronto());
    QSignalSpy clic(s.primo, &QPushButton::clicked);
    s.su(s.primo);
    s.aspetta(500);
    QTest::mouseClick(s.finestra->windowHandle(), Qt::LeftButton, {},
                      s.primo->mapTo(s.finestra.get(), s.primo->rect().center()));
    QCOMPARE(clic.count(), 1);
    s.aspetta(5000);
    QCOMPARE(clic.count(), 1);
}

void tst_SostaPuntatore::nuovoSchermoAspettaIlMovimento()
{
    // A dwell that opens a screen does not go on on it: with the pointer where it stood, resting
    // on a choice of the new screen selects nothing, moving within a few pixels neither; once
    // the pointer has moved away, the choice is dwelt on as always.
    auto primo = std::make_unique<Schermo>();
    QVERIFY(primo->pronto());
    primo->su(primo->primo);
    primo->aspetta(kDurata);
    // Where the window system has the pointer, which the events above do not move here.
    QCursor::setPos(primo->primo->mapToGlobal(primo->primo->rect().center()));
    primo.reset();
    Schermo s;
    QVERIFY(s.pronto());
    QSignalSpy clic(s.primo, &QPushButton::clicked);
    s.su(s.primo);
    s.aspetta(5000);
    QVERIFY(!s.sosta->mosso());
    s.su(s.primo, QPoint(6, 6));
    s.aspetta(5000);
    QCOMPARE(clic.count(), 0);
    QVERIFY(!s.sosta->sceltaInCorso());
    s.su(s.primo, QPoint(40, 0));
    QVERIFY(s.sosta->mosso());
    s.su(s.primo);
    s.aspetta(kDurata);
    QCOMPARE(clic.count(), 1);
}

void tst_SostaPuntatore::barraDataAlPupillo()
{
    // A screen that hands its menu bar to the pupil: resting on an entry clicks it, once, and
    // the pointer must leave it before it clicks again.
    Schermo s;
    QVERIFY(s.pronto());
    s.sosta->impostaBarra(s.finestra->menuBar());
    QSignalSpy voce(s.voceMenu, &QAction::triggered);
    s.su(s.superficie, QPoint(100, 150));
    QMenuBar *bar = s.finestra->menuBar();
    const QPoint suVoce = bar->mapTo(s.finestra.get(), bar->actionGeometry(s.voceMenu).center());
    QTest::mouseMove(s.finestra->windowHandle(), suVoce);
    s.aspetta(kDurata - 1);
    QCOMPARE(voce.count(), 0);
    QVERIFY(s.sosta->anello()->stato().anello);
    s.aspetta(1);
    QCOMPARE(voce.count(), 1);
    s.aspetta(5000);
    QCOMPARE(voce.count(), 1);
    s.su(s.superficie, QPoint(100, 150));
    QTest::mouseMove(s.finestra->windowHandle(), suVoce);
    s.aspetta(kDurata);
    QCOMPARE(voce.count(), 2);
}

void tst_SostaPuntatore::nonSottoUnaFinestraModale()
{
    // A message box opens over the screen while the pointer rests on a button: the button
    // behind the box is not clicked however long the pointer stays.
    Schermo s;
    QVERIFY(s.pronto());
    QSignalSpy clic(s.primo, &QPushButton::clicked);
    s.su(s.superficie, QPoint(100, 150));
    s.su(s.primo);
    s.aspetta(kDurata / 2);
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Lessivo"),
                                QStringLiteral("Devi usare tutte le parole"), QMessageBox::Ok,
                                s.finestra.get());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    QTRY_VERIFY(QApplication::activeModalWidget() == box);
    s.aspetta(5000);
    QCOMPARE(clic.count(), 0);
    box->close();
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void tst_SostaPuntatore::dopoLaFinestraModaleAspettaIlMovimento()
{
    // The pupil dwells on the button of a message box and the box closes: the pointer stands
    // where that button was, over a choice of the screen, which is not dwelt on until the
    // pointer has moved away; then it is, as always.
    Schermo s;
    QVERIFY(s.pronto());
    QSignalSpy clic(s.primo, &QPushButton::clicked);
    s.su(s.superficie, QPoint(100, 150));
    s.su(s.primo);
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Lessivo"),
                                QStringLiteral("Devi usare tutte le parole"), QMessageBox::Ok,
                                s.finestra.get());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    QTRY_VERIFY(QApplication::activeModalWidget() == box);
    // Where the window system has the pointer when the box closes.
    QCursor::setPos(s.primo->mapToGlobal(s.primo->rect().center()));
    box->close();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    s.su(s.primo);
    s.aspetta(5000);
    s.su(s.primo, QPoint(6, 6));
    s.aspetta(5000);
    QCOMPARE(clic.count(), 0);
    s.su(s.primo, QPoint(40, 0));
    s.su(s.primo);
    s.aspetta(kDurata);
    QCOMPARE(clic.count(), 1);
}

void tst_SostaPuntatore::anelloSullaLuce_data()
{
    QTest::addColumn<QColor>("luce");
    QTest::addRow("rosso") << QColor(Qt::red);
    QTest::addRow("giallo") << QColor(Qt::yellow);
    QTest::addRow("blu") << QColor(Qt::blue);
}

void tst_SostaPuntatore::anelloSullaLuce()
{
    // On a choice lit in the highlight colour, the filled part of the ring stands out by broad
    // edges in the colour that stands out from it, on both sides of the band.
    QFETCH(QColor, luce);
    QWidget finestra;
    finestra.resize(200, 200);
    finestra.setAutoFillBackground(true);
    QPalette pal = finestra.palette();
    pal.setColor(QPalette::Window, luce);
    finestra.setPalette(pal);
    auto *anello = new AnelloSosta(luce, &finestra);
    StatoAnello stato;
    stato.anello = true;
    stato.centro = QPoint(100, 100);
    stato.pieno = 1;
    anello->mostra(stato);
    const QImage img = finestra.grab().toImage();
    const QColor bordo = Colori::contrasto(luce);
    // Straight above the centre: outside the band, its outer edge, its middle, its inner edge.
    const int r = AnelloSosta::kRaggio;
    const int mezzo = AnelloSosta::kSpessore / 2 + AnelloSosta::kBordo / 2 + 1;
    QCOMPARE(img.pixelColor(100, 100 - r - mezzo - AnelloSosta::kBordo - 3), luce);
    QCOMPARE(img.pixelColor(100, 100 - r - mezzo), bordo);
    QCOMPARE(img.pixelColor(100, 100 - r), luce);
    QCOMPARE(img.pixelColor(100, 100 - r + mezzo), bordo);
}

QTEST_MAIN(tst_SostaPuntatore)
#include "tst_sostapuntatore.moc"
