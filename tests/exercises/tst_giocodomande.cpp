// The expansion screens with the list shipped with the program and the settings of a new user,
// opened from menu entry 7: several whole turns in every input mode, with wrong answers and right
// ones, driven as a pupil drives them.

#include "exercises/domande/schermodomande.h"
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
// Even-numbered turns start with a wrong answer, so six turns give three errors (turns 0, 2 and 4)
// in every mode.
constexpr int kTurni = 6;
} // namespace

class tst_GiocoDomande : public QObject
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

// Qt Test runs this before each data row, so every mode starts with a new context and its counts
// from zero.
void tst_GiocoDomande::init()
{
    m_prova = std::make_unique<ContestoProva>();
    m_prova->usaDatiDelProgramma(kDati);
}

// The screens are closed here while the context they were opened with still exists; the next
// init() replaces it.
void tst_GiocoDomande::cleanup() { chiudiSchermi(); }

void tst_GiocoDomande::turni_data()
{
    QTest::addColumn<int>("modo");
    for (int m : tuttiIModi())
        QTest::addRow("modo%d", m) << m;
}

void tst_GiocoDomande::turni()
{
    QFETCH(int, modo);
    StatoApplicazione &stato = m_prova->stato;
    const bool mouse = modo == ModoMouse;
    auto *s = apriEsercizio<SchermoDomande>(*m_prova, 7, modo);
    QVERIFY(s);
    QCOMPARE(s->objectName(), mouse ? QStringLiteral("Form7") : QStringLiteral("Form7s"));
    TurnoDomande *t = s->turno();
    CorniceEsercizio *c = s->cornice();
    QVERIFY(s->frasi().size() >= 60);
    // Every record of the shipped list answers one of the buttons.
    QCOMPARE(t->frasiScartate(), 0);
    QVERIFY(!t->nessunaFrase());

    QStringList righe;
    int errati = 0;
    for (int turno = 0; turno < kTurni; ++turno) {
        const Frase f = s->frasi().at(t->indiceFrase());
        const QString giusta = f.domanda;
        // The right button is found by its tag, not its caption. If no tag matches, -1 remains and
        // the check below ends the test before it is used as an index.
        int pulsante = -1;
        for (int i = 0; i < TurnoDomande::kPulsanti; ++i)
            if (s->Command1(i)->property("tag").toString() == giusta)
                pulsante = i;
        QVERIFY(pulsante >= 0);
        // One wrong answer every other turn, on a button other than the right one.
        const int sbagliato = (pulsante + 5) % TurnoDomande::kPulsanti;
        const bool sbaglia = turno % 2 == 0;
        if (mouse) {
            if (sbaglia) {
                QTest::mouseClick(s->Command1(sbagliato), Qt::LeftButton);
                // The error goes in before the sentence of the same turn, because the report is
                // compared line by line, in order.
                righe << QStringLiteral("    **** ") + s->Command1(sbagliato)->text();
                ++errati;
            }
            QTest::mouseClick(s->Command1(pulsante), Qt::LeftButton);
            QVERIFY(c->pulsanteAvanti()->isEnabled());
        } else {
            const Pupillo p{s->scansione(), qint16(modo)};
            if (sbaglia) {
                // The limit of 20 steps keeps a highlight that never arrives from hanging the
                // test.
                for (int passi = 0; t->IndiceScansione() != sbagliato && passi < 20; ++passi)
                    p.successivo();
                p.seleziona();
                righe << QStringLiteral("    **** ") + s->Command1(sbagliato)->text();
                ++errati;
            }
            // The search goes on from wherever the highlight stands after a wrong choice, which
            // must leave the turn open.
            for (int passi = 0; t->IndiceScansione() != pulsante && passi < 20; ++passi)
                p.successivo();
            p.seleziona();
            QVERIFY(c->avantiAcceso());
        }
        QVERIFY(t->completo());
        // A sentence "A" with expansion "B" and question "C" is expected as "A B - C?".
        righe << f.frase + u' ' + f.espansione + QStringLiteral(" - ") + giusta + u'?';
        if (mouse)
            QTest::mouseClick(c->pulsanteAvanti(), Qt::LeftButton);
        else
            Pupillo{s->scansione(), qint16(modo)}.seleziona();
        // A turn that is no longer complete shows that the last click or select moved on to a new
        // sentence.
        QVERIFY(!t->completo());
    }
    QCOMPARE(stato.punteggio.NumeroEsatti(), kTurni);
    QCOMPARE(int(stato.punteggio.NumeroErrati()), errati);
    // The first two report lines are skipped; exactly nine must follow, six sentences and three
    // errors, so an extra line at the end fails too.
    QCOMPARE(c->report().testo().split(QStringLiteral("\r\n")).mid(2), righe);
}

QTEST_MAIN(tst_GiocoDomande)
#include "tst_giocodomande.moc"
