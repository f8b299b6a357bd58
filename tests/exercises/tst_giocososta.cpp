// Dwell selection on the exercises as a new user meets them, with the lists shipped with the
// program: whole turns of the question screen (clicks) and of a compose screen (cards carried
// to their targets) played with the pointer alone, resting it where a click would go; and, on
// every exercise of the menu, a whole list played and the exercise left by the pointer alone,
// as a pupil with dwell and no click or key does it.

#include "exercises/abbina/schermoabbina.h"
#include "exercises/componiespansione/schermocomponiespansione.h"
#include "exercises/componisoggettopredicato/schermocomponi.h"
#include "exercises/comune/cartatrascinabile.h"
#include "exercises/domande/schermodomande.h"
#include "exercises/ordineparole/form8.h"
#include "exercises/ordineparole/pulsanteparola.h"
#include "exercises/riconosci/schermoriconosci.h"
#include "frame/corniceesercizio.h"
#include "helpers/contestoprova.h"
#include "helpers/dialoghi.h"
#include "helpers/esercizi.h"
#include "helpers/schermi.h"
#include "platform/etichetta.h"
#include "input/sostapuntatore.h"

#include <QCursor>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>

namespace {
const QString kDati = QStringLiteral(LESSIVO_DATI_SORGENTE);
constexpr int kTurni = 3;

// The pupil's pointer over a screen, and the time, which the test moves on.
struct Puntatore {
    SchermoEsercizio *schermo;
    qint64 ora = 0;
    int mosse = 0; // the pointer's moves
    void su(QWidget *w)
    {
        ++mosse;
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
    void listaIntera_data();
    void listaIntera();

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

namespace {
// The choices a pupil rests on, in order, to answer the turn on screen rightly: what a click
// would press, or a card then its target.
QList<QWidget *> risposta(SchermoEsercizio *s)
{
    QList<QWidget *> scelte;
    if (auto *f = qobject_cast<Form8 *>(s)) {
        const TurnoOrdine *t = f->turno();
        QList<bool> usato(kMassimoParole, false);
        for (const QString &parola : t->Parole())
            for (int b = 0; b < kMassimoParole; ++b)
                if (!usato[b] && t->abilitato(b) && t->didascalia(b) == parola) {
                    usato[b] = true;
                    scelte << f->pulsanteParola(b);
                    break;
                }
        scelte << f->pulsanteConferma();
    } else if (auto *c = qobject_cast<SchermoComponi *>(s)) {
        for (int i = 0; i < 2; ++i)
            scelte << c->carta(i) << c->bersaglio(i);
    } else if (auto *a = qobject_cast<SchermoAbbina *>(s)) {
        for (int i = 0; i < a->turno()->righe(); ++i)
            scelte << a->carta(i) << a->bersaglio(i);
    } else if (auto *r = qobject_cast<SchermoRiconosci *>(s)) {
        scelte << r->parte(1);
    } else if (auto *e = qobject_cast<SchermoComponiEspansione *>(s)) {
        for (int i = 0; i < 3; ++i)
            scelte << e->carta(i) << e->bersaglio(i);
    } else if (auto *d = qobject_cast<SchermoDomande *>(s)) {
        const QString giusta = d->frasi().at(d->turno()->indiceFrase()).domanda;
        for (int i = 0; i < TurnoDomande::kPulsanti; ++i)
            if (d->pulsanteDomanda(i)->property("tag").toString() == giusta)
                scelte << d->pulsanteDomanda(i);
    }
    return scelte;
}

// The turns of a whole list: a sentence a turn, or as many boards of the matching screen as
// take every pair of the list once in their count.
int turniDellaLista(SchermoEsercizio *s)
{
    const int frasi = int(s->frasi().size());
    if (auto *a = qobject_cast<SchermoAbbina *>(s))
        return (frasi + a->turno()->righe() - 1) / a->turno()->righe();
    return frasi;
}
} // namespace

void tst_GiocoSosta::listaIntera_data()
{
    QTest::addColumn<int>("voce");
    const char *nomi[] = {"ordine",   "soggetto-predicato", "predicato-soggetto", "abbina",
                          "soggetto", "predicato",          "espansione",         "domande"};
    for (int voce = 0; voce < 8; ++voce)
        QTest::addRow("%s", nomi[voce]) << voce;
}

void tst_GiocoSosta::listaIntera()
{
    // The pointer alone, resting on each choice for the dwell time: every turn of the shipped
    // list answered and "Avanti" after each, then "Esci" in the menu bar and "Sì" in the
    // question; no click and no key. Shortest dwell, so that the question's own takes half a
    // second of the test's time.
    QFETCH(int, voce);
    m_prova->stato.accesso.TempoSosta = ImpostazioniAccesso::kMinimaSosta;
    auto *s = apri<SchermoEsercizio>(voce);
    QVERIFY(s);
    m_prova->navigazione.segui(s);
    TurnoBase *t = s->turnoBase();
    CorniceEsercizio *c = s->cornice();
    Puntatore &p = m_puntatore;
    const int turni = turniDellaLista(s);
    QVERIFY(turni > 0);
    for (int turno = 0; turno < turni; ++turno) {
        QVERIFY(!t->avantiAcceso());
        const QList<QWidget *> scelte = risposta(s);
        QVERIFY(!scelte.isEmpty());
        for (QWidget *w : scelte) {
            QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(w->objectName()));
            p.sostaSu(w);
        }
        QVERIFY2(t->avantiAcceso(), qPrintable(QStringLiteral("turno %1").arg(turno + 1)));
        if (turno + 1 < turni) {
            QVERIFY(c->pulsanteAvanti()->isEnabled());
            p.sostaSu(c->pulsanteAvanti());
        }
    }
    const Punteggio &punti =
        qobject_cast<Form8 *>(s) ? *qobject_cast<Form8 *>(s)->punteggio() : m_prova->stato.punteggio;
    QCOMPARE(punti.NumeroErrati(), 0);
    QVERIFY(punti.NumeroEsatti() >= turni);

    // Leaving: "Esci" of the menu bar, then "Sì" of the question, by dwell.
    auto domanda = std::make_shared<QString>();
    quandoAppareDialogo([domanda](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box) {
            w->close();
            return;
        }
        *domanda = box->text();
        // From where the pointer stood on the menu bar onto "Sì".
        QAbstractButton *si = box->button(QMessageBox::Yes);
        QCursor::setPos(box->mapToGlobal(QPoint(2, 2)));
        QTest::mouseMove(box->windowHandle(), QPoint(2, 2));
        QCursor::setPos(si->mapToGlobal(si->rect().center()));
        QTest::mouseMove(box->windowHandle(), si->mapTo(box, si->rect().center()));
    });
    QMenuBar *barra = s->menuBar();
    QAction *esci = c->voce(CorniceEsercizio::Voce::Esci);
    ++p.mosse;
    QTest::mouseMove(s->windowHandle(), barra->mapTo(s, barra->actionGeometry(esci).center()));
    p.resta(s->sosta()->durata());
    ++p.mosse; // onto "Sì"
    QTRY_COMPARE_WITH_TIMEOUT(m_prova->navigazione.ritorni, 1, 10000);
    QCOMPARE(*domanda, QStringLiteral("Vuoi tornare al menù?"));
    qInfo("%s: %d turns of the list finished, the exercise left, %d pointer moves, no click",
          QTest::currentDataTag(), turni, p.mosse);
}

QTEST_MAIN(tst_GiocoSosta)
#include "tst_giocososta.moc"
