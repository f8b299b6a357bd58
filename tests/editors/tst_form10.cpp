/*
 * Drives a Form10 window with simulated clicks and key presses, then checks what it shows, what
 * its model holds and which bytes reach the disk. Before each test init builds a temporary folder,
 * the application state, a request recorder and a shown form; cleanup cancels pending answers and
 * deletes the form. In place of the file dialog the form gets a function that records its
 * arguments and hands out the paths queued in m_risposte. Answers to message boxes are armed
 * before the action that opens them, and the test then waits until the box was seen.
 */
#include "core/statoapplicazione.h"
#include "editors/form10.h"
#include "editors/operazionifile.h"
#include "helpers/dialoghi.h"
#include "helpers/fixture.h"
#include "helpers/nomiaccessibili.h"
#include "helpers/richiestefinte.h"
#include "lists/domande.h"
#include "platform/finestrafile.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// Opens without text mode, so "\r\n" reaches the comparison unchanged. A file that cannot be
// opened gives "<manca>", which keeps a missing file apart from an empty one.
QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}

using Nomi = NomiAccessibili<Form10>;
} // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each run. A slot ending in
// _data fills the rows for the slot of the same name, and every row gets its own init and cleanup,
// so rows share no form.
class tst_Form10 : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void primaDiUnaLista();
    void nomiAccessibili_data();
    void nomiAccessibili();
    void creaNuovoFile();
    void accettaESalva();
    void senzaDomanda();
    void senzaEspansione();
    void modificaDellaDomanda();
    void modificaControllata();
    void salvaListaVuotaRifiutato();
    void apriOffreIlNome();
    void esciChiede();
    void creaNuovoChiede();
    void salvataggioFallito();
    void esciConTestoNonAccettato_data();
    void esciConTestoNonAccettato();
    void fileCambiatoSulDisco();
    void nomeNonUsabile();

  private:
    void scrivi(QLineEdit *casella, const QString &testo);
    void accetta(const QString &frase, const QString &espansione, int domanda);

    // The folder and what it holds are removed when the next init replaces this object.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The form is built on this object, so cleanup deletes the form before the next init replaces
    // the state.
    std::unique_ptr<StatoApplicazione> m_stato;
    std::unique_ptr<RichiesteFinte> m_nav;
    // Paths for the coming dialog calls, taken from the front. Once the list is empty a call gets
    // an empty path, as if the dialog had been cancelled.
    QStringList m_risposte;
    // Mode and offered name of each dialog call, in order. m_cartelle grows in step with it, so
    // one index describes the same call in both.
    QList<QPair<qint16, QString>> m_chiamate;
    QStringList m_cartelle;
    Form10 *m_form = nullptr;
};

void tst_Form10::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_stato =
        std::make_unique<StatoApplicazione>(m_dir->filePath(QStringLiteral("prog")), m_dir->path());
    // The dialog is expected to start in this folder, and several tests put their lists here.
    QDir().mkpath(m_dir->filePath(QStringLiteral("prog/testivorbel/espansioni")));
    m_nav = std::make_unique<RichiesteFinte>();
    // The same test object serves all the tests: a path left in the queue would answer the first
    // dialog of the next one.
    m_risposte.clear();
    m_chiamate.clear();
    m_cartelle.clear();
    m_form = new Form10(*m_stato);
    m_nav->segui(m_form);
    // The function reads the members when it is called, so a test can queue paths long after init
    // has installed it.
    m_form->impostaScegliFile(
        [this](QWidget *, qint16 modo, const QString &nome, const QString &cartella) -> QString {
            m_chiamate.append({modo, nome});
            m_cartelle.append(QDir::cleanPath(cartella));
            return m_risposte.isEmpty() ? QString() : m_risposte.takeFirst();
        });
    m_form->resize(1024, 768);
    m_form->show();
    // Clicks and focus checks need a window that is really on screen. If the wait fails, Qt Test
    // skips the test body.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void tst_Form10::cleanup()
{
    // Drops answers that no box has used, so that they cannot answer a box of the next test.
    annullaRisposte();
    delete m_form;
    m_form = nullptr;
}

// Replaces the content of a box by way of the keyboard: the click gives focus, Delete removes the
// selected text, then the new text is typed. An empty text just clears the box.
void tst_Form10::scrivi(QLineEdit *casella, const QString &testo)
{
    QTest::mouseClick(casella, Qt::LeftButton);
    casella->selectAll();
    QTest::keyClick(casella, Qt::Key_Delete);
    QTest::keyClicks(casella, testo);
}

// Fills both boxes, chooses a question and presses "Accetta nuova frase". The form must be on the
// new row, where that button shows. A negative number skips the choice of the question; valid
// buttons run from 0 to 12.
void tst_Form10::accetta(const QString &frase, const QString &espansione, int domanda)
{
    scrivi(m_form->casellaFraseMinima(), frase);
    scrivi(m_form->casellaEspansione(), espansione);
    if (domanda >= 0)
        QTest::mouseClick(m_form->pulsanteDomanda(domanda), Qt::LeftButton);
    QTest::mouseClick(m_form->pulsanteAccettaNuova(), Qt::LeftButton);
}

// Until a list is created or opened, the boxes, the question buttons and the bar are hidden, and
// the visible accept button is the one for changes. Pressing it must add no row.
void tst_Form10::primaDiUnaLista()
{
    QVERIFY(!m_form->casellaFraseMinima()->isVisible());
    QVERIFY(!m_form->etichettaDomanda()->isVisible());
    QVERIFY(!m_form->barra()->isVisible());
    QVERIFY(!m_form->pulsanteDomanda(0)->isVisible());
    QVERIFY(m_form->pulsanteAccettaModifica()->isVisible());
    QVERIFY(!m_form->pulsanteAccettaNuova()->isVisible());
    m_form->pulsanteAccettaModifica()->click(); // no visible effect
    QCOMPARE(m_form->modello().numeroRighe(), 0);
    QStringList menu;
    for (QAction *a : m_form->menuBar()->actions())
        menu << a->text();
    // Captions are compared to the letter, with the trailing spaces of "File         " and "Salva
    // file ".
    QCOMPARE(menu, (QStringList{"File         ", "Esci"}));
    QStringList voci;
    for (QAction *a : m_form->menuBar()->actions().first()->menu()->actions())
        voci << a->text();
    QCOMPARE(voci, (QStringList{"Crea nuovo file", "Modifica file esistente", "Salva file "}));
}

// A row gives its own name, the expected accessible name, a second expected text that is empty
// except for the two input boxes, and a function that finds the control. It must be a function
// because Qt Test calls this slot before init, when no form exists yet.
void tst_Form10::nomiAccessibili_data()
{
    Nomi::colonne();
    const auto riga = &Nomi::riga;
    riga("schermo", "A quale domanda rispondono le espansioni", "",
         [](Form10 &f) -> QWidget * { return &f; });
    // This label is looked up by object name: if the form renames it, findChild returns null.
    riga("istruzioni",
         "Inserisci nella prima casella di testa la frase minima e nella seconda l'espansione da "
         "analizzare.",
         "",
         [](Form10 &f) -> QWidget * { return f.findChild<QLabel *>(QStringLiteral("Label1_0")); });
    riga("frase minima", "Frase minima", "Inserire il soggetto",
         [](Form10 &f) -> QWidget * { return f.casellaFraseMinima(); });
    riga("espansione", "Espansione", "Inserire il predicato",
         [](Form10 &f) -> QWidget * { return f.casellaEspansione(); });
    riga("domanda scelta", "Domanda scelta", "",
         [](Form10 &f) -> QWidget * { return f.etichettaDomanda(); });
    riga("barra", "Sfoglia le frasi", "", [](Form10 &f) -> QWidget * { return f.barra(); });
    riga("posizione", "Posizione", "",
         [](Form10 &f) -> QWidget * { return f.etichettaPosizione(); });
    riga("prima domanda", "come", "", [](Form10 &f) -> QWidget * { return f.pulsanteDomanda(0); });
    riga("ultima domanda", "da chi", "",
         [](Form10 &f) -> QWidget * { return f.pulsanteDomanda(12); });
    riga("accetta nuova", "Accetta nuova frase", "",
         [](Form10 &f) -> QWidget * { return f.pulsanteAccettaNuova(); });
    riga("accetta modifica", "Accetta modifica", "",
         [](Form10 &f) -> QWidget * { return f.pulsanteAccettaModifica(); });
}

// What a screen reader is told about each control.
void tst_Form10::nomiAccessibili()
{
    // The start view hides the boxes and the question buttons, so the names are checked with a
    // list open.
    m_form->creaNuovoFile();
    Nomi::verifica(*m_form);
}

// A new list opens on its blank row, which counts in the position: no stored sentence plus the new
// row reads "frase 1 di 1".
void tst_Form10::creaNuovoFile()
{
    m_form->creaNuovoFile();
    const QStringList attese = {"come",     "dove",     "quando", "chi",         "che cosa",
                                "con chi",  "con cosa", "di chi", "di che cosa", "per chi",
                                "per cosa", "a chi",    "da chi"};
    // The index checked here is the number the other tests pass to accetta: 0 is "come", 1 is
    // "dove", 2 is "quando".
    for (int i = 0; i < 13; ++i) {
        QCOMPARE(m_form->pulsanteDomanda(i)->text(), attese.at(i));
        QVERIFY(m_form->pulsanteDomanda(i)->isVisible());
    }
    // Rows of four, the thirteenth alone at the left.
    QCOMPARE(m_form->pulsanteDomanda(4)->x(), m_form->pulsanteDomanda(0)->x());
    // With four buttons to a row, index 12 is 3 * 4 + 0: first column of the fourth row, so it
    // shares its x with button 0 and lies below button 8.
    QCOMPARE(m_form->pulsanteDomanda(12)->x(), m_form->pulsanteDomanda(0)->x());
    QVERIFY(m_form->pulsanteDomanda(12)->y() > m_form->pulsanteDomanda(8)->y());
    QCOMPARE(m_form->pulsanteDomanda(3)->y(), m_form->pulsanteDomanda(0)->y());
    QCOMPARE(m_form->etichettaPosizione()->text(), QStringLiteral("frase 1 di 1"));
    QVERIFY(m_form->pulsanteAccettaNuova()->isVisible());
    QVERIFY(!m_form->pulsanteAccettaModifica()->isVisible());
    QVERIFY(m_form->casellaFraseMinima()->hasFocus());
}

// Follows a sentence from the boxes to the model and on to the file. The columns are minimal
// sentence, expansion and the caption of the chosen question, so button 1 is stored as "dove".
void tst_Form10::accettaESalva()
{
    m_form->creaNuovoFile();
    accetta(QStringLiteral("Marco gioca"), QStringLiteral("nel parco"), 1);
    QCOMPARE(m_form->modello().righe(), (QList<QStringList>{{"Marco gioca", "nel parco", "dove"}}));
    QCOMPARE(m_form->casellaFraseMinima()->text(), QString());
    QCOMPARE(m_form->casellaEspansione()->text(), QString());
    QCOMPARE(m_form->etichettaDomanda()->text(), QString());
    // Accepting moves on to the next blank row: one stored sentence plus the new one gives 2 of 2,
    // with the boxes cleared and the focus back in the first.
    QCOMPARE(m_form->etichettaPosizione()->text(), QStringLiteral("frase 2 di 2"));
    QVERIFY(m_form->casellaFraseMinima()->hasFocus());
    // The path is given without an extension, yet the bytes are read from "nuova.txt": the save
    // has to complete the name.
    const QString percorso = m_dir->filePath(QStringLiteral("prog/testivorbel/espansioni/nuova"));
    m_risposte << percorso;
    m_form->salvaFile();
    QCOMPARE(m_chiamate.last().first, qint16(FinestraSalva));
    QCOMPARE(leggi(percorso + QStringLiteral(".txt")),
             QByteArray("Marco gioca,nel parco,dove\r\n"));
    QVERIFY(!m_form->modello().modificato());
}

// Both boxes are filled but no question is chosen. The sentence is refused with the message used
// for blank ones, and the model stays empty.
void tst_Form10::senzaDomanda()
{
    m_form->creaNuovoFile();
    // Armed before the click, so that the answer is already waiting when the box opens.
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    accetta(QStringLiteral("Marco gioca"), QStringLiteral("nel parco"), -1);
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->testo, QStringLiteral("Non puoi salvare frasi vuote."));
    QCOMPARE(visto->icona, QMessageBox::Critical);
    QCOMPARE(m_form->modello().numeroRighe(), 0);
}

// The expansion may stay empty, unlike the question. The record still keeps three fields, hence
// the two commas in a row in "Marco gioca,,come".
void tst_Form10::senzaEspansione()
{
    m_form->creaNuovoFile();
    accetta(QStringLiteral("Marco gioca"), QString(), 0);
    QCOMPARE(m_form->modello().contenuto(), QByteArray("Marco gioca,,come\r\n"));
}

// The bar counts from 1: with two stored sentences, 1 and 2 show them and 3 is the blank row. The
// visible accept button changes with the position.
void tst_Form10::modificaDellaDomanda()
{
    m_form->creaNuovoFile();
    accetta(QStringLiteral("Marco gioca"), QStringLiteral("nel parco"), 1);
    accetta(QStringLiteral("Anna legge"), QStringLiteral("di sera"), 2);
    m_form->barra()->setValue(1);
    QCOMPARE(m_form->etichettaDomanda()->text(), QStringLiteral("dove"));
    QCOMPARE(m_form->casellaFraseMinima()->text(), QStringLiteral("Marco gioca"));
    QVERIFY(m_form->pulsanteAccettaModifica()->isVisible());
    // Button 0 turns "dove" into "come" in the first row once the change is accepted. The second
    // row must keep its "quando".
    QTest::mouseClick(m_form->pulsanteDomanda(0), Qt::LeftButton);
    QTest::mouseClick(m_form->pulsanteAccettaModifica(), Qt::LeftButton);
    QCOMPARE(m_form->modello().righe(), (QList<QStringList>{{"Marco gioca", "nel parco", "come"},
                                                            {"Anna legge", "di sera", "quando"}}));
    m_form->barra()->setValue(3);
    QVERIFY(m_form->pulsanteAccettaNuova()->isVisible());
    QCOMPARE(m_form->etichettaDomanda()->text(), QString());
}

// A change goes through the same check as a new sentence: two blanks count as empty, and the
// refusal leaves the stored row as it was.
void tst_Form10::modificaControllata()
{
    m_form->creaNuovoFile();
    accetta(QStringLiteral("Marco gioca"), QStringLiteral("nel parco"), 1);
    m_form->barra()->setValue(1);
    scrivi(m_form->casellaFraseMinima(), QStringLiteral("  "));
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    m_form->pulsanteAccettaModifica()->click();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->testo, QStringLiteral("Non puoi salvare frasi vuote."));
    QCOMPARE(m_form->modello().righe().first().first(), QStringLiteral("Marco gioca"));
}

// "Salva file " with no sentence would write an empty file, also over a list: refused.
void tst_Form10::salvaListaVuotaRifiutato()
{
    const QString esistente = scriviFixture(
        m_dir->filePath(QStringLiteral("prog/testivorbel/espansioni/lista.txt")), "a,b,dove\r\n");
    // Queued in the hope that it stays unused: if the save did open the dialog, it would get the
    // path of a real list and could overwrite it.
    m_risposte << esistente;
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    m_form->salvaFile();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->icona, QMessageBox::Critical);
    QCOMPARE(visto->titolo, QStringLiteral("Lessivo"));
    // The refusal comes before the dialog, so no call was recorded.
    QVERIFY(m_chiamate.isEmpty());
    // The second attempt has a list open but no sentence in it, and must be refused like the first
    // one, made with no list at all.
    m_form->creaNuovoFile();
    visto = rispondiAlMessaggio(QMessageBox::Ok);
    m_form->salvaFile();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(leggi(esistente), QByteArray("a,b,dove\r\n"));
}

// Two records are loaded, and the view then stands on the blank row, 3 of 3. The path that was
// opened becomes the name offered by the next save.
void tst_Form10::apriOffreIlNome()
{
    const QString percorso = scriviFixture(m_dir->filePath(QStringLiteral("esp.txt")),
                                           "Marco gioca,nel parco,dove\r\nAnna,,come\r\n");
    m_risposte << percorso;
    m_form->modificaFileEsistente();
    QCOMPARE(m_chiamate.first().first, qint16(FinestraApri));
    QCOMPARE(m_cartelle.first(), m_dir->filePath(QStringLiteral("prog/testivorbel/espansioni")));
    QCOMPARE(m_form->etichettaPosizione()->text(), QStringLiteral("frase 3 di 3"));
    QVERIFY(m_form->pulsanteDomanda(12)->isVisible());
    m_form->barra()->setValue(2);
    QCOMPARE(m_form->etichettaDomanda()->text(), QStringLiteral("come"));
    // The queue is empty by now, so this save is cancelled; what counts is the name the dialog
    // received.
    m_form->salvaFile();
    QCOMPARE(m_chiamate.last().second, percorso);
}

// With an accepted but unsaved sentence, leaving asks first. No sends no request, while Yes sends
// "richiestoEditor" once. The menu entry and a direct call of tornaAllEditor both lead to the
// question.
void tst_Form10::esciChiede()
{
    m_form->creaNuovoFile();
    accetta(QStringLiteral("Marco gioca"), QStringLiteral("nel parco"), 1);
    auto visto = rispondiAlMessaggio(QMessageBox::No);
    m_form->menuBar()->actions().last()->trigger();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->icona, QMessageBox::Question);
    QCOMPARE(visto->titolo, QStringLiteral("Lessivo"));
    QVERIFY(m_nav->richieste.isEmpty());
    visto = rispondiAlMessaggio(QMessageBox::Yes);
    m_form->tornaAllEditor();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(m_nav->richieste, QStringList{"richiestoEditor"});
}

// Starting a new list would drop the unsaved sentence: No keeps the one row, Yes empties the
// model.
void tst_Form10::creaNuovoChiede()
{
    m_form->creaNuovoFile();
    accetta(QStringLiteral("Marco gioca"), QStringLiteral("nel parco"), 1);
    auto visto = rispondiAlMessaggio(QMessageBox::No);
    m_form->creaNuovoFile();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(m_form->modello().numeroRighe(), 1);
    visto = rispondiAlMessaggio(QMessageBox::Yes);
    m_form->creaNuovoFile();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(m_form->modello().numeroRighe(), 0);
    // Without unsaved sentences, no question.
    m_form->creaNuovoFile();
    QCOMPARE(m_form->etichettaPosizione()->text(), QStringLiteral("frase 1 di 1"));
}

// The folder "tolta" is never created, so the write fails. The model must stay marked as modified
// with its row, or the sentence could later be dropped without a question.
void tst_Form10::salvataggioFallito()
{
    m_form->creaNuovoFile();
    accetta(QStringLiteral("Marco gioca"), QStringLiteral("nel parco"), 1);
    m_risposte << m_dir->filePath(QStringLiteral("tolta/l.txt"));
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    m_form->salvaFile();
    QTRY_VERIFY(visto->visto);
    QVERIFY(visto->testo.startsWith(QStringLiteral("Non è stato possibile salvare la lista")));
    QVERIFY(m_form->modello().modificato());
    QCOMPARE(m_form->modello().numeroRighe(), 1);
}

// Any one of the two boxes or the chosen question is enough to ask. A single blank counts as
// nothing typed, so the last row leaves at once.
void tst_Form10::esciConTestoNonAccettato_data()
{
    QTest::addColumn<QString>("frase");
    QTest::addColumn<QString>("espansione");
    QTest::addColumn<int>("domanda"); // -1: none chosen
    QTest::addColumn<bool>("chiede");
    QTest::newRow("frase minima") << "Marco gioca"
                                  << "" << -1 << true;
    QTest::newRow("espansione") << ""
                                << "nel parco" << -1 << true;
    QTest::newRow("domanda scelta") << ""
                                    << "" << 1 << true;
    QTest::newRow("niente") << " "
                            << "" << -1 << false;
}

// "Esci" asks before dropping what the boxes hold and no accept command stored.
void tst_Form10::esciConTestoNonAccettato()
{
    QFETCH(QString, frase);
    QFETCH(QString, espansione);
    QFETCH(int, domanda);
    QFETCH(bool, chiede);
    m_form->creaNuovoFile();
    scrivi(m_form->casellaFraseMinima(), frase);
    scrivi(m_form->casellaEspansione(), espansione);
    if (domanda >= 0)
        QTest::mouseClick(m_form->pulsanteDomanda(domanda), Qt::LeftButton);
    // Armed for the row without a question as well: a box that should not appear is then answered
    // and noted in visto.
    auto visto = rispondiAlMessaggio(QMessageBox::No);
    m_form->menuBar()->actions().last()->trigger();
    if (!chiede) {
        // Leaves a wrong box 50 ms to appear before the answer is withdrawn and its absence
        // checked.
        QTest::qWait(50);
        annullaRisposte();
        QVERIFY(!visto->visto);
        QCOMPARE(m_nav->richieste, QStringList{"richiestoEditor"});
        return;
    }
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->testo, domandaAbbandono());
    QVERIFY(m_nav->richieste.isEmpty());
    // After No, the typed text is still in the boxes exactly as it was.
    QCOMPARE(m_form->casellaFraseMinima()->text(), frase);
    QCOMPARE(m_form->casellaEspansione()->text(), espansione);
    visto = rispondiAlMessaggio(QMessageBox::Yes);
    m_form->tornaAllEditor();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(m_nav->richieste, QStringList{"richiestoEditor"});
}

// The file gains a second line after it was opened. Saving over it asks first, and No must leave
// the newer content on disk.
void tst_Form10::fileCambiatoSulDisco()
{
    const QString percorso =
        scriviFixture(m_dir->filePath(QStringLiteral("prog/testivorbel/espansioni/l.txt")),
                      "Marco gioca,nel parco,dove\r\n");
    m_risposte << percorso;
    m_form->modificaFileEsistente();
    scriviFixture(percorso, "Marco gioca,nel parco,dove\r\nLuca corre,ieri,quando\r\n");
    // The path answers the save dialog. No then brings the dialog back, and the empty path cancels
    // it: opening, saving and asking again make three calls.
    m_risposte << percorso << QString();
    auto visto = rispondiAlMessaggio(QMessageBox::No);
    m_form->salvaFile();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->testo, domandaCambiato(percorso));
    QCOMPARE(m_chiamate.size(), 3);
    QCOMPARE(leggi(percorso),
             QByteArray("Marco gioca,nel parco,dove\r\nLuca corre,ieri,quando\r\n"));
}

void tst_Form10::nomeNonUsabile()
{
    m_form->creaNuovoFile();
    accetta(QStringLiteral("Marco gioca"), QStringLiteral("nel parco"), 1);
    const QString rifiutato =
        m_dir->filePath(QStringLiteral("prog/testivorbel/espansioni/Bra\u0219ov.txt"));
    m_risposte << rifiutato << QString();
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    m_form->salvaFile();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->testo, messaggioNomeNonUsabile(QStringLiteral("\u0219")));
    QCOMPARE(m_chiamate.size(), 2);
    QVERIFY(!QFile::exists(rifiutato));
    QVERIFY(m_form->modello().modificato());
}

// Supplies main with a QApplication. The moc output is included below because the class with
// Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_Form10)
#include "tst_form10.moc"
