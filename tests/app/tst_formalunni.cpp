// The teacher's screen of the pupils on a real store: a look at it makes no file; a pupil added
// starts from the settings in use, is renamed, and goes with all their results only after Yes;
// a store that cannot be written says why.

#include "app/formalunni.h"
#include "app/formconfigura.h"
#include "app/formmenu.h"
#include "app/navigatore.h"
#include "archivio/andamento.h"
#include "archivio/archivio.h"
#include "core/statoapplicazione.h"
#include "helpers/alunniprova.h"
#include "helpers/archivioprova.h"
#include "helpers/dialoghi.h"
#include "helpers/fixture.h"
#include "helpers/nomiaccessibili.h"
#include "helpers/richiestefinte.h"
#include "helpers/schermi.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// "Esci" in the screen's bar.
void esci(QMainWindow *f)
{
    // The text is compared with its mnemonic "&" included, and the first match ends the loop.
    // Callers look at the screen or the recorded requests right after this returns, so they rely
    // on the action doing its work inside trigger().
    for (QAction *a : f->menuBar()->actions())
        if (a->text() == QLatin1String("&Esci"))
            return a->trigger();
    // QFAIL returns from this helper only: the test is marked as failed, but its caller runs on to
    // its next check.
    QFAIL("no Esci in the bar");
}
} // namespace

// Each test drives a real screen and then checks the outcome from outside it, through a second
// Archivio on the same folder, a direct query on the file or the list of recorded requests. A
// change kept only in the screen's memory therefore does not pass.
class tst_FormAlunni : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the pupils or the settings of another.
    void init();
    // Runs after each test or row, before the next init() replaces the state and the folder under
    // the screens.
    void cleanup();
    void dalMenu();
    void nomiLetti_data();
    void nomiLetti();
    void senzaAlunniNessunFile();
    void aggiuntoConLeImpostazioniInUso();
    void rinominato();
    void perNome();
    void rimossoDopoLaDomanda();
    void nomeVuoto();
    void giaPresente_data();
    void giaPresente();
    void impostazioniDellAlunno();
    void impostazioniDellAlunnoAlLavoro();
    void impostazioniNonSalvate_data();
    void impostazioniNonSalvate();
    void archivioNonScrivibile();
    void archivioIlleggibile();

  private:
    // The screen has no owner here and deletes itself when closed, so callers must not delete it.
    FormAlunni *apri();
    FormAlunni *aggiungi(const QString &nome, const QString &classe);
    // Declared first, so it is destroyed last: the folder is still there while the state and the
    // recorder go.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<StatoApplicazione> m_stato;
    std::unique_ptr<RichiesteFinte> m_finta;
};

void tst_FormAlunni::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The second path is the settings folder, where the store is looked for, and it ends with a
    // slash, as do the paths that later tests assign to cartellaImpostazioni. The first is a
    // subfolder that is not created here.
    m_stato = std::make_unique<StatoApplicazione>(m_dir->filePath(QStringLiteral("prog")),
                                                  m_dir->path() + u'/');
    m_finta = std::make_unique<RichiesteFinte>();
}

void tst_FormAlunni::cleanup() { chiudiSchermi(); }

FormAlunni *tst_FormAlunni::apri()
{
    auto *f = nuoviAlunni(*m_stato);
    // Followed before it is shown, so that no request made from then on is missed.
    m_finta->segui(f);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    return f;
}

// Opens a new screen at each call and leaves the earlier ones open. To add a second pupil on the
// same screen, a test fills in the boxes and clicks again itself. Where a message is expected, its
// answer must be prepared before this call, because the message comes up during the click.
FormAlunni *tst_FormAlunni::aggiungi(const QString &nome, const QString &classe)
{
    FormAlunni *f = apri();
    f->campoNome()->setText(nome);
    f->campoClasse()->setText(classe);
    f->pulsanteAggiungi()->click();
    return f;
}

void tst_FormAlunni::dalMenu()
{
    // "Alunni" in the main menu's bar opens the screen; "Esci" goes back to the menu.
    Navigatore navigatore(*m_stato);
    FormMenu *menu = qobject_cast<FormMenu *>(navigatore.mostraMenu(nullptr));
    QVERIFY(menu);
    QAction *alunni = nullptr;
    for (QAction *a : menu->menuBar()->actions())
        if (a->text() == QLatin1String("Alunni"))
            alunni = a;
    QVERIFY(alunni);
    alunni->trigger();
    // The screen is asked of the navigator after the action, so the check covers the change of
    // screen and not just the click.
    auto *f = qobject_cast<FormAlunni *>(navigatore.schermoCorrente());
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Alunni"));
    esci(f);
    QVERIFY(qobject_cast<FormMenu *>(navigatore.schermoCorrente()));
}

void tst_FormAlunni::nomiLetti_data()
{
    // The controls are read by their own captions; the list, which has none, by its name.
    using N = NomiAccessibili<FormAlunni>;
    N::colonne();
    // The written return type gives every getter the same QWidget * result, though each control
    // has its own class.
    N::riga("elenco", "Alunni", "", [](FormAlunni &f) -> QWidget * { return f.elenco(); });
    N::riga("nome", "Nome o soprannome", "",
            [](FormAlunni &f) -> QWidget * { return f.campoNome(); });
    N::riga("classe", "Classe", "", [](FormAlunni &f) -> QWidget * { return f.campoClasse(); });
    N::riga("aggiungi", "Aggiungi", "",
            [](FormAlunni &f) -> QWidget * { return f.pulsanteAggiungi(); });
    N::riga("rinomina", "Rinomina", "",
            [](FormAlunni &f) -> QWidget * { return f.pulsanteRinomina(); });
    N::riga("rimuovi", "Rimuovi", "",
            [](FormAlunni &f) -> QWidget * { return f.pulsanteRimuovi(); });
    N::riga("modalita", "Modalità di input", "",
            [](FormAlunni &f) -> QWidget * { return f.pulsanteModalita(); });
}

// The names are read on a screen without pupils, so also from the buttons that are disabled there.
void tst_FormAlunni::nomiLetti() { NomiAccessibili<FormAlunni>::verifica(*apri()); }

void tst_FormAlunni::senzaAlunniNessunFile()
{
    FormAlunni *f = apri();
    QCOMPARE(f->elenco()->count(), 0);
    QVERIFY(!f->pulsanteRimuovi()->isEnabled());
    QVERIFY(!f->pulsanteRinomina()->isEnabled());
    esci(f);
    QCOMPARE(m_finta->richieste, QStringList{QStringLiteral("richiestoMenu")});
    // Opening the screen has read the list by now, and reading alone must not have created the
    // store.
    QVERIFY(!Archivio::esiste(m_stato->cartellaImpostazioni));
}

void tst_FormAlunni::aggiuntoConLeImpostazioniInUso()
{
    // Set before the screen is opened, and across both structures, since a new pupil copies the
    // general settings and the access settings alike.
    m_stato->impostazioni.ModalitaInput = ModoScansioneAutomatica;
    m_stato->impostazioni.VelocitaScansione = 12;
    m_stato->accesso.PausaDopoScelta = 8;
    // The spaces around the name are there to be trimmed: "  Giò " must be kept as "Giò" and
    // listed as "Giò (3ª B)".
    FormAlunni *f = aggiungi(QStringLiteral("  Giò "), QStringLiteral("3ª B"));
    QCOMPARE(f->elenco()->count(), 1);
    QCOMPARE(f->elenco()->item(0)->text(), QStringLiteral("Giò (3ª B)"));
    QCOMPARE(f->elenco()->currentRow(), 0);
    QVERIFY(f->pulsanteRimuovi()->isEnabled());

    Archivio archivio(m_stato->cartellaImpostazioni);
    const QList<Alunno> alunni = *archivio.alunni();
    QCOMPARE(alunni.size(), 1);
    QCOMPARE(alunni.first().nome, QStringLiteral("Giò"));
    QCOMPARE(alunni.first().classe, QStringLiteral("3ª B"));
    // The whole structures are compared, so a field that the store fails to keep shows up here as
    // long as its value in use differs from the one read back.
    QVERIFY(alunni.first().impostazioni == m_stato->impostazioni);
    QVERIFY(alunni.first().accesso == m_stato->accesso);
    // The guest's settings stay as they were: nothing else was written.
    QVERIFY(!QFile::exists(m_stato->percorsoImpostazioni()));
}

void tst_FormAlunni::rinominato()
{
    FormAlunni *f = aggiungi(QStringLiteral("Ada"), QString());
    // No row is chosen by hand: adding Ada has left her selected, and the new name goes to the
    // selected pupil.
    f->campoNome()->setText(QStringLiteral("Adele"));
    f->campoClasse()->setText(QStringLiteral("2ª A"));
    f->pulsanteRinomina()->click();
    // Still one row: renaming changes the pupil in place and adds no second one.
    QCOMPARE(f->elenco()->count(), 1);
    QCOMPARE(f->elenco()->item(0)->text(), QStringLiteral("Adele (2ª A)"));
    Archivio archivio(m_stato->cartellaImpostazioni);
    QCOMPARE(archivio.alunni()->first().nome, QStringLiteral("Adele"));
}

void tst_FormAlunni::perNome()
{
    // Listed as a child looks for a name, whatever the order they were added in: case and
    // accents aside, then by class for two of the same name.
    aggiungi(QStringLiteral("Zoe"), QStringLiteral("3A"));
    // A comparison by character code would put "élia" last, since é comes after Z there. The
    // expected order has it between Bruno and Zoe.
    aggiungi(QStringLiteral("élia"), QStringLiteral("3A"));
    aggiungi(QStringLiteral("Bruno"), QStringLiteral("4A"));
    FormAlunni *f = aggiungi(QStringLiteral("Bruno"), QStringLiteral("3A"));
    QStringList elenco;
    for (int i = 0; i < f->elenco()->count(); ++i)
        elenco << f->elenco()->item(i)->text();
    QCOMPARE(elenco, (QStringList{"Bruno (3A)", "Bruno (4A)", "élia (3A)", "Zoe (3A)"}));
    // The one just added is the one chosen, wherever it stands.
    QCOMPARE(f->elenco()->currentItem()->text(), QStringLiteral("Bruno (3A)"));
}

void tst_FormAlunni::rimossoDopoLaDomanda()
{
    FormAlunni *f = aggiungi(QStringLiteral("Ada"), QString());
    f->campoNome()->setText(QStringLiteral("Bea"));
    f->pulsanteAggiungi()->click();
    // Each row carries its pupil's key as user data, which ties the row to the store without going
    // through the name.
    const QUuid ada = f->elenco()->item(0)->data(Qt::UserRole).toUuid();
    {
        // The inner block destroys this second Archivio before the screen removes the pupil from
        // the same file.
        Archivio archivio(m_stato->cartellaImpostazioni);
        VisitaEsercizio v;
        v.alunno = ada;
        // The visit's key, returned by iniziaVisita, is what ties the turn to Ada.
        archivio.registraTurno(archivio.iniziaVisita(v), TurnoSvolto{});
    }
    // Bea was added last and is the one selected, so Ada has to be chosen again before the
    // removal.
    f->elenco()->setCurrentRow(0);

    // Prepared before the click, because the question is asked and answered inside it.
    const auto no = rispondiAlMessaggio(QMessageBox::No);
    f->pulsanteRimuovi()->click();
    QVERIFY(no->visto);
    QCOMPARE(no->testo, QStringLiteral("Vuoi rimuovere Ada e tutti i suoi risultati? Non si "
                                          "potranno più recuperare."));
    // With No as the default button, a hasty Enter removes nobody.
    QCOMPARE(no->predefinito, QMessageBox::No);
    QCOMPARE(f->elenco()->count(), 2);

    const auto si = rispondiAlMessaggio(QMessageBox::Yes);
    f->pulsanteRimuovi()->click();
    QVERIFY(si->visto);
    QCOMPARE(f->elenco()->count(), 1);
    QCOMPARE(f->elenco()->item(0)->text(), QStringLiteral("Bea"));
    // The tables are counted whole, without a filter by pupil. That works because Ada's visit is
    // the only one written: zero rows means her results went with her.
    SguardoArchivio sguardo(Archivio::percorsoIn(m_stato->cartellaImpostazioni));
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(0));
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM visite")), qint64(0));
}

void tst_FormAlunni::nomeVuoto()
{
    const auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    // A name of three spaces counts as empty, and a class alone is not enough to add a pupil.
    FormAlunni *f = aggiungi(QStringLiteral("   "), QStringLiteral("3ª B"));
    QVERIFY(visto->visto);
    QCOMPARE(visto->testo, QStringLiteral("Scrivi il nome o il soprannome."));
    QCOMPARE(f->elenco()->count(), 0);
    // The name is checked before anything is written, so the refusal does not even create the
    // store.
    QVERIFY(!Archivio::esiste(m_stato->cartellaImpostazioni));
}

// A second pupil with the same name in the same class (a second click on "Aggiungi", whose
// boxes still hold the name) is refused: the two could not be told apart.
void tst_FormAlunni::giaPresente_data()
{
    QTest::addColumn<bool>("rinomina");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<bool>("rifiutato");
    QTest::newRow("aggiunto uguale") << false << QStringLiteral("Ada") << QStringLiteral("3ª B") << true;
    // Both name and class differ only in case from "Ada" and "3ª B", and that still counts as the
    // same pupil.
    QTest::newRow("aggiunto, maiuscole diverse") << false << QStringLiteral("ADA") << QStringLiteral("3ª b") << true;
    QTest::newRow("aggiunto in un'altra classe") << false << QStringLiteral("Ada") << QStringLiteral("3ª A") << false;
    QTest::newRow("rinominato come l'altro") << true << QStringLiteral("Ada") << QStringLiteral("3ª B") << true;
    // The pupil being renamed must be left out of the comparison, or confirming an unchanged name
    // would be refused as a duplicate of itself.
    QTest::newRow("rinominato come se stesso") << true << QStringLiteral("Bea") << QStringLiteral("3ª B") << false;
}

void tst_FormAlunni::giaPresente()
{
    QFETCH(bool, rinomina);
    QFETCH(QString, nome);
    QFETCH(QString, classe);
    QFETCH(bool, rifiutato);
    FormAlunni *f = aggiungi(QStringLiteral("Ada"), QStringLiteral("3ª B"));
    f->campoNome()->setText(QStringLiteral("Bea"));
    f->pulsanteAggiungi()->click();
    QCOMPARE(f->elenco()->count(), 2);
    // The list is in order of name, so row 0 is Ada and row 1 is Bea, the one the renaming rows
    // act on.
    f->elenco()->setCurrentRow(1);
    // Typed after the row is chosen, so that these are the values in the boxes at the click,
    // whatever choosing a row does to them.
    f->campoNome()->setText(nome);
    f->campoClasse()->setText(classe);
    const auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    (rinomina ? f->pulsanteRinomina() : f->pulsanteAggiungi())->click();
    QCOMPARE(visto->visto, rifiutato);
    // In the accepted cases no message appears, and the prepared answer would stay waiting for a
    // later one.
    annullaRisposte();
    if (rifiutato)
        QVERIFY(visto->testo.startsWith(QStringLiteral("In questa classe c'è già qualcuno con questo nome")));
    Archivio archivio(m_stato->cartellaImpostazioni);
    // Ada and Bea make 2. A rename or a refusal leaves them at 2; only an accepted addition makes
    // 3.
    QCOMPARE(int(archivio.alunni()->size()), rinomina || rifiutato ? 2 : 3);
    if (rinomina)
        QCOMPARE(archivio.alunni()->at(1).nome, rifiutato ? QStringLiteral("Bea") : nome);
}

void tst_FormAlunni::impostazioniDellAlunno()
{
    // The configuration screen opened for a pupil shows and changes theirs; the settings in
    // use and their files stay as they were.
    m_stato->impostazioni.ModalitaInput = ModoFrecce;
    // Copies, not references: compared at the end, they show a change that leaked from the pupil's
    // settings into those in use.
    const Impostazioni inUso = m_stato->impostazioni;
    const ImpostazioniAccesso accessoInUso = m_stato->accesso;
    FormAlunni *f = aggiungi(QStringLiteral("Ada"), QString());
    const QUuid id = f->elenco()->item(0)->data(Qt::UserRole).toUuid();
    QVERIFY(f->pulsanteModalita()->isEnabled());
    f->pulsanteModalita()->click();
    // The recorder only notes the request, with the pupil's key in it. No screen opens from it, so
    // the test goes on with a navigator of its own.
    QCOMPARE(m_finta->richieste,
             QStringList{QStringLiteral("richiestaModalita %1").arg(id.toString())});

    Navigatore navigatore(*m_stato);
    auto *c = qobject_cast<FormConfigura *>(navigatore.mostraConfiguraAlunno(nullptr, id));
    QVERIFY(c);
    QCOMPARE(c->windowTitle(), QStringLiteral("Modalità di input di Ada"));
    QCOMPARE(c->didascaliaAlunno()->text(), QStringLiteral("Impostazioni di Ada"));
    // Ada was added while the arrows were in use, so her own copy starts from them.
    QVERIFY(c->opzioneModalita(ModoFrecce)->isChecked());
    c->opzioneModalita(ModoScansioneAutomatica)->click();
    c->barraVelocita()->setValue(20);
    c->barraPausa()->setValue(12);
    esci(c);
    // "Esci" leads back to the pupils here, not to the main menu.
    QVERIFY(qobject_cast<FormAlunni *>(navigatore.schermoCorrente()));

    // Read through a new Archivio after "Esci". The temporary lasts to the end of the statement,
    // by when the pupil has been copied.
    const Alunno letto = Archivio(m_stato->cartellaImpostazioni).alunni()->first();
    QCOMPARE(letto.impostazioni.ModalitaInput, qint16(ModoScansioneAutomatica));
    QCOMPARE(letto.impostazioni.VelocitaScansione, qint16(20));
    QCOMPARE(letto.accesso.PausaDopoScelta, qint16(12));
    QVERIFY(m_stato->impostazioni == inUso);
    QVERIFY(m_stato->accesso == accessoInUso);
    QVERIFY(!QFile::exists(m_stato->percorsoImpostazioni()));
    QVERIFY(!QFile::exists(m_stato->percorsoAccesso()));
}

void tst_FormAlunni::impostazioniDellAlunnoAlLavoro()
{
    // The pupil at work has their settings in use: the change counts at once and is kept in the
    // store, and the guest's wait as they were.
    FormAlunni *f = aggiungi(QStringLiteral("Ada"), QString());
    const Alunno ada = f->archivio().alunni()->first();
    // Taken before usaAlunno puts Ada's settings in use; up to here those in use are the guest's.
    const Impostazioni ospite = m_stato->impostazioni;
    m_stato->usaAlunno(ada.chiave, ada.nome, ada.impostazioni, ada.accesso);
    // Works on the pupils' screen's own store, which outlives it: this screen is a local object,
    // while the other stays open until cleanup().
    FormConfigura c(*m_stato, ada, f->archivio());
    m_finta->segui(&c);
    c.opzioneModalita(ModoScansioneManuale)->click();
    // Checked before "Esci": the change must count from the click, not from the moment the screen
    // is left.
    QCOMPARE(m_stato->impostazioni.modalita(), ModoScansioneManuale);
    esci(&c);
    QCOMPARE(m_finta->richieste, QStringList{QStringLiteral("richiestiAlunni")});
    QCOMPARE(Archivio(m_stato->cartellaImpostazioni).alunni()->first().impostazioni.modalita(),
             ModoScansioneManuale);
    QVERIFY(m_stato->impostazioniOspite() == ospite);
    QVERIFY(!QFile::exists(m_stato->percorsoImpostazioni()));
}

void tst_FormAlunni::impostazioniNonSalvate_data()
{
    QTest::addColumn<bool>("scrivibile");
    QTest::addColumn<QString>("motivo");
    QTest::addRow("alunno rimosso nel frattempo") << true << "L'alunno non c'è più nell'elenco.";
    QTest::addRow("archivio non scrivibile") << false << "Non è permesso scrivere";
}

void tst_FormAlunni::impostazioniNonSalvate()
{
    // The teacher is told, and is back on the pupils.
    QFETCH(bool, scrivibile);
    QFETCH(QString, motivo);
    Alunno a;
    a.nome = QStringLiteral("Ada");
    if (scrivibile) {
        Archivio archivio(m_stato->cartellaImpostazioni);
        // The key is kept after the removal, so the store is there and can be written, but has no
        // pupil for it.
        a.chiave = *archivio.aggiungiAlunno(a);
        QVERIFY(archivio.rimuoviAlunno(a.chiave));
    } else {
        // In this case the pupil keeps a default key. The save fails earlier, because the folder's
        // path leads through a plain file.
        const QString cartella = scriviFixture(m_dir->filePath(QStringLiteral("file")), "x");
        m_stato->cartellaImpostazioni = cartella + u'/';
    }
    Archivio archivio(m_stato->cartellaImpostazioni);
    FormConfigura c(*m_stato, a, archivio);
    m_finta->segui(&c);
    const auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    // Nothing has been changed on the screen: leaving it is enough to try the save and meet the
    // failure.
    esci(&c);
    QVERIFY(visto->visto);
    QVERIFY2(visto->testo.startsWith(QStringLiteral("Non è stato possibile salvare le "
                                                    "impostazioni di Ada nel file ")),
             qPrintable(visto->testo));
    QVERIFY2(visto->testo.contains(motivo), qPrintable(visto->testo));
    // The request is the same as after a successful save, so a failure does not hold the teacher
    // on this screen.
    QCOMPARE(m_finta->richieste, QStringList{QStringLiteral("richiestiAlunni")});
}

void tst_FormAlunni::archivioNonScrivibile()
{
    // The settings folder is a file (so no store can be made in it, also as root).
    const QString cartella = scriviFixture(m_dir->filePath(QStringLiteral("file")), "x");
    // Replaced before the screen is opened, so that the screen is built on the unusable folder.
    m_stato->cartellaImpostazioni = cartella + u'/';
    const auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    FormAlunni *f = aggiungi(QStringLiteral("Ada"), QString());
    QVERIFY(visto->visto);
    QVERIFY2(visto->testo.startsWith(QStringLiteral("Non è stato possibile salvare l'alunno nel "
                                                    "file ")),
             qPrintable(visto->testo));
    QVERIFY2(visto->testo.contains(QStringLiteral("lessivo-alunni.sqlite")),
             qPrintable(visto->testo));
    QCOMPARE(visto->icona, QMessageBox::Critical);
    // The list follows the store: a pupil that could not be saved must not look as if they had
    // been added.
    QCOMPARE(f->elenco()->count(), 0);
}

void tst_FormAlunni::archivioIlleggibile()
{
    // A store that cannot be read (here one of a later version) is no empty list: the screen
    // says it could not read it, and why, where the list's note stands.
    {
        // A real store is made first and closed at the end of its block, so that the version
        // number is the only thing wrong with it.
        Archivio archivio(m_stato->cartellaImpostazioni);
        Alunno a;
        a.nome = QStringLiteral("Ada");
        QVERIFY(archivio.aggiungiAlunno(a));
    }
    {
        SguardoArchivio sguardo(Archivio::percorsoIn(m_stato->cartellaImpostazioni));
        QVERIFY(sguardo.esegui(QStringLiteral("UPDATE versione_schema SET versione = 99")));
    }
    // Prepared before apri(), since the message comes up while the screen is being opened, with no
    // click.
    const auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    FormAlunni *f = apri();
    QVERIFY(visto->visto);
    QCOMPARE(f->elenco()->count(), 0);
    QVERIFY2(f->nota()->text().startsWith(QStringLiteral("Non è stato possibile leggere gli "
                                                         "alunni dal file ")),
             qPrintable(f->nota()->text()));
    QVERIFY2(f->nota()->text().contains(QStringLiteral("più recente")),
             qPrintable(f->nota()->text()));
}

QTEST_MAIN(tst_FormAlunni)
#include "tst_formalunni.moc"
