// Every screen fills the display and every control on it carries a name a screen reader reads:
// what assistive technology is told, the control's own words unless it is given other ones.

#include "app/navigatore.h"
#include "core/statoapplicazione.h"
#include "exercises/registro.h"
#include "helpers/nomeletto.h"
#include "helpers/schermi.h"
#include "helpers/suonifinti.h"
#include "input/keysink.h"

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
    void nomi_data();
    void nomi();
};

namespace {

// The shell screen `schermo` as the navigator opens it from the main menu.
QWidget *apriSchermo(Navigatore &nav, const QString &schermo)
{
    QWidget *menu = nav.mostraMenu(nullptr);
    if (schermo == u"avvio")
        return nav.mostraAvvio();
    if (schermo == u"configura")
        return nav.mostraConfigura(menu);
    if (schermo == u"info")
        return nav.mostraInfo(menu);
    return menu;
}

} // namespace

void tst_Accessibilita::schermi_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("modo");
    for (const char *s : {"avvio", "menu", "configura", "info"})
        QTest::addRow("%s", s) << QString::fromLatin1(s) << int(ModoMouse);
    for (const VoceEsercizio &e : registroEsercizi())
        for (int modo : {int(ModoMouse), int(ModoScansioneManuale)})
            QTest::addRow("esercizio%d-modo%d", e.voce, modo)
                << QStringLiteral("esercizio%1").arg(e.voce) << modo;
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
    QWidget *w = schermo.startsWith(u"esercizio")
                     ? nav.mostraEsercizio(schermo.right(1).toInt(), nav.mostraMenu(nullptr))
                     : apriSchermo(nav, schermo);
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
        QVERIFY2(!nomeLetto(c).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("%1 (%2) has no name")
                                .arg(c->objectName(), c->metaObject()->className())));
    }
    // The key sinks take the focus unseen: a screen reader is told no name of theirs, only the
    // highlighted choice reported after them. Tests still find them by their objectNames.
    const auto ricevitori = w->findChildren<KeySink *>();
    if (modo == ModoScansioneManuale)
        QCOMPARE(ricevitori.size(), 3);
    for (KeySink *s : ricevitori) {
        QVERIFY(s->objectName().startsWith(u"Picture"));
        QCOMPARE(nomeLetto(s), QString());
    }
    chiudiSchermi();
}

void tst_Accessibilita::nomi_data()
{
    // The screen; the control, by its objectName or, where it has none, by its caption (empty:
    // the screen itself); the name a screen reader reads.
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<QString>("nome");
    const auto riga = [](const char *schermo, const char *controllo, const char *nome) {
        QTest::addRow("%s-%s", schermo, *controllo ? controllo : "schermo")
            << QString::fromUtf8(schermo) << QString::fromUtf8(controllo)
            << QString::fromUtf8(nome);
    };
    riga("avvio", "", "Lessivo");
    riga("avvio", "BottoneAvvio", "Avvio");
    riga("avvio", "03 gennaio 2006", "03 gennaio 2006");
    riga("menu", "", "Menu principale");
    riga("menu", "Label1_0", "L'ordine delle parole");
    riga("menu", "Label1_8", "Esci");
    riga("menu", "Check1", "Suoni attivati");
    riga("configura", "", "Modalità di input");
    riga("configura", "Option4_0", "Mouse");
    riga("configura", "Option4_1", "Scansione manuale - spazio e invio ");
    riga("configura", "CheckDisabilitaMousePersonalizzato", "Usa cursore di sistema");
    riga("configura", "HScroll3", "Velocità scansione");
    riga("configura", "Command1", "Colore scansione");
    riga("configura", "TempoAccettazione", "Tempo di accettazione del tasto");
    riga("configura", "TempoAccettazioneTesto", "Tempo di accettazione del tasto: nessuno");
    riga("configura", "LetturaAdAltaVoce", "Lettura ad alta voce");
    riga("info", "", "Informazioni su Lessivo");
    riga("info", "Chiudi", "Chiudi");
}

void tst_Accessibilita::nomi()
{
    QFETCH(QString, schermo);
    QFETCH(QString, controllo);
    QTemporaryDir dir;
    StatoApplicazione stato(QStringLiteral(LESSIVO_DATI_SORGENTE), dir.path());
    RiproduttoreFinto muto;
    Navigatore nav(stato, &muto);
    QWidget *w = apriSchermo(nav, schermo);
    QVERIFY(w);
    if (!controllo.isEmpty()) {
        QWidget *c = w->findChild<QWidget *>(controllo);
        for (QWidget *figlio : w->findChildren<QWidget *>()) {
            const QString testo = figlio->property("text").toString();
            if (!c && figlio->objectName().isEmpty() && testo == controllo)
                c = figlio;
        }
        QVERIFY2(c, qPrintable(controllo));
        w = c;
    }
    QTEST(nomeLetto(w), "nome");
    chiudiSchermi();
}

QTEST_MAIN(tst_Accessibilita)
#include "tst_accessibilita.moc"
