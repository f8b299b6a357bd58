// A switch that is not the space bar, on an exercise as a new user meets it: the compose screen
// opened from the menu in automatic scanning, with the list shipped with the program, whole
// turns played with the switch alone.

#include "exercises/componisoggettopredicato/schermocomponi.h"
#include "frame/corniceesercizio.h"
#include "helpers/contestoprova.h"
#include "helpers/esercizi.h"
#include "helpers/schermi.h"
#include "helpers/tasti.h"
#include "input/keysink.h"
#include "input/scansione.h"

#include <QTest>
#include <QWindow>

namespace {
const QString kDati = QStringLiteral(LESSIVO_DATI_SORGENTE);
constexpr int kTurni = 3;
} // namespace

class tst_GiocoSensori : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void turni_data();
    void turni();

  private:
    std::unique_ptr<ContestoProva> m_prova;
};

void tst_GiocoSensori::init()
{
    m_prova = std::make_unique<ContestoProva>();
    m_prova->usaDatiDelProgramma(kDati);
}

void tst_GiocoSensori::cleanup() { chiudiSchermi(); }

void tst_GiocoSensori::turni_data()
{
    QTest::addColumn<Sensore>("sensore");
    QTest::addRow("f5") << *Sensore::diTasto(Qt::Key_F5);
    QTest::addRow("mouse") << *Sensore::diPulsante(Qt::LeftButton);
    QTest::addRow("mouse-destro") << *Sensore::diPulsante(Qt::RightButton);
}

void tst_GiocoSensori::turni()
{
    QFETCH(Sensore, sensore);
    StatoApplicazione &stato = m_prova->stato;
    stato.accesso.Sensori.automatico = sensore;
    auto *s = apriEsercizio<SchermoComponi>(*m_prova, 1, ModoScansioneAutomatica);
    QVERIFY(s);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    TurnoComponi *t = s->turno();
    CorniceEsercizio *c = s->cornice();
    KeySink *sink = s->scansione()->ricevitoreAttivo();
    int selezioni = 0;
    connect(s->scansione(), &Scansione::seleziona, this, [&selezioni] { ++selezioni; });
    // The switch as the pupil works it: a key on the sink, or a click in the middle of the screen.
    const auto scegli = [&] {
        const int prima = selezioni;
        if (sensore.mouse()) {
            QTest::mouseClick(s->windowHandle(), sensore.pulsante(), {}, s->rect().center());
        } else {
            tasto(sink, sensore.tasto());
        }
        QTRY_COMPARE(selezioni, prima + 1);
    };
    for (int turno = 0; turno < kTurni; ++turno) {
        for (int passi = 0; !t->completo() && passi < 10; ++passi) {
            if (t->IndiceScansione() == t->PartiInserite())
                scegli();
            else
                s->scansione()->tick();
        }
        QVERIFY(c->avantiAcceso());
        // Space is no switch now: it selects nothing.
        tasto(sink, Qt::Key_Space);
        QVERIFY(c->avantiAcceso());
        scegli();
        QVERIFY(!t->completo());
    }
    QCOMPARE(stato.punteggio.NumeroEsatti(), kTurni);
    QCOMPARE(stato.punteggio.NumeroErrati(), 0);
}

QTEST_MAIN(tst_GiocoSensori)
#include "tst_giocosensori.moc"
