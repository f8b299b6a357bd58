// Every exercise of the main menu with the lists shipped with the program and the settings of a
// new user, played through in every input mode as a pupil plays it: several whole turns (boards,
// on the matching screens) with wrong answers among the right ones, "avanti" after each, then the
// counts and the report. The mouse drags and clicks; each keyboard mode has its own keys only,
// and automatic scanning the switch alone. A solver per exercise knows how its screen is answered;
// the test around it is the same for all.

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
#include "helpers/esercizi.h"
#include "helpers/rilascio.h"
#include "helpers/schermi.h"
#include "helpers/tasti.h"
#include "input/scansione.h"
#include "platform/etichetta.h"

#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {
const QString kDati = QStringLiteral(LESSIVO_DATI_SORGENTE);

// One exercise as a pupil answers it. The test opens the screen of the row, asks the solver to
// play each turn to its end and checks what every exercise shares; the solver checks what only
// its screen shows.
class Solutore
{
  public:
    virtual ~Solutore() = default;

    // Before the screen opens: what the exercise needs of the state; `lista` names a list of the
    // exercise's kind to play with (empty: the one of a new user).
    virtual void prepara(StatoApplicazione &stato, const QString &lista)
    {
        Q_UNUSED(stato);
        Q_UNUSED(lista);
    }
    // Takes the screen that the menu entry opened; false when it is not the solver's.
    virtual bool prendi(SchermoEsercizio *s) = 0;
    // What the screen shows before the first turn.
    virtual void verificaInizio() {}
    // Turns (boards on the matching screens) played.
    virtual int turni() const = 0;
    // Plays turn `n` until it is complete, and appends the report lines that it adds.
    virtual void gioca(int n, QStringList &righe) = 0;
    // The counts expected once every turn has been played.
    virtual int esatti() const { return turni(); }
    virtual int errati() const { return m_errori; }
    // The score the screen counts in.
    virtual const Punteggio &punteggio(const StatoApplicazione &stato) const
    {
        return stato.punteggio;
    }
    // What else the screen shows once every turn has been played.
    virtual void verificaFine() {}

    int modo = ModoMouse;

  protected:
    bool mouse() const { return modo == ModoMouse; }
    int m_errori = 0; // wrong answers given
};

template <class S> class SolutoreDi : public Solutore
{
  public:
    bool prendi(SchermoEsercizio *s) override
    {
        m_s = qobject_cast<S *>(s);
        return m_s;
    }

  protected:
    auto *turno() const { return m_s->turno(); }
    Pupillo pupillo() const { return {m_s->scansione(), qint16(modo)}; }

    S *m_s = nullptr;
};

void clicca(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }


// Word order: the words in their order; on odd turns first from the last to the first (wrong),
// then again. The mouse clicks the words and "Conferma", after a wrong attempt "Ricomincia".
class SolutoreOrdine : public SolutoreDi<Form8>
{
  public:
    void prepara(StatoApplicazione &stato, const QString &lista) override
    {
        m_stato = &stato;
        m_lista = lista;
        if (lista != u"frasi difficili.txt") // the default list of a new user
            stato.impostazioni.PercorsoFrasiDaOrdinare =
                kDati + QStringLiteral("/testivorbel/frasi da ordinare/") + lista;
    }
    void verificaInizio() override
    {
        QVERIFY(m_stato->impostazioni.PercorsoFrasiDaOrdinare.endsWith(m_lista));
    }
    int turni() const override { return 5; }
    void gioca(int n, QStringList &righe) override
    {
        using Scelta = TurnoOrdine::Scelta;
        TurnoOrdine *t = turno();
        const QStringList parole = t->Parole();
        QVERIFY(parole.size() >= 3);
        for (int tentativo = n % 2 == 0 ? 1 : 0; tentativo < 2; ++tentativo) {
            QStringList ordine = parole;
            if (tentativo == 0)
                std::reverse(ordine.begin(), ordine.end());
            QString attesa;
            for (const QString &p : ordine)
                attesa += u' ' + p;
            if (mouse()) {
                for (const QString &p : ordine) {
                    int b = 0;
                    while (!(t->abilitato(b) && t->didascalia(b) == p))
                        ++b;
                    QTest::mouseClick(m_s->pulsanteParola(b), Qt::LeftButton);
                }
                QTest::mouseClick(m_s->pulsanteConferma(), Qt::LeftButton);
                if (tentativo == 0)
                    QTest::mouseClick(m_s->pulsanteRicomincia(), Qt::LeftButton);
            } else {
                const Pupillo p = pupillo();
                int passi = 0;
                for (; passi < 400; ++passi) {
                    const Scelta e = t->evidenziato();
                    const int usate = t->ParoleUsate();
                    if (e == Scelta::Conferma || e == Scelta::Avanti ||
                        (e == Scelta::Ricomincia && t->confermaVisibile()))
                        break;
                    if (e == Scelta::Parola &&
                        t->didascalia(t->IndiceScansione()) == ordine.at(usate))
                        p.seleziona();
                    else
                        p.successivo();
                }
                QVERIFY(passi < 400);
                QCOMPARE(t->evidenziato(), Scelta::Conferma);
                p.seleziona();
                if (tentativo == 0) {
                    QCOMPARE(t->evidenziato(), Scelta::Ricomincia);
                    p.seleziona();
                }
            }
            if (tentativo == 0)
                ++m_errori;
            righe << (tentativo == 0 ? TurnoOrdine::rigaSbagliata(attesa) : attesa);
        }
    }
    const Punteggio &punteggio(const StatoApplicazione &) const override
    {
        return *m_s->punteggio();
    }

  private:
    StatoApplicazione *m_stato = nullptr;
    QString m_lista;
};

// Compose subject and predicate: each card on its own target; on even turns one wrong answer
// first, the subject's card on the predicate's target (mouse) or Select on the card that does
// not go next.
class SolutoreComponi : public SolutoreDi<SchermoComponi>
{
  public:
    explicit SolutoreComponi(int voce) : m_voce(voce) {}
    int turni() const override { return 6; }
    void gioca(int n, QStringList &righe) override
    {
        TurnoComponi *t = turno();
        const Frase &f = m_s->frasi().at(t->indiceFrase());
        const bool sbaglia = n % 2 == 0;
        if (mouse()) {
            if (sbaglia) {
                m_s->dropSuBersaglio(0, 1);
                righe << QStringLiteral("    *** Errore ");
                ++m_errori;
            }
            m_s->dropSuBersaglio(0, 0);
            m_s->dropSuBersaglio(1, 1);
        } else {
            const Pupillo p = pupillo();
            if (sbaglia) {
                if (t->IndiceScansione() == 0)
                    p.successivo();
                QCOMPARE(int(t->IndiceScansione()), 1);
                p.seleziona();
                righe << QStringLiteral("    *** Errore ");
                ++m_errori;
            }
            for (int passi = 0; !t->completo() && passi < 10; ++passi) {
                if (t->IndiceScansione() == t->PartiInserite())
                    p.seleziona();
                else
                    p.successivo();
            }
        }
        // The sentence in the order of the exercise, as the report records it.
        righe << (m_voce == 1 || !mouse() ? f.soggetto + u' ' + f.predicato
                                          : f.predicato + u' ' + f.soggetto);
    }

  private:
    int m_voce;
};

// Match subjects and predicates: the whole board. The mouse drops each card first on the row
// below its own, then on its own row; scanning selects once on a wrong row for every subject,
// then on its own.
class SolutoreAbbina : public SolutoreDi<SchermoAbbina>
{
  public:
    void prepara(StatoApplicazione &stato, const QString &) override
    {
        stato.casuale.seminaDalOrologio();
    }
    void verificaInizio() override { QCOMPARE(turno()->righe(), 9); }
    int turni() const override { return 4; }
    void gioca(int, QStringList &righe) override
    {
        TurnoAbbina *t = turno();
        QCOMPARE(t->RigheCompletate(), 0);
        if (mouse()) {
            for (int carta = 0; carta < 9; ++carta) {
                const int sbagliata = (carta + 1) % 9;
                lascia(m_s->bersaglio(sbagliata), carta);
                righe << QStringLiteral("    ** Errore ** ") + m_s->carta(carta)->text() + u' ' +
                             m_s->bersaglio(sbagliata)->text();
                ++m_errori;
                righe << t->frase(carta);
                lascia(m_s->bersaglio(carta), carta);
            }
        } else {
            const Pupillo p = pupillo();
            bool sbagliato = false;
            for (int passi = 0; !t->completo() && passi < 200; ++passi) {
                const int k = t->soggettoCorrente();
                if (t->IndiceScansione() == k) {
                    righe << t->frase(k);
                    p.seleziona();
                    sbagliato = false;
                } else if (!sbagliato) {
                    righe << QStringLiteral("    ** Errore **  ") + m_s->carta(k)->text() + u' ' +
                                 m_s->bersaglio(t->IndiceScansione())->text();
                    ++m_errori;
                    p.seleziona();
                    sbagliato = true;
                } else {
                    p.successivo();
                }
            }
        }
    }
    int esatti() const override { return 9 * turni(); }
};

// Recognise the subject or the predicate: the predicate, after a wrong part in the first
// sentence where it has one to point at (a click on it, or Select before the bar has moved on).
class SolutoreRiconosci : public SolutoreDi<SchermoRiconosci>
{
  public:
    void verificaInizio() override
    {
        // As in the program, the events the shown window posted are handled before the pupil
        // answers.
        QCoreApplication::processEvents();
    }
    int turni() const override { return 6; }
    void gioca(int n, QStringList &righe) override
    {
        TurnoRiconosci *t = turno();
        const Frase &f = m_s->frasi().at(t->indiceFrase());
        QVERIFY(!f.predicato.trimmed().isEmpty());
        if (mouse()) {
            const int sbagliata = !t->parte(0).isEmpty() ? 0 : !t->parte(2).isEmpty() ? 2 : -1;
            if (n == 0 && sbagliata >= 0) {
                clicca(m_s->parte(sbagliata));
                righe << QStringLiteral("    **** ") + t->parte(sbagliata);
                ++m_errori;
            }
            clicca(m_s->parte(1));
        } else {
            const Pupillo p = pupillo();
            if (n == 0 && t->tiene(0)) {
                p.seleziona();
                righe << QStringLiteral("    **** ") + t->parte(0);
                ++m_errori;
            }
            for (int passi = 0; !t->tiene(1) && passi < 30; ++passi)
                p.successivo();
            QVERIFY(t->tiene(1));
            p.seleziona();
        }
        // The sentence as the list holds it.
        QStringList campi;
        for (const QString &campo : {f.soggetto, f.predicato, f.espansione})
            if (!campo.trimmed().isEmpty())
                campi << campo.trimmed();
        righe << campi.join(u' ');
        m_parti << t->parte(1);
    }
    void verificaFine() override
    {
        // The list holds the parts found, one a sentence.
        QCOMPARE(m_s->elencoParti()->count(), turni());
        for (int i = 0; i < turni(); ++i)
            QCOMPARE(m_s->elencoParti()->item(i)->text(), m_parti.at(i));
    }

  private:
    QStringList m_parti;
};

// Compose subject, predicate and expansion: one wrong answer first, then the cards in place;
// the mouse drops the expansion on the subject's target, then the cards in an order of their own
// (expansion first); scanning selects a card that is not the subject, then each part in turn.
class SolutoreComponiEspansione : public SolutoreDi<SchermoComponiEspansione>
{
  public:
    int turni() const override { return 6; }
    void gioca(int, QStringList &righe) override
    {
        TurnoComponiEspansione *t = turno();
        const Frase &f = m_s->frasi().at(t->indiceFrase());
        if (mouse()) {
            righe << TurnoComponiEspansione::rigaErroreTrascina(t->carta(2), 0);
            m_s->dropSuBersaglio(2, 0);
            ++m_errori;
            for (int i : {2, 0, 1})
                m_s->dropSuBersaglio(i, i);
        } else {
            const Pupillo p = pupillo();
            while (t->OrdinePosti(t->IndiceScansione()) == 0)
                p.successivo();
            righe << TurnoComponiEspansione::rigaErroreSeleziona(
                t->carta(t->OrdinePosti(t->IndiceScansione())), 0);
            p.seleziona();
            ++m_errori;
            for (int passi = 0; !t->completo() && passi < 20; ++passi) {
                if (t->OrdinePosti(t->IndiceScansione()) == t->PartiInserite())
                    p.seleziona();
                else
                    p.successivo();
            }
        }
        const QString frase = f.soggetto + u' ' + f.predicato + u' ' + f.espansione;
        righe << frase;
        m_frasi << frase;
    }
    // Scanning counts every right placement, the mouse only the completed sentence.
    int esatti() const override { return mouse() ? turni() : 3 * turni(); }
    void verificaFine() override
    {
        QVERIFY(m_errori > 0);
        QStringList completate;
        for (int i = 0; i < m_s->elencoFrasi()->count(); ++i)
            completate << m_s->elencoFrasi()->item(i)->text();
        QCOMPARE(completate, m_frasi);
    }

  private:
    QStringList m_frasi;
};

// Which question the expansion answers: the button of the right question; every other turn a
// wrong one first.
class SolutoreDomande : public SolutoreDi<SchermoDomande>
{
  public:
    void verificaInizio() override
    {
        // Every record of the shipped list answers one of the buttons.
        QCOMPARE(turno()->frasiScartate(), 0);
    }
    int turni() const override { return 6; }
    void gioca(int n, QStringList &righe) override
    {
        TurnoDomande *t = turno();
        const Frase f = m_s->frasi().at(t->indiceFrase());
        int pulsante = -1;
        for (int i = 0; i < TurnoDomande::kPulsanti; ++i)
            if (m_s->pulsanteDomanda(i)->property("tag").toString() == f.domanda)
                pulsante = i;
        QVERIFY(pulsante >= 0);
        const int sbagliato = (pulsante + 5) % TurnoDomande::kPulsanti;
        const bool sbaglia = n % 2 == 0;
        if (mouse()) {
            if (sbaglia) {
                QTest::mouseClick(m_s->pulsanteDomanda(sbagliato), Qt::LeftButton);
                righe << QStringLiteral("    **** ") + m_s->pulsanteDomanda(sbagliato)->text();
                ++m_errori;
            }
            QTest::mouseClick(m_s->pulsanteDomanda(pulsante), Qt::LeftButton);
        } else {
            const Pupillo p = pupillo();
            if (sbaglia) {
                for (int passi = 0; t->IndiceScansione() != sbagliato && passi < 20; ++passi)
                    p.successivo();
                p.seleziona();
                righe << QStringLiteral("    **** ") + m_s->pulsanteDomanda(sbagliato)->text();
                ++m_errori;
            }
            for (int passi = 0; t->IndiceScansione() != pulsante && passi < 20; ++passi)
                p.successivo();
            p.seleziona();
        }
        righe << f.frase + u' ' + f.espansione + QStringLiteral(" - ") + f.domanda + u'?';
    }
};

// The solver of menu entry `voce`; null for an entry that has none.
std::unique_ptr<Solutore> solutoreDellaVoce(int voce)
{
    switch (voce) {
    case 0:
        return std::make_unique<SolutoreOrdine>();
    case 1:
    case 2:
        return std::make_unique<SolutoreComponi>(voce);
    case 3:
        return std::make_unique<SolutoreAbbina>();
    case 4:
    case 5:
        return std::make_unique<SolutoreRiconosci>();
    case 6:
        return std::make_unique<SolutoreComponiEspansione>();
    case 7:
        return std::make_unique<SolutoreDomande>();
    }
    return nullptr;
}

// The lists each exercise is played with: the word order also with the easy sentences.
QStringList listeDellaVoce(int voce)
{
    if (voce == 0)
        return {QStringLiteral("frasi difficili.txt"), QStringLiteral("frasi facili.txt")};
    return {QString()};
}
} // namespace

class tst_Gioco : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void partite_data();
    void partite();

  private:
    std::unique_ptr<ContestoProva> m_prova;
};

void tst_Gioco::init()
{
    m_prova = std::make_unique<ContestoProva>();
    m_prova->usaDatiDelProgramma(kDati);
}

void tst_Gioco::cleanup() { chiudiSchermi(); }

void tst_Gioco::partite_data()
{
    QTest::addColumn<int>("voce"); // the menu entry
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("schermo"); // the name of the screen it opens
    // Every exercise of the menu: one without a solver fails here rather than go unplayed.
    for (const VoceEsercizio &e : registroEsercizi())
        for (const QString &lista : listeDellaVoce(e.voce))
            for (int m : tuttiIModi()) {
                const QString schermo =
                    e.voce == 0 ? QStringLiteral("Form8")
                                : QStringLiteral("Form%1%2")
                                      .arg(e.voce)
                                      .arg(m == ModoMouse ? QString() : QStringLiteral("s"));
                QTest::addRow("voce%d%s-%s", e.voce,
                              lista.isEmpty() ? "" : qPrintable(u'-' + lista), nomeModo(m))
                    << e.voce << m << lista << schermo;
            }
}

void tst_Gioco::partite()
{
    QFETCH(int, voce);
    QFETCH(int, modo);
    QFETCH(QString, lista);
    QFETCH(QString, schermo);
    StatoApplicazione &stato = m_prova->stato;
    const bool mouse = modo == ModoMouse;
    const std::unique_ptr<Solutore> solutore = solutoreDellaVoce(voce);
    QVERIFY2(solutore, "an exercise of the menu without a solver");
    solutore->modo = modo;
    solutore->prepara(stato, lista);
    auto *s = apriEsercizio<SchermoEsercizio>(*m_prova, voce, modo);
    QVERIFY(s);
    QVERIFY(solutore->prendi(s));
    QCOMPARE(s->objectName(), schermo);
    TurnoBase *t = s->turnoBase();
    CorniceEsercizio *c = s->cornice();
    QVERIFY(s->frasi().size() >= 60);
    QVERIFY(!t->nessunaFrase());
    solutore->verificaInizio();
    if (QTest::currentTestFailed())
        return;

    QStringList righe;
    for (int n = 0; n < solutore->turni(); ++n) {
        solutore->gioca(n, righe);
        if (QTest::currentTestFailed())
            return;
        // Complete: "avanti" enabled with the mouse, lit in the keyboard modes; it starts the
        // next turn.
        QVERIFY(t->avantiAcceso());
        if (mouse) {
            QVERIFY(c->pulsanteAvanti()->isEnabled());
            QTest::mouseClick(c->pulsanteAvanti(), Qt::LeftButton);
        } else {
            QVERIFY(c->avantiAcceso());
            Pupillo{s->scansione(), qint16(modo)}.seleziona();
        }
        QVERIFY(!t->avantiAcceso());
    }
    const Punteggio &punteggio = solutore->punteggio(stato);
    QCOMPARE(int(punteggio.NumeroEsatti()), solutore->esatti());
    QCOMPARE(int(punteggio.NumeroErrati()), solutore->errati());
    QCOMPARE(c->report().testo().split(QStringLiteral("\r\n")).mid(2), righe);
    solutore->verificaFine();
}

QTEST_MAIN(tst_Gioco)
#include "tst_gioco.moc"
