// Dwell selection on the exercises as a new user meets them, with the lists shipped with the
// program: whole turns of the question screen (clicks) and of a compose screen (cards carried
// to their targets) played with the pointer alone, resting it where a click would go.

#include "exercises/componisoggettopredicato/schermocomponi.h"
#include "exercises/comune/cartatrascinabile.h"
#include "exercises/domande/schermodomande.h"
#include "frame/corniceesercizio.h"
#include "helpers/contestoprova.h"
#include "helpers/esercizi.h"
#include "helpers/schermi.h"
#include "input/sostapuntatore.h"

#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {
const QString kDati = QStringLiteral(LESSIVO_DATI_SORGENTE);
constexpr int kTurni = 3;

// The pupil's pointer over a screen, and the time, which the test moves on.
struct Puntatore {
    SchermoEsercizio *schermo;
    qint64 ora = 0;
    void su(QWidget *w)
    {
        QTest::mouseMove(schermo->windowHandle(), w->mapTo(schermo, w->rect().center()));
    }
    void resta(int ms)
    {
        ora += ms;
        schermo->sosta()->tick();
    }
    // Onto `w` and resting there for the dwell time.
    void sostaSu(QWidget *w)
    {
        su(w);
        resta(schermo->sosta()->durata());
    }
};
} // namespace

class tst_GiocoSosta : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void spenta();
    void domande();
    void componi();

  private:
    template <class T> T *apri(int voce);
    std::unique_ptr<ContestoProva> m_prova;
    Puntatore m_puntatore{nullptr};
};

void tst_GiocoSosta::init()
{
    m_prova = std::make_unique<ContestoProva>();
    m_prova->usaDatiDelProgramma(kDati);
    m_prova->stato.accesso.SelezioneConSosta = true;
    m_prova->stato.accesso.TempoSosta = 20;
}

void tst_GiocoSosta::cleanup() { chiudiSchermi(); }

template <class T> T *tst_GiocoSosta::apri(int voce)
{
    T *s = apriEsercizio<T>(*m_prova, voce, ModoMouse);
    if (!s || !QTest::qWaitForWindowExposed(s) || !s->sosta())
        return nullptr;
    m_puntatore = Puntatore{s};
    s->sosta()->impostaOrologio([this] { return m_puntatore.ora; });
    return s;
}

void tst_GiocoSosta::spenta()
{
    // Off, as a new user has it: no dwell on any mouse screen, nothing drawn over them.
    m_prova->stato.accesso.SelezioneConSosta = false;
    for (int voce = 0; voce < 8; ++voce) {
        auto *s = apriEsercizio<SchermoEsercizio>(*m_prova, voce, ModoMouse);
        QVERIFY(s);
        QVERIFY(!s->sosta());
        QVERIFY(!s->findChild<QWidget *>(QStringLiteral("AnelloSosta")));
        chiudiSchermi();
    }
}

void tst_GiocoSosta::domande()
{
    auto *s = apri<SchermoDomande>(7);
    QVERIFY(s);
    QCOMPARE(s->sosta()->durata(), 2000);
    TurnoDomande *t = s->turno();
    CorniceEsercizio *c = s->cornice();
    Puntatore &p = m_puntatore;
    for (int turno = 0; turno < kTurni; ++turno) {
        const QString giusta = s->frasi().at(t->indiceFrase()).domanda;
        QPushButton *pulsante = nullptr;
        for (int i = 0; i < TurnoDomande::kPulsanti; ++i)
            if (s->pulsanteDomanda(i)->property("tag").toString() == giusta)
                pulsante = s->pulsanteDomanda(i);
        QVERIFY(pulsante);
        // Not quite the dwell time: nothing yet.
        p.su(pulsante);
        p.resta(1999);
        QVERIFY(!t->completo());
        p.resta(1);
        QVERIFY(t->completo());
        // The pointer stays on the answer: no second answer, however long.
        p.resta(10000);
        QCOMPARE(m_prova->stato.punteggio.NumeroEsatti(), turno + 1);
        QCOMPARE(m_prova->stato.punteggio.NumeroErrati(), 0);
        QVERIFY(c->pulsanteAvanti()->isEnabled());
        p.sostaSu(c->pulsanteAvanti());
        QVERIFY(!t->completo());
    }
    QCOMPARE(m_prova->stato.punteggio.NumeroEsatti(), kTurni);
    QCOMPARE(m_prova->stato.punteggio.NumeroErrati(), 0);
}

void tst_GiocoSosta::componi()
{
    auto *s = apri<SchermoComponi>(1);
    QVERIFY(s);
    TurnoComponi *t = s->turno();
    CorniceEsercizio *c = s->cornice();
    Puntatore &p = m_puntatore;
    QStringList frasi;
    for (int turno = 0; turno < kTurni; ++turno) {
        const Frase &f = s->frasi().at(t->indiceFrase());
        frasi << f.soggetto + u' ' + f.predicato;
        // A card dwelt on, left on a place of nothing, goes back: nothing is placed.
        p.sostaSu(s->carta(0));
        QCOMPARE(s->sosta()->cartaPresa(), s->carta(0));
        p.su(s->istruzione());
        p.resta(4000);
        QVERIFY(!s->sosta()->cartaPresa());
        QVERIFY(!t->posta(0));
        // Each card carried to its target.
        for (int i = 0; i < 2; ++i) {
            p.sostaSu(s->carta(i));
            QCOMPARE(s->sosta()->cartaPresa(), s->carta(i));
            p.sostaSu(s->bersaglio(i));
            QVERIFY(t->posta(i));
        }
        QVERIFY(t->completo());
        QVERIFY(c->pulsanteAvanti()->isEnabled());
        p.sostaSu(c->pulsanteAvanti());
        QVERIFY(!t->completo());
    }
    QCOMPARE(m_prova->stato.punteggio.NumeroEsatti(), kTurni);
    QCOMPARE(m_prova->stato.punteggio.NumeroErrati(), 0);
    QCOMPARE(c->report().testo().split(QStringLiteral("\r\n")).mid(2), frasi);
}

QTEST_MAIN(tst_GiocoSosta)
#include "tst_giocososta.moc"
