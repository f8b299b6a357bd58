/*
 * Drives the two screens of the subject / predicate / expansion exercise, Form6 with mouse drops
 * and Form6s with scanning, through their shared base SchermoComponiEspansione. A test opens a
 * screen with apri, which fixes the sentence list, the input mode and the random draws first, so
 * the sentence shown and the left-to-right order of the cards are known in advance. It then drops
 * cards or sends keys, and checks widgets, score, report and the state of the turn. The test
 * context is rebuilt before every run, and the open screens are closed after it.
 */
#include "core/colorecasuale.h"
#include "core/statoapplicazione.h"
#include "exercises/componiespansione/form6.h"
#include "exercises/comune/cartatrascinabile.h"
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
#include "input/evidenziatore.h"
#include "input/keysink.h"
#include "input/scansione.h"
#include "platform/colori.h"
#include "platform/messaggi.h"

#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {
// Two sentences of three comma-separated parts: subject, predicate, expansion. A sentence draw of
// 0.0 gives "Il gatto" and a following 0.6 gives "La mamma".
const QByteArray kDue = "Il gatto,dorme,sul divano\r\nLa mamma,prepara,la cena\r\n";
// The report is compared character for character, so the padding and the closing line break are
// part of the expected text.
const QString kTitolo = QStringLiteral("      COMPONI SOGGETTO / PREDICATO / ESPANSIONE \r\n");

// Returns the texts from top to bottom, so that one comparison checks content, order and number of
// rows together.
QStringList righe(const QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// The rectangle expected of a highlight frame: 9 pixels beyond the widget on each side, so a 100 x
// 40 widget gives 118 x 58. geometry() is relative to the parent, so a comparison with a frame
// holds only while frame and widget share the same parent.
QRect intorno(const QWidget *w) { return w->geometry().adjusted(-9, -9, 9, 9); }

using Nomi = NomiAccessibili<SchermoComponiEspansione>;
} // namespace

// Qt Test runs the private slots as tests and takes the rows of a test from the slot of the same
// name ending in _data. A new test therefore has to be declared in the slots section, while
// helpers such as apri stay out of it.
class tst_SchermoComponiEspansione : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // Qt Test calls init and cleanup around every row of a data-driven test, not just once per
    // function, so no row sees the score or settings of the one before.
    void init();
    void cleanup();
    void form6TurnoConIlMouse();
    void form6EspansioneVuota();
    void form6sTurnoIntero_data();
    void form6sTurnoIntero();
    void automaticaFermaDopoLUltimoPosto();
    void frecceAlRilascio();
    void azzeraSvuotaLaLista_data();
    void azzeraSvuotaLaLista();
    void listaSenzaFrasi_data();
    void listaSenzaFrasi();
    void cambiaListaSpegneAvanti_data();
    void cambiaListaSpegneAvanti();
    void avantiAccesoNonEUnColore();
    void turnoRestaDopoUnMessaggio_data();
    void turnoRestaDopoUnMessaggio();
    void esci();
    void dimensioni_data();
    void dimensioni();
    void nomiAccessibili_data();
    void nomiAccessibili();
    void nomiSeguonoLeCarte();

  private:
    // T must suit the mode: the tests pair Form6 with ModoMouse and Form6s with the scanning and
    // arrow modes. The two vectors are the draws for the sentence and for the order of the cards.
    template <class T>
    T *apri(qint16 modo, QVector<double> frasi, QVector<double> posti,
            const QByteArray &lista = kDue);
    std::unique_ptr<ContestoProva> m_prova;
    // Points into m_prova and is valid only until the next init replaces that object. It is
    // reassigned there together with it.
    StatoApplicazione *m_stato = nullptr;
};

void tst_SchermoComponiEspansione::init()
{
    m_prova = std::make_unique<ContestoProva>();
    m_stato = &m_prova->stato;
}

// Screens are built on m_prova->contesto, so they have to be closed before the next init destroys
// the old context.
void tst_SchermoComponiEspansione::cleanup() { chiudiSchermi(); }

template <class T>
T *tst_SchermoComponiEspansione::apri(qint16 modo, QVector<double> frasi, QVector<double> posti,
                                      const QByteArray &lista)
{
    // List, mode and draws have to be in place before the constructor below runs, because the
    // screen already shows its first sentence when apri returns. Setting them later would leave
    // the first turn to other values.
    m_prova->lista(TipoLista::Componi, lista);
    m_stato->impostazioni.ModalitaInput = modo;
    m_stato->casuale.impostaSequenza(Uso::Frase, std::move(frasi));
    m_stato->casuale.impostaSequenza(Uso::Posti, std::move(posti));
    // The score starts at 7 right and 3 wrong on purpose. The tests then expect counts from zero,
    // which holds only if opening the screen resets the score.
    contaGiusti(m_stato->punteggio, 7);
    contaErrati(m_stato->punteggio, 3);
    auto *s = new T(m_prova->contesto);
    m_prova->navigazione.segui(s);
    Schermo::mostraSchermoIntero(s);
    return s;
}

void tst_SchermoComponiEspansione::form6TurnoConIlMouse()
{
    m_stato->impostazioni.SuoniAttivi = true;
    // The draws pick entries of the background colour table: 0.0 picks entry 0, and (6/18 + 0.01)
    // * 18 = 6.18 picks entry 6. The extra 0.01 keeps the product clear of the boundary, where
    // rounding could give entry 5. This has to precede apri, as the first colour is in use once
    // the screen opens.
    m_stato->casuale.impostaSequenza(Uso::Colore, {0.0, 6.0 / 18 + 0.01});
    // The first sentence in the order k = 4 (predicate, expansion, subject), the second in order.
    auto *s = apri<Form6>(ModoMouse, {0.0, 0.6}, {0.5, 0.0});
    // The order draw of 0.5 chooses among the six orders of three cards: 0.5 * 6 = 3, counted from
    // one, is the fourth. The next draw, 0.0, gives the first order.
    CorniceEsercizio *c = s->cornice();
    QCOMPARE(s->objectName(), QStringLiteral("Form6"));
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 0"));
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
    QCOMPARE(c->report().testo(), kTitolo);
    QCOMPARE(Colori::sfondoDi(s->centralWidget()), Colori::daPacked(kTabellaColori[0]));
    // The leading space belongs to the caption and comes back in the report and in the accessible
    // name.
    QCOMPARE(s->didascalia(1)->text(), QStringLiteral(" predicato"));
    QCOMPARE(s->carta(0)->text(), QStringLiteral("Il gatto"));
    QCOMPARE(s->carta(0)->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(Colori::sfondoDi(s->bersaglio(2)), QColor(0xFF, 0xFF, 0x00));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(s->bersaglio(i)->acceptDrops());
        QVERIFY(s->carta(i)->isEnabled());
    }
    // Predicate on the left, then expansion, then subject, each under a target.
    QCOMPARE(s->carta(1)->x(), s->bersaglio(0)->x());
    // Card and target indices stand for the part of the sentence (0 subject, 1 predicate, 2
    // expansion), not for the position on screen. Only the x coordinates show the shuffled order.
    QCOMPARE(s->carta(2)->x(), s->bersaglio(1)->x());
    QCOMPARE(s->carta(0)->x(), s->bersaglio(2)->x());

    // The arguments are card, then target: the expansion is dropped on the predicate. A miss is
    // counted at once, and the card keeps its text and stays usable.
    s->dropSuBersaglio(2, 1);
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    QCOMPARE(s->carta(2)->text(), QStringLiteral("sul divano"));
    QVERIFY(s->carta(2)->isEnabled());
    // The parts may be placed in any order with the mouse. Here the expansion goes first and the
    // subject last.
    s->dropSuBersaglio(2, 2);
    s->dropSuBersaglio(1, 1);
    QCOMPARE(s->bersaglio(1)->text(), QStringLiteral("dorme"));
    QVERIFY(!s->carta(1)->isEnabled());
    QCOMPARE(s->carta(1)->text(), QString());
    // Two right placements do not score yet: with the mouse the point is for the whole sentence,
    // unlike scanning, where each placement counts.
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 0"));
    QVERIFY(!c->pulsanteAvanti()->isEnabled());
    s->dropSuBersaglio(0, 0);
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));
    QVERIFY(c->pulsanteAvanti()->isEnabled());
    QCOMPARE(righe(s->elencoFrasi()), QStringList{"Il gatto dorme sul divano"});
    // One miss and three right placements give two sounds, so not every drop is heard.
    QCOMPARE(m_prova->riproduttore.suonati.size(), 2);

    c->pulsanteAvanti()->click();
    QVERIFY(!c->pulsanteAvanti()->isEnabled());
    QCOMPARE(Colori::sfondoDi(s->centralWidget()), Colori::daPacked(kTabellaColori[6]));
    QCOMPARE(s->carta(0)->text(), QStringLiteral("La mamma"));
    QCOMPARE(s->carta(0)->x(), s->bersaglio(0)->x());
    // The new turn has to empty the targets and enable the cards again, since the previous
    // sentence left all three cards disabled.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(s->bersaglio(i)->text(), QString());
        QVERIFY(s->carta(i)->isEnabled());
    }
    for (int i = 0; i < 3; ++i)
        s->dropSuBersaglio(i, i);
    // The error line comes first because the miss happened before the sentence was completed. The
    // two spaces after the dash are the separator's own and the one that starts the caption "
    // predicato".
    QCOMPARE(c->report().testo(), kTitolo + QStringLiteral("\r\n    ** Errore ** sul divano -  "
                                                           "predicato\r\nIl gatto dorme sul "
                                                           "divano\r\nLa mamma prepara la cena"));
    QCOMPARE(righe(s->elencoFrasi()),
             (QStringList{"Il gatto dorme sul divano", "La mamma prepara la cena"}));
}

void tst_SchermoComponiEspansione::form6EspansioneVuota()
{
    // The closing comma leaves the third part empty. Form6 accepts such a sentence and has only
    // two cards to place.
    auto *s = apri<Form6>(ModoMouse, {0.0}, {0.0}, "Il cane,abbaia,\r\n");
    QCOMPARE(s->carta(2)->text(), QString());
    QVERIFY(!s->carta(2)->isEnabled());
    // The empty part counts as placed from the start. Otherwise the turn could never reach three
    // parts and "avanti" would stay off.
    QCOMPARE(s->turno()->PartiInserite(), 1);
    s->dropSuBersaglio(0, 0);
    QVERIFY(!s->cornice()->pulsanteAvanti()->isEnabled());
    s->dropSuBersaglio(1, 1);
    QVERIFY(s->cornice()->pulsanteAvanti()->isEnabled());
    // The parts are joined with a space even when the last is empty, hence the trailing space both
    // in the report and in the list.
    QCOMPARE(s->cornice()->report().testo(), kTitolo + QStringLiteral("\r\nIl cane abbaia "));
    QCOMPARE(righe(s->elencoFrasi()), QStringList{"Il cane abbaia "});
}

void tst_SchermoComponiEspansione::form6sTurnoIntero_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("manuale") << int(ModoScansioneManuale);
    QTest::addRow("automatica") << int(ModoScansioneAutomatica);
    QTest::addRow("frecce") << int(ModoFrecce);
}

// Plays one whole sentence, with one miss, in each of the three scanning modes. Pupillo turns
// "next" and "select" into the input of the mode under test, so the expected steps are the same
// for all rows.
void tst_SchermoComponiEspansione::form6sTurnoIntero()
{
    QFETCH(int, modo);
    m_stato->impostazioni.SuoniAttivi = true;
    // k = 3: predicate, subject, expansion.
    auto *s = apri<Form6s>(qint16(modo), {0.0, 0.6}, {0.34, 0.0});
    // The order draw of 0.34 gives 0.34 * 6 = 2.04, so index 2, the third order. From left to
    // right the cards are 1, 0, 2.
    CorniceEsercizio *c = s->cornice();
    Pupillo p{s->scansione(), qint16(modo)};
    const QColor luce = Colori::daPacked(m_stato->impostazioni.ColoreScansione);
    const QColor sfondo(0xFF, 0xC0, 0xFF);
    QCOMPARE(s->objectName(), QStringLiteral("Form6s"));
    QCOMPARE(Colori::sfondoDi(s->centralWidget()), sfondo);
    QVERIFY(s->scansione()->attivo());
    // In scanning the cards are placed by selecting, so the targets take no drops.
    QVERIFY(!s->bersaglio(0)->acceptDrops());
    QVERIFY(s->evidenziatoreBersaglio()->isVisible());
    QVERIFY(s->evidenziatoreCarta()->isVisible());
    QCOMPARE(s->evidenziatoreBersaglio()->colore(), luce);
    // The target frame goes through the parts in sentence order, while the card highlight goes
    // through the cards from left to right. Both start at their first place: the subject target
    // and the predicate card.
    QCOMPARE(s->evidenziatoreBersaglio()->geometry(), intorno(s->bersaglio(0)));
    QCOMPARE(s->evidenziatoreCarta()->geometry(), intorno(s->carta(1)));
    QCOMPARE(s->carta(1)->x(), s->bersaglio(0)->x());

    p.seleziona(); // the predicate for the subject target
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    // A miss leaves the highlight where it was, so the pupil has to move on before selecting
    // again.
    QCOMPARE(s->evidenziatoreCarta()->geometry(), intorno(s->carta(1)));
    p.successivo();
    QCOMPARE(s->evidenziatoreCarta()->geometry(), intorno(s->carta(0)));
    p.seleziona();
    QCOMPARE(s->bersaglio(0)->text(), QStringLiteral("Il gatto"));
    QCOMPARE(s->carta(0)->text(), QString());
    // Scanning scores each placement: this sentence will end with 3 right, where the mouse screen
    // would count 1.
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));
    QCOMPARE(m_prova->riproduttore.suonati.size(), 2);
    // The target frame on the predicate; the highlight on the next card in play, the expansion.
    QCOMPARE(s->evidenziatoreBersaglio()->geometry(), intorno(s->bersaglio(1)));
    QCOMPARE(s->evidenziatoreCarta()->geometry(), intorno(s->carta(2)));
    p.successivo(); // wraps to the predicate, on the left
    QCOMPARE(s->evidenziatoreCarta()->geometry(), intorno(s->carta(1)));
    // Placing the predicate leaves only the expansion, so the highlight goes to it without a
    // further step, and the next select can finish the sentence.
    p.seleziona();
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 2"));
    QCOMPARE(s->evidenziatoreBersaglio()->geometry(), intorno(s->bersaglio(2)));
    QCOMPARE(s->evidenziatoreCarta()->geometry(), intorno(s->carta(2)));
    QVERIFY(!c->avantiAcceso());
    p.seleziona();
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 3"));
    // In scanning "avanti" is lit but not enabled: it is the pupil's next select that moves on,
    // not a click. Code that needs to know whether a sentence is complete has to ask avantiAcceso
    // here and isEnabled on the mouse screen.
    QVERIFY(c->avantiAcceso());
    QVERIFY(!c->pulsanteAvanti()->isEnabled());
    QCOMPARE(Colori::sfondoDi(c->pulsanteAvanti()), luce);
    QVERIFY(!s->evidenziatoreBersaglio()->isVisible());
    QVERIFY(!s->evidenziatoreCarta()->isVisible());
    QCOMPARE(righe(s->elencoFrasi()), QStringList{"Il gatto dorme sul divano"});

    // With "avanti" lit, the same action that placed cards now starts the next sentence.
    p.seleziona();
    QVERIFY(!c->avantiAcceso());
    QCOMPARE(Colori::sfondoDi(c->pulsanteAvanti()), QColor(0xEF, 0xEF, 0xEF));
    QCOMPARE(s->carta(0)->text(), QStringLiteral("La mamma"));
    QVERIFY(s->evidenziatoreBersaglio()->isVisible());
    QCOMPARE(s->evidenziatoreBersaglio()->geometry(), intorno(s->bersaglio(0)));
    QCOMPARE(s->evidenziatoreCarta()->geometry(), intorno(s->carta(0)));
    // The error line differs from that of the mouse screen: here there are two spaces before the
    // card's text. The single space after the dash is there because the caption "soggetto" has no
    // leading space.
    QCOMPARE(c->report().testo(),
             kTitolo + QStringLiteral(
                           "\r\n    ** Errore **  dorme - soggetto\r\nIl gatto dorme sul divano"));
}

// The steps are made by calling tick directly, so the test does not have to wait out the
// one-second interval of the timer.
void tst_SchermoComponiEspansione::automaticaFermaDopoLUltimoPosto()
{
    auto *s = apri<Form6s>(ModoScansioneAutomatica, {0.0, 0.6}, {0.0});
    Scansione *sc = s->scansione();
    TurnoComponiEspansione *t = s->turno();
    QCOMPARE(sc->timerPasso()->interval(), 1000);
    // Enter neither moves nor selects; an arrow does nothing either.
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Return);
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Right);
    QCOMPARE(t->IndiceScansione(), 0);
    QCOMPARE(t->PartiInserite(), 0);
    // Holding Space stops the step; releasing it selects.
    invia(sc->ricevitoreAutomatico(), QEvent::KeyPress, Qt::Key_Space);
    // The scan has to pause while the key is down, or the highlight could move on between press
    // and release and another card would be selected.
    QVERIFY(!sc->attivo());
    invia(sc->ricevitoreAutomatico(), QEvent::KeyRelease, Qt::Key_Space);
    QVERIFY(sc->attivo());
    QCOMPARE(s->bersaglio(0)->text(), QStringLiteral("Il gatto"));
    QCOMPARE(t->IndiceScansione(), 1);
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Space);
    // The subject and the predicate are placed. Each tick looks for the next card in play, passes
    // the empty ones and comes back to index 2.
    sc->tick();
    sc->tick(); // from the expansion round to itself: the only card left
    QCOMPARE(t->IndiceScansione(), 2);
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Space);
    QVERIFY(s->cornice()->avantiAcceso());

    // After the last placement the step stands still and starts nothing.
    for (int i = 0; i < 5; ++i)
        sc->tick();
    QVERIFY(s->cornice()->avantiAcceso());
    QCOMPARE(t->IndiceScansione(), 2);
    QCOMPARE(s->bersaglio(2)->text(), QStringLiteral("sul divano"));
    QVERIFY(!s->evidenziatoreCarta()->isVisible());
    // The next Space starts the next sentence.
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Space);
    QVERIFY(!s->cornice()->avantiAcceso());
    QCOMPARE(s->carta(0)->text(), QStringLiteral("La mamma"));
    QCOMPARE(t->IndiceScansione(), 0);
    sc->tick();
    QCOMPARE(t->IndiceScansione(), 1);
    // Three placements of the first sentence. The Space that started the second one and the ticks
    // added nothing.
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), 3);
}

void tst_SchermoComponiEspansione::frecceAlRilascio()
{
    auto *s = apri<Form6s>(ModoFrecce, {0.0}, {0.0});
    Scansione *sc = s->scansione();
    TurnoComponiEspansione *t = s->turno();
    // The arrows act on their release.
    invia(sc->ricevitoreFrecce(), QEvent::KeyPress, Qt::Key_Right);
    QCOMPARE(t->IndiceScansione(), 0);
    invia(sc->ricevitoreFrecce(), QEvent::KeyRelease, Qt::Key_Right);
    QCOMPARE(t->IndiceScansione(), 1);
    // Right and Down step forward, Left and Up step back, and both directions wrap. The index goes
    // 1, 2, 0, then back to 2 and 1.
    tasto(sc->ricevitoreFrecce(), Qt::Key_Down);
    QCOMPARE(t->IndiceScansione(), 2);
    tasto(sc->ricevitoreFrecce(), Qt::Key_Down);
    QCOMPARE(t->IndiceScansione(), 0);
    tasto(sc->ricevitoreFrecce(), Qt::Key_Left);
    QCOMPARE(t->IndiceScansione(), 2);
    tasto(sc->ricevitoreFrecce(), Qt::Key_Up);
    QCOMPARE(t->IndiceScansione(), 1);
    // Space does nothing with the arrow keys; the manual sink's keys neither.
    tasto(sc->ricevitoreFrecce(), Qt::Key_Space);
    tasto(sc->ricevitoreManuale(), Qt::Key_Space);
    tasto(sc->ricevitoreManuale(), Qt::Key_Return);
    QCOMPARE(t->IndiceScansione(), 1);
    QCOMPARE(t->PartiInserite(), 0);
    // The highlight is on the predicate while the subject is wanted, so a key that wrongly
    // selected here would show up as a miss rather than as a placement.
    QCOMPARE(m_stato->punteggio.NumeroErrati(), 0);
    // Goes back from index 1 to 0, so that Return places the subject. After each placement the
    // highlight moves on by itself, and two more Returns complete the sentence.
    tasto(sc->ricevitoreFrecce(), Qt::Key_Up);
    tasto(sc->ricevitoreFrecce(), Qt::Key_Return);
    QCOMPARE(s->bersaglio(0)->text(), QStringLiteral("Il gatto"));
    tasto(sc->ricevitoreFrecce(), Qt::Key_Return);
    tasto(sc->ricevitoreFrecce(), Qt::Key_Return);
    QVERIFY(s->cornice()->avantiAcceso());
    // Once complete, an arrow starts the next sentence.
    tasto(sc->ricevitoreFrecce(), Qt::Key_Left);
    QVERIFY(!s->cornice()->avantiAcceso());
    QCOMPARE(t->PartiInserite(), 0);
    // The arrow that starts the sentence is used up by doing so: it does not also move the
    // highlight, which a Left would have taken to index 2.
    QCOMPARE(t->IndiceScansione(), 0);
}

void tst_SchermoComponiEspansione::azzeraSvuotaLaLista_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("mouse") << int(ModoMouse);
    QTest::addRow("manuale") << int(ModoScansioneManuale);
}

void tst_SchermoComponiEspansione::azzeraSvuotaLaLista()
{
    QFETCH(int, modo);
    // The branches yield Form6 and Form6s pointers, which have no common type of their own.
    // Casting one to the base makes the conditional expression compile.
    auto *s =
        modo == ModoMouse
            ? static_cast<SchermoComponiEspansione *>(apri<Form6>(qint16(modo), {0.0, 0.6}, {0.0}))
            : apri<Form6s>(qint16(modo), {0.0, 0.6}, {0.0});
    TurnoComponiEspansione *t = s->turno();
    for (int turno = 0; turno < 2; ++turno) {
        if (modo == ModoMouse) {
            // The predicate on the subject target, one miss per turn, so the report has error
            // lines to keep later on.
            s->dropSuBersaglio(1, 0);
            for (int i = 0; i < 3; ++i)
                s->dropSuBersaglio(i, i);
            s->cornice()->pulsanteAvanti()->click();
        } else {
            // Space moves and Return selects. From card 0, Space goes to 1 and Return misses with
            // the predicate; two more Spaces go to 2 and round to 0. Of the four Returns that
            // follow, three place the cards and the last starts the next sentence.
            tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Space);
            tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
            tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Space);
            tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Space);
            for (int i = 0; i < 4; ++i)
                tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
        }
    }
    QCOMPARE(s->elencoFrasi()->count(), 2);
    const QString report = s->cornice()->report().testo();
    QCOMPARE(report.count(QStringLiteral("Errore")), 2);
    // A card placed in the turn in play stays placed.
    if (modo == ModoMouse)
        s->dropSuBersaglio(0, 0);
    else
        tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
    s->cornice()->voce(CorniceEsercizio::Voce::Azzera)->trigger();
    QCOMPARE(s->elencoFrasi()->count(), 0);
    // Azzera clears the score and the list of completed sentences, but leaves the report and the
    // turn in play as they were.
    QCOMPARE(s->cornice()->report().testo(), report);
    QCOMPARE(s->cornice()->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 0"));
    QCOMPARE(s->cornice()->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
    QCOMPARE(t->bersaglio(0), QStringLiteral("Il gatto"));
}

void tst_SchermoComponiEspansione::listaSenzaFrasi_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QByteArray>("lista");
    QTest::addRow("mouse-vuota") << int(ModoMouse) << QByteArray();
    QTest::addRow("mouse-tutte-vuote") << int(ModoMouse) << QByteArray(",,\r\n");
    QTest::addRow("scansione-vuota") << int(ModoScansioneManuale) << QByteArray();
    // Neither line is usable in scanning: the first lacks the expansion and the second the
    // subject. The mouse screen does accept an empty expansion, see form6EspansioneVuota.
    QTest::addRow("scansione-parti-vuote")
        << int(ModoScansioneAutomatica) << QByteArray("Il gatto,dorme,\r\n,prepara,la cena\r\n");
}

void tst_SchermoComponiEspansione::listaSenzaFrasi()
{
    QFETCH(int, modo);
    QFETCH(QByteArray, lista);
    // A list in play, then one without a usable sentence in its place: nothing of the earlier
    // list is shown.
    const QByteArray vecchia = "Vecchio,record,rimasto\r\n";
    auto *s = modo == ModoMouse ? static_cast<SchermoComponiEspansione *>(
                                      apri<Form6>(qint16(modo), {0.0}, {0.0}, vecchia))
                                : apri<Form6s>(qint16(modo), {0.0}, {0.0}, vecchia);
    QCOMPARE(s->carta(0)->text(), QStringLiteral("Vecchio"));
    const QString nuova = scriviFixture(m_prova->dir.filePath(QStringLiteral("nuova.txt")), lista);
    // The answer has to be prepared before the menu entry is triggered, since the file dialog
    // opens inside that call.
    scegliNelProssimoDialogo(nuova);
    s->cornice()->voce(CorniceEsercizio::Voce::CambiaLista)->trigger();
    QCOMPARE(m_stato->impostazioni.PercorsoComponi, nuova);
    // The scan becomes active again only once events have been processed after the dialog closes,
    // so the test has to wait for it. Input sent earlier would not check what an active scan does.
    if (modo != ModoMouse)
        QTRY_VERIFY(s->scansione()->attivo());
    QVERIFY(s->messaggio()->isVisible());
    QVERIFY(s->messaggio()->text().contains(QStringLiteral("Modifica archivio in uso")));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!s->carta(i)->isVisible());
        QCOMPARE(s->carta(i)->text(), QString());
    }
    if (modo == ModoMouse) {
        // With no sentence in play a drop has to be ignored: it neither completes anything nor
        // counts as right or wrong, as the last two checks confirm.
        s->dropSuBersaglio(0, 0);
        QVERIFY(!s->cornice()->pulsanteAvanti()->isEnabled());
    } else {
        QVERIFY(!s->evidenziatoreBersaglio()->isVisible());
        QVERIFY(!s->evidenziatoreCarta()->isVisible());
        Pupillo p{s->scansione(), qint16(modo)};
        // Even with an active scan there is nothing to move to or select. The second select would
        // start a new turn if the first had lit "avanti" by mistake.
        p.successivo();
        p.seleziona();
        p.seleziona();
        QVERIFY(!s->cornice()->avantiAcceso());
    }
    QCOMPARE(m_stato->punteggio.NumeroErrati(), 0);
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), 0);
}

void tst_SchermoComponiEspansione::cambiaListaSpegneAvanti_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("mouse") << int(ModoMouse);
    QTest::addRow("manuale") << int(ModoScansioneManuale);
    QTest::addRow("automatica") << int(ModoScansioneAutomatica);
    QTest::addRow("frecce") << int(ModoFrecce);
}

void tst_SchermoComponiEspansione::cambiaListaSpegneAvanti()
{
    // A new list while the sentence is complete: the new sentence starts with "avanti" out, and
    // the pupil's next Select acts on it instead of throwing it away.
    QFETCH(int, modo);
    const bool mouse = modo == ModoMouse;
    auto *s = mouse ? static_cast<SchermoComponiEspansione *>(
                          apri<Form6>(qint16(modo), {0.0}, {0.0}, "Il gatto,dorme,sul divano\r\n"))
                    : apri<Form6s>(qint16(modo), {0.0}, {0.0}, "Il gatto,dorme,sul divano\r\n");
    CorniceEsercizio *c = s->cornice();
    Pupillo p{s->scansione(), qint16(modo)};
    // The order draw of 0.0 puts the cards in sentence order, so each select finds the right card
    // already highlighted and no step is needed.
    for (int i = 0; i < 3; ++i) {
        if (mouse)
            s->dropSuBersaglio(i, i);
        else
            p.seleziona();
    }
    QVERIFY(mouse ? c->pulsanteAvanti()->isEnabled() : c->avantiAcceso());
    QCOMPARE(s->elencoFrasi()->count(), 1);

    const QString nuova = m_prova->dir.filePath(QStringLiteral("nuova.txt"));
    scriviFixture(nuova, "Il sole,splende,nel cielo\r\n");
    scegliNelProssimoDialogo(nuova);
    c->voce(CorniceEsercizio::Voce::CambiaLista)->trigger();
    QCOMPARE(m_stato->impostazioni.PercorsoComponi, nuova);
    QCOMPARE(s->carta(0)->text(), QStringLiteral("Il sole"));
    QVERIFY(!c->avantiAcceso());
    QVERIFY(!c->pulsanteAvanti()->isEnabled());
    // Score, report and the list of completed sentences stay.
    QCOMPARE(s->elencoFrasi()->count(), 1);
    // One point for the sentence with the mouse, three with scanning, one per placement.
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), mouse ? 1 : 3);
    if (mouse) {
        s->dropSuBersaglio(0, 0);
    } else {
        QTRY_VERIFY(s->scansione()->attivo());
        p.seleziona();
    }
    // Shows that the input placed a card of the new sentence: the subject is on its target and the
    // predicate is still waiting. Had "avanti" stayed lit, a select would have started another
    // turn and left the target empty.
    QCOMPARE(s->bersaglio(0)->text(), QStringLiteral("Il sole"));
    QCOMPARE(s->carta(1)->text(), QStringLiteral("splende"));
}

void tst_SchermoComponiEspansione::avantiAccesoNonEUnColore()
{
    // A highlight colour equal to the unlit "avanti" does not make every Select a new sentence.
    m_stato->impostazioni.ColoreScansione = 15724527; // #EFEFEF
    auto *s = apri<Form6s>(ModoScansioneManuale, {0.0}, {0.0});
    tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
    QCOMPARE(s->bersaglio(0)->text(), QStringLiteral("Il gatto"));
    QCOMPARE(s->turno()->PartiInserite(), 1);
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), 1);
}

void tst_SchermoComponiEspansione::turnoRestaDopoUnMessaggio_data()
{
    // The same four modes apply, so the rows are taken from there. A row added to that slot also
    // runs here.
    cambiaListaSpegneAvanti_data();
}

void tst_SchermoComponiEspansione::turnoRestaDopoUnMessaggio()
{
    // The screen becomes active again whenever a message box or dialog closes: the sentence in
    // play stays.
    QFETCH(int, modo);
    const bool mouse = modo == ModoMouse;
    auto *s =
        mouse
            ? static_cast<SchermoComponiEspansione *>(apri<Form6>(qint16(modo), {0.0, 0.6}, {0.0}))
            : apri<Form6s>(qint16(modo), {0.0, 0.6}, {0.0});
    if (mouse)
        s->dropSuBersaglio(0, 0);
    else
        Pupillo{s->scansione(), qint16(modo)}.seleziona();
    // One part placed is the mark of this turn: a turn started afresh would go back to zero and
    // put the text back on the card.
    QCOMPARE(s->turno()->PartiInserite(), 1);

    // Prepared before the box opens, because the call that shows it returns only after the box is
    // closed. The check on visto then proves that a box really appeared.
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    Messaggi::informazione(s, QStringLiteral("Prova"));
    QVERIFY(visto->visto);
    // Hides and shows the window as well, to go through showing and activation a second time. The
    // events have to be processed before the checks, or a late restart of the turn would go
    // unseen.
    s->hide();
    s->show();
    s->activateWindow();
    QCoreApplication::processEvents();
    QCOMPARE(s->turno()->PartiInserite(), 1);
    QCOMPARE(s->bersaglio(0)->text(), QStringLiteral("Il gatto"));
    QCOMPARE(s->carta(0)->text(), QString());
}

void tst_SchermoComponiEspansione::esci()
{
    auto *s = apri<Form6s>(ModoFrecce, {0.0}, {0.0});
    // No move has been made, so no question is expected. The answer is No on purpose: if the
    // question did appear, the return would not be counted and the test would fail.
    auto visto = rispondiAlMessaggio(QMessageBox::No);
    s->cornice()->voce(CorniceEsercizio::Voce::Esci)->trigger();
    QVERIFY(!visto->visto);
    QCOMPARE(m_prova->navigazione.ritorni, 1);
    // The answer prepared above was not used, so it is withdrawn before the second screen prepares
    // its own.
    annullaRisposte();

    auto *m = apri<Form6>(ModoMouse, {0.0}, {0.0});
    // A miss gives the screen something to lose, and Esci now asks first.
    m->dropSuBersaglio(1, 0);
    auto no = rispondiAlMessaggio(QMessageBox::No);
    m->cornice()->voce(CorniceEsercizio::Voce::Esci)->trigger();
    QVERIFY(no->visto);
    QCOMPARE(no->testo, m_stato->DomandaUscita);
    // After No the count of returns is still the 1 left by the first screen, and the score is
    // kept. Only Yes goes back and clears the score.
    QCOMPARE(m_prova->navigazione.ritorni, 1);
    QCOMPARE(m_stato->punteggio.NumeroErrati(), 1);
    auto si = rispondiAlMessaggio(QMessageBox::Yes);
    m->cornice()->voce(CorniceEsercizio::Voce::Esci)->trigger();
    QCOMPARE(m_prova->navigazione.ritorni, 2);
    QCOMPARE(m_stato->punteggio.NumeroErrati(), 0);
}

void tst_SchermoComponiEspansione::dimensioni_data()
{
    QTest::addColumn<QSize>("dimensione");
    QTest::addRow("1024x768") << QSize(1024, 768);
    QTest::addRow("1920x1080") << QSize(1920, 1080);
}

void tst_SchermoComponiEspansione::dimensioni()
{
    QFETCH(QSize, dimensione);
    // The order draw of 0.5 puts the predicate, the expansion and the subject from left to right,
    // so the highlight starts on card 1 and the next step takes it to card 2.
    auto *s = apri<Form6s>(ModoScansioneManuale, {0.0}, {0.5});
    // The screen was opened at full size. It has to return to a normal window first, or the
    // requested size might not be taken.
    s->showNormal();
    s->resize(dimensione);
    QCoreApplication::processEvents();
    QCOMPARE(s->size(), dimensione);
    // The frames follow their target and card at every size; cards keep their proportions.
    QCOMPARE(s->evidenziatoreBersaglio()->geometry(), intorno(s->bersaglio(0)));
    QCOMPARE(s->evidenziatoreCarta()->geometry(), intorno(s->carta(1)));
    tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Space);
    QCOMPARE(s->evidenziatoreCarta()->geometry(), intorno(s->carta(2)));
    const QWidget *sup = s->centralWidget();
    // A card takes 220/800 = 0.275 of the width, about 282 pixels out of 1024. The tolerance of
    // 0.01 leaves room for rounding to whole pixels.
    QVERIFY(qAbs(double(s->carta(0)->width()) / sup->width() - 220.0 / 800) < 0.01);
    QCOMPARE(s->carta(1)->x(), s->bersaglio(0)->x());
    QCOMPARE(s->carta(0)->x(), s->bersaglio(2)->x());
    // Nothing overlaps: the frames of the targets and of the cards, the list and "avanti".
    QVERIFY(!intorno(s->bersaglio(0)).intersects(intorno(s->carta(1))));
    QVERIFY(!s->elencoFrasi()->geometry().intersects(s->cornice()->pulsanteAvanti()->geometry()));
    // Measured from the bottom of the highlight frame, which reaches 9 pixels below the card, so
    // that the frame does not cover the list either.
    QVERIFY(s->elencoFrasi()->geometry().top() > intorno(s->carta(0)).bottom());
    QVERIFY(s->cornice()->pulsanteAvanti()->geometry().bottom() <= sup->height());
}

void tst_SchermoComponiEspansione::nomiAccessibili_data()
{
    // The shared columns have to be added before the one below, because each row writes its shared
    // values first and appends scansione last.
    Nomi::colonne();
    QTest::addColumn<bool>("scansione");
    using S = SchermoComponiEspansione;
    // Builds the same rows for both screens. The screen's name ends the tag, so that the tags stay
    // distinct.
    for (const bool scansione : {false, true}) {
        const auto riga = [scansione](const char *tag, const char *nome, Nomi::Controllo c) {
            Nomi::riga(qPrintable(QStringLiteral("%1-%2").arg(QString::fromLatin1(tag),
                                                              scansione ? QStringLiteral("Form6s")
                                                                        : QStringLiteral("Form6"))),
                       nome, "", c)
                << scansione;
        };
        // The explicit QWidget return type gives all the lambdas one signature, although the
        // accessors return different kinds of widget.
        riga("schermo", "COMPONI SOGGETTO / PREDICATO / ESPANSIONE",
             [](S &s) -> QWidget * { return &s; });
        riga("didascalia del soggetto", "soggetto",
             [](S &s) -> QWidget * { return s.didascalia(0); });
        riga("didascalia del predicato", " predicato",
             [](S &s) -> QWidget * { return s.didascalia(1); });
        riga("didascalia dell'espansione", "espansione",
             [](S &s) -> QWidget * { return s.didascalia(2); });
        riga("soggetto", "Il gatto", [](S &s) -> QWidget * { return s.carta(0); });
        riga("predicato", "dorme", [](S &s) -> QWidget * { return s.carta(1); });
        riga("espansione", "sul divano", [](S &s) -> QWidget * { return s.carta(2); });
        // An empty target is read as its caption, a colon and a space with nothing after it. Once
        // a card is placed, its text follows the colon.
        riga("bersaglio del soggetto",
             "soggetto: ", [](S &s) -> QWidget * { return s.bersaglio(0); });
        riga("bersaglio dell'espansione",
             "espansione: ", [](S &s) -> QWidget * { return s.bersaglio(2); });
        riga("frasi completate", "Frasi completate",
             [](S &s) -> QWidget * { return s.elencoFrasi(); });
    }
}

// What a screen reader is told about each control of the screen.
void tst_SchermoComponiEspansione::nomiAccessibili()
{
    QFETCH(bool, scansione);
    SchermoComponiEspansione *s = scansione ? static_cast<SchermoComponiEspansione *>(
                                                  apri<Form6s>(ModoScansioneManuale, {0.0}, {0.0}))
                                            : apri<Form6>(ModoMouse, {0.0}, {0.0});
    // The draws of 0.0 in apri matter here: the rows expect the cards of the first sentence by
    // name.
    Nomi::verifica(*s);
}

void tst_SchermoComponiEspansione::nomiSeguonoLeCarte()
{
    // A card placed is empty and says so; its target says what it holds.
    auto *s = apri<Form6>(ModoMouse, {0.0}, {0.0});
    s->dropSuBersaglio(2, 2);
    QCOMPARE(nomeLetto(s->carta(2)), QStringLiteral("carta vuota"));
    QCOMPARE(nomeLetto(s->bersaglio(2)), QStringLiteral("espansione: sul divano"));
    // Checks that placing one card leaves the names of the others alone.
    QCOMPARE(nomeLetto(s->carta(0)), QStringLiteral("Il gatto"));
}

// The class with Q_OBJECT is defined in this source file, so the generated .moc has to be included
// after it. Without it the test's meta-object code would be missing at link time.
QTEST_MAIN(tst_SchermoComponiEspansione)
#include "tst_schermocomponiespansione.moc"
