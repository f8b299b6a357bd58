// Alt beside the space bar: under a desktop style that walks the menu bar with Alt, a bare Alt
// or an Alt+letter must not take the keys from the pupil's key sink.

#include "app/formmenu.h"
#include "app/navigatore.h"
#include "core/statoapplicazione.h"
#include "exercises/componisoggettopredicato/form1.h"
#include "exercises/comune/cartatrascinabile.h"
#include "frame/contestoesercizio.h"
#include "helpers/contestoprova.h"
#include "helpers/punteggio.h"
#include "helpers/schermi.h"
#include "input/keysink.h"
#include "input/scansione.h"
#include "platform/schermo.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {

// A window with a menu bar whose entries count their triggers, and a scanning surface.
struct FinestraConMenu {
    explicit FinestraConMenu(ModoInput modo)
    {
        finestra = std::make_unique<QMainWindow>();
        auto *superficie = new QWidget(finestra.get());
        finestra->setCentralWidget(superficie);
        QMenuBar *bar = finestra->menuBar();
        QMenu *info = bar->addMenu(QStringLiteral("&Informazioni"));
        const QList<QAction *> voci = {bar->addAction(QStringLiteral("Azzera conteggio")),
                                       bar->addAction(QStringLiteral("&Prova")),
                                       info->addAction(QStringLiteral("about"))};
        for (QAction *a : voci)
            QObject::connect(a, &QAction::triggered, finestra.get(), [this] { ++scatti; });
        scansione = new Scansione(superficie, modo, 4);
        // A screen with one way only: Previous and the automatic step are Next too.
        for (auto segnale : {&Scansione::successivo, &Scansione::precedente, &Scansione::passo})
            QObject::connect(scansione, segnale, [this] { ++avanti; });
        QObject::connect(scansione, &Scansione::seleziona, [this] { ++seleziona; });
        finestra->resize(500, 300);
        finestra->show();
        scansione->avvia();
    }
    std::unique_ptr<QMainWindow> finestra;
    Scansione *scansione = nullptr;
    int scatti = 0;
    int avanti = 0;
    int seleziona = 0;
};

bool attiva(QWidget *finestra)
{
    QApplication::setActiveWindow(finestra);
    return QTest::qWaitForWindowActive(finestra);
}

// Alt pressed and released, then `tasto`, each where a keyboard sends it: through the window's
// platform path (`viaFinestra`), or straight to the widget that has the focus. Both pass through
// the shortcut override.
void altPoi(QWidget *finestra, bool viaFinestra, Qt::Key tasto,
            Qt::KeyboardModifiers modificatori = Qt::NoModifier)
{
    if (viaFinestra) {
        QTest::keyClick(finestra->windowHandle(), Qt::Key_Alt);
        QTest::keyClick(finestra->windowHandle(), tasto, modificatori);
    } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
        QTest::keyClick(QApplication::focusWidget(), tasto, modificatori);
    }
}

} // namespace

class tst_TastoAlt : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void altNonPrendeITasti_data();
    void altNonPrendeITasti();
    void mnemoniciNonPrendonoITasti_data();
    void mnemoniciNonPrendonoITasti();
    void menuPrincipale_data();
    void menuPrincipale();
    void schermoDiScansione_data();
    void schermoDiScansione();
};

void tst_TastoAlt::initTestCase()
{
    // The style of a desktop whose menu bars take the keyboard on a bare Alt.
    QApplication::setStyle(QStringLiteral("windows"));
    QVERIFY(QApplication::style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation));
}

void tst_TastoAlt::cleanup() { chiudiSchermi(); }

void tst_TastoAlt::altNonPrendeITasti_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<bool>("viaFinestra");
    QTest::addColumn<int>("avanti");
    QTest::addColumn<int>("seleziona");
    for (bool via : {false, true}) {
        const char *dove = via ? "finestra" : "ricevitore";
        QTest::addRow("%s-manuale-spazio", dove) << 1 << int(Qt::Key_Space) << via << 1 << 0;
        QTest::addRow("%s-manuale-invio", dove) << 1 << int(Qt::Key_Return) << via << 0 << 1;
        QTest::addRow("%s-automatica-spazio", dove) << 2 << int(Qt::Key_Space) << via << 0 << 1;
        QTest::addRow("%s-frecce-destra", dove) << 3 << int(Qt::Key_Right) << via << 1 << 0;
        QTest::addRow("%s-frecce-invio", dove) << 3 << int(Qt::Key_Return) << via << 0 << 1;
    }
}

void tst_TastoAlt::altNonPrendeITasti()
{
    QFETCH(int, modo);
    QFETCH(int, tasto);
    QFETCH(bool, viaFinestra);
    FinestraConMenu f{ModoInput(modo)};
    QVERIFY(attiva(f.finestra.get()));
    KeySink *ricevitore = f.scansione->ricevitoreAttivo();
    QCOMPARE(QApplication::focusWidget(), ricevitore);

    altPoi(f.finestra.get(), viaFinestra, Qt::Key(tasto));
    QCOMPARE(f.scatti, 0);
    QVERIFY(!f.finestra->menuBar()->hasFocus());
    QVERIFY(!f.finestra->menuBar()->activeAction());
    QCOMPARE(QApplication::focusWidget(), ricevitore);
    QTEST(f.avanti, "avanti");
    QTEST(f.seleziona, "seleziona");
}

void tst_TastoAlt::mnemoniciNonPrendonoITasti_data()
{
    QTest::addColumn<int>("lettera");
    QTest::addColumn<bool>("viaFinestra");
    // Alt+P is the mnemonic of an entry, Alt+I opens a drop-down menu.
    QTest::addRow("voce-ricevitore") << int(Qt::Key_P) << false;
    QTest::addRow("voce-finestra") << int(Qt::Key_P) << true;
    QTest::addRow("menu-ricevitore") << int(Qt::Key_I) << false;
    QTest::addRow("menu-finestra") << int(Qt::Key_I) << true;
}

void tst_TastoAlt::mnemoniciNonPrendonoITasti()
{
    QFETCH(int, lettera);
    QFETCH(bool, viaFinestra);
    FinestraConMenu f{ModoScansioneManuale};
    QVERIFY(attiva(f.finestra.get()));
    KeySink *ricevitore = f.scansione->ricevitoreAttivo();
    QCOMPARE(QApplication::focusWidget(), ricevitore);

    altPoi(f.finestra.get(), viaFinestra, Qt::Key(lettera), Qt::AltModifier);
    QCOMPARE(f.scatti, 0);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!f.finestra->menuBar()->activeAction());
    QCOMPARE(QApplication::focusWidget(), ricevitore);
    // The pupil's next Space still moves the highlight.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(f.avanti, 1);
    QCOMPARE(f.scatti, 0);
}

void tst_TastoAlt::menuPrincipale_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<bool>("viaFinestra");
    for (bool via : {false, true}) {
        const char *dove = via ? "finestra" : "ricevitore";
        QTest::addRow("%s-manuale-spazio", dove) << 1 << int(Qt::Key_Space) << via;
        QTest::addRow("%s-frecce-giu", dove) << 3 << int(Qt::Key_Down) << via;
    }
}

void tst_TastoAlt::menuPrincipale()
{
    // On the menu a Space after Alt opened "Modalità di input", a screen with no keys at all.
    QFETCH(int, modo);
    QFETCH(int, tasto);
    QFETCH(bool, viaFinestra);
    QTemporaryDir dir;
    StatoApplicazione stato(dir.filePath(QStringLiteral("prog")), dir.path() + u'/');
    stato.impostazioni.ModalitaInput = qint16(modo);
    Navigatore navigatore(stato);
    QPointer<FormMenu> menu = qobject_cast<FormMenu *>(navigatore.mostraMenu(nullptr));
    QVERIFY(menu);
    QVERIFY(attiva(menu));
    QCOMPARE(QApplication::focusWidget(), menu->scansione()->ricevitoreAttivo());

    altPoi(menu, viaFinestra, Qt::Key(tasto));
    QCOMPARE(navigatore.schermoCorrente(), menu.data());
    QVERIFY(menu);
    QVERIFY(!menu->menuBar()->hasFocus());
    QCOMPARE(QApplication::focusWidget(), menu->scansione()->ricevitoreAttivo());
    QCOMPARE(menu->IndiceScansione(), 1);
}

void tst_TastoAlt::schermoDiScansione_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<bool>("viaFinestra");
    for (bool via : {false, true}) {
        const char *dove = via ? "finestra" : "ricevitore";
        QTest::addRow("%s-manuale-spazio", dove) << 1 << int(Qt::Key_Space) << via;
        QTest::addRow("%s-automatica-spazio", dove) << 2 << int(Qt::Key_Space) << via;
        QTest::addRow("%s-frecce-invio", dove) << 3 << int(Qt::Key_Return) << via;
    }
}

void tst_TastoAlt::schermoDiScansione()
{
    // On a scanning screen a Space after Alt ran "Azzera conteggio": the score went to 0.
    QFETCH(int, modo);
    QFETCH(int, tasto);
    QFETCH(bool, viaFinestra);
    ContestoProva prova;
    prova.listaSoggettoPredicato("Il cane,abbaia\r\n");
    prova.stato.impostazioni.ModalitaInput = qint16(modo);
    prova.stato.casuale.impostaSequenza({0.0, 0.7});
    auto *schermo = new Form1s(prova.contesto);
    Schermo::mostraSchermoIntero(schermo);
    QVERIFY(attiva(schermo));
    Scansione *sc = schermo->scansione();
    QCOMPARE(QApplication::focusWidget(), sc->ricevitoreAttivo());
    contaGiusti(prova.stato.punteggio, 5);

    altPoi(schermo, viaFinestra, Qt::Key(tasto));
    QCOMPARE(prova.stato.punteggio.NumeroEsatti(), 5);
    QVERIFY(!schermo->menuBar()->hasFocus());
    QCOMPARE(QApplication::focusWidget(), sc->ricevitoreAttivo());
    // The key did what it does on the sink: Next in manual scanning, Select otherwise.
    if (modo == ModoScansioneManuale)
        QCOMPARE(schermo->turno()->IndiceScansione(), 1);
    else
        QCOMPARE(schermo->bersaglio(0)->text(), QStringLiteral("Il cane"));
}

QTEST_MAIN(tst_TastoAlt)
#include "tst_tastoalt.moc"
