// "Chi lavora oggi?" on a real store: offered after "Avvio" only when pupils exist, driven in
// the guest's input mode with real events, and the choice puts the pupil's own settings in use
// while the files keep the guest's, byte for byte.

#include "app/dialogoclassi.h"
#include "app/formalunni.h"
#include "app/formavvio.h"
#include "app/formchilavora.h"
#include "app/formconfigura.h"
#include "app/formmenu.h"
#include "app/navigatore.h"
#include "archivio/archivio.h"
#include "archivio/scuola.h"
#include "core/classichilavora.h"
#include "core/paginechilavora.h"
#include "core/statoapplicazione.h"
#include "helpers/alunniprova.h"
#include "helpers/dialoghi.h"
#include "helpers/fixture.h"
#include "helpers/lettorefinto.h"
#include "helpers/nomeletto.h"
#include "helpers/schermi.h"
#include "helpers/suonifinti.h"
#include "helpers/tasti.h"
#include "input/evidenziatore.h"
#include "input/keysink.h"
#include "input/sostapuntatore.h"
#include "platform/colori.h"
#include "platform/etichetta.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The action of that text in a screen's bar; null when there is none.
QAction *azione(QMainWindow *w, const QString &testo)
{
    for (QAction *a : w->menuBar()->actions())
        if (a->text() == testo)
            return a;
    return nullptr;
}

QStringList testiDellaBarra(QMainWindow *w)
{
    QStringList testi;
    for (QAction *a : w->menuBar()->actions())
        testi << a->text();
    return testi;
}
} // namespace

class tst_FormChiLavora : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void senzaAlunniIlMenuComePrima();
    void rigaComeLOspiteLaVede_data();
    void rigaComeLOspiteLaVede();
    void nomeComeScritto();
    void servizioNonValido_data();
    void servizioNonValido();
    void primiAlunni();
    void sceltaNeiModi_data();
    void sceltaNeiModi();
    void sensoriDellOspite_data();
    void sensoriDellOspite();
    void sostaDellOspite();
    void ospite();
    void unAltroAlunno();
    void moltiAlunni();
    void scuola_data();
    void scuola();
    void pressioniPerUnaClasse();
    void classiInOrdine_data();
    void classiInOrdine();
    void classiDelComputer_data();
    void classiDelComputer();
    void classiScelteSuAlunni();
    void classiNonSalvate();
    void uscitaDallaRiga();
    void avvioConLaSosta_data();
    void avvioConLaSosta();
    void nomiLunghiInteri();
    void frecceInGriglia_data();
    void frecceInGriglia();
    void stessoNomeConLaClasse();
    void alunnoInUsoRimosso();
    void soloINomi();
    void perNome();
    // Last: it ends the program, and no modal box of this process waits after that.
    void impostazioniDellAlunnoInUso();

  private:
    QUuid aggiungi(const QString &nome, qint16 modo, double colore = 255);
    // A pupil of `classe`, in mouse mode.
    void aggiungiInClasse(const QString &nome, const QString &classe);
    // The names on the page of "Chi lavora oggi?" as it opens after "Avvio".
    QStringList nomiDopoAvvio();
    FormChiLavora *dopoAvvio();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<StatoApplicazione> m_stato;
    RiproduttoreFinto m_muto;
    LettoreFinto m_lettore;
    std::unique_ptr<Navigatore> m_nav;
    QByteArray m_ini; // the guest's settings file as it stands before the run
    QByteArray m_iniAccesso;
};

void tst_FormChiLavora::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_stato = std::make_unique<StatoApplicazione>(m_dir->filePath(QStringLiteral("prog")),
                                                  m_dir->path() + u'/');
    // The guest's files, as the program wrote them on an earlier run.
    Impostazioni ospite = m_stato->impostazioni;
    ospite.ModalitaInput = ModoMouse;
    ospite.VelocitaScansione = 6;
    ospite.ColoreScansione = 65535;
    ImpostazioniAccesso accesso;
    accesso.PausaDopoScelta = 0;
    accesso.AttesaPrimaScelta = 1;
    m_ini = testoImpostazioni(ospite);
    m_iniAccesso = testoImpostazioniAccesso(accesso);
    scriviFixture(m_stato->percorsoImpostazioni(), m_ini);
    scriviFixture(m_stato->percorsoAccesso(), m_iniAccesso);
    CaricaImpostazioni(m_stato->impostazioni, m_stato->cartellaImpostazioni,
                       m_stato->cartellaProgramma);
    CaricaImpostazioniAccesso(m_stato->accesso, m_stato->cartellaImpostazioni);
    m_lettore.letti.clear();
    m_nav = std::make_unique<Navigatore>(*m_stato, &m_muto, &m_lettore);
}

void tst_FormChiLavora::cleanup()
{
    chiudiSchermi();
    m_nav.reset();
}

QUuid tst_FormChiLavora::aggiungi(const QString &nome, qint16 modo, double colore)
{
    Alunno a;
    a.nome = nome;
    a.impostazioni = m_stato->impostazioni;
    a.impostazioni.ModalitaInput = modo;
    a.impostazioni.ColoreScansione = colore;
    a.accesso = m_stato->accesso;
    const std::optional<QUuid> id = Archivio(m_stato->cartellaImpostazioni).aggiungiAlunno(a);
    if (!id)
        qFatal("no pupil stored");
    return *id;
}

void tst_FormChiLavora::aggiungiInClasse(const QString &nome, const QString &classe)
{
    Alunno a;
    a.nome = nome;
    a.classe = classe;
    a.impostazioni = m_stato->impostazioni;
    a.accesso = m_stato->accesso;
    if (!Archivio(m_stato->cartellaImpostazioni).aggiungiAlunno(a))
        qFatal("no pupil stored");
}

QStringList tst_FormChiLavora::nomiDopoAvvio()
{
    FormChiLavora *c = dopoAvvio();
    if (!c)
        return {};
    QStringList nomi;
    for (int i = 0; i < c->voci(); ++i)
        nomi << c->voce(i)->text();
    nomi.sort();
    chiudiSchermi();
    return nomi;
}

// "Avvio", and the screen it leads to when pupils exist.
FormChiLavora *tst_FormChiLavora::dopoAvvio()
{
    QWidget *avvio = m_nav->mostraAvvio();
    for (QPushButton *b : avvio->findChildren<QPushButton *>())
        b->click();
    return qobject_cast<FormChiLavora *>(m_nav->schermoCorrente());
}

void tst_FormChiLavora::nomeComeScritto()
{
    // A name with markup in it is shown as typed on every screen that shows it, never drawn
    // as rich text.
    const QString nome = QStringLiteral("<b>Ada</b> & <i>co</i>");
    const QUuid ada = aggiungi(nome, ModoMouse, 255);
    FormChiLavora *c = dopoAvvio();
    QVERIFY(c);
    QCOMPARE(c->voce(0)->text(), nome);
    QCOMPARE(c->voce(0)->textFormat(), Qt::PlainText);
    c->scegli(0);
    auto *menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    QCOMPARE(menu->didascaliaChiLavora()->text(), QStringLiteral("Oggi lavora: ") + nome);
    QCOMPARE(menu->didascaliaChiLavora()->textFormat(), Qt::PlainText);
    Alunno a;
    a.chiave = ada;
    a.nome = nome;
    FormConfigura configura(*m_stato, a, m_nav->archivio());
    QVERIFY(configura.didascaliaAlunno()->text().endsWith(nome));
    QCOMPARE(configura.didascaliaAlunno()->textFormat(), Qt::PlainText);
    const std::unique_ptr<FormAlunni> schermoAlunni(nuoviAlunni(*m_stato));
    FormAlunni &alunni = *schermoAlunni;
    alunni.elenco()->setCurrentRow(0);
    const auto domanda = rispondiAlMessaggio(QMessageBox::No);
    alunni.rimuovi();
    QVERIFY(domanda->visto);
    QVERIFY2(domanda->testo.contains(nome), qPrintable(domanda->testo));
    QCOMPARE(domanda->formato, Qt::PlainText);
    chiudiSchermi();
}

void tst_FormChiLavora::senzaAlunniIlMenuComePrima()
{
    // No pupil: "Avvio" opens the menu, which says nothing of who works and keeps its bar; no
    // store is made by the question.
    QVERIFY(!dopoAvvio());
    auto *menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    QVERIFY(!menu->didascaliaChiLavora());
    QCOMPARE(
        testiDellaBarra(menu),
        (QStringList{QStringLiteral("Modalità di input"), QStringLiteral("Creazione nuovi archivi"),
                     QStringLiteral("Alunni"), QStringLiteral("Informazioni")}));
    QVERIFY(!Archivio::esiste(m_stato->cartellaImpostazioni));
    QCOMPARE(m_stato->alunno, QUuid());
    QVERIFY(m_stato->chiLavora.isEmpty());
}

void tst_FormChiLavora::servizioNonValido_data()
{
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("alunni");
    QTest::addRow("altre opzioni, nessun alunno") << QByteArray("Servizio=lab host=10.0.0.9\r\n")
                                                  << QStringLiteral("lab host=10.0.0.9") << false;
    QTest::addRow("virgolette, alunni sul pc")
        << QByteArray("Servizio='lab'\r\n") << QStringLiteral("'lab'") << true;
}

void tst_FormChiLavora::servizioNonValido()
{
    // lessivo-scuola.ini names a service that is not valid: the PC works without the server,
    // and the teacher reads so on "Chi lavora oggi?" (shown also with no pupil) and on "Alunni".
    QFETCH(QByteArray, byte);
    QFETCH(QString, nome);
    QFETCH(bool, alunni);
    scriviFixture(ImpostazioniScuola::percorsoIn(m_stato->cartellaImpostazioni), byte);
    if (alunni) {
        Archivio archivio(m_stato->cartellaImpostazioni);
        QVERIFY(!archivio.suServer());
        Alunno a;
        a.nome = QStringLiteral("Ada");
        QVERIFY(archivio.aggiungiAlunno(a));
    }
    const QString avviso =
        QStringLiteral("Il file lessivo-scuola.ini indica il server della scuola con il nome di "
                       "servizio «%1», che non è un nome valido: questo computer non usa il "
                       "server e tiene per sé gli alunni e i loro risultati. Per usarlo, sceglilo "
                       "di nuovo con «Server della scuola…» nella schermata «Alunni».")
            .arg(nome);
    FormChiLavora *chi = dopoAvvio();
    QVERIFY(chi);
    QCOMPARE(chi->voci(), alunni ? 2 : 1);
    QVERIFY(chi->avvisoScuola());
    QCOMPARE(chi->avvisoScuola()->text(), avviso);
    // Above the choices, none of them covered.
    for (int i = 0; i < chi->voci(); ++i)
        QVERIFY(!chi->voce(i)->geometry().intersects(chi->avvisoScuola()->geometry()));
    chi->scegli(chi->voceOspite());
    auto *menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    azione(menu, QStringLiteral("Alunni"))->trigger();
    auto *schermoAlunni = qobject_cast<FormAlunni *>(m_nav->schermoCorrente());
    QVERIFY(schermoAlunni);
    QVERIFY2(schermoAlunni->nota()->text().startsWith(avviso),
             qPrintable(schermoAlunni->nota()->text()));
}

void tst_FormChiLavora::primiAlunni()
{
    // The teacher makes the first pupils: back on the menu the guest is at work, and the bar
    // offers the question at once; once the last pupil goes, the menu is as it was.
    QVERIFY(!dopoAvvio());
    auto *menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    azione(menu, QStringLiteral("Alunni"))->trigger();
    auto *alunni = qobject_cast<FormAlunni *>(m_nav->schermoCorrente());
    QVERIFY(alunni);
    alunni->campoNome()->setText(QStringLiteral("Ada"));
    alunni->pulsanteAggiungi()->click();
    azione(alunni, QStringLiteral("&Esci"))->trigger();
    menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    QCOMPARE(menu->didascaliaChiLavora()->text(), QStringLiteral("Oggi lavora: Ospite"));
    QAction *chi = azione(menu, QStringLiteral("Chi lavora oggi?"));
    QVERIFY(chi);
    chi->trigger();
    auto *c = qobject_cast<FormChiLavora *>(m_nav->schermoCorrente());
    QVERIFY(c);
    QCOMPARE(c->voce(0)->text(), QStringLiteral("Ada"));
    QTest::mouseClick(c->voce(c->voceOspite()), Qt::LeftButton);

    menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    azione(menu, QStringLiteral("Alunni"))->trigger();
    alunni = qobject_cast<FormAlunni *>(m_nav->schermoCorrente());
    QVERIFY(alunni);
    alunni->elenco()->setCurrentRow(0);
    const auto si = rispondiAlMessaggio(QMessageBox::Yes);
    alunni->pulsanteRimuovi()->click();
    QVERIFY(si->visto);
    azione(alunni, QStringLiteral("&Esci"))->trigger();
    menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    QVERIFY(!menu->didascaliaChiLavora());
    QVERIFY(!azione(menu, QStringLiteral("Chi lavora oggi?")));
}

void tst_FormChiLavora::sceltaNeiModi_data()
{
    QTest::addColumn<qint16>("modo");
    QTest::addRow("mouse") << qint16(ModoMouse);
    QTest::addRow("frecce") << qint16(ModoFrecce);
    QTest::addRow("scansione manuale") << qint16(ModoScansioneManuale);
    QTest::addRow("scansione automatica") << qint16(ModoScansioneAutomatica);
}

void tst_FormChiLavora::sceltaNeiModi()
{
    // The pupils and the guest as large choices; the screen is driven in the guest's mode, with
    // the guest's colour and read aloud, and the pupil chosen works in their own mode.
    QFETCH(qint16, modo);
    m_stato->impostazioni.ModalitaInput = modo;
    m_stato->accesso.LetturaAdAltaVoce = true;
    aggiungi(QStringLiteral("Ada"), ModoScansioneAutomatica);
    const QUuid bea = aggiungi(QStringLiteral("Bea"), ModoFrecce, 255);
    FormChiLavora *c = dopoAvvio();
    QVERIFY(c);
    QCOMPARE(c->accessibleName(), QStringLiteral("Chi lavora oggi?"));
    QCOMPARE(c->voci(), 3);
    QCOMPARE(c->voce(0)->text(), QStringLiteral("Ada"));
    QCOMPARE(c->voce(1)->text(), QStringLiteral("Bea"));
    QCOMPARE(c->voce(2)->text(), QStringLiteral("Ospite"));
    QCOMPARE(c->voceOspite(), 2);
    QCOMPARE(c->scansione()->modalita(), ModoInput(modo));
    const QColor luce = Colori::daPacked(65535);
    const QColor spenta(Qt::white);

    QSignalSpy scelto(c, &FormChiLavora::richiestoMenuPer);
    if (modo == ModoMouse) {
        QVERIFY(!c->scansione()->attivo());
        QCOMPARE(c->voce(1)->cursor().shape(), Qt::BitmapCursor);
        QTest::mouseMove(c->voce(1), c->voce(1)->rect().center());
        QTRY_COMPARE(c->evidenziata(), 1);
        QCOMPARE(Colori::sfondoDi(c->voce(1)), luce);
        QCOMPARE(Colori::sfondoDi(c->voce(0)), spenta);
        QCOMPARE(m_lettore.letti, QStringList());
        QTest::mouseClick(c->voce(1), Qt::LeftButton);
    } else {
        QVERIFY(c->scansione()->attivo());
        QCOMPARE(Colori::sfondoDi(c->voce(0)), luce);
        const Pupillo pupillo{c->scansione(), modo};
        pupillo.successivo();
        QCOMPARE(c->IndiceScansione(), 1);
        QCOMPARE(Colori::sfondoDi(c->voce(1)), luce);
        QCOMPARE(Colori::sfondoDi(c->voce(0)), spenta);
        QCOMPARE(m_lettore.letti, (QStringList{QStringLiteral("Ada"), QStringLiteral("Bea")}));
        // Round the choices and back to Bea.
        for (int i = 0; i < c->voci(); ++i)
            pupillo.successivo();
        QCOMPARE(c->IndiceScansione(), 1);
        pupillo.seleziona();
    }
    QCOMPARE(scelto.count(), 1);
    QCOMPARE(scelto.first().first().toUuid(), bea);

    auto *menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    QCOMPARE(m_stato->alunno, bea);
    QCOMPARE(menu->scansione()->modalita(), ModoFrecce);
    QVERIFY(menu->didascaliaChiLavora());
    QCOMPARE(menu->didascaliaChiLavora()->text(), QStringLiteral("Oggi lavora: Bea"));
    QCOMPARE(Colori::sfondoDi(menu->voce(0)), Colori::daPacked(255));
}

void tst_FormChiLavora::sensoriDellOspite_data()
{
    QTest::addColumn<qint16>("modo");
    QTest::addRow("scansione manuale") << qint16(ModoScansioneManuale);
    QTest::addRow("scansione automatica") << qint16(ModoScansioneAutomatica);
}

void tst_FormChiLavora::sensoriDellOspite()
{
    // The guest's recorded switches drive the choice as they drive the guest's menu: F5 moves
    // on and F6 chooses in manual scanning, F6 chooses in automatic scanning; Space and Enter
    // no longer do.
    QFETCH(qint16, modo);
    m_stato->impostazioni.ModalitaInput = modo;
    m_stato->accesso.Sensori.avanza = *Sensore::diTasto(Qt::Key_F5);
    m_stato->accesso.Sensori.scegli = *Sensore::diTasto(Qt::Key_F6);
    m_stato->accesso.Sensori.automatico = *Sensore::diTasto(Qt::Key_F6);
    aggiungi(QStringLiteral("Ada"), ModoMouse);
    const QUuid bea = aggiungi(QStringLiteral("Bea"), ModoMouse);
    FormChiLavora *c = dopoAvvio();
    QVERIFY(c);
    KeySink *sink = c->scansione()->ricevitoreAttivo();
    QSignalSpy scelto(c, &FormChiLavora::richiestoMenuPer);
    if (modo == ModoScansioneManuale) {
        tasto(sink, Qt::Key_Space);
        QCOMPARE(c->IndiceScansione(), 0);
        tasto(sink, Qt::Key_F5);
    } else {
        c->scansione()->tick();
    }
    QCOMPARE(c->IndiceScansione(), 1);
    tasto(sink, Qt::Key_Return);
    tasto(sink, Qt::Key_Space);
    QCOMPARE(scelto.count(), 0);
    tasto(sink, Qt::Key_F6);
    QCOMPARE(scelto.count(), 1);
    QCOMPARE(scelto.first().first().toUuid(), bea);
}

void tst_FormChiLavora::sostaDellOspite()
{
    // With the guest's dwell selection, resting the pointer on a name chooses that pupil.
    m_stato->impostazioni.ModalitaInput = ModoMouse;
    m_stato->accesso.SelezioneConSosta = true;
    m_stato->accesso.TempoSosta = 10;
    aggiungi(QStringLiteral("Ada"), ModoMouse);
    const QUuid bea = aggiungi(QStringLiteral("Bea"), ModoMouse);
    FormChiLavora *c = dopoAvvio();
    QVERIFY(c);
    QVERIFY(c->sosta());
    QCOMPARE(c->sosta()->durata(), 1000);
    QVERIFY(QTest::qWaitForWindowExposed(c));
    qint64 ora = 0;
    c->sosta()->impostaOrologio([&ora] { return ora; });
    QSignalSpy scelto(c, &FormChiLavora::richiestoMenuPer);
    // From elsewhere: a case before may have left the pointer on that very point.
    QTest::mouseMove(c->windowHandle(), QPoint(1, 1));
    QTest::mouseMove(c->windowHandle(), c->voce(1)->mapTo(c, c->voce(1)->rect().center()));
    c->sosta()->tick();
    ora += 999;
    c->sosta()->tick();
    QCOMPARE(scelto.count(), 0);
    ora += 1;
    c->sosta()->tick();
    QCOMPARE(scelto.count(), 1);
    QCOMPARE(scelto.first().first().toUuid(), bea);
}

void tst_FormChiLavora::ospite()
{
    // "Ospite" works as today: the settings of the files, which stay as they were, and nothing
    // is kept of them in the store.
    aggiungi(QStringLiteral("Ada"), ModoFrecce);
    const Impostazioni primaImp = m_stato->impostazioni;
    const ImpostazioniAccesso primaAcc = m_stato->accesso;
    FormChiLavora *c = dopoAvvio();
    QVERIFY(c);
    QTest::mouseClick(c->voce(c->voceOspite()), Qt::LeftButton);
    auto *menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    QCOMPARE(m_stato->alunno, QUuid());
    QVERIFY(m_stato->impostazioni == primaImp);
    QVERIFY(m_stato->accesso == primaAcc);
    QCOMPARE(menu->scansione()->modalita(), ModoMouse);
    QCOMPARE(menu->didascaliaChiLavora()->text(), QStringLiteral("Oggi lavora: Ospite"));

    QAction *modalita = azione(menu, QStringLiteral("Modalità di input"));
    QVERIFY(modalita);
    modalita->trigger();
    auto *configura = qobject_cast<FormConfigura *>(m_nav->schermoCorrente());
    QVERIFY(configura);
    QCOMPARE(configura->windowTitle(), QStringLiteral("Modalità di input"));
    QVERIFY(!configura->didascaliaAlunno());
    configura->barraVelocita()->setValue(20);
    configura->salvaETornaAlMenu();
    QVERIFY(contenuto(m_stato->percorsoImpostazioni()).contains(" 20 \r\n"));
}

void tst_FormChiLavora::impostazioniDellAlunnoInUso()
{
    // A pupil's settings are in use until the program ends: "Modalità di input" says whose they
    // are and keeps them in the store; the files keep the guest's, byte for byte.
    const QUuid ada = aggiungi(QStringLiteral("Ada"), ModoScansioneManuale, 65280);
    FormChiLavora *c = dopoAvvio();
    QVERIFY(c);
    QTest::mouseClick(c->voce(0), Qt::LeftButton);
    auto *menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    QCOMPARE(m_stato->impostazioni.modalita(), ModoScansioneManuale);
    QCOMPARE(m_stato->impostazioni.ColoreScansione, 65280.0);
    QCOMPARE(m_stato->impostazioniOspite().modalita(), ModoMouse);

    azione(menu, QStringLiteral("Modalità di input"))->trigger();
    auto *configura = qobject_cast<FormConfigura *>(m_nav->schermoCorrente());
    QVERIFY(configura);
    QCOMPARE(configura->windowTitle(), QStringLiteral("Modalità di input di Ada"));
    QVERIFY(configura->didascaliaAlunno());
    QVERIFY(configura->didascaliaAlunno()->isVisible());
    QCOMPARE(configura->didascaliaAlunno()->text(), QStringLiteral("Impostazioni di Ada"));
    QVERIFY(configura->opzioneModalita(ModoScansioneManuale)->isChecked());
    configura->opzioneModalita(ModoFrecce)->click();
    configura->barraPausa()->setValue(7);
    configura->salvaETornaAlMenu();
    menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    // The change counts at once, and is the pupil's.
    QCOMPARE(menu->scansione()->modalita(), ModoFrecce);
    const Alunno salvato = Archivio(m_stato->cartellaImpostazioni).alunni()->first();
    QCOMPARE(salvato.chiave, ada);
    QCOMPARE(salvato.impostazioni.modalita(), ModoFrecce);
    QCOMPARE(salvato.accesso.PausaDopoScelta, qint16(7));
    QCOMPARE(contenuto(m_stato->percorsoImpostazioni()), m_ini);
    QCOMPARE(contenuto(m_stato->percorsoAccesso()), m_iniAccesso);

    // The sounds turned off in the menu go with the pupil; "Esci" leaves the files as they were.
    menu->casellaSuoni()->click();
    QSignalSpy fine(m_nav.get(), &Navigatore::programmaFinito);
    menu->AvviaEsercizi(FormMenu::kVoceEsci);
    QCOMPARE(fine.count(), 1);
    QCOMPARE(contenuto(m_stato->percorsoImpostazioni()), m_ini);
    QCOMPARE(contenuto(m_stato->percorsoAccesso()), m_iniAccesso);
    const Alunno allaFine = Archivio(m_stato->cartellaImpostazioni).alunni()->first();
    QVERIFY(!allaFine.impostazioni.SuoniAttivi);
    QCOMPARE(allaFine.impostazioni.modalita(), ModoFrecce);
}

void tst_FormChiLavora::unAltroAlunno()
{
    // From the menu's bar the teacher hands the PC to another pupil: the question is driven in
    // the guest's mode again, the pupil who leaves keeps their settings in the store, and the
    // new one works with theirs.
    m_stato->impostazioni.ModalitaInput = ModoScansioneManuale;
    aggiungi(QStringLiteral("Ada"), ModoFrecce);
    const QUuid bea = aggiungi(QStringLiteral("Bea"), ModoScansioneAutomatica);
    FormChiLavora *c = dopoAvvio();
    QVERIFY(c);
    tasto(c->scansione()->ricevitoreManuale(), Qt::Key_Return);
    auto *menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    QCOMPARE(menu->scansione()->modalita(), ModoFrecce);
    menu->casellaSuoni()->click();

    QAction *chi = azione(menu, QStringLiteral("Chi lavora oggi?"));
    QVERIFY(chi);
    chi->trigger();
    c = qobject_cast<FormChiLavora *>(m_nav->schermoCorrente());
    QVERIFY(c);
    QCOMPARE(c->scansione()->modalita(), ModoScansioneManuale);
    const Pupillo pupillo{c->scansione(), ModoScansioneManuale};
    pupillo.successivo();
    pupillo.seleziona();
    menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    QCOMPARE(m_stato->alunno, bea);
    QCOMPARE(menu->scansione()->modalita(), ModoScansioneAutomatica);
    QCOMPARE(menu->didascaliaChiLavora()->text(), QStringLiteral("Oggi lavora: Bea"));
    QVERIFY(m_stato->impostazioni.SuoniAttivi);
    const Alunno ada = Archivio(m_stato->cartellaImpostazioni).alunni()->first();
    QVERIFY(!ada.impostazioni.SuoniAttivi);
    QCOMPARE(contenuto(m_stato->percorsoImpostazioni()), m_ini);
}

void tst_FormChiLavora::perNome()
{
    // The choices in the order a child looks for their name, not the order of adding.
    for (const char *nome : {"zoe", "Élia", "Bruno", "anna"})
        aggiungi(QString::fromUtf8(nome), ModoMouse);
    FormChiLavora *c = dopoAvvio();
    QVERIFY(c);
    QStringList nomi;
    for (int i = 0; i < c->voci(); ++i)
        if (c->voce(i)->text() != QLatin1String("Ospite"))
            nomi << c->voce(i)->text();
    QCOMPARE(nomi, (QStringList{"anna", "Bruno", "Élia", "zoe"}));
}

void tst_FormChiLavora::soloINomi()
{
    // The pupils choose here themselves: each is shown by name only, and nothing of anyone's
    // results (no score, share, time or sentence) stands on the screen or reaches a screen
    // reader.
    const QUuid ada = aggiungi(QStringLiteral("Ada"), ModoMouse);
    aggiungi(QStringLiteral("Bea"), ModoMouse);
    {
        Archivio archivio(m_stato->cartellaImpostazioni);
        VisitaEsercizio v;
        v.alunno = ada;
        v.esercizio = QStringLiteral("Abbina soggetto/predicato");
        v.lista = QStringLiteral("/tmp/lista.txt");
        v.inizio = 1700000000000;
        const QUuid visita = archivio.iniziaVisita(v);
        for (int i = 0; i < 5; ++i) {
            TurnoSvolto t;
            t.frase = QStringLiteral("Il gatto dorme %1").arg(i);
            t.giusto = i % 2 == 0;
            t.errati = qint16(i);
            t.tempo = 4000 + i;
            t.quando = v.inizio + 10000 * (i + 1);
            archivio.registraTurno(visita, t);
        }
        archivio.chiudiVisita(visita, v.inizio + 100000);
        QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);
    }
    FormChiLavora *c = dopoAvvio();
    QVERIFY(c);
    QSet<QString> testi;
    QList<QWidget *> controlli = c->findChildren<QWidget *>();
    controlli.prepend(c);
    for (QWidget *w : controlli) {
        if (auto *l = qobject_cast<QLabel *>(w))
            testi << l->text();
        testi << w->windowTitle() << w->toolTip() << w->statusTip() << w->whatsThis()
              << w->accessibleDescription() << nomeLetto(w);
    }
    testi.remove(QString());
    QCOMPARE(testi, (QSet<QString>{QStringLiteral("Lessivo"), QStringLiteral("Chi lavora oggi?"),
                                   QStringLiteral("Ada"), QStringLiteral("Bea"),
                                   QStringLiteral("Ospite")}));
}

void tst_FormChiLavora::moltiAlunni()
{
    // A whole class and the guest in pages of at most twelve, none over another, each reached
    // by "Avanti"; the guest on the last.
    for (int i = 0; i < 30; ++i)
        aggiungi(QStringLiteral("Alunno %1").arg(i + 1), ModoMouse);
    FormChiLavora *c = dopoAvvio();
    QVERIFY(c);
    QSet<QString> visti;
    for (int pagina = 0; pagina < c->pagine().pagine(); ++pagina) {
        QVERIFY(c->voci() <= 12);
        QCOMPARE(c->voce(0)->text(), QStringLiteral("Avanti"));
        QCOMPARE(c->voce(1)->text(), QStringLiteral("Indietro"));
        for (int i = 0; i < c->voci(); ++i) {
            const QRect r = c->voce(i)->geometry();
            QVERIFY(c->voce(i)->isVisibleTo(c));
            QVERIFY2(c->rect().contains(r), qPrintable(c->voce(i)->text()));
            for (int j = i + 1; j < c->voci(); ++j)
                QVERIFY(!r.intersects(c->voce(j)->geometry()));
            visti << c->voce(i)->text();
        }
        QTest::mouseClick(c->voce(0), Qt::LeftButton);
    }
    QCOMPARE(c->pagine().pagina(), 0);
    QCOMPARE(visti.size(), 30 + 3);
    QVERIFY(visti.contains(QStringLiteral("Alunno 30")));
    // "Indietro" on the first page turns to the last, where the guest is.
    QTest::mouseClick(c->voce(1), Qt::LeftButton);
    QCOMPARE(c->pagine().pagina(), c->pagine().pagine() - 1);
    QVERIFY(c->voceOspite() >= 0);
}

void tst_FormChiLavora::scuola_data()
{
    QTest::addColumn<int>("alunni");
    QTest::addColumn<bool>("conClassi");
    QTest::addRow("3 alunni") << 3 << false;
    QTest::addRow("40 alunni") << 40 << true;
    QTest::addRow("300 alunni") << 300 << true;
}

void tst_FormChiLavora::scuola()
{
    // Pupils of twelve classes: when they do not stand on one page the class comes first; every
    // pupil is reached through the pages, every choice at least 80 pixels high at 1280 by 800,
    // and the guest is on the classes' step.
    QFETCH(int, alunni);
    QFETCH(bool, conClassi);
    QList<Alunno> elenco;
    for (int i = 0; i < alunni; ++i) {
        Alunno a;
        a.chiave = QUuid::createUuid();
        a.nome = QStringLiteral("Alunno %1").arg(i + 1);
        a.classe = QStringLiteral("Classe %1").arg(i % 12 + 1);
        elenco << a;
    }
    FormChiLavora c(*m_stato, elenco);
    c.resize(1280, 800);
    QCOMPARE(c.pagine().conClassi(), conClassi);
    QSignalSpy scelto(&c, &FormChiLavora::richiestoMenuPer);
    QSet<QUuid> raggiunti;
    bool ospite = false;
    const auto guarda = [&] {
        QVERIFY(c.voci() <= 12);
        for (int i = 0; i < c.voci(); ++i) {
            QVERIFY2(c.voce(i)->height() >= 80, qPrintable(c.voce(i)->text()));
            QVERIFY(c.rect().contains(c.voce(i)->geometry()));
        }
    };
    // Each class in turn (or the one list), through its pages.
    const int classi = conClassi ? 12 : 1;
    for (int k = 0; k < classi; ++k) {
        if (conClassi) {
            QCOMPARE(c.pagine().classe(), -1);
            guarda();
            // The class k is on the page that holds it.
            while (!c.findChild<Etichetta *>(QStringLiteral("classe_%1").arg(k))->isVisibleTo(&c))
                QTest::mouseClick(c.findChild<Etichetta *>(QStringLiteral("avanti")),
                                  Qt::LeftButton);
            ospite = ospite || c.voceOspite() >= 0;
            QTest::mouseClick(c.findChild<Etichetta *>(QStringLiteral("classe_%1").arg(k)),
                              Qt::LeftButton);
            QCOMPARE(c.pagine().classe(), k);
        }
        const int pagine = c.pagine().pagine();
        for (int p = 0; p < pagine; ++p) {
            guarda();
            for (int i = 0; i < c.voci(); ++i)
                if (c.pagine().voci().at(i).tipo == PagineChiLavora::Tipo::Alunno) {
                    QTest::mouseClick(c.voce(i), Qt::LeftButton);
                    raggiunti << scelto.takeLast().first().toUuid();
                }
            ospite = ospite || c.voceOspite() >= 0;
            if (pagine > 1)
                QTest::mouseClick(c.findChild<Etichetta *>(QStringLiteral("avanti")),
                                  Qt::LeftButton);
        }
        if (conClassi) {
            // "Indietro" on the class's first page goes back to the classes.
            QCOMPARE(c.pagine().pagina(), 0);
            QTest::mouseClick(c.findChild<Etichetta *>(QStringLiteral("indietro")), Qt::LeftButton);
        }
    }
    QCOMPARE(raggiunti.size(), alunni);
    QVERIFY(ospite);
}

void tst_FormChiLavora::pressioniPerUnaClasse()
{
    // 300 pupils in 12 classes, manual scanning with group scanning: any pupil of a class of 25
    // is chosen in at most 16 presses (class, page, row, pupil), counted from the screen's own
    // pages; and the count of a pupil of the first page is what the switch presses take.
    m_stato->impostazioni.ModalitaInput = ModoScansioneManuale;
    m_stato->accesso.ScansioneAGruppi = true;
    QList<Alunno> elenco;
    for (int i = 0; i < 300; ++i) {
        Alunno a;
        a.chiave = QUuid::createUuid();
        a.nome = QStringLiteral("Alunno %1").arg(i + 1);
        a.classe = QStringLiteral("Classe %1").arg(i % 12 + 1);
        elenco << a;
    }
    m_stato->accesso.LetturaAdAltaVoce = true;
    FormChiLavora c(*m_stato, elenco, &m_lettore);
    QVERIFY(c.gruppi().attiva());
    // The row lit is read by its name and its choices.
    QVERIFY(!m_lettore.letti.isEmpty());
    QCOMPARE(m_lettore.letti.last(),
             ScansioneGruppi::nomeGruppo(0, ScansioneGruppi::Forma::Riga,
                                         {QStringLiteral("Avanti"), QStringLiteral("Indietro"),
                                          QStringLiteral("Classe 1")}));
    int peggiore = 0;
    for (int i = 0; i < 300; ++i)
        peggiore = std::max(peggiore, c.pagine().pressioniPer(i));
    qInfo("presses to the farthest pupil of a class of 25: %d", peggiore);
    QVERIFY2(peggiore <= 16, qPrintable(QString::number(peggiore)));

    // By the switch: the class of pupil 10 (Classe 10, on the first page), then pupil 10.
    const int atteso = c.pagine().pressioniPer(9);
    const Pupillo pupillo{c.scansione(), ModoScansioneManuale};
    QSignalSpy scelto(&c, &FormChiLavora::richiestoMenuPer);
    int premute = 0;
    const auto vaiA = [&](int voce) {
        const int colonne = c.pagine().colonne();
        for (int r = 0; r < voce / colonne; ++r, ++premute)
            pupillo.successivo();
        pupillo.seleziona();
        ++premute;
        for (int k = 0; k < voce % colonne; ++k, ++premute)
            pupillo.successivo();
        pupillo.seleziona();
        ++premute;
    };
    const auto dove = [&](PagineChiLavora::Tipo tipo, int indice) {
        for (int i = 0; i < c.voci(); ++i)
            if (c.pagine().voci().at(i).tipo == tipo && c.pagine().voci().at(i).indice == indice)
                return i;
        return -1;
    };
    vaiA(dove(PagineChiLavora::Tipo::Classe, 9));
    QCOMPARE(c.pagine().classe(), 9);
    vaiA(dove(PagineChiLavora::Tipo::Alunno, 9));
    QCOMPARE(scelto.count(), 1);
    QCOMPARE(scelto.first().first().toUuid(), elenco.at(9).chiave);
    QCOMPARE(premute, atteso);
}

void tst_FormChiLavora::classiInOrdine_data()
{
    // The pupils as "name:class", more than a page holds with the guest.
    QTest::addColumn<QStringList>("alunni");
    const QStringList base{"Bruno:4B", "Carla:3A", "Dario:10C", "Elsa:2A", "Fabio:",  "Gino:4B",
                           "Ilda:3A",  "Luca:10C", "Mara:2A",   "Nino:",   "Olga:4B", "Piero:3A"};
    QTest::addRow("nomi") << base;
    // A pupil whose name comes first, in the last class, moves no class.
    QTest::addRow("un nome prima") << base + QStringList{"Abele:10C"};
    QTest::addRow("senza classe prima") << base + QStringList{"Aldo:"};
    QTest::addRow("minuscole") << base + QStringList{"Abele:1b"};
}

void tst_FormChiLavora::classiInOrdine()
{
    // The classes stand in the order of their names, numbers as numbers and "Senza classe"
    // last, whichever pupils they hold: a pupil finds their class where it was yesterday.
    QFETCH(QStringList, alunni);
    QStringList classi;
    for (const QString &a : alunni) {
        const QString classe = a.section(u':', 1);
        aggiungiInClasse(a.section(u':', 0, 0), classe);
        if (!classe.isEmpty() && !classi.contains(classe))
            classi << classe;
    }
    FormChiLavora *c = dopoAvvio();
    QVERIFY(c);
    QVERIFY(c->pagine().conClassi());
    QStringList mostrate;
    for (int i = 0; i < c->voci(); ++i)
        mostrate << c->voce(i)->text();
    QStringList attese{"2A", "3A", "4B", "10C"};
    if (classi.contains(QStringLiteral("1b")))
        attese.prepend(QStringLiteral("1b"));
    attese << QStringLiteral("Senza classe") << QStringLiteral("Ospite");
    QCOMPARE(mostrate, attese);
}

void tst_FormChiLavora::classiDelComputer_data()
{
    QTest::addColumn<QByteArray>("file"); // null: no file
    QTest::addColumn<QStringList>("nomi");
    const QStringList tutti{"Ada", "Bea", "Carlo", "Dario", "Ospite"};
    QTest::addRow("senza-file") << QByteArray() << tutti;
    QTest::addRow("vuoto") << QByteArray("") << tutti;
    QTest::addRow("una") << QByteArray("Classe=3A\r\n") << QStringList{"Ada", "Carlo", "Ospite"};
    QTest::addRow("minuscole") << QByteArray("classe = 3b\n") << QStringList{"Bea", "Ospite"};
    QTest::addRow("senza-classe") << QByteArray("Classe=\r\nClasse=3B\r\n")
                                  << QStringList{"Bea", "Dario", "Ospite"};
    // A class that no pupil is in any more shows everyone, rather than the guest alone.
    QTest::addRow("nessuna-nel-file") << QByteArray("Classe=5C\r\n") << tutti;
}

void tst_FormChiLavora::classiDelComputer()
{
    // This PC shows the pupils of the classes chosen for it, and the guest; without a choice,
    // everyone, as before.
    QFETCH(QByteArray, file);
    aggiungiInClasse(QStringLiteral("Ada"), QStringLiteral("3A"));
    aggiungiInClasse(QStringLiteral("Bea"), QStringLiteral("3B"));
    aggiungiInClasse(QStringLiteral("Carlo"), QStringLiteral("3A"));
    aggiungiInClasse(QStringLiteral("Dario"), QString());
    if (!file.isNull())
        scriviFixture(m_stato->cartellaImpostazioni + QLatin1String(ClassiChiLavora::kFile), file);
    QTEST(nomiDopoAvvio(), "nomi");
}

void tst_FormChiLavora::classiScelteSuAlunni()
{
    // On "Alunni" the teacher clears "Tutte le classi" and ticks one: the file says it, and
    // "Chi lavora oggi?" shows that class; ticked again, every class, and the file is empty.
    aggiungiInClasse(QStringLiteral("Ada"), QStringLiteral("3A"));
    aggiungiInClasse(QStringLiteral("Bea"), QStringLiteral("3B"));
    aggiungiInClasse(QStringLiteral("Dario"), QString());
    const QString percorso = m_stato->cartellaImpostazioni + QLatin1String(ClassiChiLavora::kFile);
    const std::unique_ptr<FormAlunni> schermoAlunni(nuoviAlunni(*m_stato));
    FormAlunni &alunni = *schermoAlunni;
    QVERIFY(alunni.voceClassi());
    QCOMPARE(alunni.voceClassi()->text(), QStringLiteral("&Classi di questo computer…"));
    QVERIFY(alunni.menuBar()->actions().contains(alunni.voceClassi()));
    {
        DialogoClassi d(m_stato->cartellaImpostazioni, {"3B", "3A", "", "3A"}, &alunni);
        QVERIFY(d.casellaTutte()->isChecked());
        QListWidget *elenco = d.elencoClassi();
        QVERIFY(!elenco->isEnabled());
        QCOMPARE(elenco->count(), 3);
        QCOMPARE(elenco->item(0)->text(), QStringLiteral("3A"));
        QCOMPARE(elenco->item(1)->text(), QStringLiteral("3B"));
        QCOMPARE(elenco->item(2)->text(), QStringLiteral("Senza classe"));
        d.casellaTutte()->click();
        QVERIFY(elenco->isEnabled());
        // None ticked: nothing to save.
        QVERIFY(!d.pulsanteSalva()->isEnabled());
        elenco->item(1)->setCheckState(Qt::Checked);
        QVERIFY(d.pulsanteSalva()->isEnabled());
        d.pulsanteSalva()->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("Classe=3B\r\n"));
    f.close();
    QCOMPARE(nomiDopoAvvio(), (QStringList{"Bea", "Ospite"}));
    {
        // The choice made stands ticked when the dialog opens again.
        DialogoClassi d(m_stato->cartellaImpostazioni, {"3A", "3B", ""}, &alunni);
        QVERIFY(!d.casellaTutte()->isChecked());
        QCOMPARE(d.elencoClassi()->item(1)->checkState(), Qt::Checked);
        QCOMPARE(d.elencoClassi()->item(0)->checkState(), Qt::Unchecked);
        d.casellaTutte()->click();
        d.pulsanteSalva()->click();
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray());
    f.close();
    QCOMPARE(nomiDopoAvvio(), (QStringList{"Ada", "Bea", "Dario", "Ospite"}));
}

void tst_FormChiLavora::classiNonSalvate()
{
    // A file that cannot be written: the teacher is told where and why, the dialog stays open,
    // and the PC shows what it showed.
    aggiungiInClasse(QStringLiteral("Ada"), QStringLiteral("3A"));
    aggiungiInClasse(QStringLiteral("Bea"), QStringLiteral("3B"));
    const QString percorso = m_stato->cartellaImpostazioni + QLatin1String(ClassiChiLavora::kFile);
    QVERIFY(QDir().mkdir(percorso)); // a folder in the file's place
    DialogoClassi d(m_stato->cartellaImpostazioni, {"3A", "3B"}, nullptr);
    d.casellaTutte()->click();
    d.elencoClassi()->item(0)->setCheckState(Qt::Checked);
    const auto avviso = rispondiAlMessaggio(QMessageBox::Ok);
    d.salva();
    QVERIFY(avviso->visto);
    QVERIFY2(avviso->testo.startsWith(QStringLiteral("Non è stato possibile salvare le classi")),
             qPrintable(avviso->testo));
    QVERIFY2(avviso->testo.contains(QLatin1String(ClassiChiLavora::kFile)), qPrintable(avviso->testo));
    QCOMPARE(avviso->icona, QMessageBox::Critical);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(QFileInfo(percorso).isDir());
    QCOMPARE(nomiDopoAvvio(), (QStringList{"Ada", "Bea", "Ospite"}));
}

void tst_FormChiLavora::uscitaDallaRiga()
{
    // With the way out of a row: after the row's last choice the row is lit whole again with its
    // tag and read as "esci dal gruppo"; selecting it goes back to the rows and chooses nothing.
    m_stato->impostazioni.ModalitaInput = ModoScansioneManuale;
    m_stato->accesso.ScansioneAGruppi = true;
    m_stato->accesso.UscitaDalGruppo = true;
    m_stato->accesso.LetturaAdAltaVoce = true;
    QList<Alunno> elenco;
    for (int i = 0; i < 300; ++i) {
        Alunno a;
        a.chiave = QUuid::createUuid();
        a.nome = QStringLiteral("Alunno %1").arg(i + 1);
        a.classe = QStringLiteral("Classe %1").arg(i % 12 + 1);
        elenco << a;
    }
    FormChiLavora c(*m_stato, elenco, &m_lettore);
    QVERIFY(c.gruppi().attiva());
    QVERIFY(c.gruppi().conUscita());
    const Pupillo pupillo{c.scansione(), ModoScansioneManuale};
    QSignalSpy scelto(&c, &FormChiLavora::richiestoMenuPer);
    const int classe = c.pagine().classe();
    pupillo.seleziona();
    for (int k = 0; k < c.pagine().colonne(); ++k)
        pupillo.successivo();
    QVERIFY(c.gruppi().sullUscita());
    QCOMPARE(m_lettore.letti.last(), QStringLiteral("esci dal gruppo"));
    auto *cornice = c.findChild<Evidenziatore *>(QStringLiteral("ShapeRiga"));
    QVERIFY(cornice && cornice->isVisibleTo(&c));
    QVERIFY(cornice->cartelloUscita() && cornice->cartelloUscita()->isVisibleTo(&c));
    pupillo.seleziona();
    QVERIFY(c.gruppi().suiGruppi());
    QCOMPARE(c.gruppi().gruppo(), 0);
    QCOMPARE(c.pagine().classe(), classe);
    QCOMPARE(scelto.count(), 0);
    QVERIFY(!cornice->cartelloUscita()->isVisibleTo(&c));
    pupillo.successivo();
    QCOMPARE(c.gruppi().gruppo(), 1);
}

void tst_FormChiLavora::rigaComeLOspiteLaVede_data()
{
    QTest::addColumn<int>("spessore");
    QTest::addColumn<bool>("tinta");
    QTest::addColumn<bool>("suono");
    QTest::addRow("come sempre") << 0 << false << false;
    QTest::addRow("molto spessa, tinta e suono") << 2 << true << true;
}

void tst_FormChiLavora::rigaComeLOspiteLaVede()
{
    // The row lit is framed as the guest's settings have it: dashed, as thick as chosen, with
    // the tint behind it if chosen; each step clicks with the guest's "un suono a ogni passo".
    QFETCH(int, spessore);
    QFETCH(bool, tinta);
    QFETCH(bool, suono);
    for (int i = 0; i < 7; ++i)
        aggiungiInClasse(QStringLiteral("Alunno %1").arg(i + 1), QStringLiteral("3A"));
    m_stato->impostazioni.ModalitaInput = ModoScansioneManuale;
    m_stato->accesso.ScansioneAGruppi = true;
    m_stato->accesso.SpessoreEvidenziazione = qint16(spessore);
    m_stato->accesso.TintaGruppo = tinta;
    m_stato->accesso.SuonoPasso = suono;
    auto *c = qobject_cast<FormChiLavora *>(m_nav->mostraChiLavora(nullptr));
    QVERIFY(c);
    QVERIFY(c->gruppi().attiva());
    auto *cornice = c->findChild<Evidenziatore *>(QStringLiteral("ShapeRiga"));
    QVERIFY(cornice);
    QVERIFY(cornice->gruppo());
    QCOMPARE(cornice->bordo(), 5 + spessore * Evidenziatore::kPassoSpessore);
    QCOMPARE(cornice->tinta() != nullptr, tinta);
    m_muto.suonati.clear();
    const Pupillo pupillo{c->scansione(), ModoScansioneManuale};
    pupillo.successivo();
    pupillo.seleziona();
    pupillo.successivo();
    const QString cartella = m_stato->cartellaProgramma + QStringLiteral("/suoni/");
    QCOMPARE(m_muto.suonati, suono ? QStringList({cartella + "passogruppo.wav",
                                                  cartella + "passo.wav", cartella + "passo.wav"})
                                   : QStringList());
}

void tst_FormChiLavora::avvioConLaSosta_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("sosta");
    QTest::addRow("mouse-sosta") << int(ModoMouse) << true;
    QTest::addRow("mouse") << int(ModoMouse) << false;
    QTest::addRow("manuale-sosta") << int(ModoScansioneManuale) << true;
}

void tst_FormChiLavora::avvioConLaSosta()
{
    // With the guest's dwell in mouse mode, resting on "Avvio" goes on, as a click does: a pupil
    // who only steers the pointer starts the program alone. Otherwise the splash is as it was.
    QFETCH(int, modo);
    QFETCH(bool, sosta);
    aggiungiInClasse(QStringLiteral("Ada"), QStringLiteral("3A"));
    m_stato->impostazioni.ModalitaInput = qint16(modo);
    m_stato->accesso.SelezioneConSosta = sosta;
    auto *avvio = qobject_cast<FormAvvio *>(m_nav->mostraAvvio());
    QVERIFY(avvio);
    QVERIFY(QTest::qWaitForWindowExposed(avvio));
    QCOMPARE(bool(avvio->sosta()), sosta && modo == ModoMouse);
    if (!avvio->sosta())
        return;
    qint64 ora = 0;
    avvio->sosta()->impostaOrologio([&ora] { return ora; });
    auto *pulsante = avvio->findChild<QPushButton *>(QStringLiteral("BottoneAvvio"));
    QVERIFY(pulsante);
    QTest::mouseMove(avvio->windowHandle(), QPoint(5, 5));
    QTest::mouseMove(avvio->windowHandle(), pulsante->mapTo(avvio, pulsante->rect().center()));
    ora += avvio->sosta()->durata() - 1;
    avvio->sosta()->tick();
    QCOMPARE(m_nav->schermoCorrente(), avvio);
    ora += 1;
    avvio->sosta()->tick();
    QVERIFY(qobject_cast<FormChiLavora *>(m_nav->schermoCorrente()));
}

void tst_FormChiLavora::frecceInGriglia_data()
{
    // 30 pupils and the guest: "Avanti", "Indietro" and ten pupils in four rows of three.
    QTest::addColumn<int>("da");
    QTest::addColumn<int>("freccia");
    QTest::addColumn<int>("a");
    QTest::addRow("giù") << 1 << int(Qt::Key_Down) << 4;
    QTest::addRow("su") << 4 << int(Qt::Key_Up) << 1;
    QTest::addRow("giù dall'ultima riga") << 10 << int(Qt::Key_Down) << 1;
    QTest::addRow("su dalla prima riga") << 2 << int(Qt::Key_Up) << 11;
    QTest::addRow("su dalla prima, prima colonna") << 0 << int(Qt::Key_Up) << 9;
    QTest::addRow("destra") << 4 << int(Qt::Key_Right) << 5;
    QTest::addRow("sinistra") << 4 << int(Qt::Key_Left) << 3;
}

void tst_FormChiLavora::frecceInGriglia()
{
    // With the arrow keys, Up and Down move in the grid by rows, Left and Right by choices.
    QFETCH(int, da);
    QFETCH(int, freccia);
    QFETCH(int, a);
    m_stato->impostazioni.ModalitaInput = ModoFrecce;
    QList<Alunno> elenco;
    for (int i = 0; i < 30; ++i) {
        Alunno al;
        al.chiave = QUuid::createUuid();
        al.nome = QStringLiteral("Alunno %1").arg(i + 1);
        elenco << al;
    }
    FormChiLavora c(*m_stato, elenco);
    QCOMPARE(c.voci(), 12);
    QCOMPARE(c.pagine().colonne(), 3);
    for (int i = 0; i < da; ++i)
        tasto(c.scansione()->ricevitoreFrecce(), Qt::Key_Right);
    QCOMPARE(c.IndiceScansione(), da);
    tasto(c.scansione()->ricevitoreFrecce(), freccia);
    QCOMPARE(c.IndiceScansione(), a);
    // The choice lit is where the pupil moved.
    QCOMPARE(Colori::sfondoDi(c.voce(a)), Colori::daPacked(m_stato->impostazioni.ColoreScansione));
}

void tst_FormChiLavora::nomiLunghiInteri()
{
    // A name of 34 characters is wrapped on two lines at most and stands whole in its choice.
    const QString lungo = QStringLiteral("Alessandra Benedetta Maria Dellaro");
    QCOMPARE(lungo.size(), 34);
    QList<Alunno> elenco;
    for (int i = 0; i < 11; ++i) {
        Alunno a;
        a.chiave = QUuid::createUuid();
        a.nome = i == 10 ? lungo : QStringLiteral("Alunno %1").arg(i + 1);
        elenco << a;
    }
    FormChiLavora c(*m_stato, elenco);
    c.resize(1280, 800);
    Etichetta *l = nullptr;
    for (int i = 0; i < c.voci(); ++i)
        if (c.voce(i)->text() == lungo)
            l = c.voce(i);
    QVERIFY(l);
    QVERIFY(l->wordWrap());
    const QFontMetrics fm(l->font());
    const QRect dentro =
        l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QRect r = fm.boundingRect(dentro, Qt::TextWordWrap | int(l->alignment()), lungo);
    QVERIFY2(r.height() <= 2 * fm.lineSpacing(), qPrintable(QString::number(r.height())));
    QVERIFY(dentro.contains(r));
}

void tst_FormChiLavora::stessoNomeConLaClasse()
{
    // Two pupils named alike in two classes each find their own by the class beside the name.
    const QUuid primo = aggiungi(QStringLiteral("Luca"), ModoMouse);
    aggiungi(QStringLiteral("Sara"), ModoMouse);
    const QUuid secondo = aggiungi(QStringLiteral("luca"), ModoMouse);
    {
        Archivio archivio(m_stato->cartellaImpostazioni);
        const QList<Alunno> alunni = archivio.alunni().value_or(QList<Alunno>{});
        for (Alunno a : alunni) {
            a.classe = a.chiave == primo     ? QStringLiteral("3ª A")
                       : a.chiave == secondo ? QStringLiteral("4ª B")
                                             : QString();
            QVERIFY(archivio.modificaAlunno(a));
        }
    }
    FormChiLavora *c = dopoAvvio();
    QVERIFY(c);
    // By name, then by class.
    QCOMPARE(c->voce(0)->text(), QStringLiteral("Luca (3ª A)"));
    QCOMPARE(c->voce(1)->text(), QStringLiteral("luca (4ª B)"));
    QCOMPARE(c->voce(2)->text(), QStringLiteral("Sara"));
}

void tst_FormChiLavora::alunnoInUsoRimosso()
{
    // The teacher removes the pupil at work: the guest's settings are in use again.
    aggiungi(QStringLiteral("Ada"), ModoFrecce);
    FormChiLavora *c = dopoAvvio();
    QVERIFY(c);
    QTest::mouseClick(c->voce(0), Qt::LeftButton);
    auto *menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    azione(menu, QStringLiteral("Alunni"))->trigger();
    auto *alunni = qobject_cast<FormAlunni *>(m_nav->schermoCorrente());
    QVERIFY(alunni);
    alunni->elenco()->setCurrentRow(0);
    const auto si = rispondiAlMessaggio(QMessageBox::Yes);
    alunni->pulsanteRimuovi()->click();
    QVERIFY(si->visto);
    QCOMPARE(alunni->elenco()->count(), 0);
    QCOMPARE(m_stato->alunno, QUuid());
    QCOMPARE(m_stato->impostazioni.modalita(), ModoMouse);
    QCOMPARE(testoImpostazioni(m_stato->impostazioni), m_ini);
}

QTEST_MAIN(tst_FormChiLavora)
#include "tst_formchilavora.moc"
