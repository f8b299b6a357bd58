#include "core/impostazioni.h"
#include "helpers/lettorefinto.h"
#include "helpers/tasti.h"
#include "input/keysink.h"
#include "input/scansione.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

struct Schermo {
    explicit Schermo(ModoInput modo, VariantiScansione v = {}, qint16 velocita = 4)
    {
        finestra = std::make_unique<QWidget>();
        finestra->resize(400, 300);
        altro = new QLineEdit(finestra.get());
        altro->setGeometry(10, 10, 100, 30);
        scansione = new Scansione(finestra.get(), modo, velocita, v);
        QObject::connect(scansione, &Scansione::successivo, [this] { ++avanti; });
        QObject::connect(scansione, &Scansione::precedente, [this] { ++indietro; });
        QObject::connect(scansione, &Scansione::seleziona, [this] { ++seleziona; });
        // As on a screen without a step of its own: the automatic step is Next.
        QObject::connect(scansione, &Scansione::passo, [this] { ++avanti; });
        finestra->show();
        scansione->avvia();
    }
    std::unique_ptr<QWidget> finestra;
    QLineEdit *altro = nullptr;
    Scansione *scansione = nullptr;
    int avanti = 0;
    int indietro = 0;
    int seleziona = 0;
};

// The sink of the mode, with the focus in an active window, as the pupil's keys find it.
KeySink *ricevitoreConFuoco(Schermo &s)
{
    QApplication::setActiveWindow(s.finestra.get());
    if (!QTest::qWaitForWindowActive(s.finestra.get()))
        return nullptr;
    KeySink *sink = s.scansione->ricevitoreAttivo();
    return QApplication::focusWidget() == sink ? sink : nullptr;
}

void premiERilascia(QWidget *w, int tasto)
{
    invia(w, QEvent::KeyPress, tasto);
    invia(w, QEvent::KeyRelease, tasto);
}

// A key event as the window system sends it, at `ora` on its clock (ms), not flagged as a repeat:
// so the toolkit passes on a repeat pair whose press it has not read yet.
void inviaAlle(QWidget *w, QEvent::Type tipo, int tasto, quint64 ora)
{
    QKeyEvent e(tipo, tasto, Qt::NoModifier, testoDelTasto(tasto));
    e.setTimestamp(ora);
    QApplication::sendEvent(w, &e);
}

// A key event from the window system as the accessibility bridge hands it on when an AT-SPI
// client runs: without its time, with the key's scan code, not flagged as a repeat.
void inviaInoltrato(QWidget *w, QEvent::Type tipo, int tasto)
{
    QKeyEvent e(tipo, tasto, Qt::NoModifier, 65, quint32(tasto), 0, testoDelTasto(tasto));
    QApplication::sendEvent(w, &e);
}

// What the pupil does with one key, as the X server sends it.
enum Gesto {
    // Held for 4 s: after 500 ms the key repeats 25 times a second as release and press pairs
    // with one time each (plain auto-repeat), or as presses only (XKB's detectable auto-repeat).
    TenutoACoppie,
    TenutoAPressioni,
    // Pressed twice quickly: down 80 ms, up 70 ms, down 80 ms.
    DoppioVeloce,
};

// Sends everything but the last release, which it returns the time of.
quint64 gestoSenzaUltimoRilascio(QWidget *sink, int tasto, Gesto gesto)
{
    quint64 ora = 100000;
    inviaAlle(sink, QEvent::KeyPress, tasto, ora);
    if (gesto == DoppioVeloce) {
        inviaAlle(sink, QEvent::KeyRelease, tasto, ora + 80);
        inviaAlle(sink, QEvent::KeyPress, tasto, ora + 150);
        return ora + 230;
    }
    const quint64 fine = ora + 4000;
    for (ora += 500; ora < fine; ora += 40) {
        if (gesto == TenutoACoppie)
            inviaAlle(sink, QEvent::KeyRelease, tasto, ora);
        inviaAlle(sink, QEvent::KeyPress, tasto, ora);
    }
    return fine;
}

} // namespace

class tst_Scansione : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void tasti_data();
    void tasti();
    void tastiDelTastierino_data();
    void tastiDelTastierino();
    void alRilascio();
    void rilascioSenzaPressione_data();
    void rilascioSenzaPressione();
    void tastoTenutoInAutomatica();
    void frecceNonFermanoLaScansioneDegliEsercizi();
    void qualsiasiTastoFermaIlMenu();
    void rilascioNonRimandaIlPasso_data();
    void rilascioNonRimandaIlPasso();
    void rilascioDelTastoCheHaFermato_data();
    void rilascioDelTastoCheHaFermato();
    void fermatoAltroveRiparteSoloConSpazio();
    void tastiTenutiInsieme();
    void intervalli_data();
    void intervalli();
    void passoAutomatico();
    void frecceInGriglia_data();
    void frecceInGriglia();
    void fuocoRipreso();
    void mouseSenzaTimer();
    void accettazione_data();
    void accettazione();
    void accettazioneRiprendeIlPasso();
    void pausaDopoScelta_data();
    void pausaDopoScelta();
    void pausaSulloSchermoAperto_data();
    void pausaSulloSchermoAperto();
    void pausaNonFiltraLeFrecce();
    void primoPassoPiuLungo();
    void primoPassoDopoAvanti();
    void unGestoSenzaRipetizioni_data();
    void unGestoSenzaRipetizioni();
    void coppiaDietroUnAttesa();
    void passoAspettaLaVoce();
    void unGestoInoltrato_data();
    void unGestoInoltrato();
    void tenutoDaPrima_data();
    void tenutoDaPrima();
    void giri_data();
    void giri();
    void giriRicominciaDopoUnaScelta();
    void tenendo_data();
    void tenendo();
    void tenendoFiltrato();
    void tenendoFuocoPerso();
};

void tst_Scansione::tasti_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("sink"); // 0 manual, 1 automatic, 2 arrows
    QTest::addColumn<int>("tasto");
    QTest::addColumn<bool>("frecceIndietro");
    QTest::addColumn<bool>("spazioFrecce");
    QTest::addColumn<int>("avanti");
    QTest::addColumn<int>("indietro");
    QTest::addColumn<int>("seleziona");

    QTest::addRow("manuale-spazio") << 1 << 0 << int(Qt::Key_Space) << true << false << 1 << 0 << 0;
    QTest::addRow("manuale-invio") << 1 << 0 << int(Qt::Key_Return) << true << false << 0 << 0 << 1;
    QTest::addRow("manuale-tastierino")
        << 1 << 0 << int(Qt::Key_Enter) << true << false << 0 << 0 << 1;
    QTest::addRow("manuale-freccia")
        << 1 << 0 << int(Qt::Key_Right) << true << false << 0 << 0 << 0;
    QTest::addRow("manuale-lettera") << 1 << 0 << int(Qt::Key_A) << true << false << 0 << 0 << 0;
    // A sink reached in another mode does nothing.
    QTest::addRow("manuale-sink-frecce")
        << 1 << 2 << int(Qt::Key_Right) << true << false << 0 << 0 << 0;
    QTest::addRow("automatica-spazio")
        << 2 << 1 << int(Qt::Key_Space) << true << false << 0 << 0 << 1;
    QTest::addRow("automatica-invio")
        << 2 << 1 << int(Qt::Key_Return) << true << false << 0 << 0 << 0;
    QTest::addRow("automatica-freccia")
        << 2 << 1 << int(Qt::Key_Down) << true << false << 0 << 0 << 0;
    QTest::addRow("automatica-sink-manuale")
        << 2 << 0 << int(Qt::Key_Space) << true << false << 0 << 0 << 0;
    QTest::addRow("frecce-destra") << 3 << 2 << int(Qt::Key_Right) << true << false << 1 << 0 << 0;
    QTest::addRow("frecce-giu") << 3 << 2 << int(Qt::Key_Down) << true << false << 1 << 0 << 0;
    QTest::addRow("frecce-sinistra") << 3 << 2 << int(Qt::Key_Left) << true << false << 0 << 1 << 0;
    QTest::addRow("frecce-su") << 3 << 2 << int(Qt::Key_Up) << true << false << 0 << 1 << 0;
    QTest::addRow("frecce-su-due-scelte")
        << 3 << 2 << int(Qt::Key_Up) << false << false << 1 << 0 << 0;
    QTest::addRow("frecce-invio") << 3 << 2 << int(Qt::Key_Return) << true << false << 0 << 0 << 1;
    QTest::addRow("frecce-spazio-esercizio")
        << 3 << 2 << int(Qt::Key_Space) << true << false << 0 << 0 << 0;
    QTest::addRow("frecce-spazio-menu")
        << 3 << 2 << int(Qt::Key_Space) << true << true << 0 << 0 << 1;
    QTest::addRow("frecce-sink-manuale")
        << 3 << 0 << int(Qt::Key_Return) << true << false << 0 << 0 << 0;
}

void tst_Scansione::tasti()
{
    QFETCH(int, modo);
    QFETCH(int, sink);
    QFETCH(int, tasto);
    QFETCH(bool, frecceIndietro);
    QFETCH(bool, spazioFrecce);
    VariantiScansione v;
    v.frecceIndietro = frecceIndietro;
    v.spazioSelezionaFrecce = spazioFrecce;
    Schermo s(ModoInput(modo), v);
    KeySink *sinks[] = {s.scansione->ricevitoreManuale(), s.scansione->ricevitoreAutomatico(),
                        s.scansione->ricevitoreFrecce()};
    premiERilascia(sinks[sink], tasto);
    QTEST(s.avanti, "avanti");
    QTEST(s.indietro, "indietro");
    QTEST(s.seleziona, "seleziona");
}

void tst_Scansione::tastiDelTastierino_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("tasto"); // as the keypad sends it
    QTest::addColumn<int>("avanti");
    QTest::addColumn<int>("indietro");
    QTest::addColumn<int>("seleziona");
    QTest::addRow("frecce-giu") << 3 << int(Qt::Key_Down) << 1 << 0 << 0;
    QTest::addRow("frecce-sinistra") << 3 << int(Qt::Key_Left) << 0 << 1 << 0;
    QTest::addRow("frecce-invio") << 3 << int(Qt::Key_Enter) << 0 << 0 << 1;
    QTest::addRow("frecce-cifra") << 3 << int(Qt::Key_2) << 0 << 0 << 0;
    QTest::addRow("manuale-invio") << 1 << int(Qt::Key_Enter) << 0 << 0 << 1;
    QTest::addRow("manuale-cifra") << 1 << int(Qt::Key_2) << 0 << 0 << 0;
    QTest::addRow("automatica-invio") << 2 << int(Qt::Key_Enter) << 0 << 0 << 0;
}

void tst_Scansione::tastiDelTastierino()
{
    // The keypad's keys with the switches of always, as they always did: its arrows (NumLock
    // off) move in the arrow-key mode, its Enter is Enter.
    QFETCH(int, modo);
    QFETCH(int, tasto);
    Schermo s(ModoInput(modo), VariantiScansione{});
    for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(tipo, tasto, Qt::KeypadModifier);
        QApplication::sendEvent(s.scansione->ricevitoreAttivo(), &e);
    }
    QTEST(s.avanti, "avanti");
    QTEST(s.indietro, "indietro");
    QTEST(s.seleziona, "seleziona");
}

void tst_Scansione::alRilascio()
{
    VariantiScansione v;
    v.manualeAlRilascio = true;
    Schermo s(ModoScansioneManuale, v);
    invia(s.scansione->ricevitoreManuale(), QEvent::KeyPress, Qt::Key_Space);
    QCOMPARE(s.avanti, 0);
    invia(s.scansione->ricevitoreManuale(), QEvent::KeyRelease, Qt::Key_Space);
    QCOMPARE(s.avanti, 1);
}

void tst_Scansione::rilascioSenzaPressione_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("tasto");
    QTest::addRow("manuale-invio") << int(ModoScansioneManuale) << int(Qt::Key_Return);
    QTest::addRow("manuale-spazio") << int(ModoScansioneManuale) << int(Qt::Key_Space);
    QTest::addRow("frecce-invio") << int(ModoFrecce) << int(Qt::Key_Return);
    QTest::addRow("frecce-destra") << int(ModoFrecce) << int(Qt::Key_Right);
}

void tst_Scansione::rilascioSenzaPressione()
{
    // The key that opened the screen went down on the screen before: its release alone is not an
    // answer on a sink that acts on the release.
    QFETCH(int, modo);
    QFETCH(int, tasto);
    VariantiScansione v;
    v.manualeAlRilascio = true;
    v.frecceAlRilascio = true;
    Schermo s(ModoInput(modo), v);
    KeySink *sink =
        modo == ModoFrecce ? s.scansione->ricevitoreFrecce() : s.scansione->ricevitoreManuale();
    invia(sink, QEvent::KeyRelease, tasto);
    QCOMPARE(s.avanti + s.seleziona, 0);
    premiERilascia(sink, tasto);
    QCOMPARE(s.avanti + s.seleziona, 1);
    invia(sink, QEvent::KeyRelease, tasto);
    QCOMPARE(s.avanti + s.seleziona, 1);
}

void tst_Scansione::tastoTenutoInAutomatica()
{
    Schermo s(ModoScansioneAutomatica);
    KeySink *sink = s.scansione->ricevitoreAutomatico();
    QVERIFY(s.scansione->attivo());
    invia(sink, QEvent::KeyPress, Qt::Key_Space);
    QVERIFY(!s.scansione->attivo());
    // A held key repeats as release and press pairs flagged as repeats: none of them counts.
    for (int i = 0; i < 10; ++i) {
        invia(sink, QEvent::KeyRelease, Qt::Key_Space, true);
        invia(sink, QEvent::KeyPress, Qt::Key_Space, true);
    }
    QVERIFY(!s.scansione->attivo());
    QCOMPARE(s.seleziona, 0);
    invia(sink, QEvent::KeyRelease, Qt::Key_Space);
    QCOMPARE(s.seleziona, 1);
    QVERIFY(s.scansione->attivo());
    // The next step is counted from the release.
    QVERIFY(s.scansione->timerPasso()->remainingTime() > 900);
}

void tst_Scansione::frecceNonFermanoLaScansioneDegliEsercizi()
{
    Schermo s(ModoScansioneAutomatica);
    invia(s.scansione->ricevitoreAutomatico(), QEvent::KeyPress, Qt::Key_Left);
    QVERIFY(s.scansione->attivo());
    invia(s.scansione->ricevitoreAutomatico(), QEvent::KeyPress, Qt::Key_Return);
    QVERIFY(!s.scansione->attivo());
    invia(s.scansione->ricevitoreAutomatico(), QEvent::KeyRelease, Qt::Key_Return);
    QVERIFY(s.scansione->attivo());
    QCOMPARE(s.seleziona + s.avanti, 0);
}

void tst_Scansione::qualsiasiTastoFermaIlMenu()
{
    VariantiScansione v;
    v.fermaSoloSuCarattere = false;
    Schermo s(ModoScansioneAutomatica, v);
    invia(s.scansione->ricevitoreAutomatico(), QEvent::KeyPress, Qt::Key_Left);
    QVERIFY(!s.scansione->attivo());
}

void tst_Scansione::rilascioNonRimandaIlPasso_data()
{
    QTest::addColumn<int>("tasto");
    QTest::addRow("freccia") << int(Qt::Key_Left);
    QTest::addRow("giu") << int(Qt::Key_Down);
    QTest::addRow("maiuscole") << int(Qt::Key_Shift);
    QTest::addRow("ctrl") << int(Qt::Key_Control);
    QTest::addRow("f5") << int(Qt::Key_F5);
    QTest::addRow("alt") << int(Qt::Key_Alt);
}

void tst_Scansione::rilascioNonRimandaIlPasso()
{
    // A key that stopped nothing on its way down does not push the next step back on its
    // release: on an exercise screen only character keys stop the automatic step.
    QFETCH(int, tasto);
    VariantiScansione v;
    v.fermaSoloSuCarattere = true;
    Schermo s(ModoScansioneAutomatica, v);
    KeySink *sink = ricevitoreConFuoco(s);
    QVERIFY(sink);
    QTest::qWait(60);
    for (int volta = 0; volta < 3; ++volta) {
        const int prima = s.scansione->timerPasso()->remainingTime();
        QVERIFY(prima >= 0 && prima < 1000);
        QTest::keyPress(sink, Qt::Key(tasto));
        QVERIFY(s.scansione->attivo());
        QTest::keyRelease(sink, Qt::Key(tasto));
        QVERIFY(s.scansione->attivo());
        QVERIFY2(s.scansione->timerPasso()->remainingTime() <= prima,
                 "the release started the step's countdown again");
        QTest::qWait(20);
    }
    QCOMPARE(s.seleziona + s.avanti, 0);
}

void tst_Scansione::rilascioDelTastoCheHaFermato_data()
{
    QTest::addColumn<bool>("fermaSoloSuCarattere");
    QTest::addColumn<int>("tasto");
    // Enter produces a character: it stops the exercise screens' step.
    QTest::addRow("esercizio-invio") << true << int(Qt::Key_Return);
    QTest::addRow("esercizio-lettera") << true << int(Qt::Key_A);
    // The menu and the word-order screen stop on any key.
    QTest::addRow("menu-freccia") << false << int(Qt::Key_Left);
    QTest::addRow("menu-maiuscole") << false << int(Qt::Key_Shift);
    QTest::addRow("menu-invio") << false << int(Qt::Key_Return);
}

void tst_Scansione::rilascioDelTastoCheHaFermato()
{
    QFETCH(bool, fermaSoloSuCarattere);
    QFETCH(int, tasto);
    VariantiScansione v;
    v.fermaSoloSuCarattere = fermaSoloSuCarattere;
    Schermo s(ModoScansioneAutomatica, v);
    KeySink *sink = ricevitoreConFuoco(s);
    QVERIFY(sink);
    QTest::keyPress(sink, Qt::Key(tasto));
    QVERIFY(!s.scansione->attivo());
    QTest::keyRelease(sink, Qt::Key(tasto));
    // Stopped by its press, the step must go on after its release, counted from the release.
    QVERIFY(s.scansione->attivo());
    QVERIFY(s.scansione->timerPasso()->remainingTime() > 900);
    QCOMPARE(s.seleziona + s.avanti, 0);
}

void tst_Scansione::fermatoAltroveRiparteSoloConSpazio()
{
    // The step timer stopped from outside (a cancelled list dialog): only the switch sets it going.
    Schermo s(ModoScansioneAutomatica);
    KeySink *sink = ricevitoreConFuoco(s);
    QVERIFY(sink);
    s.scansione->ferma();
    for (Qt::Key t : {Qt::Key_Left, Qt::Key_Shift, Qt::Key_Return, Qt::Key_A}) {
        QTest::keyClick(sink, t);
        QVERIFY2(!s.scansione->attivo(), qPrintable(QKeySequence(t).toString()));
    }
    QTest::keyClick(sink, Qt::Key_Space);
    QVERIFY(s.scansione->attivo());
    QCOMPARE(s.seleziona, 1);
}

void tst_Scansione::tastiTenutiInsieme()
{
    Schermo s(ModoScansioneAutomatica);
    KeySink *sink = ricevitoreConFuoco(s);
    QVERIFY(sink);
    // Enter then Space: the highlight stands still until both are up.
    QTest::keyPress(sink, Qt::Key_Return);
    QTest::keyPress(sink, Qt::Key_Space);
    QTest::keyRelease(sink, Qt::Key_Return);
    QVERIFY(!s.scansione->attivo());
    QTest::keyRelease(sink, Qt::Key_Space);
    QVERIFY(s.scansione->attivo());
    QCOMPARE(s.seleziona, 1);
    // Two letters: the step waits for the second one.
    QTest::keyPress(sink, Qt::Key_A);
    QTest::keyPress(sink, Qt::Key_B);
    QTest::keyRelease(sink, Qt::Key_A);
    QVERIFY(!s.scansione->attivo());
    QTest::keyRelease(sink, Qt::Key_B);
    QVERIFY(s.scansione->attivo());
    // An arrow released while Space is held does not set the step going under the held switch.
    QTest::keyPress(sink, Qt::Key_Space);
    QTest::keyClick(sink, Qt::Key_Left);
    QVERIFY(!s.scansione->attivo());
    QTest::keyRelease(sink, Qt::Key_Space);
    QVERIFY(s.scansione->attivo());
    QCOMPARE(s.seleziona, 2);
}

void tst_Scansione::intervalli_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("velocita");
    QTest::addColumn<int>("intervallo");
    QTest::addRow("manuale") << 1 << 4 << 100;
    QTest::addRow("frecce") << 3 << 60 << 100;
    QTest::addRow("automatica-4") << 2 << 4 << 1000;
    QTest::addRow("automatica-60") << 2 << 60 << 15000;
}

void tst_Scansione::intervalli()
{
    QFETCH(int, modo);
    QFETCH(int, velocita);
    Schermo s(ModoInput(modo), {}, qint16(velocita));
    QVERIFY(s.scansione->attivo());
    QTEST(s.scansione->timerPasso()->interval(), "intervallo");
}

void tst_Scansione::passoAutomatico()
{
    // The step is a move of its own, not Next: a screen may make it something else.
    Schermo s(ModoScansioneAutomatica);
    QSignalSpy passi(s.scansione, &Scansione::passo);
    QSignalSpy successivi(s.scansione, &Scansione::successivo);
    s.scansione->tick();
    s.scansione->tick();
    QCOMPARE(passi.count(), 2);
    QCOMPARE(successivi.count(), 0);
    QCOMPARE(s.avanti, 2);

    Schermo m(ModoScansioneManuale);
    m.scansione->tick();
    QCOMPARE(m.avanti, 0);
}

void tst_Scansione::frecceInGriglia_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<QString>("mossa");
    QTest::addRow("su") << int(ModoFrecce) << int(Qt::Key_Up) << QStringLiteral("su");
    QTest::addRow("giu") << int(ModoFrecce) << int(Qt::Key_Down) << QStringLiteral("giu");
    QTest::addRow("destra") << int(ModoFrecce) << int(Qt::Key_Right) << QStringLiteral("avanti");
    QTest::addRow("sinistra") << int(ModoFrecce) << int(Qt::Key_Left) << QStringLiteral("indietro");
    QTest::addRow("invio") << int(ModoFrecce) << int(Qt::Key_Return) << QStringLiteral("seleziona");
    // The other modes know no Up or Down.
    QTest::addRow("manuale-giu") << int(ModoScansioneManuale) << int(Qt::Key_Down) << QString();
}

void tst_Scansione::frecceInGriglia()
{
    // A screen whose choices stand in rows and columns: Up and Down reach their own actions,
    // Left and Right stay Previous and Next.
    QFETCH(int, modo);
    QFETCH(int, tasto);
    QFETCH(QString, mossa);
    VariantiScansione v;
    v.frecceInGriglia = true;
    Schermo s{ModoInput(modo), v};
    QStringList fatte;
    const auto registra = [&](void (Scansione::*segnale)(), const QString &nome) {
        QObject::connect(s.scansione, segnale, [&fatte, nome] { fatte << nome; });
    };
    registra(&Scansione::su, QStringLiteral("su"));
    registra(&Scansione::giu, QStringLiteral("giu"));
    registra(&Scansione::successivo, QStringLiteral("avanti"));
    registra(&Scansione::precedente, QStringLiteral("indietro"));
    registra(&Scansione::seleziona, QStringLiteral("seleziona"));
    KeySink *sink =
        modo == ModoFrecce ? s.scansione->ricevitoreFrecce() : s.scansione->ricevitoreManuale();
    premiERilascia(sink, tasto);
    QCOMPARE(fatte, mossa.isEmpty() ? QStringList() : QStringList{mossa});
}

void tst_Scansione::fuocoRipreso()
{
    for (ModoInput modo : {ModoScansioneManuale, ModoScansioneAutomatica, ModoFrecce}) {
        Schermo s(modo);
        QApplication::setActiveWindow(s.finestra.get());
        QVERIFY(QTest::qWaitForWindowActive(s.finestra.get()));
        // A click elsewhere takes the focus away from the sink.
        QTest::mouseClick(s.altro, Qt::LeftButton);
        QVERIFY(s.altro->hasFocus());
        s.scansione->tick();
        QVERIFY(s.scansione->ricevitoreAttivo()->hasFocus());
        // The sinks stand beyond the right edge: never seen.
        QVERIFY(s.scansione->ricevitoreAttivo()->x() >= s.finestra->width());
    }
}

void tst_Scansione::mouseSenzaTimer()
{
    Schermo s(ModoMouse);
    QVERIFY(!s.scansione->attivo());
    premiERilascia(s.scansione->ricevitoreManuale(), Qt::Key_Space);
    premiERilascia(s.scansione->ricevitoreFrecce(), Qt::Key_Return);
    premiERilascia(s.scansione->ricevitoreAutomatico(), Qt::Key_Space);
    QCOMPARE(s.avanti + s.seleziona, 0);
}

void tst_Scansione::accettazione_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("alRilascio");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("accettazione");
    QTest::addColumn<bool>("contaBreve"); // whether the 50 ms press counts
    QTest::addRow("manuale-spazio")
        << int(ModoScansioneManuale) << false << int(Qt::Key_Space) << 200 << false;
    QTest::addRow("manuale-invio")
        << int(ModoScansioneManuale) << false << int(Qt::Key_Return) << 200 << false;
    QTest::addRow("manuale-al-rilascio")
        << int(ModoScansioneManuale) << true << int(Qt::Key_Space) << 200 << false;
    QTest::addRow("automatica-spazio")
        << int(ModoScansioneAutomatica) << false << int(Qt::Key_Space) << 200 << false;
    // Off, a short press counts as it always did.
    QTest::addRow("manuale-spento")
        << int(ModoScansioneManuale) << false << int(Qt::Key_Space) << 0 << true;
    QTest::addRow("automatica-spenta")
        << int(ModoScansioneAutomatica) << false << int(Qt::Key_Space) << 0 << true;
    // The arrow keys are never filtered.
    QTest::addRow("frecce") << int(ModoFrecce) << false << int(Qt::Key_Right) << 200 << true;
}

void tst_Scansione::accettazione()
{
    QFETCH(int, modo);
    QFETCH(bool, alRilascio);
    QFETCH(int, tasto);
    QFETCH(int, accettazione);
    QFETCH(bool, contaBreve);
    VariantiScansione v;
    v.manualeAlRilascio = alRilascio;
    Schermo s(ModoInput(modo), v);
    s.scansione->impostaFiltro({accettazione, 0, 1});
    KeySink *sink = ricevitoreConFuoco(s);
    QVERIFY(sink);
    const auto conto = [&s] { return s.avanti + s.seleziona; };

    QTest::keyPress(sink, Qt::Key(tasto));
    QTest::qWait(50);
    QTest::keyRelease(sink, Qt::Key(tasto));
    QTest::qWait(250); // nothing comes late either
    QCOMPARE(conto(), contaBreve ? 1 : 0);
    if (contaBreve)
        return;
    QVERIFY(s.scansione->attivo());

    // Held past the acceptance time it counts, once; a key acting on its press acts while it
    // is still held.
    QTest::keyPress(sink, Qt::Key(tasto));
    QTest::qWait(300);
    const bool agisceSullaPressione = modo == ModoScansioneManuale && !alRilascio;
    QCOMPARE(conto(), agisceSullaPressione ? 1 : 0);
    QTest::keyRelease(sink, Qt::Key(tasto));
    QCOMPARE(conto(), 1);
    QCOMPARE(tasto == Qt::Key_Return || modo == ModoScansioneAutomatica ? s.seleziona : s.avanti,
             1);
}

void tst_Scansione::accettazioneRiprendeIlPasso()
{
    // A press too short to count holds the step only while it is down: released, the step goes
    // on with the time it had left, not counted again from the release.
    Schermo s(ModoScansioneAutomatica);
    s.scansione->impostaFiltro({200, 0, 1});
    KeySink *sink = ricevitoreConFuoco(s);
    QVERIFY(sink);
    s.scansione->avvia();
    QTest::qWait(400);
    QTest::keyPress(sink, Qt::Key_Space);
    QVERIFY(!s.scansione->attivo());
    QTest::qWait(50);
    QTest::keyRelease(sink, Qt::Key_Space);
    QVERIFY(s.scansione->attivo());
    const int resto = s.scansione->timerPasso()->remainingTime();
    QVERIFY2(resto > 0 && resto < 700, qPrintable(QString::number(resto)));
    QCOMPARE(s.seleziona, 0);
    // After that step the pace is the regular one again.
    QTRY_COMPARE_WITH_TIMEOUT(s.avanti, 1, 1000);
    QCOMPARE(s.scansione->timerPasso()->interval(), 1000);
}

void tst_Scansione::pausaDopoScelta_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("accettazione");
    QTest::addRow("manuale") << int(ModoScansioneManuale) << 0;
    QTest::addRow("automatica") << int(ModoScansioneAutomatica) << 0;
    QTest::addRow("manuale-con-accettazione") << int(ModoScansioneManuale) << 100;
    QTest::addRow("automatica-con-accettazione") << int(ModoScansioneAutomatica) << 100;
}

void tst_Scansione::pausaDopoScelta()
{
    QFETCH(int, modo);
    QFETCH(int, accettazione);
    Schermo s{ModoInput(modo)};
    s.scansione->impostaFiltro({accettazione, 600, 1});
    KeySink *sink = ricevitoreConFuoco(s);
    QVERIFY(sink);
    const Qt::Key scelta = modo == ModoScansioneManuale ? Qt::Key_Return : Qt::Key_Space;
    const auto premi = [&](Qt::Key t) {
        QTest::keyPress(sink, t);
        QTest::qWait(accettazione + 50);
        QTest::keyRelease(sink, t);
    };
    premi(scelta);
    QCOMPARE(s.seleziona, 1);
    // Within the pause the switch does nothing: no second selection, no move, and in automatic
    // scanning the step is not held either.
    QTest::keyPress(sink, scelta);
    QVERIFY(s.scansione->attivo());
    QTest::qWait(accettazione + 50);
    QTest::keyRelease(sink, scelta);
    premi(Qt::Key_Space);
    QCOMPARE(s.seleziona, 1);
    QCOMPARE(s.avanti, 0);
    // A key that went down within the pause and comes up after it is not taken either.
    QTest::keyPress(sink, scelta);
    QTest::qWait(700);
    QTest::keyRelease(sink, scelta);
    QCOMPARE(s.seleziona, 1);
    premi(scelta);
    QCOMPARE(s.seleziona, 2);
}

void tst_Scansione::pausaSulloSchermoAperto_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("manuale") << int(ModoScansioneManuale);
    QTest::addRow("automatica") << int(ModoScansioneAutomatica);
}

void tst_Scansione::pausaSulloSchermoAperto()
{
    // The selection opens another screen, with a scanning component of its own: a second press
    // within the pause is ignored there too, and one after it is taken.
    QFETCH(int, modo);
    qint64 ultimaScelta = -1;
    const FiltroScansione filtro{0, 600, 1, &ultimaScelta};
    const Qt::Key scelta = modo == ModoScansioneManuale ? Qt::Key_Return : Qt::Key_Space;
    Schermo primo{ModoInput(modo)};
    primo.scansione->impostaFiltro(filtro);
    std::unique_ptr<Schermo> aperto;
    QObject::connect(primo.scansione, &Scansione::seleziona, [&] {
        aperto = std::make_unique<Schermo>(ModoInput(modo));
        aperto->scansione->impostaFiltro(filtro);
    });
    KeySink *sink = ricevitoreConFuoco(primo);
    QVERIFY(sink);
    QTest::keyClick(sink, scelta);
    QVERIFY(aperto);
    sink = ricevitoreConFuoco(*aperto);
    QVERIFY(sink);
    QTest::keyClick(sink, scelta);
    QTest::keyClick(sink, Qt::Key_Space);
    QCOMPARE(aperto->seleziona, 0);
    QCOMPARE(aperto->avanti, 0);
    QTest::qWait(650);
    QTest::keyClick(sink, scelta);
    QCOMPARE(aperto->seleziona, 1);
}

void tst_Scansione::pausaNonFiltraLeFrecce()
{
    Schermo s(ModoFrecce);
    s.scansione->impostaFiltro({0, 1000, 1});
    KeySink *sink = ricevitoreConFuoco(s);
    QVERIFY(sink);
    QTest::keyClick(sink, Qt::Key_Return);
    QTest::keyClick(sink, Qt::Key_Return);
    QTest::keyClick(sink, Qt::Key_Right);
    QCOMPARE(s.seleziona, 2);
    QCOMPARE(s.avanti, 1);
}

void tst_Scansione::primoPassoPiuLungo()
{
    // A step of 250 ms; the first choice of a turn keeps the highlight three steps.
    Schermo s(ModoScansioneAutomatica, {}, 1);
    s.scansione->ferma();
    s.scansione->impostaFiltro({0, 0, 3});
    QList<qint64> passi;
    QElapsedTimer orologio;
    QObject::connect(s.scansione, &Scansione::passo, [&] { passi << orologio.elapsed(); });
    s.scansione->turnoIniziato();
    orologio.start();
    s.scansione->avvia();
    QTRY_COMPARE_WITH_TIMEOUT(passi.size(), 2, 3000);
    QVERIFY2(passi.at(0) >= 720 && passi.at(0) < 1000, qPrintable(QString::number(passi.at(0))));
    const qint64 secondo = passi.at(1) - passi.at(0);
    QVERIFY2(secondo >= 230 && secondo < 450, qPrintable(QString::number(secondo)));

    // Off, the first step is a step like the others.
    Schermo spento(ModoScansioneAutomatica, {}, 1);
    spento.scansione->turnoIniziato();
    QCOMPARE(spento.scansione->timerPasso()->interval(), 250);
    QVERIFY(spento.scansione->timerPasso()->remainingTime() <= 250);
}

void tst_Scansione::primoPassoDopoAvanti()
{
    // The switch selects "avanti" and a new turn starts: the wait on its first choice is counted
    // from the release. A selection within a turn brings the regular step back.
    Schermo s(ModoScansioneAutomatica);
    s.scansione->impostaFiltro({0, 0, 4});
    bool nuovoTurno = true;
    QObject::connect(s.scansione, &Scansione::seleziona, [&] {
        if (nuovoTurno)
            s.scansione->turnoIniziato();
    });
    KeySink *sink = ricevitoreConFuoco(s);
    QVERIFY(sink);
    QTest::keyClick(sink, Qt::Key_Space);
    QCOMPARE(s.seleziona, 1);
    QVERIFY(s.scansione->timerPasso()->remainingTime() > 3900);
    nuovoTurno = false;
    QTest::keyClick(sink, Qt::Key_Space);
    QCOMPARE(s.seleziona, 2);
    QCOMPARE(s.scansione->timerPasso()->interval(), 1000);
    QVERIFY(s.scansione->timerPasso()->remainingTime() <= 1000);
}

void tst_Scansione::unGestoSenzaRipetizioni_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("alRilascio");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("gesto");
    QTest::addColumn<int>("avanti");
    QTest::addColumn<int>("seleziona");
    const int automatica = ModoScansioneAutomatica;
    const int manuale = ModoScansioneManuale;
    const int frecce = ModoFrecce;
    const int spazio = Qt::Key_Space;
    const int invio = Qt::Key_Return;
    const int destra = Qt::Key_Right;
    // A held key is one press and one release, however the window system repeats it.
    for (int gesto : {TenutoACoppie, TenutoAPressioni}) {
        const char *come = gesto == TenutoACoppie ? "coppie" : "pressioni";
        QTest::addRow("automatica-%s", come) << automatica << false << spazio << gesto << 0 << 1;
        QTest::addRow("manuale-spazio-%s", come) << manuale << false << spazio << gesto << 1 << 0;
        QTest::addRow("manuale-invio-%s", come) << manuale << false << invio << gesto << 0 << 1;
        QTest::addRow("manuale-al-rilascio-%s", come)
            << manuale << true << invio << gesto << 0 << 1;
        QTest::addRow("frecce-destra-%s", come) << frecce << false << destra << gesto << 1 << 0;
        QTest::addRow("frecce-al-rilascio-%s", come) << frecce << true << invio << gesto << 0 << 1;
    }
    // Two quick presses are two.
    QTest::addRow("automatica-doppio")
        << automatica << false << spazio << int(DoppioVeloce) << 0 << 2;
    QTest::addRow("manuale-spazio-doppio")
        << manuale << false << spazio << int(DoppioVeloce) << 2 << 0;
    QTest::addRow("manuale-al-rilascio-doppio")
        << manuale << true << invio << int(DoppioVeloce) << 0 << 2;
    QTest::addRow("frecce-destra-doppio")
        << frecce << false << destra << int(DoppioVeloce) << 2 << 0;
}

void tst_Scansione::unGestoSenzaRipetizioni()
{
    QFETCH(int, modo);
    QFETCH(bool, alRilascio);
    QFETCH(int, tasto);
    QFETCH(int, gesto);
    VariantiScansione v;
    v.manualeAlRilascio = alRilascio;
    v.frecceAlRilascio = alRilascio;
    // A step of 15 s: no automatic step comes within the test.
    Schermo s(ModoInput(modo), v, 60);
    KeySink *sink = s.scansione->ricevitoreAttivo();
    const auto conto = [&s] { return s.avanti + s.seleziona; };
    QFETCH(int, avanti);
    QFETCH(int, seleziona);
    const int atteso = avanti + seleziona;

    const quint64 fine = gestoSenzaUltimoRilascio(sink, tasto, Gesto(gesto));
    if (gesto != DoppioVeloce) {
        // While the key is held: an action on the press came once, one on the release not yet;
        // the automatic highlight stands still.
        const bool sullaPressione = modo != ModoScansioneAutomatica && !alRilascio;
        QCOMPARE(conto(), sullaPressione ? atteso : 0);
        if (modo == ModoScansioneAutomatica)
            QVERIFY(!s.scansione->attivo());
    }
    inviaAlle(sink, QEvent::KeyRelease, tasto, fine);
    QTRY_COMPARE_WITH_TIMEOUT(conto(), atteso, 5000);
    QTest::qWait(3 * KeySink::kAttesaRilascioMs); // and nothing comes late
    QTEST(s.avanti, "avanti");
    QTEST(s.seleziona, "seleziona");
    if (modo == ModoScansioneAutomatica)
        QVERIFY(s.scansione->attivo());
}

void tst_Scansione::coppiaDietroUnAttesa()
{
    // The GUI thread is kept busy past the release's wait, with the press of the pair already
    // due behind it: the press is still taken as the pair's, and the held switch selects once.
    Schermo s(ModoScansioneAutomatica, {}, 60);
    KeySink *sink = s.scansione->ricevitoreAutomatico();
    quint64 ora = 100000;
    inviaAlle(sink, QEvent::KeyPress, Qt::Key_Space, ora);
    for (int coppia = 0; coppia < 5; ++coppia) {
        ora += coppia == 0 ? 500 : 40;
        bool arrivata = false;
        // A timer due after the release's wait: it runs in the same pass of the event loop.
        QTimer::singleShot(KeySink::kAttesaRilascioMs + 20, Qt::PreciseTimer, sink, [&, ora] {
            inviaAlle(sink, QEvent::KeyPress, Qt::Key_Space, ora);
            arrivata = true;
        });
        inviaAlle(sink, QEvent::KeyRelease, Qt::Key_Space, ora);
        QThread::msleep(3 * KeySink::kAttesaRilascioMs);
        QTRY_VERIFY_WITH_TIMEOUT(arrivata, 5000);
        QTest::qWait(KeySink::kAttesaRilascioMs);
        QCOMPARE(s.seleziona, 0);
        QVERIFY(!s.scansione->attivo());
    }
    inviaAlle(sink, QEvent::KeyRelease, Qt::Key_Space, ora + 40);
    QTRY_COMPARE_WITH_TIMEOUT(s.seleziona, 1, 5000);
}

void tst_Scansione::passoAspettaLaVoce()
{
    // An automatic step that comes while the choice is still being read waits, looking again at
    // short beats, and comes as soon as the reading is over; then the regular pace again.
    // Without the wait asked, the step comes whatever is being read.
    LettoreFinto lettore;
    Schermo s(ModoScansioneAutomatica, {}, 8);
    lettore.parla = true;
    s.scansione->tick();
    QCOMPARE(s.avanti, 1);
    s.scansione->impostaAttesaVoce(&lettore);
    s.scansione->tick();
    s.scansione->tick();
    QCOMPARE(s.avanti, 1);
    QCOMPARE(s.scansione->timerPasso()->interval(), Scansione::kAscoltoVoceMs);
    QVERIFY(s.scansione->attivo());
    lettore.parla = false;
    s.scansione->tick();
    QCOMPARE(s.avanti, 2);
    QCOMPARE(s.scansione->timerPasso()->interval(), 2000);
    // With the real timer: the step waits while the voice speaks and comes after it.
    lettore.parla = true;
    s.scansione->timerPasso()->start(10);
    QTest::qWait(200);
    QCOMPARE(s.avanti, 2);
    lettore.parla = false;
    QTRY_COMPARE_WITH_TIMEOUT(s.avanti, 3, 2000);
}

void tst_Scansione::unGestoInoltrato_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("tasto");
    // Milliseconds between the release and the press of each repeat pair, as they arrive: the
    // bridge's answers often come together, or the press one pass of the event loop later.
    QTest::addColumn<int>("intervallo");
    QTest::addColumn<int>("avanti");
    QTest::addColumn<int>("seleziona");
    for (const int intervallo : {0, 5}) {
        QTest::addRow("automatica-%d", intervallo)
            << int(ModoScansioneAutomatica) << int(Qt::Key_Space) << intervallo << 0 << 1;
        QTest::addRow("manuale-spazio-%d", intervallo)
            << int(ModoScansioneManuale) << int(Qt::Key_Space) << intervallo << 1 << 0;
        QTest::addRow("manuale-invio-%d", intervallo)
            << int(ModoScansioneManuale) << int(Qt::Key_Return) << intervallo << 0 << 1;
        QTest::addRow("frecce-destra-%d", intervallo)
            << int(ModoFrecce) << int(Qt::Key_Right) << intervallo << 1 << 0;
    }
}

void tst_Scansione::unGestoInoltrato()
{
    // A switch held for a second and a half with an AT-SPI client running: the key repeats as
    // release and press pairs that the toolkit did not flag, each handed on without a time. One
    // hold is one action; two presses a quarter of a second apart are two.
    QFETCH(int, modo);
    QFETCH(int, tasto);
    QFETCH(int, intervallo);
    Schermo s(ModoInput(modo), {}, 60);
    KeySink *sink = s.scansione->ricevitoreAttivo();
    const auto conto = [&s] { return s.avanti + s.seleziona; };
    QFETCH(int, avanti);
    QFETCH(int, seleziona);
    const int atteso = avanti + seleziona;

    inviaInoltrato(sink, QEvent::KeyPress, tasto);
    QTest::qWait(500);
    QElapsedTimer tenuto;
    tenuto.start();
    while (tenuto.elapsed() < 1000) {
        inviaInoltrato(sink, QEvent::KeyRelease, tasto);
        if (intervallo > 0)
            QTest::qWait(intervallo);
        inviaInoltrato(sink, QEvent::KeyPress, tasto);
        QTest::qWait(40 - intervallo);
    }
    QCOMPARE(conto(), modo == ModoScansioneAutomatica ? 0 : atteso);
    inviaInoltrato(sink, QEvent::KeyRelease, tasto);
    QTRY_COMPARE_WITH_TIMEOUT(conto(), atteso, 5000);
    QTest::qWait(250);
    QTEST(s.avanti, "avanti");
    QTEST(s.seleziona, "seleziona");

    inviaInoltrato(sink, QEvent::KeyPress, tasto);
    QTest::qWait(100);
    inviaInoltrato(sink, QEvent::KeyRelease, tasto);
    QTRY_COMPARE_WITH_TIMEOUT(conto(), 2 * atteso, 5000);
}

namespace {

// A key event from the window system with its time, not flagged as a repeat.
void inviaATempo(QWidget *w, QEvent::Type tipo, int tasto, quint64 ora)
{
    QKeyEvent e(tipo, tasto, Qt::NoModifier, 65, quint32(tasto), 0, testoDelTasto(tasto));
    e.setTimestamp(ora);
    QApplication::sendEvent(w, &e);
}

// What a selection opens: another screen, or a message box over the first.
struct Aperto {
    Aperto(QWidget *sotto, bool messaggio, ModoInput modo)
    {
        if (messaggio) {
            auto *box = new QMessageBox(QMessageBox::Question, QStringLiteral("Lessivo"),
                                        QStringLiteral("Vuoi uscire?"),
                                        QMessageBox::Yes | QMessageBox::No, sotto);
            finestra = box;
        } else {
            finestra = new QWidget(sotto, Qt::Window);
            finestra->resize(400, 300);
        }
        VariantiScansione v;
        v.spazioSelezionaFrecce = true;
        scansione = new Scansione(finestra, modo, 4, v);
        QObject::connect(scansione, &Scansione::successivo, [this] { ++conto; });
        QObject::connect(scansione, &Scansione::precedente, [this] { ++conto; });
        QObject::connect(scansione, &Scansione::seleziona, [this] { ++conto; });
        QObject::connect(scansione, &Scansione::passo, [] {});
        finestra->show();
        scansione->avvia();
    }
    QWidget *finestra = nullptr;
    Scansione *scansione = nullptr;
    int conto = 0;
};

} // namespace

void tst_Scansione::tenutoDaPrima_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<bool>("messaggio");
    // How the held key repeats: 0 release and press pairs relayed without a time, the first
    // release still reaching the screen the press opened from; 1 presses only, relayed; 2 presses
    // only, with the window system's time (XKB's detectable auto-repeat, no AT-SPI client).
    QTest::addColumn<int>("ripetizione");
    for (const bool messaggio : {false, true}) {
        for (const int r : {0, 1, 2}) {
            const char *dove = messaggio ? "messaggio" : "schermo";
            QTest::addRow("manuale-invio-%s-%d", dove, r)
                << int(ModoScansioneManuale) << int(Qt::Key_Return) << messaggio << r;
            QTest::addRow("frecce-invio-%s-%d", dove, r)
                << int(ModoFrecce) << int(Qt::Key_Return) << messaggio << r;
            QTest::addRow("frecce-spazio-%s-%d", dove, r)
                << int(ModoFrecce) << int(Qt::Key_Space) << messaggio << r;
            QTest::addRow("automatica-%s-%d", dove, r)
                << int(ModoScansioneAutomatica) << int(Qt::Key_Space) << messaggio << r;
        }
    }
}

void tst_Scansione::tenutoDaPrima()
{
    // The pupil holds the switch that opens another screen or a message box: the key, down
    // before they took the keyboard, repeats there (after X's delay of 660 ms) and goes up.
    // Nothing is chosen there until the key has been released and pressed again.
    QFETCH(int, modo);
    QFETCH(int, tasto);
    QFETCH(bool, messaggio);
    QFETCH(int, ripetizione);
    VariantiScansione v;
    v.spazioSelezionaFrecce = true;
    Schermo s(ModoInput(modo), v);
    KeySink *primo = s.scansione->ricevitoreAttivo();
    const quint64 inizio = 1000000;
    const auto premi = [&](KeySink *k, quint64 ora) {
        if (ripetizione == 2)
            inviaATempo(k, QEvent::KeyPress, tasto, ora);
        else
            inviaInoltrato(k, QEvent::KeyPress, tasto);
    };
    premi(primo, inizio);
    if (modo != ModoScansioneAutomatica)
        QCOMPARE(s.avanti + s.seleziona, 1);

    Aperto aperto(s.finestra.get(), messaggio, ModoInput(modo));
    KeySink *sink = aperto.scansione->ricevitoreAttivo();
    QTest::qWait(660);
    QElapsedTimer tenuto;
    tenuto.start();
    quint64 ora = inizio + 660;
    bool primaCoppia = true;
    while (tenuto.elapsed() < 400) {
        if (ripetizione == 0) {
            inviaInoltrato(primaCoppia ? static_cast<QWidget *>(primo) : sink, QEvent::KeyRelease,
                           tasto);
            primaCoppia = false;
        }
        premi(sink, ora);
        QTest::qWait(40);
        ora += 40;
    }
    QCOMPARE(aperto.conto, 0);
    if (ripetizione == 2)
        inviaATempo(sink, QEvent::KeyRelease, tasto, ora);
    else
        inviaInoltrato(sink, QEvent::KeyRelease, tasto);
    QTest::qWait(250);
    QCOMPARE(aperto.conto, 0);

    // Pressed again: one action.
    premi(sink, ora + 500);
    QTest::qWait(100);
    if (ripetizione == 2)
        inviaATempo(sink, QEvent::KeyRelease, tasto, ora + 600);
    else
        inviaInoltrato(sink, QEvent::KeyRelease, tasto);
    QTRY_COMPARE_WITH_TIMEOUT(aperto.conto, 1, 2000);
}

namespace {

// A board of `n` choices that the automatic step walks round, telling the scanning each choice
// it lands on, as a screen does.
struct Tavola {
    Tavola(Scansione *scansione, QWidget *finestra, int n) : s(scansione)
    {
        for (int i = 0; i < n; ++i)
            scelte.append(new QWidget(finestra));
        QObject::connect(s, &Scansione::passo, [this] { vai((indice + 1) % int(scelte.size())); });
        QObject::connect(s, &Scansione::seleziona, [this] { vai(0); });
        vai(0);
    }
    void vai(int i)
    {
        indice = i;
        s->evidenziata(scelte.at(i), QStringLiteral("scelta %1").arg(i));
    }
    // Steps the scanning until it stops, at most `limite` steps; how many it made.
    int passiFinoAllaFermata(int limite = 100)
    {
        int passi = 0;
        while (s->attivo() && passi < limite) {
            s->tick();
            ++passi;
        }
        return passi;
    }
    Scansione *s;
    QList<QWidget *> scelte;
    int indice = 0;
};

} // namespace

void tst_Scansione::giri_data()
{
    QTest::addColumn<int>("giri");
    QTest::addColumn<int>("voci");
    QTest::addColumn<int>("passi"); // steps before it stops; 100: never
    QTest::addRow("mai") << 0 << 4 << 100;
    QTest::addRow("uno") << 1 << 4 << 4;
    QTest::addRow("tre") << 3 << 4 << 12;
    QTest::addRow("cinque-su-due") << 5 << 2 << 10;
    QTest::addRow("una-voce") << 2 << 1 << 100;
}

void tst_Scansione::giri()
{
    // After the passes asked for without a selection the step stops on the first choice and the
    // sign says so; the switch sets it going without selecting, for as many passes again.
    QFETCH(int, giri);
    QFETCH(int, voci);
    QFETCH(int, passi);
    Schermo s(ModoScansioneAutomatica);
    FiltroScansione filtro;
    filtro.giri = giri;
    s.scansione->impostaFiltro(filtro);
    QSignalSpy fermate(s.scansione, &Scansione::fermataGiri);
    QSignalSpy riprese(s.scansione, &Scansione::ripresaGiri);
    Tavola t(s.scansione, s.finestra.get(), voci);
    QCOMPARE(t.passiFinoAllaFermata(), passi);
    if (passi == 100) {
        QVERIFY(s.scansione->attivo());
        QCOMPARE(fermate.count(), 0);
        QVERIFY(!s.scansione->segnoFermata());
        return;
    }
    QCOMPARE(t.indice, 0);
    QCOMPARE(fermate.count(), 1);
    QVERIFY(s.scansione->fermataDopoGiri());
    QWidget *segno = s.scansione->segnoFermata();
    QVERIFY(segno && segno->isVisible());
    QCOMPARE(segno->accessibleName(),
             QStringLiteral("La scansione è ferma: premi il sensore per ricominciare."));
    // Another key neither restarts it nor selects.
    premiERilascia(s.scansione->ricevitoreAutomatico(), Qt::Key_A);
    QVERIFY(!s.scansione->attivo());
    premiERilascia(s.scansione->ricevitoreAutomatico(), Qt::Key_Space);
    QCOMPARE(s.seleziona, 0);
    QCOMPARE(riprese.count(), 1);
    QVERIFY(s.scansione->attivo());
    QVERIFY(!segno->isVisible());
    QVERIFY(!s.scansione->fermataDopoGiri());
    t.vai(t.indice); // the screen reports its choice again as the step goes on
    QCOMPARE(t.passiFinoAllaFermata(), passi);
    QCOMPARE(fermate.count(), 2);
}

void tst_Scansione::giriRicominciaDopoUnaScelta()
{
    // A selection begins the count again, as does scanning by holding (which never stops).
    Schermo s(ModoScansioneAutomatica);
    FiltroScansione filtro;
    filtro.giri = 2;
    s.scansione->impostaFiltro(filtro);
    Tavola t(s.scansione, s.finestra.get(), 3);
    for (int i = 0; i < 5; ++i)
        s.scansione->tick();
    QVERIFY(s.scansione->attivo());
    premiERilascia(s.scansione->ricevitoreAutomatico(), Qt::Key_Space);
    QCOMPARE(s.seleziona, 1);
    QCOMPARE(t.passiFinoAllaFermata(), 6);

    filtro.tenendo = true;
    Schermo h(ModoScansioneAutomatica);
    h.scansione->impostaFiltro(filtro);
    Tavola th(h.scansione, h.finestra.get(), 3);
    invia(h.scansione->ricevitoreAutomatico(), QEvent::KeyPress, Qt::Key_Space);
    QCOMPARE(th.passiFinoAllaFermata(), 100);
    QVERIFY(!h.scansione->fermataDopoGiri());
}

void tst_Scansione::tenendo_data()
{
    QTest::addColumn<int>("gesto"); // 0 one press, 1 timestamp-0 pairs, 2 pairs of the X server
    QTest::addColumn<int>("intervallo");
    QTest::addRow("semplice") << 0 << 0;
    QTest::addRow("inoltrato-0") << 1 << 0;
    QTest::addRow("inoltrato-5") << 1 << 5;
    QTest::addRow("ripetizioni") << 2 << 0;
}

void tst_Scansione::tenendo()
{
    // Scanning by holding, at a quarter of a second a step: nothing moves while the switch is
    // up; held for a second and a half the highlight moves and nothing is selected, whatever
    // the repeats of the key look like (an AT-SPI client's pairs without a time among them);
    // the release selects once, and the highlight stands still after it.
    QFETCH(int, gesto);
    QFETCH(int, intervallo);
    Schermo s(ModoScansioneAutomatica, {}, 1);
    FiltroScansione filtro;
    filtro.tenendo = true;
    s.scansione->impostaFiltro(filtro);
    KeySink *sink = s.scansione->ricevitoreAutomatico();
    QTest::qWait(700);
    QCOMPARE(s.avanti, 0);
    const auto manda = [&](QEvent::Type tipo) {
        if (gesto == 1)
            inviaInoltrato(sink, tipo, Qt::Key_Space);
        else
            invia(sink, tipo, Qt::Key_Space);
    };
    manda(QEvent::KeyPress);
    QVERIFY(s.scansione->sensoreTenuto());
    QElapsedTimer tenuto;
    tenuto.start();
    while (tenuto.elapsed() < 1500) {
        if (gesto == 0) {
            QTest::qWait(40);
            continue;
        }
        QKeyEvent su(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, 65, quint32(Qt::Key_Space),
                     0, QStringLiteral(" "), gesto == 2);
        QKeyEvent giu(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, 65, quint32(Qt::Key_Space),
                      0, QStringLiteral(" "), gesto == 2);
        if (gesto == 2) {
            QApplication::sendEvent(sink, &su);
            QApplication::sendEvent(sink, &giu);
        } else {
            manda(QEvent::KeyRelease);
            if (intervallo > 0)
                QTest::qWait(intervallo);
            manda(QEvent::KeyPress);
        }
        QTest::qWait(40 - intervallo);
    }
    QVERIFY2(s.avanti >= 2, qPrintable(QString::number(s.avanti)));
    QCOMPARE(s.seleziona, 0);
    manda(QEvent::KeyRelease);
    QTRY_COMPARE_WITH_TIMEOUT(s.seleziona, 1, 5000);
    QVERIFY(!s.scansione->sensoreTenuto());
    const int mosse = s.avanti;
    QTest::qWait(700);
    QCOMPARE(s.avanti, mosse);
    QCOMPARE(s.seleziona, 1);
    // A tap selects the choice lit, with no step.
    manda(QEvent::KeyPress);
    manda(QEvent::KeyRelease);
    QTRY_COMPARE_WITH_TIMEOUT(s.seleziona, 2, 5000);
    QCOMPARE(s.avanti, mosse);
    // Another key held moves nothing.
    invia(sink, QEvent::KeyPress, Qt::Key_A);
    QTest::qWait(700);
    invia(sink, QEvent::KeyRelease, Qt::Key_A);
    QCOMPARE(s.avanti, mosse);
    QCOMPARE(s.seleziona, 2);
}

void tst_Scansione::tenendoFiltrato()
{
    // With an acceptance time, a release sooner selects nothing; a pause after the selection
    // ignores a press within it.
    Schermo s(ModoScansioneAutomatica, {}, 1);
    FiltroScansione filtro;
    filtro.tenendo = true;
    filtro.accettazioneMs = 150;
    filtro.pausaMs = 400;
    s.scansione->impostaFiltro(filtro);
    KeySink *sink = s.scansione->ricevitoreAutomatico();
    invia(sink, QEvent::KeyPress, Qt::Key_Space);
    invia(sink, QEvent::KeyRelease, Qt::Key_Space);
    QTest::qWait(50);
    QCOMPARE(s.seleziona, 0);
    invia(sink, QEvent::KeyPress, Qt::Key_Space);
    QTest::qWait(200);
    invia(sink, QEvent::KeyRelease, Qt::Key_Space);
    QCOMPARE(s.seleziona, 1);
    invia(sink, QEvent::KeyPress, Qt::Key_Space);
    QVERIFY(!s.scansione->sensoreTenuto());
    QTest::qWait(200);
    invia(sink, QEvent::KeyRelease, Qt::Key_Space);
    QCOMPARE(s.seleziona, 1);
}

void tst_Scansione::tenendoFuocoPerso()
{
    // The switch held when another widget takes the keyboard: its release goes there, so the
    // highlight stops at the next step rather than going round for ever, and nothing is chosen.
    Schermo s(ModoScansioneAutomatica);
    FiltroScansione filtro;
    filtro.tenendo = true;
    s.scansione->impostaFiltro(filtro);
    KeySink *sink = ricevitoreConFuoco(s);
    QVERIFY(sink);
    invia(sink, QEvent::KeyPress, Qt::Key_Space);
    s.scansione->tick();
    QCOMPARE(s.avanti, 1);
    s.altro->setFocus();
    QTRY_VERIFY(s.altro->hasFocus());
    s.scansione->tick();
    QCOMPARE(s.avanti, 1);
    QVERIFY(!s.scansione->sensoreTenuto());
    invia(s.altro, QEvent::KeyRelease, Qt::Key_Space);
    QCOMPARE(s.seleziona, 0);
}

QTEST_MAIN(tst_Scansione)
#include "tst_scansione.moc"
