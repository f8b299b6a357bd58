/*
 * Drives the sentence exercises Form4, Form4s, Form5 and Form5s as a pupil would, by mouse, keys
 * or timer steps, and reads the outcome from the widgets, the score, the report and the turn
 * rules. Before each row init() builds a new test context, apri() loads a list, a mode and fixed
 * random draws into it and shows the screen, and cleanup() closes the screens. Because the draws
 * are fixed, a test knows which sentence or background comes next. Lists are written as raw bytes
 * with three comma-separated parts to a line, the middle one being the right answer for both
 * subject and predicate screens.
 */
#include "core/colorecasuale.h"
#include "core/statoapplicazione.h"
#include "exercises/riconosci/form4.h"
#include "exercises/riconosci/form5.h"
#include "frame/contestoesercizio.h"
#include "frame/corniceesercizio.h"
#include "helpers/contestoprova.h"
#include "helpers/dialoghi.h"
#include "helpers/fixture.h"
#include "helpers/nomeletto.h"
#include "helpers/nomiaccessibili.h"
#include "helpers/punteggio.h"
#include "helpers/schermi.h"
#include "helpers/tasti.h"
#include "input/keysink.h"
#include "input/scansione.h"
#include "platform/colori.h"
#include "platform/essresizer.h"
#include "platform/etichetta.h"

#include <QAction>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {
// Copies the item texts in row order. Duplicates and trailing spaces are kept, so a comparison
// also catches a wrong order or a part added twice.
QStringList voci(const QListWidget *l)
{
    QStringList v;
    for (int i = 0; i < l->count(); ++i)
        v << l->item(i)->text();
    return v;
}

// Clicks the centre of the widget, so the hit does not depend on its size, which varies with the
// sentence and the window. On a disabled part the click has no effect, and form4ConIlMouse relies
// on that.
void clicca(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

using Nomi = NomiAccessibili<SchermoRiconosci>;
} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its rows. init() and cleanup() surround each row, not just each function, so no
// row inherits score, settings or screens from the one before.
class tst_SchermoRiconosci : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void form4ConIlMouse();
    void predicatoDifferisceSoloNeiDati_data();
    void predicatoDifferisceSoloNeiDati();
    void scansioneTurnoIntero_data();
    void scansioneTurnoIntero();
    void automaticaFermaAFraseFatta();
    void barraSottoLaParte_data();
    void barraSottoLaParte();
    void indietroDallInizioConLeFrecce();
    void riattivazioneTieneIlPunteggio_data();
    void riattivazioneTieneIlPunteggio();
    void azzeraSvuotaLaLista();
    void cambiaListaSpegneAvanti_data();
    void cambiaListaSpegneAvanti();
    void listaSenzaCentrale();
    void partiLungheEntrano_data();
    void partiLungheEntrano();
    void nomiAccessibili_data();
    void nomiAccessibili();
    void nomiSeguonoLaFrase();

  private:
    // Returns the concrete screen type, already shown and laid out. The screen is not handed to
    // the caller to delete: cleanup() closes it.
    template <class T>
    T *apri(qint16 modo, QVector<double> frasi, const QByteArray &lista,
            TipoLista tipo = TipoLista::Soggetto);
    // Owns the state, the folder for list files, the navigation and the sound player used by a
    // test. Screens are built on its context, so it has to outlive them.
    std::unique_ptr<ContestoProva> m_prova;
    // Points into m_prova and is not owned. It must be set again whenever m_prova is replaced, as
    // init() does.
    StatoApplicazione *m_stato = nullptr;
};

void tst_SchermoRiconosci::init()
{
    // Replacing the context destroys the previous one, which is why the screens built on it are
    // closed in cleanup() before this runs again.
    m_prova = std::make_unique<ContestoProva>();
    m_stato = &m_prova->stato;
}

void tst_SchermoRiconosci::cleanup() { chiudiSchermi(); }

// The order matters: list, input mode and draws must be in place before the screen is created and
// shown, since opening it already picks the first sentence. A draw is a fraction of the list: with
// two sentences 0.0 gives the first and 0.6 the second (0.6 * 2 = 1.2, index 1).
template <class T>
T *tst_SchermoRiconosci::apri(qint16 modo, QVector<double> frasi, const QByteArray &lista,
                              TipoLista tipo)
{
    m_prova->lista(tipo, lista);
    m_stato->impostazioni.ModalitaInput = modo;
    m_stato->casuale.impostaSequenza(Uso::Frase, std::move(frasi));
    // Leaves seven right answers in the score from an imagined earlier exercise. The tests then
    // expect "Esatti 0" or "Esatti 1", which holds only if opening the screen starts the count
    // afresh.
    contaGiusti(m_stato->punteggio, 7);
    auto *s = new T(m_prova->contesto);
    // Lets the test navigation follow the screen, so that leaving it through the menu can be
    // counted in ritorni.
    m_prova->navigazione.segui(s);
    Schermo::mostraSchermoIntero(s);
    // Showing only queues part of the layout work. Without this the positions and widths read by
    // the tests could be those from before the layout.
    QCoreApplication::processEvents();
    return s;
}

// Plays two sentences on the mouse screen: a wrong click, the right one, "avanti", then the right
// one at once. It checks score, colours, list, sounds and report along the way.
void tst_SchermoRiconosci::form4ConIlMouse()
{
    // Sounds are switched on so that the player records them; further down two are expected, one
    // for the wrong click and one for the right click.
    m_stato->impostazioni.SuoniAttivi = true;
    // Set before apri() because the first background is drawn while the screen opens. The two
    // draws pick entries 0 and 9 of the colour table, the first for the opening sentence and the
    // second after "avanti".
    m_stato->casuale.impostaSequenza(Uso::Colore, {0.0, 0.5});
    auto *s = apri<Form4>(ModoMouse, {0.0, 0.6}, ",Il cane,abbaia\r\nIl gatto,\xE8,nero\r\n");
    CorniceEsercizio *c = s->cornice();
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 0"));
    QCOMPARE(c->report().testo(), QStringLiteral("      RICONOSCI IL SOGGETTO \r\n"));
    QCOMPARE(s->istruzione()->text(), QStringLiteral("clicca sul soggetto"));
    QCOMPARE(Colori::sfondoDi(s->centralWidget()), Colori::daPacked(kTabellaColori.at(0)));
    // An empty first part takes no room: the middle one starts at the margin.
    QVERIFY(!s->parte(0)->isVisible());
    // A part followed by another carries the separating space itself, so the labels can touch and
    // still read as a sentence. The last part that has text gets none.
    QCOMPARE(s->parte(1)->text(), QStringLiteral("Il cane "));
    QCOMPARE(s->parte(1)->x(), s->inPixel(120));
    // QRect::right() is the last pixel inside the rectangle, so a label that touches its neighbour
    // starts at right() + 1.
    QCOMPARE(s->parte(2)->x(), s->parte(1)->geometry().right() + 1);
    QCOMPARE(Colori::sfondoDi(s->parte(1)), QColor(Qt::white));

    clicca(s->parte(2));
    // The second click on the same wrong part must count for nothing: the first one disabled it,
    // so the errors stay at 1 and no second sound is played.
    clicca(s->parte(2));
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    QCOMPARE(Colori::sfondoDi(s->parte(2)), QColor(0xFF, 0x00, 0x00));
    QVERIFY(!s->parte(2)->isEnabled());
    // Disabled, its words stay readable on the red.
    QCOMPARE(s->parte(2)->palette().color(QPalette::Disabled, QPalette::WindowText),
             QColor(Qt::black));
    // A wrong answer does not open the way to the next sentence; only the right part enables
    // "avanti".
    QVERIFY(!c->pulsanteAvanti()->isEnabled());
    clicca(s->parte(1));
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));
    QCOMPARE(Colori::sfondoDi(s->parte(1)), QColor(0x80, 0xFF, 0x80));
    QCOMPARE(voci(s->elencoParti()), QStringList{QStringLiteral("Il cane ")});
    QVERIFY(c->pulsanteAvanti()->isEnabled());
    QCOMPARE(m_prova->riproduttore.suonati.size(), 2);

    c->pulsanteAvanti()->click();
    QVERIFY(!c->pulsanteAvanti()->isEnabled());
    QCOMPARE(Colori::sfondoDi(s->centralWidget()), Colori::daPacked(kTabellaColori.at(9)));
    QCOMPARE(s->parte(0)->text(), QStringLiteral("Il gatto "));
    QCOMPARE(s->parte(1)->text(), QStringLiteral("è "));
    QCOMPARE(s->parte(1)->x(), s->parte(0)->geometry().right() + 1);
    // The new sentence must undo what the last one left on the labels: part 2 was red and
    // disabled, part 1 green.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(s->parte(i)->isEnabled());
        QCOMPARE(Colori::sfondoDi(s->parte(i)), QColor(Qt::white));
    }
    clicca(s->parte(1));
    // After the right answer a stray click on another part is no error.
    clicca(s->parte(0));
    clicca(s->parte(2));
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    QCOMPARE(voci(s->elencoParti()),
             (QStringList{QStringLiteral("Il cane "), QStringLiteral("è ")}));
    // Each entry is preceded by a line break, and the title already ends with one, hence the blank
    // line after it. The wrong part is logged as "    **** abbaia" when clicked; the whole
    // sentence follows once the right part is found, and the stray clicks after the second answer
    // leave no trace.
    QCOMPARE(c->report().testo(), QStringLiteral("      RICONOSCI IL SOGGETTO \r\n\r\n"
                                                 "    **** abbaia\r\nIl cane abbaia\r\n"
                                                 "Il gatto è nero"));
}

// One row for each of the four screens, with the texts and the background that tell them apart.
// The titles keep their leading and trailing spaces because the report is compared exactly.
void tst_SchermoRiconosci::predicatoDifferisceSoloNeiDati_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("istruzione");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QColor>("sfondo");
    const QString soggetto = QStringLiteral("      RICONOSCI IL SOGGETTO ");
    const QString predicato = QStringLiteral("      RICONOSCI IL PREDICATO ");
    const QColor mouse(0xFF, 0xE0, 0xC0), scansione(0xFF, 0xFF, 0xC0);
    QTest::addRow("Form4") << "Form4"
                           << "clicca sul soggetto" << soggetto << mouse;
    QTest::addRow("Form4s") << "Form4s"
                            << "riconosci il soggetto" << soggetto << scansione;
    QTest::addRow("Form5") << "Form5"
                           << "clicca sul predicato" << predicato << mouse;
    QTest::addRow("Form5s") << "Form5s"
                            << "riconosci il predicato" << predicato << scansione;
}

void tst_SchermoRiconosci::predicatoDifferisceSoloNeiDati()
{
    QFETCH(QString, schermo);
    QFETCH(QString, istruzione);
    QFETCH(QString, titolo);
    QFETCH(QColor, sfondo);
    // Each exercise reads its own list: the other kind holds another sentence.
    m_prova->lista(TipoLista::Soggetto, ",Il cane,abbaia\r\n");
    // Both lists are filled with different sentences, so a screen reading the wrong one shows the
    // wrong middle part: "Il cane " belongs to the subject list and "dorme" to the predicate list.
    m_prova->lista(TipoLista::Predicato, "Il gatto,dorme,\r\n");
    // The mouse screens' colour draw falls on #FFE0C0's neighbour in the table: the design colour
    // never shows; the scanning screens keep theirs.
    m_stato->casuale.impostaSequenza(Uso::Colore, {0.0});
    // The scanning screens are the two whose name ends in "s"; mode, expected background and
    // presence of the bar all follow from this.
    const bool scan = schermo.endsWith(u's');
    m_stato->impostazioni.ModalitaInput = scan ? ModoScansioneManuale : ModoMouse;
    // The screens are built here by name through their common base instead of with apri(), whose
    // type must be known at compile time.
    SchermoRiconosci *s = nullptr;
    if (schermo == u"Form4")
        s = new Form4(m_prova->contesto);
    else if (schermo == u"Form4s")
        s = new Form4s(m_prova->contesto);
    else if (schermo == u"Form5")
        s = new Form5(m_prova->contesto);
    else
        s = new Form5s(m_prova->contesto);
    Schermo::mostraSchermoIntero(s);
    QCoreApplication::processEvents();
    QCOMPARE(s->objectName(), schermo);
    QCOMPARE(s->istruzione()->text(), istruzione);
    QCOMPARE(s->cornice()->report().testo(), titolo + QStringLiteral("\r\n"));
    QCOMPARE(Colori::sfondoDi(s->centralWidget()),
             scan ? sfondo : Colori::daPacked(kTabellaColori.at(0)));
    // "dorme" has no trailing space because the last part of its sentence is empty, while "Il cane
    // " is followed by "abbaia".
    QCOMPARE(s->parte(1)->text(),
             schermo.startsWith(u"Form4") ? QStringLiteral("Il cane ") : QStringLiteral("dorme"));
    QCOMPARE(s->evidenziatore() != nullptr, scan);
    QCOMPARE(s->cornice()->voce(CorniceEsercizio::Voce::CambiaLista)->text(),
             QStringLiteral("Modifica archivio in uso"));
}

// Crosses the three scanning modes with the two kinds of sentence, giving six rows that must all
// play the same turn with the same result.
void tst_SchermoRiconosci::scansioneTurnoIntero_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("predicato");
    for (bool p : {false, true}) {
        QTest::addRow("manuale-%s", p ? "Form5s" : "Form4s") << int(ModoScansioneManuale) << p;
        QTest::addRow("automatica-%s", p ? "Form5s" : "Form4s")
            << int(ModoScansioneAutomatica) << p;
        QTest::addRow("frecce-%s", p ? "Form5s" : "Form4s") << int(ModoFrecce) << p;
    }
}

void tst_SchermoRiconosci::scansioneTurnoIntero()
{
    QFETCH(int, modo);
    QFETCH(bool, predicato);
    // A one-letter middle part, which steps of 615 alone would pass over.
    const QByteArray lista = "Il gatto,\xE8,nero\r\n,La mamma,cucina\r\n";
    // The cast to the base gives both branches of the conditional a common type, which two
    // unrelated pointers to Form5s and Form4s would lack.
    SchermoRiconosci *s = predicato ? static_cast<SchermoRiconosci *>(apri<Form5s>(
                                          qint16(modo), {0.0, 0.6}, lista, TipoLista::Predicato))
                                    : apri<Form4s>(qint16(modo), {0.0, 0.6}, lista);
    CorniceEsercizio *c = s->cornice();
    TurnoRiconosci *t = s->turno();
    // Turns "select" and "next" into the input of the mode under test, so the body below is
    // written once for the three modes.
    const Pupillo p{s->scansione(), qint16(modo)};
    const QColor luce = Colori::daPacked(m_stato->impostazioni.ColoreScansione);
    QVERIFY(s->scansione()->attivo());
    QVERIFY(s->evidenziatore()->isVisible());
    QCOMPARE(Colori::sfondoDi(s->evidenziatore()), luce);
    QCOMPARE(t->barra(), 140);

    p.seleziona(); // the bar starts under the first part
    // Unlike on the mouse screen, a wrong part can be chosen again: two selections under "Il gatto
    // " make two errors and two report lines.
    p.seleziona();
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 2"));
    QCOMPARE(Colori::sfondoDi(s->parte(0)), QColor(0xFF, 0x00, 0x00));
    int passi = 0;
    // Starting from 140, a plain step of 615 would land on 755, beyond the short "è ", so the
    // rules must make a stop there. The limit of 12 steps makes a bar that never gets there fail
    // the check below instead of looping for ever.
    while (!t->tiene(1) && passi < 12) {
        p.successivo();
        ++passi;
    }
    QVERIFY(t->tiene(1));
    // The rules saying that part 1 holds the bar is not enough: the drawn bar must also lie
    // strictly within the label, even for a single letter.
    QVERIFY(s->evidenziatore()->x() > s->parte(1)->x());
    QVERIFY(s->evidenziatore()->geometry().right() < s->parte(1)->geometry().right());
    p.seleziona();
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));
    QVERIFY(c->avantiAcceso());
    // On the scanning screens "avanti" is lit in the scanning colour but stays disabled as a
    // button; it is a sign to the pupil, who moves on with the scanning input.
    QVERIFY(!c->pulsanteAvanti()->isEnabled());
    QCOMPARE(Colori::sfondoDi(c->pulsanteAvanti()), luce);
    QCOMPARE(Colori::sfondoDi(s->parte(1)), QColor(0x80, 0xFF, 0x80));
    QCOMPARE(voci(s->elencoParti()), QStringList{QStringLiteral("è ")});

    // Sentence done: the next Select (and, but for the automatic step, the next Next) brings
    // the next sentence with "avanti" unlit and the bar at its start.
    if (modo == ModoScansioneAutomatica)
        p.seleziona();
    else
        p.successivo();
    QVERIFY(!c->avantiAcceso());
    QCOMPARE(Colori::sfondoDi(c->pulsanteAvanti()), QColor(0xEF, 0xEF, 0xEF));
    QCOMPARE(t->barra(), 140);
    QCOMPARE(s->parte(1)->text(), QStringLiteral("La mamma "));
    // The second sentence has an empty first part, so "La mamma " begins at the margin and the bar
    // at 140 is already under it. One selection with no step is therefore right.
    p.seleziona();
    QVERIFY(c->avantiAcceso());
    QCOMPARE(c->report().testo(),
             (predicato ? QStringLiteral("      RICONOSCI IL PREDICATO ")
                        : QStringLiteral("      RICONOSCI IL SOGGETTO ")) +
                 QStringLiteral("\r\n\r\n    **** Il gatto \r\n    **** Il gatto \r\n"
                                "Il gatto è nero\r\nLa mamma cucina"));
}

// Follows the automatic mode through a full round of the bar, a selection with Space and the
// standstill after the right answer. Calling tick() directly replaces waiting for the one-second
// timer.
void tst_SchermoRiconosci::automaticaFermaAFraseFatta()
{
    auto *s =
        apri<Form4s>(ModoScansioneAutomatica, {0.0}, "Il gatto di Anna,dorme,sul cuscino\r\n");
    Scansione *sc = s->scansione();
    TurnoRiconosci *t = s->turno();
    QCOMPARE(sc->timerPasso()->interval(), 1000);
    // Each tick one step, wrapping to the start after the end of the sentence.
    QList<int> posizioni{t->barra()};
    // The size check lets the first tick run although the list already ends with 140; from then on
    // the loop stops as soon as the bar is back there. Twelve ticks at most, so a bar that never
    // wraps fails the comparison.
    for (int i = 0; i < 12 && (posizioni.size() < 2 || posizioni.last() != 140); ++i) {
        sc->tick();
        posizioni << t->barra();
    }
    QCOMPARE(posizioni.last(), 140);
    // More than three entries means at least two stops between leaving 140 and returning to it, so
    // the bar did not simply jump back.
    QVERIFY(posizioni.size() > 3);
    while (!t->tiene(1))
        sc->tick();
    // Holding Space stops the step; the release selects.
    invia(sc->ricevitoreAutomatico(), QEvent::KeyPress, Qt::Key_Space);
    QVERIFY(!sc->attivo());
    invia(sc->ricevitoreAutomatico(), QEvent::KeyRelease, Qt::Key_Space);
    QVERIFY(sc->attivo());
    QVERIFY(s->cornice()->avantiAcceso());
    // With the sentence done, ticks must leave both the position in the rules and the drawn bar
    // where they are, and must not bring the next sentence, which would put "avanti" out.
    const int ferma = t->barra();
    const QRect barra = s->evidenziatore()->geometry();
    sc->tick();
    sc->tick();
    QCOMPARE(t->barra(), ferma);
    QCOMPARE(s->evidenziatore()->geometry(), barra);
    QVERIFY(s->cornice()->avantiAcceso());
    // Enter neither moves nor selects.
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Return);
    QVERIFY(s->cornice()->avantiAcceso());
}

// Pairs short and long sentences with several window sizes, since both change the font scale and
// the widths that the rules work with.
void tst_SchermoRiconosci::barraSottoLaParte_data()
{
    QTest::addColumn<QSize>("dimensione");
    QTest::addColumn<QByteArray>("lista");
    const QByteArray corta = "Oggi Luca,va,a scuola\r\n";
    const QByteArray lunga = "Al mercato del paese,la nonna di Francesca,compra le arance\r\n";
    QTest::addRow("800x600-corta") << QSize(800, 600) << corta;
    QTest::addRow("1024x768-corta") << QSize(1024, 768) << corta;
    QTest::addRow("1920x1080-corta") << QSize(1920, 1080) << corta;
    QTest::addRow("1024x768-lunga") << QSize(1024, 768) << lunga;
    QTest::addRow("1920x1080-lunga") << QSize(1920, 1080) << lunga;
}

void tst_SchermoRiconosci::barraSottoLaParte()
{
    // Wherever the rules say a part holds the bar, the bar stands under that part on the screen,
    // at every size: the widths of the rules are those of the parts as drawn.
    QFETCH(QSize, dimensione);
    QFETCH(QByteArray, lista);
    auto *s = apri<Form4s>(ModoScansioneManuale, {0.0}, lista);
    // The screen opens full screen, where a resize would not hold; it goes back to a normal window
    // first, and the events are processed so that the new layout is in place.
    s->showNormal();
    s->resize(dimensione);
    QCoreApplication::processEvents();
    QCOMPARE(s->size(), dimensione);
    TurnoRiconosci *t = s->turno();
    for (int i = 0; i < 3; ++i) {
        Etichetta *e = s->parte(i);
        // The label must be at least as wide as its text, and at most 3 pixels wider to leave room
        // for rounding. A wider one would let the bar stand under empty space.
        const qreal testo = QFontMetricsF(e->font()).horizontalAdvance(e->text());
        QVERIFY2(e->width() >= testo,
                 qPrintable(QStringLiteral("%1 < %2").arg(e->width()).arg(testo)));
        QVERIFY(e->width() <= testo + 3);
        // sinistra() is in the units of the design, as are 120 and 140, and inPixel() brings it to
        // the current window. This ties the positions used by the rules to those drawn.
        QCOMPARE(e->x(), s->inPixel(t->sinistra(i)));
        if (i > 0)
            QCOMPARE(e->x(), s->parte(i - 1)->geometry().right() + 1);
    }
    // The font is the resizer's.
    QCOMPARE(s->parte(0)->font().pointSizeF(), 20.25 * s->resizer()->scalaCaratteri());

    QSet<int> tenute;
    bool giro = false;
    // Checks the bar at its start and after each Space until it is back at 140, with 20 steps as
    // the limit. The parts met are gathered in a set, because a long one may hold the bar for
    // several steps.
    for (int passo = 0; passo < 20 && !giro; ++passo) {
        const QRect b = s->evidenziatore()->geometry();
        QVERIFY(b.top() > s->parte(0)->geometry().bottom());
        for (int i = 0; i < 3; ++i) {
            const QRect e = s->parte(i)->geometry();
            if (t->tiene(i)) {
                tenute.insert(i);
                QVERIFY2(b.left() >= e.left() && b.right() <= e.right(),
                         qPrintable(QStringLiteral("bar %1..%2, part %3 %4..%5")
                                        .arg(b.left())
                                        .arg(b.right())
                                        .arg(i)
                                        .arg(e.left())
                                        .arg(e.right())));
            }
        }
        tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Space);
        giro = t->barra() == 140;
    }
    QVERIFY(giro);
    // A full round must offer each of the three parts at least once, otherwise a pupil could never
    // choose the one skipped.
    QCOMPARE(tenute, (QSet<int>{0, 1, 2}));
}

void tst_SchermoRiconosci::indietroDallInizioConLeFrecce()
{
    // An empty last part: back from the start the bar stands under the middle part, and a
    // select there is right.
    auto *s = apri<Form4s>(ModoFrecce, {0.0}, "Ieri,Marco,\r\n");
    KeySink *frecce = s->scansione()->ricevitoreFrecce();
    QVERIFY(!s->parte(2)->isVisible());
    QCOMPARE(s->parte(1)->text(), QStringLiteral("Marco"));
    // Going back from the start wraps to the end of the sentence. With the last part empty, that
    // end is "Marco" and not the hidden third label.
    tasto(frecce, Qt::Key_Left);
    const QRect b = s->evidenziatore()->geometry();
    const QRect e = s->parte(1)->geometry();
    QVERIFY(b.left() > e.left() && b.right() <= e.right());
    tasto(frecce, Qt::Key_Return);
    QCOMPARE(s->cornice()->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));
    QCOMPARE(voci(s->elencoParti()), QStringList{QStringLiteral("Marco")});
    // Had the selection fallen on the empty part, the report would end with the error mark and no
    // word after it.
    QVERIFY(!s->cornice()->report().testo().endsWith(QStringLiteral("**** ")));
}

void tst_SchermoRiconosci::riattivazioneTieneIlPunteggio_data()
{
    QTest::addColumn<bool>("scansione");
    QTest::addRow("Form4") << false;
    QTest::addRow("Form4s") << true;
}

void tst_SchermoRiconosci::riattivazioneTieneIlPunteggio()
{
    // A message box or a dialog that closes activates the screen again: the pupil's work stays.
    QFETCH(bool, scansione);
    const QByteArray lista = ",Il cane,abbaia\r\nIl gatto,dorme,\r\n";
    SchermoRiconosci *s =
        scansione
            ? static_cast<SchermoRiconosci *>(apri<Form4s>(ModoScansioneManuale, {0.0, 0.6}, lista))
            : apri<Form4>(ModoMouse, {0.0, 0.6}, lista);
    if (scansione) {
        // In manual mode Return selects and Space steps. The first Return is right at once, as the
        // first part is empty; the second brings the next sentence because this one is done; Space
        // then moves the bar away from its start.
        tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
        tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
        tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Space);
    } else {
        clicca(s->parte(1));
        s->cornice()->pulsanteAvanti()->click();
    }
    // Gives the mouse case an error to preserve as well: "Il gatto " is wrong in the second
    // sentence, so the values saved below are one right and one wrong there, one right and none
    // wrong when scanning.
    clicca(s->parte(0)); // wrong on the mouse screen; nothing on the scanning one
    const QString report = s->cornice()->report().testo();
    const qint16 esatti = m_stato->punteggio.NumeroEsatti(),
                 errati = m_stato->punteggio.NumeroErrati();
    const int frase = s->turno()->indiceFrase();
    QCOMPARE(esatti, 1);

    for (int volta = 0; volta < 2; ++volta) {
        s->hide();
        s->show();
        // The activation is sent by hand, since hiding and showing a window need not produce one
        // on each platform. Two rounds also catch a screen that keeps its work only the first
        // time.
        QEvent attiva(QEvent::WindowActivate);
        QApplication::sendEvent(s, &attiva);
        QCoreApplication::processEvents();
    }
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), esatti);
    QCOMPARE(m_stato->punteggio.NumeroErrati(), errati);
    QCOMPARE(s->cornice()->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));
    QCOMPARE(voci(s->elencoParti()), QStringList{QStringLiteral("Il cane ")});
    QCOMPARE(s->turno()->indiceFrase(), frase);
    QCOMPARE(s->cornice()->report().testo(), report);
}

void tst_SchermoRiconosci::azzeraSvuotaLaLista()
{
    auto *s = apri<Form4>(ModoMouse, {0.0}, ",Il cane,abbaia\r\n");
    CorniceEsercizio *c = s->cornice();
    clicca(s->parte(2));
    clicca(s->parte(1));
    // The list has a single sentence, so "avanti" brings the same one again whatever is drawn. The
    // second right answer adds "Il cane " once more, which gives two equal entries.
    c->pulsanteAvanti()->click();
    clicca(s->parte(1));
    QCOMPARE(s->elencoParti()->count(), 2);
    const QString report = c->report().testo();
    c->voce(CorniceEsercizio::Voce::Azzera)->trigger();
    QCOMPARE(s->elencoParti()->count(), 0);
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 0"));
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
    // Resetting clears the counters and the list of parts but not the report, which keeps the
    // record of the work done so far.
    QCOMPARE(c->report().testo(), report);
    // The sentence on screen stays as it was.
    QCOMPARE(Colori::sfondoDi(s->parte(1)), QColor(0x80, 0xFF, 0x80));
    QVERIFY(c->pulsanteAvanti()->isEnabled());
}

void tst_SchermoRiconosci::cambiaListaSpegneAvanti_data()
{
    QTest::addColumn<bool>("scansione");
    QTest::addRow("Form4") << false;
    QTest::addRow("Form4s") << true;
}

// Changing the list after a right answer is the delicate moment: "avanti" is lit and must not
// carry over to the sentence from the new file, while score and recognised parts must.
void tst_SchermoRiconosci::cambiaListaSpegneAvanti()
{
    QFETCH(bool, scansione);
    const QByteArray lista = ",Il cane,abbaia\r\n";
    SchermoRiconosci *s =
        scansione
            ? static_cast<SchermoRiconosci *>(apri<Form4s>(ModoScansioneManuale, {0.0}, lista))
            : apri<Form4>(ModoMouse, {0.0}, lista);
    CorniceEsercizio *c = s->cornice();
    if (scansione)
        tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
    else
        clicca(s->parte(1));
    QVERIFY(s->turno()->avantiAcceso());
    const QString nuova = m_prova->dir.filePath(QStringLiteral("nuova.txt"));
    scriviFixture(nuova, ",Il gatto,dorme\r\n");
    // The answer to the file dialog is prepared before the menu entry is triggered, because the
    // dialog blocks the trigger until it closes.
    scegliNelProssimoDialogo(nuova);
    c->voce(CorniceEsercizio::Voce::CambiaLista)->trigger();
    QCOMPARE(m_stato->impostazioni.PercorsoSoggetto, nuova);
    QCOMPARE(s->parte(1)->text(), QStringLiteral("Il gatto "));
    // A new sentence always starts with "avanti" put out.
    QVERIFY(!c->avantiAcceso());
    QVERIFY(!c->pulsanteAvanti()->isEnabled());
    QCOMPARE(voci(s->elencoParti()), QStringList{QStringLiteral("Il cane ")});
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));
    if (scansione) {
        QVERIFY(s->scansione()->attivo());
        // Select now acts on the new sentence instead of bringing yet another one.
        tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
        QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 2"));
    }
}

void tst_SchermoRiconosci::listaSenzaCentrale()
{
    // Neither sentence can be played: the first has an empty middle part, the second one made of a
    // single space, which counts as empty too. The screen then shows a message naming the menu
    // entry to use.
    auto *s = apri<Form4s>(ModoScansioneManuale, {0.0}, "Il gatto,,nero\r\n, ,abbaia\r\n");
    QVERIFY(s->messaggio()->isVisible());
    QVERIFY(s->messaggio()->text().contains(QStringLiteral("Modifica archivio in uso")));
    QVERIFY(!s->evidenziatore()->isVisible());
    for (int i = 0; i < 3; ++i)
        QVERIFY(!s->parte(i)->isVisible());
    // With no sentence in play, selecting and stepping must do nothing: no error is counted and
    // the keys cause no crash.
    for (int k : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Return})
        tasto(s->scansione()->ricevitoreManuale(), k);
    QCOMPARE(s->cornice()->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));

    auto *m = apri<Form5>(ModoMouse, {0.0}, QByteArray(), TipoLista::Predicato);
    QVERIFY(m->messaggio()->isVisible());
    // The reply to the confirmation is arranged before the exit is triggered, as the box waits for
    // it. This screen, with a completely empty list, must still be left in the normal way, counted
    // as one return.
    rispondiAlMessaggio(QMessageBox::Yes);
    m->cornice()->voce(CorniceEsercizio::Voce::Esci)->trigger();
    QCOMPARE(m_prova->navigazione.ritorni, 1);
}

void tst_SchermoRiconosci::partiLungheEntrano_data()
{
    QTest::addColumn<QSize>("dimensione");
    QTest::addRow("800x600") << QSize(800, 600);
    QTest::addRow("1920x1080") << QSize(1920, 1080);
}

void tst_SchermoRiconosci::partiLungheEntrano()
{
    // A hand-written list in Windows-1252 with long parts and accented words: the sentence stays
    // on one row inside the window, its middle part still within the bar's reach.
    QFETCH(QSize, dimensione);
    const QByteArray lista =
        "Nella citt\xE0 vecchia dietro la piazza del mercato e la chiesa di San Niccol\xF2,"
        "il pescatore pi\xF9 anziano del porto di Portofino,racconta ogni sera le sue "
        "avventure ai bambini perch\xE9 non le dimentichino mai\r\n";
    auto *s = apri<Form4s>(ModoScansioneManuale, {0.0}, lista);
    s->showNormal();
    s->resize(dimensione);
    QCoreApplication::processEvents();
    // The accented letter is the eleventh character, so this comparison also proves that byte E0
    // was read as "à".
    QCOMPARE(s->parte(0)->text().left(11), QStringLiteral("Nella città"));
    // The right edge must respect the same margin as the left, 120 design units in pixels; the
    // extra pixel allows for rounding.
    const int margine = s->inPixel(120);
    QVERIFY(s->parte(2)->geometry().right() <= s->centralWidget()->width() - margine + 1);
    for (int i = 0; i < 3; ++i)
        QVERIFY(QFontMetricsF(s->parte(i)->font()).horizontalAdvance(s->parte(i)->text()) <=
                s->parte(i)->width());
    TurnoRiconosci *t = s->turno();
    // Long parts take more steps to cross, so the limit is 40 here; if the middle part is still
    // not reached, the check after the loop fails.
    for (int passo = 0; passo < 40 && !t->tiene(1); ++passo)
        tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Space);
    QVERIFY(t->tiene(1));
    tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
    QVERIFY(
        s->cornice()->report().testo().endsWith(QStringLiteral("perché non le dimentichino mai")));
}

void tst_SchermoRiconosci::nomiAccessibili_data()
{
    // The helper's own columns are declared first and the extra one last, because the values of a
    // row are streamed in the order of the columns.
    Nomi::colonne();
    QTest::addColumn<bool>("scansione");
    using S = SchermoRiconosci;
    for (const bool scansione : {false, true}) {
        // Builds a row tagged with the control and the screen, such as "soggetto-Form4s". The
        // control is given as a function, not a pointer, because no screen exists yet when the
        // rows are made; the flag appended at the end fills the extra column.
        const auto riga = [scansione](const char *tag, const char *nome, Nomi::Controllo c) {
            Nomi::riga(qPrintable(QStringLiteral("%1-%2").arg(QString::fromLatin1(tag),
                                                              scansione ? QStringLiteral("Form4s")
                                                                        : QStringLiteral("Form4"))),
                       nome, "", c)
                << scansione;
        };
        riga("schermo", "RICONOSCI IL SOGGETTO", [](S &s) -> QWidget * { return &s; });
        riga("istruzione", scansione ? "riconosci il soggetto" : "clicca sul soggetto",
             [](S &s) -> QWidget * { return s.istruzione(); });
        // The parts as they stand, touching one another.
        riga("prima parte", "Ieri ", [](S &s) -> QWidget * { return s.parte(0); });
        riga("soggetto", "Marco ", [](S &s) -> QWidget * { return s.parte(1); });
        riga("ultima parte", "\u00E8 caduto", [](S &s) -> QWidget * { return s.parte(2); });
        riga("parti riconosciute", "parti riconosciute",
             [](S &s) -> QWidget * { return s.elencoParti(); });
        riga("scorrimento", "scorri le parti riconosciute",
             [](S &s) -> QWidget * { return s.elencoParti()->verticalScrollBar(); });
        // Only the scanning screen has a bar, so Form4 gets no row for it.
        if (scansione)
            riga("barra", "barra", [](S &s) -> QWidget * { return s.evidenziatore(); });
    }
}

// What a screen reader is told about each control of the screen.
void tst_SchermoRiconosci::nomiAccessibili()
{
    QFETCH(bool, scansione);
    const QByteArray lista = "Ieri,Marco,\xE8 caduto\r\n";
    SchermoRiconosci *s =
        scansione
            ? static_cast<SchermoRiconosci *>(apri<Form4s>(ModoScansioneManuale, {0.0}, lista))
            : apri<Form4>(ModoMouse, {0.0}, lista);
    // Finds the row's control on this screen and compares what is read for it with the expected
    // name.
    Nomi::verifica(*s);
}

void tst_SchermoRiconosci::nomiSeguonoLaFrase()
{
    // The parts are named by the sentence in play; an empty one, hidden, by its objectName.
    auto *s = apri<Form4>(ModoMouse, {0.0, 0.6}, ",Il cane,abbaia\r\nIl gatto,\xE8,nero\r\n");
    // An empty label has no text to be read, so the name falls back to "Et1"; the same label must
    // switch to "Il gatto " once the second sentence fills it.
    QCOMPARE(nomeLetto(s->parte(0)), QStringLiteral("Et1"));
    QCOMPARE(nomeLetto(s->parte(1)), QStringLiteral("Il cane "));
    clicca(s->parte(1));
    QTest::mouseClick(s->cornice()->pulsanteAvanti(), Qt::LeftButton);
    QCOMPARE(nomeLetto(s->parte(0)), QStringLiteral("Il gatto "));
    QCOMPARE(nomeLetto(s->parte(1)), QStringLiteral("\u00E8 "));
    QCOMPARE(nomeLetto(s->parte(2)), QStringLiteral("nero"));
}

QTEST_MAIN(tst_SchermoRiconosci)
#include "tst_schermoriconosci.moc"
