// The editors with the check of the teacher's Italian: off until the teacher turns it on; then
// the boxes underline as the teacher types, offer suggestions, "Ignora" and "Aggiungi al
// dizionario", and "Controlla la lista" lists the findings and shows the sentence chosen.

#include "core/statoapplicazione.h"
#include "editors/casellaortografica.h"
#include "editors/controlloitaliano.h"
#include "editors/elencorilievi.h"
#include "editors/form10.h"
#include "editors/form9.h"
#include "editors/impostazionieditor.h"
#include "editors/ortografialista.h"
#include "editors/pannellolista.h"
#include "helpers/dialoghi.h"
#include "lists/testo.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// Typed key by key, as a teacher types; letters with an accent as a keyboard sends them.
void scrivi(QWidget *w, const QString &testo)
{
    // One event per character, so the box checks its text at each key and not once at the end. The
    // char form of keyClick() is for ASCII; a letter such as è is sent as the text of an event
    // with no known key.
    for (const QChar c : testo) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QStringList sottolineate(QLineEdit *casella)
{
    QStringList p;
    // The cast is not checked at run time: the box passed in must really be a CasellaOrtografica.
    // The list is the one the box holds at that moment, so it shows what is underlined.
    for (const auto &s : static_cast<CasellaOrtografica *>(casella)->sconosciute())
        p.append(s.parola);
    return p;
}

QAction *azione(QMenu *menu, const QString &testo)
{
    // Compares the whole text and gives null when no entry has it, so a caller that triggers the
    // result at once relies on the entry being there.
    for (QAction *a : menu->actions())
        if (a->text() == testo)
            return a;
    return nullptr;
}

QStringList suggerimenti(QMenu *menu)
{
    // Suggestions are told from the other entries by their object name, since their text can be
    // any word.
    QStringList s;
    for (QAction *a : menu->actions())
        if (a->objectName() == QLatin1String("suggerimento"))
            s.append(a->text());
    return s;
}

// The next popup menu, given to `agisci`, which must close it.
void quandoAppareMenu(std::function<void(QMenu *)> agisci)
{
    // To be called before the menu is opened. An open menu runs its own event loop and holds up
    // the test, but timers still fire there, so the waiting is done by a timer.
    auto *t = new QTimer(qApp);
    t->setInterval(10);
    // The lambda is not mutable and holds copies, so the count lives behind a shared pointer. 500
    // turns of 10 ms make about five seconds.
    auto resta = std::make_shared<int>(500);
    QObject::connect(t, &QTimer::timeout, qApp, [t, agisci, resta] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            // Stopped before `agisci` runs: events handled in there could otherwise fire the timer
            // again and give it the same menu twice.
            t->stop();
            t->deleteLater();
            agisci(menu);
        } else if (--*resta <= 0) {
            // Gives up without failing. The test has to notice by itself, for example because the
            // list the menu should have filled is still empty.
            t->stop();
            t->deleteLater();
        }
    });
    t->start();
}
} // namespace

class tst_EditorItaliano : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void spentoComePrima();
    void accesoSottolineaMentreScrive();
    void suggerimentoScelto();
    void tastoF7EIgnora();
    void tastoMenu();
    void sceltaNonScrivibile();
    void aggiungiAlDizionario();
    void dizionarioNonScrivibile();
    void controllaLaLista();
    void vaiConTestoNonAccettato();
    void senzaDizionarioDettoUnaVolta();
    void form10();

  private:
    PannelloLista *nuovaLista(TipoLista tipo);
    void accetta(PannelloLista *p, const QStringList &campi);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<StatoApplicazione> m_stato;
    // The form works on *m_stato, so cleanup() deletes it before the next init() replaces the
    // state. The QPointer turns null if the form has already gone, and the delete then does
    // nothing.
    QPointer<Form9> m_form;
};

void tst_EditorItaliano::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The second path is the settings folder, with its slash at the end. The tests look there for
    // lessivo-editor.ini and lessivo-dizionario.txt, so each test starts without either.
    m_stato = std::make_unique<StatoApplicazione>(m_dir->filePath(QStringLiteral("prog")),
                                                  m_dir->path() + u'/');
    m_form = new Form9(*m_stato);
    m_form->resize(1024, 768);
    m_form->show();
    // The tests ask for isVisible(), the focus and open menus, which mean little before the window
    // is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void tst_EditorItaliano::cleanup()
{
    annullaRisposte();
    delete m_form;
}

PannelloLista *tst_EditorItaliano::nuovaLista(TipoLista tipo)
{
    m_form->pulsanteApri(tipo)->click();
    // The first two kinds have a panel each and any other kind falls to the three-part one.
    // Expansions are edited in Form10, so that kind is not for this helper.
    PannelloLista *p = tipo == TipoLista::FrasiDaOrdinare     ? m_form->pannelloOrdine()
                       : tipo == TipoLista::SoggettoPredicato ? m_form->pannelloSoggettoPredicato()
                                                              : m_form->pannelloTreParti();
    p->pulsanteNuovo()->click();
    return p;
}

void tst_EditorItaliano::accetta(PannelloLista *p, const QStringList &campi)
{
    // The text is set whole, not typed, and the button then stores the sentence. `campi` must not
    // hold more items than the panel has boxes.
    for (int i = 0; i < campi.size(); ++i)
        p->casella(i)->setText(campi.at(i));
    p->pulsanteAccettaNuova()->click();
}

void tst_EditorItaliano::spentoComePrima()
{
    QVERIFY(!m_form->casellaControllo()->isChecked());
    PannelloLista *p = nuovaLista(TipoLista::FrasiDaOrdinare);
    scrivi(p->casella(0), QStringLiteral("Il gatoo dorme"));
    // Off means that the box holds no unknown word at all, even with "gatoo" in it.
    QVERIFY(sottolineate(p->casella(0)).isEmpty());
    QVERIFY(!p->pulsanteControlla()->isVisible());
    // F7 is no key of the box's then: nothing opens, the text stays.
    QTest::keyClick(p->casella(0), Qt::Key_F7);
    QCOMPARE(p->casella(0)->text(), QStringLiteral("Il gatoo dorme"));
    // Nothing written in the settings folder.
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
}

void tst_EditorItaliano::accesoSottolineaMentreScrive()
{
    QTest::mouseClick(m_form->casellaControllo(), Qt::LeftButton);
    QVERIFY(m_form->casellaControllo()->isChecked());
    // The choice is written as soon as the box is ticked, not when the editor closes.
    QCOMPARE(Testo::leggiFile(m_dir->filePath(QStringLiteral("lessivo-editor.ini"))).value(),
             QByteArray("ControlloItaliano=1\r\n"));
    PannelloLista *p = nuovaLista(TipoLista::SoggettoPredicato);
    QVERIFY(p->pulsanteControlla()->isVisible());
    scrivi(p->casella(0), QStringLiteral("Il gatoo"));
    QCOMPARE(sottolineate(p->casella(0)), QStringList{"gatoo"});
    // The underline cannot be heard, so the same words are in the description that a screen reader
    // uses. It must be emptied once the word is right, as checked below.
    QCOMPARE(p->casella(0)->accessibleDescription(),
             QStringLiteral("Parole da controllare: gatoo"));
    // Two letters go, "Il gatoo" becomes "Il gat", and the "to" typed next makes "Il gatto": the
    // underline has to follow each change of the text.
    QTest::keyClick(p->casella(0), Qt::Key_Backspace);
    QTest::keyClick(p->casella(0), Qt::Key_Backspace);
    scrivi(p->casella(0), QStringLiteral("to"));
    QVERIFY(sottolineate(p->casella(0)).isEmpty());
    QVERIFY(p->casella(0)->accessibleDescription().isEmpty());
    scrivi(p->casella(1), QStringLiteral("mangia sotto l'alberro"));
    QCOMPARE(sottolineate(p->casella(1)), QStringList{"alberro"});
    // Still a one-line box with its keys: Enter adds no line, Tab goes to the next box.
    QTest::keyClick(p->casella(1), Qt::Key_Return);
    QCOMPARE(p->casella(1)->text(), QStringLiteral("mangia sotto l'alberro"));

    // Turned off: every box of the panel drops the underline at once, and the button goes.
    m_form->pulsanteApri(TipoLista::SoggettoPredicato); // the start view stays behind the panel
    m_form->casellaControllo()->setChecked(false);
    QVERIFY(sottolineate(p->casella(1)).isEmpty());
    QVERIFY(!p->pulsanteControlla()->isVisible());
    QCOMPARE(Testo::leggiFile(m_dir->filePath(QStringLiteral("lessivo-editor.ini"))).value(),
             QByteArray("ControlloItaliano=0\r\n"));

    // The choice is the next editor's too.
    m_form->casellaControllo()->setChecked(true);
    // A second editor on the same state finds the choice without anybody ticking its box.
    Form9 altro(*m_stato);
    QVERIFY(altro.casellaControllo()->isChecked());
}

void tst_EditorItaliano::suggerimentoScelto()
{
    m_form->casellaControllo()->setChecked(true);
    PannelloLista *p = nuovaLista(TipoLista::FrasiDaOrdinare);
    scrivi(p->casella(0), QStringLiteral("Il cane abbaia perchè ha fame"));
    QCOMPARE(sottolineate(p->casella(0)), QStringList{"perchè"});
    auto *casella = static_cast<CasellaOrtografica *>(p->casella(0));
    // Position 17 is inside "perchè", which takes 15 to 20. The menu is made but not shown, and
    // the caller has to delete it, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(casella->menuPer(17));
    const QStringList proposte = suggerimenti(menu.get());
    QVERIFY(proposte.contains(QStringLiteral("perché")));
    QVERIFY(proposte.size() <= 5);
    QVERIFY(azione(menu.get(), QStringLiteral("Ignora")));
    QVERIFY(azione(menu.get(), QStringLiteral("Aggiungi al dizionario")));
    // The line edit's own entries stay below.
    QVERIFY(menu->actions().size() > proposte.size() + 4);
    azione(menu.get(), QStringLiteral("perché"))->trigger();
    // Only the word is replaced; the text on both sides stays.
    QCOMPARE(casella->text(), QStringLiteral("Il cane abbaia perché ha fame"));
    QVERIFY(casella->sconosciute().isEmpty());
    // Through the box's own editing: undone by its undo.
    QTest::keyClick(casella, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(casella->text(), QStringLiteral("Il cane abbaia perchè ha fame"));
    // Nothing stored by the choice: the sentence is accepted by the teacher.
    QCOMPARE(p->modello().numeroRighe(), 0);
    // A word that is right has only the line edit's menu.
    std::unique_ptr<QMenu> semplice(casella->menuPer(3));
    QVERIFY(!azione(semplice.get(), QStringLiteral("Ignora")));
}

void tst_EditorItaliano::tastoF7EIgnora()
{
    m_form->casellaControllo()->setChecked(true);
    PannelloLista *p = nuovaLista(TipoLista::SoggettoPredicato);
    scrivi(p->casella(0), QStringLiteral("Il gatto Fuffi"));
    scrivi(p->casella(1), QStringLiteral("gioca con Fuffi"));
    QCOMPARE(sottolineate(p->casella(1)), QStringList{"Fuffi"});
    p->casella(0)->setFocus();
    // The cursor stands at the start, far from the unknown word, so F7 has to look ahead for it:
    // "Fuffi" begins at 9.
    p->casella(0)->setCursorPosition(0);
    QStringList visti;
    quandoAppareMenu([&visti](QMenu *menu) {
        for (QAction *a : menu->actions())
            visti.append(a->text());
        // The entry is looked up before the menu closes and triggered after it. The menu still
        // exists at that point, because the key press that opened it has not returned yet.
        QAction *ignora = azione(menu, QStringLiteral("Ignora"));
        menu->close();
        ignora->trigger();
    });
    QTest::keyClick(p->casella(0), Qt::Key_F7);
    QVERIFY(visti.contains(QStringLiteral("Ignora")));
    // F7 selected the word its menu is for.
    QCOMPARE(p->casella(0)->selectedText(), QStringLiteral("Fuffi"));
    // Ignored in this list, in every box.
    QVERIFY(sottolineate(p->casella(0)).isEmpty());
    // The ignored words belong to the list and not to the box: the choice made in the first box
    // clears the second too.
    QVERIFY(sottolineate(p->casella(1)).isEmpty());
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("lessivo-dizionario.txt"))));
    // Another list: nothing ignored any more.
    p->casella(0)->clear();
    p->casella(1)->clear();
    // A new list forgets the ignored words, so "Fuffi" is underlined again just below.
    p->pulsanteNuovo()->click();
    scrivi(p->casella(0), QStringLiteral("Fuffi"));
    QCOMPARE(sottolineate(p->casella(0)), QStringList{"Fuffi"});
}

// The keyboard's menu key opens the menu of the word at the cursor, suggestions first.
void tst_EditorItaliano::tastoMenu()
{
    m_form->casellaControllo()->setChecked(true);
    PannelloLista *p = nuovaLista(TipoLista::FrasiDaOrdinare);
    scrivi(p->casella(0), QStringLiteral("Il gatto va in citta"));
    // "citta" takes 15 to 19, so the cursor is inside it.
    p->casella(0)->setCursorPosition(18);
    QStringList visti;
    quandoAppareMenu([&visti](QMenu *menu) {
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                visti.append(a->text());
        menu->close();
    });
    const QPoint qui(10, 10);
    // The event says it comes from the keyboard, and its point lies near the left edge, away from
    // "citta". The word must therefore be chosen by the cursor and not by the point, or the first
    // entry would not be "città".
    QContextMenuEvent evento(QContextMenuEvent::Keyboard, qui, p->casella(0)->mapToGlobal(qui));
    QApplication::sendEvent(p->casella(0), &evento);
    QVERIFY(!visti.isEmpty());
    QCOMPARE(visti.first(), QStringLiteral("città"));
    QVERIFY(visti.contains(QStringLiteral("Aggiungi al dizionario")));
}

// The choice cannot be kept: said, and it holds for this run.
void tst_EditorItaliano::sceltaNonScrivibile()
{
    // A folder with the name of the settings file, and another inside it, so the file cannot be
    // opened for writing.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("lessivo-editor.ini/x"))));
    // Prepared before the box is ticked, since a message box holds up the call that opens it until
    // somebody answers.
    const auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    m_form->casellaControllo()->setChecked(true);
    QVERIFY(visto->visto);
    QCOMPARE(visto->icona, QMessageBox::Critical);
    QVERIFY(visto->testo.startsWith(
        QStringLiteral("Non è stato possibile ricordare la scelta per le prossime volte.")));
    PannelloLista *p = nuovaLista(TipoLista::FrasiDaOrdinare);
    // The failed write does not undo the choice: the panel opened afterwards has its check button.
    QVERIFY(p->pulsanteControlla()->isVisible());
}

void tst_EditorItaliano::aggiungiAlDizionario()
{
    m_form->casellaControllo()->setChecked(true);
    PannelloLista *p = nuovaLista(TipoLista::FrasiDaOrdinare);
    scrivi(p->casella(0), QStringLiteral("Il gatto Fuffi dorme"));
    auto *casella = static_cast<CasellaOrtografica *>(p->casella(0));
    // Position 10 is inside "Fuffi", which takes 9 to 13.
    std::unique_ptr<QMenu> menu(casella->menuPer(10));
    azione(menu.get(), QStringLiteral("Aggiungi al dizionario"))->trigger();
    QVERIFY(casella->sconosciute().isEmpty());
    // Written at once, one word to a line, in the file that the whole school shares.
    QCOMPARE(Testo::leggiFile(m_dir->filePath(QStringLiteral("lessivo-dizionario.txt"))).value(),
             QByteArray("Fuffi\n"));
    // The other panels and the expansion editor know it too.
    m_form->pannelloOrdine()->hide();
    PannelloLista *tre = nuovaLista(TipoLista::Componi);
    scrivi(tre->casella(0), QStringLiteral("Fuffi"));
    QVERIFY(sottolineate(tre->casella(0)).isEmpty());
    // A different editor with its own boxes, built on the same state: it has to know the word
    // although it was added in Form9.
    Form10 espansioni(*m_stato);
    espansioni.creaNuovoFile();
    scrivi(espansioni.casellaFraseMinima(), QStringLiteral("Fuffi dorme"));
    QVERIFY(sottolineate(espansioni.casellaFraseMinima()).isEmpty());
}

void tst_EditorItaliano::dizionarioNonScrivibile()
{
    m_form->casellaControllo()->setChecked(true);
    PannelloLista *p = nuovaLista(TipoLista::FrasiDaOrdinare);
    // A folder where the file should be: the write fails.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("lessivo-dizionario.txt/x"))));
    scrivi(p->casella(0), QStringLiteral("Il gatto Fuffi dorme"));
    auto *casella = static_cast<CasellaOrtografica *>(p->casella(0));
    std::unique_ptr<QMenu> menu(casella->menuPer(10));
    const auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    azione(menu.get(), QStringLiteral("Aggiungi al dizionario"))->trigger();
    QVERIFY(visto->visto);
    QCOMPARE(visto->icona, QMessageBox::Critical);
    QVERIFY(visto->testo.startsWith(
        QStringLiteral("Non è stato possibile aggiungere la parola al dizionario della scuola")));
    // The word is still underlined. Had it been accepted in memory only, the teacher would believe
    // it was in the school's dictionary.
    QCOMPARE(sottolineate(casella), QStringList{"Fuffi"});
}

void tst_EditorItaliano::controllaLaLista()
{
    m_form->casellaControllo()->setChecked(true);
    PannelloLista *p = nuovaLista(TipoLista::SoggettoPredicato);
    // Three sentences made for three findings: the first is right, the second has a small initial
    // and "mella", the third repeats the first but for its last mark.
    accetta(p, {"Il cane", "abbaia."});
    accetta(p, {"il gatto", "mangia la mella."});
    accetta(p, {"Il cane", "abbaia!"});
    const QList<QStringList> prima = p->modello().righe();
    QStringList righe;
    bool ortografia = false;
    quandoAppareDialogo([&](QWidget *w) {
        auto *elenco = qobject_cast<ElencoRilievi *>(w);
        // A failed check in here leaves only the lambda, not the test. `ortografia` starts false
        // and is set further on, so the check after the click fails if the lambda stopped early or
        // never ran.
        QVERIFY(elenco);
        QCOMPARE(elenco->windowTitle(), QStringLiteral("Controlla la lista"));
        ortografia = !elenco->riepilogo()->text().contains(ElencoRilievi::testoSenzaOrtografia());
        for (int i = 0; i < elenco->elenco()->count(); ++i)
            righe.append(elenco->elenco()->item(i)->text());
        // The row is found by its text, not by a fixed number. If the text is not there, indexOf()
        // gives -1 and no row is chosen.
        elenco->elenco()->setCurrentRow(int(righe.indexOf(
            QStringLiteral("Frase 2: «mella»: una parola che il dizionario non conosce."))));
        elenco->pulsanteVai()->click();
    });
    p->pulsanteControlla()->click();
    QVERIFY(ortografia);
    QCOMPARE(righe, (QStringList{"Frase 2: «mella»: una parola che il dizionario non conosce.",
                                 "Frase 2: non comincia con la lettera maiuscola.",
                                 "Frase 3: è la stessa frase della frase 1."}));
    // The sentence shown, its box focused and the word selected; nothing changed.
    QTRY_COMPARE(p->barra()->value(), 2);
    // Four places for three stored sentences: the place of the next new one is counted too.
    QCOMPARE(p->etichettaPosizione()->text(), QStringLiteral("frase 2 di 4"));
    // The second box, because "mella" is in the predicate.
    QCOMPARE(m_form->focusWidget(), p->casella(1));
    QCOMPARE(p->casella(1)->selectedText(), QStringLiteral("mella"));
    QCOMPARE(p->modello().righe(), prima);
    QVERIFY(p->pulsanteAccettaModifica()->isVisible());

    // Closed without choosing: the editor stays where it was.
    quandoAppareDialogo(
        [](QWidget *w) { static_cast<ElencoRilievi *>(w)->pulsanteChiudi()->click(); });
    p->pulsanteControlla()->click();
    // A jump to a sentence may come a little after the dialog closes, so the wait gives it time to
    // show before the position is compared.
    QTest::qWait(20);
    QCOMPARE(p->barra()->value(), 2);
}

void tst_EditorItaliano::vaiConTestoNonAccettato()
{
    m_form->casellaControllo()->setChecked(true);
    PannelloLista *p = nuovaLista(TipoLista::FrasiDaOrdinare);
    accetta(p, {"il sole sorge."});
    scrivi(p->casella(0), QStringLiteral("La mamma cucina"));
    ControlloLista controllo(TipoLista::FrasiDaOrdinare, nullptr);
    const QList<Rilievo> r = p->vista()->rilievi();
    // One finding, the small initial of the stored sentence. The text being typed has no full stop
    // and would add its own, so only accepted sentences are checked.
    QCOMPARE(r.size(), 1);
    auto visto = rispondiAlMessaggio(QMessageBox::No);
    // Going to a finding would replace the text not yet accepted, so the teacher is asked. With
    // "No" the call gives false and the text stays; with "Yes" it gives true and the stored
    // sentence takes its place.
    QVERIFY(!p->vista()->vaiARilievo(r.first()));
    QVERIFY(visto->visto);
    QCOMPARE(p->casella(0)->text(), QStringLiteral("La mamma cucina"));
    visto = rispondiAlMessaggio(QMessageBox::Yes);
    QVERIFY(p->vista()->vaiARilievo(r.first()));
    QCOMPARE(p->casella(0)->text(), QStringLiteral("il sole sorge."));
}

void tst_EditorItaliano::senzaDizionarioDettoUnaVolta()
{
    QTemporaryDir vuota;
    // Set before the check is turned on, because that is when the dictionary is looked for and its
    // absence is told.
    m_form->controlloItaliano()->impostaCartellaDizionari(vuota.path());
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    m_form->casellaControllo()->setChecked(true);
    QVERIFY(visto->visto);
    QCOMPARE(visto->testo, ControlloItaliano::messaggioSenzaDizionario());
    QCOMPARE(visto->icona, QMessageBox::Information);

    // Once a run: not at the start of a list, not in the expansion editor.
    visto = rispondiAlMessaggio(QMessageBox::Ok);
    PannelloLista *p = nuovaLista(TipoLista::FrasiDaOrdinare);
    scrivi(p->casella(0), QStringLiteral("Il gatoo dorme"));
    QVERIFY(sottolineate(p->casella(0)).isEmpty());
    Form10 espansioni(*m_stato);
    // Form10 has a control of its own, so the empty folder has to be set here too. That the
    // message was already shown must nevertheless be known across the two editors.
    espansioni.controlloItaliano()->impostaCartellaDizionari(vuota.path());
    espansioni.creaNuovoFile();
    // A message could also be opened later from the event loop. The wait gives it the chance, so
    // that "not seen" means something.
    QTest::qWait(50);
    QVERIFY(!visto->visto);
    // The answer prepared above was not used. It is withdrawn before the next dialog, which this
    // test handles by itself.
    annullaRisposte();

    // The rest of the check goes on, and says the words were not looked at.
    accetta(p, {"il gatoo dorme."});
    QString riepilogo;
    QStringList righe;
    quandoAppareDialogo([&](QWidget *w) {
        auto *elenco = static_cast<ElencoRilievi *>(w);
        riepilogo = elenco->riepilogo()->text();
        for (int i = 0; i < elenco->elenco()->count(); ++i)
            righe.append(elenco->elenco()->item(i)->text());
        elenco->reject();
    });
    p->pulsanteControlla()->click();
    QVERIFY(riepilogo.contains(ElencoRilievi::testoSenzaOrtografia()));
    // "gatoo" is not in the list: without a dictionary the finding about the capital is the only
    // one.
    QCOMPARE(righe, QStringList{"Frase 1: non comincia con la lettera maiuscola."});
}

void tst_EditorItaliano::form10()
{
    Form10 spento(*m_stato);
    spento.show();
    spento.creaNuovoFile();
    QVERIFY(!spento.pulsanteControlla()->isVisible());
    scrivi(spento.casellaEspansione(), QStringLiteral("nel parcco"));
    QVERIFY(sottolineate(spento.casellaEspansione()).isEmpty());

    // Written straight to the settings folder and before the next Form10 is built, which is how
    // the new editor starts with the check on.
    QVERIFY(SalvaControlloItaliano(true, m_stato->cartellaImpostazioni));
    Form10 f(*m_stato);
    f.show();
    // Even with the check on there is no button until a file is open, since there is no list to
    // check.
    QVERIFY(!f.pulsanteControlla()->isVisible());
    f.creaNuovoFile();
    QVERIFY(f.pulsanteControlla()->isVisible());
    QCOMPARE(f.pulsanteControlla()->text(), QStringLiteral("Controlla la lista"));
    scrivi(f.casellaEspansione(), QStringLiteral("nel parcco."));
    QCOMPARE(sottolineate(f.casellaEspansione()), QStringList{"parcco"});
    scrivi(f.casellaFraseMinima(), QStringLiteral("Marco gioca"));
    f.scegliDomanda(1);
    f.pulsanteAccettaNuova()->click();
    const QList<Rilievo> r = f.vista()->rilievi();
    // One finding only: "Marco gioca" has no full stop, but the sentence goes on into the
    // expansion, and that one ends with it.
    QCOMPARE(r.size(), 1);
    QCOMPARE(ControlloLista::descrizione(r.first()),
             QStringLiteral("Frase 1: «parcco»: una parola che il dizionario non conosce."));
    QVERIFY(f.vista()->vaiARilievo(r.first()));
    // The finding leads back to the stored sentence and selects "parcco" in the expansion box,
    // without the full stop after it.
    QCOMPARE(f.casellaEspansione()->selectedText(), QStringLiteral("parcco"));
    // The question chosen with number 1 before accepting is back together with its sentence.
    QCOMPARE(f.etichettaDomanda()->text(), QStringLiteral("dove"));
}

// Starts a full QApplication, needed here because the tests show windows, menus and message boxes.
QTEST_MAIN(tst_EditorItaliano)
#include "tst_editoritaliano.moc"
