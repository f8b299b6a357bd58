// Every screen fills the display and every control on it carries a name a screen reader reads.

#include "app/navigatore.h"
#include "core/statoapplicazione.h"
#include "exercises/registro.h"
#include "helpers/schermi.h"
#include "helpers/suonifinti.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

class tst_Accessibilita : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void schermi_data();
    void schermi();
};

void tst_Accessibilita::schermi_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("modo");
    for (const char *s : {"avvio", "menu", "configura", "info"})
        QTest::addRow("%s", s) << QString::fromLatin1(s) << int(ModoMouse);
    for (const VoceEsercizio &e : registroEsercizi()) {
        if (!e.haSchermi())
            continue;
        for (int modo : {int(ModoMouse), int(ModoScansioneManuale)})
            QTest::addRow("esercizio%d-modo%d", e.voce, modo)
                << QStringLiteral("esercizio%1").arg(e.voce) << modo;
    }
}

void tst_Accessibilita::schermi()
{
    QFETCH(QString, schermo);
    QFETCH(int, modo);
    QTemporaryDir dir;
    StatoApplicazione stato(QStringLiteral(LESSIVO_DATI_SORGENTE), dir.path());
    stato.impostazioni.ModalitaInput = qint16(modo);
    RiproduttoreFinto muto;
    Navigatore nav(stato, &muto);
    QWidget *menu = nav.mostraMenu(nullptr);
    QWidget *w = menu;
    if (schermo == u"avvio")
        w = nav.mostraAvvio();
    else if (schermo == u"configura")
        w = nav.mostraConfigura(menu);
    else if (schermo == u"info")
        w = nav.mostraInfo(menu);
    else if (schermo.startsWith(u"esercizio"))
        w = nav.mostraEsercizio(schermo.right(1).toInt(), menu);
    QVERIFY(w);
    // An exercise with a scanning screen of its own opens it in the keyboard modes ("Form1s"),
    // its mouse screen otherwise; the word-order screen serves every mode.
    const VoceEsercizio *e =
        schermo.startsWith(u"esercizio") ? esercizioDellaVoce(schermo.right(1).toInt()) : nullptr;
    if (e && e->mouse != e->scansione)
        QCOMPARE(w->objectName().endsWith(u's'), modo != ModoMouse);
    QCoreApplication::processEvents();
    QCOMPARE(w->geometry(), QGuiApplication::primaryScreen()->geometry());
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);

    const auto figli = w->findChildren<QWidget *>();
    for (QWidget *c : figli) {
        if (!c->isVisibleTo(w))
            continue;
        const bool controllo = qobject_cast<QAbstractButton *>(c) || qobject_cast<QTextEdit *>(c) ||
                               qobject_cast<QScrollBar *>(c) ||
                               (qobject_cast<QLabel *>(c) && c->parentWidget() != nullptr &&
                                !qobject_cast<QAbstractButton *>(c->parentWidget()));
        if (!controllo || c->inherits("QMenuBarExtension") || c->inherits("QToolButton"))
            continue;
        QVERIFY2(!c->accessibleName().isEmpty() ||
                     (qobject_cast<QLabel *>(c) && !qobject_cast<QLabel *>(c)->text().isEmpty()),
                 qPrintable(QStringLiteral("%1 (%2) has no name")
                                .arg(c->objectName(), c->metaObject()->className())));
    }
    chiudiSchermi();
}

QTEST_MAIN(tst_Accessibilita)
#include "tst_accessibilita.moc"
