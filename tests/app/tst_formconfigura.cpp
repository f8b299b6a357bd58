#include "core/statoapplicazione.h"
#include "app/formavvio.h"
#include "app/formconfigura.h"
#include "app/forminfo.h"
#include "app/formmenu.h"
#include "app/navigatore.h"
#include "helpers/dialoghi.h"
#include "platform/colori.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

class tst_FormConfigura : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void velocita_data();
    void velocita();
    void aperturaInAutomatica();
    void cambiModalita();
    void scrollBar();
    void coloreAnnullato();
    void coloreBlu();
    void esciSenzaCambiamenti();
    void gradiente();
    void about();
    void documentoMancante();

  private:
    FormConfigura *apri();
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<StatoApplicazione> m_stato;
    std::unique_ptr<Navigatore> m_nav;
};

void tst_FormConfigura::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_stato = std::make_unique<StatoApplicazione>(m_dir->filePath(QStringLiteral("prog")),
                                                  m_dir->path() + u'/');
    m_nav = std::make_unique<Navigatore>(*m_stato);
}

void tst_FormConfigura::cleanup()
{
    annullaRisposte();
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

FormConfigura *tst_FormConfigura::apri()
{
    return qobject_cast<FormConfigura *>(m_nav->mostraConfigura(nullptr));
}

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
    QCOMPARE(FormConfigura::testoVelocita(qint16(valore)), QStringLiteral("Velocità scansione: ") +
                                                               QLocale().toString(secondi, 'f', 2) +
                                                               QStringLiteral(" secondi"));
    QVERIFY(FormConfigura::testoVelocita(qint16(valore)).contains(QLocale().decimalPoint()));
}

void tst_FormConfigura::aperturaInAutomatica()
{
    m_stato->impostazioni.ModalitaInput = ModoScansioneAutomatica;
    m_stato->impostazioni.VelocitaScansione = 6;
    FormConfigura *c = apri();
    QVERIFY(c->Option4(2)->isChecked());
    QVERIFY(c->HScroll3()->isVisible());
    QCOMPARE(c->HScroll3()->value(), 6);
    QCOMPARE(c->Label7()->text(), FormConfigura::testoVelocita(6));
    QVERIFY(!c->CheckDisabilitaMousePersonalizzato()->isVisible());
    QCOMPARE(c->Option4(1)->text(), QStringLiteral("Scansione manuale - spazio e invio "));
    // On screen the arrow-key option stands second.
    QVERIFY(c->Option4(3)->y() > c->Option4(0)->y());
    QVERIFY(c->Option4(3)->y() < c->Option4(1)->y());
}

void tst_FormConfigura::cambiModalita()
{
    m_stato->impostazioni.ModalitaInput = ModoScansioneAutomatica;
    FormConfigura *c = apri();
    c->Option4(0)->click();
    QCOMPARE(m_stato->impostazioni.ModalitaInput, ModoMouse);
    QVERIFY(!c->HScroll3()->isVisible());
    QVERIFY(!c->Label7()->isVisible());
    QVERIFY(c->CheckDisabilitaMousePersonalizzato()->isVisible());
    c->CheckDisabilitaMousePersonalizzato()->click();
    QVERIFY(m_stato->impostazioni.CursoreDiSistema);
    c->Option4(3)->click();
    QCOMPARE(m_stato->impostazioni.ModalitaInput, ModoFrecce);
    QVERIFY(!c->HScroll3()->isVisible());
    QVERIFY(!c->CheckDisabilitaMousePersonalizzato()->isVisible());
    c->Option4(1)->click();
    QCOMPARE(m_stato->impostazioni.ModalitaInput, ModoScansioneManuale);
}

void tst_FormConfigura::scrollBar()
{
    m_stato->impostazioni.ModalitaInput = ModoScansioneAutomatica;
    FormConfigura *c = apri();
    c->HScroll3()->setValue(60);
    QCOMPARE(m_stato->impostazioni.VelocitaScansione, 60);
    QCOMPARE(c->Label7()->text(), FormConfigura::testoVelocita(60));
    QCOMPARE(c->HScroll3()->minimum(), 4);
    QCOMPARE(c->HScroll3()->maximum(), 60);
}

void tst_FormConfigura::coloreAnnullato()
{
    m_stato->impostazioni.ColoreScansione = 65280; // green
    FormConfigura *c = apri();
    QColor iniziale;
    quandoAppareDialogo([&iniziale](QWidget *w) {
        auto *d = qobject_cast<QColorDialog *>(w);
        if (d)
            iniziale = d->currentColor();
        w->close();
    });
    c->Command1()->click();
    QCOMPARE(iniziale, QColor(Qt::black));
    QCOMPARE(m_stato->impostazioni.ColoreScansione, 65280.0);
    QCOMPARE(Colori::sfondoDi(c->Command1()), QColor(0, 255, 0));
}

void tst_FormConfigura::coloreBlu()
{
    FormConfigura *c = apri();
    QColorDialog::setCustomColor(3, Qt::red); // a colour left by another opening
    bool personalizzatiNeri = false;
    quandoAppareDialogo([&personalizzatiNeri](QWidget *w) {
        auto *d = qobject_cast<QColorDialog *>(w);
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
    c->Command1()->click();
    QVERIFY(personalizzatiNeri);
    QCOMPARE(m_stato->impostazioni.ColoreScansione, 255.0 * 65536);
    QCOMPARE(Colori::sfondoDi(c->Command1()), QColor(Qt::blue));
    c->esci();
    QFile f(m_stato->percorsoImpostazioni());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().split('\n').at(10), QByteArray(" 16711680 \r"));
}

void tst_FormConfigura::esciSenzaCambiamenti()
{
    FormConfigura *c = apri();
    QVERIFY(!QFile::exists(m_stato->percorsoImpostazioni()));
    c->esci();
    QVERIFY(QFile::exists(m_stato->percorsoImpostazioni()));
    QVERIFY(qobject_cast<FormMenu *>(m_nav->schermoCorrente()));

    // A folder that cannot be written: the teacher is told, and the menu still opens.
    m_stato->cartellaImpostazioni = m_dir->filePath(QStringLiteral("manca/"));
    FormConfigura *d = apri();
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    d->esci();
    QVERIFY(visto->visto);
    QCOMPARE(visto->titolo, QStringLiteral("Lessivo"));
    QCOMPARE(visto->icona, QMessageBox::Critical);
    QVERIFY(qobject_cast<FormMenu *>(m_nav->schermoCorrente()));
}

void tst_FormConfigura::gradiente()
{
    for (int h : {256, 600, 768, 1080, 1200}) {
        QCOMPARE(FormAvvio::coloreGradiente(0, h), QColor(255, 255, 255));
        QCOMPARE(FormAvvio::coloreGradiente(h - 1, h), QColor(255, 255, 0));
    }
    QWidget *avvio = m_nav->mostraAvvio();
    avvio->resize(300, 512);
    const QImage img = avvio->grab().toImage();
    QCOMPARE(img.pixelColor(150, 0), QColor(255, 255, 255));
    QCOMPARE(img.pixelColor(2, img.height() - 1), QColor(255, 255, 0));
}

void tst_FormConfigura::about()
{
    QCOMPARE(testoAbout().split(QStringLiteral("\r\n")).size(), 4);
    QVERIFY(testoAbout().split(QStringLiteral("\r\n")).at(0).endsWith(QStringLiteral("  ")));
    QCOMPARE(testoAbout().split(QStringLiteral("\r\n")).at(1),
             QStringLiteral(" ----------------------- "));
    QVERIFY(testoAbout().split(QStringLiteral("\r\n")).at(3).startsWith(QStringLiteral("mail: ")));
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    mostraAbout(nullptr);
    QVERIFY(visto->visto);
    QCOMPARE(visto->titolo, QStringLiteral("Lessivo"));
    QCOMPARE(visto->icona, QMessageBox::Information);
}

void tst_FormConfigura::documentoMancante()
{
    QWidget *menu = m_nav->mostraMenu(nullptr);
    m_nav->apriDocumentazione(menu);
    QCOMPARE(m_nav->schermoCorrente(), menu);
    QVERIFY(menu->isVisible());
}

QTEST_MAIN(tst_FormConfigura)
#include "tst_formconfigura.moc"
