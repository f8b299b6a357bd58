// Group scanning on the exercises as a new user meets them: the question, matching and
// word-order screens opened as the menu opens them, with the lists shipped with the program, in
// manual and automatic scanning with switches that are not Space and Enter, whole turns played by
// a pupil who never errs.

#include "exercises/abbina/schermoabbina.h"
#include "exercises/domande/schermodomande.h"
#include "exercises/ordineparole/form8.h"
#include "frame/corniceesercizio.h"
#include "helpers/contestoprova.h"
#include "helpers/esercizi.h"
#include "helpers/schermi.h"
#include "helpers/tasti.h"
#include "input/evidenziatore.h"
#include "input/keysink.h"
#include "input/scansione.h"

#include <QFile>
#include <QTest>
#include <QtEndian>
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
    void evidenziazione_data();
    void evidenziazione();
    void suonoAOgniPasso_data();
    void suonoAOgniPasso();
    void suoniDeiPassi();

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

namespace {
// The screen of menu entry `voce` (the question board, the matching board, word order) as the
// base it shares, with its group frame and the frames of one choice.
struct Tavola {
    SchermoEsercizio *schermo = nullptr;
    Evidenziatore *gruppo = nullptr;
    QList<Evidenziatore *> scelte;
    int bordoGruppo = 0; // as the screen draws it thin
};

Tavola apriTavola(ContestoProva &prova, int voce, int modo)
{
    Tavola t;
    if (voce == 7) {
        auto *s = apriEsercizio<SchermoDomande>(prova, voce, modo);
        t = {s, s->evidenziatoreGruppo(), {}, 5};
    } else if (voce == 3) {
        auto *s = apriEsercizio<SchermoAbbina>(prova, voce, modo);
        t = {
            s, s->evidenziatoreGruppo(), {s->evidenziatoreCarta(), s->evidenziatoreBersaglio()}, 9};
    } else {
        auto *s = apriEsercizio<Form8>(prova, voce, modo);
        t = {s, s->evidenziatoreGruppo(), {}, 5};
    }
    return t;
}
} // namespace

void tst_GiocoGruppi::evidenziazione_data()
{
    QTest::addColumn<int>("voce");
    QTest::addColumn<int>("spessore");
    QTest::addColumn<bool>("tinta");
    for (int voce : {7, 3, 0})
        for (int spessore : {0, 1, 2})
            for (bool tinta : {false, true})
                QTest::addRow("voce %d, spessore %d%s", voce, spessore, tinta ? ", tinta" : "")
                    << voce << spessore << tinta;
}

void tst_GiocoGruppi::evidenziazione()
{
    // The pupil's highlight on each board with groups: the group's frame dashed, as thick as the
    // pupil has it, with the tint behind the group when chosen; the frames of one choice solid
    // and as thick. Thin and without the tint, the boards are as they always were.
    QFETCH(int, voce);
    QFETCH(int, spessore);
    QFETCH(bool, tinta);
    m_prova->stato.accesso.SpessoreEvidenziazione = qint16(spessore);
    m_prova->stato.accesso.TintaGruppo = tinta;
    const Tavola t = apriTavola(*m_prova, voce, ModoScansioneManuale);
    QVERIFY(t.schermo);
    QVERIFY(QTest::qWaitForWindowExposed(t.schermo));
    QVERIFY(t.gruppo);
    QVERIFY(t.gruppo->gruppo());
    QVERIFY(t.gruppo->isVisible());
    const int piu = spessore * Evidenziatore::kPassoSpessore;
    QCOMPARE(t.gruppo->bordo(), t.bordoGruppo + piu);
    QCOMPARE(t.gruppo->tinta() != nullptr, tinta);
    if (tinta) {
        QVERIFY(t.gruppo->tinta()->isVisible());
        QCOMPARE(t.gruppo->tinta()->geometry(),
                 t.gruppo->geometry().adjusted(t.gruppo->bordo(), t.gruppo->bordo(),
                                               -t.gruppo->bordo(), -t.gruppo->bordo()));
    }
    const QList<int> sottili{9, 12}; // the matching board's subject and row
    for (int i = 0; i < t.scelte.size(); ++i) {
        QVERIFY(!t.scelte.at(i)->gruppo());
        QCOMPARE(t.scelte.at(i)->tinta(), nullptr);
        QCOMPARE(t.scelte.at(i)->bordo(), sottili.at(i) + piu);
    }
    // Into the group: the choice's highlight takes over, and the tint goes with the frame.
    const Sensori p{t.schermo->scansione(), ModoScansioneManuale};
    p.seleziona();
    QVERIFY(!t.gruppo->isVisible());
    if (tinta)
        QVERIFY(!t.gruppo->tinta()->isVisible());
}

void tst_GiocoGruppi::suonoAOgniPasso_data()
{
    QTest::addColumn<int>("voce");
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("suono");
    for (int voce : {7, 3, 0})
        for (int modo : {int(ModoScansioneManuale), int(ModoScansioneAutomatica)})
            for (bool suono : {false, true})
                QTest::addRow("voce %d, %s%s", voce, nomeModo(modo), suono ? ", suono" : "")
                    << voce << modo << suono;
}

void tst_GiocoGruppi::suonoAOgniPasso()
{
    // With "un suono a ogni passo" each step of the highlight clicks: onto a group with the
    // group's sound, onto a choice with the choice's, also with the answers' sounds off; without
    // it (the default) the steps are silent.
    QFETCH(int, voce);
    QFETCH(int, modo);
    QFETCH(bool, suono);
    m_prova->stato.accesso.SuonoPasso = suono;
    const Tavola t = apriTavola(*m_prova, voce, modo);
    QVERIFY(t.schermo);
    QVERIFY(QTest::qWaitForWindowExposed(t.schermo));
    // The sounds asked for, by the name under the program's folder of sounds.
    const auto suonati = [this] {
        QStringList nomi;
        for (const QString &percorso : std::as_const(m_prova->riproduttore.suonati)) {
            const qsizetype i = percorso.lastIndexOf(QStringLiteral("/suoni/"));
            nomi << (i < 0 ? percorso : percorso.mid(i + 7));
        }
        return nomi;
    };
    const QString gruppo = QStringLiteral("passogruppo.wav");
    const QString scelta = QStringLiteral("passo.wav");
    m_prova->riproduttore.suonati.clear();
    const Sensori p{t.schermo->scansione(), modo};
    p.successivo();
    QCOMPARE(suonati(), suono ? QStringList({gruppo}) : QStringList());
    p.seleziona();
    p.successivo();
    QCOMPARE(suonati(), suono ? QStringList({gruppo, scelta, scelta}) : QStringList());
}

void tst_GiocoGruppi::suoniDeiPassi()
{
    // The two clicks shipped: short PCM sounds, over well before the fastest step (half a
    // second), and different from each other.
    QByteArray suoni[2];
    int i = 0;
    for (const char *nome : {"passo.wav", "passogruppo.wav"}) {
        QFile f(kDati + QStringLiteral("/suoni/") + QLatin1String(nome));
        QVERIFY2(f.open(QIODevice::ReadOnly), nome);
        const QByteArray b = f.readAll();
        QVERIFY(b.size() > 44);
        QCOMPARE(b.left(4), QByteArray("RIFF"));
        QCOMPARE(b.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 20), quint16(1)); // PCM
        const quint32 byteAlSecondo = qFromLittleEndian<quint32>(b.constData() + 28);
        QCOMPARE(b.mid(36, 4), QByteArray("data"));
        const quint32 dati = qFromLittleEndian<quint32>(b.constData() + 40);
        QCOMPARE(qsizetype(dati) + 44, b.size());
        QVERIFY2(dati * 1000 / byteAlSecondo < 150, nome);
        suoni[i++] = b;
    }
    QVERIFY(suoni[0] != suoni[1]);
}

QTEST_MAIN(tst_GiocoGruppi)
#include "tst_giocogruppi.moc"
