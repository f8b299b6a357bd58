// The compose screens with the lists shipped with the program and the settings of a new user:
// several whole turns in every input mode, driven as a pupil drives them.

#include "exercises/componisoggettopredicato/schermocomponi.h"
#include "exercises/comune/cartatrascinabile.h"
#include "helpers/contestoprova.h"
#include "helpers/esercizi.h"
#include "helpers/schermi.h"
#include "helpers/tasti.h"
#include "input/keysink.h"
#include "input/scansione.h"
#include "scoring/corniceesercizio.h"

#include <QPushButton>
#include <QTest>

namespace {
const QString kDati = QStringLiteral(LESSIVO_DATI_SORGENTE);
constexpr int kTurni = 6;
} // namespace

class tst_GiocoComponi : public QObject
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

void tst_GiocoComponi::init()
{
    m_prova = std::make_unique<ContestoProva>();
    m_prova->usaDatiDelProgramma(kDati);
}

void tst_GiocoComponi::cleanup() { chiudiSchermi(); }

void tst_GiocoComponi::turni_data()
{
    QTest::addColumn<int>("schermo"); // the menu entry
    QTest::addColumn<int>("modo");
    // The two compose exercises, as the menu opens them.
    for (int s : {1, 2})
        for (int m : tuttiIModi())
            QTest::addRow("voce%d-modo%d", s, m) << s << m;
}

void tst_GiocoComponi::turni()
{
    QFETCH(int, schermo);
    QFETCH(int, modo);
    StatoApplicazione &stato = m_prova->stato;
    const bool mouse = modo == ModoMouse;
    auto *s = apriEsercizio<SchermoComponi>(*m_prova, schermo, modo);
    QVERIFY(s);
    TurnoComponi *t = s->turno();
    CorniceEsercizio *c = s->cornice();
    QVERIFY(s->frasi().size() >= 60);
    QVERIFY(!t->nessunaFrase());

    QStringList frasi;
    for (int turno = 0; turno < kTurni; ++turno) {
        const Frase &f = s->frasi().at(t->indiceFrase());
        // The sentence in the order of the exercise, as the report must record it.
        const QString soggetto = f.soggetto, predicato = f.predicato;
        const QString attesa =
            schermo == 1 || !mouse ? soggetto + u' ' + predicato : predicato + u' ' + soggetto;
        if (mouse) {
            s->dropSuBersaglio(0, 0);
            s->dropSuBersaglio(1, 1);
            QVERIFY(c->pulsanteAvanti()->isEnabled());
        } else {
            const Pupillo p{s->scansione(), qint16(modo)};
            for (int passi = 0; !t->completo() && passi < 10; ++passi) {
                if (t->IndiceScansione() == t->PartiInserite())
                    p.seleziona();
                else
                    p.successivo();
            }
            QVERIFY(c->avantiAcceso());
        }
        QVERIFY(t->completo());
        frasi << attesa;
        if (mouse)
            c->pulsanteAvanti()->click();
        else
            Pupillo{s->scansione(), qint16(modo)}.seleziona();
        QVERIFY(!t->completo());
    }
    QCOMPARE(stato.punteggio.NumeroEsatti(), kTurni);
    QCOMPARE(stato.punteggio.NumeroErrati(), 0);
    QCOMPARE(c->report().testo().split(QStringLiteral("\r\n")).mid(2), frasi);
}

QTEST_MAIN(tst_GiocoComponi)
#include "tst_giococomponi.moc"
