/*
 * Drives Form9, a start view with a button for each kind of list, and the PannelloLista panels in
 * which lists are written. The tests follow a teacher's path: choose a kind, start a new list or
 * open a file, type and accept sentences, browse with the bar, save, then close or leave. File
 * dialogs are replaced by DialoghiFinti, and message boxes get answers armed before the action
 * that opens them. Results are checked in the widgets, in the panel's model and in the bytes on
 * disk. Each run, data rows included, gets a fresh folder and form from init.
 */
#include "core/statoapplicazione.h"
#include "editors/form9.h"
#include "editors/operazionifile.h"
#include "editors/pannellolista.h"
#include "helpers/dialoghi.h"
#include "helpers/fixture.h"
#include "helpers/nomiaccessibili.h"
#include "helpers/richiestefinte.h"
#include "platform/finestrafile.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// The dialogs a test answers: what each call was given and the path it returns.
struct DialoghiFinti {
    // What the editor handed to one dialog call: FinestraApri or FinestraSalva as the mode, the
    // name offered and the starting folder.
    struct Chiamata {
        qint16 modo;
        QString nome;
        QString cartella;
    };
    // Kept in the order of the calls: in a test that opens a file and then saves it, 0 is the open
    // dialog and 1 the save dialog.
    QList<Chiamata> chiamate;
    // Paths still to be returned, first in, first out. A call that finds the list empty gets an
    // empty path, the same as a cancelled dialog.
    QStringList risposte;
    // The returned function holds a pointer to this object, so the object must stay at its address
    // for as long as the form may open a dialog.
    ScegliFile scegli()
    {
        return [this](QWidget *, qint16 modo, const QString &nome, const QString &cartella) {
            chiamate.append({modo, nome, cartella});
            return risposte.isEmpty() ? QString() : risposte.takeFirst();
        };
    }
};

// Gives the bytes as they are on disk, line ends included. The text "<manca>" for a file that
// cannot be opened also serves as an expected value where a test wants no file to exist.
QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}

using Nomi = NomiAccessibili<Form9>;
} // namespace

// Qt Test calls the private slots, with init and cleanup around every test and every data row. The
// slots ending in _data run before init, so they must not touch m_form.
class tst_Form9 : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void vistaIniziale();
    void pannelloAperto_data();
    void pannelloAperto();
    void nomiAccessibili_data();
    void nomiAccessibili();
    void scriviESalva();
    void frasiVuoteConMessaggio();
    void rifiutoRiportaAlleCaselle();
    void modificaControllata();
    void cinqueFrasiMostranoSalva();
    void apriFileDiSette();
    void apriAnnullato();
    void apriFallito();
    void apriTroppeFrasi();
    void salvataggioFallito();
    void txtAggiuntoChiedePrimaDiSostituire();
    void chiudiChiede();
    void avvioChiede();
    void esciConFrasiNonSalvate();
    void esciSenzaNullaDaSalvare();
    void nomeSoloNelSuoPannello();
    void trePartiSoggetto();
    void carattereRifiutato();
    void chiudiConTestoNonAccettato_data();
    void chiudiConTestoNonAccettato();
    void righeVuoteNonSalvate();
    void caratteriNominatiAlSalvataggio();
    void troncataSalvataSuSeStessa();
    void troncataSalvataAltrove();
    void fileCambiatoSulDisco_data();
    void fileCambiatoSulDisco();
    void nomeNonUsabile_data();
    void nomeNonUsabile();

  private:
    PannelloLista *apriPannello(TipoLista tipo);
    void scrivi(QLineEdit *casella, const QString &testo);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<StatoApplicazione> m_stato;
    std::unique_ptr<RichiesteFinte> m_nav;
    // Held by value: the function installed in the form points at this member.
    DialoghiFinti m_dialoghi;
    // Deleted by the test's cleanup, or already by the screen that closed it.
    QPointer<Form9> m_form;
};

void tst_Form9::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_stato =
        std::make_unique<StatoApplicazione>(m_dir->filePath(QStringLiteral("prog")), m_dir->path());
    // The folders of the six kinds of list. The tests expect a dialog to start in the one that
    // matches the button pressed.
    for (const char *c : {"frasi da ordinare", "soggettopredicato", "soggetto", "predicato",
                          "componi", "espansioni"})
        QDir().mkpath(m_dir->filePath(QStringLiteral("prog/testivorbel/") + QString::fromUtf8(c)));
    m_nav = std::make_unique<RichiesteFinte>();
    // Assigning over the member empties the calls and the queue without moving the object, so the
    // pointer held by the function from scegli stays good.
    m_dialoghi = DialoghiFinti();
    m_form = new Form9(*m_stato);
    m_nav->segui(m_form);
    m_form->impostaScegliFile(m_dialoghi.scegli());
    m_form->resize(1024, 768);
    m_form->show();
    // Clicks and key presses need a window on screen. When this check fails, the test body is not
    // run.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void tst_Form9::cleanup()
{
    // Withdraws answers left over by a test that ended early, before they can reach a box of the
    // next one.
    annullaRisposte();
    // QPointer turns null if the form has been deleted elsewhere, and deleting a null pointer does
    // nothing.
    delete m_form;
    m_form = nullptr;
}

// Presses the start button of a kind and returns the first visible panel of the three. An earlier
// panel must be closed first, or it could be returned in place of the new one. The result is
// nullptr when no panel shows, as for Espansioni, which sends a request for another editor.
PannelloLista *tst_Form9::apriPannello(TipoLista tipo)
{
    m_form->pulsanteApri(tipo)->click();
    for (PannelloLista *p : {m_form->pannelloOrdine(), m_form->pannelloSoggettoPredicato(),
                             m_form->pannelloTreParti()})
        if (p->isVisible())
            return p;
    return nullptr;
}

// Typed as a teacher types: clicks into the box, then real key presses.
void tst_Form9::scrivi(QLineEdit *casella, const QString &testo)
{
    QTest::mouseClick(casella, Qt::LeftButton);
    casella->selectAll();
    QTest::keyClick(casella, Qt::Key_Delete);
    QTest::keyClicks(casella, testo);
}

// Checks the six start buttons and the menu of the start view, down to the three spaces in
// "componi   soggetto/predicato/espansione".
void tst_Form9::vistaIniziale()
{
    const QList<QPair<TipoLista, QString>> attesi = {
        {TipoLista::FrasiDaOrdinare, "l'ordine delle parole"},
        {TipoLista::SoggettoPredicato, "componi soggetto e predicato"},
        {TipoLista::Soggetto, "riconosci soggetto"},
        {TipoLista::Predicato, "riconosci predicato"},
        {TipoLista::Componi, "componi   soggetto/predicato/espansione"},
        {TipoLista::Espansioni, "a quale domanda rispondono le espansioni"}};
    for (const auto &[tipo, testo] : attesi) {
        QPushButton *b = m_form->pulsanteApri(tipo);
        QCOMPARE(b->text(), testo);
        QVERIFY(b->isVisible());
    }
    auto *titolo = m_form->findChild<QLabel *>(QStringLiteral("Label7"));
    QVERIFY(titolo);
    QCOMPARE(titolo->text(), QStringLiteral("Creazione archivi programma"));
    QStringList voci;
    for (QAction *a : m_form->menuBar()->actions())
        voci << a->text();
    QCOMPARE(voci, (QStringList{"Informazioni         ", "Esci"}));
    QVERIFY(!m_form->pannelloOrdine()->isVisible());
    // This kind has no panel here: the button asks for its own editor, and the request lands in
    // m_nav.
    m_form->pulsanteApri(TipoLista::Espansioni)->click();
    QCOMPARE(m_nav->richieste, QStringList{"richiestoEditorEspansioni"});
    m_form->menuBar()->actions().first()->trigger();
    QCOMPARE(m_nav->richieste.last(), QStringLiteral("richiestoAbout"));
}

// The last column is the number of boxes the kind uses: 1 for whole sentences, 2 for subject and
// predicate, 3 for the kinds in three parts.
void tst_Form9::pannelloAperto_data()
{
    QTest::addColumn<TipoLista>("tipo");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<int>("caselle");
    QTest::newRow("ordine") << TipoLista::FrasiDaOrdinare << "L'ordine delle parole" << 1;
    QTest::newRow("soggetto e predicato")
        << TipoLista::SoggettoPredicato << "Soggetto e predicato" << 2;
    QTest::newRow("soggetto") << TipoLista::Soggetto << "Riconosci il soggetto" << 3;
    QTest::newRow("predicato") << TipoLista::Predicato << "Riconosci il predicato" << 3;
    QTest::newRow("componi") << TipoLista::Componi << "Componi soggetto, predicato ed espansione"
                             << 3;
}

// A panel covers the screen with only its start buttons and "Chiudi"; after "Chiudi" and
// opening again, the same.
void tst_Form9::pannelloAperto()
{
    QFETCH(TipoLista, tipo);
    QFETCH(QString, titolo);
    QFETCH(int, caselle);
    // The first round leaves the panel used and closed. The second would show anything that
    // "Chiudi" failed to reset, such as a box still visible.
    for (int volta = 0; volta < 2; ++volta) {
        PannelloLista *p = apriPannello(tipo);
        QVERIFY(p);
        QCOMPARE(p->title(), titolo);
        // The panel takes the whole central area, so the start buttons beneath it are covered.
        QCOMPARE(p->geometry(), m_form->centralWidget()->rect());
        QVERIFY(p->pulsanteNuovo()->isVisible());
        QVERIFY(p->pulsanteEsistente()->isVisible());
        QVERIFY(p->pulsanteChiudi()->isVisible());
        for (int i = 0; i < caselle; ++i)
            QVERIFY(!p->casella(i)->isVisible());
        // The casts give the list one element type, since the controls belong to different widget
        // classes.
        for (QWidget *w :
             {static_cast<QWidget *>(p->barra()), static_cast<QWidget *>(p->etichettaPosizione()),
              static_cast<QWidget *>(p->etichettaAiuto()),
              static_cast<QWidget *>(p->pulsanteAccettaNuova()),
              static_cast<QWidget *>(p->pulsanteAccettaModifica()),
              static_cast<QWidget *>(p->pulsanteSalva())})
            QVERIFY(!w->isVisible());
        p->pulsanteNuovo()->click();
        // The boxes are numbered from 0, so caselle - 1 is the last one the kind needs: index 2
        // for three parts.
        QVERIFY(p->casella(caselle - 1)->isVisible());
        QCOMPARE(p->etichettaPosizione()->text(), QStringLiteral("frase 1 di 1"));
        QVERIFY(p->pulsanteAccettaNuova()->isVisible());
        QVERIFY(!p->pulsanteSalva()->isVisible());
        // No sentence has been accepted or typed, so closing asks nothing and no answer has to be
        // armed.
        p->pulsanteChiudi()->click();
        QVERIFY(!p->isVisible());
    }
}

// Each row carries a function that finds its control, because no form exists when Qt Test calls
// this slot. The texts before it are the expected accessible name and a second text, filled in for
// the two rows on boxes with a hint.
void tst_Form9::nomiAccessibili_data()
{
    Nomi::colonne();
    const auto riga = &Nomi::riga;
    riga("schermo", "Creazione archivi programma", "", [](Form9 &f) -> QWidget * { return &f; });
    riga("titolo", "Creazione archivi programma", "",
         [](Form9 &f) -> QWidget * { return f.findChild<QLabel *>(QStringLiteral("Label7")); });
    riga("apri ordine", "l'ordine delle parole", "",
         [](Form9 &f) -> QWidget * { return f.pulsanteApri(TipoLista::FrasiDaOrdinare); });
    riga("apri componi", "componi   soggetto/predicato/espansione", "",
         [](Form9 &f) -> QWidget * { return f.pulsanteApri(TipoLista::Componi); });
    riga("apri espansioni", "a quale domanda rispondono le espansioni", "",
         [](Form9 &f) -> QWidget * { return f.pulsanteApri(TipoLista::Espansioni); });
    riga("pannello", "L'ordine delle parole", "",
         [](Form9 &f) -> QWidget * { return f.pannelloOrdine(); });
    // The caption the start view gave the panel, not the one it was made with.
    riga("pannello riaperto", "Riconosci il soggetto", "",
         [](Form9 &f) -> QWidget * { return f.pannelloTreParti(); });
    riga("nuovo", "Creo un nuovo file", "",
         [](Form9 &f) -> QWidget * { return f.pannelloOrdine()->pulsanteNuovo(); });
    riga("esistente", "Modifico un file esistente", "",
         [](Form9 &f) -> QWidget * { return f.pannelloOrdine()->pulsanteEsistente(); });
    riga("aiuto", "Istruzioni", "",
         [](Form9 &f) -> QWidget * { return f.pannelloTreParti()->etichettaAiuto(); });
    riga("frase", "Frase", "",
         [](Form9 &f) -> QWidget * { return f.pannelloOrdine()->casella(0); });
    riga("soggetto", "Casella 1", "Inserire il soggetto",
         [](Form9 &f) -> QWidget * { return f.pannelloSoggettoPredicato()->casella(0); });
    // The hint depends on the kind: the middle box asks for the subject because the test opens the
    // panel for Soggetto.
    riga("tre parti, centrale", "Casella 2", "Inserire il soggetto",
         [](Form9 &f) -> QWidget * { return f.pannelloTreParti()->casella(1); });
    riga("barra", "Sfoglia le frasi", "",
         [](Form9 &f) -> QWidget * { return f.pannelloTreParti()->barra(); });
    riga("posizione", "Posizione", "",
         [](Form9 &f) -> QWidget * { return f.pannelloTreParti()->etichettaPosizione(); });
    riga("accetta nuova", "Accetta nuova frase", "",
         [](Form9 &f) -> QWidget * { return f.pannelloTreParti()->pulsanteAccettaNuova(); });
    riga("accetta modifica", "Accetta modifica", "",
         [](Form9 &f) -> QWidget * { return f.pannelloOrdine()->pulsanteAccettaModifica(); });
    riga("salva", "Salva la lista creata", "",
         [](Form9 &f) -> QWidget * { return f.pannelloSoggettoPredicato()->pulsanteSalva(); });
    riga("chiudi", "Chiudi", "",
         [](Form9 &f) -> QWidget * { return f.pannelloTreParti()->pulsanteChiudi(); });
}

// What a screen reader is told about each control.
void tst_Form9::nomiAccessibili()
{
    // The rows on the three-part panel expect the caption and hints of this kind, so another
    // choice here would make them fail.
    PannelloLista *p = apriPannello(TipoLista::Soggetto);
    p->pulsanteNuovo()->click();
    Nomi::verifica(*m_form);
}

// Takes a list all the way round: typed, accepted, saved, compared byte by byte, then read back by
// the loader the exercises use.
void tst_Form9::scriviESalva()
{
    PannelloLista *p = apriPannello(TipoLista::SoggettoPredicato);
    p->pulsanteNuovo()->click();
    QCOMPARE(p->etichettaAiuto()->text(),
             PannelloLista::testoAiuto(TipoLista::SoggettoPredicato, true));
    QVERIFY(p->etichettaAiuto()->text().startsWith(u"Inserisci nella prima casella il soggetto"));
    // The third subject has a comma inside. In the file it must stand in quotes, or "Luca, Marco"
    // would be read back as two fields.
    const QStringList soggetti = {"Il cane", "La mamma", "Luca, Marco", "Il sole", "La nonna"};
    const QStringList predicati = {"abbaia", "prepara la cena", "giocano", "splende", "cucina"};
    for (int i = 0; i < 5; ++i) {
        scrivi(p->casella(0), soggetti.at(i));
        scrivi(p->casella(1), predicati.at(i));
        QTest::mouseClick(p->pulsanteAccettaNuova(), Qt::LeftButton);
        // Accepting clears the boxes and puts the focus back in the first, ready for the next
        // pair.
        QCOMPARE(p->casella(0)->text(), QString());
        QVERIFY(p->casella(0)->hasFocus());
    }
    // Five stored sentences plus the blank row give 6 of 6; the save button shows from the fifth
    // sentence on.
    QCOMPARE(p->etichettaPosizione()->text(), QStringLiteral("frase 6 di 6"));
    QVERIFY(p->pulsanteSalva()->isVisible());
    const QString percorso =
        m_dir->filePath(QStringLiteral("prog/testivorbel/soggettopredicato/nuova.txt"));
    m_dialoghi.risposte << percorso;
    QTest::mouseClick(p->pulsanteSalva(), Qt::LeftButton);
    QCOMPARE(m_dialoghi.chiamate.size(), 1);
    QCOMPARE(m_dialoghi.chiamate.at(0).modo, qint16(FinestraSalva));
    // A list that was never saved has no name to offer.
    QCOMPARE(m_dialoghi.chiamate.at(0).nome, QString());
    QCOMPARE(QDir::cleanPath(m_dialoghi.chiamate.at(0).cartella),
             m_dir->filePath(QStringLiteral("prog/testivorbel/soggettopredicato")));
    QCOMPARE(leggi(percorso), QByteArray("Il cane,abbaia\r\nLa mamma,prepara la cena\r\n"
                                         "\"Luca, Marco\",giocano\r\nIl sole,splende\r\n"
                                         "La nonna,cucina\r\n"));
    QVERIFY(!p->modello().modificato());
    // The list stays in the panel; the next save offers the same file.
    QCOMPARE(p->modello().numeroRighe(), 5);
    // The empty path cancels this second save, whose purpose is to show that the dialog is offered
    // the file just written.
    m_dialoghi.risposte << QString();
    p->pulsanteSalva()->click();
    QCOMPARE(m_dialoghi.chiamate.at(1).nome, percorso);

    // Loaded by the exercise's loader: the same five records, the comma kept.
    QString inUso = percorso;
    // The member pointers tell the loader which field each column fills: the first goes to
    // soggetto, the second to predicato.
    const ListaCaricata l = CaricaLista(inUso, QString(), {&Frase::soggetto, &Frase::predicato});
    QCOMPARE(l.frasi.size(), 5);
    QCOMPARE(l.frasi.at(2).soggetto, QStringLiteral("Luca, Marco"));
    QCOMPARE(l.frasi.at(2).predicato, QStringLiteral("giocano"));
}

void tst_Form9::rifiutoRiportaAlleCaselle()
{
    // After "Non puoi salvare frasi incomplete!" the keys are in the empty box: the teacher's
    // next Tab and blank must not reach "Chiudi" and drop the sentences accepted so far.
    QApplication::setActiveWindow(m_form);
    // With the subject typed and the predicate missing, the empty box is number 1, and that is
    // where the focus must land.
    PannelloLista *p = apriPannello(TipoLista::SoggettoPredicato);
    p->pulsanteNuovo()->click();
    scrivi(p->casella(0), QStringLiteral("La nonna"));
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    p->pulsanteAccettaNuova()->click();
    QTRY_VERIFY(visto->visto);
    // The form's own focusWidget is compared because it holds even if the window is not the active
    // one. The check is repeated for a while, since the focus may move after the box has closed.
    QTRY_COMPARE(m_form->focusWidget(), static_cast<QWidget *>(p->casella(1)));
}

// Three blanks count as an empty sentence. After the refusal the model has no row and the position
// is still 1 of 1.
void tst_Form9::frasiVuoteConMessaggio()
{
    PannelloLista *p = apriPannello(TipoLista::FrasiDaOrdinare);
    p->pulsanteNuovo()->click();
    scrivi(p->casella(0), QStringLiteral("   "));
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    p->pulsanteAccettaNuova()->click();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->testo, QStringLiteral("Non puoi salvare frasi vuote!"));
    QCOMPARE(visto->titolo, QStringLiteral("Lessivo"));
    QCOMPARE(visto->icona, QMessageBox::Critical);
    QCOMPARE(p->modello().numeroRighe(), 0);
    QCOMPARE(p->etichettaPosizione()->text(), QStringLiteral("frase 1 di 1"));
}

// Changes a stored sentence, first wrongly and then properly. Bar values count from 1 while righe
// counts from 0, so value 2 shows the row at index 1, and value 3 is the blank row after two
// sentences.
void tst_Form9::modificaControllata()
{
    PannelloLista *p = apriPannello(TipoLista::SoggettoPredicato);
    p->pulsanteNuovo()->click();
    for (const char *s : {"Il cane", "La mamma"}) {
        scrivi(p->casella(0), QString::fromUtf8(s));
        scrivi(p->casella(1), QStringLiteral("abbaia"));
        p->pulsanteAccettaNuova()->click();
    }
    p->barra()->setValue(2);
    QCOMPARE(p->casella(0)->text(), QStringLiteral("La mamma"));
    QVERIFY(p->pulsanteAccettaModifica()->isVisible());
    QVERIFY(!p->pulsanteAccettaNuova()->isVisible());
    QCOMPARE(p->etichettaPosizione()->text(), QStringLiteral("frase 2 di 3"));
    // Empties the predicate alone, which makes the sentence incomplete: the message differs from
    // the one for an empty sentence.
    scrivi(p->casella(1), QString());
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    p->pulsanteAccettaModifica()->click();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->testo, QStringLiteral("Non puoi salvare frasi incomplete!"));
    // The refused change has not reached the model: the row still reads "abbaia".
    QCOMPARE(p->modello().righe().at(1),
             (QStringList{QStringLiteral("La mamma"), QStringLiteral("abbaia")}));
    scrivi(p->casella(1), QStringLiteral("cucina"));
    p->pulsanteAccettaModifica()->click();
    QCOMPARE(p->modello().righe().at(1),
             (QStringList{QStringLiteral("La mamma"), QStringLiteral("cucina")}));
    // Back on the blank row, the boxes are empty and the button for a new sentence replaces the
    // one for changes.
    p->barra()->setValue(3);
    QCOMPARE(p->casella(0)->text(), QString());
    QVERIFY(p->pulsanteAccettaNuova()->isVisible());
}

// The save button must stay hidden through the first four sentences and appear with the fifth,
// hence the check at each turn against i == 5.
void tst_Form9::cinqueFrasiMostranoSalva()
{
    PannelloLista *p = apriPannello(TipoLista::FrasiDaOrdinare);
    p->pulsanteNuovo()->click();
    for (int i = 1; i <= 5; ++i) {
        scrivi(p->casella(0), QStringLiteral("Frase numero %1").arg(i));
        QTest::keyClick(p->casella(0), Qt::Key_Tab); // the keyboard reaches the button too
        p->pulsanteAccettaNuova()->click();
        QCOMPARE(p->pulsanteSalva()->isVisible(), i == 5);
    }
    QCOMPARE(p->etichettaPosizione()->text(), QStringLiteral("frase 6 di 6"));
}

// Opening a file leaves the view on the blank row after the last sentence: seven lines give
// position, bar value and bar maximum 8. Seven is above the five needed, so saving is offered at
// once.
void tst_Form9::apriFileDiSette()
{
    const QString percorso =
        scriviFixture(m_dir->filePath(QStringLiteral("sette.txt")),
                      "uno\r\ndue\r\ntre\r\nquattro\r\ncinque\r\nsei\r\nsette\r\n");
    PannelloLista *p = apriPannello(TipoLista::FrasiDaOrdinare);
    m_dialoghi.risposte << percorso;
    p->pulsanteEsistente()->click();
    QCOMPARE(m_dialoghi.chiamate.at(0).modo, qint16(FinestraApri));
    QCOMPARE(QDir::cleanPath(m_dialoghi.chiamate.at(0).cartella),
             m_dir->filePath(QStringLiteral("prog/testivorbel/frasi da ordinare")));
    QCOMPARE(p->etichettaPosizione()->text(), QStringLiteral("frase 8 di 8"));
    QCOMPARE(p->casella(0)->text(), QString());
    QVERIFY(p->casella(0)->isVisible());
    QVERIFY(p->pulsanteSalva()->isVisible());
    QCOMPARE(p->etichettaAiuto()->text(),
             PannelloLista::testoAiuto(TipoLista::FrasiDaOrdinare, false));
    QCOMPARE(p->barra()->maximum(), 8);
    QCOMPARE(p->barra()->value(), 8);
    // The save dialog offers the file opened.
    m_dialoghi.risposte << QString();
    p->pulsanteSalva()->click();
    QCOMPARE(m_dialoghi.chiamate.at(1).nome, percorso);
}

// No path is queued, so the open dialog returns an empty one. The editor says that nothing was
// chosen and the panel stays at its start buttons.
void tst_Form9::apriAnnullato()
{
    PannelloLista *p = apriPannello(TipoLista::FrasiDaOrdinare);
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    p->pulsanteEsistente()->click();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->testo, QStringLiteral("Non hai scelto nessuna lista!"));
    QCOMPARE(visto->icona, QMessageBox::Critical);
    QVERIFY(!p->inModifica());
    QVERIFY(!p->casella(0)->isVisible());
}

// A file that cannot be read is told, and the list in the panel stays as it was.
void tst_Form9::apriFallito()
{
    // A sentence is accepted first, so that there is a list to lose when the reading fails.
    PannelloLista *p = apriPannello(TipoLista::FrasiDaOrdinare);
    p->pulsanteNuovo()->click();
    scrivi(p->casella(0), QStringLiteral("Il cane abbaia"));
    p->pulsanteAccettaNuova()->click();
    p->modello().salvato(QStringLiteral("/x.txt")); // nothing unsaved: no question first
    // No file of this name was written, so the open must fail.
    m_dialoghi.risposte << m_dir->filePath(QStringLiteral("sparito.txt"));
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    p->pulsanteEsistente()->click();
    QTRY_VERIFY(visto->visto);
    QVERIFY(visto->testo.startsWith(QStringLiteral("Non è stato possibile aprire il file")));
    QCOMPARE(visto->titolo, QStringLiteral("Lessivo"));
    QCOMPARE(visto->icona, QMessageBox::Critical);
    // The failed read has replaced nothing: the one sentence is there, and the position still
    // counts it plus the blank row.
    QCOMPARE(p->modello().righe(), QList<QStringList>{{QStringLiteral("Il cane abbaia")}});
    QCOMPARE(p->etichettaPosizione()->text(), QStringLiteral("frase 2 di 2"));
}

// An opened list is cut at 500 sentences. From 520 records the message gives both numbers, and the
// position reads 501 of 501: the 500 kept plus the blank row.
void tst_Form9::apriTroppeFrasi()
{
    QByteArray byte;
    for (int i = 0; i < 520; ++i)
        byte += "Il cane,abbaia\r\n";
    m_dialoghi.risposte << scriviFixture(m_dir->filePath(QStringLiteral("lunga.txt")), byte);
    PannelloLista *p = apriPannello(TipoLista::SoggettoPredicato);
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    p->pulsanteEsistente()->click();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->testo,
             QStringLiteral("Il file contiene 520 frasi: sono state caricate solo le prime 500."));
    QCOMPARE(p->etichettaPosizione()->text(), QStringLiteral("frase 501 di 501"));
}

// A save that cannot be written is told; the list stays, to be saved elsewhere.
void tst_Form9::salvataggioFallito()
{
    PannelloLista *p = apriPannello(TipoLista::FrasiDaOrdinare);
    p->pulsanteNuovo()->click();
    // Five sentences are the least that make the save button show.
    for (int i = 1; i <= 5; ++i) {
        scrivi(p->casella(0), QStringLiteral("Frase %1").arg(i));
        p->pulsanteAccettaNuova()->click();
    }
    // The folder "chiavetta" does not exist, so the file cannot be created.
    const QString cartellaMancante = m_dir->filePath(QStringLiteral("chiavetta/tolta.txt"));
    m_dialoghi.risposte << cartellaMancante;
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    p->pulsanteSalva()->click();
    QTRY_VERIFY(visto->visto);
    QVERIFY(visto->testo.startsWith(QStringLiteral("Non è stato possibile salvare la lista")));
    QCOMPARE(visto->titolo, QStringLiteral("Lessivo"));
    QCOMPARE(visto->icona, QMessageBox::Critical);
    // The failure must leave the unsaved mark in place: without it, "Chiudi" would drop the five
    // sentences with no question.
    QVERIFY(p->modello().modificato());
    QCOMPARE(p->modello().numeroRighe(), 5);
    QVERIFY(p->isVisible());
    // Saved elsewhere, it is all there.
    const QString altrove = m_dir->filePath(QStringLiteral("altrove.txt"));
    m_dialoghi.risposte << altrove;
    p->pulsanteSalva()->click();
    QCOMPARE(leggi(altrove), QByteArray("Frase 1\r\nFrase 2\r\nFrase 3\r\nFrase 4\r\nFrase 5\r\n"));
}

// The name "prova.doc" is completed to "prova.doc.txt", a file that already exists. The dialog was
// given the shorter name and could not ask about that file, so the editor must ask before
// replacing it.
void tst_Form9::txtAggiuntoChiedePrimaDiSostituire()
{
    const QString esistente =
        scriviFixture(m_dir->filePath(QStringLiteral("prova.doc.txt")), "vecchia\r\n");
    PannelloLista *p = apriPannello(TipoLista::FrasiDaOrdinare);
    p->pulsanteNuovo()->click();
    for (int i = 1; i <= 5; ++i) {
        scrivi(p->casella(0), QStringLiteral("Frase %1").arg(i));
        p->pulsanteAccettaNuova()->click();
    }
    m_dialoghi.risposte << m_dir->filePath(QStringLiteral("prova.doc"));
    auto visto = rispondiAlMessaggio(QMessageBox::No);
    p->pulsanteSalva()->click();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->icona, QMessageBox::Question);
    QVERIFY(visto->testo.contains(QStringLiteral("prova.doc.txt")));
    QCOMPARE(leggi(esistente), QByteArray("vecchia\r\n"));
    // Nothing may be written under the uncompleted name either.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("prova.doc"))));

    m_dialoghi.risposte << m_dir->filePath(QStringLiteral("prova.doc"));
    visto = rispondiAlMessaggio(QMessageBox::Yes);
    p->pulsanteSalva()->click();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(leggi(esistente),
             QByteArray("Frase 1\r\nFrase 2\r\nFrase 3\r\nFrase 4\r\nFrase 5\r\n"));

    // A name given with ".txt" was asked about by the dialog: no second question.
    m_dialoghi.risposte << esistente;
    visto = rispondiAlMessaggio(QMessageBox::No);
    // Changing the first sentence makes the third save visible in the file, which would otherwise
    // hold the same bytes as before.
    p->barra()->setValue(1);
    scrivi(p->casella(0), QStringLiteral("Frase uno"));
    p->pulsanteAccettaModifica()->click();
    p->pulsanteSalva()->click();
    // No box is expected. The wait gives a wrong one time to appear, and the armed answer would
    // record it.
    QTest::qWait(50);
    QVERIFY(!visto->visto);
    annullaRisposte();
    QVERIFY(leggi(esistente).startsWith("Frase uno\r\n"));
}

void tst_Form9::chiudiChiede()
{
    PannelloLista *p = apriPannello(TipoLista::FrasiDaOrdinare);
    p->pulsanteNuovo()->click();
    // Nothing accepted yet: nothing to lose, no question.
    p->pulsanteChiudi()->click();
    QVERIFY(!p->isVisible());

    // Second part: now one sentence is accepted and not saved, so closing has to ask.
    p = apriPannello(TipoLista::FrasiDaOrdinare);
    p->pulsanteNuovo()->click();
    scrivi(p->casella(0), QStringLiteral("Il cane abbaia"));
    p->pulsanteAccettaNuova()->click();
    auto visto = rispondiAlMessaggio(QMessageBox::No);
    p->pulsanteChiudi()->click();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->titolo, QStringLiteral("Lessivo"));
    QCOMPARE(visto->icona, QMessageBox::Question);
    // No leaves everything in place: the panel, the sentence and the position 2 of 2.
    QVERIFY(p->isVisible());
    QCOMPARE(p->modello().numeroRighe(), 1);
    QCOMPARE(p->etichettaPosizione()->text(), QStringLiteral("frase 2 di 2"));

    visto = rispondiAlMessaggio(QMessageBox::Yes);
    p->pulsanteChiudi()->click();
    QTRY_VERIFY(visto->visto);
    QVERIFY(!p->isVisible());
}

// Both start buttons would replace the list in the panel, so with an unsaved sentence both must
// ask. No keeps the sentence, Yes starts from an empty model.
void tst_Form9::avvioChiede()
{
    PannelloLista *p = apriPannello(TipoLista::Soggetto);
    p->pulsanteNuovo()->click();
    // For this kind the middle box is the subject, and filling it alone is enough for the sentence
    // to be accepted.
    scrivi(p->casella(1), QStringLiteral("Il gatto"));
    p->pulsanteAccettaNuova()->click();
    for (QPushButton *avvio : {p->pulsanteNuovo(), p->pulsanteEsistente()}) {
        auto visto = rispondiAlMessaggio(QMessageBox::No);
        avvio->click();
        QTRY_VERIFY(visto->visto);
        QCOMPARE(visto->icona, QMessageBox::Question);
        QCOMPARE(p->modello().numeroRighe(), 1);
        // After No, the button for an existing file must stop before its dialog, so no call is
        // recorded.
        QVERIFY(m_dialoghi.chiamate.isEmpty());
    }
    auto visto = rispondiAlMessaggio(QMessageBox::Yes);
    p->pulsanteNuovo()->click();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(p->modello().numeroRighe(), 0);
    QCOMPARE(p->etichettaPosizione()->text(), QStringLiteral("frase 1 di 1"));
}

// Leaving can raise two questions in turn: whether to go back to the menu, then whether to drop
// the unsaved sentences. No to either one keeps the form where it is and ritorni at 0.
void tst_Form9::esciConFrasiNonSalvate()
{
    PannelloLista *p = apriPannello(TipoLista::FrasiDaOrdinare);
    p->pulsanteNuovo()->click();
    scrivi(p->casella(0), QStringLiteral("Il cane abbaia"));
    p->pulsanteAccettaNuova()->click();
    auto visto = rispondiAlMessaggio(QMessageBox::No);
    m_form->tornaAlMenu();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->testo, QStringLiteral("Vuoi tornare al menù?"));
    QCOMPARE(m_nav->ritorni, 0);
    // Leaving would drop the accepted sentence: the teacher is asked, and No stays.
    auto visti = rispondiAiMessaggi({QMessageBox::Yes, QMessageBox::No});
    // The answers are used in order, so index 1 belongs to the second box, the one about losing
    // the work.
    m_form->menuBar()->actions().last()->trigger();
    QTRY_VERIFY(visti.at(1)->visto);
    QCOMPARE(visti.at(1)->testo, domandaAbbandono());
    // No is the default button, so pressing Enter by mistake keeps the sentences.
    QCOMPARE(visti.at(1)->predefinito, QMessageBox::No);
    QCOMPARE(m_nav->ritorni, 0);
    QVERIFY(p->inModifica());
    // With Yes to both questions the form goes back, and ritorni counts it once.
    visti = rispondiAiMessaggi({QMessageBox::Yes, QMessageBox::Yes});
    m_form->menuBar()->actions().last()->trigger();
    QTRY_VERIFY(visti.at(1)->visto);
    QCOMPARE(m_nav->ritorni, 1);
    QVERIFY(m_dialoghi.chiamate.isEmpty()); // left without saving
}

void tst_Form9::esciSenzaNullaDaSalvare()
{
    // A list opened and not changed leaves on the one question.
    PannelloLista *p = apriPannello(TipoLista::FrasiDaOrdinare);
    // The list is new and empty, so it holds nothing that could be lost.
    p->pulsanteNuovo()->click();
    // The second answer is there to catch a question that must not come: it has to be still unused
    // at the end.
    auto visti = rispondiAiMessaggi({QMessageBox::Yes, QMessageBox::No});
    m_form->tornaAlMenu();
    QTRY_VERIFY(visti.at(0)->visto);
    QCOMPARE(m_nav->ritorni, 1);
    QVERIFY(!visti.at(1)->visto);
    // Withdraws that second answer, which is still waiting for a box.
    annullaRisposte();
}

// The three-part panel offers a file's name only to the kind that opened it.
void tst_Form9::nomeSoloNelSuoPannello()
{
    // Opens a file as Soggetto, closes it, passes through another panel, then writes a Predicato
    // list in the same three-part panel. A name left behind would offer the subjects' file for a
    // list of predicates.
    const QString soggetti =
        scriviFixture(m_dir->filePath(QStringLiteral("soggetti.txt")), ",Il gatto,dorme\r\n");
    PannelloLista *p = apriPannello(TipoLista::Soggetto);
    m_dialoghi.risposte << soggetti;
    p->pulsanteEsistente()->click();
    // Opened and not changed, so the panel closes without a question.
    p->pulsanteChiudi()->click();
    PannelloLista *sp = apriPannello(TipoLista::SoggettoPredicato);
    sp->pulsanteNuovo()->click();
    sp->pulsanteChiudi()->click();
    p = apriPannello(TipoLista::Predicato);
    // The two kinds share one panel object, which is why the name could be carried over.
    QCOMPARE(p, m_form->pannelloTreParti());
    p->pulsanteNuovo()->click();
    for (int i = 1; i <= 5; ++i) {
        scrivi(p->casella(1), QStringLiteral("mangia %1").arg(i));
        p->pulsanteAccettaNuova()->click();
    }
    m_dialoghi.risposte << QString();
    p->pulsanteSalva()->click();
    // The save offers no name and starts in the folder of the new kind.
    QCOMPARE(m_dialoghi.chiamate.last().nome, QString());
    QCOMPARE(QDir::cleanPath(m_dialoghi.chiamate.last().cartella),
             m_dir->filePath(QStringLiteral("prog/testivorbel/predicato")));
    QCOMPARE(leggi(soggetti), QByteArray(",Il gatto,dorme\r\n"));
}

// Opens a list in three parts, browses it with the mouse and changes one row. The numbers 1 to 8
// in the middle column keep the records apart.
void tst_Form9::trePartiSoggetto()
{
    QByteArray byte;
    for (int i = 1; i <= 8; ++i)
        byte += "Ieri," + QByteArray::number(i) + ",corre\r\n";
    m_dialoghi.risposte << scriviFixture(m_dir->filePath(QStringLiteral("otto.txt")), byte);
    PannelloLista *p = apriPannello(TipoLista::Soggetto);
    p->pulsanteEsistente()->click();
    QCOMPARE(p->etichettaAiuto()->text(), PannelloLista::testoAiuto(TipoLista::Soggetto, true));
    QCOMPARE(p->etichettaPosizione()->text(), QStringLiteral("frase 9 di 9"));
    // In this panel the save button is still hidden right after opening, even with eight
    // sentences, and shows once the bar has moved to a stored one.
    QVERIFY(!p->pulsanteSalva()->isVisible());
    QVERIFY(!p->pulsanteAccettaModifica()->isVisible());
    // A click on the scroll bar's left arrow, as the teacher browses.
    QTest::mouseClick(p->barra(), Qt::LeftButton, {}, QPoint(4, p->barra()->height() / 2));
    // One step back from the blank row 9 reaches the last stored sentence, 8.
    QCOMPARE(p->etichettaPosizione()->text(), QStringLiteral("frase 8 di 9"));
    QVERIFY(p->pulsanteSalva()->isVisible());
    // Bar value 3 is index 2 in righe: after the change that row alone must start with "Oggi" and
    // the other seven with "Ieri".
    p->barra()->setValue(3);
    scrivi(p->casella(0), QStringLiteral("Oggi"));
    p->pulsanteAccettaModifica()->click();
    const QList<QStringList> righe = p->modello().righe();
    for (int i = 0; i < 8; ++i)
        QCOMPARE(righe.at(i).at(0), i == 2 ? QStringLiteral("Oggi") : QStringLiteral("Ieri"));
    // With Soggetto the outer box asks for the predicate and the middle one for the subject.
    QCOMPARE(p->casella(0)->toolTip(), QStringLiteral("Inserire il predicato"));
    QCOMPARE(p->casella(1)->toolTip(), QStringLiteral("Inserire il soggetto"));
}

void tst_Form9::carattereRifiutato()
{
    PannelloLista *p = apriPannello(TipoLista::SoggettoPredicato);
    p->pulsanteNuovo()->click();
    p->casella(0)->setText(QStringLiteral("Il sole \u2600"));
    p->casella(1)->setText(QStringLiteral("splende"));
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    p->pulsanteAccettaNuova()->click();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->testo,
             QStringLiteral("Il carattere \"\u2600\" non può essere salvato nella lista."));
    QCOMPARE(p->modello().numeroRighe(), 0);
}

// Column riga picks the row to edit: 0 stays on the blank row, 1 goes to the stored sentence. The
// last two cases must not ask: one types again the text already stored, the other types nothing
// but blanks.
void tst_Form9::chiudiConTestoNonAccettato_data()
{
    QTest::addColumn<TipoLista>("tipo");
    QTest::addColumn<int>("riga"); // 0: the new row
    QTest::addColumn<int>("casella");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("chiede");
    QTest::newRow("ordine, nuova frase")
        << TipoLista::FrasiDaOrdinare << 0 << 0 << "Il cane abbaia" << true;
    QTest::newRow("predicato della nuova frase")
        << TipoLista::SoggettoPredicato << 0 << 1 << "abbaia" << true;
    QTest::newRow("tre parti, frase cambiata")
        << TipoLista::Soggetto << 1 << 2 << "sul tappeto" << true;
    QTest::newRow("frase riscritta uguale")
        << TipoLista::SoggettoPredicato << 1 << 1 << "abbaia" << false;
    QTest::newRow("solo spazi") << TipoLista::FrasiDaOrdinare << 0 << 0 << "   " << false;
}

// Typed but not accepted is unsaved work too: "Chiudi" asks the same question before dropping it.
void tst_Form9::chiudiConTestoNonAccettato()
{
    QFETCH(TipoLista, tipo);
    QFETCH(int, riga);
    QFETCH(int, casella);
    QFETCH(QString, testo);
    QFETCH(bool, chiede);
    // One stored sentence of the right shape for each kind. In the two-part list the predicate is
    // "abbaia", the same word that the unchanged case types again.
    const QByteArray byte = tipo == TipoLista::FrasiDaOrdinare ? QByteArray("Il cane abbaia\r\n")
                            : tipo == TipoLista::SoggettoPredicato
                                ? QByteArray("Il cane,abbaia\r\n")
                                : QByteArray("Ieri,il gatto,dorme\r\n");
    m_dialoghi.risposte << scriviFixture(m_dir->filePath(QStringLiteral("l.txt")), byte);
    PannelloLista *p = apriPannello(tipo);
    p->pulsanteEsistente()->click();
    // Opening a file already leaves the view on the blank row, so the bar is moved just for a
    // stored sentence.
    if (riga > 0)
        p->barra()->setValue(riga);
    scrivi(p->casella(casella), testo);
    // The model has no unsaved change, so a question can come from nothing but the text in the
    // boxes.
    QVERIFY(!p->modello().modificato());

    auto visto = rispondiAlMessaggio(QMessageBox::No);
    p->pulsanteChiudi()->click();
    if (!chiede) {
        // Waits for a box that should not appear, then withdraws the unused answer before checking
        // that the panel has closed.
        QTest::qWait(50);
        annullaRisposte();
        QVERIFY(!visto->visto);
        QVERIFY(!p->isVisible());
        return;
    }
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->testo, domandaAbbandono());
    QCOMPARE(visto->icona, QMessageBox::Question);
    QCOMPARE(visto->predefinito, QMessageBox::No);
    QVERIFY(p->isVisible());
    // No returns to the panel with the typed text still in its box.
    QCOMPARE(p->casella(casella)->text(), testo);
    visto = rispondiAlMessaggio(QMessageBox::Yes);
    p->pulsanteChiudi()->click();
    QTRY_VERIFY(visto->visto);
    QVERIFY(!p->isVisible());
}

// A file that ends in a blank line opens without an empty sentence and is saved without one.
void tst_Form9::righeVuoteNonSalvate()
{
    // The file is these five lines plus a blank one. The position after opening is 6 of 6, five
    // sentences and the new row, so the blank line has not been counted.
    const QByteArray cinque = "Il cane,abbaia\r\nLa mamma,cucina\r\nIl sole,splende\r\n"
                              "Luca,gioca\r\nLa nonna,legge\r\n";
    const QString percorso =
        scriviFixture(m_dir->filePath(QStringLiteral("cinque.txt")), cinque + "\r\n");
    // The same path twice: once for the open dialog, once for the save dialog.
    m_dialoghi.risposte << percorso << percorso;
    PannelloLista *p = apriPannello(TipoLista::SoggettoPredicato);
    p->pulsanteEsistente()->click();
    QCOMPARE(p->etichettaPosizione()->text(), QStringLiteral("frase 6 di 6"));
    p->pulsanteSalva()->click();
    // The file is back to exactly five lines. No answer was armed, since saving over the opened
    // file, unchanged on disk, asks nothing.
    QCOMPARE(leggi(percorso), cinque);
}

// A list read from a UTF-16 file may hold what Windows-1252 cannot: the save names the sentence
// and asks for no file name.
void tst_Form9::caratteriNominatiAlSalvataggio()
{
    // FF FE is the mark that opens a little-endian UTF-16 file.
    QByteArray byte = "\xFF\xFE";
    for (const char16_t *riga :
         {u"Il cane,abbaia\r\n", u"La mamma,cucina\r\n", u"La gita,a Bra\u0219ov\r\n",
          u"Luca,gioca\r\n", u"La nonna,legge\r\n", u"Il sole,splende\r\n"})
        for (const char16_t *c = riga; *c; ++c)
            byte += QByteArray(1, char(*c & 0xFF)) + QByteArray(1, char(*c >> 8));
    const QString percorso = scriviFixture(m_dir->filePath(QStringLiteral("unicode.txt")), byte);
    m_dialoghi.risposte << percorso;
    PannelloLista *p = apriPannello(TipoLista::SoggettoPredicato);
    p->pulsanteEsistente()->click();
    // The third line holds the character. It is shown correctly in the box, so the reading is not
    // where it is refused.
    p->barra()->setValue(3);
    QCOMPARE(p->casella(1)->text(), QStringLiteral("a Bra\u0219ov"));
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    p->pulsanteSalva()->click();
    QTRY_VERIFY(visto->visto);
    // The message counts sentences from 1, as the bar does, so the teacher can go straight to
    // number 3.
    QCOMPARE(visto->testo,
             QStringLiteral("La frase 3 contiene il carattere \"\u0219\", che non può essere "
                            "salvato nella lista: correggila e salva di nuovo."));
    QCOMPARE(visto->icona, QMessageBox::Critical);
    QCOMPARE(m_dialoghi.chiamate.size(), 1); // the open dialog only
    // The file keeps its UTF-16 bytes, as nothing was written.
    QCOMPARE(leggi(percorso), byte);
}

namespace {
// Builds numbered records, so a shorter list is the exact beginning of a longer one: listaDi(500)
// equals the first 500 lines of listaDi(520). The tests on cut lists compare files this way.
QByteArray listaDi(int quante)
{
    QByteArray byte;
    for (int i = 1; i <= quante; ++i)
        byte += "Il cane " + QByteArray::number(i) + ",abbaia\r\n";
    return byte;
}
} // namespace

// A list cut to 500 at opening, saved over its own file: the teacher is told that the rest would
// go, and "No" brings back the dialog for another name.
void tst_Form9::troncataSalvataSuSeStessa()
{
    // The file has 20 records more than the editor keeps.
    const QString percorso =
        scriviFixture(m_dir->filePath(QStringLiteral("lunga.txt")), listaDi(520));
    m_dialoghi.risposte << percorso;
    PannelloLista *p = apriPannello(TipoLista::SoggettoPredicato);
    // Answers the notice, shown at opening, that just the first 500 were loaded.
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    p->pulsanteEsistente()->click();
    QTRY_VERIFY(visto->visto);

    // The first path answers the save. No brings the dialog back, and the empty path then cancels
    // it.
    m_dialoghi.risposte << percorso << QString();
    visto = rispondiAlMessaggio(QMessageBox::No);
    p->pulsanteSalva()->click();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->icona, QMessageBox::Question);
    // The question is given the total and the loss: 520 in the file, 500 in the panel, so 20 would
    // go.
    QCOMPARE(visto->testo, domandaFrasiPerse(percorso, 520, 20));
    QVERIFY(visto->testo.contains(QStringLiteral("520 frasi")));
    QVERIFY(visto->testo.contains(QStringLiteral("le altre 20 saranno tolte dal file")));
    QCOMPARE(m_dialoghi.chiamate.size(), 3); // open, save, save again for another name
    QCOMPARE(m_dialoghi.chiamate.last().nome, percorso);
    // Cancelling has left all 520 records on disk, and the list still belongs to the same file.
    QCOMPARE(leggi(percorso), listaDi(520));
    QCOMPARE(p->modello().NomeFileLista(), percorso);

    // Same save again, this time with Yes: the file is cut to 500 records, and one more dialog
    // call makes four.
    m_dialoghi.risposte << percorso;
    visto = rispondiAlMessaggio(QMessageBox::Yes);
    p->pulsanteSalva()->click();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(leggi(percorso), listaDi(500));
    QCOMPARE(m_dialoghi.chiamate.size(), 4);

    // The file now holds what the editor shows: nothing more to lose, no question.
    m_dialoghi.risposte << percorso;
    // Armed to catch a question that should not come back after the cut has been written.
    visto = rispondiAlMessaggio(QMessageBox::No);
    p->pulsanteSalva()->click();
    QTest::qWait(50);
    annullaRisposte();
    QVERIFY(!visto->visto);
    // The save dialog itself still opens each time; just the question is gone.
    QCOMPARE(m_dialoghi.chiamate.size(), 5);
}

// Saving the cut list under another name takes nothing away from the long file, so it must raise
// no question. Afterwards the new file has 500 records and the old one still has 520.
void tst_Form9::troncataSalvataAltrove()
{
    const QString lunga = scriviFixture(m_dir->filePath(QStringLiteral("lunga.txt")), listaDi(520));
    const QString altrove = m_dir->filePath(QStringLiteral("prime500.txt"));
    m_dialoghi.risposte << lunga;
    PannelloLista *p = apriPannello(TipoLista::SoggettoPredicato);
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    p->pulsanteEsistente()->click();
    QTRY_VERIFY(visto->visto);
    m_dialoghi.risposte << altrove;
    visto = rispondiAlMessaggio(QMessageBox::No);
    p->pulsanteSalva()->click();
    QTest::qWait(50);
    annullaRisposte();
    QVERIFY(!visto->visto);
    QCOMPARE(leggi(altrove), listaDi(500));
    QCOMPARE(leggi(lunga), listaDi(520));
}

// True answers Yes and writes over the changed file; false answers No and gives another name.
void tst_Form9::fileCambiatoSulDisco_data()
{
    QTest::addColumn<bool>("sostituisci");
    QTest::newRow("sostituito") << true;
    QTest::newRow("salvato con un altro nome") << false;
}

// Written over by someone else since it was opened: asked before the colleague's work goes.
void tst_Form9::fileCambiatoSulDisco()
{
    QFETCH(bool, sostituisci);
    // Six sentences, enough for the save button to show.
    const QString percorso = scriviFixture(m_dir->filePath(QStringLiteral("sei.txt")), listaDi(6));
    const QString altrove = m_dir->filePath(QStringLiteral("mia.txt"));
    m_dialoghi.risposte << percorso;
    PannelloLista *p = apriPannello(TipoLista::SoggettoPredicato);
    p->pulsanteEsistente()->click();
    // Seven records instead of six, so the file on disk no longer matches the one that was opened.
    const QByteArray collega = listaDi(7);
    scriviFixture(percorso, collega);

    // The second path is used just after No, when the dialog comes back. After Yes it stays in the
    // queue.
    m_dialoghi.risposte << percorso << altrove;
    auto visto = rispondiAlMessaggio(sostituisci ? QMessageBox::Yes : QMessageBox::No);
    p->pulsanteSalva()->click();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->icona, QMessageBox::Question);
    QCOMPARE(visto->testo, domandaCambiato(percorso));
    // Yes leaves the six records of the panel in the file, No leaves the colleague's seven.
    QCOMPARE(leggi(percorso), sostituisci ? listaDi(6) : collega);
    // After Yes the other file must not exist, which leggi reports as "<manca>".
    QCOMPARE(leggi(altrove), sostituisci ? QByteArray("<manca>") : listaDi(6));

    // Saved by the editor itself since, the file asks nothing more.
    m_dialoghi.risposte.clear();
    // The queue had to be cleared first: after Yes it still held the other path, which would have
    // been returned here. The save now goes to the file the editor wrote last.
    m_dialoghi.risposte << (sostituisci ? percorso : altrove);
    visto = rispondiAlMessaggio(QMessageBox::No);
    p->pulsanteSalva()->click();
    QTest::qWait(50);
    annullaRisposte();
    QVERIFY(!visto->visto);
}

// One name comes without an extension and one with it. The second character lies beyond U+FFFF and
// takes two UTF-16 units, so the message must show the pair as one character and not split it.
void tst_Form9::nomeNonUsabile_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("caratteri");
    QTest::newRow("file") << QStringLiteral("gita a Bra\u0219ov") << QStringLiteral("\u0219");
    QTest::newRow("fuori dal piano base")
        << QStringLiteral("gite \U0001F600.txt") << QStringLiteral("\U0001F600");
}

// A list saved under a name the exercises refuse could never be put to use: refused at once,
// and the dialog comes back with the name to change.
void tst_Form9::nomeNonUsabile()
{
    QFETCH(QString, nome);
    QFETCH(QString, caratteri);
    PannelloLista *p = apriPannello(TipoLista::FrasiDaOrdinare);
    p->pulsanteNuovo()->click();
    for (int i = 1; i <= 5; ++i) {
        scrivi(p->casella(0), QStringLiteral("Frase %1").arg(i));
        p->pulsanteAccettaNuova()->click();
    }
    const QString rifiutato = m_dir->filePath(nome);
    const QString buono = m_dir->filePath(QStringLiteral("gita.txt"));
    // The refused name answers the first dialog, the good one the dialog that comes back.
    m_dialoghi.risposte << rifiutato << buono;
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    p->pulsanteSalva()->click();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->icona, QMessageBox::Critical);
    QCOMPARE(visto->testo, messaggioNomeNonUsabile(caratteri));
    QVERIFY(visto->testo.startsWith(
        QStringLiteral("Il nome scelto o una sua cartella contiene caratteri che il programma non "
                       "può usare: ")));
    QCOMPARE(m_dialoghi.chiamate.size(), 2);
    // The dialog comes back with the refused name as completaTxt leaves it, so the teacher
    // corrects it without typing it all again.
    QCOMPARE(m_dialoghi.chiamate.last().nome, ModelloEditor::completaTxt(rifiutato));
    // Looks for anything left under either refused name. The good name "gita.txt" matches neither
    // pattern, so the list must be empty.
    QVERIFY(
        QDir(m_dir->path()).entryList({QStringLiteral("gite*"), QStringLiteral("*ov*")}).isEmpty());
    // The five sentences have survived the refusal and are all in the file with the good name.
    QCOMPARE(leggi(buono), QByteArray("Frase 1\r\nFrase 2\r\nFrase 3\r\nFrase 4\r\nFrase 5\r\n"));
}

// Provides main and the QApplication the widgets need. The moc file is included after it because
// the Q_OBJECT class lives in this source.
QTEST_MAIN(tst_Form9)
#include "tst_form9.moc"
