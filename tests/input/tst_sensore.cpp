// The switch chosen by the teacher: another key or a mouse button drives the scanning as Space
// and Enter do, with the same holding, filtering and repeat rules.

#include "helpers/tasti.h"
#include "input/keysink.h"
#include "input/scansione.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace {

// A screen with a button of its own under the pointer, a menu bar and a text box that a
// teacher's panel would give the focus to.
struct Schermo {
    Schermo(ModoInput modo, const SensoriScansione &sensori, qint16 velocita = 4)
    {
        finestra = std::make_unique<QMainWindow>();
        auto *superficie = new QWidget(finestra.get());
        finestra->setCentralWidget(superficie);
        voceMenu = finestra->menuBar()->addAction(QStringLiteral("Esci"));
        pulsante = new QPushButton(QStringLiteral("scelta"), superficie);
        pulsante->setGeometry(20, 20, 200, 100);
        casella = new QPushButton(QStringLiteral("Chiudi"), superficie);
        casella->setGeometry(20, 150, 200, 60);
        casella->setFocusPolicy(Qt::StrongFocus);
        scansione = new Scansione(superficie, modo, velocita);
        scansione->impostaSensori(sensori);
        QObject::connect(scansione, &Scansione::successivo, [this] { ++avanti; });
        QObject::connect(scansione, &Scansione::passo, [this] { ++avanti; });
        QObject::connect(scansione, &Scansione::seleziona, [this] { ++seleziona; });
        finestra->resize(500, 300);
        finestra->show();
        scansione->avvia();
    }
    bool pronto()
    {
        QApplication::setActiveWindow(finestra.get());
        return QTest::qWaitForWindowActive(finestra.get()) &&
               QApplication::focusWidget() == scansione->ricevitoreAttivo();
    }
    QWindow *vetro() const { return finestra->windowHandle(); }
    // The middle of the screen's own button, in the window's coordinates.
    QPoint sulPulsante() const
    {
        return pulsante->mapTo(finestra.get(), pulsante->rect().center());
    }

    std::unique_ptr<QMainWindow> finestra;
    QAction *voceMenu = nullptr;
    QPushButton *pulsante = nullptr;
    QPushButton *casella = nullptr;
    Scansione *scansione = nullptr;
    int avanti = 0;
    int seleziona = 0;
};

Sensore sensoreTasto(int t) { return *Sensore::diTasto(t); }
Sensore sensorePulsante(Qt::MouseButton b) { return *Sensore::diPulsante(b); }

SensoriScansione automatico(Sensore s)
{
    SensoriScansione sensori;
    sensori.automatico = s;
    return sensori;
}

// The switch `s` going down or up as the pupil works it: a key on the sink, a button on the
// screen's window over its own button; `tastoInviato` is what the keyboard sends for a key
// (the keypad's Enter for a switch recorded as Enter).
void premi(Schermo &sc, Sensore s, bool giu, int tastoInviato = 0)
{
    if (s.mouse()) {
        if (giu)
            QTest::mousePress(sc.vetro(), s.pulsante(), {}, sc.sulPulsante());
        else
            QTest::mouseRelease(sc.vetro(), s.pulsante(), {}, sc.sulPulsante());
        return;
    }
    invia(sc.scansione->ricevitoreAttivo(), giu ? QEvent::KeyPress : QEvent::KeyRelease,
          tastoInviato ? tastoInviato : s.tasto());
}

// A mouse button on the window at `ora` on the window system's clock.
void mouseAlle(QWindow *w, QEvent::Type tipo, Qt::MouseButton b, QPoint dove, quint64 ora)
{
    const Qt::MouseButtons premuti = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : b;
    QMouseEvent e(tipo, dove, w->mapToGlobal(dove), b, premuti, Qt::NoModifier);
    e.setTimestamp(ora);
    QApplication::sendEvent(w, &e);
}

} // namespace

class tst_Sensore : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void tenutoESelezionato_data();
    void tenutoESelezionato();
    void tenendo_data();
    void tenendo();
    void filtroComeSpazio_data();
    void filtroComeSpazio();
    void ripetizioniDelSensore_data();
    void ripetizioniDelSensore();
    void mouseNonRaggiungeIControlli();
    void mouseLasciaMenuEPannelli();
    void manualeConDueSensori();
    void tastierinoComunqueBlocNum_data();
    void tastierinoComunqueBlocNum();
    void senzaSensoriIlMouseClicca();
};

void tst_Sensore::tenutoESelezionato_data()
{
    QTest::addColumn<Sensore>("sensore");
    QTest::addColumn<int>("inviato");
    QTest::addRow("spazio") << Sensore() << 0;
    // A function key produces no character: as the switch it stops the step all the same.
    QTest::addRow("f5") << sensoreTasto(Qt::Key_F5) << 0;
    QTest::addRow("cifra") << sensoreTasto(Qt::Key_1) << 0;
    QTest::addRow("invio-dal-tastierino") << sensoreTasto(Qt::Key_Return) << int(Qt::Key_Enter);
    QTest::addRow("mouse") << sensorePulsante(Qt::LeftButton) << 0;
    QTest::addRow("mouse-destro") << sensorePulsante(Qt::RightButton) << 0;
}

void tst_Sensore::tenutoESelezionato()
{
    // Automatic scanning on an exercise screen: holding the switch stops the highlight, its
    // release selects once and the next step is counted from the release.
    QFETCH(Sensore, sensore);
    QFETCH(int, inviato);
    Schermo s(ModoScansioneAutomatica, automatico(sensore));
    QVERIFY(s.pronto());
    premi(s, sensore, true, inviato);
    QVERIFY(!s.scansione->attivo());
    QCOMPARE(s.seleziona, 0);
    premi(s, sensore, false, inviato);
    QTRY_COMPARE(s.seleziona, 1);
    QVERIFY(s.scansione->attivo());
    QVERIFY(s.scansione->timerPasso()->remainingTime() > 900);
    // The switch's click reached no control of the screen, nor took the focus.
    QCOMPARE(QApplication::focusWidget(), s.scansione->ricevitoreAttivo());
    QVERIFY(!s.pulsante->isDown());

    // Space, when it is not the switch, is any other key: it holds the step, and selects nothing.
    if (sensore == Sensore())
        return;
    tasto(s.scansione->ricevitoreAttivo(), Qt::Key_Space);
    QVERIFY(s.scansione->attivo());
    QCOMPARE(s.seleziona, 1);
}

void tst_Sensore::tenendo_data() { tenutoESelezionato_data(); }

void tst_Sensore::tenendo()
{
    // Scanning by holding with any switch, a mouse button too: the steps move the highlight only
    // while it is held, and its release selects once; the screen's own button is never clicked.
    QFETCH(Sensore, sensore);
    QFETCH(int, inviato);
    Schermo sc(ModoScansioneAutomatica, automatico(sensore));
    FiltroScansione filtro;
    filtro.tenendo = true;
    sc.scansione->impostaFiltro(filtro);
    QVERIFY(sc.pronto());
    QSignalSpy clic(sc.pulsante, &QPushButton::clicked);
    sc.scansione->tick();
    QCOMPARE(sc.avanti, 0);
    premi(sc, sensore, true, inviato);
    QVERIFY(sc.scansione->sensoreTenuto());
    sc.scansione->tick();
    sc.scansione->tick();
    QCOMPARE(sc.avanti, 2);
    QCOMPARE(sc.seleziona, 0);
    premi(sc, sensore, false, inviato);
    QTRY_COMPARE_WITH_TIMEOUT(sc.seleziona, 1, 5000);
    sc.scansione->tick();
    QCOMPARE(sc.avanti, 2);
    QCOMPARE(clic.count(), 0);
}

void tst_Sensore::filtroComeSpazio_data()
{
    QTest::addColumn<Sensore>("sensore");
    QTest::addRow("spazio") << Sensore();
    QTest::addRow("f5") << sensoreTasto(Qt::Key_F5);
    QTest::addRow("mouse") << sensorePulsante(Qt::LeftButton);
}

void tst_Sensore::filtroComeSpazio()
{
    // The acceptance time and the pause after a selection hold for any switch.
    QFETCH(Sensore, sensore);
    Schermo s(ModoScansioneAutomatica, automatico(sensore), 60);
    s.scansione->impostaFiltro({200, 600, 1});
    QVERIFY(s.pronto());
    const auto tieni = [&](int ms) {
        premi(s, sensore, true);
        QTest::qWait(ms);
        premi(s, sensore, false);
        QTest::qWait(2 * KeySink::kAttesaRilascioMs);
    };
    tieni(50); // too short to count
    QCOMPARE(s.seleziona, 0);
    QVERIFY(s.scansione->attivo());
    tieni(300);
    QCOMPARE(s.seleziona, 1);
    // Within the pause the switch does nothing, and holds nothing either.
    premi(s, sensore, true);
    QVERIFY(s.scansione->attivo());
    QTest::qWait(300);
    premi(s, sensore, false);
    QTest::qWait(2 * KeySink::kAttesaRilascioMs);
    QCOMPARE(s.seleziona, 1);
    QTest::qWait(400);
    tieni(300);
    QCOMPARE(s.seleziona, 2);
}

void tst_Sensore::ripetizioniDelSensore_data()
{
    QTest::addColumn<Sensore>("sensore");
    QTest::addColumn<bool>("rimbalzo"); // up and down again within a few ms
    QTest::addColumn<int>("selezioni");
    QTest::addRow("f5-tenuto") << sensoreTasto(Qt::Key_F5) << false << 1;
    QTest::addRow("f5-rimbalzo") << sensoreTasto(Qt::Key_F5) << true << 1;
    QTest::addRow("mouse-rimbalzo") << sensorePulsante(Qt::LeftButton) << true << 1;
    QTest::addRow("mouse-doppio") << sensorePulsante(Qt::LeftButton) << false << 2;
}

void tst_Sensore::ripetizioniDelSensore()
{
    // A held key repeats as release and press pairs of one time; a switch's contacts bounce.
    // Neither is a second selection, whatever the switch; two real presses are two.
    QFETCH(Sensore, sensore);
    QFETCH(bool, rimbalzo);
    QFETCH(int, selezioni);
    Schermo s(ModoScansioneAutomatica, automatico(sensore), 60);
    QVERIFY(s.pronto());
    KeySink *sink = s.scansione->ricevitoreAttivo();
    const QPoint dove = s.sulPulsante();
    const auto evento = [&](bool giu, quint64 ora) {
        if (sensore.mouse()) {
            mouseAlle(s.vetro(), giu ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
                      sensore.pulsante(), dove, ora);
        } else {
            QKeyEvent e(giu ? QEvent::KeyPress : QEvent::KeyRelease, sensore.tasto(),
                        Qt::NoModifier);
            e.setTimestamp(ora);
            QApplication::sendEvent(sink, &e);
        }
    };
    quint64 ora = 100000;
    evento(true, ora);
    if (sensore.mouse() && !rimbalzo) {
        // Down 80 ms, up 70 ms, down again: a double click of the switch.
        evento(false, ora + 80);
        evento(true, ora + 150);
        ora += 230;
    } else if (rimbalzo) {
        evento(false, ora + 300);
        evento(true, ora + 304);
        ora += 400;
    } else {
        for (ora += 500; ora < 103000; ora += 40) {
            evento(false, ora);
            evento(true, ora);
        }
    }
    QVERIFY(!s.scansione->attivo());
    evento(false, ora);
    QTRY_COMPARE(s.seleziona, selezioni);
    QTest::qWait(3 * KeySink::kAttesaRilascioMs); // and nothing comes late
    QCOMPARE(s.seleziona, selezioni);
}

void tst_Sensore::mouseNonRaggiungeIControlli()
{
    // A click of the switch anywhere on the screen is the switch only: the control under the
    // pointer is not clicked, and takes no focus.
    Schermo s(ModoScansioneAutomatica, automatico(sensorePulsante(Qt::LeftButton)));
    QVERIFY(s.pronto());
    QSignalSpy cliccato(s.pulsante, &QPushButton::clicked);
    const QPoint sullaCasella = s.casella->mapTo(s.finestra.get(), s.casella->rect().center());
    for (const QPoint &dove : {s.sulPulsante(), sullaCasella, QPoint(400, 250)}) {
        QTest::mouseClick(s.vetro(), Qt::LeftButton, {}, dove);
        QTRY_COMPARE(s.seleziona, 1);
        s.seleziona = 0;
    }
    QCOMPARE(cliccato.count(), 0);
    QCOMPARE(QApplication::focusWidget(), s.scansione->ricevitoreAttivo());
    // Another button than the switch's clicks as it always did (and the control it gives the
    // focus to hands it back to the sink at the next tick).
    QTest::mouseClick(s.vetro(), Qt::RightButton, {}, sullaCasella);
    QCOMPARE(QApplication::focusWidget(), s.casella);
    QTest::qWait(2 * KeySink::kAttesaRilascioMs);
    QCOMPARE(s.seleziona, 0);
}

void tst_Sensore::mouseLasciaMenuEPannelli()
{
    // The teacher keeps the mouse for the menu bar, and for a panel that took the focus.
    Schermo s(ModoScansioneAutomatica, automatico(sensorePulsante(Qt::LeftButton)));
    QVERIFY(s.pronto());
    QSignalSpy voce(s.voceMenu, &QAction::triggered);
    QSignalSpy chiudi(s.casella, &QPushButton::clicked);
    QMenuBar *bar = s.finestra->menuBar();
    const QPoint sullaVoce = bar->mapTo(s.finestra.get(), bar->actionGeometry(s.voceMenu).center());
    QTest::mouseClick(s.vetro(), Qt::LeftButton, {}, sullaVoce);
    QTRY_COMPARE(voce.count(), 1);
    // A panel over the board, its button given the focus (the scanning stopped meanwhile).
    s.scansione->ferma();
    s.casella->setFocus();
    QTest::mouseClick(s.vetro(), Qt::LeftButton, {},
                      s.casella->mapTo(s.finestra.get(), s.casella->rect().center()));
    QCOMPARE(chiudi.count(), 1);
    QTest::qWait(2 * KeySink::kAttesaRilascioMs);
    QCOMPARE(s.seleziona, 0);
    QVERIFY(!s.scansione->attivo());
    // The panel closed, the sink has the focus again: the switch selects and the step goes on.
    s.scansione->avvia();
    QTest::mouseClick(s.vetro(), Qt::LeftButton, {}, s.sulPulsante());
    QTRY_COMPARE(s.seleziona, 1);
    QVERIFY(s.scansione->attivo());
}

void tst_Sensore::manualeConDueSensori()
{
    // Manual scanning with "avanza" on a digit and "scegli" on the right button: Space and Enter
    // are keys like the others.
    SensoriScansione sensori;
    sensori.avanza = sensoreTasto(Qt::Key_1);
    sensori.scegli = sensorePulsante(Qt::RightButton);
    Schermo s(ModoScansioneManuale, sensori);
    QVERIFY(s.pronto());
    KeySink *sink = s.scansione->ricevitoreAttivo();
    tasto(sink, Qt::Key_1);
    tasto(sink, Qt::Key_1);
    QCOMPARE(s.avanti, 2);
    QTest::mouseClick(s.vetro(), Qt::RightButton, {}, s.sulPulsante());
    QTRY_COMPARE(s.seleziona, 1);
    tasto(sink, Qt::Key_Space);
    tasto(sink, Qt::Key_Return);
    QTest::mouseClick(s.vetro(), Qt::LeftButton, {}, QPoint(400, 250));
    QTest::qWait(2 * KeySink::kAttesaRilascioMs);
    QCOMPARE(s.avanti, 2);
    QCOMPARE(s.seleziona, 1);
}

void tst_Sensore::tastierinoComunqueBlocNum_data()
{
    // "avanza" as the teacher recorded it; the key the pupil presses and whether it came from
    // the keypad; whether the highlight moves.
    QTest::addColumn<int>("avanza");
    QTest::addColumn<int>("premuto");
    QTest::addColumn<bool>("tastierino");
    QTest::addColumn<bool>("muove");
    const int kp4 = Sensore::kTastierino | Qt::Key_4;
    QTest::addRow("4 del tastierino, bloc num acceso") << kp4 << int(Qt::Key_4) << true << true;
    QTest::addRow("4 del tastierino, bloc num spento") << kp4 << int(Qt::Key_Left) << true << true;
    QTest::addRow("4 del tastierino, il 4 delle lettere")
        << kp4 << int(Qt::Key_4) << false << false;
    QTest::addRow("4 del tastierino, la freccia") << kp4 << int(Qt::Key_Left) << false << false;
    QTest::addRow("4 del tastierino, un altro del tastierino")
        << kp4 << int(Qt::Key_Up) << true << false;
    const int kpPunto = Sensore::kTastierino | Qt::Key_Period;
    QTest::addRow("punto del tastierino, bloc num spento")
        << kpPunto << int(Qt::Key_Delete) << true << true;
    QTest::addRow("punto del tastierino, virgola") << kpPunto << int(Qt::Key_Comma) << true << true;
    // A switch recorded before keypad keys were told apart works as it did.
    QTest::addRow("4 di prima, bloc num acceso")
        << int(Qt::Key_4) << int(Qt::Key_4) << true << true;
    QTest::addRow("4 di prima, il 4 delle lettere")
        << int(Qt::Key_4) << int(Qt::Key_4) << false << true;
    QTest::addRow("4 di prima, bloc num spento")
        << int(Qt::Key_4) << int(Qt::Key_Left) << true << false;
    QTest::addRow("freccia di prima, bloc num spento")
        << int(Qt::Key_Left) << int(Qt::Key_Left) << true << true;
}

void tst_Sensore::tastierinoComunqueBlocNum()
{
    // A switch recorded on the keypad works whatever NumLock's state, and only from the keypad.
    QFETCH(int, avanza);
    QFETCH(int, premuto);
    QFETCH(bool, tastierino);
    SensoriScansione sensori;
    sensori.avanza = sensoreTasto(avanza);
    Schermo s(ModoScansioneManuale, sensori);
    KeySink *sink = s.scansione->ricevitoreAttivo();
    const Qt::KeyboardModifiers m = tastierino ? Qt::KeypadModifier : Qt::NoModifier;
    for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(tipo, premuto, m);
        QApplication::sendEvent(sink, &e);
    }
    QFETCH(bool, muove);
    QCOMPARE(s.avanti, muove ? 1 : 0);
    QCOMPARE(s.seleziona, 0);
}

void tst_Sensore::senzaSensoriIlMouseClicca()
{
    // With the switches at their defaults a click is a click, in every keyboard mode.
    for (ModoInput modo : {ModoScansioneManuale, ModoScansioneAutomatica, ModoFrecce}) {
        Schermo s(modo, SensoriScansione{});
        QVERIFY(s.pronto());
        QSignalSpy cliccato(s.pulsante, &QPushButton::clicked);
        QTest::mouseClick(s.vetro(), Qt::LeftButton, {}, s.sulPulsante());
        QCOMPARE(cliccato.count(), 1);
        QCOMPARE(s.seleziona, 0);
    }
}

QTEST_MAIN(tst_Sensore)
#include "tst_sensore.moc"
