/*
 * Checks the frame that surrounds an exercise: its score panels, report, menu entries and "avanti"
 * button, on mouse screens and on scanning ones. Before each test a fresh context is made, and the
 * test builds a SchermoProva on it, a real window with the frame opened inside. The tests then act
 * as an exercise or a teacher would, by reporting answers, ending turns and triggering menu
 * entries, and compare what the frame shows with the score, the scanner and the recorded requests.
 * Where a message box may open, its answer must be armed before the entry is triggered, since the
 * box holds up the call until it is closed.
 */
#include "core/statoapplicazione.h"
#include "frame/cambialista.h"
#include "frame/contestoesercizio.h"
#include "frame/corniceesercizio.h"
#include "frame/pannellocoprente.h"
#include "helpers/contestoprova.h"
#include "helpers/dialoghi.h"
#include "helpers/nomeletto.h"
#include "helpers/nomiaccessibili.h"
#include "helpers/punteggio.h"
#include "helpers/schermi.h"
#include "input/keysink.h"
#include "input/scansione.h"
#include "platform/colori.h"
#include "platform/schermo.h"

#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

// A small exercise screen standing inside the frame.
struct SchermoProva {
    // The order matters: the scanner must exist before the configuration that carries its pointer,
    // and the configuration before the frame. The scanner starts last, once the frame is open and
    // the window shown.
    SchermoProva(ContestoEsercizio &c, bool scansione, ModoInput modo = ModoScansioneAutomatica,
                 bool chiedi = false)
    {
        finestra = new QMainWindow;
        // The window deletes itself when closed. This struct has no destructor, so a window stays
        // open after the SchermoProva that made it has gone out of scope.
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        auto *superficie = new QWidget(finestra);
        finestra->setCentralWidget(superficie);
        ConfigCornice cfg;
        cfg.titoloReport = QStringLiteral("      PROVA ");
        cfg.schermoScansione = scansione;
        // A mouse screen asks before leaving whatever `chiedi` says, while a scanning one asks
        // only on request: (scansione, chiedi) gives true for (false, false), false for (true,
        // false) and true for (true, true).
        cfg.chiediUscita = !scansione || chiedi;
        if (scansione) {
            scan = new Scansione(superficie, modo, 4);
            cfg.scansione = scan;
        }
        cfg.voceCambiaLista = didascaliaCambiaLista(false);
        cornice = new CorniceEsercizio(finestra, superficie, c, cfg);
        cornice->apri();
        finestra->resize(800, 600);
        finestra->show();
        if (scan)
            scan->avvia();
    }
    // Goes null by itself when the window is destroyed; the two plain pointers below do not, so
    // they are good only while the window lives.
    QPointer<QMainWindow> finestra;
    Scansione *scan = nullptr;
    CorniceEsercizio *cornice = nullptr;
};

using Nomi = NomiAccessibili<CorniceEsercizio>;

} // namespace

// Qt Test runs each private slot as a test, with init() and cleanup() around every one and around
// every row of a table. A slot ending in _data fills the table for the test of the same name.
class tst_Cornice : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void pannelliAllAvvio();
    void reportEsatto();
    void azzera();
    void esciMouse_data();
    void esciMouse();
    void esciScansione();
    void esciScansioneChiedeAFermo();
    void reportCopreLaFinestra_data();
    void reportCopreLaFinestra();
    void timerFermoColReport();
    void avantiMouse();
    void avantiScansioneNonDipendeDalColore();
    void contatoreSatura_data();
    void contatoreSatura();
    void punteggioDelloSchermo();
    void suoni();
    void suoniSpenti();
    void cambiaListaChiesto();
    void vociDelMenu();
    void avantiSempreLeStesseIcone();
    void nomiAccessibili_data();
    void nomiAccessibili();
    void nomiDelPunteggioSeguonoIConti();

  private:
    // Owns the state and the context; the two pointers below look inside it and are renewed
    // together with it in init().
    std::unique_ptr<ContestoProva> m_prova;
    StatoApplicazione *m_stato = nullptr;
    ContestoEsercizio *m_contesto = nullptr;
};

void tst_Cornice::init()
{
    // A new context for each test and each row, so settings, score and recorded sounds or requests
    // never carry over from one to the next.
    m_prova = std::make_unique<ContestoProva>();
    m_stato = &m_prova->stato;
    m_contesto = &m_prova->contesto;
}

// The screens were given the context by reference, so they are closed here, before the next init()
// replaces it.
void tst_Cornice::cleanup() { chiudiSchermi(); }

void tst_Cornice::pannelliAllAvvio()
{
    // Counted before the screen exists: the panels must still start from 0, because opening the
    // frame resets the shared score. Tests that need a starting count therefore set it after
    // building the screen.
    contaGiusti(m_stato->punteggio, 4);
    SchermoProva s(*m_contesto, false);
    QCOMPARE(s.cornice->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 0"));
    QCOMPARE(s.cornice->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
    QCOMPARE(s.cornice->report().testo(), QStringLiteral("      PROVA \r\n"));
    QVERIFY(!s.cornice->reportVisibile());
    QVERIFY(!s.cornice->avantiAbilitato());
}

void tst_Cornice::reportEsatto()
{
    SchermoProva s(*m_contesto, false);
    s.cornice->esito(false, QStringLiteral("    *** Errore "));
    s.cornice->esito(true, QStringLiteral("Il cane abbaia"));
    s.cornice->esito(true, QStringLiteral("La mamma cucina"));
    // The title ends with its own line break, and each answer is then added with a break in front
    // of it. This gives the empty line after the title and leaves no break after the last
    // sentence.
    QCOMPARE(
        s.cornice->report().testo(),
        QStringLiteral("      PROVA \r\n\r\n    *** Errore \r\nIl cane abbaia\r\nLa mamma cucina"));
    QCOMPARE(s.cornice->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 2"));
    QCOMPARE(s.cornice->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    s.cornice->mostraReport();
    // The text widget gives back its paragraphs separated by a bare \n, while the report itself
    // keeps \r\n.
    QCOMPARE(s.cornice->testoReport()->toPlainText(),
             QStringLiteral("      PROVA \n\n    *** Errore \nIl cane abbaia\nLa mamma cucina"));
}

void tst_Cornice::azzera()
{
    SchermoProva s(*m_contesto, false);
    for (int i = 0; i < 3; ++i)
        s.cornice->esito(true, QStringLiteral("giusta"));
    for (int i = 0; i < 2; ++i)
        s.cornice->esito(false, QStringLiteral("sbagliata"));
    // Resetting touches the counts alone: the report must come out identical, with its 3 + 2 = 5
    // rows. The title is not counted as a row.
    const QString prima = s.cornice->report().testo();
    s.cornice->voce(CorniceEsercizio::Voce::Azzera)->trigger();
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), 0);
    QCOMPARE(m_stato->punteggio.NumeroErrati(), 0);
    QCOMPARE(s.cornice->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 0"));
    QCOMPARE(s.cornice->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
    QCOMPARE(s.cornice->report().testo(), prima);
    QCOMPARE(s.cornice->report().righe(), 5);
}

void tst_Cornice::esciMouse_data()
{
    QTest::addColumn<bool>("si");
    QTest::addRow("no") << false;
    QTest::addRow("si") << true;
}

void tst_Cornice::esciMouse()
{
    QFETCH(bool, si);
    SchermoProva s(*m_contesto, false);
    m_prova->navigazione.segui(s.cornice, s.finestra);
    s.cornice->esito(true, QStringLiteral("frase"));
    // Armed first, because trigger() returns only when the question has been answered; the
    // watcher's timer fires inside the box's own event loop.
    auto visto = rispondiAlMessaggio(si ? QMessageBox::Yes : QMessageBox::No);
    s.cornice->voce(CorniceEsercizio::Voce::Esci)->trigger();
    QVERIFY(visto->visto);
    QCOMPARE(visto->testo, QStringLiteral("Vuoi tornare al menù?"));
    QCOMPARE(visto->titolo, QStringLiteral("Lessivo"));
    QCOMPARE(visto->icona, QMessageBox::Question);
    // After Yes there is one request to go back and the score is cleared; after No there is no
    // request, and the one right answer stays in the score and in the report.
    QCOMPARE(m_prova->navigazione.ritorni, si ? 1 : 0);
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), si ? 0 : 1);
    if (!si)
        QCOMPARE(s.cornice->report().righe(), 1);
}

void tst_Cornice::esciScansioneChiedeAFermo()
{
    // A scanning screen that asks before leaving (word order): the highlight stands still while
    // the question is open, and goes on after No.
    SchermoProva s(*m_contesto, true, ModoScansioneAutomatica, true);
    m_prova->navigazione.segui(s.cornice, s.finestra);
    bool fermoDuranteLaDomanda = false;
    // Runs while the question is open, so the scanner is sampled at that very moment and judged
    // after trigger() returns. The flag starts false, so the test also fails if no question
    // appears.
    quandoAppareDialogo([&](QWidget *w) {
        fermoDuranteLaDomanda = !s.scan->attivo();
        // The watcher leaves closing the box to this function; without the click the modal loop
        // would keep trigger() from returning.
        if (auto *box = qobject_cast<QMessageBox *>(w))
            box->button(QMessageBox::No)->click();
    });
    s.cornice->voce(CorniceEsercizio::Voce::Esci)->trigger();
    QVERIFY(fermoDuranteLaDomanda);
    QVERIFY(s.scan->attivo());
    QCOMPARE(m_prova->navigazione.ritorni, 0);
}

void tst_Cornice::esciScansione()
{
    SchermoProva s(*m_contesto, true);
    m_prova->navigazione.segui(s.cornice, s.finestra);
    s.cornice->esito(true, QStringLiteral("frase"));
    // No box is expected here. The answer is armed all the same, so that an unwanted question
    // would be closed and recorded in `visto` instead of holding up the test.
    auto visto = rispondiAlMessaggio(QMessageBox::No);
    s.cornice->voce(CorniceEsercizio::Voce::Esci)->trigger();
    QCOMPARE(m_prova->navigazione.ritorni, 1);
    QVERIFY(!visto->visto);
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), 1); // the next screen resets it while it loads
}

void tst_Cornice::reportCopreLaFinestra_data()
{
    QTest::addColumn<QSize>("dimensione");
    QTest::addRow("1024x768") << QSize(1024, 768);
    QTest::addRow("1920x1080") << QSize(1920, 1080);
    // Smaller than the 800x600 the window is first given, so the report is tried on a shrunk
    // window too.
    QTest::addRow("piccola") << QSize(400, 300);
}

void tst_Cornice::reportCopreLaFinestra()
{
    QFETCH(QSize, dimensione);
    SchermoProva s(*m_contesto, false);
    s.finestra->resize(dimensione);
    s.cornice->voce(CorniceEsercizio::Voce::Completati)->trigger();
    QVERIFY(s.cornice->reportVisibile());
    // Compared with the rectangle of the whole window, not of its central widget: the report
    // covers the menu bar as well.
    QCOMPARE(s.cornice->pannelloReport()->geometry(), s.finestra->rect());
    // On top: what stands at the centre of the window is the report frame or one of its parts.
    QWidget *sotto = s.finestra->childAt(s.finestra->rect().center());
    // childAt() gives the innermost visible child at that point, which may be the report's text
    // rather than the frame around it; both mean that the report is on top.
    QVERIFY(sotto == s.cornice->pannelloReport() ||
            s.cornice->pannelloReport()->isAncestorOf(sotto));
    // Resized while the report is open: it must follow the window, for example from 400x300 to
    // 500x350.
    s.finestra->resize(dimensione + QSize(100, 50));
    QCOMPARE(s.cornice->pannelloReport()->geometry(), s.finestra->rect());
    s.cornice->pulsanteChiudi()->click();
    QVERIFY(!s.cornice->reportVisibile());
}

void tst_Cornice::timerFermoColReport()
{
    SchermoProva s(*m_contesto, true);
    // A widget has the keyboard focus only in the active window, so without this wait the
    // hasFocus() checks below would say nothing about the frame.
    QApplication::setActiveWindow(s.finestra);
    QVERIFY(QTest::qWaitForWindowActive(s.finestra));
    // One step made by hand instead of waiting for the timer; after it the receiver of the
    // automatic mode holds the focus.
    s.scan->tick();
    QVERIFY(s.scan->ricevitoreAutomatico()->hasFocus());
    QVERIFY(s.scan->attivo());
    s.cornice->voce(CorniceEsercizio::Voce::Completati)->trigger();
    QVERIFY(!s.scan->attivo());
    // No key reaches the exercise under the report.
    QVERIFY(!s.scan->ricevitoreAutomatico()->hasFocus());
    // Closing the report must undo both effects of opening it: the scanner runs again and its
    // receiver gets the focus back.
    s.cornice->pulsanteChiudi()->click();
    QVERIFY(s.scan->attivo());
    QVERIFY(s.scan->ricevitoreAutomatico()->hasFocus());
}

void tst_Cornice::avantiMouse()
{
    SchermoProva s(*m_contesto, false);
    QSignalSpy premuto(s.cornice, &CorniceEsercizio::avantiPremuto);
    QVERIFY(!s.cornice->pulsanteAvanti()->isEnabled());
    s.cornice->completaTurno();
    QVERIFY(s.cornice->pulsanteAvanti()->isEnabled());
    s.cornice->pulsanteAvanti()->click();
    QCOMPARE(premuto.count(), 1);
    // The click puts the button out again, so a turn can be passed only once: another
    // completaTurno() is needed before the next click counts.
    QVERIFY(!s.cornice->pulsanteAvanti()->isEnabled());
}

void tst_Cornice::avantiScansioneNonDipendeDalColore()
{
    // A highlight colour equal to the unlit colour must not make "avanti" look lit to the logic.
    m_stato->impostazioni.ColoreScansione = 15724527; // #EFEFEF
    SchermoProva s(*m_contesto, true);
    QVERIFY(!s.cornice->avantiAcceso());
    QCOMPARE(Colori::sfondoDi(s.cornice->pulsanteAvanti()), QColor(0xEF, 0xEF, 0xEF));
    s.cornice->completaTurno();
    QVERIFY(s.cornice->avantiAcceso());
    // On a scanning screen "avanti" is lit but stays disabled for the mouse, unlike in
    // avantiMouse(); whether it is lit must be asked of avantiAcceso(), not of isEnabled().
    QVERIFY(!s.cornice->pulsanteAvanti()->isEnabled());
    s.cornice->riprendiTurno();
    QVERIFY(!s.cornice->avantiAcceso());

    // Red sits in the lowest byte of the number, so 255 (0x0000FF) becomes QColor(255, 0, 0). The
    // setting is changed before a second screen is built to show it.
    m_stato->impostazioni.ColoreScansione = 255;
    SchermoProva r(*m_contesto, true);
    r.cornice->completaTurno();
    QCOMPARE(Colori::sfondoDi(r.cornice->pulsanteAvanti()), QColor(255, 0, 0));
}

void tst_Cornice::contatoreSatura_data()
{
    QTest::addColumn<bool>("giusto");
    QTest::addRow("esatti") << true;
    QTest::addRow("errati") << false;
}

void tst_Cornice::contatoreSatura()
{
    // Each count stays at the top of 16 bits instead of wrapping round to a negative score.
    QFETCH(bool, giusto);
    SchermoProva s(*m_contesto, false);
    Punteggio &p = m_stato->punteggio;
    // Starts one short of the top: the first answer brings 32766 to 32767, and the second must
    // leave it there. The other count must stay at 0. The start is set after the screen is built,
    // as opening resets the score.
    if (giusto)
        contaGiusti(p, 32766);
    else
        contaErrati(p, 32766);
    s.cornice->esito(giusto, QString());
    s.cornice->esito(giusto, QString());
    QCOMPARE(giusto ? p.NumeroEsatti() : p.NumeroErrati(), 32767);
    QCOMPARE(giusto ? p.NumeroErrati() : p.NumeroEsatti(), 0);
    QCOMPARE(s.cornice->pannelloPunteggio(giusto ? 0 : 1)->text(),
             giusto ? QStringLiteral("Esatti 32767") : QStringLiteral("Errati 32767"));
}

void tst_Cornice::punteggioDelloSchermo()
{
    // A screen that keeps its own score: the frame counts, shows and resets that one, and the
    // shared score stays as the other exercises left it.
    SchermoProva s(*m_contesto, false);
    contaGiusti(m_stato->punteggio, 5);
    Punteggio proprio;
    contaErrati(proprio, 2);
    // Handing over a score does not clear it: the 2 wrong answers counted beforehand show at once.
    // The frame keeps the address of this object, not a copy.
    s.cornice->usaPunteggio(proprio);
    QCOMPARE(s.cornice->punteggio(), &proprio);
    QCOMPARE(s.cornice->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 0"));
    QCOMPARE(s.cornice->pannelloPunteggio(1)->text(), QStringLiteral("Errati 2"));
    s.cornice->esito(true, QStringLiteral("giusta"));
    QCOMPARE(proprio.NumeroEsatti(), 1);
    QCOMPARE(s.cornice->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));
    // The shared score no longer reaches the panels.
    m_stato->punteggio.contaErrato();
    QCOMPARE(s.cornice->pannelloPunteggio(1)->text(), QStringLiteral("Errati 2"));
    s.cornice->voce(CorniceEsercizio::Voce::Azzera)->trigger();
    QCOMPARE(proprio.NumeroErrati(), 0);
    QCOMPARE(s.cornice->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
    // 5 from the start of the test and 1 from the direct call above; neither the answer nor the
    // reset on the frame reached the shared score.
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), 5);
    QCOMPARE(m_stato->punteggio.NumeroErrati(), 1);
}

void tst_Cornice::suoni()
{
    m_stato->impostazioni.SuoniAttivi = true;
    SchermoProva s(*m_contesto, false);
    // Each right answer draws a number that picks one of four sounds, in equal quarters: 0.3 * 4 =
    // 1.2 falls in the second (si2), 0.6 * 4 = 2.4 in the third and 0.99 * 4 = 3.96 in the fourth.
    // A wrong answer plays no.wav.
    m_stato->casuale.impostaSequenza(Uso::Suono, {0.0, 0.3, 0.6, 0.99});
    for (int i = 0; i < 4; ++i)
        s.cornice->esito(true, QString());
    s.cornice->esito(false, QString());
    const QString cartella = m_stato->cartellaProgramma + QStringLiteral("/suoni/");
    QCOMPARE(m_prova->riproduttore.suonati,
             QStringList({cartella + "si1.wav", cartella + "si2.wav", cartella + "si3.wav",
                          cartella + "si4.wav", cartella + "no.wav"}));
    // An answer with an empty sentence plays and counts but adds no row to the report.
    QCOMPARE(s.cornice->report().righe(), 0);
}

void tst_Cornice::suoniSpenti()
{
    m_stato->impostazioni.SuoniAttivi = false;
    SchermoProva s(*m_contesto, false);
    s.cornice->esito(true, QStringLiteral("a"));
    s.cornice->esito(false, QStringLiteral("b"));
    QVERIFY(m_prova->riproduttore.suonati.isEmpty());
    // Silence must not cost the count: the score moves with the sounds off too.
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), 1);
    QCOMPARE(m_stato->punteggio.NumeroErrati(), 1);
}

void tst_Cornice::cambiaListaChiesto()
{
    // The entry asks the screen, which stops the scanning, chooses and loads; the frame itself
    // leaves the step, the list in use and the score alone.
    SchermoProva s(*m_contesto, true);
    s.cornice->esito(true, QStringLiteral("frase"));
    const QString prima = m_stato->impostazioni.PercorsoSoggettoPredicato;
    QSignalSpy chiesto(s.cornice, &CorniceEsercizio::richiestoCambioLista);
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    s.cornice->voce(CorniceEsercizio::Voce::CambiaLista)->trigger();
    QCOMPARE(chiesto.count(), 1);
    QVERIFY(!visto->visto);
    // Still running, since stopping it is left to whoever receives the signal.
    QVERIFY(s.scan->attivo());
    QCOMPARE(m_stato->impostazioni.PercorsoSoggettoPredicato, prima);
    QCOMPARE(s.cornice->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));
}

void tst_Cornice::vociDelMenu()
{
    SchermoProva s(*m_contesto, false);
    // With no position given, the new entry goes after the change of list and before "Esercizi
    // completati".
    QAction *extra = s.cornice->aggiungiVoce(QStringLiteral("Nuova voce"));
    const QList<QAction *> voci = s.finestra->menuBar()->actions();
    QStringList testi;
    for (QAction *a : voci)
        testi << a->text();
    QCOMPARE(testi, QStringList({"Azzera conteggio", "Modifica archivio in uso", "Nuova voce",
                                 "Esercizi completati", "Esci"}));
    QVERIFY(extra);

    // An entry may also stand before the change of list, as "Opzioni " does.
    s.cornice->aggiungiVoce(QStringLiteral("Opzioni "), CorniceEsercizio::Voce::CambiaLista);
    // The actions are read again from the menu bar, because `voci` is a copy taken before this
    // entry was added.
    testi.clear();
    for (QAction *a : s.finestra->menuBar()->actions())
        testi << a->text();
    QCOMPARE(testi, QStringList({"Azzera conteggio", "Opzioni ", "Modifica archivio in uso",
                                 "Nuova voce", "Esercizi completati", "Esci"}));
}

void tst_Cornice::avantiSempreLeStesseIcone()
{
    // Every turn lights "avanti" and puts it out again: it shows the same two icons all along,
    // so their pictures are drawn once and the pixmap cache does not grow turn after turn.
    SchermoProva s(*m_contesto, true);
    QPushButton *b = s.cornice->pulsanteAvanti();
    // Copies of one icon share its cache key, while an icon built anew gets another. Equal keys
    // from turn to turn therefore show that the icon is reused, not merely that it looks the same.
    const qint64 spento = b->icon().cacheKey();
    s.cornice->completaTurno();
    const qint64 acceso = b->icon().cacheKey();
    QVERIFY(acceso != spento);
    for (int i = 0; i < 3; ++i) {
        s.cornice->riprendiTurno();
        QCOMPARE(b->icon().cacheKey(), spento);
        s.cornice->completaTurno();
        QCOMPARE(b->icon().cacheKey(), acceso);
    }
    // Lit, the picture of the disabled button is drawn whole, not greyed.
    const QIcon icona = b->icon();
    // Qt greys the picture of a disabled button when the icon has none of its own for that state.
    // "avanti" is disabled on a scanning screen even when lit, so the icon must carry a full
    // picture for it.
    QCOMPARE(icona.pixmap(b->iconSize(), 1.0, QIcon::Disabled).toImage(),
             icona.pixmap(b->iconSize(), 1.0, QIcon::Normal).toImage());
}

void tst_Cornice::nomiAccessibili_data()
{
    Nomi::colonne();
    // The table is filled before the test builds its screen, so each row holds a function that
    // fetches the control from the frame later. The stated return type brings the different widget
    // classes to one. The expected "Esatti 0" and "Errati 0" are those of a screen just opened.
    const auto riga = &Nomi::riga;
    riga("avanti", "avanti", "",
         [](CorniceEsercizio &c) -> QWidget * { return c.pulsanteAvanti(); });
    riga("esatti", "Esatti 0", "",
         [](CorniceEsercizio &c) -> QWidget * { return c.pannelloPunteggio(0); });
    riga("errati", "Errati 0", "",
         [](CorniceEsercizio &c) -> QWidget * { return c.pannelloPunteggio(1); });
    riga("pannello del report", "Esercizi completati", "",
         [](CorniceEsercizio &c) -> QWidget * { return c.pannelloReport(); });
    riga("report", "Report", "", [](CorniceEsercizio &c) -> QWidget * { return c.testoReport(); });
    riga("stampa", "Stampa", "",
         [](CorniceEsercizio &c) -> QWidget * { return c.pulsanteStampa(); });
    riga("chiudi", "Chiudi", "",
         [](CorniceEsercizio &c) -> QWidget * { return c.pulsanteChiudi(); });
}

// What a screen reader is told about each control of the frame.
void tst_Cornice::nomiAccessibili()
{
    SchermoProva s(*m_contesto, false);
    Nomi::verifica(*s.cornice);
}

void tst_Cornice::nomiDelPunteggioSeguonoIConti()
{
    SchermoProva s(*m_contesto, true);
    s.cornice->esito(true, QString());
    s.cornice->esito(false, QString());
    s.cornice->esito(false, QString());
    // The name read aloud must change with the panel: one right and two wrong answers give 1 and
    // 2, and a reset brings the name back to 0.
    QCOMPARE(nomeLetto(s.cornice->pannelloPunteggio(0)), QStringLiteral("Esatti 1"));
    QCOMPARE(nomeLetto(s.cornice->pannelloPunteggio(1)), QStringLiteral("Errati 2"));
    s.cornice->Azzera();
    QCOMPARE(nomeLetto(s.cornice->pannelloPunteggio(1)), QStringLiteral("Errati 0"));
}

// Makes the QApplication the widgets need and runs the tests. As the Q_OBJECT class is declared in
// a .cpp, the code moc generates for it is included below, after the class is complete.
QTEST_MAIN(tst_Cornice)
#include "tst_cornice.moc"
