// A switch held down in group scanning on the word-order screen, sent as the X server sends a
// held key: a press, then release and press pairs of one time each (plain auto-repeat) or presses
// only (XKB's detectable auto-repeat), then the release. Automatic scanning: holding stops the
// highlight, the release selects once. Manual scanning: the press acts once. Held just before the
// highlight leaves a group's words for the groups, just after, and on a word; after the release
// the scanning goes on over every group.

#include "core/statoapplicazione.h"
#include "exercises/ordineparole/form8.h"
#include "helpers/contestoprova.h"
#include "helpers/schermi.h"
#include "helpers/tasti.h"
#include "input/keysink.h"
#include "input/scansione.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {
using Scelta = TurnoOrdine::Scelta;

// The pupil's switches: F5 in automatic scanning, the keypad's 1 and 2 in manual scanning.
constexpr int kSensore = Qt::Key_F5;
constexpr int kAvanza = Qt::Key_1;
constexpr int kScegli = Qt::Key_2;

enum Ripetizione { Coppie, Pressioni };

void inviaAlle(QWidget *w, QEvent::Type tipo, int tasto, quint64 ora)
{
    QKeyEvent e(tipo, tasto, Qt::NoModifier, testoDelTasto(tasto));
    e.setTimestamp(ora);
    QApplication::sendEvent(w, &e);
}

// Holds `tasto` down for 3 s of the window system's clock; gives the time of the release to come.
quint64 tieni(QWidget *sink, int tasto, Ripetizione r)
{
    quint64 ora = 200000;
    inviaAlle(sink, QEvent::KeyPress, tasto, ora);
    const quint64 fine = ora + 3000;
    for (ora += 500; ora < fine; ora += 40) {
        if (r == Coppie)
            inviaAlle(sink, QEvent::KeyRelease, tasto, ora);
        inviaAlle(sink, QEvent::KeyPress, tasto, ora);
    }
    return fine;
}

// Where the highlight stands: the group highlighted whole, or the word button, or another choice.
struct Posto {
    Scelta scelta;
    int gruppo;
    int parola;
    bool operator==(const Posto &o) const
    {
        return scelta == o.scelta && gruppo == o.gruppo && parola == o.parola;
    }
};

Posto posto(const TurnoOrdine *t)
{
    return {t->evidenziato(), t->gruppoEvidenziato(), t->parolaEvidenziata()};
}
} // namespace

Q_DECLARE_METATYPE(Posto)

class tst_SensoreTenutoGruppi : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void tenuto_data();
    void tenuto();

  private:
    std::unique_ptr<ContestoProva> m_prova;
};

void tst_SensoreTenutoGruppi::init()
{
    m_prova = std::make_unique<ContestoProva>();
    StatoApplicazione &stato = m_prova->stato;
    stato.accesso.ScansioneAGruppi = true;
    stato.accesso.Sensori.automatico = *Sensore::diTasto(kSensore);
    stato.accesso.Sensori.avanza = *Sensore::diTasto(kAvanza);
    stato.accesso.Sensori.scegli = *Sensore::diTasto(kScegli);
}

void tst_SensoreTenutoGruppi::cleanup() { chiudiSchermi(); }

void tst_SensoreTenutoGruppi::tenuto_data()
{
    // Eight words dealt in order: "a b c d" the first group, "e f g h" the second, "Ricomincia"
    // the third. The first group is entered, left to go back to the groups and entered again
    // `rientri` times, then `passi` Next: 2 on "c", 7 on "d" at the end of the second pass, 8
    // back on the first group. `tenuto`: the key held. After the release: `usata` the word button
    // placed (-1: none), `dopo` where the highlight stands.
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("ripetizione");
    QTest::addColumn<int>("rientri");
    QTest::addColumn<int>("passi");
    QTest::addColumn<int>("tenuto");
    QTest::addColumn<int>("usata");
    QTest::addColumn<Posto>("dopo");
    const int automatica = ModoScansioneAutomatica;
    const int manuale = ModoScansioneManuale;
    const Posto primoGruppo{Scelta::Gruppo, 0, -1};
    const Posto secondoGruppo{Scelta::Gruppo, 1, -1};
    const Posto sullaA{Scelta::Parola, -1, 0};
    const Posto sullaD{Scelta::Parola, -1, 3};
    for (int r : {Coppie, Pressioni}) {
        const char *come = r == Coppie ? "coppie" : "pressioni";
        const auto riga = [&](const char *nome, int modo, int rientri, int passi, int tenuto,
                              int usata, const Posto &dopo) {
            QTest::addRow("%s-%s", nome, come)
                << modo << r << rientri << passi << tenuto << usata << dopo;
        };
        riga("automatica-sulla-parola", automatica, 0, 2, kSensore, 2, primoGruppo);
        riga("automatica-prima-del-ritorno", automatica, 0, 7, kSensore, 3, primoGruppo);
        riga("automatica-dopo-il-ritorno", automatica, 0, 8, kSensore, -1, sullaA);
        riga("automatica-rientrato-prima-del-ritorno", automatica, 3, 7, kSensore, 3, primoGruppo);
        riga("automatica-rientrato-dopo-il-ritorno", automatica, 3, 8, kSensore, -1, sullaA);
        riga("manuale-scegli-sulla-parola", manuale, 0, 2, kScegli, 2, primoGruppo);
        riga("manuale-scegli-prima-del-ritorno", manuale, 0, 7, kScegli, 3, primoGruppo);
        riga("manuale-scegli-dopo-il-ritorno", manuale, 0, 8, kScegli, -1, sullaA);
        riga("manuale-scegli-rientrato-dopo-il-ritorno", manuale, 3, 8, kScegli, -1, sullaA);
        riga("manuale-avanza-sulla-parola", manuale, 0, 2, kAvanza, -1, sullaD);
        riga("manuale-avanza-prima-del-ritorno", manuale, 0, 7, kAvanza, -1, primoGruppo);
        riga("manuale-avanza-dopo-il-ritorno", manuale, 0, 8, kAvanza, -1, secondoGruppo);
    }
}

void tst_SensoreTenutoGruppi::tenuto()
{
    QFETCH(int, modo);
    QFETCH(int, ripetizione);
    QFETCH(int, rientri);
    QFETCH(int, passi);
    QFETCH(int, tenuto);
    QFETCH(int, usata);
    QFETCH(Posto, dopo);
    m_prova->lista(TipoLista::FrasiDaOrdinare, "a b c d e f g h\r\n");
    m_prova->stato.impostazioni.ModalitaInput = qint16(modo);
    m_prova->stato.casuale.impostaSequenza(Uso::Frase, {0.0});
    m_prova->stato.casuale.impostaSequenza(Uso::Posti, {0.0});
    auto *s = new Form8(m_prova->contesto);
    m_prova->navigazione.segui(s);
    Schermo::mostraSchermoIntero(s);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    TurnoOrdine *t = s->turno();
    Scansione *scansione = s->scansione();
    KeySink *sink = scansione->ricevitoreAttivo();
    const bool automatica = modo == ModoScansioneAutomatica;
    QSignalSpy selezioni(scansione, &Scansione::seleziona);
    // The pupil's Next: a step of the pace, which comes only while the timer runs, or "avanza".
    const auto successivo = [&] {
        if (!automatica)
            tasto(sink, kAvanza);
        else if (scansione->attivo())
            scansione->tick();
    };

    const auto seleziona = [&] { tasto(sink, automatica ? kSensore : kScegli); };
    seleziona();
    QCOMPARE(posto(t), (Posto{Scelta::Parola, -1, 0}));
    for (int r = 0; r < rientri; ++r) {
        for (int k = 0; k < 8; ++k)
            successivo();
        QCOMPARE(posto(t), (Posto{Scelta::Gruppo, 0, -1}));
        seleziona();
        QCOMPARE(posto(t), (Posto{Scelta::Parola, -1, 0}));
    }
    for (int k = 0; k < passi; ++k)
        successivo();
    const Posto prima = posto(t);
    const int selezioniPrima = int(selezioni.size());

    const quint64 fine = tieni(sink, tenuto, Ripetizione(ripetizione));
    if (automatica) {
        // Held: the highlight stands still, however long, and nothing is selected yet.
        QVERIFY(!scansione->attivo());
        for (int k = 0; k < 20; ++k)
            successivo();
        QCOMPARE(posto(t), prima);
        QCOMPARE(int(selezioni.size()), selezioniPrima);
    }
    inviaAlle(sink, QEvent::KeyRelease, tenuto, fine);
    QTest::qWait(3 * KeySink::kAttesaRilascioMs); // a release held back as half of a pair
    QCOMPARE(int(selezioni.size()), selezioniPrima + (tenuto == kAvanza ? 0 : 1));
    QCOMPARE(posto(t), dopo);
    QCOMPARE(t->ParoleUsate(), usata < 0 ? 0 : 1);
    if (usata >= 0)
        QVERIFY(!t->abilitato(usata));
    if (automatica)
        QVERIFY(scansione->attivo());

    // The scanning goes on: over the words of a group entered, back to the groups after two
    // passes, and over every group.
    QSet<int> visti;
    for (int k = 0; k < 30; ++k) {
        if (t->gruppoEvidenziato() >= 0)
            visti.insert(t->gruppoEvidenziato());
        successivo();
    }
    QCOMPARE(visti, (QSet<int>{0, 1, 2}));
}

QTEST_MAIN(tst_SensoreTenutoGruppi)
#include "tst_sensoretenutogruppi.moc"
