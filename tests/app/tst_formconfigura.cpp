/*
 * Drives the settings screen through its own widgets and checks what it shows, what each choice
 * puts into the settings record, and what the files hold after leaving. For each test or data row,
 * init builds a temporary folder, an application state on it and a navigator on that state. A
 * typical test sets the record, opens the screen with apri, works the controls, compares m_stato
 * with them, then calls salvaETornaAlMenu and reads the files back. The mode has to be chosen
 * before a control is used, since many controls are shown only in some modes. The tests for a
 * pupil add an Archivio and check that the guest's settings stay untouched.
 */
#include "app/formconfigura.h"
#include "app/forminfo.h"
#include "app/formmenu.h"
#include "app/navigatore.h"
#include "app/pulsantesensore.h"
#include "app/sceltaevidenziazione.h"
#include "app/sceltagruppi.h"
#include "app/sceltalettura.h"
#include "app/sceltaordine.h"
#include "app/sceltaripasso.h"
#include "app/sceltascansione.h"
#include "app/sceltasensori.h"
#include "app/sceltasosta.h"
#include "app/sceltatocco.h"
#include "archivio/archivio.h"
#include "core/statoapplicazione.h"
#include "helpers/colorievidenziazione.h"
#include "helpers/dialoghi.h"
#include "helpers/nomeletto.h"
#include "helpers/schermi.h"
#include "input/scansione.h"
#include "platform/colori.h"

#include <QAccessible>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {
// A file that cannot be opened gives the same empty array as an empty file. A caller that expects
// text therefore fails its comparison, while a caller that compares two results has to make sure
// the file was written first, as alunnoConLeSue does.
QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The visible controls of the screen that cover part of one another, by their objectNames; a
// control inside another (a caption on its frame) is not one. A control whose text does not fit
// it or that stands off the screen is named alone.
QStringList sovrapposti(const QMainWindow *schermo)
{
    // The controls examined are the direct children of the central widget, so their geometries
    // share one coordinate system and can be compared with one another and with the surface's own
    // rectangle without mapping.
    const QWidget *superficie = schermo->centralWidget();
    QList<QWidget *> visibili;
    // isVisibleTo asks whether the control would show if the screen did. Controls hidden for the
    // current mode are left out, so two controls that share a place in different modes are not
    // reported.
    for (QWidget *w : superficie->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(schermo))
            visibili.append(w);
    // Holds both kinds of finding: a single name for a control that fails on its own, and
    // "first/second" for a pair that overlaps.
    QStringList coppie;
    // The outer index runs over the last control too, although it has no later one to be paired
    // with, because its own text and position still have to be checked.
    for (int i = 0; i < visibili.size(); ++i) {
        QWidget *w = visibili.at(i);
        const auto *etichetta = qobject_cast<QLabel *>(w);
        // A label that wraps can grow downwards, so its height at its present width is what
        // counts; for other controls the preferred width must fit. For example, a wrapped label
        // 200 wide and 40 high passes when its text needs 36 at that width, whatever its one-line
        // width would be.
        const bool entra = etichetta && etichetta->wordWrap()
                               ? w->heightForWidth(w->width()) <= w->height()
                               : w->sizeHint().width() <= w->width();
        // QRect::contains accepts a control that touches the edge of the surface, and rejects one
        // with even a single pixel outside it.
        if (!entra || !superficie->rect().contains(w->geometry()))
            coppie.append(w->objectName());
        // Starting after i means each pair is looked at once and no control is compared with
        // itself.
        for (int j = i + 1; j < visibili.size(); ++j) {
            const QRect a = w->geometry();
            const QRect b = visibili.at(j)->geometry();
            // Partial cover is what is looked for. With a at x 0, width 100, and b at x 90, width
            // 50, both on the same rows, columns 90 to 99 are shared and the pair is named; with b
            // at x 10, width 20 and wholly within a, it is passed over.
            if (a.intersects(b) && !a.contains(b) && !b.contains(a))
                coppie.append(w->objectName() + u'/' + visibili.at(j)->objectName());
        }
    }
    // An empty list is the passing result. Callers join the names into the failure message, so a
    // failed run says which controls are at fault.
    return coppie;
}

// Records `tasto` as the switch of `p`, as the teacher does.
void registra(FormConfigura *c, PulsanteSensore *p, Qt::Key tasto)
{
    // The click puts the button into its wait. The key then goes to the window and not to the
    // button, which is the way a key arrives from the window system; callers wait for the window
    // to be active first, and the button has to be visible in the current mode.
    QTest::mouseClick(p, Qt::LeftButton);
    QTest::keyClick(c->windowHandle(), tasto);
}
} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot whose name ends in _data
// fills the table for the slot of the same name without the ending, which then runs once per row,
// with init and cleanup around each run. A new test needs its declaration here, and its _data slot
// must keep the matching name.
class tst_FormConfigura : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void velocita_data();
    void velocita();
    void aperturaInAutomatica();
    void valoriDelFile_data();
    void valoriDelFile();
    void cambiModalita();
    void scrollBar();
    void passoSottoIlSecondo();
    void evidenziazioneESuono_data();
    void evidenziazioneESuono();
    void testiModalita_data();
    void testiModalita();
    void testiModalitaDopoLaRegistrazione();
    void sensoreDelTastierino_data();
    void sensoreDelTastierino();
    void campioneColore_data();
    void campioneColore();
    void coloreAnnullato();
    void coloreBlu();
    void esciSenzaCambiamenti();
    void accessoVisibile_data();
    void accessoVisibile();
    void accessoNomi();
    void accessoDalRecord();
    void accessoCambiatoESalvato();
    void about();
    void documentoMancante();
    void sensoriVisibili_data();
    void sensoriVisibili();
    void sensoreRegistrato_data();
    void sensoreRegistrato();
    void registrazioneAnnullata();
    void tastiRifiutati_data();
    void tastiRifiutati();
    void clicAltroveNonRegistra();
    void avanzaEScegliDistinti();
    void sostaVisibile_data();
    void sostaVisibile();
    void sostaCambiataESalvata();
    void toccoCambiatoESalvato();
    void gruppiCambiatiESalvati();
    void sceltaOrdineCambiataESalvata_data();
    void sceltaOrdineCambiataESalvata();
    void caselleDallAccessibilita_data();
    void caselleDallAccessibilita();
    void alunnoConLeSue_data();
    void alunnoConLeSue();
    void nessunaSovrapposizione_data();
    void nessunaSovrapposizione();
    void letturaInOgniModo_data();
    void letturaInOgniModo();
    void letturaCambiataESalvata();
    void aspettaVoce();
    void scorrimento_data();
    void scorrimento();
    void letturaDellAlunno();
    void carattereMancante_data();
    void carattereMancante();

  private:
    // Opens the screen for the settings now in m_stato. Called again after leaving, it gives the
    // screen to use from then on, so tests take the new pointer instead of keeping the old one.
    FormConfigura *apri();
    // The three members are declared in the order in which each depends on the one before.
    // Destruction runs the other way: the navigator goes first, then the state it was built on,
    // and the temporary folder is removed last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<StatoApplicazione> m_stato;
    std::unique_ptr<Navigatore> m_nav;
};

// Runs before each test and before each data row, so a change made to the record or to the files
// by one row cannot be seen by the next.
void tst_FormConfigura::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The first path is only named, as no folder is created for it here. The second is the
    // temporary folder itself, where the settings files end up, and it is given with a trailing
    // slash, as is the folder that esciSenzaCambiamenti puts in its place.
    m_stato = std::make_unique<StatoApplicazione>(m_dir->filePath(QStringLiteral("prog")),
                                                  m_dir->path() + u'/');
    m_nav = std::make_unique<Navigatore>(*m_stato);
}

// Qt Test calls this after each test or row, also when a check has failed and the test returned
// early. The screens are closed here, before the next init replaces the state and the navigator.
void tst_FormConfigura::cleanup() { chiudiSchermi(); }

// Goes through the navigator with no previous screen, so the tests meet the form as the program
// opens it. The cast gives null if the screen that comes back is of another type.
FormConfigura *tst_FormConfigura::apri()
{
    return qobject_cast<FormConfigura *>(m_nav->mostraConfigura(nullptr));
}

// The value counts quarters of a second: 4 is 1 second, 6 is 1.5, 7 is 1.75 and 60 is 15. The 7
// needs both decimals, which a text with one decimal would lose.
void tst_FormConfigura::velocita_data()
{
    QTest::addColumn<int>("valore");
    QTest::addColumn<double>("secondi");
    QTest::addRow("4") << 4 << 1.0;
    QTest::addRow("6") << 6 << 1.5;
    QTest::addRow("7") << 7 << 1.75;
    QTest::addRow("60") << 60 << 15.0;
}

void tst_FormConfigura::velocita()
{
    QFETCH(int, valore);
    QFETCH(double, secondi);
    // The expected number is written through QLocale with two decimals, so the test holds on a
    // computer that uses a comma as well as on one that uses a point.
    QCOMPARE(FormConfigura::testoVelocita(qint16(valore)), QStringLiteral("Velocità scansione: ") +
                                                               QLocale().toString(secondi, 'f', 2) +
                                                               QStringLiteral(" secondi"));
    // Holds for whole seconds too: 4 is written with its two zeros, as 1.00 or 1,00, and not as a
    // bare 1.
    QVERIFY(FormConfigura::testoVelocita(qint16(valore)).contains(QLocale().decimalPoint()));
}

void tst_FormConfigura::aperturaInAutomatica()
{
    m_stato->impostazioni.ModalitaInput = ModoScansioneAutomatica;
    m_stato->impostazioni.VelocitaScansione = 6;
    FormConfigura *c = apri();
    // The argument of opzioneModalita is the mode's number and not its place on the screen: 0
    // mouse, 1 manual scanning, 2 automatic scanning, 3 arrow keys.
    QVERIFY(c->opzioneModalita(2)->isChecked());
    QVERIFY(c->barraVelocita()->isVisible());
    QCOMPARE(c->barraVelocita()->value(), 6);
    QCOMPARE(c->etichettaVelocita()->text(), FormConfigura::testoVelocita(6));
    QVERIFY(!c->casellaCursore()->isVisible());
    // The blank at the end belongs to the text shown while the switches are Space and Enter. With
    // other switches recorded the text has no such blank, as testiModalita_data lists.
    QCOMPARE(c->opzioneModalita(1)->text(), QStringLiteral("Scansione manuale - spazio e invio "));
    // On screen the arrow-key option stands second.
    QVERIFY(c->opzioneModalita(3)->y() > c->opzioneModalita(0)->y());
    // Together with the check before it, this places option 3 between options 0 and 1, so numbers
    // and positions must not be taken for one another.
    QVERIFY(c->opzioneModalita(3)->y() < c->opzioneModalita(1)->y());
}

// Covers values outside the ranges as well as good ones. An unknown mode, 7 or -1, is shown as
// mouse; a pace above 60 is shown as 60 and one below 4 as 4. The modes without a pace have -1 as
// position, even with 100 in the record.
void tst_FormConfigura::valoriDelFile_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("passo");
    QTest::addColumn<int>("opzione");   // the option shown selected
    QTest::addColumn<int>("posizione"); // the scroll bar, -1 when hidden
    QTest::addRow("modo 7: mouse") << 7 << 6 << 0 << -1;
    QTest::addRow("modo -1: mouse") << -1 << 6 << 0 << -1;
    QTest::addRow("passo 100: 15 s") << 2 << 100 << 2 << 60;
    QTest::addRow("passo 61: 15 s") << 2 << 61 << 2 << 60;
    QTest::addRow("passo 0: 1 s") << 2 << 0 << 2 << 4;
    QTest::addRow("passo -5: 1 s") << 2 << -5 << 2 << 4;
    QTest::addRow("passo 6") << 2 << 6 << 2 << 6;
    QTest::addRow("passo 60") << 2 << 60 << 2 << 60;
    QTest::addRow("frecce") << 3 << 100 << 3 << -1;
    QTest::addRow("manuale") << 1 << 6 << 1 << -1;
}

// Loads the record with raw values, opens the screen and compares the controls with the corrected
// values of the row. The menu's timer is compared too, so that the pace shown and the pace used
// cannot drift apart.
void tst_FormConfigura::valoriDelFile()
{
    // A hand-edited file: the screen shows what the program does with it.
    QFETCH(int, modo);
    QFETCH(int, passo);
    QFETCH(int, opzione);
    QFETCH(int, posizione);
    m_stato->impostazioni.ModalitaInput = qint16(modo);
    m_stato->impostazioni.VelocitaScansione = qint16(passo);
    FormConfigura *c = apri();
    // Checks all four options and not just the expected one, so a wrong second selection or no
    // selection at all would fail.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(c->opzioneModalita(i)->isChecked(), i == opzione);
    QCOMPARE(c->casellaCursore()->isVisible(), opzione == ModoMouse);
    // The bar and its label go together: both are expected when the row gives a position, and
    // neither is when it gives -1.
    QCOMPARE(c->barraVelocita()->isVisible(), posizione >= 0);
    QCOMPARE(c->etichettaVelocita()->isVisible(), posizione >= 0);
    if (posizione >= 0) {
        // The position is the value after limiting. For the row with 100 the bar must stand at 60
        // and its label must read 15 seconds, although the record holds 100.
        QCOMPARE(c->barraVelocita()->value(), posizione);
        QCOMPARE(c->etichettaVelocita()->text(), FormConfigura::testoVelocita(qint16(posizione)));
        // The menu's automatic scanning steps at the pace shown.
        auto *menu = qobject_cast<FormMenu *>(m_nav->mostraMenu(c));
        QVERIFY(menu);
        // A quarter of a second is 250 ms: position 60 gives 15000 ms, position 4 gives 1000 ms
        // and position 6 gives 1500 ms.
        QCOMPARE(menu->scansione()->timerPasso()->interval(), posizione * 250);
    }
    // Opening the screen changes nothing in the record.
    QCOMPARE(m_stato->impostazioni.ModalitaInput, modo);
    // The limits are applied where the value is shown and used, and are not written back. A pace
    // of 100 is still 100 in the record after the bar has shown 60.
    QCOMPARE(m_stato->impostazioni.VelocitaScansione, passo);
}

// Walks through the modes on one open screen. After each click both the record and the visible
// controls must have followed, without the screen being left or opened again.
void tst_FormConfigura::cambiModalita()
{
    m_stato->impostazioni.ModalitaInput = ModoScansioneAutomatica;
    FormConfigura *c = apri();
    c->opzioneModalita(0)->click();
    QCOMPARE(m_stato->impostazioni.ModalitaInput, ModoMouse);
    QVERIFY(!c->barraVelocita()->isVisible());
    QVERIFY(!c->etichettaVelocita()->isVisible());
    QVERIFY(c->casellaCursore()->isVisible());
    // The cursor box is clicked while mouse mode is on, the mode in which it is shown. Its choice
    // reaches the record immediately, as the mode does.
    c->casellaCursore()->click();
    QVERIFY(m_stato->impostazioni.CursoreDiSistema);
    c->opzioneModalita(3)->click();
    QCOMPARE(m_stato->impostazioni.ModalitaInput, ModoFrecce);
    QVERIFY(!c->barraVelocita()->isVisible());
    QVERIFY(!c->casellaCursore()->isVisible());
    c->opzioneModalita(1)->click();
    QCOMPARE(m_stato->impostazioni.ModalitaInput, ModoScansioneManuale);
}

void tst_FormConfigura::scrollBar()
{
    m_stato->impostazioni.ModalitaInput = ModoScansioneAutomatica;
    FormConfigura *c = apri();
    // Moving the bar from code sends the same change of value as moving it by hand, so the record
    // and the label must follow at once.
    c->barraVelocita()->setValue(60);
    QCOMPARE(m_stato->impostazioni.VelocitaScansione, 60);
    QCOMPARE(c->etichettaVelocita()->text(), FormConfigura::testoVelocita(60));
    // The label's spoken name has to change along with its text; otherwise a screen reader would
    // still read the pace from before the move.
    QCOMPARE(nomeLetto(c->etichettaVelocita()), FormConfigura::testoVelocita(60));
    // With the shorter pace not allowed, the bar runs from 4 to 60 quarters, which is 1 to 15
    // seconds. passoSottoIlSecondo checks the wider range.
    QCOMPARE(c->barraVelocita()->minimum(), 4);
    QCOMPARE(c->barraVelocita()->maximum(), 60);
}

void tst_FormConfigura::passoSottoIlSecondo()
{
    // "passo fino a mezzo secondo" lets the bar go down to 0.50 s, which the record and the
    // settings file keep in quarter seconds as the pace always was and the menu steps at;
    // cleared, the bar is back at 1..15 s and holds the pace at a second.
    m_stato->impostazioni.ModalitaInput = ModoScansioneAutomatica;
    FormConfigura *c = apri();
    QCheckBox *breve = c->casellaSottoIlSecondo();
    QVERIFY(breve->isVisible());
    QVERIFY(!breve->isChecked());
    QCOMPARE(breve->text(), QStringLiteral("passo fino a mezzo secondo"));
    QCOMPARE(c->barraVelocita()->minimum(), 4);
    breve->click();
    QVERIFY(m_stato->accesso.PassoSottoIlSecondo);
    // The lower limit goes from 4 to 2 quarters, but the value stays at 4: ticking the box allows
    // a faster pace without choosing it.
    QCOMPARE(c->barraVelocita()->minimum(), 2);
    QCOMPARE(c->barraVelocita()->value(), 4);
    c->barraVelocita()->setValue(2);
    QCOMPARE(m_stato->impostazioni.VelocitaScansione, 2);
    QCOMPARE(c->etichettaVelocita()->text(), QStringLiteral("Velocità scansione: ") +
                                                 QLocale().toString(0.5, 'f', 2) +
                                                 QStringLiteral(" secondi"));
    c->salvaETornaAlMenu();
    QList<QByteArray> righe = contenuto(m_stato->percorsoImpostazioni()).split('\n');
    // The file is split at the line feeds, so each piece keeps its carriage return. Index 9 is the
    // tenth line, the pace, written as a number with a blank on each side.
    QCOMPARE(righe.value(9), QByteArray(" 2 \r"));
    QVERIFY(contenuto(m_stato->percorsoAccesso()).endsWith("PassoSottoIlSecondo=True\r\n"));
    auto *menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    // 2 quarters at 250 ms each are 500 ms. The menu reaches this pace because the box is ticked
    // in the record as well.
    QCOMPARE(menu->scansione()->timerPasso()->interval(), 500);
    // For everyone else the same line is a second.
    m_stato->accesso.PassoSottoIlSecondo = false;
    // The menu is opened again so that it reads the changed record. The pace in the record is
    // still 2, but with the box cleared it is raised to 4, so the timer runs at 1000 ms.
    menu = qobject_cast<FormMenu *>(m_nav->mostraMenu(menu));
    QCOMPARE(menu->scansione()->timerPasso()->interval(), 1000);
    c = apri();
    QCOMPARE(c->barraVelocita()->minimum(), 4);
    QCOMPARE(c->barraVelocita()->value(), 4);
    // Opening the screen showed 4 and left the 2 in the record. That is why ticking the box in the
    // next step can bring the bar back to 2.
    QCOMPARE(m_stato->impostazioni.VelocitaScansione, 2);
    c->casellaSottoIlSecondo()->click();
    QCOMPARE(c->barraVelocita()->value(), 2);
    c->casellaSottoIlSecondo()->click();
    QCOMPARE(c->barraVelocita()->value(), 4);
    // Clearing the box by hand does write the limited value, unlike opening the screen with the
    // box already clear: the record goes from 2 to 4.
    QCOMPARE(m_stato->impostazioni.VelocitaScansione, 4);
}

// Two columns are enough because the thickness and the sound appear together. The arrow keys have
// a highlight but no groups, so they offer those two without the tint.
void tst_FormConfigura::evidenziazioneESuono_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("evidenziazione"); // thickness and sound
    QTest::addColumn<bool>("tinta");
    QTest::addRow("mouse") << int(ModoMouse) << false << false;
    QTest::addRow("frecce") << int(ModoFrecce) << true << false;
    QTest::addRow("manuale") << int(ModoScansioneManuale) << true << true;
    QTest::addRow("automatica") << int(ModoScansioneAutomatica) << true << true;
}

void tst_FormConfigura::evidenziazioneESuono()
{
    // The thickness and the step's sound in every mode with a highlight, the tint in the modes
    // with groups; thin and off as a new user has them, clear of every other control. Each
    // change reaches the record at once and the file on "Esci", after the settings before them.
    QFETCH(int, modo);
    m_stato->impostazioni.ModalitaInput = qint16(modo);
    FormConfigura *c = apri();
    SceltaEvidenziazione *e = c->evidenziazione();
    // QTEST compares with the named column of the current row, so the same lines check a visible
    // control in one mode and a hidden one in another.
    QTEST(e->sceltaSpessore()->isVisible(), "evidenziazione");
    QTEST(e->casellaSuono()->isVisible(), "evidenziazione");
    QTEST(e->casellaTinta()->isVisible(), "tinta");
    QCOMPARE(e->sceltaSpessore()->currentText(), QStringLiteral("cornice sottile"));
    QCOMPARE(e->sceltaSpessore()->count(), 3);
    QCOMPARE(e->sceltaSpessore()->itemText(1), QStringLiteral("cornice spessa"));
    QCOMPARE(e->sceltaSpessore()->itemText(2), QStringLiteral("cornice molto spessa"));
    QCOMPARE(e->casellaSuono()->text(), QStringLiteral("un suono a ogni passo"));
    QCOMPARE(e->casellaTinta()->text(), QStringLiteral("sfondo colorato"));
    // The spoken name is longer than the caption: it says which background is meant, while the
    // caption stays short.
    QCOMPARE(nomeLetto(e->casellaTinta()), QStringLiteral("sfondo colorato del gruppo"));
    QVERIFY(!e->casellaSuono()->isChecked());
    QVERIFY(!e->casellaTinta()->isChecked());
    // Checked before anything is changed and again after the screen is reopened with the choices
    // made, since a longer entry in the thickness list could need more room.
    QStringList coperti = sovrapposti(c);
    QVERIFY2(coperti.isEmpty(), qPrintable(coperti.join(u' ')));
    QFETCH(bool, evidenziazione);
    QFETCH(bool, tinta);
    // Mouse mode shows none of these controls, so its row ends after the checks on visibility,
    // defaults and layout.
    if (!evidenziazione)
        return;
    e->sceltaSpessore()->setCurrentIndex(2);
    QCOMPARE(m_stato->accesso.SpessoreEvidenziazione, 2);
    // The accessibility interface's Toggle, as voice control uses it, counts like a click.
    e->casellaSuono()->setChecked(true);
    QVERIFY(m_stato->accesso.SuonoPasso);
    // The expected end of the file is built in the file's own order: thickness, tint, sound. The
    // test ticks the sound before the tint, which shows that the order of the lines does not
    // depend on the order of the choices.
    QByteArray atteso = "SpessoreEvidenziazione=2\r\n";
    if (tinta) {
        e->casellaTinta()->click();
        QVERIFY(m_stato->accesso.TintaGruppo);
        atteso += "TintaGruppo=True\r\n";
    }
    atteso += "SuonoPasso=True\r\n";
    c->salvaETornaAlMenu();
    // Including the line AttesaPrimaScelta=1 in the comparison proves that nothing else was
    // written between the basic lines and these. In the arrow-key row the tint has no line at all.
    QVERIFY2(contenuto(m_stato->percorsoAccesso()).endsWith("AttesaPrimaScelta=1\r\n" + atteso),
             contenuto(m_stato->percorsoAccesso()).constData());
    c = apri();
    e = c->evidenziazione();
    QCOMPARE(e->sceltaSpessore()->currentText(), QStringLiteral("cornice molto spessa"));
    QVERIFY(e->casellaSuono()->isChecked());
    QCOMPARE(e->casellaTinta()->isChecked(), tinta);
    coperti = sovrapposti(c);
    QVERIFY2(coperti.isEmpty(), qPrintable(coperti.join(u' ')));
}

// Switches are passed as plain numbers: a key by its code, a mouse button by its value with the
// sign changed, and a keypad key by its code joined with kTastierino. The last two columns hold
// the names that the two scanning options must then carry.
void tst_FormConfigura::testiModalita_data()
{
    QTest::addColumn<int>("avanza");
    QTest::addColumn<int>("scegli");
    QTest::addColumn<int>("automatico");
    QTest::addColumn<QString>("manuale");
    QTest::addColumn<QString>("automatica");
    const int spazio = Qt::Key_Space;
    const int invio = Qt::Key_Return;
    const int destro = -int(Qt::RightButton);
    const int centrale = -int(Qt::MiddleButton);
    const int tastierino4 = Sensore::kTastierino | Qt::Key_4;
    // The only row that expects a blank at the end of the manual text. As soon as one of the two
    // switches differs, as in the row that changes just the second one, the text ends without it.
    QTest::addRow("di sempre") << spazio << invio << spazio
                               << QStringLiteral("Scansione manuale - spazio e invio ")
                               << QStringLiteral("Scansione automatica - spazio");
    QTest::addRow("f5") << int(Qt::Key_F5) << invio << int(Qt::Key_F6)
                        << QStringLiteral("Scansione manuale - F5 e invio")
                        << QStringLiteral("Scansione automatica - F6");
    QTest::addRow("scegli solo") << spazio << int(Qt::Key_Tab) << spazio
                                 << QStringLiteral("Scansione manuale - spazio e tab")
                                 << QStringLiteral("Scansione automatica - spazio");
    QTest::addRow("tastierino") << tastierino4 << invio << tastierino4
                                << QStringLiteral("Scansione manuale - 4 del tastierino e invio")
                                << QStringLiteral("Scansione automatica - 4 del tastierino");
    QTest::addRow("frecce") << int(Qt::Key_Down) << int(Qt::Key_PageDown) << int(Qt::Key_Up)
                            << QStringLiteral("Scansione manuale - freccia giù e pagina giù")
                            << QStringLiteral("Scansione automatica - freccia su");
    // The longest manual text of the table, with two mouse buttons named in full. It puts the most
    // strain on the checks that the text fits its place.
    QTest::addRow("mouse") << centrale << destro << destro
                           << QStringLiteral(
                                  "Scansione manuale - clic centrale del mouse e clic destro del "
                                  "mouse")
                           << QStringLiteral("Scansione automatica - clic destro del mouse");
}

void tst_FormConfigura::testiModalita()
{
    // The scanning modes name the switches recorded; with those of always their texts stay
    // as they always were. However long, the option's text fits its place: on two lines after
    // the mode's name when one is not enough, never over the controls beside it, and a screen
    // reader reads it on one line.
    QFETCH(int, avanza);
    QFETCH(int, scegli);
    QFETCH(int, automatico);
    // Undoes the encoding of the table: -2 becomes 2, the right mouse button, and goes through
    // diPulsante; a positive code goes through diTasto. Both results are dereferenced, so the
    // table must hold only switches that are accepted.
    const auto sensore = [](int codice) {
        return codice < 0 ? *Sensore::diPulsante(Qt::MouseButton(-codice))
                          : *Sensore::diTasto(codice);
    };
    m_stato->accesso.Sensori.avanza = sensore(avanza);
    m_stato->accesso.Sensori.scegli = sensore(scegli);
    m_stato->accesso.Sensori.automatico = sensore(automatico);
    // Each mode is opened in turn because the controls beside the options change with it, and a
    // long text that fits in one mode could run into a neighbour in another.
    for (int modo : {ModoMouse, ModoScansioneManuale, ModoScansioneAutomatica, ModoFrecce}) {
        m_stato->impostazioni.ModalitaInput = qint16(modo);
        FormConfigura *c = apri();
        // Joins each scanning option to the name of the column with its expected text, so that
        // QTEST can look the text up inside the loop.
        for (const auto &[opzione, colonna] :
             {std::pair{int(ModoScansioneManuale), "manuale"},
              std::pair{int(ModoScansioneAutomatica), "automatica"}}) {
            QRadioButton *r = c->opzioneModalita(opzione);
            const QString testo = r->text();
            // The comparison uses the spoken name and not the text on the screen, because the text
            // may be broken over two lines while the name may not.
            QTEST(nomeLetto(r), colonna);
            QVERIFY(!nomeLetto(r).contains(u'\n'));
            QVERIFY2(r->sizeHint().width() <= r->width(), qPrintable(testo));
            QVERIFY2(r->sizeHint().height() <= r->height(), qPrintable(testo));
        }
        QCOMPARE(c->opzioneModalita(ModoMouse)->text(), QStringLiteral("Mouse"));
        QCOMPARE(c->opzioneModalita(ModoFrecce)->text(),
                 QStringLiteral("Tastiera - frecce e invio"));
        // The size checks above look at the option alone; this one also finds an option that has
        // enough room for its text but stands over another control.
        const QStringList coperti = sovrapposti(c);
        QVERIFY2(coperti.isEmpty(), qPrintable(coperti.join(u' ')));
    }
}

void tst_FormConfigura::testiModalitaDopoLaRegistrazione()
{
    // A switch recorded is named at once in its mode's option; back to Space, the text of
    // always.
    m_stato->impostazioni.ModalitaInput = ModoScansioneManuale;
    FormConfigura *c = apri();
    // The recording needs the keyboard to be with this window, so the test waits for it to become
    // active before sending keys.
    QVERIFY(QTest::qWaitForWindowActive(c));
    registra(c, c->sensori()->pulsanteAvanza(), Qt::Key_F5);
    QCOMPARE(c->opzioneModalita(ModoScansioneManuale)->text(),
             QStringLiteral("Scansione manuale - F5 e invio"));
    // Recording Space again has to bring back the usual text with its blank at the end, so the
    // text follows the switches held now and not the fact that one was once changed.
    registra(c, c->sensori()->pulsanteAvanza(), Qt::Key_Space);
    QCOMPARE(c->opzioneModalita(ModoScansioneManuale)->text(),
             QStringLiteral("Scansione manuale - spazio e invio "));
    // The mode is changed first because the button for the automatic switch is shown only in
    // automatic scanning, and the next line clicks it.
    c->opzioneModalita(ModoScansioneAutomatica)->click();
    registra(c, c->sensori()->pulsanteSensore(), Qt::Key_F7);
    QCOMPARE(c->opzioneModalita(ModoScansioneAutomatica)->text(),
             QStringLiteral("Scansione automatica - F7"));
}

// With NumLock on, the key arrives as the digit 4; with NumLock off, it arrives as the left arrow.
// Both rows expect the same switch.
void tst_FormConfigura::sensoreDelTastierino_data()
{
    // The keypad's 4 as the window system sends it, NumLock on and off.
    QTest::addColumn<int>("tasto");
    QTest::addRow("bloc-num-acceso") << int(Qt::Key_4);
    QTest::addRow("bloc-num-spento") << int(Qt::Key_Left);
}

void tst_FormConfigura::sensoreDelTastierino()
{
    // A keypad key is recorded as a keypad key, the same whatever NumLock's state, and named
    // so; the file keeps it by its code.
    QFETCH(int, tasto);
    m_stato->impostazioni.ModalitaInput = ModoScansioneAutomatica;
    FormConfigura *c = apri();
    QVERIFY(QTest::qWaitForWindowActive(c));
    PulsanteSensore *p = c->sensori()->pulsanteSensore();
    QTest::mouseClick(p, Qt::LeftButton);
    // The keypad modifier is what tells this key from the 4 above the letters and from the
    // ordinary left arrow. Without it the two rows would stand for two different keys.
    QTest::keyClick(c->windowHandle(), Qt::Key(tasto), Qt::KeypadModifier);
    QVERIFY(!p->inAscolto());
    QCOMPARE(p->text(), QStringLiteral("4 del tastierino"));
    QCOMPARE(m_stato->accesso.Sensori.automatico.codice(), Sensore::kTastierino | Qt::Key_4);
    QCOMPARE(c->opzioneModalita(ModoScansioneAutomatica)->text(),
             QStringLiteral("Scansione automatica - 4 del tastierino"));
    c->salvaETornaAlMenu();
    // The code in the file is kTastierino joined with the code of the digit: Qt::Key_4 is 0x34,
    // which gives 0x20000034.
    QVERIFY(contenuto(m_stato->percorsoAccesso()).endsWith("TastoSensore=0x20000034\r\n"));
}

void tst_FormConfigura::campioneColore_data()
{
    // The shared rows come first because that call also sets up the columns. The row added here
    // must then give its values in the same order: the packed colour as a double, then the colour
    // expected for the caption.
    righeColoriEvidenziazione();
    QTest::addRow("verde") << 65280.0 << QColor(Qt::black);
}

// Checks the look of the button by counting pixels in a picture of it, since the caption's real
// colour is known only once it has been drawn.
void tst_FormConfigura::campioneColore()
{
    // "Colore scansione" shows the colour solid with its caption in black or white, whichever
    // stands out on it, as the lit entries of the menu do.
    QFETCH(double, colore);
    QFETCH(QColor, testo);
    m_stato->impostazioni.ColoreScansione = colore;
    FormConfigura *c = apri();
    QCOMPARE(Colori::sfondoDi(c->pulsanteColore()), Colori::daPacked(colore));
    const QImage img = c->pulsanteColore()->grab().toImage();
    // The colour that the caption must not have: white when black is expected, and black
    // otherwise.
    const QColor altro = testo == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
    int giusti = 0;
    int sbagliati = 0;
    // Inside the border: the fill and the caption.
    for (int y = 4; y < img.height() - 4; ++y)
        for (int x = 4; x < img.width() - 4; ++x) {
            // The loops leave out a margin of 4 pixels on each side, so that the border's own
            // colours are not counted as caption.
            const QColor p = img.pixelColor(x, y);
            giusti += p == testo;
            // Pixels of the wrong colour do not count when the button itself is filled with that
            // colour. With a black fill and a white caption, the fill would otherwise be counted
            // as a wrong caption.
            sbagliati += p == altro && altro != Colori::daPacked(colore);
        }
    // Where letters are smoothed, their edges are mixed with the fill and match neither colour.
    // The test asks for more than 20 pixels of the exact colour, enough to show a caption without
    // depending on the font.
    QVERIFY2(giusti > 20, qPrintable(QString::number(giusti)));
    QCOMPARE(sbagliati, 0);
}

void tst_FormConfigura::coloreAnnullato()
{
    m_stato->impostazioni.ColoreScansione = 65280; // green
    FormConfigura *c = apri();
    // Starts as an invalid colour, which is not equal to black, so the comparison below also fails
    // if no colour dialog appeared.
    QColor iniziale;
    // The answer is prepared before the click, because the click does not return until the dialog
    // has been closed.
    quandoAppareDialogo([&iniziale](QWidget *w) {
        auto *d = qobject_cast<QColorDialog *>(w);
        if (d)
            iniziale = d->currentColor();
        w->close();
    });
    c->pulsanteColore()->click();
    // The dialog opens on black although the colour in use is green, so the current colour is not
    // what it starts from.
    QCOMPARE(iniziale, QColor(Qt::black));
    // Closing the dialog without accepting it must leave both the record and the button's fill as
    // they were.
    QCOMPARE(m_stato->impostazioni.ColoreScansione, 65280.0);
    QCOMPARE(Colori::sfondoDi(c->pulsanteColore()), QColor(0, 255, 0));
}

void tst_FormConfigura::coloreBlu()
{
    FormConfigura *c = apri();
    // The custom colours of QColorDialog are shared by all the dialogs of the program. One is set
    // to red here so that the check in the dialog proves the screen has put them back to black.
    QColorDialog::setCustomColor(3, Qt::red); // a colour left by another opening
    // Stays false unless the colour dialog really appears, so a dialog that does not open cannot
    // pass for one with the right custom colours.
    bool personalizzatiNeri = false;
    quandoAppareDialogo([&personalizzatiNeri](QWidget *w) {
        auto *d = qobject_cast<QColorDialog *>(w);
        // Any other window is closed at once. Left open, it would keep the click below from
        // returning.
        if (!d) {
            w->close();
            return;
        }
        personalizzatiNeri = true;
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            personalizzatiNeri =
                personalizzatiNeri && QColorDialog::customColor(i) == QColor(Qt::black);
        d->setCurrentColor(Qt::blue);
        d->accept();
    });
    c->pulsanteColore()->click();
    QVERIFY(personalizzatiNeri);
    // The packed colour has red in the lowest byte, then green, then blue. Full blue is therefore
    // 255 x 65536 = 16711680, the number looked for in the file.
    QCOMPARE(m_stato->impostazioni.ColoreScansione, 255.0 * 65536);
    QCOMPARE(Colori::sfondoDi(c->pulsanteColore()), QColor(Qt::blue));
    c->salvaETornaAlMenu();
    QFile f(m_stato->percorsoImpostazioni());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Index 10 is the eleventh line of the settings file, just after the pace at index 9. The
    // carriage return is still there because the split is at the line feed.
    QCOMPARE(f.readAll().split('\n').at(10), QByteArray(" 16711680 \r"));
}

void tst_FormConfigura::esciSenzaCambiamenti()
{
    FormConfigura *c = apri();
    // Opening the screen writes nothing. The file appears only on leaving, and it does so even
    // when no choice was changed.
    QVERIFY(!QFile::exists(m_stato->percorsoImpostazioni()));
    c->salvaETornaAlMenu();
    QVERIFY(QFile::exists(m_stato->percorsoImpostazioni()));
    QVERIFY(qobject_cast<FormMenu *>(m_nav->schermoCorrente()));

    // A folder that cannot be written: the teacher is told, and the menu still opens.
    m_stato->cartellaImpostazioni = m_dir->filePath(QStringLiteral("manca/"));
    FormConfigura *d = apri();
    // The reply to the message is set up before leaving, as the message waits for an answer. The
    // object returned records whether it was seen, with its title and icon, for the checks that
    // follow.
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    d->salvaETornaAlMenu();
    QVERIFY(visto->visto);
    QCOMPARE(visto->titolo, QStringLiteral("Lessivo"));
    QCOMPARE(visto->icona, QMessageBox::Critical);
    // The save failed, yet the menu must be the current screen all the same: an error in writing
    // does not hold the teacher on this screen.
    QVERIFY(qobject_cast<FormMenu *>(m_nav->schermoCorrente()));
}

// The column filtro stands for both the acceptance time and the pause, which belong to the two
// scanning modes. The wait on the first choice is for automatic scanning alone, and reading aloud
// is offered everywhere except in mouse mode.
void tst_FormConfigura::accessoVisibile_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("filtro");
    QTest::addColumn<bool>("attesa");
    QTest::addColumn<bool>("lettura");
    QTest::addRow("mouse") << int(ModoMouse) << false << false << false;
    QTest::addRow("frecce") << int(ModoFrecce) << false << false << true;
    QTest::addRow("manuale") << int(ModoScansioneManuale) << true << false << true;
    QTest::addRow("automatica") << int(ModoScansioneAutomatica) << true << true << true;
}

void tst_FormConfigura::accessoVisibile()
{
    // Each switch-access setting is shown where it acts, also after a change of mode.
    QFETCH(int, modo);
    QFETCH(bool, filtro);
    QFETCH(bool, attesa);
    QFETCH(bool, lettura);
    FormConfigura *c = apri();
    // The mode is chosen with a click after opening, not set in the record before, so the test
    // covers the update of controls on a screen already shown.
    c->opzioneModalita(modo)->click();
    QCOMPARE(c->barraAccettazione()->isVisible(), filtro);
    QCOMPARE(c->etichettaAccettazione()->isVisible(), filtro);
    QCOMPARE(c->barraPausa()->isVisible(), filtro);
    QCOMPARE(c->etichettaPausa()->isVisible(), filtro);
    QCOMPARE(c->barraAttesa()->isVisible(), attesa);
    QCOMPARE(c->etichettaAttesa()->isVisible(), attesa);
    QCOMPARE(c->casellaLettura()->isVisible(), lettura);
    // Below the existing controls.
    if (filtro)
        QVERIFY(c->etichettaAccettazione()->y() > c->pulsanteColore()->geometry().bottom());
}

void tst_FormConfigura::accessoNomi()
{
    FormConfigura *c = apri();
    // The bars have a name without their value. The labels beside them carry the whole sentence
    // with the value, as accessoDalRecord checks.
    QCOMPARE(nomeLetto(c->barraAccettazione()), QStringLiteral("Tempo di accettazione del tasto"));
    QCOMPARE(nomeLetto(c->barraPausa()), QStringLiteral("Pausa dopo la scelta"));
    QCOMPARE(nomeLetto(c->barraAttesa()), QStringLiteral("Attesa sulla prima scelta"));
    QCOMPARE(nomeLetto(c->casellaLettura()), QStringLiteral("Lettura ad alta voce"));
    QCOMPARE(c->casellaLettura()->text(), QStringLiteral("Lettura ad alta voce"));
    // No speech engine yet: the choice cannot be made, and the screen says so.
    QVERIFY(!c->casellaLettura()->isEnabled());
    c->opzioneModalita(ModoScansioneManuale)->click();
    // The note is looked at after manual scanning has been chosen, since the reading controls are
    // not offered in mouse mode.
    QVERIFY(c->notaLettura()->isVisible());
    QCOMPARE(c->notaLettura()->text(), QStringLiteral("non disponibile su questo computer"));
}

void tst_FormConfigura::accessoDalRecord()
{
    m_stato->impostazioni.ModalitaInput = ModoScansioneAutomatica;
    // The first two are in tenths of a second, so 2 is 0.2 seconds and 15 is 1.5 seconds. The
    // third counts steps: 3 is three times the pace of the scanning, whatever that pace is.
    m_stato->accesso.TempoAccettazione = 2;
    m_stato->accesso.PausaDopoScelta = 15;
    m_stato->accesso.AttesaPrimaScelta = 3;
    FormConfigura *c = apri();
    QCOMPARE(c->barraAccettazione()->value(), 2);
    QCOMPARE(c->barraPausa()->value(), 15);
    QCOMPARE(c->barraAttesa()->value(), 3);
    const QLocale l;
    QCOMPARE(c->etichettaAccettazione()->text(),
             QStringLiteral("Tempo di accettazione del tasto: ") + l.toString(0.2, 'f', 1) +
                 QStringLiteral(" secondi"));
    QCOMPARE(c->etichettaPausa()->text(), QStringLiteral("Pausa dopo la scelta: ") +
                                              l.toString(1.5, 'f', 1) + QStringLiteral(" secondi"));
    QCOMPARE(c->etichettaAttesa()->text(),
             QStringLiteral("Attesa sulla prima scelta: 3 volte il passo"));
    QCOMPARE(nomeLetto(c->etichettaAccettazione()), c->etichettaAccettazione()->text());
    // The values that mean no effect have words of their own: 0 for the acceptance time and the
    // pause, and 1 for the first wait, which then lasts as long as the others.
    QCOMPARE(FormConfigura::testoAccettazione(0),
             QStringLiteral("Tempo di accettazione del tasto: nessuno"));
    QCOMPARE(FormConfigura::testoPausa(0), QStringLiteral("Pausa dopo la scelta: nessuna"));
    QCOMPARE(FormConfigura::testoAttesa(1),
             QStringLiteral("Attesa sulla prima scelta: come le altre"));
}

void tst_FormConfigura::accessoCambiatoESalvato()
{
    // Moved with the mouse, the bars change the record at once; "Esci" writes both files.
    m_stato->impostazioni.ModalitaInput = ModoScansioneAutomatica;
    FormConfigura *c = apri();
    // The mouse click below goes to a point of the bar, so the window has to be on the screen with
    // its final sizes first.
    QVERIFY(QTest::qWaitForWindowExposed(c));
    QScrollBar *b = c->barraAccettazione();
    // A click on the bar's right end, where its arrow stands, adds a tenth.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 4, b->height() / 2));
    // The record starts from 0, and one click on the arrow must add exactly one unit, a tenth of a
    // second.
    QCOMPARE(m_stato->accesso.TempoAccettazione, qint16(1));
    c->barraPausa()->setValue(7);
    c->barraAttesa()->setValue(2);
    QCOMPARE(m_stato->accesso.PausaDopoScelta, qint16(7));
    QCOMPARE(m_stato->accesso.AttesaPrimaScelta, qint16(2));
    QCOMPARE(c->etichettaAttesa()->text(),
             QStringLiteral("Attesa sulla prima scelta: 2 volte il passo"));
    // A screen reader reads the words as they now stand.
    QCOMPARE(nomeLetto(c->etichettaAttesa()), c->etichettaAttesa()->text());
    c->salvaETornaAlMenu();
    QFile f(m_stato->percorsoAccesso());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The comparison is with the whole file. These four lines are written even at their usual
    // values, while the other settings, all still as a new user has them, leave no line.
    QCOMPARE(f.readAll(), QByteArray("LetturaAdAltaVoce=False\r\nTempoAccettazione=1\r\n"
                                     "PausaDopoScelta=7\r\nAttesaPrimaScelta=2\r\n"));
    QFile ini(m_stato->percorsoImpostazioni());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // The main settings file has eleven lines, each ended by a carriage return and a line feed.
    // Settings for access go to the other file and must not add lines here.
    QCOMPARE(ini.readAll().count("\r\n"), 11);
}

void tst_FormConfigura::about()
{
    // The text has four lines. The checks below hold its fixed parts, such as the blanks that end
    // the first line and the row of dashes, while leaving its other wording free.
    QCOMPARE(testoAbout().split(QStringLiteral("\r\n")).size(), 4);
    QVERIFY(testoAbout().split(QStringLiteral("\r\n")).at(0).endsWith(QStringLiteral("  ")));
    QCOMPARE(testoAbout().split(QStringLiteral("\r\n")).at(1),
             QStringLiteral(" ----------------------- "));
    QVERIFY(testoAbout().split(QStringLiteral("\r\n")).at(3).startsWith(QStringLiteral("mail: ")));
    // Set up before the box is shown, because mostraAbout returns only when the box has been
    // answered.
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    mostraAbout(nullptr);
    QVERIFY(visto->visto);
    QCOMPARE(visto->titolo, QStringLiteral("Lessivo"));
    QCOMPARE(visto->icona, QMessageBox::Information);
}

void tst_FormConfigura::documentoMancante()
{
    QWidget *menu = m_nav->mostraMenu(nullptr);
    // Nothing in this test puts a document in the temporary folder. The request must then leave
    // the menu both current and visible.
    m_nav->apriDocumentazione(menu);
    QCOMPARE(m_nav->schermoCorrente(), menu);
    QVERIFY(menu->isVisible());
}

// The automatic mode uses one switch and the manual mode two, so the columns are never both true.
// The mouse and the arrow keys have none to record.
void tst_FormConfigura::sensoriVisibili_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("automatico");
    QTest::addColumn<bool>("manuale");
    QTest::addRow("mouse") << int(ModoMouse) << false << false;
    QTest::addRow("frecce") << int(ModoFrecce) << false << false;
    QTest::addRow("manuale") << int(ModoScansioneManuale) << false << true;
    QTest::addRow("automatica") << int(ModoScansioneAutomatica) << true << false;
}

void tst_FormConfigura::sensoriVisibili()
{
    // The switches stand where the mode uses them, beside the modes, with the keys of the
    // record; a screen reader reads what each does and the switch.
    QFETCH(int, modo);
    FormConfigura *c = apri();
    c->opzioneModalita(modo)->click();
    SceltaSensori *s = c->sensori();
    QTEST(s->pulsanteSensore()->isVisible(), "automatico");
    QTEST(s->pulsanteAvanza()->isVisible(), "manuale");
    QTEST(s->pulsanteScegli()->isVisible(), "manuale");
    // The captions are checked in every row, also on hidden buttons, so they come from the record
    // and not from the mode being chosen.
    QCOMPARE(s->pulsanteSensore()->text(), QStringLiteral("Spazio"));
    QCOMPARE(s->pulsanteAvanza()->text(), QStringLiteral("Spazio"));
    QCOMPARE(s->pulsanteScegli()->text(), QStringLiteral("Invio"));
    // The spoken name joins the purpose of the button and its present switch; the caption alone
    // would say only "Spazio".
    QCOMPARE(nomeLetto(s->pulsanteSensore()), QStringLiteral("Tasto del sensore: Spazio"));
    QCOMPARE(nomeLetto(s->pulsanteScegli()), QStringLiteral("scegli: Invio"));
    for (QWidget *w : {static_cast<QWidget *>(s->pulsanteSensore()),
                       static_cast<QWidget *>(s->pulsanteScegli())})
        QVERIFY(!w->geometry().intersects(c->opzioneModalita(ModoScansioneManuale)->geometry()));
}

// The last column is the line that the choice adds to the file. Space is the usual switch, so its
// row expects none, and the keypad's Enter is kept as the ordinary Return.
void tst_FormConfigura::sensoreRegistrato_data()
{
    // What the teacher presses on the screen, as the window system sends it; the switch shown.
    QTest::addColumn<int>("tasto"); // 0: a mouse button
    QTest::addColumn<int>("pulsante");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QByteArray>("riga");
    QTest::addRow("f5") << int(Qt::Key_F5) << 0 << QStringLiteral("F5")
                        << QByteArray("TastoSensore=Key_F5\r\n");
    QTest::addRow("invio-del-tastierino") << int(Qt::Key_Enter) << 0 << QStringLiteral("Invio")
                                          << QByteArray("TastoSensore=Key_Return\r\n");
    QTest::addRow("cifra") << int(Qt::Key_1) << 0 << QStringLiteral("1")
                           << QByteArray("TastoSensore=Key_1\r\n");
    QTest::addRow("tab") << int(Qt::Key_Tab) << 0 << QStringLiteral("Tab")
                         << QByteArray("TastoSensore=Key_Tab\r\n");
    QTest::addRow("mouse") << 0 << int(Qt::LeftButton) << QStringLiteral("clic del mouse")
                           << QByteArray("TastoSensore=LeftButton\r\n");
    QTest::addRow("mouse-destro") << 0 << int(Qt::RightButton)
                                  << QStringLiteral("clic destro del mouse")
                                  << QByteArray("TastoSensore=RightButton\r\n");
    QTest::addRow("spazio") << int(Qt::Key_Space) << 0 << QStringLiteral("Spazio") << QByteArray();
}

void tst_FormConfigura::sensoreRegistrato()
{
    QFETCH(int, tasto);
    QFETCH(int, pulsante);
    m_stato->impostazioni.ModalitaInput = ModoScansioneAutomatica;
    FormConfigura *c = apri();
    QVERIFY(QTest::qWaitForWindowActive(c));
    PulsanteSensore *p = c->sensori()->pulsanteSensore();
    QTest::mouseClick(p, Qt::LeftButton);
    QVERIFY(p->inAscolto());
    // While it waits, the button shows the instruction in place of the switch's name, so the text
    // also tells which of the two states it is in.
    QCOMPARE(p->text(), QStringLiteral("Premi il tasto da usare"));
    // A key whatever has the focus, a mouse button on the button itself.
    if (tasto) {
        // The focus is moved to a mode option on purpose. The key must still be recorded, and must
        // not act on the option that has the focus.
        c->opzioneModalita(ModoMouse)->setFocus();
        // Qt::Key_Enter is the Enter of the keypad, so it is sent with the keypad modifier, as it
        // comes from a real keyboard; the other keys are sent without one.
        QTest::keyClick(c->windowHandle(), Qt::Key(tasto),
                        tasto == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    } else {
        // The button's centre is turned into the window's coordinates because the click is sent to
        // the window. It has to land on the waiting button: a click elsewhere gives up the wait,
        // as clicAltroveNonRegistra shows.
        QTest::mouseClick(c->windowHandle(), Qt::MouseButton(pulsante), {},
                          p->mapTo(c, p->rect().center()));
    }
    QVERIFY(!p->inAscolto());
    QTEST(p->text(), "testo");
    QCOMPARE(nomeLetto(p), QStringLiteral("Tasto del sensore: ") + p->text());
    // Recorded, the key did nothing else on the screen: the mode is the same.
    QCOMPARE(m_stato->impostazioni.ModalitaInput, qint16(ModoScansioneAutomatica));
    c->salvaETornaAlMenu();
    QFile f(m_stato->percorsoAccesso());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QFETCH(QByteArray, riga);
    // The four basic lines come first and the switch's line, if there is one, last. For Space the
    // file must hold nothing beyond the four.
    QCOMPARE(f.readAll(), QByteArray("LetturaAdAltaVoce=False\r\nTempoAccettazione=0\r\n"
                                     "PausaDopoScelta=0\r\nAttesaPrimaScelta=1\r\n") +
                              riga);
}

void tst_FormConfigura::registrazioneAnnullata()
{
    // Esc gives the wait up and keeps the switch; Alt is no switch, nor the menu bar's: the wait
    // goes on.
    m_stato->impostazioni.ModalitaInput = ModoScansioneAutomatica;
    // A switch other than the usual one, so that keeping it after Esc can be told from going back
    // to Space.
    m_stato->accesso.Sensori.automatico = *Sensore::diTasto(Qt::Key_F3);
    FormConfigura *c = apri();
    QVERIFY(QTest::qWaitForWindowActive(c));
    PulsanteSensore *p = c->sensori()->pulsanteSensore();
    QCOMPARE(p->text(), QStringLiteral("F3"));
    QTest::mouseClick(p, Qt::LeftButton);
    QTest::keyClick(c->windowHandle(), Qt::Key_Escape);
    QVERIFY(!p->inAscolto());
    QCOMPARE(p->text(), QStringLiteral("F3"));
    QCOMPARE(m_stato->accesso.Sensori.automatico, *Sensore::diTasto(Qt::Key_F3));
    // Counts the requests for the menu. The Alt key sent below is refused as a switch and must not
    // count as such a request either.
    QSignalSpy menu(c, &FormConfigura::richiestoMenu);
    QTest::mouseClick(p, Qt::LeftButton);
    QTest::keyClick(c->windowHandle(), Qt::Key_Alt);
    QVERIFY(p->inAscolto());
    QCOMPARE(p->text(), QStringLiteral("«Alt» non può essere un sensore: premi un altro tasto"));
    QCOMPARE(menu.count(), 0);
    // The wait survived the refusal, so a good key can follow straight away without another click
    // on the button.
    QTest::keyClick(c->windowHandle(), Qt::Key_F3);
    QCOMPARE(p->text(), QStringLiteral("F3"));
    // The release of the recorded key does not start another wait.
    QTest::keyClick(p, Qt::Key_Space);
    // This wait was started from the keyboard, with Space on the button itself, as an ordinary
    // button is pressed.
    QVERIFY(p->inAscolto());
    // Press and release are sent one by one. The press records Space; the release, which would
    // normally finish a push of the button, must be ignored, or the button would start waiting
    // again.
    QTest::keyPress(c->windowHandle(), Qt::Key_Space);
    QTest::keyRelease(c->windowHandle(), Qt::Key_Space);
    QVERIFY(!p->inAscolto());
    QCOMPARE(p->text(), QStringLiteral("Spazio"));
}

// The names are the ones shown to the teacher between the quotation marks of the refusal, in
// Italian, and not Qt's names for the keys.
void tst_FormConfigura::tastiRifiutati_data()
{
    QTest::addColumn<int>("tasto");
    QTest::addColumn<QString>("nome");
    QTest::addRow("maiuscole") << int(Qt::Key_Shift) << QStringLiteral("Maiusc");
    QTest::addRow("ctrl") << int(Qt::Key_Control) << QStringLiteral("Ctrl");
    QTest::addRow("alt") << int(Qt::Key_Alt) << QStringLiteral("Alt");
    QTest::addRow("bloc-maiusc") << int(Qt::Key_CapsLock) << QStringLiteral("Bloc Maiusc");
    QTest::addRow("bloc-num") << int(Qt::Key_NumLock) << QStringLiteral("Bloc Num");
}

void tst_FormConfigura::tastiRifiutati()
{
    // The modifiers and the lock keys change what the other keys send: never a switch. The wait
    // goes on and says why; the next key is recorded.
    QFETCH(int, tasto);
    m_stato->impostazioni.ModalitaInput = ModoScansioneAutomatica;
    FormConfigura *c = apri();
    QVERIFY(QTest::qWaitForWindowActive(c));
    PulsanteSensore *p = c->sensori()->pulsanteSensore();
    QTest::mouseClick(p, Qt::LeftButton);
    QTest::keyClick(c->windowHandle(), Qt::Key(tasto));
    QVERIFY(p->inAscolto());
    QFETCH(QString, nome);
    QCOMPARE(p->text(),
             QStringLiteral("«%1» non può essere un sensore: premi un altro tasto").arg(nome));
    // The refused key must not have reached the record, which still holds the usual Space.
    QCOMPARE(m_stato->accesso.Sensori.automatico, *Sensore::diTasto(Qt::Key_Space));
    // Sent without another click on the button, which proves that the wait was still open after
    // the refusal.
    QTest::keyClick(c->windowHandle(), Qt::Key_F5);
    QVERIFY(!p->inAscolto());
    QCOMPARE(m_stato->accesso.Sensori.automatico, *Sensore::diTasto(Qt::Key_F5));
}

void tst_FormConfigura::clicAltroveNonRegistra()
{
    // While the button waits, the teacher clicks "Mouse": the wait is given up, the switch stays
    // as it was, and the click chooses the mode as it would have.
    m_stato->impostazioni.ModalitaInput = ModoScansioneAutomatica;
    FormConfigura *c = apri();
    QVERIFY(QTest::qWaitForWindowActive(c));
    PulsanteSensore *p = c->sensori()->pulsanteSensore();
    QTest::mouseClick(p, Qt::LeftButton);
    QVERIFY(p->inAscolto());
    QRadioButton *mouse = c->opzioneModalita(ModoMouse);
    // The click goes to the window at the option's place, 10 pixels from its left edge and halfway
    // down, so it takes the same way as a real click and does not call the option directly.
    QTest::mouseClick(c->windowHandle(), Qt::LeftButton, {},
                      mouse->mapTo(c, QPoint(10, mouse->height() / 2)));
    QVERIFY(!p->inAscolto());
    QCOMPARE(m_stato->accesso.Sensori.automatico, *Sensore::diTasto(Qt::Key_Space));
    QCOMPARE(p->text(), QStringLiteral("Spazio"));
    // One click does both things: it ends the wait and selects the option. The teacher does not
    // have to click "Mouse" a second time.
    QVERIFY(mouse->isChecked());
    QCOMPARE(m_stato->impostazioni.ModalitaInput, qint16(ModoMouse));
}

void tst_FormConfigura::avanzaEScegliDistinti()
{
    // Manual scanning: "scegli" cannot take the switch of "avanza"; the wait goes on for another.
    m_stato->impostazioni.ModalitaInput = ModoScansioneManuale;
    FormConfigura *c = apri();
    QVERIFY(QTest::qWaitForWindowActive(c));
    PulsanteSensore *avanza = c->sensori()->pulsanteAvanza();
    PulsanteSensore *scegli = c->sensori()->pulsanteScegli();
    QTest::mouseClick(avanza, Qt::LeftButton);
    QTest::keyClick(c->windowHandle(), Qt::Key_F1);
    QCOMPARE(avanza->text(), QStringLiteral("F1"));
    QTest::mouseClick(scegli, Qt::LeftButton);
    QTest::keyClick(c->windowHandle(), Qt::Key_F1);
    QVERIFY(scegli->inAscolto());
    // The refusal names the other action that holds the switch. F1 itself would be a good switch,
    // so the words differ from those used for a modifier or a lock key.
    QCOMPARE(scegli->text(), QStringLiteral("Già usato per «avanza»"));
    // The right button is free, so it is taken. The click falls on the waiting button, the place
    // where a mouse button can be recorded.
    QTest::mouseClick(c->windowHandle(), Qt::RightButton, {},
                      scegli->mapTo(c, scegli->rect().center()));
    QVERIFY(!scegli->inAscolto());
    QCOMPARE(m_stato->accesso.Sensori.avanza, *Sensore::diTasto(Qt::Key_F1));
    QCOMPARE(m_stato->accesso.Sensori.scegli, *Sensore::diPulsante(Qt::RightButton));
    // "avanza" now refuses the right button, and may take Enter back.
    QTest::mouseClick(avanza, Qt::LeftButton);
    QTest::mouseClick(c->windowHandle(), Qt::RightButton, {},
                      avanza->mapTo(c, avanza->rect().center()));
    QVERIFY(avanza->inAscolto());
    QTest::keyClick(c->windowHandle(), Qt::Key_Return);
    // Return was the usual switch of "scegli". It is free now that "scegli" has the right button,
    // so the check looks at the switches as they stand and not at the usual ones.
    QCOMPARE(m_stato->accesso.Sensori.avanza, *Sensore::diTasto(Qt::Key_Return));
}

void tst_FormConfigura::sostaVisibile_data()
{
    QTest::addColumn<int>("modo");
    for (int m : {ModoMouse, ModoFrecce, ModoScansioneManuale, ModoScansioneAutomatica})
        QTest::addRow("%d", m) << m;
}

// The mode is chosen by a click. The values of the controls are checked in all four modes, since
// they come from the record even where the controls are hidden.
void tst_FormConfigura::sostaVisibile()
{
    // Dwell selection is offered in mouse mode only, off as a new user has it, at 1.5 seconds.
    QFETCH(int, modo);
    FormConfigura *c = apri();
    c->opzioneModalita(modo)->click();
    SceltaSosta *s = c->sosta();
    const bool mouse = modo == ModoMouse;
    QCOMPARE(s->casellaSosta()->isVisible(), mouse);
    QCOMPARE(s->barraTempo()->isVisible(), mouse);
    QCOMPARE(s->etichettaTempo()->isVisible(), mouse);
    QCOMPARE(s->casellaSosta()->text(), QStringLiteral("Selezione con sosta del puntatore"));
    QVERIFY(!s->casellaSosta()->isChecked());
    // The bar is shown but cannot be moved while the box is clear: a dwell time has no use until
    // dwell selection is on.
    QVERIFY(!s->barraTempo()->isEnabled());
    // The time is in tenths of a second, so 15 is the 1.5 seconds written in the label.
    QCOMPARE(s->barraTempo()->value(), 15);
    QCOMPARE(s->etichettaTempo()->text(), QStringLiteral("Tempo di sosta: ") +
                                              QLocale().toString(1.5, 'f', 1) +
                                              QStringLiteral(" secondi"));
    QCOMPARE(nomeLetto(s->barraTempo()), QStringLiteral("Tempo di sosta"));
    if (mouse)
        QVERIFY(s->casellaSosta()->y() > c->pulsanteColore()->geometry().bottom());
}

void tst_FormConfigura::sostaCambiataESalvata()
{
    FormConfigura *c = apri();
    SceltaSosta *s = c->sosta();
    s->casellaSosta()->click();
    QVERIFY(m_stato->accesso.SelezioneConSosta);
    QVERIFY(s->barraTempo()->isEnabled());
    // Asks for more than the bar allows. The bar stops at its maximum, and the record must hold
    // that maximum and not the number asked for.
    s->barraTempo()->setValue(ImpostazioniAccesso::kMassimaSosta + 10);
    QCOMPARE(m_stato->accesso.TempoSosta, ImpostazioniAccesso::kMassimaSosta);
    s->barraTempo()->setValue(ImpostazioniAccesso::kMinimaSosta);
    // The least time is 5 tenths; sostaMs turns it into 500 milliseconds.
    QCOMPARE(m_stato->accesso.sostaMs(), 500);
    QCOMPARE(s->etichettaTempo()->text(), QStringLiteral("Tempo di sosta: ") +
                                              QLocale().toString(0.5, 'f', 1) +
                                              QStringLiteral(" secondi"));
    c->salvaETornaAlMenu();
    QFile f(m_stato->percorsoAccesso());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("LetturaAdAltaVoce=False\r\nTempoAccettazione=0\r\n"
                                     "PausaDopoScelta=0\r\nAttesaPrimaScelta=1\r\n"
                                     "SelezioneConSosta=True\r\nTempoSosta=5\r\n"));
    // Turned off again, the time is kept for the next time.
    m_stato->accesso.SelezioneConSosta = false;
    FormConfigura *d = apri();
    // The screen is opened again with the box clear: the bar still shows the 5 chosen before, but
    // cannot be moved.
    QCOMPARE(d->sosta()->barraTempo()->value(), 5);
    QVERIFY(!d->sosta()->barraTempo()->isEnabled());
}

void tst_FormConfigura::toccoCambiatoESalvato()
{
    // Offered in mouse mode only, off as a new user has it; ticked, it reaches the file.
    m_stato->impostazioni.ModalitaInput = ModoScansioneAutomatica;
    FormConfigura *c = apri();
    QCheckBox *casella = c->tocco()->casellaTocco();
    QVERIFY(!casella->isVisible());
    c->opzioneModalita(ModoMouse)->click();
    QVERIFY(casella->isVisible());
    QVERIFY(!casella->isChecked());
    QCOMPARE(nomeLetto(casella), QStringLiteral("Schermo tattile o lavagna interattiva"));
    // The touch box belongs below the dwell controls, which share mouse mode with it.
    QVERIFY(casella->y() > c->sosta()->barraTempo()->geometry().bottom());
    casella->click();
    QVERIFY(m_stato->accesso.SchermoTattile);
    c->salvaETornaAlMenu();
    QFile f(m_stato->percorsoAccesso());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Besides its own line, the comparison covers the last basic line, so the clicks on modes and
    // boxes must have added no other line to the file.
    QVERIFY(f.readAll().endsWith("AttesaPrimaScelta=1\r\nSchermoTattile=True\r\n"));
}

// The numbers pick the box and its setting in the two switches of the test, casellaDi and scelta.
// A new row needs a case in both.
void tst_FormConfigura::caselleDallAccessibilita_data()
{
    QTest::addColumn<int>("casella");
    QTest::addRow("cursore") << 0;
    QTest::addRow("sosta") << 1;
    QTest::addRow("tocco") << 2;
    QTest::addRow("gruppi") << 3;
    QTest::addRow("maiuscolo") << 5;
}

void tst_FormConfigura::caselleDallAccessibilita()
{
    // Voice control and other assistive technology tick a box through its Toggle action, which
    // toggles the box without a click: the choice is kept, and reaches the files, as a click's.
    QFETCH(int, casella);
    // Boxes 0 to 2 are offered in mouse mode, so that mode is set for them. The others are checked
    // in manual scanning, where the groups box is shown.
    m_stato->impostazioni.ModalitaInput = casella < 3 ? ModoMouse : ModoScansioneManuale;
    FormConfigura *c = apri();
    QVERIFY(QTest::qWaitForWindowExposed(c));
    // Finds the box for a row. Where a group of controls can be absent, null is returned instead
    // of being followed, and the check below then fails plainly.
    const auto casellaDi = [c](int n) -> QCheckBox * {
        switch (n) {
        case 0:
            return c->casellaCursore();
        case 1:
            return c->sosta() ? c->sosta()->casellaSosta() : nullptr;
        case 2:
            return c->tocco() ? c->tocco()->casellaTocco() : nullptr;
        case 3:
            return c->gruppi() ? c->gruppi()->casellaGruppi() : nullptr;
        case 4:
            return c->ripasso() ? c->ripasso()->casellaRipasso() : nullptr;
        default:
            return c->lettura() ? c->lettura()->casellaMaiuscolo() : nullptr;
        }
    };
    // Reads the setting from the record each time it is called, so the same function serves before
    // and after the toggle.
    const auto scelta = [this, casella] {
        const ImpostazioniAccesso &a = m_stato->accesso;
        switch (casella) {
        case 0:
            return m_stato->impostazioni.CursoreDiSistema;
        case 1:
            return a.SelezioneConSosta;
        case 2:
            return a.SchermoTattile;
        case 3:
            return a.ScansioneAGruppi;
        case 4:
            return a.RipassoFrasiSbagliate;
        default:
            return a.Lettura.StampatoMaiuscolo;
        }
    };
    QCheckBox *b = casellaDi(casella);
    QVERIFY(b);
    QVERIFY(b->isVisible());
    const bool prima = b->isChecked();
    // Box and record must agree at the start; otherwise the comparison after the toggle could
    // succeed by chance.
    QCOMPARE(scelta(), prima);
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(b);
    QVERIFY(i && i->actionInterface());
    // The action is looked for by name before it is used, so a box that does not offer Toggle
    // fails here with a clear cause.
    QVERIFY(
        i->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // Goes through the accessibility interface and not through click(). A screen that listened
    // only for clicks would change the box but not the record.
    i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(b->isChecked(), !prima);
    QCOMPARE(scelta(), !prima);
}

// Goes through the modes in one opening: hidden with the mouse and the arrow keys, shown in both
// kinds of scanning. The box is then ticked in manual scanning.
void tst_FormConfigura::gruppiCambiatiESalvati()
{
    // Offered in the two scanning modes only, off as a new user has it; ticked, it reaches the
    // file.
    m_stato->impostazioni.ModalitaInput = ModoMouse;
    FormConfigura *c = apri();
    QCheckBox *casella = c->gruppi()->casellaGruppi();
    QVERIFY(!casella->isVisible());
    c->opzioneModalita(ModoFrecce)->click();
    QVERIFY(!casella->isVisible());
    c->opzioneModalita(ModoScansioneAutomatica)->click();
    QVERIFY(casella->isVisible());
    c->opzioneModalita(ModoScansioneManuale)->click();
    QVERIFY(casella->isVisible());
    QVERIFY(!casella->isChecked());
    QCOMPARE(nomeLetto(casella), QStringLiteral("Scansione a gruppi"));
    casella->click();
    QVERIFY(m_stato->accesso.ScansioneAGruppi);
    c->salvaETornaAlMenu();
    QFile f(m_stato->percorsoAccesso());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().endsWith("AttesaPrimaScelta=1\r\nScansioneAGruppi=True\r\n"));
}

void tst_FormConfigura::sceltaOrdineCambiataESalvata_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("mouse") << int(ModoMouse);
    QTest::addRow("frecce") << int(ModoFrecce);
    QTest::addRow("manuale") << int(ModoScansioneManuale);
    QTest::addRow("automatica") << int(ModoScansioneAutomatica);
}

void tst_FormConfigura::sceltaOrdineCambiataESalvata()
{
    // "Togli l'ultima parola" in every mode, reading again where the mode reads aloud and this
    // computer can; both off as a new user has them, and ticked, they reach the file.
    QFETCH(int, modo);
    m_stato->impostazioni.ModalitaInput = qint16(modo);
    FormConfigura *c = apri();
    QCheckBox *togli = c->ordine()->casellaTogli();
    QCheckBox *rileggi = c->ordine()->casellaRileggi();
    QVERIFY(togli->isVisible());
    // Reading again depends on two things, the mode and the presence of a voice on this computer,
    // so the expected value is worked out here and not taken from the table.
    QCOMPARE(rileggi->isVisible(), modo != ModoMouse && c->letturaDisponibile());
    QVERIFY(!togli->isChecked());
    QVERIFY(!rileggi->isChecked());
    QCOMPARE(nomeLetto(togli), QStringLiteral("Togli l'ultima parola"));
    const QStringList coperti = sovrapposti(c);
    QVERIFY2(coperti.isEmpty(), qPrintable(coperti.join(u' ')));
    togli->click();
    // click() works on a hidden box too, but not on a disabled one. In mouse mode this box is
    // hidden, so the check on the record below relies on its being enabled all the same.
    rileggi->click();
    QVERIFY(m_stato->accesso.TogliUltimaParola);
    QVERIFY(m_stato->accesso.RileggiDopoErrore);
    c->salvaETornaAlMenu();
    QFile f(m_stato->percorsoAccesso());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().endsWith("AttesaPrimaScelta=1\r\nTogliUltimaParola=True\r\n"
                                 "RileggiDopoErrore=True\r\n"));
}

// In each row the guest's mode differs from the pupil's, so a screen that followed the guest's
// mode would show the wrong controls and be found out.
void tst_FormConfigura::alunnoConLeSue_data()
{
    QTest::addColumn<int>("modo");   // the pupil's
    QTest::addColumn<int>("ospite"); // the guest's
    QTest::addRow("mouse-ospite-manuale") << int(ModoMouse) << int(ModoScansioneManuale);
    QTest::addRow("manuale-ospite-mouse") << int(ModoScansioneManuale) << int(ModoMouse);
    QTest::addRow("automatica-ospite-mouse") << int(ModoScansioneAutomatica) << int(ModoMouse);
    QTest::addRow("frecce-ospite-automatica") << int(ModoFrecce) << int(ModoScansioneAutomatica);
}

void tst_FormConfigura::alunnoConLeSue()
{
    // Opened from the pupils' screen for a pupil who is not at work: every choice shows the
    // pupil's own settings, stands as the pupil's mode has it, and changes the pupil's record;
    // the guest's stay as they were, in use and in their files.
    QFETCH(int, modo);
    QFETCH(int, ospite);
    m_stato->impostazioni.ModalitaInput = qint16(ospite);
    // The guest's files are written first. Without them the comparison at the end would set one
    // empty result against another and prove nothing.
    QVERIFY(SalvaImpostazioni(m_stato->impostazioni, m_stato->cartellaImpostazioni));
    QVERIFY(SalvaImpostazioniAccesso(m_stato->accesso, m_stato->cartellaImpostazioni));
    // Copies of the guest's settings as they are in memory, kept beside the bytes of the files, so
    // that both can be compared once the pupil's have been changed.
    const Impostazioni impostazioniOspite = m_stato->impostazioni;
    const ImpostazioniAccesso accessoOspite = m_stato->accesso;
    const QByteArray fileOspite = contenuto(m_stato->percorsoImpostazioni());
    const QByteArray fileAccessoOspite = contenuto(m_stato->percorsoAccesso());

    Alunno ada;
    ada.nome = QStringLiteral("Ada");
    ada.impostazioni.ModalitaInput = qint16(modo);
    // The pupil is given values away from the usual ones, so that what the screen shows can only
    // come from the pupil's own record.
    ada.accesso.SelezioneConSosta = true;
    ada.accesso.TempoSosta = 30;
    ada.accesso.SchermoTattile = true;
    ada.accesso.ScansioneAGruppi = true;
    ada.accesso.Sensori.automatico = *Sensore::diTasto(Qt::Key_F3);
    ada.accesso.Sensori.avanza = *Sensore::diTasto(Qt::Key_F4);
    ada.accesso.Sensori.scegli = *Sensore::diPulsante(Qt::RightButton);
    // A guard on the test itself: if the two sets of settings were equal, a change to the wrong
    // one could pass unseen.
    QVERIFY(ada.accesso != accessoOspite);
    // The archive gives back the key under which the pupil was stored. The screen is then opened
    // with that key and not with the pupil's data.
    ada.chiave = *Archivio(m_stato->cartellaImpostazioni).aggiungiAlunno(ada);
    auto *c = qobject_cast<FormConfigura *>(m_nav->mostraConfiguraAlunno(nullptr, ada.chiave));
    QVERIFY(c);
    QVERIFY(QTest::qWaitForWindowActive(c));

    const bool mouse = modo == ModoMouse;
    const bool manuale = modo == ModoScansioneManuale;
    const bool automatica = modo == ModoScansioneAutomatica;
    SceltaSosta *sosta = c->sosta();
    QCheckBox *tocco = c->tocco()->casellaTocco();
    QCheckBox *gruppi = c->gruppi()->casellaGruppi();
    SceltaSensori *sensori = c->sensori();
    QVERIFY(c->opzioneModalita(modo)->isChecked());
    QCOMPARE(c->casellaCursore()->isVisible(), mouse);
    QCOMPARE(sosta->casellaSosta()->isVisible(), mouse);
    QCOMPARE(sosta->barraTempo()->isVisible(), mouse);
    QCOMPARE(tocco->isVisible(), mouse);
    // Groups are the one choice here that two modes share; the others belong to a single mode
    // each.
    QCOMPARE(gruppi->isVisible(), manuale || automatica);
    QCOMPARE(sensori->pulsanteSensore()->isVisible(), automatica);
    QCOMPARE(sensori->pulsanteAvanza()->isVisible(), manuale);
    QCOMPARE(sensori->pulsanteScegli()->isVisible(), manuale);
    // The values are checked in each row, also where the mode hides the controls.
    QVERIFY(sosta->casellaSosta()->isChecked());
    QVERIFY(sosta->barraTempo()->isEnabled());
    QCOMPARE(sosta->barraTempo()->value(), 30);
    QVERIFY(tocco->isChecked());
    QVERIFY(gruppi->isChecked());
    // "Ripasso delle frasi sbagliate" is offered in every mode, off until chosen.
    QVERIFY(c->ripasso());
    QCheckBox *ripasso = c->ripasso()->casellaRipasso();
    QVERIFY(ripasso->isVisible());
    QVERIFY(!ripasso->isChecked());
    QCOMPARE(ripasso->text(), QStringLiteral("Ripasso delle frasi sbagliate"));
    QCOMPARE(sensori->pulsanteSensore()->text(), QStringLiteral("F3"));
    QCOMPARE(sensori->pulsanteAvanza()->text(), QStringLiteral("F4"));
    QCOMPARE(sensori->pulsanteScegli()->text(), QStringLiteral("clic destro del mouse"));
    const QStringList coperti = sovrapposti(c);
    QVERIFY2(coperti.isEmpty(), qPrintable(coperti.join(u' ')));

    // The teacher changes every choice the pupil's mode offers.
    Alunno atteso = ada;
    // From here on each change made on the screen is also made by hand in the expected record, and
    // only for the controls that the mode shows. The two are compared after the pupil has been
    // read back.
    if (mouse) {
        sosta->barraTempo()->setValue(40);
        // The box started ticked, so the click clears it. The time is moved before, while the bar
        // can still be used.
        sosta->casellaSosta()->click();
        tocco->click();
        atteso.accesso.TempoSosta = 40;
        atteso.accesso.SelezioneConSosta = false;
        atteso.accesso.SchermoTattile = false;
    }
    ripasso->click();
    atteso.accesso.RipassoFrasiSbagliate = true;
    if (manuale || automatica) {
        gruppi->click();
        atteso.accesso.ScansioneAGruppi = false;
    }
    if (automatica) {
        registra(c, sensori->pulsanteSensore(), Qt::Key_F7);
        atteso.accesso.Sensori.automatico = *Sensore::diTasto(Qt::Key_F7);
    }
    if (manuale) {
        registra(c, sensori->pulsanteAvanza(), Qt::Key_F7);
        // "scegli" refuses the switch "avanza" now has, in the pupil's record.
        registra(c, sensori->pulsanteScegli(), Qt::Key_F7);
        QVERIFY(sensori->pulsanteScegli()->inAscolto());
        // The refused F7 left the wait open, so F8 is recorded without a new click on the button.
        QTest::keyClick(c->windowHandle(), Qt::Key_F8);
        atteso.accesso.Sensori.avanza = *Sensore::diTasto(Qt::Key_F7);
        atteso.accesso.Sensori.scegli = *Sensore::diTasto(Qt::Key_F8);
    }
    // The screen was opened for a pupil, so it is left towards the pupils' screen and not towards
    // the menu.
    c->salvaETornaAgliAlunni();

    // A new archive on the same folder reads what was really stored. The folder held no pupil
    // before the one added above, so the first is the right one.
    const Alunno letto = Archivio(m_stato->cartellaImpostazioni).alunni()->first();
    QVERIFY(letto.impostazioni == atteso.impostazioni);
    QVERIFY(letto.accesso == atteso.accesso);
    // The guest's settings are compared in memory and, below, byte by byte in both files.
    QVERIFY(m_stato->impostazioni == impostazioniOspite);
    QVERIFY(m_stato->accesso == accessoOspite);
    QCOMPARE(contenuto(m_stato->percorsoImpostazioni()), fileOspite);
    QCOMPARE(contenuto(m_stato->percorsoAccesso()), fileAccessoOspite);
}

void tst_FormConfigura::nessunaSovrapposizione_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("chi"); // 0: the guest; 1: the pupil at work; 2: another pupil
    // The names are in the order of the modes' numbers, as modi[m] uses the mode itself as the
    // index: 0 mouse, 1 manual, 2 automatic, 3 arrow keys.
    const char *modi[] = {"mouse", "manuale", "automatica", "frecce"};
    const char *chi[] = {"ospite", "alunno-al-lavoro", "alunno"};
    // Four modes for three kinds of user make twelve rows, each named after both, such as
    // "manuale-ospite".
    for (int m : {ModoMouse, ModoScansioneManuale, ModoScansioneAutomatica, ModoFrecce})
        for (int k = 0; k < 3; ++k)
            QTest::addRow("%s-%s", modi[m], chi[k]) << m << k;
}

void tst_FormConfigura::nessunaSovrapposizione()
{
    // In every mode, for the guest and for a pupil, no control covers another and each text is
    // read whole, whose settings these are with the longest name included; at the design's
    // proportions, where the text is largest beside the controls.
    QFETCH(int, modo);
    QFETCH(int, chi);
    Alunno alunno;
    alunno.chiave = QUuid::createUuid();
    alunno.nome = QStringLiteral("Maria Vittoria Benedetta Annunziata Lucrezia Costanza Serena");
    // Only in the second case is the pupil put to work in the state. In the third the state stays
    // with the guest and the pupil is handed to the screen.
    if (chi == 1)
        m_stato->usaAlunno(alunno.chiave, alunno.nome, alunno.impostazioni, alunno.accesso);
    // Declared before the screen, which is given a reference or a pointer to it, so that it is
    // destroyed after the screen.
    Archivio archivio(m_stato->cartellaImpostazioni);
    // Built directly and not through apri, so that the test can choose the kind of user and set
    // the size before the window is shown.
    std::unique_ptr<FormConfigura> c =
        chi == 2 ? std::make_unique<FormConfigura>(*m_stato, alunno, archivio)
                 : std::make_unique<FormConfigura>(*m_stato, chi == 1 ? &archivio : nullptr);
    // The menu bar takes its height from the window, so it is added: the part below it must be
    // exactly 800 by 560, as is checked once the window is exposed.
    c->resize(800, 560 + c->menuBar()->sizeHint().height());
    c->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.get()));
    QCOMPARE(c->centralWidget()->size(), QSize(800, 560));
    c->opzioneModalita(modo)->click();
    const QStringList coperti = sovrapposti(c.get());
    QVERIFY2(coperti.isEmpty(), qPrintable(coperti.join(u' ')));
    QLabel *titolo = c->didascaliaAlunno();
    // The title naming the pupil exists only when the settings are a pupil's; for the guest the
    // pointer is null, which is why it is tested before use further down.
    QCOMPARE(bool(titolo), chi > 0);
    // The review boxes are a pupil's only.
    QCOMPARE(bool(c->ripasso()), chi > 0);
    if (c->ripasso())
        QVERIFY(c->ripasso()->casellaRipasso()->isVisible());
    if (titolo) {
        QVERIFY(titolo->isVisible());
        QCOMPARE(titolo->text(), QStringLiteral("Impostazioni di ") + alunno.nome);
    }
}

void tst_FormConfigura::letturaInOgniModo_data()
{
    QTest::addColumn<int>("modo");
    for (int m : {ModoMouse, ModoScansioneManuale, ModoScansioneAutomatica, ModoFrecce})
        QTest::addRow("%d", m) << m;
}

void tst_FormConfigura::letturaInOgniModo()
{
    // The group stands in every mode, off as a new user has it, each choice read by its name.
    QFETCH(int, modo);
    m_stato->impostazioni.ModalitaInput = qint16(modo);
    FormConfigura *c = apri();
    SceltaLettura *l = c->lettura();
    // The controls are of different types; each is cast to QWidget so that one list can hold them.
    // A failure prints the name of the control that is not visible.
    for (QWidget *w :
         {static_cast<QWidget *>(l->titolo()), static_cast<QWidget *>(l->casellaMaiuscolo()),
          static_cast<QWidget *>(l->sceltaCarattere()),
          static_cast<QWidget *>(l->sceltaDimensione()),
          static_cast<QWidget *>(l->sceltaSpaziatura())})
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    QCOMPARE(l->titolo()->text(), QStringLiteral("Lettura"));
    QVERIFY(!l->casellaMaiuscolo()->isChecked());
    QCOMPARE(nomeLetto(l->casellaMaiuscolo()), QStringLiteral("Stampato maiuscolo"));
    // The lists have no caption of their own to be read, so their accessible name is checked apart
    // from the entry they show.
    QCOMPARE(l->sceltaCarattere()->accessibleName(), QStringLiteral("Carattere"));
    QCOMPARE(l->sceltaDimensione()->accessibleName(), QStringLiteral("Dimensione del testo"));
    QCOMPARE(l->sceltaSpaziatura()->accessibleName(), QStringLiteral("Spaziatura"));
    QCOMPARE(l->sceltaCarattere()->currentText(), QStringLiteral("Carattere del programma"));
    QCOMPARE(l->sceltaDimensione()->currentText(), QStringLiteral("Normale"));
    QCOMPARE(l->sceltaSpaziatura()->currentText(), QStringLiteral("Normale"));
}

void tst_FormConfigura::aspettaVoce()
{
    // "la scansione aspetta la voce": offered in automatic scanning only, ticked as a new user
    // has it; cleared, it reaches the file after the other settings, and the file is otherwise
    // as it was.
    m_stato->impostazioni.ModalitaInput = ModoScansioneManuale;
    FormConfigura *c = apri();
    QCheckBox *casella = c->casellaAspettaVoce();
    QVERIFY(!casella->isVisible());
    c->opzioneModalita(ModoScansioneAutomatica)->click();
    QVERIFY(casella->isVisible());
    QVERIFY(casella->isChecked());
    QCOMPARE(casella->text(), QStringLiteral("la scansione aspetta la voce"));
    // The choice has a use only if the computer can read aloud, so the box is enabled exactly when
    // reading is available.
    QCOMPARE(casella->isEnabled(), c->letturaDisponibile());
    // setChecked works on a disabled box too, where click() would do nothing, so the test also
    // runs on a computer without a voice.
    casella->setChecked(false);
    QVERIFY(!m_stato->accesso.ScansioneAspettaVoce);
    c->salvaETornaAlMenu();
    const QByteArray scritto = contenuto(m_stato->percorsoAccesso());
    // Ticked is the usual state and leaves no line in the file. Only the cleared box is written,
    // as False.
    QVERIFY2(scritto.endsWith("AttesaPrimaScelta=1\r\nScansioneAspettaVoce=False\r\n"),
             scritto.constData());
    c = apri();
    QVERIFY(!c->casellaAspettaVoce()->isChecked());
}

// The first column is the entry in the list and the second the number of rounds in the record.
// Entry 0 means no stop; the entry for holding the switch sets its own flag and leaves the rounds
// at 0.
void tst_FormConfigura::scorrimento_data()
{
    QTest::addColumn<int>("voce");
    QTest::addColumn<int>("giri");
    QTest::addColumn<bool>("tenendo");
    QTest::addColumn<QByteArray>("fine");
    QTest::addRow("tre-giri") << 3 << 3 << false
                              << QByteArray("UscitaDalGruppo=True\r\nGiriScansione=3\r\n");
    QTest::addRow("tenendo") << int(SceltaScansione::kVoceTenendo) << 0 << true
                             << QByteArray("UscitaDalGruppo=True\r\nScansioneTenendo=True\r\n");
    QTest::addRow("mai") << 0 << 0 << false << QByteArray("UscitaDalGruppo=True\r\n");
}

void tst_FormConfigura::scorrimento()
{
    // The way out of a group goes with group scanning in both scanning modes; how automatic
    // scanning goes on is offered in that mode only. What is chosen reaches the file after the
    // other settings, and the screen shows it again.
    QFETCH(int, voce);
    m_stato->impostazioni.ModalitaInput = ModoMouse;
    FormConfigura *c = apri();
    SceltaScansione *scelta = c->sceltaScansione();
    QCheckBox *uscita = scelta->casellaUscita();
    QComboBox *scorrimento = scelta->sceltaScorrimento();
    QVERIFY(!uscita->isVisible());
    QVERIFY(!scorrimento->isVisible());
    c->opzioneModalita(ModoScansioneManuale)->click();
    QVERIFY(uscita->isVisible());
    QVERIFY(!scorrimento->isVisible());
    // The way out makes sense only inside groups, so the box is visible but disabled until group
    // scanning is ticked.
    QVERIFY(!uscita->isEnabled());
    c->gruppi()->casellaGruppi()->setChecked(true);
    QVERIFY(uscita->isEnabled());
    QCOMPARE(uscita->text(), QStringLiteral("Uscita dal gruppo"));
    uscita->setChecked(true);
    c->opzioneModalita(ModoScansioneAutomatica)->click();
    QVERIFY(scorrimento->isVisible());
    QCOMPARE(scorrimento->count(), 7);
    QCOMPARE(scorrimento->currentText(), QStringLiteral("Non si ferma mai"));
    QCOMPARE(scorrimento->itemText(1), QStringLiteral("Si ferma dopo 1 giro"));
    QCOMPARE(scorrimento->itemText(5), QStringLiteral("Si ferma dopo 5 giri"));
    QCOMPARE(scorrimento->itemText(6), QStringLiteral("Avanza tenendo premuto"));
    // Another entry is chosen first. The list starts at entry 0, and setting it to 0 again would
    // signal nothing; coming from 2, each row is a real change that has to replace the earlier
    // one.
    scorrimento->setCurrentIndex(2);
    scorrimento->setCurrentIndex(voce);
    QVERIFY(m_stato->accesso.UscitaDalGruppo);
    // The number of rounds is turned into an int because QTEST needs the same type as the column.
    QTEST(int(m_stato->accesso.GiriScansione), "giri");
    QTEST(m_stato->accesso.ScansioneTenendo, "tenendo");
    c->salvaETornaAlMenu();
    QFETCH(QByteArray, fine);
    const QByteArray scritto = contenuto(m_stato->percorsoAccesso());
    // The group line was put there by the tick made earlier in the test. The row's own lines must
    // follow it directly and end the file, so in the row "mai" neither the rounds nor the holding
    // has a line.
    QVERIFY2(scritto.endsWith("ScansioneAGruppi=True\r\n" + fine), scritto.constData());
    c = apri();
    QCOMPARE(c->sceltaScansione()->sceltaScorrimento()->currentIndex(), voce);
    QVERIFY(c->sceltaScansione()->casellaUscita()->isChecked());
}

void tst_FormConfigura::letturaCambiataESalvata()
{
    // Each choice goes into the record at once, as the teacher makes it with the keys of the
    // list; "Esci" writes them after the other settings. The record read back is the same.
    FormConfigura *c = apri();
    SceltaLettura *l = c->lettura();
    l->casellaMaiuscolo()->click();
    QVERIFY(m_stato->accesso.Lettura.StampatoMaiuscolo);
    // Gives the list the focus and presses Down the given number of times, one entry at each
    // press, as someone using the keyboard would.
    const auto scegli = [](QComboBox *scelta, int volte) {
        scelta->setFocus();
        for (int i = 0; i < volte; ++i)
            QTest::keyClick(scelta, Qt::Key_Down);
    };
    scegli(l->sceltaCarattere(), 1);
    QCOMPARE(m_stato->accesso.Lettura.Carattere, qint16(ImpostazioniLettura::CarattereAndika));
    // Two presses pass over the middle size on the way to the largest. The record must hold the
    // last choice and not the first change.
    scegli(l->sceltaDimensione(), 2);
    QCOMPARE(m_stato->accesso.Lettura.DimensioneTesto,
             qint16(ImpostazioniLettura::DimensioneMassima));
    scegli(l->sceltaSpaziatura(), 1);
    QCOMPARE(m_stato->accesso.Lettura.Spaziatura, qint16(ImpostazioniLettura::SpaziaturaAmpia));
    c->salvaETornaAlMenu();
    const QByteArray scritto = contenuto(m_stato->percorsoAccesso());
    QVERIFY2(scritto.endsWith("AttesaPrimaScelta=1\r\nStampatoMaiuscolo=True\r\nCarattere=1\r\n"
                              "DimensioneTesto=2\r\nSpaziatura=1\r\n"),
             scritto.constData());
    // The text just written is parsed again and compared with the whole record, which shows that
    // each line is both written and read in the same way.
    QVERIFY(leggiImpostazioniAccesso(scritto) == m_stato->accesso);

    // Opened again, the screen shows what the record holds; put back, the file is as a new
    // user's.
    c = apri();
    l = c->lettura();
    QVERIFY(l->casellaMaiuscolo()->isChecked());
    QCOMPARE(l->sceltaCarattere()->currentText(), QStringLiteral("Andika"));
    QCOMPARE(l->sceltaDimensione()->currentText(), QStringLiteral("Grandissima"));
    QCOMPARE(l->sceltaSpaziatura()->currentText(), QStringLiteral("Ampia"));
    l->casellaMaiuscolo()->click();
    for (QComboBox *scelta : {l->sceltaCarattere(), l->sceltaDimensione(), l->sceltaSpaziatura()}) {
        scelta->setFocus();
        // Home goes to the first entry of a list, the usual choice in all three, wherever the list
        // stood before.
        QTest::keyClick(scelta, Qt::Key_Home);
    }
    c->salvaETornaAlMenu();
    // With everything put back the file must equal the text of an untouched record, so the lines
    // added by the first part have gone and were not left with their usual values.
    QCOMPARE(contenuto(m_stato->percorsoAccesso()),
             testoImpostazioniAccesso(ImpostazioniAccesso{}));
}

void tst_FormConfigura::letturaDellAlunno()
{
    // Opened for a pupil, the group changes the pupil's record, never the guest's, whose file
    // stays as it was.
    Alunno alunno;
    alunno.chiave = QUuid::createUuid();
    alunno.nome = QStringLiteral("Luca");
    Archivio archivio(m_stato->cartellaImpostazioni);
    // Built on the spot for a pupil who is not at work in the state. It is declared after the
    // pupil and the archive, so it is destroyed before them.
    FormConfigura c(*m_stato, alunno, archivio);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.lettura()->casellaMaiuscolo()->click();
    c.lettura()->sceltaCarattere()->setFocus();
    // End takes the last font in the list, whichever it is. The test needs only a choice other
    // than the first, to see whether it leaks into the guest's settings.
    QTest::keyClick(c.lettura()->sceltaCarattere(), Qt::Key_End);
    QVERIFY(!m_stato->accesso.Lettura.StampatoMaiuscolo);
    QVERIFY(m_stato->accesso.Lettura.predefinite());
    // The guest's file was never written in this test, so it must still be absent, and not merely
    // unchanged.
    QVERIFY(!QFile::exists(m_stato->percorsoAccesso()));
}

void tst_FormConfigura::carattereMancante_data()
{
    QTest::addColumn<int>("carattere");
    QTest::addColumn<QString>("famiglia");
    // The program's own font has no family to look for, so its name is empty and the note must not
    // appear, whether or not the other fonts are installed.
    QTest::addRow("programma") << int(ImpostazioniLettura::CarattereProgramma) << QString();
    QTest::addRow("andika") << int(ImpostazioniLettura::CarattereAndika)
                            << QStringLiteral("Andika");
    QTest::addRow("opendyslexic") << int(ImpostazioniLettura::CarattereOpenDyslexic)
                                  << QStringLiteral("OpenDyslexic");
}

void tst_FormConfigura::carattereMancante()
{
    // A reading font that this computer lacks is said on a line below the group, and the
    // choice is kept; run once with the fonts installed and once without them.
    QFETCH(int, carattere);
    QFETCH(QString, famiglia);
    // The environment variable tells the test which of the two runs this is. A run without the
    // fonts has to set it.
    const bool senzaCaratteri = qEnvironmentVariableIsSet("LESSIVO_PROVA_SENZA_CARATTERI");
    const bool manca = !famiglia.isEmpty() && !QFontDatabase::hasFamily(famiglia);
    // Compares what the font database finds with what the run has announced. A normal run on a
    // computer without the fonts fails here, and does not quietly check the other case.
    QCOMPARE(manca, senzaCaratteri && !famiglia.isEmpty());
    m_stato->accesso.Lettura.Carattere = qint16(carattere);
    FormConfigura *c = apri();
    QLabel *nota = c->lettura()->notaCarattere();
    QCOMPARE(nota->isVisible(), manca);
    if (manca) {
        // The note begins with the family's name, so it says which font is missing and not just
        // that one is.
        QCOMPARE(nota->text(), famiglia + QString::fromUtf8(" non è installato su questo computer: "
                                                            "i testi restano nel carattere del "
                                                            "programma."));
        const QStringList coperti = sovrapposti(c);
        QVERIFY2(coperti.isEmpty(), qPrintable(coperti.join(u' ')));
    }
    // The missing font stays selected in the list and, as the next line checks, in the record, so
    // opening the screen does not change the choice.
    QCOMPARE(c->lettura()->sceltaCarattere()->currentIndex(), carattere);
    QCOMPARE(m_stato->accesso.Lettura.Carattere, qint16(carattere));
}

// Supplies main() with the application object that widgets need, and runs all the slots. The
// include after it is needed because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(tst_FormConfigura)
#include "tst_formconfigura.moc"
