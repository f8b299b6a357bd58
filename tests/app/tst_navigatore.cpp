// The navigator follows every request of every screen: each shows the screen it asks for.

#include "app/finestrapassword.h"
#include "app/formalunni.h"
#include "app/formavvio.h"
#include "app/formchilavora.h"
#include "app/formconfigura.h"
#include "app/forminfo.h"
#include "app/formmenu.h"
#include "app/navigatore.h"
#include "archivio/archivio.h"
#include "core/statoapplicazione.h"
#include "editors/form10.h"
#include "editors/form9.h"
#include "exercises/comune/schermoesercizio.h"
#include "helpers/dialoghi.h"
#include "helpers/fixture.h"
#include "helpers/lettorefinto.h"
#include "helpers/schermi.h"
#include "helpers/suonifinti.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

namespace {
// The documents the desktop was asked to open.
class DocumentiAperti : public QObject
{
    Q_OBJECT
  public:
    QList<QUrl> aperti;
  public Q_SLOTS:
    void apri(const QUrl &url) { aperti << url; }
};

// What the navigator does for each request of each screen: shows the screen of that objectName
// and closes the one that asked, or "about" (the about box over the screen that asked, which
// stays), "documentazione" (the manual opened by the desktop; the menu stays), "password" (the
// dialog of the teacher's password over the screen that asked, which stays) or "fine" (the
// settings written and the program ended). An exercise's entry opens the exercise's screen.
struct Esito {
    const char *schermo;
    const char *richiesta;
    const char *esito;
};
const Esito kEsiti[] = {
    {"FormAvvio", "richiestoMenu", "FormMenu"},
    {"FormInfo", "richiestoMenu", "FormMenu"},
    {"FormConfigura", "richiestoMenu", "FormMenu"},
    {"FormConfigura", "richiestiAlunni", "FormAlunni"},
    {"FormConfigura", "richiestaPassword", "password"},
    {"FormMenu", "richiestaUscita", "fine"},
    {"FormMenu", "richiestaConfigurazione", "FormConfigura"},
    {"FormMenu", "richiestoEditor", "Form9"},
    {"FormMenu", "richiestaDocumentazione", "documentazione"},
    {"FormMenu", "richiestaInfo", "FormInfo"},
    {"FormMenu", "richiestiAlunni", "FormAlunni"},
    {"FormAlunni", "richiestoMenu", "FormMenu"},
    {"FormAlunni", "richiestaModalita", "FormConfigura"},
    {"FormMenu", "richiestaSceltaAlunno", "FormChiLavora"},
    {"FormChiLavora", "richiestoMenuPer", "FormMenu"},
    {"Form9", "richiestoEditorEspansioni", "Form10"},
    {"Form9", "richiestoAbout", "about"},
    {"Form9", "richiestoMenu", "FormMenu"},
    {"Form10", "richiestoEditor", "Form9"},
    {"SchermoEsercizio", "richiestoMenu", "FormMenu"},
};

// The requests that concern the pupils of the store: the store holds one when they are made.
bool chiedeDegliAlunni(const QByteArray &richiesta)
{
    return richiesta == "richiestaModalita" || richiesta == "richiestaSceltaAlunno" ||
           richiesta == "richiestoMenuPer";
}

// The mouse screen of a main-menu entry: word order is entry 0, Form1 to Form7 the others.
QString schermoDellaVoce(int voce) { return QStringLiteral("Form%1").arg(voce == 0 ? 8 : voce); }
} // namespace

class tst_Navigatore : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    // Before the requests: "Esci" among them ends the program, after which no box waits.
    void guastoNonSullEsercizio();
    void ogniRichiestaMostraIlSuoSchermo_data();
    void ogniRichiestaMostraIlSuoSchermo();

  private:
    QWidget *apri(const QString &schermo, int voce);
    QUuid alunnoNellArchivio();
    void righe(const QMetaObject *meta, bool fine);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<StatoApplicazione> m_stato;
    RiproduttoreFinto m_muto;
    LettoreFinto m_lettore;
    std::unique_ptr<Navigatore> m_nav;
};

void tst_Navigatore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_stato = std::make_unique<StatoApplicazione>(m_dir->filePath(QStringLiteral("prog")),
                                                  m_dir->path() + u'/');
    m_stato->impostazioni.ModalitaInput = ModoMouse;
    m_nav = std::make_unique<Navigatore>(*m_stato, &m_muto, &m_lettore);
}

void tst_Navigatore::cleanup()
{
    chiudiSchermi();
    m_nav.reset();
}

// A pupil in the store, made at the first call.
QUuid tst_Navigatore::alunnoNellArchivio()
{
    Archivio archivio(m_stato->cartellaImpostazioni);
    const std::optional<QList<Alunno>> alunni = archivio.alunni();
    if (alunni && !alunni->isEmpty())
        return alunni->first().chiave;
    Alunno alunno;
    alunno.nome = QStringLiteral("Ada");
    return archivio.aggiungiAlunno(alunno).value_or(QUuid());
}

// Opens a screen as the navigator does; an exercise's screen by its menu entry.
QWidget *tst_Navigatore::apri(const QString &schermo, int voce)
{
    if (schermo == u"FormAvvio")
        return m_nav->mostraAvvio();
    if (schermo == u"FormInfo")
        return m_nav->mostraInfo(nullptr);
    if (schermo == u"FormConfigura")
        return m_nav->mostraConfigura(nullptr);
    if (schermo == u"FormMenu")
        return m_nav->mostraMenu(nullptr);
    if (schermo == u"Form9")
        return m_nav->mostraEditor(nullptr);
    if (schermo == u"Form10")
        return m_nav->mostraEditorEspansioni(nullptr);
    if (schermo == u"FormAlunni")
        return m_nav->mostraAlunni(nullptr);
    if (schermo == u"FormChiLavora") {
        alunnoNellArchivio();
        return m_nav->mostraChiLavora(nullptr);
    }
    return m_nav->mostraEsercizio(voce, nullptr);
}

void tst_Navigatore::guastoNonSullEsercizio()
{
    // The store fails while the pupil works on an exercise: no box opens over it to take the
    // pupil's next press; the notice, once, waits for the menu and opens there.
    annullaRisposte();
    QWidget *esercizio = apri(QStringLiteral("SchermoEsercizio"), 1);
    QVERIFY(esercizio);
    const QString guasto = QStringLiteral("Non è stato possibile salvare il turno.");
    Q_EMIT m_nav->archivio().guasto(guasto);
    Q_EMIT m_nav->archivio().guasto(guasto);
    QTest::qWait(100);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_nav->schermoCorrente(), esercizio);
    auto visto = std::make_shared<QString>();
    quandoAppareDialogo([visto](QWidget *w) {
        *visto =
            QString::fromLatin1(w->metaObject()->className()) + u' ' +
            (qobject_cast<QMessageBox *>(w) ? qobject_cast<QMessageBox *>(w)->text() : QString());
        w->close();
    });
    QWidget *menu = m_nav->mostraMenu(esercizio);
    // The box opens once the menu is up, and is answered from within it.
    QTest::qWait(300);
    QCOMPARE(*visto, QStringLiteral("QMessageBox ") + guasto);
    QCOMPARE(m_nav->schermoCorrente(), menu);
    // Told once: back on an exercise and on the menu again, nothing more.
    const auto ancora = rispondiAlMessaggio(QMessageBox::Ok);
    m_nav->mostraMenu(m_nav->mostraEsercizio(1, menu));
    QTest::qWait(100);
    QVERIFY(!ancora->visto);
    annullaRisposte();
}

void tst_Navigatore::ogniRichiestaMostraIlSuoSchermo_data()
{
    // A row for every request signal that each screen has: a request added to a screen without
    // its line in kEsiti, or without its connect in the navigator, fails.
    QTest::addColumn<QString>("schermo");
    // The exercise's menu entry: the one asked for, or the one whose screen asks.
    QTest::addColumn<int>("voce");
    QTest::addColumn<QByteArray>("richiesta");
    QTest::addColumn<QString>("esito");
    const QMetaObject *schermi[] = {
        &FormAvvio::staticMetaObject,       &FormInfo::staticMetaObject,
        &FormConfigura::staticMetaObject,   &FormMenu::staticMetaObject,
        &Form9::staticMetaObject,           &Form10::staticMetaObject,
        &FormAlunni::staticMetaObject,      &FormChiLavora::staticMetaObject,
        &SchermoEsercizio::staticMetaObject};
    // The end of the program comes last: once the application is told to exit, no modal box of
    // this process waits any more.
    for (const bool ultime : {false, true})
        for (const QMetaObject *meta : schermi)
            righe(meta, ultime);
}

void tst_Navigatore::righe(const QMetaObject *meta, bool fine)
{
    const QString schermo = QString::fromLatin1(meta->className());
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() != QMetaMethod::Signal || !m.name().startsWith("richiest"))
            continue;
        QString esito;
        for (const Esito &e : kEsiti)
            if (schermo == QLatin1String(e.schermo) && m.name() == e.richiesta)
                esito = QString::fromLatin1(e.esito);
        if ((esito == u"fine") != fine)
            continue;
        if (m.name() == "richiestoEsercizio") {
            for (int voce = 0; voce < FormMenu::kVoceEsci; ++voce)
                QTest::addRow("%s %s %d", meta->className(), m.name().constData(), voce)
                    << schermo << voce << m.name() << schermoDellaVoce(voce);
        } else if (meta == &SchermoEsercizio::staticMetaObject) {
            for (int voce = 0; voce < FormMenu::kVoceEsci; ++voce)
                QTest::addRow("%s %s", qPrintable(schermoDellaVoce(voce)), m.name().constData())
                    << schermoDellaVoce(voce) << voce << m.name() << esito;
        } else {
            QTest::addRow("%s %s", meta->className(), m.name().constData())
                << schermo << -1 << m.name() << esito;
        }
    }
}

void tst_Navigatore::ogniRichiestaMostraIlSuoSchermo()
{
    QFETCH(QString, schermo);
    QFETCH(int, voce);
    QFETCH(QByteArray, richiesta);
    QFETCH(QString, esito);
    if (esito.isEmpty())
        QFAIL("a request without its outcome in kEsiti");
    QPointer<QWidget> chiede = apri(schermo, voce);
    QVERIFY(chiede);
    QCOMPARE(chiede->objectName(), schermo);
    QCOMPARE(m_nav->schermoCorrente(), chiede.data());

    // The manual is there, and the desktop's opening of it is only recorded.
    QDir().mkpath(m_stato->cartellaProgramma);
    const QString manuale =
        scriviFixture(m_stato->cartellaProgramma + QStringLiteral("/vorbel.pdf"), "%PDF-1.4\n");
    DocumentiAperti documenti;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &documenti, "apri");
    QString about;
    QWidget *sopra = nullptr;
    if (esito == u"about")
        quandoAppareDialogo([&](QWidget *w) {
            if (auto *box = qobject_cast<QMessageBox *>(w))
                about = box->text();
            sopra = w->parentWidget();
            w->close();
        });
    QSignalSpy fine(m_nav.get(), &Navigatore::programmaFinito);

    bool emesso = false;
    if (richiesta == "richiestoEsercizio") {
        emesso = QMetaObject::invokeMethod(chiede, richiesta.constData(), Qt::DirectConnection,
                                           Q_ARG(int, voce));
    } else if (chiedeDegliAlunni(richiesta)) {
        const QUuid id = alunnoNellArchivio();
        QVERIFY(!id.isNull());
        // A request about a pupil names one of the store.
        const QMetaMethod segnale = chiede->metaObject()->method(
            chiede->metaObject()->indexOfSignal(richiesta + "(QUuid)"));
        emesso = segnale.isValid() ? segnale.invoke(chiede, Qt::DirectConnection, Q_ARG(QUuid, id))
                                   : QMetaObject::invokeMethod(chiede, richiesta.constData(),
                                                               Qt::DirectConnection);
    } else {
        emesso = QMetaObject::invokeMethod(chiede, richiesta.constData(), Qt::DirectConnection);
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QVERIFY(emesso);

    QCOMPARE(fine.count(), esito == u"fine" ? 1 : 0);
    QCOMPARE(documenti.aperti, esito == u"documentazione"
                                   ? QList<QUrl>{QUrl::fromLocalFile(manuale)}
                                   : QList<QUrl>{});
    QCOMPARE(about, esito == u"about" ? testoAbout() : QString());
    if (esito == u"fine") {
        QVERIFY(QFile::exists(m_stato->percorsoImpostazioni()));
        QVERIFY(!chiede || !chiede->isVisible());
        return;
    }
    if (esito == u"password") {
        auto *finestra = chiede->findChild<FinestraPassword *>();
        QVERIFY(finestra);
        QVERIFY(finestra->isVisible());
        QVERIFY(finestra->campoNuova());
        QCOMPARE(m_nav->schermoCorrente(), chiede.data());
        QVERIFY(chiede->isVisible());
        finestra->reject();
        return;
    }
    if (esito == u"about" || esito == u"documentazione") {
        if (esito == u"about")
            QCOMPARE(sopra, chiede.data());
        QCOMPARE(m_nav->schermoCorrente(), chiede.data());
        QVERIFY(chiede->isVisible());
        return;
    }
    QWidget *mostrato = m_nav->schermoCorrente();
    QVERIFY(mostrato);
    QVERIFY(mostrato != chiede);
    QCOMPARE(mostrato->objectName(), esito);
    QVERIFY(mostrato->isVisible());
    QVERIFY(!chiede || !chiede->isVisible());
}

QTEST_MAIN(tst_Navigatore)
#include "tst_navigatore.moc"
