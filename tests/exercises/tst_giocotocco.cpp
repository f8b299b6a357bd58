// A touch screen or an interactive whiteboard, in mouse mode, with the lists shipped with the
// program: fingers carry the cards of a compose screen and tap the buttons of the question
// screen; a second finger or a palm never selects twice.

#include "exercises/componisoggettopredicato/schermocomponi.h"
#include "exercises/comune/cartatrascinabile.h"
#include "exercises/domande/schermodomande.h"
#include "frame/corniceesercizio.h"
#include "helpers/contestoprova.h"
#include "helpers/esercizi.h"
#include "helpers/schermi.h"
#include "input/cartaportata.h"

#include <QPointingDevice>
#include <QPushButton>
#include <QTest>

namespace {
const QString kDati = QStringLiteral(LESSIVO_DATI_SORGENTE);
constexpr int kTurni = 3;

QPointingDevice *schermoTattile()
{
    static QPointingDevice *dispositivo = QTest::createTouchDevice();
    return dispositivo;
}

// The middle of `w` on its screen's window, moved by `scarto`.
QPoint centro(QWidget *w, QPoint scarto = {})
{
    return w->mapTo(w->window(), w->rect().center() + scarto);
}

// One finger from `da` to `a`, in a few moves, then lifted.
void trascina(QWidget *finestra, QPoint da, QPoint a)
{
    QTest::touchEvent(finestra, schermoTattile()).press(0, da);
    for (int passo = 1; passo <= 4; ++passo)
        QTest::touchEvent(finestra, schermoTattile()).move(0, da + (a - da) * passo / 4);
    QTest::touchEvent(finestra, schermoTattile()).release(0, a);
}

void tocca(QWidget *finestra, QPoint dove)
{
    QTest::touchEvent(finestra, schermoTattile()).press(0, dove);
    QTest::touchEvent(finestra, schermoTattile()).release(0, dove);
}
} // namespace

class tst_GiocoTocco : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void spento();
    void componi();
    void dueDitaSulleCarte();
    void domande();

  private:
    template <class T> T *apri(int voce);
    std::unique_ptr<ContestoProva> m_prova;
};

void tst_GiocoTocco::init()
{
    m_prova = std::make_unique<ContestoProva>();
    m_prova->usaDatiDelProgramma(kDati);
    m_prova->stato.accesso.SchermoTattile = true;
}

void tst_GiocoTocco::cleanup() { chiudiSchermi(); }

template <class T> T *tst_GiocoTocco::apri(int voce)
{
    T *s = apriEsercizio<T>(*m_prova, voce, ModoMouse);
    return s && QTest::qWaitForWindowExposed(s) ? s : nullptr;
}

void tst_GiocoTocco::spento()
{
    // Off, as a new user has it: the cards leave touches to the toolkit, as they always did.
    m_prova->stato.accesso.SchermoTattile = false;
    auto *s = apri<SchermoComponi>(1);
    QVERIFY(s);
    QVERIFY(!s->carta(0)->testAttribute(Qt::WA_AcceptTouchEvents));
    // On, but on a scanning screen: no touches of their own either.
    chiudiSchermi();
    m_prova->stato.accesso.SchermoTattile = true;
    auto *scansione = apriEsercizio<SchermoComponi>(*m_prova, 1, ModoScansioneManuale);
    QVERIFY(scansione);
    QVERIFY(!scansione->carta(0)->testAttribute(Qt::WA_AcceptTouchEvents));
}

void tst_GiocoTocco::componi()
{
    auto *s = apri<SchermoComponi>(1);
    QVERIFY(s);
    TurnoComponi *t = s->turno();
    CorniceEsercizio *c = s->cornice();
    QStringList frasi;
    for (int turno = 0; turno < kTurni; ++turno) {
        const Frase &f = s->frasi().at(t->indiceFrase());
        frasi << f.soggetto + u' ' + f.predicato;
        // Lifted away from every target, the card goes back; a tap moves nothing.
        trascina(s, centro(s->carta(0)), centro(s->istruzione()));
        tocca(s, centro(s->carta(0)));
        QVERIFY(!t->posta(0));
        // Carried, the card follows the finger.
        QTest::touchEvent(s, schermoTattile()).press(0, centro(s->carta(0)));
        QTest::touchEvent(s, schermoTattile()).move(0, centro(s->carta(0), QPoint(0, -60)));
        const auto visibili = [s] {
            QList<CartaPortata *> v;
            for (CartaPortata *p : s->findChildren<CartaPortata *>())
                if (p->isVisible())
                    v << p;
            return v;
        };
        QCOMPARE(visibili().size(), 1);
        QCOMPARE(visibili().at(0)->angolo(), s->carta(0)->mapTo(s, QPoint(0, -60)));
        QTest::touchEvent(s, schermoTattile()).release(0, centro(s->carta(0), QPoint(0, -60)));
        QVERIFY(visibili().isEmpty());
        for (int i = 0; i < 2; ++i) {
            trascina(s, centro(s->carta(i)), centro(s->bersaglio(i), QPoint(20, 10)));
            QVERIFY(t->posta(i));
        }
        QVERIFY(t->completo());
        tocca(s, centro(c->pulsanteAvanti()));
        QVERIFY(!t->completo());
    }
    QCOMPARE(m_prova->stato.punteggio.NumeroEsatti(), kTurni);
    QCOMPARE(m_prova->stato.punteggio.NumeroErrati(), 0);
    QCOMPARE(c->report().testo().split(QStringLiteral("\r\n")).mid(2), frasi);
}

void tst_GiocoTocco::dueDitaSulleCarte()
{
    // Two fingers at once, each on a card, each lifted over its target: one card is carried,
    // the other finger selects nothing.
    auto *s = apri<SchermoComponi>(1);
    QVERIFY(s);
    TurnoComponi *t = s->turno();
    const QPoint da[2] = {centro(s->carta(0)), centro(s->carta(1))};
    const QPoint a[2] = {centro(s->bersaglio(0)), centro(s->bersaglio(1))};
    QTest::touchEvent(s, schermoTattile()).press(0, da[0]).press(1, da[1]);
    for (int passo = 1; passo <= 4; ++passo)
        QTest::touchEvent(s, schermoTattile())
            .move(0, da[0] + (a[0] - da[0]) * passo / 4)
            .move(1, da[1] + (a[1] - da[1]) * passo / 4);
    QTest::touchEvent(s, schermoTattile()).release(0, a[0]).release(1, a[1]);
    QCOMPARE(int(t->posta(0)) + int(t->posta(1)), 1);
    QCOMPARE(m_prova->stato.punteggio.NumeroErrati(), 0);
    // A hand resting on the board (its first touch a press of the mouse, on the instruction),
    // then a finger on the card left: it carries nothing, for the hand's touch would click
    // where it lifts. Lifted, one finger carries the card.
    const int resta = t->posta(0) ? 1 : 0;
    const QPoint mano = centro(s->istruzione());
    QTest::touchEvent(s, schermoTattile()).press(0, mano);
    QTest::touchEvent(s, schermoTattile()).stationary(0).press(1, da[resta]);
    QTest::touchEvent(s, schermoTattile()).stationary(0).move(1, a[resta]);
    QTest::touchEvent(s, schermoTattile()).stationary(0).release(1, a[resta]);
    QTest::touchEvent(s, schermoTattile()).release(0, mano);
    QVERIFY(!t->posta(resta));
    trascina(s, da[resta], a[resta]);
    QVERIFY(t->posta(resta));
    QVERIFY(t->completo());
}

void tst_GiocoTocco::domande()
{
    // A tap is a click; a palm over two buttons answers once.
    auto *s = apri<SchermoDomande>(7);
    QVERIFY(s);
    TurnoDomande *t = s->turno();
    Punteggio &punti = m_prova->stato.punteggio;
    for (int turno = 0; turno < kTurni; ++turno) {
        const QString giusta = s->frasi().at(t->indiceFrase()).domanda;
        int pulsante = -1;
        for (int i = 0; i < TurnoDomande::kPulsanti; ++i)
            if (s->pulsanteDomanda(i)->property("tag").toString() == giusta)
                pulsante = i;
        QVERIFY(pulsante >= 0);
        const int accanto = pulsante == 0 ? 1 : pulsante - 1;
        const int prima = punti.NumeroEsatti() + punti.NumeroErrati();
        QTest::touchEvent(s, schermoTattile())
            .press(0, centro(s->pulsanteDomanda(pulsante)))
            .press(1, centro(s->pulsanteDomanda(accanto)));
        QTest::touchEvent(s, schermoTattile())
            .release(0, centro(s->pulsanteDomanda(pulsante)))
            .release(1, centro(s->pulsanteDomanda(accanto)));
        QCOMPARE(punti.NumeroEsatti() + punti.NumeroErrati(), prima + 1);
        QVERIFY(t->completo());
        tocca(s, centro(s->cornice()->pulsanteAvanti()));
        QVERIFY(!t->completo());
    }
    QCOMPARE(punti.NumeroEsatti(), kTurni);
}

QTEST_MAIN(tst_GiocoTocco)
#include "tst_giocotocco.moc"
