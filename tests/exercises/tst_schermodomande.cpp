#include "core/colorecasuale.h"
#include "core/statoapplicazione.h"
#include "exercises/domande/form7.h"
#include "frame/corniceesercizio.h"
#include "helpers/colorievidenziazione.h"
#include "helpers/contestoprova.h"
#include "helpers/dialoghi.h"
#include "helpers/fixture.h"
#include "helpers/nomeletto.h"
#include "helpers/nomiaccessibili.h"
#include "helpers/punteggio.h"
#include "helpers/schermi.h"
#include "helpers/tasti.h"
#include "input/evidenziatore.h"
#include "input/keysink.h"
#include "input/scansione.h"
#include "platform/colori.h"
#include "platform/etichettaadattata.h"

#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {
// Record 0 answers "dove", record 1 "con chi".
const QByteArray kLista = "Il gatto dorme,sul divano,dove\r\nLuca gioca,con Marco,con chi\r\n";
const QString kTitolo = QStringLiteral("      A QUALE DOMANDA RISPONDE L'ESPANSIONE? ");
const QColor kSpento(0xEF, 0xEF, 0xEF);

// The background colour of a button as its style sheet draws it.
QString sfondoFoglio(const QPushButton *b)
{
    const QString f = b->styleSheet();
    const int i = f.indexOf(QStringLiteral("background-color: "));
    return i < 0 ? QString() : f.mid(i + 18, 7);
}

using Nomi = NomiAccessibili<SchermoDomande>;
} // namespace

class tst_SchermoDomande : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void griglia_data();
    void griglia();
    void form7DueErroriPoiGiusta();
    void form7AvantiRimetteIPulsanti();
    void form7sTurno_data();
    void form7sTurno();
    void gruppiOgniPulsante_data();
    void gruppiOgniPulsante();
    void gruppiConUscita_data();
    void gruppiConUscita();
    void gruppiDuePassaggi_data();
    void gruppiDuePassaggi();
    void gruppiTurnoIntero_data();
    void gruppiTurnoIntero();
    void gruppiSoloNelleScansioni();
    void gruppiAttesaSulPrimoGruppo();
    void form7sFrecce_data();
    void form7sFrecce();
    void form7sSpazioInFrecce();
    void form7sAutomaticaFerma();
    void luceDelPulsante_data();
    void luceDelPulsante();
    void riattivazioneTieneIlReport_data();
    void riattivazioneTieneIlReport();
    void annullaTieneLaLista_data();
    void annullaTieneLaLista();
    void cambiaListaNuovoTurnoIntero_data();
    void cambiaListaNuovoTurnoIntero();
    void frasiScartateDetteUnaVolta();
    void nessunaFraseUtilizzabile_data();
    void nessunaFraseUtilizzabile();
    void tutteScartateDiconoPerche_data();
    void tutteScartateDiconoPerche();
    void frasiProprie();
    void pulsantiLeggibili_data();
    void pulsantiLeggibili();
    void nomiAccessibili_data();
    void nomiAccessibili();
    void nomiDelNuovoTurno();

  private:
    template <class T> T *apri(qint16 modo, QVector<double> frasi, const QByteArray &lista);
    std::unique_ptr<ContestoProva> m_prova;
    StatoApplicazione *m_stato = nullptr;
};

void tst_SchermoDomande::init()
{
    m_prova = std::make_unique<ContestoProva>();
    m_stato = &m_prova->stato;
}

void tst_SchermoDomande::cleanup() { chiudiSchermi(); }

template <class T>
T *tst_SchermoDomande::apri(qint16 modo, QVector<double> frasi, const QByteArray &lista)
{
    m_prova->lista(TipoLista::Espansioni, lista);
    m_stato->impostazioni.ModalitaInput = modo;
    m_stato->casuale.impostaSequenza(Uso::Frase, std::move(frasi));
    contaGiusti(m_stato->punteggio, 7);
    auto *s = new T(m_prova->contesto);
    Schermo::mostraSchermoIntero(s);
    return s;
}

void tst_SchermoDomande::griglia_data()
{
    QTest::addColumn<bool>("scansione");
    QTest::addRow("Form7") << false;
    QTest::addRow("Form7s") << true;
}

void tst_SchermoDomande::griglia()
{
    // Row by row: the texts of 0 to 3, 4 to 7, 8 to 11 and 12, each with its question mark.
    QFETCH(bool, scansione);
    SchermoDomande *s = scansione
                            ? static_cast<SchermoDomande *>(apri<Form7s>(ModoFrecce, {0.0}, kLista))
                            : apri<Form7>(ModoMouse, {0.0}, kLista);
    const QStringList righe[] = {{"come?", "dove?", "quando?", "chi?"},
                                 {"che cosa?", "con chi?", "con cosa?", "di chi?"},
                                 {"di che cosa?", "per chi?", "per cosa?", "a chi?"},
                                 {"da chi?"}};
    int i = 0;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < righe[r].size(); ++c, ++i) {
            QPushButton *b = s->pulsanteDomanda(i);
            QCOMPARE(b->text(), righe[r].at(c));
            QCOMPARE(nomeLetto(b), righe[r].at(c));
            QCOMPARE(b->property("tag").toString(), righe[r].at(c).chopped(1));
            QVERIFY(b->isVisible());
            // Same row, same top; columns left to right; row 4 under column 1.
            QCOMPARE(b->y(), s->pulsanteDomanda(r * 4)->y());
            QCOMPARE(b->x(), s->pulsanteDomanda(c)->x());
            if (c > 0)
                QVERIFY(b->x() >
                        s->pulsanteDomanda(i - 1)->x() + s->pulsanteDomanda(i - 1)->width());
            if (r > 0)
                QVERIFY(b->y() >
                        s->pulsanteDomanda(i - 4)->y() + s->pulsanteDomanda(i - 4)->height());
        }
    }
    QCOMPARE(s->riquadroFrase()->text(), QStringLiteral("Il gatto dorme"));
    QCOMPARE(s->riquadroEspansione()->text(), QStringLiteral("sul divano"));
    QVERIFY(s->riquadroEspansione()->y() >
            s->riquadroFrase()->y() + s->riquadroFrase()->height() - 1);
    QVERIFY(s->riquadroEspansione()->width() < s->riquadroFrase()->width());
    QCOMPARE(s->cornice()->voce(CorniceEsercizio::Voce::CambiaLista)->text(),
             QStringLiteral("Modifica lista in uso"));
    QCOMPARE(s->cornice()->report().testo(), kTitolo + QStringLiteral("\r\n"));
    QCOMPARE(s->cornice()->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 0"));
    QCOMPARE(s->pulsanteDomanda(0)->font().family(), QStringLiteral("Arial"));
    QVERIFY(s->pulsanteDomanda(0)->font().bold());
}

void tst_SchermoDomande::form7DueErroriPoiGiusta()
{
    m_stato->impostazioni.SuoniAttivi = true;
    auto *s = apri<Form7>(ModoMouse, {0.0}, kLista);
    CorniceEsercizio *c = s->cornice();
    QTest::mouseClick(s->pulsanteDomanda(3), Qt::LeftButton);
    QTest::mouseClick(s->pulsanteDomanda(3), Qt::LeftButton);
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 2"));
    QCOMPARE(sfondoFoglio(s->pulsanteDomanda(3)), QStringLiteral("#ff0000"));
    QVERIFY(s->pulsanteDomanda(3)->isEnabled());
    QVERIFY(!c->pulsanteAvanti()->isEnabled());

    QTest::mouseClick(s->pulsanteDomanda(1), Qt::LeftButton);
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));
    QCOMPARE(sfondoFoglio(s->pulsanteDomanda(1)), QStringLiteral("#00c000"));
    QCOMPARE(sfondoFoglio(s->pulsanteDomanda(3)), QStringLiteral("#ff0000"));
    for (int i = 0; i < TurnoDomande::kPulsanti; ++i)
        QVERIFY(!s->pulsanteDomanda(i)->isEnabled());
    QVERIFY(c->pulsanteAvanti()->isEnabled());
    // A disabled button takes no click.
    QTest::mouseClick(s->pulsanteDomanda(5), Qt::LeftButton);
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 2"));
    QCOMPARE(c->report().testo(), kTitolo + QStringLiteral("\r\n\r\n    **** chi?\r\n    **** "
                                                           "chi?\r\nIl gatto dorme sul divano - "
                                                           "dove?"));
    QCOMPARE(m_prova->riproduttore.suonati.size(), 3);
}

void tst_SchermoDomande::form7AvantiRimetteIPulsanti()
{
    m_stato->casuale.impostaSequenza(Uso::Colore, {0.0, 4.0 / 18});
    auto *s = apri<Form7>(ModoMouse, {0.0, 0.6}, kLista);
    CorniceEsercizio *c = s->cornice();
    QCOMPARE(Colori::sfondoDi(s->centralWidget()), Colori::daPacked(kTabellaColori[0]));
    QTest::mouseClick(s->pulsanteDomanda(0), Qt::LeftButton);
    QTest::mouseClick(s->pulsanteDomanda(1), Qt::LeftButton);
    QTest::mouseClick(c->pulsanteAvanti(), Qt::LeftButton);
    QVERIFY(!c->pulsanteAvanti()->isEnabled());
    QCOMPARE(Colori::sfondoDi(s->centralWidget()), Colori::daPacked(kTabellaColori[4]));
    QCOMPARE(s->riquadroFrase()->text(), QStringLiteral("Luca gioca"));
    for (int i = 0; i < TurnoDomande::kPulsanti; ++i) {
        QVERIFY(s->pulsanteDomanda(i)->isEnabled());
        QCOMPARE(sfondoFoglio(s->pulsanteDomanda(i)), kSpento.name());
    }
}

void tst_SchermoDomande::form7sTurno_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("manuale") << int(ModoScansioneManuale);
    QTest::addRow("automatica") << int(ModoScansioneAutomatica);
    QTest::addRow("frecce") << int(ModoFrecce);
}

void tst_SchermoDomande::form7sTurno()
{
    QFETCH(int, modo);
    auto *s = apri<Form7s>(qint16(modo), {0.0, 0.6}, kLista);
    CorniceEsercizio *c = s->cornice();
    Pupillo p{s->scansione(), qint16(modo)};
    const QColor luce = Colori::daPacked(m_stato->impostazioni.ColoreScansione);
    QVERIFY(s->scansione()->attivo());
    QCOMPARE(Colori::sfondoDi(s->centralWidget()), QColor(0xC0, 0xFF, 0xFF));
    QCOMPARE(sfondoFoglio(s->pulsanteDomanda(0)), luce.name());
    QCOMPARE(sfondoFoglio(s->pulsanteDomanda(1)), kSpento.name());

    p.seleziona(); // "come?"
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    QVERIFY(!s->pulsanteDomanda(0)->isEnabled());
    // Out of play, and still lit until the next move.
    QCOMPARE(sfondoFoglio(s->pulsanteDomanda(0)), luce.name());
    p.successivo();
    QCOMPARE(s->turno()->IndiceScansione(), 1);
    QCOMPARE(sfondoFoglio(s->pulsanteDomanda(0)), kSpento.name());
    QCOMPARE(sfondoFoglio(s->pulsanteDomanda(1)), luce.name());
    p.seleziona(); // "dove?"
    QVERIFY(c->avantiAcceso());
    QCOMPARE(Colori::sfondoDi(c->pulsanteAvanti()), luce);
    for (int i = 0; i < TurnoDomande::kPulsanti; ++i)
        QCOMPARE(s->pulsanteDomanda(i)->isVisible(), i == 1);
    QCOMPARE(sfondoFoglio(s->pulsanteDomanda(1)), kSpento.name());
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));

    // Complete: the automatic step stands still; the pupil's next key starts the next turn.
    s->scansione()->tick();
    QVERIFY(c->avantiAcceso());
    if (modo == ModoScansioneAutomatica)
        p.seleziona();
    else
        p.successivo();
    QVERIFY(!c->avantiAcceso());
    QCOMPARE(Colori::sfondoDi(c->pulsanteAvanti()), kSpento);
    QCOMPARE(s->riquadroFrase()->text(), QStringLiteral("Luca gioca"));
    QCOMPARE(s->turno()->IndiceScansione(), 0);
    for (int i = 0; i < TurnoDomande::kPulsanti; ++i) {
        QVERIFY(s->pulsanteDomanda(i)->isVisible());
        QVERIFY(s->pulsanteDomanda(i)->isEnabled());
    }
    QCOMPARE(sfondoFoglio(s->pulsanteDomanda(0)), luce.name());
    QCOMPARE(c->report().testo(),
             kTitolo +
                 QStringLiteral("\r\n\r\n    **** come?\r\nIl gatto dorme sul divano - dove?"));
}

void tst_SchermoDomande::gruppiOgniPulsante_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("manuale") << int(ModoScansioneManuale);
    QTest::addRow("automatica") << int(ModoScansioneAutomatica);
}

void tst_SchermoDomande::gruppiOgniPulsante()
{
    // Every button is reached by its row and then its place in the row, and the row stands in
    // the frame while the rows are scanned.
    QFETCH(int, modo);
    m_stato->accesso.ScansioneAGruppi = true;
    auto *s = apri<Form7s>(qint16(modo), {0.0}, kLista);
    Pupillo p{s->scansione(), qint16(modo)};
    Evidenziatore *cornice = s->evidenziatoreGruppo();
    QVERIFY(cornice);
    const QList<QList<int>> righe = TurnoDomande::righe();
    for (int riga = 0; riga < righe.size(); ++riga)
        for (int posto = 0; posto < righe.at(riga).size(); ++posto) {
            QCOMPARE(s->turno()->gruppoEvidenziato(), 0);
            for (int k = 0; k < riga; ++k)
                p.successivo();
            QCOMPARE(s->turno()->gruppoEvidenziato(), riga);
            QVERIFY(cornice->isVisible());
            QCOMPARE(s->sceltaEvidenziata(), cornice);
            // The frame holds every button of the row.
            for (int i : righe.at(riga))
                QVERIFY(cornice->geometry().contains(s->pulsanteDomanda(i)->geometry()));
            p.seleziona();
            QVERIFY(!cornice->isVisible());
            for (int k = 0; k < posto; ++k)
                p.successivo();
            const int i = righe.at(riga).at(posto);
            QCOMPARE(s->turno()->evidenziato(), i);
            QCOMPARE(s->sceltaEvidenziata(), s->pulsanteDomanda(i));
            // Back to the rows without a choice: two passes over the row, the rest of the
            // rows round to the first.
            for (int k = posto; k < 2 * int(righe.at(riga).size()); ++k)
                p.successivo();
            QCOMPARE(s->turno()->gruppoEvidenziato(), riga);
            for (int k = riga; k < int(righe.size()); ++k)
                p.successivo();
        }
    QCOMPARE(s->cornice()->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
}

void tst_SchermoDomande::gruppiConUscita_data() { gruppiOgniPulsante_data(); }

void tst_SchermoDomande::gruppiConUscita()
{
    // With the way out: after the last button of a row its frame comes back, read as "esci dal
    // gruppo", and selecting it goes back to the rows on that row, so a wrong row costs its
    // buttons and one press; the fourth row's single button is answered by the row's Select.
    QFETCH(int, modo);
    m_stato->accesso.ScansioneAGruppi = true;
    m_stato->accesso.UscitaDalGruppo = true;
    auto *s = apri<Form7s>(qint16(modo), {0.0}, kLista);
    Pupillo p{s->scansione(), qint16(modo)};
    Evidenziatore *cornice = s->evidenziatoreGruppo();
    QVERIFY(cornice);
    QCOMPARE(cornice->accessibleName(), QStringLiteral("prima riga: come, dove, quando, chi"));
    p.seleziona();
    QVERIFY(!cornice->isVisible());
    for (int k = 0; k < 3; ++k)
        p.successivo();
    QCOMPARE(s->turno()->evidenziato(), 3);
    p.successivo();
    QVERIFY(cornice->isVisible());
    QCOMPARE(s->sceltaEvidenziata(), cornice);
    QCOMPARE(s->turno()->evidenziato(), -1);
    QCOMPARE(cornice->accessibleName(), QStringLiteral("esci dal gruppo"));
    // A tag on the frame tells the way out from the row itself, across the frame's top edge.
    QLabel *cartello = cornice->cartelloUscita();
    QVERIFY(cartello && cartello->isVisible());
    QCOMPARE(cartello->text(), QStringLiteral("esci dal gruppo"));
    QVERIFY(cartello->geometry().intersects(cornice->geometry()));
    QVERIFY(cartello->y() < cornice->y());
    s->grab().save(QStringLiteral("/tmp/gruppi-uscita-%1.png").arg(modo));
    p.seleziona();
    QVERIFY(!cartello->isVisible());
    QCOMPARE(s->turno()->gruppoEvidenziato(), 0);
    QVERIFY(s->turno()->gruppi().suiGruppi());
    QCOMPARE(cornice->accessibleName(), QStringLiteral("prima riga: come, dove, quando, chi"));
    QCOMPARE(s->cornice()->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
    for (int k = 0; k < 3; ++k)
        p.successivo();
    QCOMPARE(s->turno()->gruppoEvidenziato(), 3);
    // The fourth row holds one question, not the answer to "Il gatto dorme sul divano".
    p.seleziona();
    QCOMPARE(s->cornice()->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    QVERIFY(!s->turno()->abilitato(12));
    // "dove", the answer, in the first row: Select, Next, Select.
    QCOMPARE(s->turno()->gruppoEvidenziato(), 0);
    p.seleziona();
    p.successivo();
    p.seleziona();
    QVERIFY(s->turno()->completo());
    QCOMPARE(s->cornice()->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));
}

void tst_SchermoDomande::gruppiDuePassaggi_data() { gruppiOgniPulsante_data(); }

void tst_SchermoDomande::gruppiDuePassaggi()
{
    QFETCH(int, modo);
    m_stato->accesso.ScansioneAGruppi = true;
    m_stato->accesso.LetturaAdAltaVoce = true;
    auto *s = apri<Form7s>(qint16(modo), {0.0}, kLista);
    Pupillo p{s->scansione(), qint16(modo)};
    QCOMPARE(nomeLetto(s->sceltaEvidenziata()),
             QStringLiteral("prima riga: come, dove, quando, chi"));
    p.seleziona();
    // Two passes over the four buttons of the row: the eighth step goes back to the rows.
    for (int k = 1; k < 8; ++k) {
        p.successivo();
        QCOMPARE(s->turno()->evidenziato(), k % 4);
    }
    p.successivo();
    QCOMPARE(s->turno()->gruppoEvidenziato(), 0);
    QCOMPARE(s->turno()->evidenziato(), -1);
    p.successivo();
    QCOMPARE(s->turno()->gruppoEvidenziato(), 1);
    QVERIFY(s->evidenziatoreGruppo()->isVisible());
}

void tst_SchermoDomande::gruppiTurnoIntero_data() { gruppiOgniPulsante_data(); }

void tst_SchermoDomande::gruppiTurnoIntero()
{
    QFETCH(int, modo);
    m_stato->accesso.ScansioneAGruppi = true;
    auto *s = apri<Form7s>(qint16(modo), {0.0, 0.6}, kLista);
    CorniceEsercizio *c = s->cornice();
    Pupillo p{s->scansione(), qint16(modo)};
    p.seleziona(); // the first row
    p.seleziona(); // "come?": wrong, and back to the rows
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    QVERIFY(!s->pulsanteDomanda(0)->isEnabled());
    QCOMPARE(s->turno()->gruppoEvidenziato(), 0);
    QCOMPARE(nomeLetto(s->evidenziatoreGruppo()), QStringLiteral("prima riga: dove, quando, chi"));
    for (int k = 0; k < 3; ++k)
        p.successivo();
    p.seleziona(); // the fourth row
    p.seleziona(); // its only button: wrong, and the emptied row gives way to the first
    QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 2"));
    QCOMPARE(s->turno()->gruppoEvidenziato(), 0);
    QVERIFY(s->evidenziatoreGruppo()->geometry().contains(s->pulsanteDomanda(0)->geometry()));
    p.seleziona(); // the first row again: "come?" is out of play, "dove?" comes first
    QCOMPARE(s->turno()->evidenziato(), 1);
    p.seleziona();
    QVERIFY(c->avantiAcceso());
    QVERIFY(!s->evidenziatoreGruppo()->isVisible());
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));
    if (modo == ModoScansioneAutomatica)
        p.seleziona();
    else
        p.successivo();
    // The next turn starts on the rows again.
    QVERIFY(!c->avantiAcceso());
    QCOMPARE(s->turno()->gruppoEvidenziato(), 0);
    QVERIFY(s->evidenziatoreGruppo()->isVisible());
}

void tst_SchermoDomande::gruppiSoloNelleScansioni()
{
    // The arrow keys keep their grid, and a screen without the setting single scanning.
    m_stato->accesso.ScansioneAGruppi = true;
    auto *frecce = apri<Form7s>(ModoFrecce, {0.0}, kLista);
    QVERIFY(!frecce->evidenziatoreGruppo());
    QVERIFY(!frecce->turno()->gruppi().attiva());
    QCOMPARE(frecce->turno()->evidenziato(), 0);
    frecce->close();
    m_stato->accesso.ScansioneAGruppi = false;
    auto *singola = apri<Form7s>(ModoScansioneManuale, {0.0}, kLista);
    QVERIFY(!singola->evidenziatoreGruppo());
    QCOMPARE(singola->turno()->evidenziato(), 0);
}

void tst_SchermoDomande::gruppiAttesaSulPrimoGruppo()
{
    // The first-step wait holds the highlight on the first row of each turn, and on the first
    // button of the row entered; the rows after it and the buttons after the first go at the
    // pace.
    m_stato->accesso.ScansioneAGruppi = true;
    m_stato->accesso.AttesaPrimaScelta = 3;
    auto *s = apri<Form7s>(ModoScansioneAutomatica, {0.0, 0.6}, kLista);
    Scansione *sc = s->scansione();
    Pupillo p{sc, ModoScansioneAutomatica};
    const int passo = sc->intervallo();
    QCOMPARE(s->turno()->gruppoEvidenziato(), 0);
    QCOMPARE(sc->timerPasso()->interval(), 3 * passo);
    p.successivo();
    QCOMPARE(s->turno()->gruppoEvidenziato(), 1);
    QCOMPARE(sc->timerPasso()->interval(), passo);
    for (int k = 0; k < 3; ++k)
        p.successivo();
    p.seleziona(); // the first row
    QCOMPARE(sc->timerPasso()->interval(), 3 * passo);
    p.successivo();
    QCOMPARE(sc->timerPasso()->interval(), passo);
    p.seleziona(); // "dove?": right
    QVERIFY(s->cornice()->avantiAcceso());
    p.seleziona(); // "avanti": the next turn waits again on its first row
    QCOMPARE(s->turno()->gruppoEvidenziato(), 0);
    QVERIFY(sc->timerPasso()->remainingTime() > 2 * passo);
}

void tst_SchermoDomande::form7sFrecce_data()
{
    QTest::addColumn<int>("da");
    QTest::addColumn<QList<int>>("tasti");
    QTest::addColumn<QList<int>>("attesi");
    QTest::addRow("su-da-come") << 0 << QList<int>{Qt::Key_Up} << QList<int>{12};
    QTest::addRow("giu-da-come") << 0 << QList<int>{Qt::Key_Down} << QList<int>{4};
    QTest::addRow("giu-da-di-chi")
        << 7 << QList<int>{Qt::Key_Down, Qt::Key_Down} << QList<int>{11, 3};
    QTest::addRow("giu-da-da-chi") << 12 << QList<int>{Qt::Key_Down} << QList<int>{0};
    QTest::addRow("destra-da-chi") << 3 << QList<int>{Qt::Key_Right} << QList<int>{4};
    QTest::addRow("sinistra-da-come") << 0 << QList<int>{Qt::Key_Left} << QList<int>{12};
    QTest::addRow("su-da-da-chi") << 12 << QList<int>{Qt::Key_Up} << QList<int>{8};
}

void tst_SchermoDomande::form7sFrecce()
{
    QFETCH(int, da);
    QFETCH(QList<int>, tasti);
    QFETCH(QList<int>, attesi);
    // "per chi" answers, out of every path.
    auto *s = apri<Form7s>(ModoFrecce, {0.0}, "Anna cucina,per la nonna,per chi\r\n");
    KeySink *frecce = s->scansione()->ricevitoreFrecce();
    for (int passi = 0; passi < TurnoDomande::kPulsanti && s->turno()->IndiceScansione() != da;
         ++passi)
        tasto(frecce, Qt::Key_Right);
    QCOMPARE(int(s->turno()->IndiceScansione()), da);
    for (int k = 0; k < tasti.size(); ++k) {
        tasto(frecce, tasti.at(k));
        QCOMPARE(int(s->turno()->IndiceScansione()), attesi.at(k));
        QCOMPARE(sfondoFoglio(s->pulsanteDomanda(attesi.at(k))),
                 Colori::daPacked(m_stato->impostazioni.ColoreScansione).name());
    }
    QCOMPARE(s->cornice()->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
}

void tst_SchermoDomande::form7sSpazioInFrecce()
{
    // The arrow pupil's Space neither moves nor selects; Enter selects.
    auto *s = apri<Form7s>(ModoFrecce, {0.0}, kLista);
    tasto(s->scansione()->ricevitoreFrecce(), Qt::Key_Space);
    QCOMPARE(s->turno()->IndiceScansione(), 0);
    QCOMPARE(s->cornice()->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
    tasto(s->scansione()->ricevitoreFrecce(), Qt::Key_Return);
    QCOMPARE(s->cornice()->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
}

void tst_SchermoDomande::form7sAutomaticaFerma()
{
    auto *s = apri<Form7s>(ModoScansioneAutomatica, {0.0}, kLista);
    Scansione *sc = s->scansione();
    QCOMPARE(sc->timerPasso()->interval(), 1000);
    sc->tick();
    QCOMPARE(s->turno()->IndiceScansione(), 1);
    // Holding the switch stops the step; its release selects "dove?".
    invia(sc->ricevitoreAutomatico(), QEvent::KeyPress, Qt::Key_Space);
    QVERIFY(!sc->attivo());
    invia(sc->ricevitoreAutomatico(), QEvent::KeyRelease, Qt::Key_Space);
    QVERIFY(sc->attivo());
    QVERIFY(s->cornice()->avantiAcceso());
    // Enter and the arrows do nothing in automatic scanning.
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Return);
    tasto(sc->ricevitoreAutomatico(), Qt::Key_Down);
    QVERIFY(s->cornice()->avantiAcceso());
    // The report view stops the step; "Chiudi" starts it again.
    s->cornice()->voce(CorniceEsercizio::Voce::Completati)->trigger();
    QVERIFY(!sc->attivo());
    s->cornice()->pulsanteChiudi()->click();
    QVERIFY(sc->attivo());
}

void tst_SchermoDomande::luceDelPulsante_data()
{
    righeColoriEvidenziazione();
    QTest::addRow("come-i-pulsanti") << double(0xEFEFEF) << QColor(Qt::black);
    QTest::addRow("come-lo-sfondo") << double(0xFFFFC0) << QColor(Qt::black);
}

void tst_SchermoDomande::luceDelPulsante()
{
    // The highlighted button in the teacher's colour, with its caption and an outline in black
    // or white by contrast: it stands out also in the buttons' own grey or the screen's colour.
    QFETCH(double, colore);
    QFETCH(QColor, testo);
    m_stato->impostazioni.ColoreScansione = colore;
    auto *s = apri<Form7s>(ModoScansioneManuale, {0.0}, kLista);
    const QString foglio = s->pulsanteDomanda(0)->styleSheet();
    QCOMPARE(sfondoFoglio(s->pulsanteDomanda(0)), Colori::daPacked(colore).name());
    QVERIFY2(foglio.contains(QStringLiteral("color: ") + testo.name() + u';'), qPrintable(foglio));
    QVERIFY2(foglio.contains(QStringLiteral("4px solid ") + testo.name()), qPrintable(foglio));
    QVERIFY(!s->pulsanteDomanda(1)->styleSheet().contains(QStringLiteral("4px solid")));
    tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
    // Out of play and lit: still the light with its outline.
    QVERIFY(
        s->pulsanteDomanda(0)->styleSheet().contains(QStringLiteral("4px solid ") + testo.name()));
}

void tst_SchermoDomande::riattivazioneTieneIlReport_data() { griglia_data(); }

void tst_SchermoDomande::riattivazioneTieneIlReport()
{
    // A dialog that closes makes the screen active again: the pupil's work stays in the report.
    QFETCH(bool, scansione);
    SchermoDomande *s =
        scansione ? static_cast<SchermoDomande *>(apri<Form7s>(ModoScansioneManuale, {0.0}, kLista))
                  : apri<Form7>(ModoMouse, {0.0}, kLista);
    if (scansione) {
        tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
    } else {
        QTest::mouseClick(s->pulsanteDomanda(0), Qt::LeftButton);
    }
    const QString prima = s->cornice()->report().testo();
    QVERIFY(prima.endsWith(QStringLiteral("    **** come?")));
    // "Esci" answered No: a message box opens and closes over the screen.
    auto visto = rispondiAlMessaggio(QMessageBox::No);
    if (!scansione) {
        s->cornice()->voce(CorniceEsercizio::Voce::Esci)->trigger();
        QVERIFY(visto->visto);
    }
    QEvent attiva(QEvent::WindowActivate);
    QApplication::sendEvent(s, &attiva);
    s->hide();
    s->show();
    QCoreApplication::processEvents();
    QCOMPARE(s->cornice()->report().testo(), prima);
    QCOMPARE(s->cornice()->pannelloPunteggio(1)->text(), QStringLiteral("Errati 1"));
    QCOMPARE(s->riquadroFrase()->text(), QStringLiteral("Il gatto dorme"));
}

void tst_SchermoDomande::annullaTieneLaLista_data() { griglia_data(); }

void tst_SchermoDomande::annullaTieneLaLista()
{
    // The teacher is told no list was chosen: the list in use stays, now and at the next opening.
    QFETCH(bool, scansione);
    const qint16 modo = scansione ? ModoScansioneAutomatica : ModoMouse;
    SchermoDomande *s = scansione ? static_cast<SchermoDomande *>(apri<Form7s>(modo, {0.0}, kLista))
                                  : apri<Form7>(modo, {0.0}, kLista);
    const QString scelta = m_stato->impostazioni.PercorsoEspansioni;
    auto visto = std::make_shared<MessaggioVisto>();
    quandoAppareDialogo([visto](QWidget *w) {
        if (auto *d = qobject_cast<QFileDialog *>(w)) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Apri"));
            d->reject();
        } else {
            w->close();
        }
        // The message that follows.
        quandoAppareDialogo([visto](QWidget *m) {
            if (auto *box = qobject_cast<QMessageBox *>(m)) {
                visto->visto = true;
                visto->testo = box->text();
            }
            m->close();
        });
    });
    s->cornice()->voce(CorniceEsercizio::Voce::CambiaLista)->trigger();
    QTRY_VERIFY(visto->visto);
    QCOMPARE(visto->testo, QStringLiteral("Non hai scelto nessuna lista!"));
    QCOMPARE(m_stato->impostazioni.PercorsoEspansioni, scelta);
    QCOMPARE(s->riquadroFrase()->text(), QStringLiteral("Il gatto dorme"));
    if (scansione)
        QVERIFY(s->scansione()->attivo());
    s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *ancora = new Form7(m_prova->contesto);
    QCOMPARE(m_stato->impostazioni.PercorsoEspansioni, scelta);
    QCOMPARE(ancora->frasi().at(1).frase, QStringLiteral("Luca gioca"));
    delete ancora;
}

void tst_SchermoDomande::cambiaListaNuovoTurnoIntero_data() { griglia_data(); }

void tst_SchermoDomande::cambiaListaNuovoTurnoIntero()
{
    // A turn started by a change of list starts whole: every button in play in its own colour
    // and "avanti" out, the score and the report as they were.
    QFETCH(bool, scansione);
    SchermoDomande *s =
        scansione ? static_cast<SchermoDomande *>(apri<Form7s>(ModoScansioneManuale, {0.0}, kLista))
                  : apri<Form7>(ModoMouse, {0.0}, kLista);
    CorniceEsercizio *c = s->cornice();
    if (scansione) {
        tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
        tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Space);
        tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
        QVERIFY(c->avantiAcceso());
    } else {
        QTest::mouseClick(s->pulsanteDomanda(0), Qt::LeftButton);
        QTest::mouseClick(s->pulsanteDomanda(1), Qt::LeftButton);
        QVERIFY(c->pulsanteAvanti()->isEnabled());
    }
    const QString report = c->report().testo();
    const QString nuova = scriviFixture(m_prova->dir.filePath(QStringLiteral("nuova.txt")),
                                        "Il sole splende,d'estate,quando\r\n");
    scegliNelProssimoDialogo(nuova);
    c->voce(CorniceEsercizio::Voce::CambiaLista)->trigger();
    QCOMPARE(m_stato->impostazioni.PercorsoEspansioni, nuova);
    QCOMPARE(s->riquadroFrase()->text(), QStringLiteral("Il sole splende"));
    QVERIFY(!c->avantiAcceso());
    QVERIFY(!c->pulsanteAvanti()->isEnabled());
    if (scansione)
        QCOMPARE(Colori::sfondoDi(c->pulsanteAvanti()), kSpento);
    for (int i = 0; i < TurnoDomande::kPulsanti; ++i) {
        QVERIFY(s->pulsanteDomanda(i)->isVisible());
        QVERIFY(s->pulsanteDomanda(i)->isEnabled());
        if (!scansione || i > 0)
            QCOMPARE(sfondoFoglio(s->pulsanteDomanda(i)), kSpento.name());
    }
    QCOMPARE(c->report().testo(), report);
    QCOMPARE(c->pannelloPunteggio(0)->text(), QStringLiteral("Esatti 1"));
    if (scansione) {
        // The next Enter answers on the new record instead of starting one more turn.
        tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
        QCOMPARE(c->pannelloPunteggio(1)->text(), QStringLiteral("Errati 2"));
    }
}

void tst_SchermoDomande::frasiScartateDetteUnaVolta()
{
    // A capital, a trailing blank, a question mark and a line with one field too many (which
    // shifts the next record): the teacher is told once how many records are left out, and why.
    const QByteArray lista = "A,b,Dove\r\n"
                             "C,d,dove \r\n"
                             "E,f,come?\r\n"
                             "Il gatto dorme,sul divano,dove\r\n"
                             "Luca gioca,con Marco,con chi,x\r\n"
                             "Marta canta,con gioia,come\r\n";
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    auto *s = apri<Form7s>(ModoScansioneAutomatica, {0.0}, lista);
    QTRY_VERIFY(visto->visto);
    // The shifted line leaves "x" and "come" heading two records of their own.
    QCOMPARE(s->frasi().size(), 7);
    QCOMPARE(s->frasi().at(4).domanda, QStringLiteral("con chi"));
    QCOMPARE(s->frasi().at(6).frase, QStringLiteral("come"));
    QVERIFY2(visto->testo.startsWith(QStringLiteral("5 frasi della lista in uso non vengono "
                                                    "proposte")),
             qPrintable(visto->testo));
    QVERIFY(visto->testo.contains(QStringLiteral("13 domande")));
    QVERIFY2(visto->testo.contains(QStringLiteral("La prima è la frase 1: «A b», con la domanda "
                                                  "«Dove».")),
             qPrintable(visto->testo));
    QTRY_VERIFY(s->scansione()->attivo());
    QCOMPARE(s->riquadroFrase()->text(), QStringLiteral("Il gatto dorme"));
    // Once: the next turns and activations say nothing more.
    auto ancora = rispondiAlMessaggio(QMessageBox::Ok);
    s->turno()->NuovoTurno();
    s->hide();
    s->show();
    QTest::qWait(100);
    QVERIFY(!ancora->visto);
    annullaRisposte();
    m_stato->casuale.impostaSequenza(Uso::Frase, {0.0, 0.2, 0.4, 0.6, 0.8, 0.95});
    for (int turno = 0; turno < 6; ++turno) {
        s->turno()->NuovoTurno();
        const int k = s->turno()->indiceFrase();
        QVERIFY2(k == 3 || k == 4, qPrintable(QString::number(k)));
    }
}

void tst_SchermoDomande::nessunaFraseUtilizzabile_data()
{
    QTest::addColumn<QByteArray>("lista");
    QTest::addRow("vuota") << QByteArray();
    QTest::addRow("sconosciute") << QByteArray("A,b,Dove\r\nC,d,quanto\r\n");
}

void tst_SchermoDomande::nessunaFraseUtilizzabile()
{
    // No record to draw: the notice instead of an unanswerable turn, in every mode.
    QFETCH(QByteArray, lista);
    annullaRisposte();
    auto sempreOk = rispondiAlMessaggio(QMessageBox::Ok);
    auto *s = apri<Form7s>(ModoScansioneManuale, {0.0}, lista);
    QVERIFY(s->messaggio()->isVisible());
    QVERIFY(s->messaggio()->text().contains(QStringLiteral("Modifica lista in uso")));
    QVERIFY(!s->riquadroFrase()->isVisible());
    QVERIFY(!s->pulsanteDomanda(0)->isVisible());
    tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Return);
    tasto(s->scansione()->ricevitoreManuale(), Qt::Key_Space);
    QCOMPARE(s->cornice()->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
    annullaRisposte();
    auto *m = apri<Form7>(ModoMouse, {0.0}, lista);
    QVERIFY(m->messaggio()->isVisible());
    QVERIFY(!m->pulsanteDomanda(1)->isVisible());
    QVERIFY(!m->turno()->clic(1));
    QCOMPARE(m->cornice()->pannelloPunteggio(1)->text(), QStringLiteral("Errati 0"));
}

void tst_SchermoDomande::tutteScartateDiconoPerche_data()
{
    QTest::addColumn<bool>("scansione");
    QTest::addRow("Form7") << false;
    QTest::addRow("Form7s") << true;
}

void tst_SchermoDomande::tutteScartateDiconoPerche()
{
    // Every record left out: the notice in place of the exercise says why and names the first,
    // and says it alone, with no message at loading to repeat it.
    QFETCH(bool, scansione);
    annullaRisposte();
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    const QByteArray lista = "Il gatto dorme,sul divano,Dove\r\nC,d,quanto\r\n";
    SchermoDomande *s =
        scansione ? static_cast<SchermoDomande *>(apri<Form7s>(ModoScansioneManuale, {0.0}, lista))
                  : apri<Form7>(ModoMouse, {0.0}, lista);
    QTest::qWait(100);
    QVERIFY(!visto->visto);
    annullaRisposte();
    QVERIFY(s->messaggio()->isVisible());
    const QString testo = s->messaggio()->text();
    QVERIFY2(testo.startsWith(QStringLiteral("Nessuna delle 2 frasi della lista in uso viene "
                                             "proposta")),
             qPrintable(testo));
    QVERIFY(testo.contains(QStringLiteral("13 domande")));
    QVERIFY(testo.contains(QStringLiteral(
        "La prima è la frase 1: «Il gatto dorme sul divano», con la domanda «Dove».")));
    QVERIFY(testo.contains(QStringLiteral("«Modifica lista in uso»")));
    QCOMPARE(nomeLetto(s->messaggio()), testo);
}

void tst_SchermoDomande::frasiProprie()
{
    // The list goes into the screen's own records, each field into its own member: the minimal
    // sentence, the expansion and the question word; the members of the other lists stay empty.
    auto *s = apri<Form7>(ModoMouse, {0.0}, kLista);
    QCOMPARE(s->frasi().size(), 2);
    const Frase &f = s->frasi().at(1);
    QCOMPARE(f.frase, QStringLiteral("Luca gioca"));
    QCOMPARE(f.espansione, QStringLiteral("con Marco"));
    QCOMPARE(f.domanda, QStringLiteral("con chi"));
    QCOMPARE(f.soggetto, QString());
    QCOMPARE(f.predicato, QString());
    QCOMPARE(s->turno()->indiceFrase(), 0);
    QCOMPARE(s->riquadroFrase()->text(), QStringLiteral("Il gatto dorme"));
}

void tst_SchermoDomande::pulsantiLeggibili_data()
{
    QTest::addColumn<bool>("scansione");
    QTest::addColumn<QSize>("dimensione");
    for (const QSize d : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
        QTest::addRow("Form7-%dx%d", d.width(), d.height()) << false << d;
        QTest::addRow("Form7s-%dx%d", d.width(), d.height()) << true << d;
    }
}

void tst_SchermoDomande::pulsantiLeggibili()
{
    // Every caption whole inside its button, at every size, in a font that scales with it.
    QFETCH(bool, scansione);
    QFETCH(QSize, dimensione);
    SchermoDomande *s =
        scansione ? static_cast<SchermoDomande *>(apri<Form7s>(ModoScansioneManuale, {0.0}, kLista))
                  : apri<Form7>(ModoMouse, {0.0}, kLista);
    s->showNormal();
    s->resize(dimensione);
    QCoreApplication::processEvents();
    const QWidget *sup = s->centralWidget();
    for (int i = 0; i < TurnoDomande::kPulsanti; ++i) {
        QPushButton *b = s->pulsanteDomanda(i);
        const QFontMetrics fm(b->font());
        // Inside the 4-pixel outline of the lit button, with air on each side.
        QVERIFY2(
            fm.horizontalAdvance(b->text()) <= b->width() - 16,
            qPrintable(
                b->text() +
                QStringLiteral(" %1 in %2").arg(fm.horizontalAdvance(b->text())).arg(b->width())));
        QVERIFY(fm.height() <= b->height() - 8);
        QVERIFY(b->geometry().bottom() < sup->height());
        QVERIFY(!b->geometry().intersects(s->cornice()->pulsanteAvanti()->geometry()));
    }
    QVERIFY(s->pulsanteDomanda(0)->font().pointSizeF() >=
            (scansione ? 15.75 : 18) * 0.9 * sup->height() / 560.0 - 0.5);
    const EtichettaAdattata::Disposizione d = s->riquadroFrase()->disposizione();
    QVERIFY(!d.troncato);
}

void tst_SchermoDomande::nomiAccessibili_data()
{
    Nomi::colonne();
    QTest::addColumn<bool>("scansione");
    for (const bool scansione : {false, true}) {
        const auto riga = [scansione](const char *tag, const char *nome, Nomi::Controllo c) {
            Nomi::riga(qPrintable(QStringLiteral("%1-%2").arg(QString::fromLatin1(tag),
                                                              scansione ? QStringLiteral("Form7s")
                                                                        : QStringLiteral("Form7"))),
                       nome, "", c)
                << scansione;
        };
        riga("schermo", "A QUALE DOMANDA RISPONDE L'ESPANSIONE?",
             [](SchermoDomande &s) -> QWidget * { return &s; });
        riga("frase minima", "Frase minima: Il gatto dorme",
             [](SchermoDomande &s) -> QWidget * { return s.riquadroFrase(); });
        riga("espansione", "Espansione: sul divano",
             [](SchermoDomande &s) -> QWidget * { return s.riquadroEspansione(); });
        riga("prima domanda", "come?",
             [](SchermoDomande &s) -> QWidget * { return s.pulsanteDomanda(0); });
        riga("con chi", "con chi?",
             [](SchermoDomande &s) -> QWidget * { return s.pulsanteDomanda(5); });
        riga("ultima domanda", "da chi?",
             [](SchermoDomande &s) -> QWidget * { return s.pulsanteDomanda(12); });
    }
}

// What a screen reader is told about each control of the screen.
void tst_SchermoDomande::nomiAccessibili()
{
    QFETCH(bool, scansione);
    SchermoDomande *s =
        scansione ? static_cast<SchermoDomande *>(apri<Form7s>(ModoScansioneManuale, {0.0}, kLista))
                  : apri<Form7>(ModoMouse, {0.0}, kLista);
    Nomi::verifica(*s);
}

void tst_SchermoDomande::nomiDelNuovoTurno()
{
    // The names of the two boxes follow the sentence in play.
    auto *s = apri<Form7>(ModoMouse, {0.0, 0.6}, kLista);
    QTest::mouseClick(s->pulsanteDomanda(1), Qt::LeftButton);
    QTest::mouseClick(s->cornice()->pulsanteAvanti(), Qt::LeftButton);
    QCOMPARE(nomeLetto(s->riquadroFrase()), QStringLiteral("Frase minima: Luca gioca"));
    QCOMPARE(nomeLetto(s->riquadroEspansione()), QStringLiteral("Espansione: con Marco"));
}

QTEST_MAIN(tst_SchermoDomande)
#include "tst_schermodomande.moc"
