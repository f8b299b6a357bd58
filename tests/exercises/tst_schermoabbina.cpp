/*
 * Drives the two screens of the subject and predicate exercise, Form3 by mouse drops and Form3s by
 * scanning keys, and checks what each action leaves on the board, in the score and in the report.
 * The tests open their screens through apri, which fixes the random draws so that the place of
 * each card is known beforehand. Drops go in through lascia and keys through Pupillo, tasto or
 * invia; results are read back from the screen, its turn object, its frame and the shared state.
 * init builds that state before each test, and cleanup closes the screens that use it.
 */
#include "core/colorecasuale.h"
#include "core/statoapplicazione.h"
#include "exercises/abbina/form3.h"
#include "exercises/comune/cartatrascinabile.h"
#include "frame/contestoesercizio.h"
#include "frame/corniceesercizio.h"
#include "frame/pannellocoprente.h"
#include "helpers/contestoprova.h"
#include "helpers/dialoghi.h"
#include "helpers/fixture.h"
#include "helpers/nomeletto.h"
#include "helpers/nomiaccessibili.h"
#include "helpers/punteggio.h"
#include "helpers/rilascio.h"
#include "helpers/schermi.h"
#include "helpers/tasti.h"
#include "input/evidenziatore.h"
#include "input/keysink.h"
#include "input/scansione.h"
#include "platform/colori.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {
// Lines count from 1 while records count from 0, so record i reads S(i+1) with p(i+1): record 3 is
// "S4,p4". As no text is repeated, a subject has exactly one right row, and any text found on a
// card or in the report tells which record it came from. With n = 0 the list is empty.
QByteArray listaDistinta(int n)
{
    QByteArray l;
    for (int i = 1; i <= n; ++i)
        l += "S" + QByteArray::number(i) + ",p" + QByteArray::number(i) + "\r\n";
    return l;
}

// Gives the middle of each of n equal slices of the range from 0 to 1, so that multiplying value i
// by n and cutting off the fraction gives back i. For n = 12 the values begin 0.0417, 0.125,
// 0.2083, and 0.125 * 12 = 1.5 falls on 1. Staying half a slice away from both edges keeps
// floating point rounding from tipping a draw into the neighbouring record.
QVector<double> inOrdine(int n)
{
    QVector<double> v;
    for (int i = 0; i < n; ++i)
        v << (i + 0.5) / n;
    return v;
}


// The report as it stands before any answer. It ends with a line break and the first entry brings
// one of its own, so an empty line separates title and answers in the expected texts. The spaces
// around the words are part of the comparison.
const QString kTitolo = QStringLiteral("      ABBINA SOGGETTO E PREDICATO \r\n");

using Nomi = NomiAccessibili<SchermoAbbina>;
} // namespace

class tst_SchermoAbbina : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void form3TabelloneConIlMouse();
    void form3LasciaAltrove();
    void form3sTabellone_data();
    void form3sTabellone();
    void form3sTastiTabelloneCompleto_data();
    void form3sTastiTabelloneCompleto();
    void righeAbbinateBianche_data();
    void righeAbbinateBianche();
    void gruppiTabelloneIntero_data();
    void gruppiTabelloneIntero();
    void gruppiConUscita_data();
    void gruppiConUscita();
    void gruppiDuePassaggi_data();
    void gruppiDuePassaggi();
    void gruppiSoloSuTabelloniGrandi();
    void automaticaInvioNonFaNulla();
    void menuConOpzioni();
    void opzioniCambianoLeRighe_data();
    void opzioniCambianoLeRighe();
    void opzioniTolgonoITasti();
    void cambiaListaConAvantiAcceso();
    void cambiaListaAvvisaPrimaDellaTavola();
    void listaTroppoCorta_data();
    void listaTroppoCorta();
    void dimensioni_data();
    void dimensioni();
    void nomiAccessibili_data();
    void nomiAccessibili();
    void nomiSeguonoIlTabellone();

  private:
    // `righe`: the rows of the first board.
    template <class T>
    T *apri(qint16 modo, const QByteArray &lista, QVector<double> posti, int righe = 9);
    std::unique_ptr<ContestoProva> m_prova;
    // Borrowed from m_prova, which owns the state. It is good until the next init replaces the
    // fixture, so the two must be set together.
    StatoApplicazione *m_stato = nullptr;
};

// make_unique builds the new fixture before the assignment destroys the one left by the test
// before. m_stato has to be taken again afterwards, as the old address is gone with the old
// fixture.
void tst_SchermoAbbina::init()
{
    m_prova = std::make_unique<ContestoProva>();
    m_stato = &m_prova->stato;
}

// The screens were built on m_prova's context, so they are closed here, while that context still
// exists; the fixture itself stays until the next init or the end of the test object.
void tst_SchermoAbbina::cleanup() { chiudiSchermi(); }

// Opens a screen on a board known in advance. The list, the input mode and the draws must be in
// place before the constructor runs, and the row count before the board under test is dealt. The
// caller gives `posti`, the draws that shuffle the cards, and may ask for fewer than the nine rows
// used by default. The screen is returned already shown, and closing it is left to cleanup or to
// the test.
template <class T>
T *tst_SchermoAbbina::apri(qint16 modo, const QByteArray &lista, QVector<double> posti, int righe)
{
    m_prova->listaSoggettoPredicato(lista);
    m_stato->impostazioni.ModalitaInput = modo;
    // Used twice, so it keeps its own copy of `posti`. The twelve sentence draws match the twelve
    // records of the list most tests use: they come out as records 0, 1, 2 and so on. The two
    // colour draws serve two boards in a row, table entry 0 for the first and entry 16 for the
    // second, as form3TabelloneConIlMouse checks.
    const auto sequenze = [this, posti] {
        m_stato->casuale.impostaSequenza(Uso::Frase, inOrdine(12));
        m_stato->casuale.impostaSequenza(Uso::Posti, posti);
        m_stato->casuale.impostaSequenza(Uso::Colore, {0.0, 0.9});
    };
    sequenze();
    // Leaves a count behind from before the screen opens. The tests that then expect "Esatti 0",
    // or exact totals such as 9, would fail if opening the exercise did not start the score again.
    contaGiusti(m_stato->punteggio, 7);
    auto *s = new T(m_prova->contesto);
    // The mouse screen draws its first board as it loads, the scanning screen when it is shown.
    s->turno()->setNumeroRighe(righe);
    // Sets the draws back to their beginning. The mouse screen has already used some of them for
    // the board it drew while loading, and without this the board under test would start in the
    // middle of the sequences.
    sequenze();
    // Without a scanner nothing else deals a board after setNumeroRighe, so the turn is started by
    // hand. The scanning screen must not get this extra turn: it deals when shown, and a second
    // board would use up the draws meant for the first.
    if (!s->scansione())
        s->turno()->NuovoTurno();
    Schermo::mostraSchermoIntero(s);
    return s;
}

void tst_SchermoAbbina::form3TabelloneConIlMouse()
{
    m_stato->impostazioni.SuoniAttivi = true;
    // Records 0..8; the shuffle draw 0 leaves card i on row i.
    auto *s = apri<Form3>(ModoMouse, listaDistinta(12), {0.0});
    CorniceEsercizio *c = s->cornice();
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 0"));
    QCOMPARE(c->report().testo(), kTitolo);
    QCOMPARE(Colori::sfondoDi(s->centralWidget()), Colori::daPacked(kTabellaColori.at(0)));
    for (int i = 0; i < 9; ++i) {
        QVERIFY(s->carta(i)->isVisible());
        QVERIFY(s->bersaglio(i)->isVisible());
        QVERIFY(s->bersaglio(i)->acceptDrops());
        QVERIFY(!s->carta(i)->acceptDrops());
        QCOMPARE(s->carta(i)->text(), QStringLiteral("S%1").arg(i + 1));
        QCOMPARE(s->bersaglio(i)->text(), QStringLiteral("p%1").arg(i + 1));
        QCOMPARE(s->carta(i)->y(), s->bersaglio(i)->y());
        QVERIFY(s->carta(i)->x() + s->carta(i)->width() < s->bersaglio(i)->x());
    }
    // The wider column is the one that receives the joined sentence. Here that is the predicate
    // row, which becomes "S1 p1" after a match; on the scanning screen the sentence goes into the
    // card, and form3sTabellone expects the opposite.
    QVERIFY(s->carta(0)->width() < s->bersaglio(0)->width());

    // The first argument is where the drop lands, the second the index of the card. Card 0 on row
    // 3 joins S1 with p4, which is wrong: the card keeps its text and stays enabled for another
    // try.
    lascia(s->bersaglio(3), 0);
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    QCOMPARE(s->carta(0)->text(), QStringLiteral("S1"));
    QVERIFY(s->carta(0)->isEnabled());
    lascia(s->bersaglio(0), 0);
    QCOMPARE(s->bersaglio(0)->text(), QStringLiteral("S1 p1"));
    QCOMPARE(s->carta(0)->text(), QString());
    QVERIFY(!s->carta(0)->isEnabled());
    // Another card on the matched row is wrong; its line quotes the joined sentence.
    lascia(s->bersaglio(0), 1);
    // The button is checked before each drop, so it must still be off with eight rows matched and
    // may come on with the ninth alone.
    for (int i = 1; i < 9; ++i) {
        QVERIFY(!c->pulsanteAvanti()->isEnabled());
        lascia(s->bersaglio(i), i);
    }
    QVERIFY(c->pulsanteAvanti()->isEnabled());
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 9"));
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 2"));
    // One sound for each answer, right or wrong: 9 right and 2 wrong make 11.
    QCOMPARE(m_prova->riproduttore.suonati.size(), 11);
    // Built in the order of the drops. The second error reads "S2 S1 p1" because card 1 landed on
    // row 0 after that row had taken its joined sentence, and the entry quotes the row's text as
    // it stood then.
    QString atteso = kTitolo + QStringLiteral("\r\n    ** Errore ** S1 p4\r\nS1 p1\r\n"
                                              "    ** Errore ** S2 S1 p1");
    for (int i = 2; i <= 9; ++i)
        atteso += QStringLiteral("\r\nS%1 p%1").arg(i);
    QCOMPARE(c->report().testo(), atteso);

    // The click deals the next board, which takes the second colour draw. Counting goes back to no
    // completed rows, while texts, enabled cards and white rows show that nothing of the finished
    // board remains.
    c->pulsanteAvanti()->click();
    QVERIFY(!c->pulsanteAvanti()->isEnabled());
    QCOMPARE(Colori::sfondoDi(s->centralWidget()), Colori::daPacked(kTabellaColori.at(16)));
    QCOMPARE(s->turno()->RigheCompletate(), 0);
    for (int i = 0; i < 9; ++i) {
        QVERIFY(s->carta(i)->isEnabled());
        QVERIFY(!s->carta(i)->text().isEmpty());
        QCOMPARE(Colori::sfondoDi(s->bersaglio(i)), QColor(Qt::white));
    }
}

void tst_SchermoAbbina::form3LasciaAltrove()
{
    // Only the predicate rows take a card: a drop on the background, on a card or on the options
    // panel does nothing.
    auto *s = apri<Form3>(ModoMouse, listaDistinta(12), {0.0});
    QVERIFY(!s->centralWidget()->acceptDrops());
    lascia(s->centralWidget(), 0);
    lascia(s->carta(1), 0);
    lascia(s->carta(0), 0);
    // The panel has to be open for the drops on it and on its scroll bar to mean anything; it is
    // closed again before the score and the report are read.
    s->voceOpzioni()->trigger();
    lascia(s->pannelloOpzioni(), 0);
    lascia(s->barraRighe(), 0);
    s->pulsanteChiudiOpzioni()->click();
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), 0);
    QCOMPARE(m_stato->punteggio.NumeroErrati(), 0);
    QCOMPARE(s->cornice()->report().testo(), kTitolo);
}

void tst_SchermoAbbina::form3sTabellone_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("manuale") << int(ModoScansioneManuale);
    QTest::addRow("automatica") << int(ModoScansioneAutomatica);
    QTest::addRow("frecce") << int(ModoFrecce);
}

// Follows one small board through a wrong answer, three matches and the passage to the next board,
// in each scanning mode. A card's index names its record and not its place: card 2 holds S3 and
// lies on the top row, while the predicates p1, p2, p3 keep their order. The subjects are asked
// from the top down, so S3, S1, S2.
void tst_SchermoAbbina::form3sTabellone()
{
    QFETCH(int, modo);
    // Three rows: the shuffle gives cards 2, 0, 1 from the top down.
    auto *s = apri<Form3s>(qint16(modo), listaDistinta(12), {0.9, 0.7, 0.1}, 3);
    CorniceEsercizio *c = s->cornice();
    Pupillo p{s->scansione(), qint16(modo)};
    QVERIFY(s->scansione()->attivo());
    QCOMPARE(Colori::sfondoDi(c->pulsanteAvanti()), QColor(0xEF, 0xEF, 0xEF));
    QVERIFY(s->carta(0)->width() > s->bersaglio(0)->width());
    for (int i = 3; i < 9; ++i) {
        QVERIFY(!s->carta(i)->isVisible());
        QVERIFY(!s->bersaglio(i)->isVisible());
    }
    QVERIFY(s->evidenziatoreCarta()->isVisible());
    QVERIFY(s->evidenziatoreBersaglio()->isVisible());
    // Subject: card 2, on the top row; the highlight on the top row.
    QCOMPARE(s->evidenziatoreCarta()->geometry(), s->carta(2)->geometry().adjusted(-9, -9, 9, 9));
    QCOMPARE(s->evidenziatoreBersaglio()->geometry(),
             s->bersaglio(0)->geometry().adjusted(-12, -12, 12, 12));
    QCOMPARE(s->carta(2)->y(), s->bersaglio(0)->y());

    p.seleziona(); // S3 with p1
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    QCOMPARE(s->turno()->IndiceScansione(), 0);
    // The wrong answer left the highlight on row 0, so two moves bring it to row 2, where p3 is
    // the match for S3.
    p.successivo();
    p.successivo();
    QCOMPARE(s->evidenziatoreBersaglio()->geometry(),
             s->bersaglio(2)->geometry().adjusted(-12, -12, 12, 12));
    p.seleziona();
    QCOMPARE(s->carta(2)->text(), QStringLiteral("S3 p3"));
    QVERIFY(!s->carta(2)->isEnabled());
    // Greyed, yet dark enough to read.
    QVERIFY(s->carta(2)->palette().color(QPalette::Disabled, QPalette::WindowText).lightness() <
            0x80);
    QCOMPARE(s->bersaglio(2)->text(), QString());
    // The next subject is card 0, one row lower; the highlight went on past the end to row 0.
    QCOMPARE(s->evidenziatoreCarta()->geometry(), s->carta(0)->geometry().adjusted(-9, -9, 9, 9));
    QCOMPARE(s->turno()->IndiceScansione(), 0);
    p.seleziona();
    // Row 0 has just been matched and row 2 was matched before, so the highlight lands on row 1,
    // the last free one. The move that follows goes round the board, skips both matched rows and
    // comes back to the same place.
    QCOMPARE(s->turno()->IndiceScansione(), 1);
    p.successivo(); // only row 1 left
    QCOMPARE(s->turno()->IndiceScansione(), 1);
    p.seleziona();
    QVERIFY(c->avantiAcceso());
    QCOMPARE(Colori::sfondoDi(c->pulsanteAvanti()),
             Colori::daPacked(m_stato->impostazioni.ColoreScansione));
    // On this screen being lit is a colour and a state of the frame, not an enabled button: the
    // pupil goes on with Select, which does not pass through a click.
    QVERIFY(!c->pulsanteAvanti()->isEnabled());
    QVERIFY(!s->evidenziatoreCarta()->isVisible());
    QVERIFY(!s->evidenziatoreBersaglio()->isVisible());
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 3"));
    // The scanning screen writes two spaces after the error mark where the mouse screen writes
    // one. The two expected texts differ on purpose and cannot be shared.
    QCOMPARE(c->report().testo(), kTitolo + QStringLiteral("\r\n    ** Errore **  S3 p1\r\n"
                                                           "S3 p3\r\nS1 p1\r\nS2 p2"));

    p.seleziona();
    QVERIFY(!c->avantiAcceso());
    QCOMPARE(Colori::sfondoDi(c->pulsanteAvanti()), QColor(0xEF, 0xEF, 0xEF));
    QCOMPARE(s->turno()->RigheCompletate(), 0);
    QVERIFY(s->evidenziatoreCarta()->isVisible());
    QVERIFY(s->carta(0)->isEnabled());
}

// Which keys pass from a complete board to a new one. In manual scanning both Space and Return do,
// in automatic scanning Space alone among the inputs tried here, and with the arrows any of the
// four or Return. The remaining rows check that the other mode's keys, and the automatic step,
// leave the finished board where it is.
void tst_SchermoAbbina::form3sTastiTabelloneCompleto_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("tasto"); // 0: the automatic step
    QTest::addColumn<bool>("nuovo");
    QTest::addRow("manuale-spazio") << int(ModoScansioneManuale) << int(Qt::Key_Space) << true;
    QTest::addRow("manuale-invio") << int(ModoScansioneManuale) << int(Qt::Key_Return) << true;
    QTest::addRow("manuale-freccia") << int(ModoScansioneManuale) << int(Qt::Key_Right) << false;
    QTest::addRow("automatica-passo") << int(ModoScansioneAutomatica) << 0 << false;
    QTest::addRow("automatica-spazio")
        << int(ModoScansioneAutomatica) << int(Qt::Key_Space) << true;
    QTest::addRow("automatica-invio")
        << int(ModoScansioneAutomatica) << int(Qt::Key_Return) << false;
    for (int t : {int(Qt::Key_Left), int(Qt::Key_Up), int(Qt::Key_Right), int(Qt::Key_Down),
                  int(Qt::Key_Return)})
        QTest::addRow("frecce-%d", t) << int(ModoFrecce) << t << true;
    QTest::addRow("frecce-spazio") << int(ModoFrecce) << int(Qt::Key_Space) << false;
}

// Nine Selects with no move between them fill the board: after each match the highlight goes on to
// the next free row, and with card i on row i that is the row of the next subject. The input under
// test is then sent once, and the board must be either new or exactly as it was.
void tst_SchermoAbbina::form3sTastiTabelloneCompleto()
{
    QFETCH(int, modo);
    QFETCH(int, tasto);
    QFETCH(bool, nuovo);
    auto *s = apri<Form3s>(qint16(modo), listaDistinta(12), {0.0});
    Scansione *sc = s->scansione();
    Pupillo p{sc, qint16(modo)};
    // Card i on row i: Select, then Next, nine times over.
    for (int i = 0; i < 9; ++i)
        p.seleziona();
    QVERIFY(s->cornice()->avantiAcceso());
    const int indice = s->turno()->IndiceScansione();
    // The step is called directly, without waiting for the timer. The key helper needs its leading
    // colons because the fetched column of the same name hides it inside this function.
    if (tasto == 0)
        sc->tick();
    else
        ::tasto(sc->ricevitoreAttivo(), tasto);
    // A new board shows as "avanti" out, no rows completed and the highlight on row 0; otherwise
    // the 9 rows and the old highlight remain. The score is 9 in both cases, since the key that
    // moves on must not count as an answer.
    QCOMPARE(!s->cornice()->avantiAcceso(), nuovo);
    QCOMPARE(s->turno()->RigheCompletate(), nuovo ? 0 : 9);
    QCOMPARE(s->turno()->IndiceScansione(), nuovo ? 0 : indice);
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), 9);
}

void tst_SchermoAbbina::righeAbbinateBianche_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("mouse") << int(ModoMouse);
    QTest::addRow("manuale") << int(ModoScansioneManuale);
    QTest::addRow("automatica") << int(ModoScansioneAutomatica);
    QTest::addRow("frecce") << int(ModoFrecce);
}

void tst_SchermoAbbina::righeAbbinateBianche()
{
    // Matched or not, every row stays white with black text: what tells a matched row is its
    // joined sentence (mouse) or the emptied row that the highlight passes over (scanning).
    QFETCH(int, modo);
    // The two branches give pointers to different classes, and the conditional operator needs one
    // common type: casting one branch to the base lets the other convert to it.
    SchermoAbbina *s =
        modo == ModoMouse
            ? static_cast<SchermoAbbina *>(apri<Form3>(ModoMouse, listaDistinta(12), {0.0}))
            : apri<Form3s>(qint16(modo), listaDistinta(12), {0.0});
    // QCOMPARE and QVERIFY return from the function they stand in, which here is the lambda. The
    // caller therefore has to ask currentTestFailed after each call, or the test would run on past
    // a failure.
    const auto bianche = [s] {
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(Colori::sfondoDi(s->bersaglio(i)), QColor(Qt::white));
            QVERIFY(s->bersaglio(i)->isEnabled());
            QCOMPARE(s->bersaglio(i)->palette().color(QPalette::WindowText), QColor(Qt::black));
            QCOMPARE(Colori::sfondoDi(s->carta(i)), QColor(Qt::white));
        }
    };
    // Card i on row i: the first two subjects matched, by a drop or by Select.
    for (int i = 0; i < 2; ++i) {
        if (modo == ModoMouse)
            lascia(s->bersaglio(i), i);
        else
            Pupillo{s->scansione(), qint16(modo)}.seleziona();
        QVERIFY(s->turno()->abbinata(i));
        bianche();
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(s->bersaglio(0)->text(), modo == ModoMouse ? QStringLiteral("S1 p1") : QString());
}

void tst_SchermoAbbina::gruppiTabelloneIntero_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("manuale") << int(ModoScansioneManuale);
    QTest::addRow("automatica") << int(ModoScansioneAutomatica);
}

// Walks the whole board in group scanning, with one wrong answer at the start to see where the
// highlight returns. gruppoEvidenziato gives the group while groups are being scanned and -1 once
// the highlight is on rows, so the test uses it to tell the two levels apart.
void tst_SchermoAbbina::gruppiTabelloneIntero()
{
    // The shuffle draw 0 leaves card i on row i, and the subjects come in order: each subject is
    // matched by its group of three rows, then its row within the group.
    QFETCH(int, modo);
    m_stato->accesso.ScansioneAGruppi = true;
    auto *s = apri<Form3s>(qint16(modo), listaDistinta(12), {0.0});
    CorniceEsercizio *c = s->cornice();
    Pupillo p{s->scansione(), qint16(modo)};
    TurnoAbbina *t = s->turno();
    Evidenziatore *gruppo = s->evidenziatoreGruppo();
    QVERIFY(gruppo);
    QVERIFY(t->gruppi().attiva());
    QCOMPARE(t->gruppoEvidenziato(), 0);
    QCOMPARE(nomeLetto(s->sceltaEvidenziata()), QStringLiteral("primo gruppo: p1, p2, p3"));
    // A wrong row: counted, and back to the groups on the same group.
    p.seleziona();
    // The first Select entered the group on row 0; this move goes to row 1, so the next Select
    // joins S1 with p2 and is counted as wrong.
    p.successivo();
    QCOMPARE(t->IndiceScansione(), 1);
    p.seleziona();
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    QCOMPARE(t->gruppoEvidenziato(), 0);
    for (int riga = 0; riga < 9; ++riga) {
        const int g = riga / 3;
        // With three groups, two moves are enough to reach any of them. The limit turns a
        // highlight that never arrives into a failure instead of an endless loop; the row loop
        // further down is bounded in the same way.
        for (int passi = 0; t->gruppoEvidenziato() != g; ++passi) {
            QVERIFY(passi < 3);
            p.successivo();
        }
        QVERIFY(gruppo->isVisible());
        QVERIFY(!s->evidenziatoreBersaglio()->isVisible());
        // The frame has to enclose the rows still to be matched. Matched ones are left out of the
        // check, so the frame is free to shrink around what remains.
        for (int i = 3 * g; i < 3 * g + 3; ++i)
            if (!t->abbinata(i))
                QVERIFY(gruppo->geometry().contains(s->bersaglio(i)->geometry()));
        p.seleziona();
        QVERIFY(!gruppo->isVisible());
        for (int passi = 0; t->IndiceScansione() != riga; ++passi) {
            QVERIFY(passi < 2);
            p.successivo();
        }
        QVERIFY(s->evidenziatoreBersaglio()->isVisible());
        QCOMPARE(s->sceltaEvidenziata(), s->bersaglio(riga));
        p.seleziona();
        QVERIFY(t->abbinata(riga));
    }
    QVERIFY(c->avantiAcceso());
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 9"));
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    QVERIFY(!gruppo->isVisible());
}

void tst_SchermoAbbina::gruppiConUscita_data() { gruppiTabelloneIntero_data(); }

void tst_SchermoAbbina::gruppiConUscita()
{
    // With the way out, on the board whose subjects come in order: the first group's way out
    // after its third row; the last row left in a group is matched by the group's Select; once
    // the last group alone has rows to match, its rows are scanned without the groups.
    QFETCH(int, modo);
    m_stato->accesso.ScansioneAGruppi = true;
    m_stato->accesso.UscitaDalGruppo = true;
    auto *s = apri<Form3s>(qint16(modo), listaDistinta(12), {0.0});
    CorniceEsercizio *c = s->cornice();
    Pupillo p{s->scansione(), qint16(modo)};
    TurnoAbbina *t = s->turno();
    Evidenziatore *gruppo = s->evidenziatoreGruppo();
    p.seleziona();
    // From row 0 the moves go to row 1, row 2 and then the way out. That last choice is shown with
    // the group's own frame and reports the group again, so its spoken name is what tells it from
    // the group itself. Selecting it leads back to the group and counts no error.
    for (int k = 0; k < 3; ++k)
        p.successivo();
    QCOMPARE(t->gruppoEvidenziato(), 0);
    QVERIFY(gruppo->isVisible());
    QCOMPARE(nomeLetto(s->sceltaEvidenziata()), QStringLiteral("esci dal gruppo"));
    p.seleziona();
    QCOMPARE(nomeLetto(s->sceltaEvidenziata()), QStringLiteral("primo gruppo: p1, p2, p3"));
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
    // Counts moves as well as Selects from here on, so the total at the end also proves that no
    // move was needed to reach any group or row.
    int premute = 0;
    for (int riga = 0; riga < 9; ++riga) {
        const int g = riga / 3;
        if (riga < 6) {
            for (; t->gruppoEvidenziato() != g; ++premute)
                p.successivo();
            p.seleziona();
            ++premute;
            if (riga % 3 == 2) {
                // The group's last row: matched by the group's Select.
                QVERIFY(t->abbinata(riga));
                continue;
            }
        } else {
            // From row 6 on only the third group has rows left, so there is no group to choose and
            // the highlight is already on the rows: -1 stands for no group.
            QCOMPARE(t->gruppoEvidenziato(), -1);
            QVERIFY(s->evidenziatoreBersaglio()->isVisible());
        }
        for (; t->IndiceScansione() != riga; ++premute)
            p.successivo();
        p.seleziona();
        ++premute;
        QVERIFY(t->abbinata(riga));
    }
    QVERIFY(c->avantiAcceso());
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 9"));
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
    // Two presses for each of a group's first two rows, one for its last, one for each row of
    // the last group.
    QCOMPARE(premute, 2 * (2 + 2 + 1) + 3);
}

void tst_SchermoAbbina::gruppiDuePassaggi_data() { gruppiTabelloneIntero_data(); }

// Entering a group and choosing nothing must not trap the pupil. Group 1 starts on row 3, so five
// moves pass over rows 4, 5, 3, 4, 5, and the next one returns to the same group rather than to
// the first. From there the groups go on to 2 and round to 0, with no answer counted.
void tst_SchermoAbbina::gruppiDuePassaggi()
{
    QFETCH(int, modo);
    m_stato->accesso.ScansioneAGruppi = true;
    auto *s = apri<Form3s>(qint16(modo), listaDistinta(12), {0.0});
    Pupillo p{s->scansione(), qint16(modo)};
    TurnoAbbina *t = s->turno();
    p.successivo();
    QCOMPARE(t->gruppoEvidenziato(), 1);
    QCOMPARE(nomeLetto(s->sceltaEvidenziata()), QStringLiteral("secondo gruppo: p4, p5, p6"));
    p.seleziona();
    // Two passes over the three rows: the sixth step goes back to the groups.
    for (int k = 1; k < 6; ++k) {
        p.successivo();
        QCOMPARE(t->IndiceScansione(), 3 + k % 3);
        QCOMPARE(t->gruppoEvidenziato(), -1);
    }
    p.successivo();
    QCOMPARE(t->gruppoEvidenziato(), 1);
    QVERIFY(s->evidenziatoreGruppo()->isVisible());
    p.successivo();
    QCOMPARE(t->gruppoEvidenziato(), 2);
    p.successivo();
    QCOMPARE(t->gruppoEvidenziato(), 0);
    QCOMPARE(s->cornice()->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
}

void tst_SchermoAbbina::gruppiSoloSuTabelloniGrandi()
{
    // A board of four rows keeps single scanning.
    m_stato->accesso.ScansioneAGruppi = true;
    // Four rows are asked for, against the nine of the other group tests. The setting is on, yet
    // the first move goes from row 0 to row 1 as in plain scanning, and the group frame exists but
    // stays hidden.
    auto *s = apri<Form3s>(ModoScansioneManuale, listaDistinta(12), {0.0}, 4);
    Pupillo p{s->scansione(), ModoScansioneManuale};
    QVERIFY(!s->turno()->gruppi().attiva());
    QCOMPARE(s->turno()->gruppoEvidenziato(), -1);
    QVERIFY(!s->evidenziatoreGruppo()->isVisible());
    p.successivo();
    QCOMPARE(s->turno()->IndiceScansione(), 1);
}

void tst_SchermoAbbina::automaticaInvioNonFaNulla()
{
    auto *s = apri<Form3s>(ModoScansioneAutomatica, listaDistinta(12), {0.0});
    Scansione *sc = s->scansione();
    QCOMPARE(sc->timerPasso()->interval(), 1000);
    // Press and release are sent apart to look at the scanner between them: it stands still while
    // the switch is held and starts again on release.
    invia(sc->ricevitoreAutomatico(), QEvent::KeyPress, Qt::Key_Space);
    QVERIFY(!sc->attivo());
    invia(sc->ricevitoreAutomatico(), QEvent::KeyRelease, Qt::Key_Space);
    QVERIFY(sc->attivo());
    // The Space has matched row 0, and the highlight now stands on row 1 with S2 as the subject.
    // If Return acted as Select it would match that row too and make two completed rows, so a
    // count of 1 with no errors shows that both keys did nothing.
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Return);
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Down);
    QCOMPARE(m_stato->punteggio.NumeroErrati(), 0);
    QCOMPARE(s->turno()->RigheCompletate(), 1);
}

void tst_SchermoAbbina::menuConOpzioni()
{
    for (bool scansione : {false, true}) {
        SchermoAbbina *s = scansione ? static_cast<SchermoAbbina *>(apri<Form3s>(
                                           ModoScansioneManuale, listaDistinta(12), {0.0}))
                                     : apri<Form3>(ModoMouse, listaDistinta(12), {0.0});
        QStringList voci;
        for (QAction *a : s->menuBar()->actions())
            voci << a->text();
        // The texts are compared exactly, including the space at the end of "Opzioni ".
        QCOMPARE(voci, (QStringList{"Azzera conteggio", "Opzioni ", "Modifica archivio in uso",
                                    "Esercizi completati", "Esci"}));
        // The loop opens a second screen within the same test, so the first is closed here and not
        // left to cleanup.
        s->close();
    }
}

void tst_SchermoAbbina::opzioniCambianoLeRighe_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("mouse") << int(ModoMouse);
    QTest::addRow("manuale") << int(ModoScansioneManuale);
    QTest::addRow("automatica") << int(ModoScansioneAutomatica);
    QTest::addRow("frecce") << int(ModoFrecce);
}

// The scroll bar changes the number wanted for the next board at once, while the board on view
// keeps its own. NumeroRighe gives the first and righe the second, and the two agree again when
// "Chiudi" deals a new board. Score and report must come through that change untouched.
void tst_SchermoAbbina::opzioniCambianoLeRighe()
{
    QFETCH(int, modo);
    const bool mouse = modo == ModoMouse;
    SchermoAbbina *s =
        mouse ? static_cast<SchermoAbbina *>(apri<Form3>(ModoMouse, listaDistinta(12), {0.0}))
              : apri<Form3s>(qint16(modo), listaDistinta(12), {0.0});
    CorniceEsercizio *c = s->cornice();
    // Two rows matched, one wrong answer.
    if (mouse) {
        lascia(s->bersaglio(0), 0);
        lascia(s->bersaglio(2), 1);
        lascia(s->bersaglio(1), 1);
    } else {
        // Two Selects match S1 and S2, and the highlight goes on to row 2 with S3 as the subject.
        // The move to row 3 makes the third Select join S3 with p4, the wrong answer. The mouse
        // branch makes its error between the two matches; the totals are the same.
        Pupillo p{s->scansione(), qint16(modo)};
        p.seleziona();
        p.seleziona();
        p.successivo();
        p.seleziona();
    }
    QCOMPARE(s->turno()->RigheCompletate(), 2);
    const QString report = c->report().testo();

    s->voceOpzioni()->trigger();
    PannelloCoprente *o = s->pannelloOpzioni();
    QVERIFY(o->isVisible());
    QCOMPARE(o->geometry(), s->rect());
    QCOMPARE(s->barraRighe()->value(), 9);
    QCOMPARE(s->barraRighe()->minimum(), 3);
    QCOMPARE(s->barraRighe()->maximum(), 9);
    QCOMPARE(s->etichettaRighe()->text(), QStringLiteral("9"));
    if (!mouse)
        QVERIFY(!s->scansione()->attivo());
    // A click on the scroll bar's left arrow.
    s->barraRighe()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(s->etichettaRighe()->text(), QStringLiteral("8"));
    s->barraRighe()->setValue(4);
    QCOMPARE(s->etichettaRighe()->text(), QStringLiteral("4"));
    QCOMPARE(s->turno()->NumeroRighe(), 4);
    // The board underneath stays as it was until "Chiudi".
    QCOMPARE(s->turno()->righe(), 9);
    QCOMPARE(s->turno()->RigheCompletate(), 2);

    s->pulsanteChiudiOpzioni()->click();
    QVERIFY(!o->isVisible());
    QCOMPARE(s->turno()->righe(), 4);
    QCOMPARE(s->turno()->RigheCompletate(), 0);
    // All nine pairs exist whatever the row count, so those from index 4 on must be hidden. With
    // cards 0 to 3 visible, the shuffle is also known to stay within the rows in use.
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(s->bersaglio(i)->isVisible(), i < 4);
        QCOMPARE(s->carta(i)->isVisible(), i < 4);
    }
    if (!mouse)
        QVERIFY(s->scansione()->attivo());
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 2"));
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    QCOMPARE(c->report().testo(), report);
    // Opened again, the panel shows the number in use.
    s->voceOpzioni()->trigger();
    QCOMPARE(s->barraRighe()->value(), 4);
    QCOMPARE(s->etichettaRighe()->text(), QStringLiteral("4"));
}

void tst_SchermoAbbina::opzioniTolgonoITasti()
{
    // A complete board in manual scanning: "avanti" lit. While the options panel is open the
    // pupil's keys reach nothing; after "Chiudi" the new board starts with "avanti" out, so the
    // first Space moves the highlight instead of throwing the new board away.
    auto *s = apri<Form3s>(ModoScansioneManuale, listaDistinta(12), {0.0}, 3);
    // A widget gets the keyboard focus only in an active window, so the focus checks below mean
    // nothing before this.
    QVERIFY(QTest::qWaitForWindowActive(s));
    Scansione *sc = s->scansione();
    Pupillo p{sc, ModoScansioneManuale};
    for (int i = 0; i < 3; ++i)
        p.seleziona();
    QVERIFY(s->cornice()->avantiAcceso());
    QVERIFY(sc->ricevitoreManuale()->hasFocus());

    s->voceOpzioni()->trigger();
    QVERIFY(!sc->ricevitoreManuale()->hasFocus());
    QWidget *fuoco = QApplication::focusWidget();
    QVERIFY(fuoco);
    QVERIFY(s->pannelloOpzioni()->isAncestorOf(fuoco));
    QTest::keyClick(fuoco, Qt::Key_Space);
    QTest::keyClick(fuoco, Qt::Key_Return);
    // Gives the event loop time to run, so that a scanner trying to take the focus back after a
    // delay would be caught by the check that follows.
    QTest::qWait(250);
    QVERIFY(!sc->ricevitoreManuale()->hasFocus());
    QVERIFY(s->cornice()->avantiAcceso());
    QCOMPARE(s->turno()->RigheCompletate(), 3);

    s->pulsanteChiudiOpzioni()->click();
    QVERIFY(!s->cornice()->avantiAcceso());
    QCOMPARE(Colori::sfondoDi(s->cornice()->pulsanteAvanti()), QColor(0xEF, 0xEF, 0xEF));
    // The focus may come back from the event loop rather than during the click, hence a check that
    // is tried again instead of a single one.
    QTRY_VERIFY(sc->ricevitoreManuale()->hasFocus());
    p.successivo();
    QCOMPARE(s->turno()->IndiceScansione(), 1);
    QCOMPARE(s->turno()->RigheCompletate(), 0);
    QVERIFY(s->evidenziatoreCarta()->isVisible());
}

void tst_SchermoAbbina::cambiaListaConAvantiAcceso()
{
    auto *s = apri<Form3s>(ModoScansioneAutomatica, listaDistinta(12), {0.0}, 3);
    Pupillo p{s->scansione(), ModoScansioneAutomatica};
    for (int i = 0; i < 3; ++i)
        p.seleziona();
    QVERIFY(s->cornice()->avantiAcceso());
    const QString nuova = m_prova->dir.filePath(QStringLiteral("nuova.txt"));
    scriviFixture(nuova,
                  "Il gatto,dorme\r\nIl cane,abbaia\r\nLa mamma,cucina\r\nIl sole,splende\r\n");
    // The file dialog runs inside trigger, which does not return until it is closed, so the answer
    // has to be arranged beforehand.
    scegliNelProssimoDialogo(nuova);
    s->cornice()->voce(CorniceEsercizio::Voce::CambiaLista)->trigger();
    QCOMPARE(m_stato->impostazioni.PercorsoSoggettoPredicato, nuova);
    QVERIFY(!s->cornice()->avantiAcceso());
    QVERIFY(s->scansione()->attivo());
    // The new list has four sentences, enough for the three rows in use, so the row count carries
    // over from the old board. The score of 3 carries over too: a new list does not start it
    // again.
    QCOMPARE(s->turno()->righe(), 3);
    // The automatic step moves the highlight on the new board.
    s->scansione()->tick();
    QCOMPARE(s->turno()->IndiceScansione(), 1);
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), 3);
}

void tst_SchermoAbbina::cambiaListaAvvisaPrimaDellaTavola()
{
    // A new list cut at 500 sentences: on this screen the teacher is told over the board that
    // was there, with the step still stopped; the new board and the step come after.
    auto *s = apri<Form3s>(ModoScansioneAutomatica, listaDistinta(12), {0.0}, 3);
    QByteArray lunga;
    // Other letters than the first list, so the opening letter of a row tells which board is on
    // view: p for the old one, q for the new.
    for (int i = 1; i <= 520; ++i)
        lunga += "T" + QByteArray::number(i) + ",q" + QByteArray::number(i) + "\r\n";
    const QString nuova = scriviFixture(m_prova->dir.filePath(QStringLiteral("lunga.txt")), lunga);
    const QString riga = s->bersaglio(0)->text();
    QVERIFY(riga.startsWith(u'p'));
    auto visto = std::make_shared<MessaggioVisto>();
    QString rigaSottoAvviso;
    bool fermoSottoAvviso = false;
    // Both dialogs open while trigger is still running, so the second handler is set from inside
    // the first, before the file is chosen and the warning can appear. The handlers just note what
    // they see: a failed check in a lambda would leave the lambda alone and could leave a dialog
    // open. The checks come after trigger has returned.
    quandoAppareDialogo([&, visto](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        if (!d) {
            w->close();
            return;
        }
        quandoAppareDialogo([&, visto](QWidget *m) {
            if (auto *box = qobject_cast<QMessageBox *>(m)) {
                visto->visto = true;
                visto->testo = box->text();
                rigaSottoAvviso = s->bersaglio(0)->text();
                fermoSottoAvviso = !s->scansione()->attivo();
            }
            m->close();
        });
        scegliNelDialogo(d, nuova);
    });
    s->cornice()->voce(CorniceEsercizio::Voce::CambiaLista)->trigger();
    QVERIFY(visto->visto);
    QVERIFY2(visto->testo.contains(QStringLiteral("520")), qPrintable(visto->testo));
    QCOMPARE(rigaSottoAvviso, riga);
    QVERIFY(fermoSottoAvviso);
    QVERIFY(s->scansione()->attivo());
    QVERIFY2(s->bersaglio(0)->text().startsWith(u'q'), qPrintable(s->bersaglio(0)->text()));
}

void tst_SchermoAbbina::listaTroppoCorta_data()
{
    QTest::addColumn<QByteArray>("lista");
    QTest::addColumn<QString>("motivo");
    // Two sentences are fewer than three, the smallest board the options allow. The empty list is
    // a case of its own, with another reason shown to the teacher.
    QTest::addRow("due") << QByteArray("Il cane,abbaia\r\nLa mamma,cucina\r\n")
                         << QStringLiteral("troppo corta");
    QTest::addRow("vuota") << QByteArray() << QStringLiteral("nessuna frase");
}

void tst_SchermoAbbina::listaTroppoCorta()
{
    QFETCH(QByteArray, lista);
    QFETCH(QString, motivo);
    auto *s = apri<Form3s>(ModoScansioneManuale, lista, {0.0});
    QVERIFY(s->messaggio()->isVisible());
    QVERIFY2(s->messaggio()->text().contains(motivo), qPrintable(s->messaggio()->text()));
    QVERIFY(s->messaggio()->text().contains(QStringLiteral("Modifica archivio in uso")));
    QVERIFY(!s->carta(0)->isVisible());
    QVERIFY(!s->bersaglio(0)->isVisible());
    QVERIFY(!s->evidenziatoreCarta()->isVisible());
    // With no board there is nothing to select or move to: either key must leave the score at
    // zero.
    tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
    tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Space);
    QCOMPARE(m_stato->punteggio.NumeroErrati(), 0);
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), 0);

    auto *m = apri<Form3>(ModoMouse, lista, {0.0});
    QVERIFY(m->messaggio()->isVisible());
    QVERIFY(m->messaggio()->text().contains(motivo));
    // Called on the screen directly, since the rows of a missing board are hidden and offer
    // nothing to drop on. The drop itself has to be refused, without a point and without enabling
    // "avanti".
    m->dropSuBersaglio(0, 0);
    QVERIFY(!m->cornice()->pulsanteAvanti()->isEnabled());
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), 0);
}

void tst_SchermoAbbina::dimensioni_data()
{
    QTest::addColumn<QSize>("dimensione");
    QTest::addColumn<bool>("scansione");
    for (bool scan : {false, true}) {
        QTest::addRow("1024x768-%s", scan ? "scansione" : "mouse") << QSize(1024, 768) << scan;
        QTest::addRow("1920x1080-%s", scan ? "scansione" : "mouse") << QSize(1920, 1080) << scan;
    }
}

void tst_SchermoAbbina::dimensioni()
{
    // Nine rows of long sentences: every text whole inside its box, no box over another.
    QFETCH(QSize, dimensione);
    QFETCH(bool, scansione);
    QByteArray lista;
    for (int i = 1; i <= 9; ++i)
        lista += "Il vecchio pescatore del porto numero " + QByteArray::number(i) +
                 ",ripara con pazienza le reti azzurre della barca " + QByteArray::number(i) +
                 "\r\n";
    SchermoAbbina *s =
        scansione ? static_cast<SchermoAbbina *>(apri<Form3s>(ModoScansioneManuale, lista, {0.0}))
                  : apri<Form3>(ModoMouse, lista, {0.0});
    // Leaves full screen first, so that the requested size can take effect; the events are then
    // processed so that the layout is done before any geometry is read.
    s->showNormal();
    s->resize(dimensione);
    QCoreApplication::processEvents();
    if (scansione) {
        // The joined sentences are written into the cards.
        Pupillo p{s->scansione(), ModoScansioneManuale};
        // Eight matches out of nine: most cards hold the longest text they can get, while the last
        // row keeps its predicate and is still there to be measured against the "avanti" button.
        for (int i = 0; i < 8; ++i)
            p.seleziona();
    }
    QList<QRect> caselle;
    for (int i = 0; i < 9; ++i) {
        for (EtichettaAdattata *e : {static_cast<EtichettaAdattata *>(s->carta(i)),
                                     static_cast<EtichettaAdattata *>(s->bersaglio(i))}) {
            QVERIFY(e->isVisible());
            if (e->text().isEmpty())
                continue; // a matched row on the scanning screen
            const EtichettaAdattata::Disposizione d = e->disposizione();
            // The text must be complete and must also fit: the first condition rules out a cut
            // sentence, the second a text drawn beyond the space its box has for it.
            QVERIFY2(!d.troncato && d.spazio.contains(d.rettangolo), qPrintable(e->text()));
            // Each box is compared with the ones already accepted, so every pair is looked at
            // once. Emptied rows never enter the list.
            for (const QRect &r : std::as_const(caselle))
                QVERIFY(!r.intersects(e->geometry()));
            caselle << e->geometry();
            QVERIFY(s->centralWidget()->rect().contains(e->geometry()));
        }
    }
    QVERIFY(!s->cornice()->pulsanteAvanti()->geometry().intersects(s->bersaglio(8)->geometry()));
}

void tst_SchermoAbbina::nomiAccessibili_data()
{
    // These columns come first because Nomi::riga fills them before the screen flag is appended to
    // the same row; the other order would put the values under the wrong columns.
    Nomi::colonne();
    QTest::addColumn<bool>("scansione");
    for (const bool scansione : {false, true}) {
        // Adds one row for the control in the current screen, with a tag such as "prima
        // carta-Form3s" to keep the rows of the two screens apart. The control is passed as a
        // function because the data is made before any screen exists; it is applied later to the
        // one opened by nomiAccessibili.
        const auto riga = [scansione](const char *tag, const char *nome, const char *descrizione,
                                      Nomi::Controllo c) {
            Nomi::riga(qPrintable(QStringLiteral("%1-%2").arg(QString::fromLatin1(tag),
                                                              scansione ? QStringLiteral("Form3s")
                                                                        : QStringLiteral("Form3"))),
                       nome, descrizione, c)
                << scansione;
        };
        riga("schermo", "ABBINA SOGGETTO E PREDICATO", "",
             [](SchermoAbbina &s) -> QWidget * { return &s; });
        riga("prima carta", "S1", "", [](SchermoAbbina &s) -> QWidget * { return s.carta(0); });
        riga("ultima carta", "S9", "", [](SchermoAbbina &s) -> QWidget * { return s.carta(8); });
        riga("prima riga", "p1", "predicato",
             [](SchermoAbbina &s) -> QWidget * { return s.bersaglio(0); });
        riga("ultima riga", "p9", "predicato",
             [](SchermoAbbina &s) -> QWidget * { return s.bersaglio(8); });
        // The options panel, open over the board.
        riga("opzioni", "Opzioni", "",
             [](SchermoAbbina &s) -> QWidget * { return s.pannelloOpzioni(); });
        // The label is searched for among the panel's children by its first word. The stated
        // return type is needed here, as a label pointer and nullptr would not give the lambda a
        // single type to deduce. If no label matches, the result is null.
        riga("domanda delle opzioni", "Indica quante righe deve contenere l'esercizio (da 3 a 9)",
             "", [](SchermoAbbina &s) -> QWidget * {
                 for (QLabel *l : s.pannelloOpzioni()->findChildren<QLabel *>())
                     if (l->text().startsWith(u"Indica"))
                         return l;
                 return nullptr;
             });
        riga("numero di righe", "Numero di righe", "",
             [](SchermoAbbina &s) -> QWidget * { return s.barraRighe(); });
        riga("righe in uso", "9", "",
             [](SchermoAbbina &s) -> QWidget * { return s.etichettaRighe(); });
        riga("chiudi", "Chiudi", "",
             [](SchermoAbbina &s) -> QWidget * { return s.pulsanteChiudiOpzioni(); });
    }
}

// What a screen reader is told about each control of the screen and of its options panel.
void tst_SchermoAbbina::nomiAccessibili()
{
    // The panel is opened for all rows, also those about cards and predicates, so their names are
    // checked with the panel lying over the board.
    QFETCH(bool, scansione);
    SchermoAbbina *s = scansione ? static_cast<SchermoAbbina *>(
                                       apri<Form3s>(ModoScansioneManuale, listaDistinta(12), {0.0}))
                                 : apri<Form3>(ModoMouse, listaDistinta(12), {0.0});
    s->voceOpzioni()->trigger();
    Nomi::verifica(*s);
}

void tst_SchermoAbbina::nomiSeguonoIlTabellone()
{
    // A matched card is empty and says so; its row reads the joined sentence; the number of
    // rows follows the scroll bar.
    auto *s = apri<Form3>(ModoMouse, listaDistinta(12), {0.0});
    // On the mouse screen the match empties the card and writes "S1 p1" into the row, so one drop
    // is enough to check both names.
    lascia(s->bersaglio(0), 0);
    QCOMPARE(nomeLetto(s->carta(0)), QStringLiteral("carta vuota"));
    QCOMPARE(nomeLetto(s->bersaglio(0)), QStringLiteral("S1 p1"));
    s->voceOpzioni()->trigger();
    s->barraRighe()->setValue(5);
    QCOMPARE(nomeLetto(s->etichettaRighe()), QStringLiteral("5"));
}

QTEST_MAIN(tst_SchermoAbbina)
#include "tst_schermoabbina.moc"
