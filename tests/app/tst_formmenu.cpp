/*
 * Exercises the application's start menu through its public surface, mostly as a Navigatore opens
 * it. A typical test sets fields of the shared state, opens the menu in one input mode, feeds it
 * key events, pointer positions or hand-called scanning ticks, and then reads back the lit entry,
 * colours, emitted signals, spoken texts or saved files. State and navigator are rebuilt for every
 * test on a temporary directory, so settings and files do not carry over. Settings are written
 * before the menu is opened, and a test that changes one of them midway opens a new menu to see
 * its effect.
 */
#include "app/formavvio.h"
#include "app/formconfigura.h"
#include "app/forminfo.h"
#include "app/formmenu.h"
#include "app/navigatore.h"
#include "core/statoapplicazione.h"
#include "exercises/componisoggettopredicato/form1.h"
#include "helpers/colorievidenziazione.h"
#include "helpers/fixture.h"
#include "helpers/lettorefinto.h"
#include "helpers/richiestefinte.h"
#include "helpers/schermi.h"
#include "helpers/suonifinti.h"
#include "helpers/tasti.h"
#include "input/evidenziatore.h"
#include "input/keysink.h"
#include "input/scansione.h"
#include "input/sostapuntatore.h"
#include "platform/colori.h"
#include "platform/etichetta.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Qt Test runs the private slots as tests, calling init() before and cleanup() after each one, and
// again for each row of a data-driven test. A slot whose name ends in _data is not a test itself:
// it supplies the rows for the slot of the same name.
class tst_FormMenu : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void voci();
    void frecceSuEInvioFinisce();
    void frecceGiro();
    void manualeSpazio();
    void automaticaPasso();
    void gruppiColonne_data();
    void gruppiColonne();
    void colonnaDellAlunno_data();
    void colonnaDellAlunno();
    void automaticaTastoTenuto();
    void automaticaFiltro();
    void attesaDopoLaColonna();
    void hoverSoloInModoMouse();
    void suoni();
    void esciSalvaAccesso();
    void pausaSulloSchermoAperto();
    void voceSenzaSchermoNonFaNulla();
    void configurazioneTornaAlMenu();
    void infoChiudi();
    void schermiChiedonoAllaNavigazione();
    void letturaDellaVoce();
    void passoAspettaLaVoce();
    void evidenziazioneVisibile_data();
    void evidenziazioneVisibile();
    void sostaApreLEsercizio();
    void giriSulMenu();
    void tenendoSulMenu_data();
    void tenendoSulMenu();
    void uscitaDallaColonna();

  private:
    FormMenu *apriMenu(qint16 modo);
    // Declaration order matters: members are destroyed in reverse, so the navigator, built on a
    // reference to the state, goes before the state, and the directory holding the files goes
    // last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<StatoApplicazione> m_stato;
    std::unique_ptr<Navigatore> m_nav;
};

void tst_FormMenu::init()
{
    // A new directory per test means that a check such as "the settings file does not exist yet"
    // cannot be upset by an earlier test.
    m_dir = std::make_unique<QTemporaryDir>();
    m_stato = std::make_unique<StatoApplicazione>(m_dir->filePath(QStringLiteral("prog")),
                                                  m_dir->path() + u'/');
    m_nav = std::make_unique<Navigatore>(*m_stato);
}

void tst_FormMenu::cleanup()
{
    // The screens are closed while the navigator that opened them still exists; only then is it
    // destroyed. Tests that pass a local fake to the navigator do the same two steps themselves
    // before returning.
    chiudiSchermi();
    m_nav.reset();
}

// Opens the menu in the given input mode and returns it. The mode is stored before mostraMenu()
// runs, so the menu is built with it. Other settings a test needs must likewise be in m_stato
// before this call.
FormMenu *tst_FormMenu::apriMenu(qint16 modo)
{
    m_stato->impostazioni.ModalitaInput = modo;
    auto *m = qobject_cast<FormMenu *>(m_nav->mostraMenu(nullptr));
    // QVERIFY leaves the function with a bare return, which does not fit one that returns a
    // pointer, so a failure here aborts the whole run instead.
    if (!m)
        qFatal("no menu");
    return m;
}

void tst_FormMenu::voci()
{
    FormMenu *m = apriMenu(ModoMouse);
    QCOMPARE(m->voce(0)->text(), QStringLiteral("L'ordine delle parole"));
    QCOMPARE(m->voce(7)->text(), QStringLiteral("A quale domanda rispondono le espansioni"));
    QCOMPARE(m->voce(8)->text(), QStringLiteral("Esci"));
    QCOMPARE(m->casellaSuoni()->text(), QStringLiteral("Suoni attivati"));
    // In mouse mode nothing scans; the same getter is true in the arrow mode and in automatic
    // scanning.
    QVERIFY(!m->scansione()->attivo());
    // Full screen: the menu takes the whole display.
    QCOMPARE(m->geometry(), QGuiApplication::primaryScreen()->geometry());
}

void tst_FormMenu::frecceSuEInvioFinisce()
{
    FormMenu *m = apriMenu(ModoFrecce);
    QCOMPARE(m->IndiceScansione(), 0);
    QVERIFY(m->scansione()->attivo());
    QCOMPARE(m->scansione()->timerPasso()->interval(), 100);
    const QColor luce = Colori::daPacked(m_stato->impostazioni.ColoreScansione);
    QCOMPARE(Colori::sfondoDi(m->voce(0)), luce);

    // Up from entry 0 wraps round to entry 8, "Esci", so a single key reaches the end of the list.
    tasto(m->scansione()->ricevitoreFrecce(), Qt::Key_Up);
    QCOMPARE(m->IndiceScansione(), 8);
    QCOMPARE(Colori::sfondoDi(m->voce(8)), luce);
    QCOMPARE(Colori::sfondoDi(m->voce(0)), QColor(0xFF, 0xFF, 0xC0));

    // The spy has to exist before the key is sent, because it records only signals emitted after
    // its construction.
    QSignalSpy fine(m_nav.get(), &Navigatore::programmaFinito);
    tasto(m->scansione()->ricevitoreFrecce(), Qt::Key_Return);
    QCOMPARE(fine.count(), 1);
    QFile f(m_stato->percorsoImpostazioni());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> righe = f.readAll().split('\n');
    // The file has eleven lines, each ending in a line break. Splitting at '\n' therefore gives
    // twelve pieces, the last one empty.
    QCOMPARE(righe.size(), 12);
    // Index 8 is the ninth line. The '\r' is still there because the split cuts only at '\n'.
    QCOMPARE(righe.at(8), QByteArray(" 3 \r"));
}

void tst_FormMenu::frecceGiro()
{
    FormMenu *m = apriMenu(ModoFrecce);
    KeySink *s = m->scansione()->ricevitoreFrecce();
    // Up goes 0 to 8 and Down goes 8 to 0, so the wrap is checked in both directions. Right,
    // Right, Left then goes 0, 1, 2, 1, showing that the horizontal arrows step through the same
    // single sequence.
    tasto(s, Qt::Key_Up);
    tasto(s, Qt::Key_Down);
    QCOMPARE(m->IndiceScansione(), 0);
    tasto(s, Qt::Key_Right);
    tasto(s, Qt::Key_Right);
    tasto(s, Qt::Key_Left);
    QCOMPARE(m->IndiceScansione(), 1);
}

void tst_FormMenu::passoAspettaLaVoce()
{
    // In automatic scanning with read aloud on, the step waits for the reader: the entry is
    // heard whole before the highlight moves on; off, or with the choice cleared, it keeps its
    // pace.
    LettoreFinto lettore;
    // Replaces the navigator made by init() with one that knows the fake reader. The second
    // argument is the place of the sound player, which this test does not need.
    m_nav = std::make_unique<Navigatore>(*m_stato, nullptr, &lettore);
    // A reader is available here, but reading aloud is still off, so the scanning is given nothing
    // to wait for.
    QCOMPARE(apriMenu(ModoScansioneAutomatica)->scansione()->attesaVoce(), nullptr);
    m_stato->accesso.LetturaAdAltaVoce = true;
    FormMenu *m = apriMenu(ModoScansioneAutomatica);
    QCOMPARE(m->scansione()->attesaVoce(), &lettore);
    // While the fake reports that it is speaking, a tick leaves the highlight on entry 0; once it
    // stops, the next tick moves to entry 1.
    lettore.parla = true;
    m->scansione()->tick();
    QCOMPARE(m->IndiceScansione(), 0);
    lettore.parla = false;
    m->scansione()->tick();
    QCOMPARE(m->IndiceScansione(), 1);
    // Reading aloud is still on at this point, so the null result comes from this setting alone.
    m_stato->accesso.ScansioneAspettaVoce = false;
    QCOMPARE(apriMenu(ModoScansioneAutomatica)->scansione()->attesaVoce(), nullptr);
}

void tst_FormMenu::letturaDellaVoce()
{
    // With read aloud on, the entry the highlight lands on is spoken, from the first one as the
    // menu opens; off, nothing is.
    LettoreFinto lettore;
    m_nav = std::make_unique<Navigatore>(*m_stato, nullptr, &lettore);
    m_stato->accesso.LetturaAdAltaVoce = true;
    FormMenu *m = apriMenu(ModoFrecce);
    KeySink *s = m->scansione()->ricevitoreFrecce();
    // Right and Left visit entries 1 and 0. With the reading of entry 0 made as the menu opened,
    // that gives the three texts expected below.
    tasto(s, Qt::Key_Right);
    tasto(s, Qt::Key_Left);
    QCOMPARE(lettore.letti,
             (QStringList{m->voce(0)->text(), m->voce(1)->text(), m->voce(0)->text()}));
    QCOMPARE(m->voce(8)->text(), QStringLiteral("Esci"));
    // Left from entry 0 wraps to entry 8, and the entry reached by wrapping is read like any
    // other.
    tasto(s, Qt::Key_Left);
    QCOMPARE(lettore.letti.last(), QStringLiteral("Esci"));

    QApplication::closeAllWindows();
    // Emptied so that the final comparison covers only what the second menu does. Its highlight
    // does move, to entry 1, which shows that the silence is not due to a step that failed to
    // happen.
    lettore.letti.clear();
    m_stato->accesso.LetturaAdAltaVoce = false;
    m = apriMenu(ModoScansioneManuale);
    tasto(m->scansione()->ricevitoreManuale(), Qt::Key_Space);
    QCOMPARE(m->IndiceScansione(), 1);
    QCOMPARE(lettore.letti, QStringList());
    // The reader is a local variable and dies when this function returns, before cleanup() runs.
    // The screens and the navigator that was given its address therefore have to go first.
    chiudiSchermi();
    m_nav.reset();
}

void tst_FormMenu::manualeSpazio()
{
    FormMenu *m = apriMenu(ModoScansioneManuale);
    KeySink *s = m->scansione()->ricevitoreManuale();
    // Nine presses over nine entries go through 1 to 8 and back to 0, a full round including the
    // wrap.
    for (int i = 0; i < 9; ++i)
        tasto(s, Qt::Key_Space);
    QCOMPARE(m->IndiceScansione(), 0);
    // Keys of another mode's sink do nothing.
    tasto(m->scansione()->ricevitoreFrecce(), Qt::Key_Down);
    QCOMPARE(m->IndiceScansione(), 0);
    // Scanning by keyboard keeps the plain arrow cursor; in mouse mode the entries have a bitmap
    // one.
    QCOMPARE(m->voce(0)->cursor().shape(), Qt::ArrowCursor);
}

void tst_FormMenu::automaticaPasso()
{
    // With this speed the step interval is 1000 ms. The ticks are called by hand, so the test does
    // not have to wait for the timer.
    m_stato->impostazioni.VelocitaScansione = 4;
    FormMenu *m = apriMenu(ModoScansioneAutomatica);
    QCOMPARE(m->scansione()->timerPasso()->interval(), 1000);
    // Nine ticks make one full round and end on entry 0 again; the tenth reaches entry 1, so the
    // scan goes on after wrapping.
    for (int i = 0; i < 9; ++i)
        m->scansione()->tick();
    QCOMPARE(m->IndiceScansione(), 0);
    m->scansione()->tick();
    QCOMPARE(m->IndiceScansione(), 1);
}

void tst_FormMenu::gruppiColonne_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("manuale") << int(ModoScansioneManuale);
    QTest::addRow("automatica") << int(ModoScansioneAutomatica);
}

void tst_FormMenu::colonnaDellAlunno_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("spessore");
    QTest::addColumn<bool>("tinta");
    QTest::addColumn<bool>("suono");
    // Both scanning modes get the same four combinations, eight rows in all. The mode number in
    // the row name keeps the two sets apart in the test log.
    for (int modo : {int(ModoScansioneManuale), int(ModoScansioneAutomatica)}) {
        QTest::addRow("%d come sempre", modo) << modo << 0 << false << false;
        QTest::addRow("%d spessa", modo) << modo << 1 << false << true;
        QTest::addRow("%d molto spessa con tinta", modo) << modo << 2 << true << true;
        QTest::addRow("%d tinta senza suono", modo) << modo << 0 << true << false;
    }
}

void tst_FormMenu::colonnaDellAlunno()
{
    // The column lit is framed as the pupil at work has it, dashed as every group's frame, with
    // the tint behind it if chosen; each step clicks with "un suono a ogni passo", the group's
    // sound onto a column, the choice's onto an entry, whatever "Suoni attivati" says.
    QFETCH(int, modo);
    QFETCH(int, spessore);
    QFETCH(bool, tinta);
    QFETCH(bool, suono);
    RiproduttoreFinto riproduttore;
    m_nav = std::make_unique<Navigatore>(*m_stato, &riproduttore);
    m_stato->impostazioni.SuoniAttivi = false;
    m_stato->accesso.ScansioneAGruppi = true;
    m_stato->accesso.SpessoreEvidenziazione = qint16(spessore);
    m_stato->accesso.TintaGruppo = tinta;
    m_stato->accesso.SuonoPasso = suono;
    FormMenu *m = apriMenu(qint16(modo));
    Evidenziatore *cornice = m->evidenziatoreColonna();
    QVERIFY(cornice);
    QVERIFY(cornice->gruppo());
    // The frame is 5 wide at thickness 0 and grows by kPassoSpessore for each level, so level 2
    // gives 5 + 2 * kPassoSpessore.
    QCOMPARE(cornice->bordo(), 5 + spessore * Evidenziatore::kPassoSpessore);
    // With the tint switched off there is no tint widget at all, not merely a hidden one.
    QCOMPARE(cornice->tinta() != nullptr, tinta);
    // Pupillo is given the scanning and the mode, so the same "next" and "select" calls serve the
    // manual and the automatic rows.
    Pupillo p{m->scansione(), qint16(modo)};
    // Drops whatever was played while the menu opened, so that the list holds only the three moves
    // that follow.
    riproduttore.suonati.clear();
    // The menu opens with the first column lit, so this step lights the second one, entries 5 to
    // 8.
    p.successivo();
    if (tinta) {
        // The tint is seen all round the column lit, not only between its entries: it reaches a
        // margin beyond each of them, and the frame stands beyond that.
        QWidget *t = cornice->tinta();
        QVERIFY(t->isVisible());
        QCOMPARE(t->parentWidget(), m->voce(0)->parentWidget());
        const int margine = cornice->margine();
        QVERIFY(margine >= 8);
        // The tint's own geometry tells which entries belong to the lit column: those it overlaps
        // are counted and their rectangles united. The second column has four entries, hence the
        // minimum of four, which also rules out a tint lying over nothing.
        int dentro = 0;
        QRect colonna;
        for (int i = 0; i < 9; ++i) {
            const QRect voce = m->voce(i)->geometry();
            if (!t->geometry().intersects(voce))
                continue;
            ++dentro;
            colonna = colonna.united(voce);
        }
        QVERIFY(dentro >= 4);
        // The tint must be exactly the bounding box of those entries widened by the margin on all
        // four sides.
        QCOMPARE(t->geometry(), colonna.adjusted(-margine, -margine, margine, margine));
    }
    // Entering the second column lights entry 5, and the next step lights entry 6.
    p.seleziona();
    p.successivo();
    QCOMPARE(m->IndiceScansione(), 6);
    const QString cartella = m_stato->cartellaProgramma + QStringLiteral("/suoni/");
    // Three moves give three sounds: the group's for reaching the second column, then the choice's
    // for entry 5, lit by the selection, and for entry 6, lit by the step.
    QCOMPARE(riproduttore.suonati,
             suono ? QStringList({cartella + "passogruppo.wav", cartella + "passo.wav",
                                  cartella + "passo.wav"})
                   : QStringList());
}

void tst_FormMenu::gruppiColonne()
{
    // The two columns are the groups: every entry is reached by its column and its place in it,
    // two passes over a column go back to the columns, and "Esci" ends the program.
    QFETCH(int, modo);
    LettoreFinto lettore;
    m_nav = std::make_unique<Navigatore>(*m_stato, nullptr, &lettore);
    m_stato->accesso.LetturaAdAltaVoce = true;
    m_stato->accesso.ScansioneAGruppi = true;
    FormMenu *m = apriMenu(qint16(modo));
    Pupillo p{m->scansione(), qint16(modo)};
    Evidenziatore *cornice = m->evidenziatoreColonna();
    QVERIFY(cornice);
    QCOMPARE(m->colonnaEvidenziata(), 0);
    QVERIFY(cornice->isVisible());
    // A lit column is announced by its position followed by its entries, whereas a lit entry is
    // read by its text alone.
    QVERIFY(
        lettore.letti.last().startsWith(QStringLiteral("prima colonna: L'ordine delle parole, ")));
    const QColor luce = Colori::daPacked(m_stato->impostazioni.ColoreScansione);
    // The nine entries split unevenly, five and four, so the number of steps in a full pass
    // depends on the column.
    const QList<QList<int>> colonne{{0, 1, 2, 3, 4}, {5, 6, 7, 8}};
    for (int c = 0; c < 2; ++c)
        for (int posto = 0; posto < colonne.at(c).size(); ++posto) {
            // Every round starts with the first column lit, so reaching the second takes one step
            // more.
            if (c == 1)
                p.successivo();
            QCOMPARE(m->colonnaEvidenziata(), c);
            for (int i : colonne.at(c)) {
                // While a column is lit, its frame encloses all its entries and none of them has
                // the scanning colour; the two kinds of highlight are not shown together.
                QVERIFY(cornice->geometry().contains(m->voce(i)->geometry()));
                QVERIFY(Colori::sfondoDi(m->voce(i)) != luce);
            }
            // Selecting a column hides the frame and lights its first entry, so the entry at place
            // posto is posto steps further on.
            p.seleziona();
            QVERIFY(!cornice->isVisible());
            for (int k = 0; k < posto; ++k)
                p.successivo();
            const int voce = colonne.at(c).at(posto);
            QCOMPARE(m->IndiceScansione(), voce);
            QCOMPARE(Colori::sfondoDi(m->voce(voce)), luce);
            QCOMPARE(lettore.letti.last(), m->voce(voce)->text());
            // Completes two full passes counted from the entry into the column. For place 2 of the
            // first column, 2 steps were made above and k runs from 2 to 9, adding 8: 10 steps
            // over 5 entries, after which the column is lit again.
            for (int k = posto; k < 2 * int(colonne.at(c).size()); ++k)
                p.successivo();
            QCOMPARE(m->colonnaEvidenziata(), c);
            // From the second column one step wraps to the first, restoring the starting point the
            // next round relies on.
            if (c == 1)
                p.successivo();
        }
    QCOMPARE(m->colonnaEvidenziata(), 0);
    QSignalSpy fine(m_nav.get(), &Navigatore::programmaFinito);
    // One step lights the second column, selecting it lights entry 5, and three steps lead to
    // entry 8, "Esci".
    p.successivo();
    p.seleziona();
    for (int k = 0; k < 3; ++k)
        p.successivo();
    QCOMPARE(m->IndiceScansione(), FormMenu::kVoceEsci);
    p.seleziona();
    QCOMPARE(fine.count(), 1);
    chiudiSchermi();
    m_nav.reset();
}

void tst_FormMenu::giriSulMenu()
{
    // Two passes over the nine entries without a selection: the step stops on the first entry,
    // the sign is shown and read; the switch sets it going again and opens nothing.
    LettoreFinto lettore;
    m_nav = std::make_unique<Navigatore>(*m_stato, nullptr, &lettore);
    m_stato->accesso.LetturaAdAltaVoce = true;
    // Waiting for the voice is switched off, so a reading in progress cannot hold a tick back and
    // upset the count of steps.
    m_stato->accesso.ScansioneAspettaVoce = false;
    m_stato->accesso.GiriScansione = 2;
    FormMenu *m = apriMenu(ModoScansioneAutomatica);
    QSignalSpy esercizio(m, &FormMenu::richiestoEsercizio);
    Scansione *sc = m->scansione();
    int passi = 0;
    // The limit of 100 turns a scan that never stops into a failed comparison instead of an
    // endless loop.
    while (sc->attivo() && passi < 100) {
        sc->tick();
        ++passi;
    }
    // Two rounds of nine entries are 18 ticks, and the 18th brings the highlight back to entry 0
    // as it stops.
    QCOMPARE(passi, 2 * FormMenu::kVoci);
    QCOMPARE(m->IndiceScansione(), 0);
    QWidget *segno = sc->segnoFermata();
    QVERIFY(segno && segno->isVisible());
    QCOMPARE(lettore.letti.last(),
             QStringLiteral("La scansione è ferma: premi il sensore per ricominciare."));
    // This press is used up by the restart: the sign disappears, entry 0 is read again and no
    // exercise is requested. Only the later press, with the scan running on entry 1, counts as a
    // selection.
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Space);
    QVERIFY(sc->attivo());
    QVERIFY(!segno->isVisible());
    QCOMPARE(esercizio.count(), 0);
    QCOMPARE(lettore.letti.last(), m->voce(0)->text());
    sc->tick();
    QCOMPARE(m->IndiceScansione(), 1);
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Space);
    QCOMPARE(esercizio.count(), 1);
    chiudiSchermi();
    m_nav.reset();
}

void tst_FormMenu::tenendoSulMenu_data()
{
    // False sends key events carrying the current time; true leaves the timestamp at zero and adds
    // release and press pairs while the key is held.
    QTest::addColumn<bool>("inoltrato");
    QTest::addRow("tastiera") << false;
    QTest::addRow("senza-tempo") << true;
}

void tst_FormMenu::tenendoSulMenu()
{
    // Scanning by holding: the steps of the pace move nothing while the switch is up; held,
    // they go down the entries and nothing opens, also with the key's repeats as an AT-SPI client
    // hands them on (release and press pairs without a time); the release opens the entry lit.
    QFETCH(bool, inoltrato);
    m_stato->accesso.ScansioneTenendo = true;
    FormMenu *m = apriMenu(ModoScansioneAutomatica);
    QSignalSpy esercizio(m, &FormMenu::richiestoEsercizio);
    Scansione *sc = m->scansione();
    KeySink *sink = sc->ricevitoreAutomatico();
    // Builds the events by hand because the timestamp must be under the test's control: a newly
    // made QKeyEvent has none, and it is set only for the plain keyboard row.
    const auto manda = [&](QEvent::Type tipo) {
        QKeyEvent e(tipo, Qt::Key_Space, Qt::NoModifier, 65, quint32(Qt::Key_Space), 0,
                    QStringLiteral(" "));
        if (!inoltrato)
            e.setTimestamp(quint64(QDateTime::currentMSecsSinceEpoch()));
        QApplication::sendEvent(sink, &e);
    };
    // Two ticks with the switch up must leave entry 0 lit; without the holding option each would
    // have moved the highlight.
    sc->tick();
    sc->tick();
    QCOMPARE(m->IndiceScansione(), 0);
    manda(QEvent::KeyPress);
    for (int passo = 0; passo < 3; ++passo) {
        // In the forwarded row five release and press pairs, about 20 ms apart, come before each
        // tick. None of these releases may count as letting go, or an exercise would open before
        // the third step.
        for (int k = 0; k < 5 && inoltrato; ++k) {
            QTest::qWait(20);
            manda(QEvent::KeyRelease);
            manda(QEvent::KeyPress);
        }
        QTest::qWait(20);
        sc->tick();
    }
    QCOMPARE(m->IndiceScansione(), 3);
    QCOMPARE(esercizio.count(), 0);
    manda(QEvent::KeyRelease);
    // The request is given up to five seconds to arrive, since it need not follow the release at
    // once. Its argument is the entry reached by the three ticks, 3.
    QTRY_COMPARE_WITH_TIMEOUT(esercizio.count(), 1, 5000);
    QCOMPARE(esercizio.at(0).at(0).toInt(), 3);
}

void tst_FormMenu::uscitaDallaColonna()
{
    // With the way out: after the last entry of the first column the column's frame comes back
    // with its tag; selecting it goes back to the columns and opens nothing.
    m_stato->accesso.ScansioneAGruppi = true;
    m_stato->accesso.UscitaDalGruppo = true;
    FormMenu *m = apriMenu(ModoScansioneManuale);
    QSignalSpy esercizio(m, &FormMenu::richiestoEsercizio);
    Pupillo p{m->scansione(), ModoScansioneManuale};
    Evidenziatore *cornice = m->evidenziatoreColonna();
    // Enters the first column on entry 0; the four steps below then bring the highlight to entry
    // 4, its last.
    p.seleziona();
    for (int k = 0; k < 4; ++k)
        p.successivo();
    QCOMPARE(m->IndiceScansione(), 4);
    QVERIFY(!cornice->isVisible());
    // Instead of wrapping to entry 0, this step lights the way out. The same frame serves for it,
    // told apart by its accessible name and by the tag.
    p.successivo();
    QCOMPARE(m->colonnaEvidenziata(), 0);
    QVERIFY(cornice->isVisible());
    QCOMPARE(cornice->accessibleName(), QStringLiteral("esci dal gruppo"));
    QVERIFY(cornice->cartelloUscita()->isVisible());
    // Back among the columns the first one is still lit, and its frame has lost the tag and
    // regained its usual name.
    p.seleziona();
    QCOMPARE(esercizio.count(), 0);
    QCOMPARE(m->colonnaEvidenziata(), 0);
    QVERIFY(!cornice->cartelloUscita()->isVisible());
    QVERIFY(cornice->accessibleName().startsWith(QStringLiteral("prima colonna: ")));
    p.successivo();
    QCOMPARE(m->colonnaEvidenziata(), 1);
    // The first selection enters the second column and lights entry 5; the second opens that
    // entry.
    p.seleziona();
    p.seleziona();
    QCOMPARE(esercizio.count(), 1);
    QCOMPARE(esercizio.at(0).at(0).toInt(), 5);
}

void tst_FormMenu::attesaDopoLaColonna()
{
    // Group scanning in automatic scanning: the first entry of the column the pupil enters waits
    // as the first choice of the menu does, then the regular pace.
    m_stato->accesso.AttesaPrimaScelta = 3;
    m_stato->accesso.ScansioneAGruppi = true;
    FormMenu *m = apriMenu(ModoScansioneAutomatica);
    Scansione *sc = m->scansione();
    // A first wait of 3 gives an interval of 3000 ms, and the tick that leaves the first column
    // brings it back to 1000.
    QCOMPARE(sc->timerPasso()->interval(), 3000);
    sc->tick();
    QCOMPARE(m->colonnaEvidenziata(), 1);
    QCOMPARE(sc->timerPasso()->interval(), 1000);
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Space);
    // -1 means that no column is lit, because the highlight is now on a single entry.
    QCOMPARE(m->colonnaEvidenziata(), -1);
    QCOMPARE(m->IndiceScansione(), 5);
    // Entering the column starts the long wait again for entry 5, and the next tick ends it as
    // before.
    QCOMPARE(sc->timerPasso()->interval(), 3000);
    sc->tick();
    QCOMPARE(m->IndiceScansione(), 6);
    QCOMPARE(sc->timerPasso()->interval(), 1000);
}

void tst_FormMenu::automaticaFiltro()
{
    // The switch-access settings reach the menu's scanning: the highlight waits longer on entry
    // 0 as the menu loads, and a press shorter than the acceptance time opens nothing.
    m_stato->accesso.AttesaPrimaScelta = 2;
    m_stato->accesso.TempoAccettazione = 2;
    FormMenu *m = apriMenu(ModoScansioneAutomatica);
    Scansione *sc = m->scansione();
    QCOMPARE(sc->timerPasso()->interval(), 2000);
    QApplication::setActiveWindow(m);
    QVERIFY(QTest::qWaitForWindowActive(m));
    QCOMPARE(QApplication::focusWidget(), sc->ricevitoreAutomatico());
    // The key is held for about 50 ms, less than the acceptance time set above.
    QTest::keyPress(sc->ricevitoreAutomatico(), Qt::Key_Space);
    QTest::qWait(50);
    QTest::keyRelease(sc->ricevitoreAutomatico(), Qt::Key_Space);
    QCOMPARE(m_nav->schermoCorrente(), m);
    QVERIFY(sc->attivo());
    // The rejected press must not leave the scan paused: the next tick still moves on, and at the
    // regular pace.
    sc->tick();
    QCOMPARE(m->IndiceScansione(), 1);
    QCOMPARE(sc->timerPasso()->interval(), 1000);
}

void tst_FormMenu::automaticaTastoTenuto()
{
    FormMenu *m = apriMenu(ModoScansioneAutomatica);
    // Eight ticks bring the highlight from entry 0 to entry 8, "Esci", the entry the Space key
    // selects below.
    m->scansione()->tick();
    m->scansione()->tick();
    m->scansione()->tick();
    m->scansione()->tick();
    m->scansione()->tick();
    m->scansione()->tick();
    m->scansione()->tick();
    m->scansione()->tick();
    QCOMPARE(m->IndiceScansione(), 8);
    KeySink *s = m->scansione()->ricevitoreAutomatico();
    invia(s, QEvent::KeyPress, Qt::Key_Left); // any key stops the menu's scanning
    QVERIFY(!m->scansione()->attivo());
    // Letting go of a key that does not select resumes the scan with nothing chosen.
    invia(s, QEvent::KeyRelease, Qt::Key_Left);
    QVERIFY(m->scansione()->attivo());
    QSignalSpy fine(m_nav.get(), &Navigatore::programmaFinito);
    invia(s, QEvent::KeyPress, Qt::Key_Space);
    // The selection is made on release: with Space still down the program has not finished yet.
    QCOMPARE(fine.count(), 0);
    invia(s, QEvent::KeyRelease, Qt::Key_Space);
    QCOMPARE(fine.count(), 1);
}

void tst_FormMenu::hoverSoloInModoMouse()
{
    FormMenu *m = apriMenu(ModoMouse);
    const QColor luce = Colori::daPacked(m_stato->impostazioni.ColoreScansione);
    const QColor sfondo(0xFF, 0xFF, 0xC0);
    QCOMPARE(m->voce(0)->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(m->voce(8)->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(m->casellaSuoni()->cursor().shape(), Qt::BitmapCursor);
    m->puntatoreSu(2);
    QCOMPARE(Colori::sfondoDi(m->voce(2)), luce);
    m->puntatoreSu(5);
    QCOMPARE(Colori::sfondoDi(m->voce(2)), sfondo);
    QCOMPARE(Colori::sfondoDi(m->voce(5)), luce);
    // The entries are numbered 0 to 8, and kVoci, one past the last, stands for the check box.
    // Going onto it lights it but leaves entry 5 lit; only -1, no target, puts both out.
    m->puntatoreSu(FormMenu::kVoci);
    QCOMPARE(Colori::sfondoDi(m->casellaSuoni()), luce);
    QCOMPARE(Colori::sfondoDi(m->voce(5)), luce);
    m->puntatoreSu(-1);
    QCOMPARE(Colori::sfondoDi(m->voce(5)), sfondo);
    QCOMPARE(Colori::sfondoDi(m->casellaSuoni()), sfondo);

    // A real move of the pointer over an entry, then over the bare screen.
    m->show();
    QTest::mouseMove(m->voce(3), m->voce(3)->rect().center());
    // The move reaches the entry through the event loop, so the result is polled for instead of
    // read at once.
    QTRY_COMPARE(m->evidenziata(), 3);

    m->close();
    m_stato->impostazioni.CursoreDiSistema = true;
    FormMenu *s = apriMenu(ModoMouse);
    QCOMPARE(s->voce(0)->cursor().shape(), Qt::ArrowCursor);

    s->close();
    FormMenu *f = apriMenu(ModoFrecce);
    // With the arrows the pointer has no say: entry 4 stays unlit and the highlight remains on
    // entry 0.
    f->puntatoreSu(4);
    QCOMPARE(Colori::sfondoDi(f->voce(4)), sfondo);
    QCOMPARE(Colori::sfondoDi(f->voce(0)), luce);
}

void tst_FormMenu::suoni()
{
    m_stato->impostazioni.SuoniAttivi = false;
    FormMenu *m = apriMenu(ModoMouse);
    QVERIFY(!m->casellaSuoni()->isChecked());
    // The click changes the setting in memory straight away, while the file is left for the exit
    // to write.
    m->casellaSuoni()->click();
    QVERIFY(m_stato->impostazioni.SuoniAttivi);
    // The file changes only through "Esci".
    QVERIFY(!QFile::exists(m_stato->percorsoImpostazioni()));
    // Index 8 is "Esci", called directly without going through scanning or a click.
    m->AvviaEsercizi(8);
    QFile f(m_stato->percorsoImpostazioni());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("True\r\n"));
}

void tst_FormMenu::esciSalvaAccesso()
{
    // "Esci" writes the switch-access file beside "vorbel.ini", which keeps its eleven lines.
    m_stato->accesso.PausaDopoScelta = 6;
    FormMenu *m = apriMenu(ModoMouse);
    m->AvviaEsercizi(8);
    QFile f(m_stato->percorsoAccesso());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The whole content is compared, so order, spelling and line ends count too. Only these four
    // settings are written here; others, such as ScansioneAGruppi, were left untouched and do not
    // appear.
    QCOMPARE(f.readAll(), QByteArray("LetturaAdAltaVoce=False\r\nTempoAccettazione=0\r\n"
                                     "PausaDopoScelta=6\r\nAttesaPrimaScelta=1\r\n"));
    QFile ini(m_stato->percorsoImpostazioni());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(ini.readAll().count("\r\n"), 11);
}

void tst_FormMenu::pausaSulloSchermoAperto()
{
    // A pupil who presses twice: the first press opens the exercise, and the second, within
    // the pause after a selection, does nothing on the new screen; one after the pause moves.
    const QString lista = m_dir->filePath(QStringLiteral("sp.txt"));
    scriviFixture(lista, "Il cane,abbaia\r\nLa mamma,cucina\r\n");
    // percorso() gives back a reference, so this assignment points the exercise at the list just
    // written.
    m_stato->impostazioni.percorso(TipoLista::SoggettoPredicato) = lista;
    m_stato->accesso.PausaDopoScelta = 8;
    FormMenu *m = apriMenu(ModoScansioneManuale);
    tasto(m->scansione()->ricevitoreManuale(), Qt::Key_Space);
    QCOMPARE(m->IndiceScansione(), 1);
    tasto(m->scansione()->ricevitoreManuale(), Qt::Key_Return);
    auto *s = qobject_cast<Form1s *>(m_nav->schermoCorrente());
    QVERIFY(s);
    // The starting position is recorded rather than assumed, so the test depends only on whether
    // the highlight moves.
    const int prima = s->turno()->IndiceScansione();
    tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Space);
    QCOMPARE(s->turno()->IndiceScansione(), prima);
    // By 850 ms a pause of 8 has run out, and the same key that was ignored a moment ago now moves
    // the highlight.
    QTest::qWait(850);
    tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Space);
    QVERIFY(s->turno()->IndiceScansione() != prima);
}

void tst_FormMenu::voceSenzaSchermoNonFaNulla()
{
    FormMenu *m = apriMenu(ModoMouse);
    // -1 and 9 lie just outside the valid range of 0 to 8 on either side.
    m->AvviaEsercizi(-1);
    m->AvviaEsercizi(9);
    QCOMPARE(m_nav->schermoCorrente(), m);
}

void tst_FormMenu::configurazioneTornaAlMenu()
{
    FormMenu *m = apriMenu(ModoMouse);
    auto *c = qobject_cast<FormConfigura *>(m_nav->mostraConfigura(m));
    QVERIFY(c);
    // The first menu was opened in mouse mode, without scanning. The new one scans from entry 0,
    // which shows that the option chosen here was applied before the menu was built again.
    c->opzioneModalita(3)->click();
    c->salvaETornaAlMenu();
    auto *nuovo = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(nuovo);
    // Both pointers are compared as QWidget, their common base, to make sure that the current
    // screen is no longer the configuration one.
    QVERIFY(static_cast<QWidget *>(nuovo) != c);
    QCOMPARE(nuovo->IndiceScansione(), 0);
    QVERIFY(nuovo->scansione()->attivo());
    // Unlike the sound check box on the menu, leaving the configuration this way writes the
    // settings file at once.
    QVERIFY(QFile::exists(m_stato->percorsoImpostazioni()));
}

void tst_FormMenu::infoChiudi()
{
    FormMenu *m = apriMenu(ModoScansioneManuale);
    QWidget *info = m_nav->mostraInfo(m);
    QVERIFY(qobject_cast<FormInfo *>(info));
    // The button is looked up by its visible text, so changing that text makes this test fail.
    QPushButton *chiudi = nullptr;
    for (QPushButton *b : info->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("Chiudi"))
            chiudi = b;
    QVERIFY(chiudi);
    chiudi->click();
    auto *nuovo = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(nuovo);
    QCOMPARE(nuovo->IndiceScansione(), 0);
}

void tst_FormMenu::schermiChiedonoAllaNavigazione()
{
    // The shell screens only ask for the others, by signals that whoever opens them follows.
    RichiesteFinte finta;
    m_stato->impostazioni.ModalitaInput = ModoFrecce;
    // Here the menu is built directly, with no navigator behind it: requests are only recorded by
    // the fake and no other screen opens.
    FormMenu menu(*m_stato);
    finta.segui(&menu);
    // Down lights entry 1 and Return asks for it; the record holds the signal's name and its
    // argument.
    tasto(menu.scansione()->ricevitoreFrecce(), Qt::Key_Down);
    tasto(menu.scansione()->ricevitoreFrecce(), Qt::Key_Return);
    QCOMPARE(finta.richieste, QStringList{QStringLiteral("richiestoEsercizio 1")});
    finta.richieste.clear();
    QList<QAction *> azioni = menu.menuBar()->actions();
    // Walks a separate list from menuBar(), since azioni grows inside the loop. The result holds
    // the bar's own actions and those one level below.
    for (QAction *a : menu.menuBar()->actions())
        if (a->menu())
            azioni << a->menu()->actions();
    // Actions that carry a submenu are skipped, as they only lead to others. The rest are
    // triggered in menu order, which is the order the expected list must have.
    for (QAction *a : azioni)
        if (!a->menu())
            a->trigger();
    QCOMPARE(
        finta.richieste,
        (QStringList{QStringLiteral("richiestaConfigurazione"), QStringLiteral("richiestoEditor"),
                     QStringLiteral("richiestiAlunni"), QStringLiteral("richiestaDocumentazione"),
                     QStringLiteral("richiestaInfo")}));

    finta.richieste.clear();
    FormConfigura configura(*m_stato);
    finta.segui(&configura);
    configura.salvaETornaAlMenu();
    FormInfo info;
    finta.segui(&info);
    // All the buttons on the screen are clicked, yet only one request for the menu may result from
    // it. The start screen below is treated the same way, which with the configuration makes
    // three.
    for (QPushButton *b : info.findChildren<QPushButton *>())
        b->click();
    FormAvvio avvio;
    finta.segui(&avvio);
    for (QPushButton *b : avvio.findChildren<QPushButton *>())
        b->click();
    QCOMPARE(finta.richieste,
             (QStringList{QStringLiteral("richiestoMenu"), QStringLiteral("richiestoMenu"),
                          QStringLiteral("richiestoMenu")}));
    QCOMPARE(finta.ritorni, 3);
}

void tst_FormMenu::evidenziazioneVisibile_data()
{
    righeColoriEvidenziazione();
    // This is the hardest case: read with red in the low byte, 0xC0FFFF is (FF, FF, C0), the
    // menu's own background, so only the outline can set the lit entry apart.
    QTest::addRow("come lo sfondo") << double(0xC0FFFF) << QColor(Qt::black);
}

void tst_FormMenu::evidenziazioneVisibile()
{
    // Whatever the teacher's colour, the lit entry's text stands out on it and an outline in
    // the same contrasting colour marks the entry on the menu's pale background.
    QFETCH(double, colore);
    QFETCH(QColor, testo);
    // Checks the row itself first: the expected text colour must be the one the contrast function
    // gives for this highlight.
    QCOMPARE(Colori::contrasto(Colori::daPacked(colore)), testo);
    m_stato->impostazioni.ColoreScansione = colore;
    const QColor luce = Colori::daPacked(colore);
    const QColor sfondo(0xFF, 0xFF, 0xC0);

    // Checks the painted result as well as the properties. The corner pixel and the one at
    // mid-height on the right edge must be outline, while the sixth from the right edge must
    // already be the highlight colour, so the outline stays thin.
    const auto acceso = [&](Etichetta *l) {
        QCOMPARE(l->palette().color(QPalette::WindowText), testo);
        QCOMPARE(Colori::sfondoDi(l), luce);
        QCOMPARE(l->frameShape(), QFrame::Box);
        QVERIFY(l->lineWidth() >= 2);
        const QImage img = l->grab().toImage();
        QCOMPARE(img.pixelColor(0, 0), testo);
        QCOMPARE(img.pixelColor(img.width() - 1, img.height() / 2), testo);
        QCOMPARE(img.pixelColor(img.width() - 6, img.height() / 2), luce);
    };
    const auto spento = [&](Etichetta *l) {
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(l->frameShape(), QFrame::NoFrame);
        QCOMPARE(l->grab().toImage().pixelColor(0, 0), sfondo);
    };

    FormMenu *m = apriMenu(ModoFrecce);
    acceso(m->voce(0));
    spento(m->voce(1));
    // A failed comparison inside the lambdas returns only from the lambda, so the test has to look
    // for the failure and stop by itself.
    if (QTest::currentTestFailed())
        return;
    // The text stays where it stands when the entry is lit.
    QCOMPARE(m->voce(0)->contentsRect().left() + m->voce(0)->indent(),
             m->voce(1)->contentsRect().left() + m->voce(1)->indent());
    tasto(m->scansione()->ricevitoreFrecce(), Qt::Key_Down);
    spento(m->voce(0));
    acceso(m->voce(1));

    m->close();
    FormMenu *mouse = apriMenu(ModoMouse);
    mouse->puntatoreSu(6);
    acceso(mouse->voce(6));
    mouse->puntatoreSu(FormMenu::kVoci);
    // For the check box only the text colour is checked, not an outline.
    QCOMPARE(mouse->casellaSuoni()->palette().color(QPalette::WindowText), testo);
    mouse->puntatoreSu(-1);
    spento(mouse->voce(6));
    QCOMPARE(mouse->casellaSuoni()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void tst_FormMenu::sostaApreLEsercizio()
{
    // Dwell selection in mouse mode: resting on an entry opens it, resting on the check box
    // ticks it; off, the menu has none, and in the keyboard modes neither.
    QVERIFY(!apriMenu(ModoMouse)->sosta());
    m_stato->accesso.SelezioneConSosta = true;
    // A dwell time of 10 is 1000 ms: below, 999 ms on an entry do nothing and one more opens it.
    m_stato->accesso.TempoSosta = 10;
    QVERIFY(!apriMenu(ModoScansioneManuale)->sosta());
    FormMenu *m = apriMenu(ModoMouse);
    QVERIFY(m->sosta());
    // The moves below go through the native window, which must be on screen to receive them.
    QVERIFY(QTest::qWaitForWindowExposed(m));
    // Dwell time is measured on this variable instead of the real clock, so the exact limit can be
    // tested without waiting. The lambda captures it by reference, and increasing ora is enough to
    // let time pass.
    qint64 ora = 0;
    m->sosta()->impostaOrologio([&ora] { return ora; });
    // Moves the pointer to the centre of a widget, in the window's coordinates, then lets the
    // given time pass and ticks once. The order matters, since the rest counts from the arrival.
    const auto resta = [&](QWidget *w, int ms) {
        QTest::mouseMove(m->windowHandle(), w->mapTo(m, w->rect().center()));
        ora += ms;
        m->sosta()->tick();
    };
    m_stato->impostazioni.SuoniAttivi = false;
    // Starts unticked so that a completed dwell has a visible effect, both on the box and on the
    // setting behind it.
    m->casellaSuoni()->setChecked(false);
    resta(m->casellaSuoni(), 1000);
    QVERIFY(m->casellaSuoni()->isChecked());
    QVERIFY(m_stato->impostazioni.SuoniAttivi);
    QSignalSpy esercizio(m, &FormMenu::richiestoEsercizio);
    resta(m->voce(1), 999);
    QCOMPARE(esercizio.count(), 0);
    // The pointer stays still here: only the clock advances, completing the 1000 ms begun by the
    // previous call.
    ora += 1;
    m->sosta()->tick();
    QCOMPARE(esercizio.count(), 1);
    QCOMPARE(esercizio.at(0).at(0).toInt(), 1);
}

// Supplies main() with a QApplication, which widgets require. The .moc file has to be included
// after it because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(tst_FormMenu)
#include "tst_formmenu.moc"
