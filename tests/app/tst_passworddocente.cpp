// The teacher's password as the program asks it, through the navigator and the real dialog, on
// real files: without a password every teacher's screen opens as before and nothing is written;
// with one each asks it, refuses a wrong one with a wait counted down on the dialog (on a clock
// the test moves), holds it while the teacher stays on their side and asks again from the
// pupils'; it is set, changed and removed from "Modalità di input", and a damaged file keeps the
// screens closed and says why.

#include "app/finestrapassword.h"
#include "app/formalunni.h"
#include "app/formandamento.h"
#include "app/formconfigura.h"
#include "app/formmenu.h"
#include "app/navigatore.h"
#include "archivio/archivio.h"
#include "core/chiavedocente.h"
#include "core/statoapplicazione.h"
#include "editors/form9.h"
#include "helpers/dialoghi.h"
#include "helpers/fixture.h"
#include "helpers/lettorefinto.h"
#include "helpers/nomiaccessibili.h"
#include "helpers/schermi.h"
#include "helpers/suonifinti.h"
#include "input/scansione.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
const QString kGiusta = QStringLiteral("maestra1");

QAction *azione(QMainWindow *w, const QString &testo)
{
    for (QAction *a : w->menuBar()->actions())
        if (a->text() == testo)
            return a;
    return nullptr;
}

// The password dialog in view, if any.
FinestraPassword *finestraAperta()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<FinestraPassword *>(w); f && f->isVisible())
            return f;
    return nullptr;
}

QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Types the password and presses Enter, as the teacher does.
void scrivi(QLineEdit *campo, const QString &testo)
{
    campo->setFocus();
    QTest::keyClicks(campo, testo);
}
} // namespace

class tst_PasswordDocente : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void senzaPasswordNonChiede_data();
    void senzaPasswordNonChiede();
    void conPasswordChiede_data();
    void conPasswordChiede();
    void annullataNonApre();
    void sopraIlMenuDaTastiera_data();
    void sopraIlMenuDaTastiera();
    void restaDataSulLatoDellInsegnante();
    void attesaContataSullaFinestra();
    void impostataCambiataRimossa();
    void fileDanneggiato();
    void spiegazioni_data();
    void spiegazioni();
    void unAvvisoAllaVolta_data();
    void unAvvisoAllaVolta();
    void nomiLetti_data();
    void nomiLetti();

  private:
    FormMenu *menu();
    void imposta(const QString &password);
    // Asks for the teacher's screen of `voce` from the menu's bar ("Andamento": through
    // "Alunni"); the screen that opens, null while the password is asked.
    QWidget *chiedi(FormMenu *menu, const QString &voce);
    // Completes the way to the screen of `voce` from the one that opened.
    QWidget *finoA(QWidget *aperto, const QString &voce);
    QString file() const { return m_stato->cartellaImpostazioni + QLatin1String(kFileDocente); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<StatoApplicazione> m_stato;
    RiproduttoreFinto m_muto;
    LettoreFinto m_lettore;
    std::unique_ptr<Navigatore> m_nav;
    qint64 m_adesso = 0;
};

void tst_PasswordDocente::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_stato = std::make_unique<StatoApplicazione>(m_dir->filePath(QStringLiteral("prog")),
                                                  m_dir->path() + u'/');
    m_stato->impostazioni.ModalitaInput = ModoMouse;
    // A pupil with their results, whose progress the teacher may look at.
    Alunno ada;
    ada.nome = QStringLiteral("Ada");
    QVERIFY(Archivio(m_stato->cartellaImpostazioni).aggiungiAlunno(ada));
    m_nav = std::make_unique<Navigatore>(*m_stato, &m_muto, &m_lettore);
    m_adesso = 5000000;
    m_nav->chiave().impostaOrologio([this] { return m_adesso; });
}

void tst_PasswordDocente::cleanup()
{
    chiudiSchermi();
    m_nav.reset();
}

FormMenu *tst_PasswordDocente::menu()
{
    return qobject_cast<FormMenu *>(m_nav->mostraMenu(m_nav->schermoCorrente()));
}

void tst_PasswordDocente::imposta(const QString &password)
{
    QByteArray nessuna;
    QByteArray nuova = password.toUtf8();
    QCOMPARE(ChiaveDocente(m_stato->cartellaImpostazioni).cambia(nessuna, nuova),
             ChiaveDocente::Esito::Accettata);
}

QWidget *tst_PasswordDocente::chiedi(FormMenu *menu, const QString &voce)
{
    QAction *a = azione(menu, voce == u"Andamento" ? QStringLiteral("Alunni") : voce);
    if (!a)
        return nullptr;
    a->trigger();
    QWidget *corrente = m_nav->schermoCorrente();
    return corrente == menu ? nullptr : corrente;
}

QWidget *tst_PasswordDocente::finoA(QWidget *aperto, const QString &voce)
{
    if (voce != u"Andamento")
        return aperto;
    auto *alunni = qobject_cast<FormAlunni *>(aperto);
    if (!alunni)
        return nullptr;
    alunni->elenco()->setCurrentRow(0);
    alunni->pulsanteAndamento()->click();
    return alunni->findChild<FormAndamento *>();
}

void tst_PasswordDocente::senzaPasswordNonChiede_data()
{
    QTest::addColumn<QString>("voce");
    QTest::addColumn<QString>("schermo");
    QTest::addRow("Modalità di input")
        << QStringLiteral("Modalità di input") << QStringLiteral("FormConfigura");
    QTest::addRow("Creazione nuovi archivi")
        << QStringLiteral("Creazione nuovi archivi") << QStringLiteral("Form9");
    QTest::addRow("Alunni") << QStringLiteral("Alunni") << QStringLiteral("FormAlunni");
    QTest::addRow("Andamento") << QStringLiteral("Andamento") << QStringLiteral("FormAndamento");
}

void tst_PasswordDocente::senzaPasswordNonChiede()
{
    // As before the password existed: the screen opens at once, and no file is made.
    QFETCH(QString, voce);
    QFETCH(QString, schermo);
    QWidget *aperto = finoA(chiedi(menu(), voce), voce);
    QVERIFY(aperto);
    QCOMPARE(aperto->objectName(), schermo);
    QVERIFY(aperto->isVisible());
    QVERIFY(!finestraAperta());
    QVERIFY(!QFileInfo::exists(file()));
}

void tst_PasswordDocente::conPasswordChiede_data() { senzaPasswordNonChiede_data(); }

void tst_PasswordDocente::conPasswordChiede()
{
    // The question stands over the menu, which stays; a wrong password opens nothing, the right
    // one the screen asked for, and the progress behind "Alunni" without a second question.
    QFETCH(QString, voce);
    QFETCH(QString, schermo);
    imposta(kGiusta);
    FormMenu *m = menu();
    QVERIFY(!chiedi(m, voce));
    QCOMPARE(m_nav->schermoCorrente(), m);
    QPointer<FinestraPassword> f = finestraAperta();
    QVERIFY(f);
    QCOMPARE(f->parentWidget(), m);
    QCOMPARE(f->windowModality(), Qt::WindowModal);
    QVERIFY(f->campoPassword());
    QVERIFY(!f->campoNuova());
    QCOMPARE(f->campoPassword()->echoMode(), QLineEdit::Password);

    scrivi(f->campoPassword(), QStringLiteral("maestra2"));
    QTest::keyClick(f->campoPassword(), Qt::Key_Return);
    QCOMPARE(m_nav->schermoCorrente(), m);
    QVERIFY(f && f->isVisible());
    QVERIFY(f->campoPassword()->text().isEmpty());
    QCOMPARE(f->avviso()->text(),
             QStringLiteral("Password sbagliata: puoi riprovare tra 1 secondo."));
    QVERIFY(!f->pulsanteConferma()->isEnabled());

    m_adesso += 1000;
    QTRY_VERIFY(f->pulsanteConferma()->isEnabled());
    scrivi(f->campoPassword(), kGiusta);
    QTest::keyClick(f->campoPassword(), Qt::Key_Return);
    QVERIFY(m_nav->schermoCorrente() != m);
    QWidget *aperto = finoA(m_nav->schermoCorrente(), voce);
    QVERIFY(aperto);
    QCOMPARE(aperto->objectName(), schermo);
    QVERIFY(aperto->isVisible());
    QVERIFY(!finestraAperta());
}

void tst_PasswordDocente::annullataNonApre()
{
    imposta(kGiusta);
    FormMenu *m = menu();
    QVERIFY(!chiedi(m, QStringLiteral("Alunni")));
    QPointer<FinestraPassword> f = finestraAperta();
    QVERIFY(f);
    scrivi(f->campoPassword(), kGiusta);
    f->pulsanteAnnulla()->click();
    QTRY_VERIFY(!f);
    QCOMPARE(m_nav->schermoCorrente(), m);
    QVERIFY(m->isVisible());
    QVERIFY(!chiedi(m, QStringLiteral("Alunni")));
    QVERIFY(finestraAperta());
}

void tst_PasswordDocente::sopraIlMenuDaTastiera_data()
{
    QTest::addColumn<qint16>("modo");
    QTest::addRow("frecce") << qint16(ModoFrecce);
    QTest::addRow("scansione manuale") << qint16(ModoScansioneManuale);
    QTest::addRow("scansione automatica") << qint16(ModoScansioneAutomatica);
}

void tst_PasswordDocente::sopraIlMenuDaTastiera()
{
    // Over a menu whose timer keeps giving the keys to its receiver, the keys the teacher types
    // reach the password, not the menu's entries.
    QFETCH(qint16, modo);
    m_stato->impostazioni.ModalitaInput = modo;
    imposta(kGiusta);
    FormMenu *m = menu();
    QVERIFY(m->scansione()->timerPasso()->isActive());
    QVERIFY(!chiedi(m, QStringLiteral("Alunni")));
    FinestraPassword *f = finestraAperta();
    QVERIFY(f);
    QTRY_COMPARE(QApplication::focusWidget(), f->campoPassword());
    QTest::qWait(3 * m->scansione()->timerPasso()->interval() / 2 + 250);
    QCOMPARE(QApplication::focusWidget(), f->campoPassword());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("maestra1 "));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(qobject_cast<FormAlunni *>(m_nav->schermoCorrente()));
}

void tst_PasswordDocente::restaDataSulLatoDellInsegnante()
{
    // Given once, the password holds from one teacher's screen to another; any screen of the
    // pupils' side closes the lock again.
    imposta(kGiusta);
    const auto dai = [] {
        FinestraPassword *f = finestraAperta();
        QVERIFY(f);
        scrivi(f->campoPassword(), kGiusta);
        f->pulsanteConferma()->click();
    };
    QVERIFY(!chiedi(menu(), QStringLiteral("Alunni")));
    dai();
    auto *alunni = qobject_cast<FormAlunni *>(m_nav->schermoCorrente());
    QVERIFY(alunni);
    alunni->elenco()->setCurrentRow(0);
    alunni->pulsanteModalita()->click();
    auto *configura = qobject_cast<FormConfigura *>(m_nav->schermoCorrente());
    QVERIFY(configura);
    configura->salvaETornaAgliAlunni();
    alunni = qobject_cast<FormAlunni *>(m_nav->schermoCorrente());
    QVERIFY(alunni);
    QVERIFY(!finestraAperta());

    // Back on the menu: asked again.
    azione(alunni, QStringLiteral("&Esci"))->trigger();
    auto *m = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(m);
    QVERIFY(!chiedi(m, QStringLiteral("Creazione nuovi archivi")));
    dai();
    auto *editor = qobject_cast<Form9 *>(m_nav->schermoCorrente());
    QVERIFY(editor);
    QVERIFY(QMetaObject::invokeMethod(editor, "richiestoEditorEspansioni", Qt::DirectConnection));
    QCOMPARE(m_nav->schermoCorrente()->objectName(), QStringLiteral("Form10"));
    QVERIFY(QMetaObject::invokeMethod(m_nav->schermoCorrente(), "richiestoEditor",
                                      Qt::DirectConnection));
    QCOMPARE(m_nav->schermoCorrente()->objectName(), QStringLiteral("Form9"));
    QVERIFY(!finestraAperta());

    // An exercise and back: asked again.
    QVERIFY(
        QMetaObject::invokeMethod(m_nav->schermoCorrente(), "richiestoMenu", Qt::DirectConnection));
    m = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(m);
    QVERIFY(m_nav->mostraEsercizio(1, m));
    QVERIFY(
        QMetaObject::invokeMethod(m_nav->schermoCorrente(), "richiestoMenu", Qt::DirectConnection));
    m = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(m);
    QVERIFY(!chiedi(m, QStringLiteral("Modalità di input")));
    QVERIFY(finestraAperta());
}

void tst_PasswordDocente::attesaContataSullaFinestra()
{
    // The wait doubles with each failure in a row and is counted down on the dialog while the
    // program goes on; it is the lock's, so a dialog opened again still waits.
    imposta(kGiusta);
    FormMenu *m = menu();
    QVERIFY(!chiedi(m, QStringLiteral("Alunni")));
    QPointer<FinestraPassword> f = finestraAperta();
    QVERIFY(f);
    const auto sbaglia = [&f] {
        scrivi(f->campoPassword(), QStringLiteral("sbagliata"));
        f->pulsanteConferma()->click();
    };
    sbaglia();
    m_adesso += 1000;
    QTRY_VERIFY(f->pulsanteConferma()->isEnabled());
    QCOMPARE(f->avviso()->text(), QStringLiteral("Password sbagliata: riprova."));
    sbaglia();
    QCOMPARE(f->avviso()->text(),
             QStringLiteral("Password sbagliata: puoi riprovare tra 2 secondi."));
    QVERIFY(!f->pulsanteConferma()->isEnabled());
    QVERIFY(f->timerAttesa()->isActive());
    m_adesso += 1000;
    QTRY_COMPARE(f->avviso()->text(),
                 QStringLiteral("Password sbagliata: puoi riprovare tra 1 secondo."));
    QVERIFY(!f->pulsanteConferma()->isEnabled());
    // A click while the wait runs checks nothing.
    scrivi(f->campoPassword(), kGiusta);
    f->pulsanteConferma()->click();
    QCOMPARE(m_nav->schermoCorrente(), m);
    m_adesso += 1000;
    QTRY_VERIFY(f->pulsanteConferma()->isEnabled());
    QVERIFY(!f->timerAttesa()->isActive());
    f->campoPassword()->clear();
    sbaglia();
    QCOMPARE(f->avviso()->text(),
             QStringLiteral("Password sbagliata: puoi riprovare tra 4 secondi."));

    f->pulsanteAnnulla()->click();
    QTRY_VERIFY(!f);
    QVERIFY(!chiedi(m, QStringLiteral("Alunni")));
    f = finestraAperta();
    QVERIFY(f);
    QVERIFY(!f->pulsanteConferma()->isEnabled());
    QCOMPARE(f->avviso()->text(),
             QStringLiteral("Password sbagliata: puoi riprovare tra 4 secondi."));
    m_adesso += 4000;
    QTRY_VERIFY(f->pulsanteConferma()->isEnabled());
    scrivi(f->campoPassword(), kGiusta);
    f->pulsanteConferma()->click();
    QVERIFY(qobject_cast<FormAlunni *>(m_nav->schermoCorrente()));
}

void tst_PasswordDocente::impostataCambiataRimossa()
{
    // "Password dell'insegnante…" on "Modalità di input": set twice alike and long enough,
    // changed and removed only with the current one.
    auto *configura =
        qobject_cast<FormConfigura *>(chiedi(menu(), QStringLiteral("Modalità di input")));
    QVERIFY(configura);
    QAction *voce = azione(configura, QStringLiteral("Password dell'insegnante…"));
    QVERIFY(voce);
    voce->trigger();
    QPointer<FinestraPassword> f = finestraAperta();
    QVERIFY(f);
    QCOMPARE(f->parentWidget(), configura);
    QVERIFY(!f->campoPassword());
    QVERIFY(!f->pulsanteRimuovi());
    const auto nuova = [&f](const QString &una, const QString &altra) {
        scrivi(f->campoNuova(), una);
        scrivi(f->campoRipeti(), altra);
        f->pulsanteConferma()->click();
    };
    nuova(QStringLiteral("abc"), QStringLiteral("abc"));
    QCOMPARE(f->avviso()->text(),
             QStringLiteral("La nuova password deve avere almeno 4 caratteri."));
    f->campoNuova()->clear();
    f->campoRipeti()->clear();
    nuova(kGiusta, QStringLiteral("maestra2"));
    QCOMPARE(f->avviso()->text(),
             QStringLiteral("Le due nuove password non sono uguali: scrivile di nuovo."));
    QVERIFY(!QFileInfo::exists(file()));
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    nuova(kGiusta, kGiusta);
    QVERIFY(visto->visto);
    QCOMPARE(visto->testo, QStringLiteral("La password è stata salvata: da ora «Modalità di input», "
                                          "«Creazione nuovi archivi» e «Alunni» la chiedono."));
    QTRY_VERIFY(!f);
    const QByteArray primo = contenuto(file());
    QVERIFY(primo.startsWith("Password=$argon2id$"));
    QVERIFY(!primo.contains(kGiusta.toUtf8()));

    // Changed: only with the current password.
    voce->trigger();
    f = finestraAperta();
    QVERIFY(f);
    QVERIFY(f->campoPassword());
    QVERIFY(f->pulsanteRimuovi());
    scrivi(f->campoPassword(), QStringLiteral("sbagliata"));
    nuova(QStringLiteral("seconda1"), QStringLiteral("seconda1"));
    QCOMPARE(f->avviso()->text(),
             QStringLiteral("Password sbagliata: puoi riprovare tra 1 secondo."));
    QVERIFY(!f->pulsanteConferma()->isEnabled());
    QVERIFY(!f->pulsanteRimuovi()->isEnabled());
    QCOMPARE(contenuto(file()), primo);
    m_adesso += 1000;
    QTRY_VERIFY(f->pulsanteConferma()->isEnabled());
    scrivi(f->campoPassword(), kGiusta);
    visto = rispondiAlMessaggio(QMessageBox::Ok);
    nuova(QStringLiteral("seconda1"), QStringLiteral("seconda1"));
    QVERIFY(visto->visto);
    QTRY_VERIFY(!f);
    QVERIFY(contenuto(file()) != primo);
    {
        ChiaveDocente altra(m_stato->cartellaImpostazioni);
        QByteArray b = QByteArrayLiteral("seconda1");
        QCOMPARE(altra.prova(b), ChiaveDocente::Esito::Accettata);
    }

    // Removed: only with the current password; then nothing is asked any more.
    voce->trigger();
    f = finestraAperta();
    QVERIFY(f);
    f->pulsanteRimuovi()->click();
    QCOMPARE(f->avviso()->text(), QStringLiteral("Scrivi la password attuale."));
    QVERIFY(QFileInfo::exists(file()));
    scrivi(f->campoPassword(), QStringLiteral("seconda1"));
    visto = rispondiAlMessaggio(QMessageBox::Ok);
    f->pulsanteRimuovi()->click();
    QVERIFY(visto->visto);
    QCOMPARE(visto->testo, QStringLiteral("La password è stata rimossa: le schermate dell'insegnante "
                                          "si aprono senza chiederla."));
    QTRY_VERIFY(!f);
    QVERIFY(!QFileInfo::exists(file()));
    configura->salvaETornaAlMenu();
    auto *m = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(m);
    QVERIFY(chiedi(m, QStringLiteral("Alunni")));
    QVERIFY(!finestraAperta());
}

void tst_PasswordDocente::spiegazioni_data()
{
    QTest::addColumn<int>("uso");
    QTest::addColumn<bool>("conPassword");
    QTest::addColumn<QString>("testo");
    // A pupil may see the first: once "insegnante", in words a child reads.
    QTest::addRow("accesso") << int(FinestraPassword::Accesso) << true
                             << "Questa parte del programma è riservata all'insegnante. Scrivi la "
                                "password.";
    // How to remove it as well as how to change it, with the buttons' names.
    QTest::addRow("cambio") << int(FinestraPassword::Modifica) << true
                            << "Scrivi la password attuale. Poi, per cambiarla, scrivi due volte "
                               "quella nuova e premi «Salva»; per rimuoverla premi «Rimuovi la "
                               "password».";
    // The shortest length and the risk of forgetting it before they matter.
    QTest::addRow("nuova") << int(FinestraPassword::Modifica) << false
                           << "Con una password, «Modalità di input», «Creazione nuovi archivi» e "
                              "«Alunni» si aprono solo a chi la conosce. Scegli almeno 4 caratteri "
                              "(meglio qualche parola) e non dimenticarla: se la perdi, solo "
                              "l'amministratore del computer può rimuoverla.";
}

void tst_PasswordDocente::spiegazioni()
{
    QFETCH(int, uso);
    QFETCH(bool, conPassword);
    QFETCH(QString, testo);
    if (conPassword)
        imposta(kGiusta);
    ChiaveDocente chiave(m_stato->cartellaImpostazioni);
    FinestraPassword f(chiave, FinestraPassword::Uso(uso), nullptr);
    QCOMPARE(f.spiegazione()->text(), testo);
}

void tst_PasswordDocente::fileDanneggiato()
{
    // Never taken for "no password": the question says the file is damaged, names it and the
    // way out, and lets nothing be tried.
    scriviFixture(file(), "Password=$argon2id$v=19$m=65536,t=2,p=1$rotto\r\n");
    FormMenu *m = menu();
    QVERIFY(!chiedi(m, QStringLiteral("Alunni")));
    QPointer<FinestraPassword> f = finestraAperta();
    QVERIFY(f);
    QVERIFY(f->spiegazione()->text().contains(QStringLiteral("è danneggiato")));
    QVERIFY(f->spiegazione()->text().contains(file()));
    QVERIFY(f->spiegazione()->text().contains(QStringLiteral(
        "L'amministratore del computer può cancellare il file: il programma ripartirà senza "
        "password e se ne potrà impostare una nuova.")));
    QVERIFY(!f->campoPassword()->isEnabled());
    QVERIFY(!f->pulsanteConferma()->isEnabled());
    QTest::keyClick(f, Qt::Key_Return);
    QCOMPARE(m_nav->schermoCorrente(), m);
    f->pulsanteAnnulla()->click();
    QTRY_VERIFY(!f);
    QCOMPARE(m_nav->schermoCorrente(), m);

    // Damaged while the teacher is on their side: nothing can be set over it either.
    QFile::remove(file());
    auto *configura = qobject_cast<FormConfigura *>(chiedi(m, QStringLiteral("Modalità di input")));
    QVERIFY(configura);
    scriviFixture(file(), "");
    azione(configura, QStringLiteral("Password dell'insegnante…"))->trigger();
    f = finestraAperta();
    QVERIFY(f);
    QVERIFY(f->spiegazione()->text().contains(QStringLiteral("è danneggiato")));
    QVERIFY(!f->pulsanteConferma()->isEnabled());
    QVERIFY(!f->campoNuova()->isEnabled());
    QCOMPARE(contenuto(file()), QByteArray());
}

void tst_PasswordDocente::unAvvisoAllaVolta_data()
{
    QTest::addColumn<bool>("conPassword");
    QTest::addColumn<QString>("prima");  // what the first try gets wrong
    QTest::addColumn<QString>("avviso"); // and what the dialog says of it
    QTest::addColumn<bool>("rimuovi");   // the good try removes the password
    const QString diverse = QStringLiteral("Le due nuove password non sono uguali: scrivile di "
                                           "nuovo.");
    const QString sbagliata = QStringLiteral("Password sbagliata: riprova.");
    QTest::addRow("diverse-poi-salvata") << false << "diverse" << diverse << false;
    QTest::addRow("corta-poi-salvata")
        << false << "corta"
        << "La nuova password deve avere almeno 4 caratteri." << false;
    QTest::addRow("diverse-poi-cambiata") << true << "diverse" << diverse << false;
    QTest::addRow("sbagliata-poi-cambiata") << true << "sbagliata" << sbagliata << false;
    QTest::addRow("senza-attuale-poi-cambiata") << true << "vuota"
                                                << "Scrivi la password attuale." << false;
    QTest::addRow("diverse-poi-rimossa") << true << "diverse" << diverse << true;
    QTest::addRow("sbagliata-poi-rimossa") << true << "sbagliata" << sbagliata << true;
}

void tst_PasswordDocente::unAvvisoAllaVolta()
{
    // After a try the dialog refused, the good one's message comes alone: what the dialog said
    // of the try before is gone.
    QFETCH(bool, conPassword);
    QFETCH(QString, prima);
    QFETCH(bool, rimuovi);
    if (conPassword)
        imposta(kGiusta);
    FinestraPassword f(m_nav->chiave(), FinestraPassword::Modifica, nullptr);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const auto prova = [&f](const QString &attuale, const QString &nuova, const QString &ripeti) {
        for (QLineEdit *e : {f.campoPassword(), f.campoNuova(), f.campoRipeti()})
            if (e)
                e->clear();
        if (f.campoPassword())
            scrivi(f.campoPassword(), attuale);
        scrivi(f.campoNuova(), nuova);
        scrivi(f.campoRipeti(), ripeti);
    };
    const QString nuova = QStringLiteral("seconda1");
    if (prima == u"diverse")
        prova(kGiusta, nuova, QStringLiteral("seconda2"));
    else if (prima == u"corta")
        prova(kGiusta, QStringLiteral("abc"), QStringLiteral("abc"));
    else if (prima == u"sbagliata")
        prova(QStringLiteral("sbagliata"), nuova, nuova);
    else
        prova(QString(), nuova, nuova);
    if (rimuovi && prima != u"diverse")
        f.pulsanteRimuovi()->click();
    else
        f.pulsanteConferma()->click();
    if (prima == u"sbagliata") {
        m_adesso += 1000;
        QTRY_VERIFY(f.pulsanteConferma()->isEnabled());
    }
    QTEST(f.avviso()->text(), "avviso");

    QString messaggio;
    QString avvisoAllora = QStringLiteral("(nessun messaggio)");
    quandoAppareDialogo([&f, &messaggio, &avvisoAllora](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            messaggio = box->text();
            avvisoAllora = f.avviso()->isVisible() ? f.avviso()->text() : QString();
        }
        w->close();
    });
    prova(kGiusta, nuova, nuova);
    if (rimuovi)
        f.pulsanteRimuovi()->click();
    else
        f.pulsanteConferma()->click();
    QVERIFY2(messaggio.startsWith(rimuovi ? QStringLiteral("La password è stata rimossa")
                                          : QStringLiteral("La password è stata salvata")),
             qPrintable(messaggio));
    QCOMPARE(avvisoAllora, QString());
    QCOMPARE(f.result(), int(QDialog::Accepted));
}

void tst_PasswordDocente::nomiLetti_data()
{
    // Each field is read by its caption.
    using N = NomiAccessibili<FinestraPassword>;
    N::colonne();
    N::riga("attuale", "Password attuale", "",
            [](FinestraPassword &f) -> QWidget * { return f.campoPassword(); });
    N::riga("nuova", "Nuova password", "",
            [](FinestraPassword &f) -> QWidget * { return f.campoNuova(); });
    N::riga("ripeti", "Ripeti la nuova password", "",
            [](FinestraPassword &f) -> QWidget * { return f.campoRipeti(); });
    N::riga("salva", "Salva", "",
            [](FinestraPassword &f) -> QWidget * { return f.pulsanteConferma(); });
    N::riga("rimuovi", "Rimuovi la password", "",
            [](FinestraPassword &f) -> QWidget * { return f.pulsanteRimuovi(); });
    N::riga("annulla", "Annulla", "",
            [](FinestraPassword &f) -> QWidget * { return f.pulsanteAnnulla(); });
}

void tst_PasswordDocente::nomiLetti()
{
    imposta(kGiusta);
    FinestraPassword f(m_nav->chiave(), FinestraPassword::Modifica, nullptr);
    f.show();
    NomiAccessibili<FinestraPassword>::verifica(f);
}

QTEST_MAIN(tst_PasswordDocente)
#include "tst_passworddocente.moc"
