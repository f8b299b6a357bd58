/*
 * Drives the sentence-ordering screen Form8 through real mouse, key, pointer and timer events, and
 * checks what it shows, scores, reports and reads out. Each run starts from a fresh ContestoProva.
 * A test writes the settings it needs into the shared state, then calls apri(), which scripts the
 * random choices and builds the screen, so a setting must be in place before that call. Scanning
 * modes are played through a Pupillo, which lets one script of "next" and "select" run with
 * different keys. Modal dialogs block the call that opens them, so their answers are armed
 * beforehand.
 */
#include "core/statoapplicazione.h"
#include "exercises/ordineparole/form8.h"
#include "exercises/ordineparole/pulsanteparola.h"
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
#include "input/sostapuntatore.h"
#include "platform/colori.h"
#include "platform/etichettaadattata.h"
#include "platform/messaggi.h"

#include <QCursor>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {
using Scelta = TurnoOrdine::Scelta;
// Background of a button that the highlight is not on. Tests compare against it to prove that the
// highlight has left a button as well as reached another.
const QColor kSpento(0xEF, 0xEF, 0xEF);
// With this sequence the words land on the buttons in sentence order: for "Il cane abbaia", button
// 0 is "Il", 1 is "cane" and 2 is "abbaia". Tests rely on that to address words by index.
const QVector<double> kInOrdine{0.0};
using Nomi = NomiAccessibili<Form8>;

// The pointer brought to `dove` in `w` as the window system moves it.
void puntaSu(QWidget *w, QPoint dove)
{
    // The same point is mapped twice because setPos() wants global coordinates and the QTest move
    // goes to the top-level window in that window's own coordinates. The window must already have
    // been shown, since windowHandle() is null before it has a native window.
    QCursor::setPos(w->mapToGlobal(dove));
    QTest::mouseMove(w->window()->windowHandle(), w->mapTo(w->window(), dove));
}
} // namespace

// Qt Test finds the private slots through the meta-object, runs them in declaration order and
// pairs each one with the slot of the same name ending in `_data`. A test that is defined but not
// declared under Q_SLOTS would not run.
class tst_Form8 : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so rows do not
    // inherit settings, scores or reports from one another.
    void init();
    // Runs after each row, also when a check has failed and the test function returned early, so
    // no test needs to close its own screen on that path.
    void cleanup();
    void turniColMouse();
    void turnoConLaTastiera_data();
    void turnoConLaTastiera();
    void dodiciParoleConLaTastiera_data();
    void dodiciParoleConLaTastiera();
    void avantiColMouseInOgniModo_data();
    void avantiColMouseInOgniModo();
    void gruppiDiParole_data();
    void gruppiDiParole();
    void gruppiConUscita_data();
    void gruppiConUscita();
    void cornicePerRiga_data();
    void cornicePerRiga();
    void automaticaFermaSuAvanti();
    void automaticaOgniTastoFerma();
    void confermaConUnaParolaMancante();
    void messaggioColSensore_data();
    void messaggioColSensore();
    void messaggioConLaCorniceDellAlunno();
    void sostaFinoAlMenu();
    void uscitaColSensore_data();
    void uscitaColSensore();
    void esciChiedeInOgniModo_data();
    void esciChiedeInOgniModo();
    void luceUgualeAlloSpento();
    void cambiaListaDopoUnTurnoGiusto_data();
    void cambiaListaDopoUnTurnoGiusto();
    void listaSenzaFrasi();
    void dimensioni_data();
    void dimensioni();
    void testoSullaLuce_data();
    void testoSullaLuce();
    void azzeraConteggio();
    void paroleNelCarattereDelPulsante_data();
    void paroleNelCarattereDelPulsante();
    void nomiAccessibili_data();
    void nomiAccessibili();
    void nomiSeguonoLaFraseCostruita();
    void senzaTogli();
    void togliColMouse();
    void togliConLaTastiera_data();
    void togliConLaTastiera();
    void togliNeiGruppi();

  private:
    // By default the first sentence is drawn and its words are dealt in order. Tests that need a
    // second turn pass two fractions for `frasi`.
    Form8 *apri(qint16 modo, const QByteArray &lista, QVector<double> frasi = {0.0},
                QVector<double> posti = kInOrdine);
    std::unique_ptr<ContestoProva> m_prova;
    // Points into m_prova and does not own anything. It is valid only until the next init()
    // replaces the environment, which is why init() sets both together.
    StatoApplicazione *m_stato = nullptr;
};

// Assigning the new environment destroys the previous one, so m_stato has to be taken again from
// the new object straight after.
void tst_Form8::init()
{
    m_prova = std::make_unique<ContestoProva>();
    m_stato = &m_prova->stato;
}

// Closes the screens while m_prova is still alive. The context they were built on goes away only
// at the next init(), or with the test object itself.
void tst_Form8::cleanup() { chiudiSchermi(); }

// Opens the screen on a list with a given input mode. The values in `frasi` are fractions of the
// list: with two sentences 0.0 draws the first, and 0.9 or 0.6 the second (0.9 x 2 = 1.8, so index
// 1).
Form8 *tst_Form8::apri(qint16 modo, const QByteArray &lista, QVector<double> frasi,
                       QVector<double> posti)
{
    m_prova->lista(TipoLista::FrasiDaOrdinare, lista);
    m_stato->impostazioni.ModalitaInput = modo;
    m_stato->casuale.impostaSequenza(Uso::Frase, std::move(frasi));
    m_stato->casuale.impostaSequenza(Uso::Posti, std::move(posti));
    // The list, the mode and both sequences are set above this line because the first sentence is
    // already drawn and dealt when a test gets the screen back.
    auto *s = new Form8(m_prova->contesto);
    // Lets the test navigation follow this screen, so that leaving it can be counted in `ritorni`.
    m_prova->navigazione.segui(s);
    Schermo::mostraSchermoIntero(s);
    return s;
}

// Plays two full turns with the mouse: a wrong answer, a restart, a right answer, "Avanti", and a
// second right answer. It checks the buttons, the counters and the report along the way.
void tst_Form8::turniColMouse()
{
    m_stato->impostazioni.SuoniAttivi = true;
    // Gives the shared score seven right answers beforehand, so that a screen wrongly counting
    // into it, or starting from it, would show up as something other than 0 here or 7 at the end.
    contaGiusti(m_stato->punteggio, 7);
    auto *s = apri(ModoMouse, "Il cane abbaia\r\nLa mamma cucina\r\n", {0.0, 0.9});
    CorniceEsercizio *c = s->cornice();
    // Mouse mode builds no scanner, so scansione() is null and code shared between modes has to
    // test for it.
    QVERIFY(!s->scansione());
    // The list ends with a line break, and that must not produce a third, empty sentence.
    QCOMPARE(s->frasi().size(), 2);
    QCOMPARE(s->frasi().at(1).frase, QStringLiteral("La mamma cucina"));
    QCOMPARE(c->report().testo(), QStringLiteral("      RIORDINA LA FRASE  \r\n"));
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 0"));
    QVERIFY(s->pulsanteConferma()->isVisible());
    QVERIFY(s->pulsanteConferma()->isEnabled());
    QVERIFY(!s->pulsanteAvanti()->isEnabled());
    QCOMPARE(s->pulsanteAvanti()->text(), QStringLiteral("Avanti"));
    // The screen has twelve fixed word buttons. A sentence of three words shows the first three
    // and hides the rest.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(s->pulsanteParola(i)->isVisible(), i < 3);
    QCOMPARE(s->pulsanteParola(1)->didascalia(), QStringLiteral("cane"));

    // Two words swapped.
    for (int i : {1, 0, 2})
        QTest::mouseClick(s->pulsanteParola(i), Qt::LeftButton);
    // Each placed word is added with a blank before it, so the built sentence starts with a blank.
    // The report lines below carry the same leading blank.
    QCOMPARE(s->fraseCostruita()->text(), QStringLiteral(" cane Il abbaia"));
    // A used button is disabled and emptied but stays visible, so the other words do not move
    // under the pupil's pointer.
    QVERIFY(!s->pulsanteParola(0)->isEnabled());
    QVERIFY(s->pulsanteParola(0)->isVisible());
    QCOMPARE(s->pulsanteParola(0)->didascalia(), QString());
    QTest::mouseClick(s->pulsanteConferma(), Qt::LeftButton);
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    // A wrong answer leaves "Conferma" enabled and the sentence can be checked again; only a right
    // one closes the turn.
    QVERIFY(s->pulsanteConferma()->isEnabled());

    // "Ricomincia" clears the built sentence and gives the words back to their buttons, without
    // touching the counters: the error counted above is still there at the end.
    QTest::mouseClick(s->pulsanteRicomincia(), Qt::LeftButton);
    QCOMPARE(s->fraseCostruita()->text(), QString());
    for (int i : {0, 1, 2})
        QTest::mouseClick(s->pulsanteParola(i), Qt::LeftButton);
    QTest::mouseClick(s->pulsanteConferma(), Qt::LeftButton);
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));
    QVERIFY(s->pulsanteAvanti()->isEnabled());
    // "Avanti" and "Conferma" swap roles after a right answer, so the same sentence cannot be
    // confirmed a second time with the mouse.
    QVERIFY(!s->pulsanteConferma()->isEnabled());

    QTest::mouseClick(s->pulsanteAvanti(), Qt::LeftButton);
    QVERIFY(!s->pulsanteAvanti()->isEnabled());
    QVERIFY(s->pulsanteConferma()->isEnabled());
    QCOMPARE(s->pulsanteParola(1)->didascalia(), QStringLiteral("mamma"));
    for (int i : {0, 1, 2})
        QTest::mouseClick(s->pulsanteParola(i), Qt::LeftButton);
    QTest::mouseClick(s->pulsanteConferma(), Qt::LeftButton);
    // Each check adds a line break and then its sentence, which gives the empty line after the
    // title and no break at the end. A wrong answer has a star before it; its two blanks are the
    // one after the star and the one that opens the sentence.
    QCOMPARE(c->report().testo(), QStringLiteral("      RIORDINA LA FRASE  \r\n\r\n"
                                                 "     *  cane Il abbaia\r\n"
                                                 " Il cane abbaia\r\n"
                                                 " La mamma cucina"));
    // Three checks were made: one wrong and two right.
    QCOMPARE(s->punteggio()->NumeroEsatti(), 2);
    QCOMPARE(s->punteggio()->NumeroErrati(), 1);
    // The shared score is not the screen's.
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), 7);
    QCOMPARE(m_stato->punteggio.NumeroErrati(), 0);
    // One sound for each of the three checks. Placing words, restarting and going on add none.
    QCOMPARE(m_prova->riproduttore.suonati.size(), 3);
}

// These three scanning modes are also the rows of the twelve-word test, the "Avanti" click test
// and the keyboard test of the take-back button, so a mode added here reaches them too.
void tst_Form8::turnoConLaTastiera_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("manuale") << int(ModoScansioneManuale);
    QTest::addRow("automatica") << int(ModoScansioneAutomatica);
    QTest::addRow("frecce") << int(ModoFrecce);
}

// Plays the same wrong-then-right turn as the mouse test, but with the keys, and follows the
// highlight by the background colour of each button.
void tst_Form8::turnoConLaTastiera()
{
    QFETCH(int, modo);
    auto *s = apri(qint16(modo), "Il cane abbaia\r\nLa mamma cucina\r\n", {0.0, 0.9});
    CorniceEsercizio *c = s->cornice();
    TurnoOrdine *t = s->turno();
    // Turns "next" and "select" into whatever keys the mode listens to, so the script below is
    // written once for the three modes.
    const Pupillo p{s->scansione(), qint16(modo)};
    const QColor luce = Colori::daPacked(m_stato->impostazioni.ColoreScansione);
    QVERIFY(s->scansione()->attivo());
    // When scanning, "Conferma" stays hidden until the last word is placed. With the mouse it is
    // visible from the start.
    QVERIFY(!s->pulsanteConferma()->isVisible());
    QCOMPARE(Colori::sfondoDi(s->pulsanteParola(0)), luce);
    QCOMPARE(Colori::sfondoDi(s->pulsanteParola(1)), kSpento);

    // "cane" first: wrong.
    p.successivo();
    QCOMPARE(Colori::sfondoDi(s->pulsanteParola(0)), kSpento);
    QCOMPARE(Colori::sfondoDi(s->pulsanteParola(1)), luce);
    p.seleziona();
    QCOMPARE(s->fraseCostruita()->text(), QStringLiteral(" cane"));
    p.seleziona(); // on the placed button: nothing
    // Selecting a placed word has no effect: the count stays at 1 and the highlight stays on that
    // button until the next step.
    QCOMPARE(t->ParoleUsate(), 1);
    p.successivo(); // abbaia
    p.successivo(); // Ricomincia
    QCOMPARE(Colori::sfondoDi(s->pulsanteRicomincia()), luce);
    QCOMPARE(Colori::sfondoDi(s->pulsanteParola(2)), kSpento);
    p.successivo(); // Il
    // The round is the words and then "Ricomincia", after which it starts again at index 0.
    QCOMPARE(t->IndiceScansione(), 0);
    p.seleziona();
    p.successivo(); // over the placed "cane" to "abbaia"
    QCOMPARE(t->IndiceScansione(), 2);
    p.seleziona();
    // Placing the last word shows "Conferma" and moves the highlight onto it, so the pupil needs
    // no step to reach it.
    QVERIFY(s->pulsanteConferma()->isVisible());
    QCOMPARE(Colori::sfondoDi(s->pulsanteConferma()), luce);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Colori::sfondoDi(s->pulsanteParola(i)), kSpento);
    // With no free word left, the round has just two stops: "Conferma" and "Ricomincia".
    p.successivo();
    QCOMPARE(Colori::sfondoDi(s->pulsanteRicomincia()), luce);
    QCOMPARE(Colori::sfondoDi(s->pulsanteConferma()), kSpento);
    p.successivo();
    p.seleziona();
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    // A wrong answer moves the highlight to "Ricomincia", so one more select deals the words
    // again. "Conferma" stays visible.
    QCOMPARE(Colori::sfondoDi(s->pulsanteRicomincia()), luce);
    QVERIFY(s->pulsanteConferma()->isVisible());

    // "Ricomincia", then the words in order.
    p.seleziona();
    QVERIFY(!s->pulsanteConferma()->isVisible());
    QCOMPARE(s->fraseCostruita()->text(), QString());
    QCOMPARE(Colori::sfondoDi(s->pulsanteParola(0)), luce);
    // A step is needed only between words. After the third select the highlight is already on
    // "Conferma", and a further step would carry it on to "Ricomincia".
    for (int j = 0; j < 3; ++j) {
        p.seleziona();
        if (j < 2)
            p.successivo();
    }
    QCOMPARE(t->evidenziato(), Scelta::Conferma);
    p.seleziona();
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));
    // A right answer lights "Avanti" and puts out the other two buttons, since the turn has no
    // other choice left.
    QVERIFY(c->avantiAcceso());
    QCOMPARE(Colori::sfondoDi(s->pulsanteAvanti()), luce);
    QCOMPARE(Colori::sfondoDi(s->pulsanteConferma()), kSpento);
    QCOMPARE(Colori::sfondoDi(s->pulsanteRicomincia()), kSpento);

    p.successivo(); // the highlight rests on "Avanti"
    QVERIFY(c->avantiAcceso());
    p.seleziona();
    QVERIFY(!c->avantiAcceso());
    QCOMPARE(Colori::sfondoDi(s->pulsanteAvanti()), kSpento);
    QCOMPARE(s->pulsanteParola(0)->didascalia(), QStringLiteral("La"));
    QCOMPARE(Colori::sfondoDi(s->pulsanteParola(0)), luce);
    QVERIFY(!s->pulsanteConferma()->isVisible());
    // Starting the next turn writes nothing to the report. The last line is still the right answer
    // of the first sentence.
    QCOMPARE(c->report().testo(), QStringLiteral("      RIORDINA LA FRASE  \r\n\r\n"
                                                 "     *  cane Il abbaia\r\n"
                                                 " Il cane abbaia"));
}

// Groups are tried with the two switch modes only; the arrow mode is not a row here.
void tst_Form8::gruppiDiParole_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("manuale") << int(ModoScansioneManuale);
    QTest::addRow("automatica") << int(ModoScansioneAutomatica);
}

void tst_Form8::gruppiDiParole()
{
    // Seven words: the four of the first row, the three of the second, "Ricomincia" a group of
    // its own; a short sentence keeps single scanning.
    QFETCH(int, modo);
    // The grouping is set before the screen is opened, and the first highlight is then a group and
    // not a word.
    m_stato->accesso.ScansioneAGruppi = true;
    // Of the two sentences, 0.0 draws the one with seven words and 0.6 then draws the short one
    // (0.6 x 2 = 1.2, so index 1).
    auto *s = apri(qint16(modo), "a b c d e f g\r\nIl cane abbaia\r\n", {0.0, 0.6});
    TurnoOrdine *t = s->turno();
    const Pupillo p{s->scansione(), qint16(modo)};
    Evidenziatore *cornice = s->evidenziatoreGruppo();
    QVERIFY(cornice);
    QCOMPARE(t->gruppi().numeroGruppi(), 3);
    QCOMPARE(t->gruppoEvidenziato(), 0);
    QVERIFY(cornice->isVisible());
    // While a group is highlighted, sceltaEvidenziata() gives the widget whose accessible name
    // lists the whole group, not one of its buttons.
    QCOMPARE(nomeLetto(s->sceltaEvidenziata()), QStringLiteral("primo gruppo: a, b, c, d"));
    // "Ricomincia", the third group, deals the words again.
    for (int k = 0; k < 2; ++k)
        p.successivo();
    QCOMPARE(nomeLetto(s->sceltaEvidenziata()), QStringLiteral("terzo gruppo: Ricomincia"));
    // Without the way out, even a group of one takes two selects: the first enters it and the
    // second presses "Ricomincia". Compare gruppiConUscita(), where one is enough.
    p.seleziona();
    QCOMPARE(t->evidenziato(), TurnoOrdine::Scelta::Ricomincia);
    p.seleziona();
    // Dealing again returns the highlight to the groups, at the first row.
    QCOMPARE(t->gruppoEvidenziato(), 0);
    for (int j = 0; j < 7; ++j) {
        // Word j sits in row j / 4: words 0 to 3 give group 0 and words 4 to 6 give group 1. The
        // limit on `passi` makes a highlight that never arrives fail the test, where an open loop
        // would hang.
        for (int passi = 0; t->gruppoEvidenziato() != j / 4; ++passi) {
            QVERIFY(passi < 3);
            p.successivo();
        }
        QVERIFY(cornice->geometry().contains(s->pulsanteParola(j)->geometry()));
        p.seleziona();
        // The frame belongs to the choice among groups. Once a row is entered, the highlight is on
        // a single button and the frame is hidden.
        QVERIFY(!cornice->isVisible());
        // Words of the row that are already placed are passed over, so the number of steps to word
        // j varies. Four would be more than a full row needs.
        for (int passi = 0; t->parolaEvidenziata() != j; ++passi) {
            QVERIFY(passi < 4);
            p.successivo();
        }
        QCOMPARE(s->sceltaEvidenziata(), s->pulsanteParola(j));
        p.seleziona();
        QVERIFY(!t->abilitato(j));
        // A group emptied gives the highlight to the next one.
        if (j == 3)
            QCOMPARE(t->gruppoEvidenziato(), 1);
    }
    // The last word brings "Conferma" forward, as in single scanning.
    QCOMPARE(t->evidenziato(), TurnoOrdine::Scelta::Conferma);
    QVERIFY(!cornice->isVisible());
    p.seleziona();
    QVERIFY(s->cornice()->avantiAcceso());
    // The newest answer is the last line of the report, because an entry has no line break after
    // it.
    QCOMPARE(s->cornice()->report().testo().split(QStringLiteral("\r\n")).last(),
             QStringLiteral(" a b c d e f g"));
    p.seleziona(); // "Avanti"
    QCOMPARE(t->Parole().size(), 3);
    // Three words are too few for groups, although the setting is still on. Grouping is decided
    // again for each sentence, and the highlight starts on a word.
    QVERIFY(!t->gruppi().attiva());
    QCOMPARE(t->evidenziato(), TurnoOrdine::Scelta::Parola);
    QVERIFY(!cornice->isVisible());
}

void tst_Form8::gruppiConUscita_data() { gruppiDiParole_data(); }

// Checks the three ways in which the "way out" setting changes group scanning, each in its own
// part below.
void tst_Form8::gruppiConUscita()
{
    // With the way out: "Ricomincia", a group of one, deals the words again at the group's
    // Select; after a row's last word its frame comes back as "esci dal gruppo" and goes back to
    // the groups; a row left with one word places it at the row's Select.
    QFETCH(int, modo);
    m_stato->accesso.ScansioneAGruppi = true;
    m_stato->accesso.UscitaDalGruppo = true;
    auto *s = apri(qint16(modo), "a b c d e f g\r\nIl cane abbaia\r\n", {0.0, 0.6});
    TurnoOrdine *t = s->turno();
    const Pupillo p{s->scansione(), qint16(modo)};
    Evidenziatore *cornice = s->evidenziatoreGruppo();
    QCOMPARE(t->gruppoEvidenziato(), 0);
    // The first select enters the first row and the second places "a". The highlight then goes
    // back to the groups, on the same row.
    p.seleziona();
    p.seleziona();
    QVERIFY(!t->abilitato(0));
    QCOMPARE(t->gruppoEvidenziato(), 0);
    // Two steps among the groups: from the first row to the second, then to "Ricomincia".
    p.successivo();
    p.successivo();
    QCOMPARE(nomeLetto(s->sceltaEvidenziata()), QStringLiteral("terzo gruppo: Ricomincia"));
    // This one select both enters the group and deals the words again, which is why word 0 is free
    // once more.
    p.seleziona();
    QVERIFY(t->abilitato(0));
    QCOMPARE(t->gruppoEvidenziato(), 0);

    // Enters the first row on "a"; three steps then bring the highlight to "d", index 3, the last
    // word of the row.
    p.seleziona();
    for (int k = 0; k < 3; ++k)
        p.successivo();
    QCOMPARE(t->parolaEvidenziata(), 3);
    p.successivo();
    // The group number is 0 both inside the way out and back among the groups. Only the accessible
    // name tells the two states apart, so it is checked before and after the select.
    QCOMPARE(t->gruppoEvidenziato(), 0);
    QVERIFY(cornice->isVisible());
    QCOMPARE(nomeLetto(s->sceltaEvidenziata()), QStringLiteral("esci dal gruppo"));
    p.seleziona();
    QCOMPARE(t->gruppoEvidenziato(), 0);
    QCOMPARE(nomeLetto(s->sceltaEvidenziata()), QStringLiteral("primo gruppo: a, b, c, d"));

    // The second row's first two words, one at a time: then "g" alone is left in it.
    for (int j = 4; j < 6; ++j) {
        // Where the highlight goes after a word is placed does not matter here: the loop steps
        // until the second row is framed, and the next one until word j is lit.
        while (t->gruppoEvidenziato() != 1)
            p.successivo();
        p.seleziona();
        while (t->parolaEvidenziata() != j)
            p.successivo();
        p.seleziona();
        QVERIFY(!t->abilitato(j));
    }
    while (t->gruppoEvidenziato() != 1)
        p.successivo();
    // One select on the row is enough, because "g" is its only free word. There is no second
    // select before the check.
    p.seleziona();
    QVERIFY(!t->abilitato(6));
}

void tst_Form8::dodiciParoleConLaTastiera_data() { turnoConLaTastiera_data(); }

// Uses a full board, where the scanning index runs from 0 to 12 over only twelve word buttons.
void tst_Form8::dodiciParoleConLaTastiera()
{
    // Index 12 is "Ricomincia": going round it, forwards and back, touches no thirteenth button.
    QFETCH(int, modo);
    auto *s = apri(qint16(modo), "a b c d e f g h i j k l\r\n");
    TurnoOrdine *t = s->turno();
    Scansione *sc = s->scansione();
    const Pupillo p{sc, qint16(modo)};
    const QColor luce = Colori::daPacked(m_stato->impostazioni.ColoreScansione);
    for (int i = 0; i < 12; ++i)
        QVERIFY(s->pulsanteParola(i)->isVisible());
    // Thirty steps over thirteen stops make two full rounds and four steps more, so the highlight
    // passes "Ricomincia" twice and ends on index 4.
    for (int passo = 0; passo < 30; ++passo) {
        p.successivo();
        const int k = t->IndiceScansione();
        // Looking at all thirteen buttons after each step proves that exactly one is lit, not only
        // that the right one is.
        QCOMPARE(Colori::sfondoDi(s->pulsanteRicomincia()), k == 12 ? luce : kSpento);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(Colori::sfondoDi(s->pulsanteParola(i)), i == k ? luce : kSpento);
    }
    // Arrow mode can also step backwards. Fourteen steps left from index 4 are a full round of
    // thirteen and one more, which gives 3.
    if (modo == ModoFrecce) {
        for (int passo = 0; passo < 14; ++passo)
            tasto(sc->ricevitoreFrecce(), Qt::Key_Left);
        QCOMPARE(t->IndiceScansione(), 3);
    }
    while (t->IndiceScansione() != 12)
        p.successivo();
    // Dealing again also sends the highlight back to the first word, so the loop below can start
    // without a step.
    p.seleziona(); // "Ricomincia"
    QCOMPARE(t->IndiceScansione(), 0);
    // The whole sentence, word by word, then "Conferma".
    for (int j = 0; j < 12; ++j) {
        p.seleziona();
        if (j < 11)
            p.successivo();
    }
    p.seleziona();
    QCOMPARE(s->cornice()->report().testo().split(QStringLiteral("\r\n")).last(),
             QStringLiteral(" a b c d e f g h i j k l"));
    QVERIFY(s->cornice()->avantiAcceso());
}

void tst_Form8::avantiColMouseInOgniModo_data() { turnoConLaTastiera_data(); }

void tst_Form8::avantiColMouseInOgniModo()
{
    // A teacher's click on the lit "Avanti" starts the next turn as the select key does; the
    // keys, the highlight and reading aloud go on from the new turn's first word.
    QFETCH(int, modo);
    // Speech is on so that the words read aloud, kept in `letti`, can show where the highlight
    // landed after the click.
    m_stato->accesso.LetturaAdAltaVoce = true;
    auto *s = apri(qint16(modo), "Il cane\r\nLa mamma\r\n", {0.0, 0.9});
    CorniceEsercizio *c = s->cornice();
    TurnoOrdine *t = s->turno();
    Scansione *sc = s->scansione();
    const Pupillo p{sc, qint16(modo)};
    const QColor luce = Colori::daPacked(m_stato->impostazioni.ColoreScansione);
    QVERIFY(!s->pulsanteAvanti()->isEnabled());
    // A click on "Avanti" before the sentence is right must change nothing: the button is disabled
    // and the turn stays on sentence 0.
    QTest::mouseClick(s->pulsanteAvanti(), Qt::LeftButton);
    QCOMPARE(t->indiceFrase(), 0);

    p.seleziona(); // Il
    p.successivo();
    p.seleziona(); // cane: on to "Conferma"
    p.seleziona();
    QVERIFY(c->avantiAcceso());
    QVERIFY(s->pulsanteAvanti()->isEnabled());
    QCOMPARE(Colori::sfondoDi(s->pulsanteAvanti()), luce);
    QCOMPARE(t->evidenziato(), Scelta::Avanti);

    // From here the new turn is compared with what a select on "Avanti" would leave: first word
    // lit, "Conferma" hidden, scanning running.
    QTest::mouseClick(s->pulsanteAvanti(), Qt::LeftButton);
    QVERIFY(!c->avantiAcceso());
    QVERIFY(!s->pulsanteAvanti()->isEnabled());
    QCOMPARE(Colori::sfondoDi(s->pulsanteAvanti()), kSpento);
    QCOMPARE(t->indiceFrase(), 1);
    QCOMPARE(s->pulsanteParola(0)->didascalia(), QStringLiteral("La"));
    QCOMPARE(t->evidenziato(), Scelta::Parola);
    QCOMPARE(t->IndiceScansione(), 0);
    QCOMPARE(Colori::sfondoDi(s->pulsanteParola(0)), luce);
    QVERIFY(!s->pulsanteConferma()->isVisible());
    // Being enabled and being visible are separate. "Conferma" is already enabled for the new
    // sentence while scanning keeps it hidden until the words are placed.
    QVERIFY(t->confermaAbilitata());
    QVERIFY(sc->attivo());
    QCOMPARE(m_prova->lettore.letti.last(), QStringLiteral("La"));
    QCOMPARE(s->punteggio()->NumeroEsatti(), 1);
    QCOMPARE(c->report().testo(), QStringLiteral("      RIORDINA LA FRASE  \r\n\r\n Il cane"));

    // The keys place the new sentence's words and check it as before.
    p.seleziona();
    p.successivo();
    p.seleziona();
    p.seleziona();
    QCOMPARE(s->punteggio()->NumeroEsatti(), 2);
    QVERIFY(s->pulsanteAvanti()->isEnabled());
}

// The sizes cover a short second row, two full rows, a third row with a single word, and a full
// board.
void tst_Form8::cornicePerRiga_data()
{
    // `righe`: the words of each group, a row of buttons each.
    QTest::addColumn<QByteArray>("frase");
    QTest::addColumn<QList<QStringList>>("righe");
    QTest::addRow("sei") << QByteArray("a b c d e f")
                         << QList<QStringList>{{"a", "b", "c", "d"}, {"e", "f"}};
    QTest::addRow("otto") << QByteArray("a b c d e f g h")
                          << QList<QStringList>{{"a", "b", "c", "d"}, {"e", "f", "g", "h"}};
    QTest::addRow("nove") << QByteArray("a b c d e f g h i")
                          << QList<QStringList>{{"a", "b", "c", "d"}, {"e", "f", "g", "h"}, {"i"}};
    QTest::addRow("dodici") << QByteArray("a b c d e f g h i j k l")
                            << QList<QStringList>{{"a", "b", "c", "d"},
                                                  {"e", "f", "g", "h"},
                                                  {"i", "j", "k", "l"}};
}

// Steps through the groups one at a time and compares the frame with the position of each word
// button, those outside the group included.
void tst_Form8::cornicePerRiga()
{
    // Each group's frame stands round its own row of words and touches no word of another row,
    // and it is read with the words it frames; "Ricomincia" comes after the rows.
    QFETCH(QByteArray, frase);
    QFETCH(QList<QStringList>, righe);
    m_stato->accesso.ScansioneAGruppi = true;
    auto *s = apri(ModoScansioneManuale, frase + "\r\n");
    TurnoOrdine *t = s->turno();
    const Pupillo p{s->scansione(), ModoScansioneManuale};
    Evidenziatore *cornice = s->evidenziatoreGruppo();
    // One group for each row of words, plus the one for "Ricomincia".
    QCOMPARE(t->gruppi().numeroGruppi(), int(righe.size()) + 1);
    // Index of the first word of the current row. With nine words it takes the values 0, 4 and 8.
    int primo = 0;
    for (int g = 0; g < righe.size(); ++g) {
        QCOMPARE(t->gruppoEvidenziato(), g);
        QVERIFY(cornice->isVisible());
        const QStringList &parole = righe.at(g);
        for (int i = 0; i < t->NumeroParole(); ++i) {
            const QRect b = s->pulsanteParola(i)->geometry();
            // Tells whether button i belongs to row g. With nine words and g = 1, `primo` is 4 and
            // the row has four words, so buttons 4 to 7 belong to it.
            const bool suo = i >= primo && i < primo + parole.size();
            // A word of this row must lie wholly inside the frame, and a word of another row must
            // not even touch it. The message names the pair that failed, since the check runs in a
            // double loop.
            QVERIFY2(suo ? cornice->geometry().contains(b) : !cornice->geometry().intersects(b),
                     qPrintable(QStringLiteral("group %1, button %2").arg(g).arg(i)));
            if (suo)
                QCOMPARE(t->didascalia(i), parole.at(i - primo));
        }
        QVERIFY(!cornice->geometry().intersects(s->pulsanteRicomincia()->geometry()));
        // The name reads as an ordinal, a colon and the words. Taking what follows the colon
        // leaves the list of words to compare with the row.
        QCOMPARE(nomeLetto(cornice).section(QStringLiteral(": "), 1),
                 parole.join(QStringLiteral(", ")));
        primo += int(parole.size());
        p.successivo();
    }
    QCOMPARE(t->gruppoEvidenziato(), int(righe.size()));
    // Round a single button the frame stands exactly five pixels out on each side.
    QCOMPARE(cornice->geometry(), s->pulsanteRicomincia()->geometry().adjusted(-5, -5, 5, 5));
}

// Checks that automatic scanning rests on "Avanti" until the pupil acts, while its timer keeps
// going, and that the switch works on release.
void tst_Form8::automaticaFermaSuAvanti()
{
    // This speed gives a step of 1000 ms, as the check on the timer's interval shows.
    m_stato->impostazioni.VelocitaScansione = 4;
    auto *s = apri(ModoScansioneAutomatica, "Il cane\r\nLa mamma\r\n", {0.0, 0.9});
    Scansione *sc = s->scansione();
    TurnoOrdine *t = s->turno();
    QCOMPARE(sc->timerPasso()->interval(), 1000);
    QVERIFY(sc->attivo());
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Space); // Il
    // Calls the step directly, so the test does not have to wait a second for the real timer.
    sc->tick();                                       // cane
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Space);
    QCOMPARE(t->evidenziato(), Scelta::Conferma);
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Space);
    QVERIFY(s->cornice()->avantiAcceso());
    // The step no longer moves the highlight; Timer1 keeps running for the switch.
    for (int i = 0; i < 5; ++i)
        sc->tick();
    QCOMPARE(t->evidenziato(), Scelta::Avanti);
    QVERIFY(sc->attivo());
    // Held down, the switch stops the step; released, it starts the next turn.
    invia(sc->ricevitoreAutomatico(), QEvent::KeyPress, Qt::Key_Space);
    QVERIFY(!sc->attivo());
    invia(sc->ricevitoreAutomatico(), QEvent::KeyRelease, Qt::Key_Space);
    QVERIFY(sc->attivo());
    QVERIFY(!s->cornice()->avantiAcceso());
    QCOMPARE(s->pulsanteParola(0)->didascalia(), QStringLiteral("La"));
    QCOMPARE(t->evidenziato(), Scelta::Parola);
    // The real timer moves the highlight once a second.
    QTRY_COMPARE_WITH_TIMEOUT(t->IndiceScansione(), 1, 2500);
}

void tst_Form8::automaticaOgniTastoFerma()
{
    auto *s = apri(ModoScansioneAutomatica, "Il cane\r\n");
    Scansione *sc = s->scansione();
    // The left arrow selects nothing in this mode, but while it is held down it stops the scanning
    // as the switch does.
    invia(sc->ricevitoreAutomatico(), QEvent::KeyPress, Qt::Key_Left);
    QVERIFY(!sc->attivo());
    sc->tick();
    invia(sc->ricevitoreAutomatico(), QEvent::KeyRelease, Qt::Key_Left);
    QVERIFY(sc->attivo());
    // Enter neither selects nor moves.
    const int prima = s->turno()->IndiceScansione();
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Return);
    QCOMPARE(s->turno()->ParoleUsate(), 0);
    QCOMPARE(s->turno()->IndiceScansione(), prima);
}

// Confirming an unfinished sentence shows an error box and is not counted as a mistake. The word
// already placed stays where it is.
void tst_Form8::confermaConUnaParolaMancante()
{
    auto *s = apri(ModoMouse, "Il cane abbaia\r\n");
    QTest::mouseClick(s->pulsanteParola(0), Qt::LeftButton);
    // Armed before the click, because the box is modal: mouseClick() returns only after somebody
    // has closed it.
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    QTest::mouseClick(s->pulsanteConferma(), Qt::LeftButton);
    QVERIFY(visto->visto);
    QCOMPARE(visto->testo, QStringLiteral("Devi usare tutte le parole"));
    QCOMPARE(visto->titolo, QStringLiteral("Lessivo"));
    QCOMPARE(visto->icona, QMessageBox::Critical);
    QCOMPARE(s->cornice()->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 0"));
    QCOMPARE(s->cornice()->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
    QCOMPARE(s->fraseCostruita()->text(), QStringLiteral(" Il"));
}

void tst_Form8::messaggioColSensore_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("manuale") << int(ModoScansioneManuale);
    QTest::addRow("automatica") << int(ModoScansioneAutomatica);
}

void tst_Form8::messaggioColSensore()
{
    // A message box over the screen of a pupil whose switches are F5 and F6: the highlight
    // stands on the box's button and the pupil's own switch closes the box; the keys of the
    // keyboard's defaults do not reach it.
    QFETCH(int, modo);
    m_stato->accesso.Sensori.avanza = *Sensore::diTasto(Qt::Key_F5);
    m_stato->accesso.Sensori.scegli = *Sensore::diTasto(Qt::Key_F6);
    // Choosing by hand and the automatic switch share F6, so the callback below can close the box
    // with the same key in both modes.
    m_stato->accesso.Sensori.automatico = *Sensore::diTasto(Qt::Key_F6);
    auto *s = apri(qint16(modo), "Il cane abbaia\r\n");
    s->turno()->UsaBottone(0);
    // The results are shared pointers copied into the callback, so they stay valid for it however
    // long it waits for a dialog.
    auto chiuso = std::make_shared<bool>(false);
    auto evidenziato = std::make_shared<bool>(false);
    quandoAppareDialogo([chiuso, evidenziato, modo](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        // The two scanning modes receive keys through different hidden widgets, which are looked
        // up by object name.
        const QString sink = modo == ModoScansioneManuale
                                 ? QStringLiteral("PictureScansioneManuale")
                                 : QStringLiteral("PictureScansioneAutomatica");
        KeySink *k = box ? box->findChild<KeySink *>(sink) : nullptr;
        auto *luce =
            box ? box->findChild<Evidenziatore *>(QStringLiteral("ShapeMessaggio")) : nullptr;
        // The keys are sent only once the receiver has the focus inside its window.
        if (k)
            (void)QTest::qWaitFor([k] { return k->window()->focusWidget() == k; });
        if (box && luce) {
            // The OK button is mapped into the box's coordinates, those of the highlight that is
            // the box's child, before checking that the highlight surrounds it.
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            *evidenziato = luce->isVisible() &&
                           luce->geometry().contains(QRect(ok->mapTo(box, QPoint()), ok->size()));
        }
        // Enter and Space go first and must leave the box open. Only then is F6 sent, and the
        // result is true only if that key made the difference.
        if (k) {
            tasto(k, Qt::Key_Return);
            tasto(k, Qt::Key_Space);
            const bool aperto = box->isVisible();
            tasto(k, Qt::Key_F6);
            *chiuso = aperto && !box->isVisible();
        }
        // Closes the box if the keys did not, since otherwise errore() would never return and the
        // test would hang.
        if (box && box->isVisible())
            box->reject();
    });
    Messaggi::errore(s, QStringLiteral("Devi usare tutte le parole"));
    QVERIFY(*evidenziato);
    QVERIFY(*chiuso);
}

// Opens an error box with a changed thickness setting and reads the border from the highlight
// inside the box.
void tst_Form8::messaggioConLaCorniceDellAlunno()
{
    // The highlight on a message box's button is as thick as the pupil's highlight.
    m_stato->accesso.SpessoreEvidenziazione = 2;
    auto *s = apri(ModoScansioneManuale, "Il cane abbaia\r\n");
    // The value -1 means that no highlight was found, and it cannot be mistaken for a real
    // thickness.
    auto bordo = std::make_shared<int>(-1);
    quandoAppareDialogo([bordo](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        auto *luce =
            box ? box->findChild<Evidenziatore *>(QStringLiteral("ShapeMessaggio")) : nullptr;
        if (luce)
            *bordo = luce->bordo();
        if (box)
            box->reject();
    });
    Messaggi::errore(s, QStringLiteral("Devi usare tutte le parole"));
    // The border is 4 at the base and grows by one kPassoSpessore for each unit of the setting,
    // here two.
    QCOMPARE(*bordo, 4 + 2 * Evidenziatore::kPassoSpessore);
}

void tst_Form8::sostaFinoAlMenu()
{
    // A pupil who only dwells leaves the exercise: resting on "Esci" of the menu bar asks
    // "Vuoi tornare al menù?", and resting on its Yes goes back to the menu.
    m_stato->accesso.SelezioneConSosta = true;
    // The shortest dwell allowed keeps the test quick, as two dwells are waited out in real time.
    m_stato->accesso.TempoSosta = ImpostazioniAccesso::kMinimaSosta;
    auto *s = apri(ModoMouse, "Il cane\r\n");
    // Pointer moves mean something only on a window that is really on the screen, so the test
    // waits for that first.
    QVERIFY(QTest::qWaitForWindowExposed(s));
    QVERIFY(s->sosta());
    auto visto = std::make_shared<QString>();
    quandoAppareDialogo([visto](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        // If some other window appears, it is closed, so the test fails on the count of returns
        // and does not block.
        if (!box) {
            w->close();
            return;
        }
        *visto = box->text();
        QAbstractButton *si = box->button(QMessageBox::Yes);
        // Only rests the pointer on Yes. There is no click in this test, so the answer has to come
        // from the dwell.
        puntaSu(si, si->rect().center());
    });
    // The pointer first goes to the middle of the screen, so that reaching the menu bar is a real
    // movement wherever the cursor was before.
    puntaSu(s, QPoint(s->width() / 2, s->height() / 2));
    QMenuBar *bar = s->menuBar();
    QAction *esci = s->cornice()->voce(CorniceEsercizio::Voce::Esci);
    puntaSu(bar, bar->actionGeometry(esci).center());
    // Nothing has happened yet at this point: the dwell, the question and the second dwell all run
    // inside the event loop that this wait keeps turning.
    QTRY_COMPARE_WITH_TIMEOUT(m_prova->navigazione.ritorni, 1, 10000);
    QCOMPARE(*visto, QStringLiteral("Vuoi tornare al menù?"));
}

void tst_Form8::uscitaColSensore_data()
{
    // The pupil's keys on "Vuoi tornare al menù?", whose buttons are Yes and No, as the keyboard
    // sends them to whatever holds the focus: "s" Space pressed and released, "i" Enter, "g" and
    // "r" Space going down and coming up, "p" an automatic step. Then whether the box said Yes.
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("tenendo");
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<bool>("torna");
    // The highlight starts on Yes, the first of two buttons. No step leaves it there, one step
    // brings it to No, and two bring it round to Yes again, as in "gppr".
    QTest::addRow("manuale, avanza e scegli")
        << int(ModoScansioneManuale) << false << "si" << false;
    QTest::addRow("manuale, scegli") << int(ModoScansioneManuale) << false << "i" << true;
    QTest::addRow("automatica, un passo") << int(ModoScansioneAutomatica) << false << "ps" << false;
    QTest::addRow("automatica, subito") << int(ModoScansioneAutomatica) << false << "s" << true;
    QTest::addRow("tenendo, un passo") << int(ModoScansioneAutomatica) << true << "gpr" << false;
    QTest::addRow("tenendo, due passi") << int(ModoScansioneAutomatica) << true << "gppr" << true;
    QTest::addRow("tenendo, breve") << int(ModoScansioneAutomatica) << true << "gr" << true;
}

void tst_Form8::uscitaColSensore()
{
    // The exit question over a scanning pupil's screen: the keys reach the box's own scanning,
    // never its default button, so the highlight moves as the pupil asks and the choice is the
    // one it stands on.
    QFETCH(int, modo);
    QFETCH(bool, tenendo);
    QFETCH(QString, tasti);
    QFETCH(bool, torna);
    // With this on, the highlight moves while the switch is held and the release makes the choice.
    // The rows marked "tenendo" use it.
    m_stato->accesso.ScansioneTenendo = tenendo;
    auto *s = apri(qint16(modo), "Il cane abbaia\r\n");
    QVERIFY(QTest::qWaitForWindowExposed(s));
    s->turno()->UsaBottone(0);
    auto chiuso = std::make_shared<bool>(false);
    auto fuoco = std::make_shared<QString>();
    quandoAppareDialogo([chiuso, fuoco, tasti](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        // The box has a scanner of its own, separate from that of the screen below. If it is
        // missing, the window is closed and `fuoco` stays empty, which fails the first check.
        auto *sc = box ? box->findChild<Scansione *>() : nullptr;
        if (!sc) {
            w->close();
            return;
        }
        (void)QTest::qWaitFor([box] {
            return qobject_cast<KeySink *>(QApplication::focusWidget()) != nullptr ||
                   !box->isVisible();
        });
        // The receiver's name is kept so the test can tell which widget the keys really went to.
        QWidget *f = QApplication::focusWidget();
        *fuoco = f ? f->objectName() : QString();
        // The focus is looked up again before each key, as a keyboard would find it, and the loop
        // stops as soon as the box has closed, so that no leftover key reaches the screen behind.
        for (const QChar c : tasti) {
            f = QApplication::focusWidget();
            if (!f || !box->isVisible())
                break;
            if (c == u's')
                tasto(f, Qt::Key_Space);
            else if (c == u'i')
                tasto(f, Qt::Key_Return);
            else if (c == u'g')
                invia(f, QEvent::KeyPress, Qt::Key_Space);
            else if (c == u'r')
                invia(f, QEvent::KeyRelease, Qt::Key_Space);
            else if (c == u'p')
                sc->tick();
        }
        *chiuso = !box->isVisible();
        // Comes after `chiuso` has been recorded, so a box closed by this line still counts as not
        // closed by the pupil.
        if (box->isVisible())
            box->reject();
    });
    // The exit question runs inside this call. When it returns, the callback has finished and its
    // results can be read.
    s->cornice()->voce(CorniceEsercizio::Voce::Esci)->trigger();
    QCOMPARE(*fuoco, modo == ModoScansioneManuale ? QStringLiteral("PictureScansioneManuale")
                                                  : QStringLiteral("PictureScansioneAutomatica"));
    QVERIFY(*chiuso);
    // Yes goes back to the menu once; No leaves the count at zero.
    QCOMPARE(m_prova->navigazione.ritorni, torna ? 1 : 0);
}

// Mouse and keyboard modes together. The font test reuses these rows.
void tst_Form8::esciChiedeInOgniModo_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("mouse") << int(ModoMouse);
    for (int m : modiTastiera())
        QTest::addRow("modo%d", m) << m;
}

// Answers No and then Yes to the exit question. No must leave the turn as it was, and scanning
// must stand still while the question is open.
void tst_Form8::esciChiedeInOgniModo()
{
    QFETCH(int, modo);
    auto *s = apri(qint16(modo), "Il cane\r\n");
    s->turno()->UsaBottone(0);
    auto fermo = std::make_shared<bool>(false);
    auto visto = std::make_shared<QString>();
    // Null in mouse mode, where there is no scanning to stop, so `fermo` is then true and the
    // check for resuming is skipped.
    Scansione *sc = s->scansione();
    quandoAppareDialogo([fermo, visto, sc](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        *fermo = !sc || !sc->attivo();
        *visto = box ? box->text() : QString();
        if (box)
            box->button(QMessageBox::No)->click();
        else
            w->close();
    });
    s->cornice()->voce(CorniceEsercizio::Voce::Esci)->trigger();
    QCOMPARE(*visto, QStringLiteral("Vuoi tornare al menù?"));
    QVERIFY(*fermo);
    QCOMPARE(m_prova->navigazione.ritorni, 0);
    // The word placed before the question is still there after No.
    QCOMPARE(s->turno()->ParoleUsate(), 1);
    if (sc)
        QVERIFY(sc->attivo());
    // Armed again, because the first callback served only the first box.
    rispondiAlMessaggio(QMessageBox::Yes);
    s->cornice()->voce(CorniceEsercizio::Voce::Esci)->trigger();
    QCOMPARE(m_prova->navigazione.ritorni, 1);
}

void tst_Form8::luceUgualeAlloSpento()
{
    // A highlight colour equal to the unlit one: the keys still place words, and the highlight
    // still shows by its outline.
    m_stato->impostazioni.ColoreScansione = 15724527; // #EFEFEF
    auto *s = apri(ModoScansioneManuale, "Il cane\r\nLa mamma\r\n", {0.0, 0.9});
    KeySink *k = s->scansione()->ricevitoreManuale();
    // In manual scanning Enter selects and Space moves on. The test sends the keys themselves,
    // since colour cannot tell here which button is lit.
    tasto(k, Qt::Key_Return);
    QCOMPARE(s->fraseCostruita()->text(), QStringLiteral(" Il"));
    QCOMPARE(s->turno()->indiceFrase(), 0);
    // The highlight stays on the word just placed until the next step, so button 0 still has the
    // outline and button 1 does not.
    QVERIFY(s->pulsanteParola(0)->styleSheet().contains(QStringLiteral("4px solid #000000")));
    QVERIFY(!s->pulsanteParola(1)->styleSheet().contains(QStringLiteral("4px solid")));
    tasto(k, Qt::Key_Space);
    tasto(k, Qt::Key_Return);
    tasto(k, Qt::Key_Return);
    QCOMPARE(s->punteggio()->NumeroEsatti(), 1);
    // A right answer does not change the sentence. The turn stays on index 0 until "Avanti" is
    // selected.
    QCOMPARE(s->turno()->indiceFrase(), 0);
    QVERIFY(s->pulsanteAvanti()->styleSheet().contains(QStringLiteral("4px solid #000000")));
    tasto(k, Qt::Key_Return);
    QCOMPARE(s->turno()->indiceFrase(), 1);
}

void tst_Form8::cambiaListaDopoUnTurnoGiusto_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("mouse") << int(ModoMouse);
    QTest::addRow("manuale") << int(ModoScansioneManuale);
}

void tst_Form8::cambiaListaDopoUnTurnoGiusto()
{
    // A new list on a finished turn: its first sentence can be checked at once.
    QFETCH(int, modo);
    auto *s = apri(qint16(modo), "Il cane\r\n");
    // Places the words through the turn object, which works the same in both modes; how words are
    // chosen is not the matter here.
    s->turno()->UsaBottone(0);
    s->turno()->UsaBottone(1);
    QTest::mouseClick(s->pulsanteConferma(), Qt::LeftButton);
    QVERIFY(s->cornice()->avantiAcceso());
    const QString nuova = m_prova->dir.filePath(QStringLiteral("nuova.txt"));
    scriviFixture(nuova, "La mamma cucina\r\n");
    // Armed first, because the menu command opens a file dialog that blocks until a file is
    // chosen.
    scegliNelProssimoDialogo(nuova);
    s->cornice()->voce(CorniceEsercizio::Voce::CambiaLista)->trigger();
    // The chosen file also becomes the list kept in the settings, not just the one on the screen.
    QCOMPARE(m_stato->impostazioni.PercorsoFrasiDaOrdinare, nuova);
    QCOMPARE(s->frasi().size(), 1);
    QCOMPARE(s->pulsanteParola(0)->didascalia(), QStringLiteral("La"));
    QVERIFY(!s->cornice()->avantiAcceso());
    QVERIFY(!s->pulsanteAvanti()->isEnabled());
    QVERIFY(s->pulsanteConferma()->isEnabled());
    // A new list puts "Conferma" back to its starting state for the mode: visible with the mouse,
    // hidden when scanning.
    QCOMPARE(s->pulsanteConferma()->isVisible(), modo == ModoMouse);
    if (modo == ModoMouse) {
        for (int i : {0, 1, 2})
            QTest::mouseClick(s->pulsanteParola(i), Qt::LeftButton);
        QTest::mouseClick(s->pulsanteConferma(), Qt::LeftButton);
    } else {
        QVERIFY(s->scansione()->attivo());
        KeySink *k = s->scansione()->ricevitoreManuale();
        // Each round places a word and steps on. After the third Enter the highlight is already on
        // "Conferma", so the third Space takes it to "Ricomincia".
        for (int j = 0; j < 3; ++j) {
            tasto(k, Qt::Key_Return);
            tasto(k, Qt::Key_Space);
        }
        QCOMPARE(s->turno()->evidenziato(), Scelta::Ricomincia);
        // One step from "Ricomincia" returns to "Conferma", as no free word is left, and Enter
        // then checks the sentence.
        tasto(k, Qt::Key_Space);
        tasto(k, Qt::Key_Return);
    }
    // Changing the list keeps the score: one right answer from the old list and one from the new.
    QCOMPARE(s->punteggio()->NumeroEsatti(), 2);
    QCOMPARE(s->cornice()->report().testo().split(QStringLiteral("\r\n")).last(),
             QStringLiteral(" La mamma cucina"));
}

// An empty line and one of blanks give no sentence at all. The screen then shows a message and no
// word buttons, and the keys must do nothing.
void tst_Form8::listaSenzaFrasi()
{
    auto *s = apri(ModoScansioneManuale, "\r\n   \r\n");
    QVERIFY(s->messaggio()->isVisible());
    QVERIFY(s->messaggio()->text().contains(QStringLiteral("Modifica archivio in uso")));
    for (int i = 0; i < 12; ++i)
        QVERIFY(!s->pulsanteParola(i)->isVisible());
    QVERIFY(!s->pulsanteRicomincia()->isVisible());
    QVERIFY(!s->pulsanteConferma()->isVisible());
    KeySink *k = s->scansione()->ricevitoreManuale();
    tasto(k, Qt::Key_Space);
    tasto(k, Qt::Key_Return);
    QCOMPARE(s->punteggio()->NumeroErrati(), 0);
    QCOMPARE(s->punteggio()->NumeroEsatti(), 0);
}

void tst_Form8::dimensioni_data()
{
    QTest::addColumn<QSize>("dimensione");
    QTest::addRow("1024x768") << QSize(1024, 768);
    QTest::addRow("1920x1080") << QSize(1920, 1080);
}

void tst_Form8::dimensioni()
{
    QFETCH(QSize, dimensione);
    // Mixes short words with two long ones: one of 18 letters, which must stay whole, and one of
    // 26, which may be broken over lines.
    auto *s = apri(ModoScansioneManuale,
                   "Il PRECIPITEVOLISSIMEVOLMENTE cane del nonno dorme straordinariamente sotto il "
                   "tavolo della grande cucina\r\n");
    // The screen opens at full size, so it is made a normal window before the resize. The events
    // are then processed to let the layout settle before anything is measured.
    s->showNormal();
    s->resize(dimensione);
    QCoreApplication::processEvents();
    const QWidget *sup = s->centralWidget();
    // Three rows of four, each about a quarter of the width; the sentence across the top.
    QVERIFY(qAbs(double(s->pulsanteParola(0)->width()) / sup->width() - 0.2375) < 0.01);
    // Button 4 starts the second row, so it lines up with button 0 and lies below button 3, the
    // last of the first row.
    QCOMPARE(s->pulsanteParola(4)->x(), s->pulsanteParola(0)->x());
    QVERIFY(s->pulsanteParola(4)->y() > s->pulsanteParola(3)->geometry().bottom());
    // Buttons 8 and 11 are the two ends of the third row; "Ricomincia" and "Avanti" stand in the
    // same columns in the row beneath.
    QCOMPARE(s->pulsanteParola(11)->x(), s->pulsanteAvanti()->x());
    QCOMPARE(s->pulsanteRicomincia()->x(), s->pulsanteParola(8)->x());
    QVERIFY(s->pulsanteRicomincia()->y() > s->pulsanteParola(8)->geometry().bottom());
    QVERIFY(s->fraseCostruita()->width() > sup->width() * 0.95);
    // The font grows with the height, from 14.25 points at 560 pixels, with a tenth allowed for
    // rounding. A surface 840 high must give more than 14.25 x 0.9 x 1.5, about 19.2 points.
    QVERIFY(s->pulsanteParola(0)->font().pointSizeF() > 14.25 * 0.9 * sup->height() / 560.0);
    // Every word is whole on its button, a long one too; one longer than any line is broken but
    // never cut short.
    for (int i = 0; i < 12; ++i) {
        const EtichettaAdattata::Disposizione d = s->pulsanteParola(i)->etichetta()->disposizione();
        const QString parola = s->pulsanteParola(i)->didascalia();
        QVERIFY2(!d.troncato, qPrintable(parola));
        // Only a word of more than twenty letters may be broken, so the one of 18 has to fit on a
        // line even at the smaller size.
        QVERIFY2(!d.paroleSpezzate || parola.size() > 20, qPrintable(parola));
        QVERIFY(s->pulsanteParola(i)->rect().contains(
            s->pulsanteParola(i)->etichetta()->geometry().adjusted(0, 0, -1, -1)));
    }
    KeySink *k = s->scansione()->ricevitoreManuale();
    for (int j = 0; j < 12; ++j) {
        tasto(k, Qt::Key_Return);
        tasto(k, Qt::Key_Space);
    }
    QCOMPARE(s->turno()->ParoleUsate(), 12);
    // The sentence label has to show the words placed without cutting them, long ones included.
    QVERIFY(!s->fraseCostruita()->disposizione().troncato);
}

void tst_Form8::testoSullaLuce_data() { righeColoriEvidenziazione(); }

// Checks that the text on the highlight takes the colour given for that background, on a word's
// label, on its outline and on a plain button.
void tst_Form8::testoSullaLuce()
{
    QFETCH(double, colore);
    QFETCH(QColor, testo);
    m_stato->impostazioni.ColoreScansione = colore;
    auto *s = apri(ModoFrecce, "Il cane\r\n");
    QCOMPARE(Colori::sfondoDi(s->pulsanteParola(0)), Colori::daPacked(colore));
    QCOMPARE(s->pulsanteParola(0)->etichetta()->palette().color(QPalette::WindowText), testo);
    // An unlit word stays black whatever the highlight colour is.
    QCOMPARE(s->pulsanteParola(1)->etichetta()->palette().color(QPalette::WindowText),
             QColor(Qt::black));
    QVERIFY(s->pulsanteParola(0)->styleSheet().contains(QStringLiteral("solid ") + testo.name()));
    // One step left from the first word goes round to "Ricomincia", a plain button, whose text
    // colour is set in its style sheet and not in a label's palette.
    tasto(s->scansione()->ricevitoreFrecce(), Qt::Key_Left);
    QVERIFY(
        s->pulsanteRicomincia()->styleSheet().contains(QStringLiteral("color: ") + testo.name()));
}

void tst_Form8::azzeraConteggio()
{
    auto *s = apri(ModoMouse, "Il cane\r\n");
    QTest::mouseClick(s->pulsanteParola(1), Qt::LeftButton);
    QTest::mouseClick(s->pulsanteParola(0), Qt::LeftButton);
    QTest::mouseClick(s->pulsanteConferma(), Qt::LeftButton);
    // The same wrong sentence is confirmed twice on purpose. "Conferma" stays enabled after an
    // error, and each press counts and is reported.
    QTest::mouseClick(s->pulsanteConferma(), Qt::LeftButton);
    QCOMPARE(s->punteggio()->NumeroErrati(), 2);
    s->cornice()->voce(CorniceEsercizio::Voce::Azzera)->trigger();
    QCOMPARE(s->punteggio()->NumeroErrati(), 0);
    QCOMPARE(s->cornice()->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
    // Resetting clears the counters and their panel but not the report, where both wrong answers
    // remain.
    QCOMPARE(s->cornice()->report().testo().count(QStringLiteral("     *  cane Il")), 2);
}

void tst_Form8::paroleNelCarattereDelPulsante_data() { esciChiedeInOgniModo_data(); }

void tst_Form8::paroleNelCarattereDelPulsante()
{
    // The words keep the buttons' bold font through a new deal and every move of the highlight.
    QFETCH(int, modo);
    auto *s = apri(qint16(modo), "Il cane abbaia\r\n");
    // Checks that the label inside each button is bold and has the button's own size. A failed
    // check returns from the lambda only, but Qt Test still records the failure.
    const auto controlla = [s] {
        for (int i = 0; i < 3; ++i) {
            const QFont f = s->pulsanteParola(i)->etichetta()->font();
            QVERIFY(f.bold());
            QCOMPARE(f.pointSizeF(), s->pulsanteParola(i)->font().pointSizeF());
        }
    };
    controlla();
    // The mouse is used in the keyboard modes too, to place a word and deal again before the fonts
    // are compared.
    QTest::mouseClick(s->pulsanteParola(1), Qt::LeftButton);
    QTest::mouseClick(s->pulsanteRicomincia(), Qt::LeftButton);
    controlla();
    if (s->scansione()) {
        const Pupillo p{s->scansione(), qint16(modo)};
        p.successivo();
        p.successivo();
        controlla();
    }
    // The resize changes the size of the button font, and the labels must follow it.
    s->showNormal();
    s->resize(1920, 1080);
    QCoreApplication::processEvents();
    controlla();
}

// The rows are built before the screen exists, so each carries a function that picks its control
// from the Form8 opened later by the test.
void tst_Form8::nomiAccessibili_data()
{
    Nomi::colonne();
    const auto riga = &Nomi::riga;
    riga("schermo", "RIORDINA LA FRASE", "", [](Form8 &s) -> QWidget * { return &s; });
    riga("frase costruita", "La frase da costruire", "",
         [](Form8 &s) -> QWidget * { return s.fraseCostruita(); });
    // The word buttons carry no text of their own: each is named by its word.
    riga("prima parola", "Il", "", [](Form8 &s) -> QWidget * { return s.pulsanteParola(0); });
    riga("ultima parola", "abbaia", "", [](Form8 &s) -> QWidget * { return s.pulsanteParola(2); });
    riga("ricomincia", "Ricomincia", "",
         [](Form8 &s) -> QWidget * { return s.pulsanteRicomincia(); });
    riga("conferma", "Conferma", "", [](Form8 &s) -> QWidget * { return s.pulsanteConferma(); });
    riga("avanti", "Avanti", "", [](Form8 &s) -> QWidget * { return s.pulsanteAvanti(); });
}

// What a screen reader is told about each control of the screen.
void tst_Form8::nomiAccessibili()
{
    auto *s = apri(ModoMouse, "Il cane abbaia\r\n");
    Nomi::verifica(*s);
}

void tst_Form8::nomiSeguonoLaFraseCostruita()
{
    // The sentence is named by the words placed so far; a word placed is a used button.
    auto *s = apri(ModoMouse, "Il cane abbaia\r\n");
    // Placing two words changes three names at once: the sentence, the used buttons, and nothing
    // on the word still free. "Ricomincia" then brings back the name of the empty sentence.
    QTest::mouseClick(s->pulsanteParola(0), Qt::LeftButton);
    QTest::mouseClick(s->pulsanteParola(1), Qt::LeftButton);
    // As the label shows it, each word after a blank.
    QCOMPARE(nomeLetto(s->fraseCostruita()), QStringLiteral(" Il cane"));
    QCOMPARE(nomeLetto(s->pulsanteParola(0)), QStringLiteral("Parola gi\u00E0 usata"));
    QCOMPARE(nomeLetto(s->pulsanteParola(2)), QStringLiteral("abbaia"));
    QTest::mouseClick(s->pulsanteRicomincia(), Qt::LeftButton);
    QCOMPARE(nomeLetto(s->fraseCostruita()), QStringLiteral("La frase da costruire"));
}

// The class is declared in a .cpp file, so its generated moc code has to be included here. Test
// bodies may still follow, as the declaration above is all that main() and moc need.
QTEST_MAIN(tst_Form8)
#include "tst_form8.moc"

void tst_Form8::senzaTogli()
{
    // Off, as a new pupil has it: the screen has no such button, in any mode.
    for (qint16 modo : {ModoMouse, ModoScansioneManuale}) {
        // The setting is left untouched, and each screen is closed before the next mode opens its
        // own.
        auto *s = apri(modo, "Il cane\r\n");
        QVERIFY(!s->pulsanteTogli());
        // Searches by object name as well, to show that the button was not created at all, rather
        // than created and hidden.
        QVERIFY(!s->findChild<QPushButton *>(QStringLiteral("TogliUltimaParola")));
        QVERIFY(!s->turno()->conTogli());
        s->close();
    }
}

// Takes back a wrong last word with the mouse, then finishes the sentence. The mistake is mended
// before the check, so it must not be counted.
void tst_Form8::togliColMouse()
{
    m_stato->accesso.TogliUltimaParola = true;
    auto *s = apri(ModoMouse, "Il cane abbaia\r\n");
    QPushButton *togli = s->pulsanteTogli();
    QVERIFY(togli);
    QVERIFY(togli->isVisible());
    // The button is there from the start but is enabled only while there is a placed word to take
    // back.
    QVERIFY(!togli->isEnabled());
    QCOMPARE(nomeLetto(togli), QStringLiteral("Togli l'ultima parola"));
    // In the free place of the bottom row, between "Conferma" and "Avanti".
    QCOMPARE(togli->y(), s->pulsanteConferma()->y());
    QVERIFY(togli->x() >= s->pulsanteConferma()->geometry().right());
    QVERIFY(togli->geometry().right() <= s->pulsanteAvanti()->x());
    // Places "Il" and "abbaia", skipping "cane", so the last word is the wrong one.
    QTest::mouseClick(s->pulsanteParola(0), Qt::LeftButton);
    QTest::mouseClick(s->pulsanteParola(2), Qt::LeftButton);
    QVERIFY(togli->isEnabled());
    QCOMPARE(s->fraseCostruita()->text(), QStringLiteral(" Il abbaia"));
    QTest::mouseClick(togli, Qt::LeftButton);
    QCOMPARE(s->fraseCostruita()->text(), QStringLiteral(" Il"));
    // The word taken back returns to the button it came from, not to the first free one.
    QCOMPARE(s->pulsanteParola(2)->didascalia(), QStringLiteral("abbaia"));
    QVERIFY(s->pulsanteParola(2)->isEnabled());
    QTest::mouseClick(s->pulsanteParola(1), Qt::LeftButton);
    QTest::mouseClick(s->pulsanteParola(2), Qt::LeftButton);
    QTest::mouseClick(s->pulsanteConferma(), Qt::LeftButton);
    QCOMPARE(s->punteggio()->NumeroEsatti(), 1);
    QCOMPARE(s->punteggio()->NumeroErrati(), 0);
    // After the right answer the words can no longer be taken back, although three are placed.
    QVERIFY(!togli->isEnabled());
}

void tst_Form8::togliConLaTastiera_data() { turnoConLaTastiera_data(); }

void tst_Form8::togliConLaTastiera()
{
    // A wrong last word mended with the switches: the choice lights as the others do, and is
    // read by its name.
    QFETCH(int, modo);
    // Adds a stop to the scanning round. From the words it comes after "Ricomincia", but only once
    // a word has been placed and the button is enabled.
    m_stato->accesso.TogliUltimaParola = true;
    auto *s = apri(qint16(modo), "Il cane\r\n");
    TurnoOrdine *t = s->turno();
    const Pupillo p{s->scansione(), qint16(modo)};
    const QColor luce = Colori::daPacked(m_stato->impostazioni.ColoreScansione);
    QPushButton *togli = s->pulsanteTogli();
    QVERIFY(togli);
    QVERIFY(!togli->isEnabled());
    p.successivo();
    p.seleziona(); // "cane"
    p.successivo(); // over the placed word to "Ricomincia"
    QCOMPARE(t->evidenziato(), Scelta::Ricomincia);
    p.successivo();
    QCOMPARE(s->sceltaEvidenziata(), togli);
    QCOMPARE(Colori::sfondoDi(togli), luce);
    QCOMPARE(Colori::sfondoDi(s->pulsanteRicomincia()), kSpento);
    QVERIFY(togli->isEnabled());
    // This takes back the only word. The button is disabled again and cannot keep the highlight,
    // which goes to the first word.
    p.seleziona();
    QCOMPARE(s->fraseCostruita()->text(), QString());
    QVERIFY(!togli->isEnabled());
    QCOMPARE(Colori::sfondoDi(togli), kSpento);
    QCOMPARE(Colori::sfondoDi(s->pulsanteParola(0)), luce);
    p.seleziona(); // "Il"
    p.successivo();
    p.seleziona(); // "cane": on to "Conferma"
    QVERIFY(s->pulsanteConferma()->isVisible());
    // With "Conferma" lit, one step reaches this button directly, without passing over
    // "Ricomincia".
    p.successivo();
    QCOMPARE(s->sceltaEvidenziata(), togli);
    p.seleziona();
    // A word is free again, so the sentence is incomplete and "Conferma" is hidden as before the
    // last placement.
    QVERIFY(!s->pulsanteConferma()->isVisible());
    QCOMPARE(s->fraseCostruita()->text(), QStringLiteral(" Il"));
    // One word is still placed, so this time the button stays enabled and keeps the highlight. The
    // step from it skips the used "Il".
    p.successivo(); // from "Togli l'ultima parola" round to "cane"
    p.seleziona();
    p.seleziona(); // "Conferma"
    QCOMPARE(s->punteggio()->NumeroEsatti(), 1);
    QCOMPARE(s->punteggio()->NumeroErrati(), 0);
    QCOMPARE(Colori::sfondoDi(togli), kSpento);
}

void tst_Form8::togliNeiGruppi()
{
    // Group scanning: a group of its own, framed and read by its name.
    m_stato->accesso.ScansioneAGruppi = true;
    m_stato->accesso.TogliUltimaParola = true;
    auto *s = apri(ModoScansioneManuale, "a b c d e f g\r\n");
    TurnoOrdine *t = s->turno();
    const Pupillo p{s->scansione(), ModoScansioneManuale};
    // Two rows of words, "Ricomincia" and the take-back button make four groups, numbered 0 to 3.
    QCOMPARE(t->gruppi().numeroGruppi(), 4);
    p.seleziona();
    p.seleziona(); // "a"
    // Steps to the last group, with a limit so that a group that never comes up fails the test.
    for (int passi = 0; t->gruppoEvidenziato() != 3; ++passi) {
        QVERIFY(passi < 4);
        p.successivo();
    }
    QCOMPARE(nomeLetto(s->sceltaEvidenziata()),
             QStringLiteral("quarto gruppo: Togli l'ultima parola"));
    QVERIFY(s->evidenziatoreGruppo()->geometry().contains(s->pulsanteTogli()->geometry()));
    // Without the way out, the first select only enters the group of one, and the second takes "a"
    // back.
    p.seleziona();
    QCOMPARE(s->sceltaEvidenziata(), s->pulsanteTogli());
    p.seleziona();
    QCOMPARE(s->fraseCostruita()->text(), QString());
    QCOMPARE(s->pulsanteParola(0)->didascalia(), QStringLiteral("a"));
    // With the sentence empty again the highlight returns to the first row, as it does after
    // "Ricomincia".
    QCOMPARE(t->gruppoEvidenziato(), 0);
}
