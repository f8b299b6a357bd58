/*
 * Drives the screens Form1, Form2, Form1s and Form2s, on which a pupil builds a sentence from a
 * subject card and a predicate card. A test writes any setting it needs, then calls apri(), which
 * loads a list and scripted random draws and shows the screen full size. It then acts through
 * drops, key events or menu entries and checks the score labels, the report, the highlight and the
 * accessible names. The scripted draws make the sentence and the card places predictable, so the
 * tests can compare exact texts. init() builds a new context for the test functions and cleanup()
 * closes the screens afterwards, so state does not pass from one test to the next.
 */
#include "core/statoapplicazione.h"
#include "exercises/componisoggettopredicato/form1.h"
#include "exercises/componisoggettopredicato/form2.h"
#include "exercises/comune/cartatrascinabile.h"
#include "exercises/comune/turnobase.h"
#include "frame/contestoesercizio.h"
#include "frame/corniceesercizio.h"
#include "helpers/colorievidenziazione.h"
#include "helpers/contestoprova.h"
#include "helpers/dialoghi.h"
#include "helpers/esercizi.h"
#include "helpers/fixture.h"
#include "helpers/nomeletto.h"
#include "helpers/nomiaccessibili.h"
#include "helpers/punteggio.h"
#include "helpers/schermi.h"
#include "helpers/tasti.h"
#include "input/evidenziatore.h"
#include "input/keysink.h"
#include "input/scansione.h"
#include "platform/colori.h"

#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Nomi = NomiAccessibili<SchermoComponi>;
} // namespace

// Qt Test finds the private slots by name: one ending in _data fills a table, and the slot without
// that ending runs once per row of it. init() and cleanup() wrap every such run, so rows do not
// share a context either.
class tst_SchermoComponi : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void form1TurnoConIlMouse();
    void form2TurnoConIlMouse();
    void form1sTurnoIntero_data();
    void form1sTurnoIntero();
    void form2sTurnoIntero_data();
    void form2sTurnoIntero();
    void automaticaFermaSulPredicato();
    void automaticaFiltro();
    void frecceSpazioNonFaNulla();
    void avantiSpentoColColoreDelloSchermo();
    void listaSenzaFrasi();
    void cambiaListaInScansione();
    void cambiaListaInOrdine();
    void cambiaListaAnnullata_data();
    void cambiaListaAnnullata();
    void esciScansioneSenzaDomanda();
    void dimensioni_data();
    void dimensioni();
    void testoSullaLuce_data();
    void testoSullaLuce();
    void carteLungheEntrano_data();
    void carteLungheEntrano();
    void listaTroncataAvvisa();
    void nomiAccessibili_data();
    void nomiAccessibili();
    void nomiSeguonoLeCarte();

  private:
    // `frasi`: the draws of the record of each turn; `posti`: the draws of the cards' places.
    template <class T>
    T *apri(qint16 modo, QVector<double> frasi, QVector<double> posti, const QByteArray &lista);
    // Owns the state, settings, navigation and sound player that the screens work with; it has to
    // outlive the screens built on its contesto.
    std::unique_ptr<ContestoProva> m_prova;
    // Borrowed from m_prova and not owned; it is valid until the next init() replaces the context.
    StatoApplicazione *m_stato = nullptr;
};

void tst_SchermoComponi::init()
{
    // The assignment destroys the previous context, so m_stato has to be taken again right after
    // it or it would point into freed memory.
    m_prova = std::make_unique<ContestoProva>();
    m_stato = &m_prova->stato;
}

// Qt Test calls this after a failed check too. Screens are created without a parent in apri(), and
// they must be closed before the next init() destroys the context they were given.
void tst_SchermoComponi::cleanup() { chiudiSchermi(); }

// Prepares the context first and constructs T last, because the tests find the first turn already
// set up when this returns. Settings other than the input mode must be written by the caller
// beforehand.
template <class T>
T *tst_SchermoComponi::apri(qint16 modo, QVector<double> frasi, QVector<double> posti,
                            const QByteArray &lista)
{
    m_prova->listaSoggettoPredicato(lista);
    m_stato->impostazioni.ModalitaInput = modo;
    m_stato->casuale.impostaSequenza(Uso::Frase, std::move(frasi));
    m_stato->casuale.impostaSequenza(Uso::Posti, std::move(posti));
    // Starts from a score that is not zero: form1TurnoConIlMouse expects "Esatti 0" straight after
    // opening, which fails if the seven answers counted here carry over into the exercise.
    contaGiusti(m_stato->punteggio, 7);
    auto *s = new T(m_prova->contesto);
    // Ties the test navigation to the screen before it is shown; the tests of "Esci" later read
    // its ritorni count.
    m_prova->navigazione.segui(s);
    Schermo::mostraSchermoIntero(s);
    return s;
}

void tst_SchermoComponi::form1TurnoConIlMouse()
{
    m_stato->impostazioni.SuoniAttivi = true;
    // With these two records the sentence draw 0.0 gives "Il cane" and 0.6 gives "La mamma". The
    // place draw 0.7 leaves the subject on the left in the first turn.
    auto *s =
        apri<Form1>(ModoMouse, {0.0, 0.6}, {0.7, 0.2}, "Il cane,abbaia\r\nLa mamma,cucina\r\n");
    CorniceEsercizio *c = s->cornice();
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 0"));
    QCOMPARE(s->carta(0)->text(), QStringLiteral("Il cane"));
    QCOMPARE(s->didascalia(1)->text(), QStringLiteral(" predicato"));
    QVERIFY(s->bersaglio(0)->acceptDrops());
    QVERIFY(s->carta(0)->x() < s->carta(1)->x());

    // The two indices differ, so this is a wrong match: it adds one error and the predicate card
    // keeps its words for another try.
    s->dropSuBersaglio(1, 0);
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    QCOMPARE(s->carta(1)->text(), QStringLiteral("abbaia"));
    // With the mouse the predicate may be placed before the subject. "Avanti" stays disabled until
    // both parts are in place.
    s->dropSuBersaglio(1, 1);
    QCOMPARE(s->bersaglio(1)->text(), QStringLiteral("abbaia"));
    QVERIFY(!s->carta(1)->isEnabled());
    QVERIFY(!c->pulsanteAvanti()->isEnabled());
    s->dropSuBersaglio(0, 0);
    QVERIFY(c->pulsanteAvanti()->isEnabled());
    // Two correct drops make one right answer: the score counts completed sentences, not cards.
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));

    c->pulsanteAvanti()->click();
    QVERIFY(!c->pulsanteAvanti()->isEnabled());
    QCOMPARE(s->carta(0)->text(), QStringLiteral("La mamma"));
    // The shuffle draw 0.2 puts the subject on the right.
    QVERIFY(s->carta(0)->x() > s->carta(1)->x());
    QCOMPARE(s->bersaglio(0)->text(), QString());
    s->dropSuBersaglio(0, 0);
    s->dropSuBersaglio(1, 1);
    // The error stands before the sentence it belongs to, because a sentence is written when it is
    // completed. A wrong drop adds a line without ending the turn.
    QCOMPARE(c->report().testo(),
             QStringLiteral("      COMPONI SOGGETTO E PREDICATO \r\n\r\n"
                            "    *** Errore \r\nIl cane abbaia\r\nLa mamma cucina"));
    // Five drops were made; three sounds match the one error and the two completed sentences.
    QCOMPARE(m_prova->riproduttore.suonati.size(), 3);
}

void tst_SchermoComponi::form2TurnoConIlMouse()
{
    auto *s = apri<Form2>(ModoMouse, {0.0}, {0.7}, "Il cane,abbaia\r\n");
    CorniceEsercizio *c = s->cornice();
    // The heading ends with one line break and each entry brings its own before it. That is why
    // the final text has an empty line after the heading and no break at the end.
    QCOMPARE(c->report().testo(), QStringLiteral("      COMPONI PREDICATO E SOGGETTO  \r\n"));
    // The predicate's target stands on the left.
    QVERIFY(s->bersaglio(1)->x() < s->bersaglio(0)->x());
    QCOMPARE(Colori::sfondoDi(s->bersaglio(1)), QColor(0x00, 0xFF, 0xFF));
    QCOMPARE(Colori::sfondoDi(s->centralWidget()), QColor(0xC0, 0xC0, 0xFF));
    // In Form2 index 0 is still the subject and 1 the predicate; the targets change sides but not
    // numbers. Subject on predicate is therefore the mismatch here.
    s->dropSuBersaglio(0, 1);
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    s->dropSuBersaglio(1, 1);
    s->dropSuBersaglio(0, 0);
    QCOMPARE(c->report().testo(),
             QStringLiteral(
                 "      COMPONI PREDICATO E SOGGETTO  \r\n\r\n    *** Errore \r\nabbaia Il cane"));
}

void tst_SchermoComponi::form1sTurnoIntero_data()
{
    // The column is int because QFETCH has to name the column's exact type; the tests narrow the
    // value to qint16 when they pass it on.
    QTest::addColumn<int>("modo");
    QTest::addRow("manuale") << int(ModoScansioneManuale);
    QTest::addRow("automatica") << int(ModoScansioneAutomatica);
    QTest::addRow("frecce") << int(ModoFrecce);
}

void tst_SchermoComponi::form1sTurnoIntero()
{
    QFETCH(int, modo);
    // Subject card on the right: the highlight starts on the predicate, at the left.
    auto *s =
        apri<Form1s>(qint16(modo), {0.0, 0.7}, {0.2, 0.0}, "Il cane,abbaia\r\nLa mamma,cucina\r\n");
    CorniceEsercizio *c = s->cornice();
    // Pupillo is given the mode, so the same successivo() and seleziona() steps serve all three
    // rows.
    Pupillo p{s->scansione(), qint16(modo)};
    const QColor luce = Colori::daPacked(m_stato->impostazioni.ColoreScansione);
    const QColor sfondo(0xFF, 0xC0, 0xC0);
    QVERIFY(s->scansione()->attivo());
    QVERIFY(s->evidenziatoreCarta()->isVisible());
    // IndiceScansione is the number of the card, not its place on the screen: the predicate is
    // card 1 and stands at the left, so scanning starts from 1.
    QCOMPARE(s->turno()->IndiceScansione(), 1);
    // The frame reaches 9 pixels beyond the card on each side, so it is 18 pixels wider and taller
    // than the card: a 200 by 100 card gets a 218 by 118 frame.
    QCOMPARE(s->evidenziatoreCarta()->geometry(), s->carta(1)->geometry().adjusted(-9, -9, 9, 9));
    // The lit caption shows which part is due, independently of the highlighted card: here the
    // subject is due while the frame is on the predicate.
    QCOMPARE(Colori::sfondoDi(s->didascalia(0)), luce);
    QCOMPARE(Colori::sfondoDi(s->didascalia(1)), sfondo);

    // Selects the predicate while the subject is due. The error leaves the highlight on card 1, as
    // the next step to card 0 shows.
    p.seleziona();
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    p.successivo();
    QCOMPARE(s->turno()->IndiceScansione(), 0);
    QCOMPARE(s->evidenziatoreCarta()->geometry(), s->carta(0)->geometry().adjusted(-9, -9, 9, 9));
    p.seleziona();
    QCOMPARE(s->bersaglio(0)->text(), QStringLiteral("Il cane"));
    QCOMPARE(Colori::sfondoDi(s->didascalia(0)), sfondo);
    QCOMPARE(Colori::sfondoDi(s->didascalia(1)), luce);
    // Once the subject is placed the predicate is the one card left, so a further step stays on
    // index 1.
    p.successivo();
    QCOMPARE(s->turno()->IndiceScansione(), 1);
    p.seleziona();
    // In the scanning modes "avanti" is lit by colour while the button itself stays disabled; the
    // pupil reaches it with the same Select that places cards.
    QVERIFY(c->avantiAcceso());
    QVERIFY(!c->pulsanteAvanti()->isEnabled());
    QCOMPARE(Colori::sfondoDi(c->pulsanteAvanti()), luce);
    QVERIFY(!s->evidenziatoreCarta()->isVisible());
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));

    p.successivo(); // the highlight no longer moves
    QVERIFY(c->avantiAcceso());
    // With "avanti" lit, Select starts the next turn instead of placing a card. The draw 0.7
    // brings the second record, and the report still holds just the first sentence because the
    // second is not composed yet.
    p.seleziona();
    QVERIFY(!c->avantiAcceso());
    QCOMPARE(Colori::sfondoDi(c->pulsanteAvanti()), sfondo);
    QCOMPARE(s->carta(0)->text(), QStringLiteral("La mamma"));
    QVERIFY(s->evidenziatoreCarta()->isVisible());
    QCOMPARE(c->report().testo(), QStringLiteral("      COMPONI SOGGETTO E PREDICATO \r\n\r\n"
                                                 "    *** Errore \r\nIl cane abbaia"));
}

// Form2s has to pass the same three modes, so the table is filled by the same code.
void tst_SchermoComponi::form2sTurnoIntero_data() { form1sTurnoIntero_data(); }

void tst_SchermoComponi::form2sTurnoIntero()
{
    QFETCH(int, modo);
    auto *s = apri<Form2s>(qint16(modo), {0.0}, {0.7}, "Il cane,abbaia\r\n");
    CorniceEsercizio *c = s->cornice();
    Pupillo p{s->scansione(), qint16(modo)};
    // Unlike Form2, Form2s numbers the parts in sentence order: index 0 is the predicate and 1 the
    // subject. Code shared by the two must not assume that 0 means subject.
    QCOMPARE(s->didascalia(0)->text(), QStringLiteral("predicato"));
    QCOMPARE(s->carta(0)->text(), QStringLiteral("abbaia"));
    QCOMPARE(s->turno()->IndiceScansione(), 0);
    p.successivo();
    p.seleziona(); // the subject while the predicate is to be placed
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    p.successivo();
    p.seleziona();
    QCOMPARE(s->bersaglio(0)->text(), QStringLiteral("abbaia"));
    QCOMPARE(Colori::sfondoDi(s->didascalia(1)),
             Colori::daPacked(m_stato->impostazioni.ColoreScansione));
    // There is no successivo() before this check: placing a card moves the highlight to the
    // remaining one by itself, and the next Select can complete the sentence.
    QCOMPARE(s->turno()->IndiceScansione(), 1);
    p.seleziona();
    QVERIFY(c->avantiAcceso());
    QCOMPARE(c->report().testo(),
             QStringLiteral(
                 "      COMPONI PREDICATO E SOGGETTO  \r\n\r\n    *** Errore \r\nabbaia Il cane"));
    p.seleziona();
    QCOMPARE(Colori::sfondoDi(c->pulsanteAvanti()), QColor(0xC0, 0xC0, 0xFF));
}

void tst_SchermoComponi::automaticaFermaSulPredicato()
{
    auto *s = apri<Form1s>(ModoScansioneAutomatica, {0.0}, {0.7}, "Il cane,abbaia\r\n");
    Scansione *sc = s->scansione();
    QCOMPARE(sc->timerPasso()->interval(), 1000);
    // Press and release are sent apart to look at the state between them: the step stands still
    // while Space is held and runs again on release.
    invia(sc->ricevitoreAutomatico(), QEvent::KeyPress, Qt::Key_Space);
    QVERIFY(!sc->attivo());
    invia(sc->ricevitoreAutomatico(), QEvent::KeyRelease, Qt::Key_Space);
    QVERIFY(sc->attivo());
    QCOMPARE(s->bersaglio(0)->text(), QStringLiteral("Il cane"));
    // Calling tick() directly advances the scan without waiting for the one-second timer.
    sc->tick();
    sc->tick();
    QCOMPARE(s->turno()->IndiceScansione(), 1);
    // Enter neither moves nor selects.
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Return);
    QCOMPARE(s->bersaglio(1)->text(), QString());
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Space);
    QVERIFY(s->cornice()->avantiAcceso());
}

void tst_SchermoComponi::automaticaFiltro()
{
    // The switch-access settings reach an exercise's scanning: each turn starts with the longer
    // wait on its first card, and a press shorter than the acceptance time places nothing.
    m_stato->accesso.AttesaPrimaScelta = 3;
    m_stato->accesso.TempoAccettazione = 2;
    auto *s = apri<Form1s>(ModoScansioneAutomatica, {0.0, 0.0}, {0.7, 0.7},
                           "Il cane,abbaia\r\nLa mamma,cucina\r\n");
    Scansione *sc = s->scansione();
    KeySink *sink = sc->ricevitoreAutomatico();
    // The setting is in seconds and the timer in milliseconds, so 3 becomes 3000.
    QCOMPARE(sc->timerPasso()->interval(), 3000);
    // focusWidget() names a widget of the active window, so the window has to be active before the
    // focus can be checked.
    QApplication::setActiveWindow(s);
    QVERIFY(QTest::qWaitForWindowActive(s));
    QCOMPARE(QApplication::focusWidget(), sink);
    // The hold lasts real time, and qWait() keeps the event loop running so that timers can fire
    // during it. With the acceptance value 2, a press of 50 ms is refused and one of 250 ms
    // counts.
    const auto premi = [sink](int ms) {
        QTest::keyPress(sink, Qt::Key_Space);
        QTest::qWait(ms);
        QTest::keyRelease(sink, Qt::Key_Space);
    };
    premi(50);
    QCOMPARE(s->bersaglio(0)->text(), QString());
    premi(250);
    QCOMPARE(s->bersaglio(0)->text(), QStringLiteral("Il cane"));
    // The longer wait covers just the first choice of a turn; after it the step returns to its
    // normal 1000 ms.
    QCOMPARE(sc->timerPasso()->interval(), 1000);
    sc->tick();
    premi(250);
    QVERIFY(s->cornice()->avantiAcceso());
    premi(250); // "avanti": the next turn waits again on its first card
    QVERIFY(!s->cornice()->avantiAcceso());
    // Over 2000 ms left can only come from the 3000 ms wait having started again; a normal step
    // has at most 1000 ms to run.
    QVERIFY(sc->timerPasso()->remainingTime() > 2000);
}

void tst_SchermoComponi::frecceSpazioNonFaNulla()
{
    auto *s = apri<Form1s>(ModoFrecce, {0.0}, {0.7}, "Il cane,abbaia\r\n");
    tasto(s->scansione()->ricevitoreFrecce(), Qt::Key_Space);
    QCOMPARE(s->turno()->IndiceScansione(), 0);
    QCOMPARE(s->bersaglio(0)->text(), QString());
    // Two different arrows are tried, and both step. With two cards a step in either direction
    // lands on the other one: 0 to 1, then 1 to 0.
    tasto(s->scansione()->ricevitoreFrecce(), Qt::Key_Up);
    QCOMPARE(s->turno()->IndiceScansione(), 1);
    tasto(s->scansione()->ricevitoreFrecce(), Qt::Key_Left);
    QCOMPARE(s->turno()->IndiceScansione(), 0);
}

void tst_SchermoComponi::avantiSpentoColColoreDelloSchermo()
{
    // A highlight colour equal to the screen's background does not make every Select a new turn.
    m_stato->impostazioni.ColoreScansione = 12632319; // #FFC0C0
    auto *s = apri<Form1s>(ModoScansioneManuale, {0.0}, {0.7}, "Il cane,abbaia\r\n");
    // The first Select must place the subject. Button and highlight share one colour here, so
    // judging from the colour whether "avanti" is lit would take this press for a request for a
    // new turn.
    tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
    QCOMPARE(s->bersaglio(0)->text(), QStringLiteral("Il cane"));
    QCOMPARE(s->cornice()->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
}

void tst_SchermoComponi::listaSenzaFrasi()
{
    // The line has a predicate but an empty subject, so it gives no sentence to play. The screen
    // then shows a message in place of the cards, and keys must not count as errors.
    auto *s = apri<Form1s>(ModoScansioneManuale, {0.0}, {0.0}, ",abbaia\r\n");
    QVERIFY(s->messaggio()->isVisible());
    QVERIFY(s->messaggio()->text().contains(QStringLiteral("Modifica archivio in uso")));
    QVERIFY(!s->carta(0)->isVisible());
    tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
    tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Space);
    QCOMPARE(s->cornice()->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));

    // An entirely empty list leads to the same message in mouse mode, where a drop must not
    // complete anything or enable "avanti".
    auto *m = apri<Form1>(ModoMouse, {0.0}, {0.0}, QByteArray());
    QVERIFY(m->messaggio()->isVisible());
    m->dropSuBersaglio(0, 0);
    QVERIFY(!m->cornice()->pulsanteAvanti()->isEnabled());
    // "Esci" still leads back to the menu.
    rispondiAlMessaggio(QMessageBox::Yes);
    m->cornice()->voce(CorniceEsercizio::Voce::Esci)->trigger();
    QCOMPARE(m_prova->navigazione.ritorni, 1);
}

void tst_SchermoComponi::cambiaListaInScansione()
{
    auto *s = apri<Form1s>(ModoScansioneManuale, {0.0}, {0.7}, ",abbaia\r\n");
    QVERIFY(s->messaggio()->isVisible());
    const QString nuova = m_prova->dir.filePath(QStringLiteral("nuova.txt"));
    scriviFixture(nuova, "Il gatto,dorme\r\n");
    // The handler is set before trigger(), because the dialog is answered while that call is still
    // running. Any other dialog is closed, so an unexpected one makes the checks fail rather than
    // leaving the test waiting.
    quandoAppareDialogo([nuova](QWidget *w) {
        if (auto *d = qobject_cast<QFileDialog *>(w)) {
            scegliNelDialogo(d, nuova);
        } else {
            w->close();
        }
    });
    s->cornice()->voce(CorniceEsercizio::Voce::CambiaLista)->trigger();
    QCOMPARE(m_stato->impostazioni.PercorsoSoggettoPredicato, nuova);
    // The change has to bring the screen back from the empty state: the message goes away, the
    // cards are filled and scanning starts without a key press.
    QVERIFY(!s->messaggio()->isVisible());
    QCOMPARE(s->carta(0)->text(), QStringLiteral("Il gatto"));
    QVERIFY(s->scansione()->attivo());
}

void tst_SchermoComponi::cambiaListaInOrdine()
{
    // Stop, choose, load, start, new turn: the dialog finds the step stopped, and the new turn
    // begins on the new list with the step already going. Score and report stay.
    auto *s = apri<Form1s>(ModoScansioneAutomatica, {0.0}, {0.7},
                           "Il cane,abbaia\r\nLa mamma,cucina\r\n");
    CorniceEsercizio *c = s->cornice();
    // Records a right answer directly, without playing a turn, so that there is a score and a
    // report line that the change of list could wrongly clear.
    c->esito(true, QStringLiteral("Il cane abbaia"));
    const QString report = c->report().testo();
    const QString nuova =
        scriviFixture(m_prova->dir.filePath(QStringLiteral("nuova.txt")), "Il gatto,dorme\r\n");
    const auto passo = [s] {
        return s->scansione()->attivo() ? QStringLiteral("in corso") : QStringLiteral("fermo");
    };
    QStringList passi;
    quandoAppareDialogo([&](QWidget *w) {
        passi << QStringLiteral("dialogo, passo ") + passo();
        if (auto *d = qobject_cast<QFileDialog *>(w))
            scegliNelDialogo(d, nuova);
        else
            w->close();
    });
    // Both handlers append to the same list, so its order is the order of events. The sentence
    // count, 1 against the 2 of the old list, shows that loading came before the new turn.
    connect(s->turno(), &TurnoBase::turnoIniziato, s, [&] {
        passi << QStringLiteral("turno su %1 frasi, passo ")
                         .arg(s->ultimoCaricamento().frasiNelFile) +
                     passo();
    });
    c->voce(CorniceEsercizio::Voce::CambiaLista)->trigger();
    QCOMPARE(passi, QStringList({"dialogo, passo fermo", "turno su 1 frasi, passo in corso"}));
    QCOMPARE(m_stato->impostazioni.PercorsoSoggettoPredicato, nuova);
    QCOMPARE(s->carta(0)->text(), QStringLiteral("Il gatto"));
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));
    QCOMPARE(c->report().testo(), report);
}

void tst_SchermoComponi::cambiaListaAnnullata_data()
{
    QTest::addColumn<int>("modo");
    // One row for each mode in modiTastiera(), tagged with the mode's name so that a failure tells
    // which one broke.
    for (int modo : modiTastiera())
        QTest::addRow("%s", nomeModo(modo)) << modo;
}

void tst_SchermoComponi::cambiaListaAnnullata()
{
    // No list chosen: the turn goes on as it stood, and the step runs again at once at its own
    // pace. Left stopped, the automatic step would stand frozen until the pupil's next press,
    // which would then both restart it and select.
    QFETCH(int, modo);
    auto *s = apri<Form1s>(qint16(modo), {0.0}, {0.7}, "Il cane,abbaia\r\nLa mamma,cucina\r\n");
    // Moves off the starting card, from 0 to 1, so that a turn wrongly started afresh would show
    // up in the index.
    s->turno()->successivo();
    const int indice = s->turno()->IndiceScansione();
    const QString carte = s->carta(0)->text() + s->carta(1)->text();
    const QString prima = m_stato->impostazioni.PercorsoSoggettoPredicato;
    QSignalSpy turni(s->turno(), &TurnoBase::turnoIniziato);
    bool fermoNelDialogo = false;
    std::shared_ptr<MessaggioVisto> visto;
    // Closing the file dialog without a choice brings up the error message, so the answer to it is
    // prepared before close(). visto is filled in here, which is why it is tested for null
    // afterwards.
    quandoAppareDialogo([&](QWidget *w) {
        fermoNelDialogo = !s->scansione()->attivo();
        visto = rispondiAlMessaggio(QMessageBox::Ok);
        w->close();
    });
    s->cornice()->voce(CorniceEsercizio::Voce::CambiaLista)->trigger();
    QVERIFY(fermoNelDialogo);
    QVERIFY(visto && visto->visto);
    QCOMPARE(visto->testo, QStringLiteral("Non hai scelto nessuna lista!"));
    QCOMPARE(visto->icona, QMessageBox::Critical);
    QCOMPARE(m_stato->impostazioni.PercorsoSoggettoPredicato, prima);
    // The signal count catches a new turn that happens to show the same sentence with the cards in
    // the same places.
    QCOMPARE(turni.count(), 0);
    QCOMPARE(s->turno()->IndiceScansione(), indice);
    QCOMPARE(s->carta(0)->text() + s->carta(1)->text(), carte);
    QVERIFY(s->scansione()->attivo());
    QCOMPARE(s->scansione()->timerPasso()->interval(), s->scansione()->intervallo());
}

void tst_SchermoComponi::esciScansioneSenzaDomanda()
{
    auto *s = apri<Form2s>(ModoFrecce, {0.0}, {0.7}, "Il cane,abbaia\r\n");
    // The answer is prepared as No: if a question did appear, leaving would be refused and ritorni
    // would stay 0. In mouse mode listaSenzaFrasi prepares a Yes for the same menu entry.
    auto visto = rispondiAlMessaggio(QMessageBox::No);
    s->cornice()->voce(CorniceEsercizio::Voce::Esci)->trigger();
    QVERIFY(!visto->visto);
    QCOMPARE(m_prova->navigazione.ritorni, 1);
}

void tst_SchermoComponi::dimensioni_data()
{
    QTest::addColumn<QSize>("dimensione");
    QTest::addRow("1024x768") << QSize(1024, 768);
    QTest::addRow("1920x1080") << QSize(1920, 1080);
}

void tst_SchermoComponi::dimensioni()
{
    QFETCH(QSize, dimensione);
    auto *s = apri<Form1s>(ModoScansioneManuale, {0.0}, {0.2}, "Il cane,abbaia\r\n");
    // apri() shows the screen at full size, so it goes back to a normal window before resize().
    // The events are processed next so that the layout is done before anything is measured.
    s->showNormal();
    s->resize(dimensione);
    QCoreApplication::processEvents();
    QCOMPARE(s->size(), dimensione);
    // The frame follows its card at every size; cards keep their proportions.
    QCOMPARE(s->evidenziatoreCarta()->geometry(), s->carta(1)->geometry().adjusted(-9, -9, 9, 9));
    const QWidget *sup = s->centralWidget();
    // A card takes 320 of 800 units of width, a share of 0.4: about 410 pixels out of 1024 and 768
    // out of 1920, within one hundredth of the width.
    QVERIFY(qAbs(double(s->carta(0)->width()) / sup->width() - 320.0 / 800) < 0.01);
    // The font grows with the height from 18 points at 560, with a tenth of tolerance: at a height
    // of 1120 it has to exceed 32.4 points.
    QVERIFY(s->carta(0)->font().pointSizeF() > 18 * 0.9 * sup->height() / 560.0);
}

void tst_SchermoComponi::testoSullaLuce_data()
{
    // Runs first because it declares the columns that the extra row fills. That row uses the
    // background colour of Form1s as the highlight, with black text expected.
    righeColoriEvidenziazione();
    QTest::addRow("come lo sfondo") << double(0xC0C0FF) << QColor(Qt::black);
}

void tst_SchermoComponi::testoSullaLuce()
{
    // Whatever colour the teacher picked, the words on the lit band and on the lit "avanti" stand
    // out from it.
    QFETCH(double, colore);
    QFETCH(QColor, testo);
    m_stato->impostazioni.ColoreScansione = colore;
    auto *s = apri<Form1s>(ModoScansioneManuale, {0.0}, {0.7}, "Il cane,abbaia\r\n");
    Pupillo p{s->scansione(), ModoScansioneManuale};
    QCOMPARE(Colori::sfondoDi(s->didascalia(0)), Colori::daPacked(colore));
    QCOMPARE(s->didascalia(0)->palette().color(QPalette::WindowText), testo);
    QCOMPARE(s->didascalia(1)->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The lit band is outlined, so it shows also in the screen's own colour.
    QCOMPARE(s->didascalia(0)->frameShape(), QFrame::Box);
    QCOMPARE(s->didascalia(1)->frameShape(), QFrame::NoFrame);
    // Two selections in a row complete the sentence: the first places the subject and the
    // highlight passes to the predicate without a step.
    p.seleziona();
    p.seleziona();
    QVERIFY(s->cornice()->avantiAcceso());
    QPushButton *avanti = s->cornice()->pulsanteAvanti();
    // The lit button gets its colours from its style sheet, so that text is searched. name() gives
    // the form #rrggbb, for example "color: #000000" for black.
    QVERIFY2(avanti->styleSheet().contains(QStringLiteral("color: ") + testo.name()),
             qPrintable(avanti->styleSheet()));
    QVERIFY(avanti->styleSheet().contains(QStringLiteral("solid ") + testo.name()));
}

void tst_SchermoComponi::carteLungheEntrano_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addRow("cinque-righe") << QStringLiteral(
        "Il vecchio pescatore del porto, con la sua barca azzurra e le reti piene di pesci "
        "d'argento, ricorda i giorni della gioventù");
    QTest::addRow("parola-lunga") << QStringLiteral("PRECIPITEVOLISSIMEVOLMENTE");
}

void tst_SchermoComponi::carteLungheEntrano()
{
    // A long subject loses no line, at the design size and on a large screen.
    QFETCH(QString, testo);
    const QByteArray lista = testo.toLatin1() + ",abbaia\r\n";
    for (const QSize dimensione : {QSize(800, 600), QSize(1920, 1080)}) {
        auto *s = apri<Form1>(ModoMouse, {0.0}, {0.7}, lista);
        s->showNormal();
        s->resize(dimensione);
        QCoreApplication::processEvents();
        // Reads the layout the card worked out for its text: nothing may be cut off, and the
        // text's rectangle must lie inside the space available. The failure message gives the
        // size, since one row covers both.
        const EtichettaAdattata::Disposizione d = s->carta(0)->disposizione();
        QVERIFY(!d.troncato);
        QVERIFY2(
            d.spazio.contains(d.rettangolo),
            qPrintable(QStringLiteral("%1x%2").arg(dimensione.width()).arg(dimensione.height())));
        // Closes this screen before the loop opens another; apri() loads the list and the draws
        // again for the second size.
        s->close();
    }
}

void tst_SchermoComponi::listaTroncataAvvisa()
{
    // A list longer than the program keeps: the teacher hears once how many sentences were kept.
    QByteArray lista;
    // Writes 520 different sentences, 20 more than are kept; the warning has to name both numbers.
    for (int i = 1; i <= 520; ++i)
        lista += "Il cane " + QByteArray::number(i) + ",abbaia\r\n";
    // Prepared before the screen opens, since the warning belongs to the opening. It may come
    // slightly later than apri() returns, hence the retrying check.
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    auto *s = apri<Form1s>(ModoScansioneAutomatica, {0.0}, {0.7}, lista);
    QTRY_VERIFY(visto->visto);
    QVERIFY2(visto->testo.contains(QStringLiteral("520")) &&
                 visto->testo.contains(QStringLiteral("500")),
             qPrintable(visto->testo));
    QCOMPARE(visto->titolo, QStringLiteral("Lessivo"));
    QTRY_VERIFY(s->scansione()->attivo());
    // Once: the next turn and the next activation say nothing more.
    auto ancora = rispondiAlMessaggio(QMessageBox::Ok);
    s->turno()->NuovoTurno();
    s->hide();
    s->show();
    QTest::qWait(100);
    QVERIFY(!ancora->visto);
}

void tst_SchermoComponi::nomiAccessibili_data()
{
    Nomi::colonne();
    // Declared after the columns of Nomi::colonne(), because values are streamed into a row in
    // column order and the screen name is appended last.
    QTest::addColumn<QString>("schermo");
    const auto riga = [](const char *schermo, const char *tag, const char *nome,
                         Nomi::Controllo c) {
        // The tag joins screen and control, such as "Form1-schermo". qPrintable() points into a
        // temporary string that lives until the end of the statement, so the row is built in a
        // single expression.
        Nomi::riga(qPrintable(QStringLiteral("%1-%2").arg(QString::fromLatin1(schermo),
                                                          QString::fromLatin1(tag))),
                   nome, "", c)
            << QString::fromLatin1(schermo);
    };
    // The captions and the instruction as they stand on the screen, blanks included.
    riga("Form1", "schermo", "COMPONI SOGGETTO E PREDICATO",
         [](SchermoComponi &s) -> QWidget * { return &s; });
    riga("Form1", "istruzione",
         "Trascina le parti della frase per comporre la frase in questo ordine: soggetto - "
         "predicato ",
         [](SchermoComponi &s) -> QWidget * { return s.istruzione(); });
    riga("Form1", "didascalia sinistra", "soggetto",
         [](SchermoComponi &s) -> QWidget * { return s.didascalia(0); });
    riga("Form1", "didascalia destra", " predicato",
         [](SchermoComponi &s) -> QWidget * { return s.didascalia(1); });
    riga("Form1", "soggetto", "Il cane", [](SchermoComponi &s) -> QWidget * { return s.carta(0); });
    riga("Form1", "predicato", "abbaia", [](SchermoComponi &s) -> QWidget * { return s.carta(1); });
    // An empty target is read as its part followed by a colon and a blank; once filled, the words
    // of the card follow, as in "soggetto: Il cane".
    riga("Form1", "bersaglio del soggetto",
         "soggetto: ", [](SchermoComponi &s) -> QWidget * { return s.bersaglio(0); });
    riga("Form1", "bersaglio del predicato",
         "predicato: ", [](SchermoComponi &s) -> QWidget * { return s.bersaglio(1); });
    // The predicate first: card and target 0 are the predicate's.
    riga("Form2s", "schermo", "COMPONI PREDICATO E SOGGETTO",
         [](SchermoComponi &s) -> QWidget * { return &s; });
    riga("Form2s", "istruzione",
         "Trascina le parti della frase per comporre la frase in questo ordine:  predicato - "
         "soggetto ",
         [](SchermoComponi &s) -> QWidget * { return s.istruzione(); });
    riga("Form2s", "predicato", "abbaia",
         [](SchermoComponi &s) -> QWidget * { return s.carta(0); });
    riga("Form2s", "soggetto", "Il cane",
         [](SchermoComponi &s) -> QWidget * { return s.carta(1); });
    riga("Form2s", "bersaglio del predicato",
         "predicato: ", [](SchermoComponi &s) -> QWidget * { return s.bersaglio(0); });
    riga("Form2s", "bersaglio del soggetto",
         "soggetto: ", [](SchermoComponi &s) -> QWidget * { return s.bersaglio(1); });
}

// What a screen reader is told about each control of the screen.
void tst_SchermoComponi::nomiAccessibili()
{
    QFETCH(QString, schermo);
    const QByteArray lista = "Il cane,abbaia\r\n";
    // The two branches give pointers to different classes, which the conditional operator cannot
    // combine; casting one to the common base lets the other convert to it.
    SchermoComponi *s =
        schermo == u"Form1"
            ? static_cast<SchermoComponi *>(apri<Form1>(ModoMouse, {0.0}, {0.7}, lista))
            : apri<Form2s>(ModoScansioneManuale, {0.0}, {0.7}, lista);
    Nomi::verifica(*s);
}

void tst_SchermoComponi::nomiSeguonoLeCarte()
{
    // A card placed is empty and says so; its target says what it holds.
    auto *s = apri<Form1>(ModoMouse, {0.0}, {0.7}, "Il cane,abbaia\r\n");
    // Placing the subject changes two names at once, on the card and on its target, while the
    // predicate card must keep its own.
    s->dropSuBersaglio(0, 0);
    QCOMPARE(nomeLetto(s->carta(0)), QStringLiteral("carta vuota"));
    QCOMPARE(nomeLetto(s->bersaglio(0)), QStringLiteral("soggetto: Il cane"));
    QCOMPARE(nomeLetto(s->carta(1)), QStringLiteral("abbaia"));
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(tst_SchermoComponi)
#include "tst_schermocomponi.moc"
