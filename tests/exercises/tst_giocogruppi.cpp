// Group scanning on the exercises as a new user meets them: the question, matching and
// word-order screens opened as the menu opens them, with the lists shipped with the program, in
// manual and automatic scanning with switches that are not Space and Enter, whole turns played by
// a pupil who never errs.

#include "exercises/abbina/schermoabbina.h"
#include "exercises/domande/schermodomande.h"
#include "exercises/ordineparole/form8.h"
#include "helpers/contestoprova.h"
#include "helpers/esercizi.h"
#include "helpers/schermi.h"
#include "helpers/tasti.h"
#include "input/keysink.h"
#include "input/scansione.h"
#include "frame/corniceesercizio.h"

#include <QTest>
#include <functional>

namespace {
const QString kDati = QStringLiteral(LESSIVO_DATI_SORGENTE);
constexpr int kTurni = 3;

// The pupil's switches: F5 in automatic scanning, the keypad's 1 and 2 to move and choose in
// manual scanning.
struct Sensori {
    Scansione *scansione;
    int modo;
    void successivo() const
    {
        if (modo == ModoScansioneManuale)
            tasto(scansione->ricevitoreManuale(), Qt::Key_1);
        else
            scansione->tick();
    }
    void seleziona() const
    {
        if (modo == ModoScansioneManuale)
            tasto(scansione->ricevitoreManuale(), Qt::Key_2);
        else
            tasto(scansione->ricevitoreAutomatico(), Qt::Key_F5);
    }
};

int gruppoDi(const ScansioneGruppi &g, int voce)
{
    for (int k = 0; k < g.numeroGruppi(); ++k)
        if (g.vociDelGruppo(k).contains(voce))
            return k;
    return -1;
}

// Brings the highlight onto `voce` and selects it: by its group first where the board has
// groups. False when the highlight does not get there within a few rounds.
bool scegli(const Sensori &p, const ScansioneGruppi &g, const std::function<int()> &gruppo,
            const std::function<int()> &evidenziata, int voce)
{
    constexpr int kMassimo = 60;
    int passi = 0;
    if (g.attiva()) {
        const int suo = gruppoDi(g, voce);
        while (gruppo() != suo && passi++ < kMassimo)
            p.successivo();
        p.seleziona();
    }
    while (evidenziata() != voce && passi++ < kMassimo)
        p.successivo();
    if (passi >= kMassimo)
        return false;
    p.seleziona();
    return true;
}
} // namespace

class tst_GiocoGruppi : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void domande_data();
    void domande();
    void abbina_data();
    void abbina();
    void ordine_data();
    void ordine();

  private:
    std::unique_ptr<ContestoProva> m_prova;
};

void tst_GiocoGruppi::init()
{
    m_prova = std::make_unique<ContestoProva>();
    m_prova->usaDatiDelProgramma(kDati);
    StatoApplicazione &stato = m_prova->stato;
    stato.accesso.ScansioneAGruppi = true;
    stato.accesso.Sensori.automatico = *Sensore::diTasto(Qt::Key_F5);
    stato.accesso.Sensori.avanza = *Sensore::diTasto(Qt::Key_1);
    stato.accesso.Sensori.scegli = *Sensore::diTasto(Qt::Key_2);
}

void tst_GiocoGruppi::cleanup() { chiudiSchermi(); }

void tst_GiocoGruppi::domande_data()
{
    QTest::addColumn<int>("modo");
    QTest::addRow("manuale") << int(ModoScansioneManuale);
    QTest::addRow("automatica") << int(ModoScansioneAutomatica);
}

void tst_GiocoGruppi::domande()
{
    QFETCH(int, modo);
    auto *s = apriEsercizio<SchermoDomande>(*m_prova, 7, modo);
    QVERIFY(s);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    TurnoDomande *t = s->turno();
    const Sensori p{s->scansione(), modo};
    QVERIFY(t->gruppi().attiva());
    for (int turno = 0; turno < kTurni; ++turno) {
        const QString domanda = t->frasi().at(t->indiceFrase()).domanda;
        int giusta = 0;
        while (t->Domanda(giusta) != domanda)
            ++giusta;
        QVERIFY(scegli(
            p, t->gruppi(), [t] { return t->gruppoEvidenziato(); },
            [t] { return t->evidenziato(); }, giusta));
        QVERIFY(s->cornice()->avantiAcceso());
        p.seleziona();
        QVERIFY(!t->completo());
    }
    QCOMPARE(m_prova->stato.punteggio.NumeroEsatti(), kTurni);
    QCOMPARE(m_prova->stato.punteggio.NumeroErrati(), 0);
}

void tst_GiocoGruppi::abbina_data() { domande_data(); }

void tst_GiocoGruppi::abbina()
{
    QFETCH(int, modo);
    auto *s = apriEsercizio<SchermoAbbina>(*m_prova, 3, modo);
    QVERIFY(s);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    TurnoAbbina *t = s->turno();
    const Sensori p{s->scansione(), modo};
    for (int turno = 0; turno < kTurni; ++turno) {
        QCOMPARE(t->righe(), TurnoAbbina::kRighe);
        QVERIFY(t->gruppi().attiva());
        while (!t->completo()) {
            const int riga = t->soggettoCorrente();
            QVERIFY(scegli(
                p, t->gruppi(), [t] { return t->gruppoEvidenziato(); },
                [t] { return t->gruppoEvidenziato() >= 0 ? -1 : int(t->IndiceScansione()); },
                riga));
            QVERIFY(t->abbinata(riga));
        }
        QVERIFY(s->cornice()->avantiAcceso());
        p.seleziona();
        QVERIFY(!t->completo());
    }
    QCOMPARE(m_prova->stato.punteggio.NumeroErrati(), 0);
}

void tst_GiocoGruppi::ordine_data() { domande_data(); }

void tst_GiocoGruppi::ordine()
{
    QFETCH(int, modo);
    auto *s = apriEsercizio<Form8>(*m_prova, 0, modo);
    QVERIFY(s);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    TurnoOrdine *t = s->turno();
    const Sensori p{s->scansione(), modo};
    int conGruppi = 0;
    for (int turno = 0; turno < kTurni; ++turno) {
        QCOMPARE(t->gruppi().attiva(), t->NumeroParole() >= TurnoOrdine::kMinimoGruppi);
        conGruppi += t->gruppi().attiva();
        for (int j = 0; j < t->NumeroParole(); ++j) {
            // The first button still in play that carries the next word.
            int bottone = 0;
            while (!t->abilitato(bottone) || t->didascalia(bottone) != t->Parole().at(j))
                ++bottone;
            QVERIFY(scegli(
                p, t->gruppi(), [t] { return t->gruppoEvidenziato(); },
                [t] { return t->parolaEvidenziata(); }, bottone));
        }
        QCOMPARE(t->evidenziato(), TurnoOrdine::Scelta::Conferma);
        p.seleziona();
        QVERIFY(s->cornice()->avantiAcceso());
        p.seleziona();
        QVERIFY(!t->completo());
    }
    qInfo("%d of %d turns in group scanning", conGruppi, kTurni);
}

QTEST_MAIN(tst_GiocoGruppi)
#include "tst_giocogruppi.moc"
