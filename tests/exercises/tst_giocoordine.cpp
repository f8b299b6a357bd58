// The word-order screen with the lists shipped with the program and the settings of a new user:
// several whole sentences in every input mode, a wrong attempt and a right one, driven as a pupil
// drives them, each mode with its own keys only.

#include "exercises/ordineparole/form8.h"
#include "exercises/ordineparole/pulsanteparola.h"
#include "helpers/contestoprova.h"
#include "helpers/esercizi.h"
#include "helpers/schermi.h"
#include "helpers/tasti.h"
#include "input/scansione.h"
#include "scoring/corniceesercizio.h"

#include <QPushButton>
#include <QTest>

namespace {
const QString kDati = QStringLiteral(LESSIVO_DATI_SORGENTE);
constexpr int kTurni = 5;
using Bersaglio = TurnoOrdine::Bersaglio;
} // namespace

// Each data row opens the screen on one list in one input mode and plays kTurni turns. The turn
// object supplies the words, the button captions and the scan highlight that steer the simulated
// pupil. The expected report lines are gathered along the way and compared with the screen's score
// and report only after the last turn.
class tst_GiocoOrdine : public QObject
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

void tst_GiocoOrdine::init()
{
    m_prova = std::make_unique<ContestoProva>();
    m_prova->usaDatiDelProgramma(kDati);
}

// Runs after each row, even one that a failed check ended early, so the screens opened on m_prova
// are closed before the next init() replaces it.
void tst_GiocoOrdine::cleanup() { chiudiSchermi(); }

void tst_GiocoOrdine::turni_data()
{
    QTest::addColumn<QString>("lista");
    QTest::addColumn<int>("modo");
    for (const char *l : {"frasi difficili.txt", "frasi facili.txt"})
        for (int m : tuttiIModi())
            QTest::newRow(
                qPrintable(QStringLiteral("%1-modo%2").arg(QString::fromLatin1(l)).arg(m)))
                << QString::fromLatin1(l) << m;
}

void tst_GiocoOrdine::turni()
{
    QFETCH(QString, lista);
    QFETCH(int, modo);
    StatoApplicazione &stato = m_prova->stato;
    if (lista != u"frasi difficili.txt") // the default list of a new user
        stato.impostazioni.PercorsoFrasiDaOrdinare =
            kDati + QStringLiteral("/testivorbel/frasi da ordinare/") + lista;
    const bool mouse = modo == ModoMouse;
    auto *s = apriEsercizio<Form8>(*m_prova, 0, modo);
    QVERIFY(s);
    // For the row that sets no path, this proves that the default setting itself leads to the
    // expected list.
    QVERIFY(stato.impostazioni.PercorsoFrasiDaOrdinare.endsWith(lista));
    TurnoOrdine *t = s->turno();
    CorniceEsercizio *c = s->cornice();
    QVERIFY(s->frasi().size() >= 60);
    QVERIFY(!t->nessunaFrase());

    QStringList righe;
    for (int turno = 0; turno < kTurni; ++turno) {
        const QStringList parole = t->Parole();
        // Reversing a single word would change nothing, so the wrong attempt needs several.
        QVERIFY(parole.size() >= 3);
        // Odd turns: first the words from the last to the first (wrong), then again.
        for (int tentativo = turno % 2 == 0 ? 1 : 0; tentativo < 2; ++tentativo) {
            QStringList ordine = parole;
            if (tentativo == 0)
                std::reverse(ordine.begin(), ordine.end());
            // Each word brings its own leading space, so the words a and b give " a b", with a
            // space at the start.
            QString attesa;
            for (const QString &p : ordine)
                attesa += u' ' + p;
            if (mouse) {
                for (const QString &p : ordine) {
                    // A word that occurs twice has two buttons with the same caption; asking for
                    // an enabled one picks a button still free. The search has no upper bound and
                    // relies on the word being there.
                    int b = 0;
                    while (!(t->abilitato(b) && t->didascalia(b) == p))
                        ++b;
                    QTest::mouseClick(s->BtParole(b), Qt::LeftButton);
                }
                QTest::mouseClick(s->SSCommand1(), Qt::LeftButton);
                if (tentativo == 0)
                    QTest::mouseClick(s->Command3D1(), Qt::LeftButton);
            } else {
                const Pupillo p{s->scansione(), qint16(modo)};
                int passi = 0;
                // The cap turns a scan that never arrives into a failed check instead of an
                // endless loop.
                for (; passi < 400; ++passi) {
                    const Bersaglio e = t->evidenziato();
                    const int n = t->ParoleUsate();
                    if (e == Bersaglio::Conferma || e == Bersaglio::Avanti ||
                        (e == Bersaglio::Ricomincia && t->confermaVisibile()))
                        break;
                    // n words are already placed, so ordine.at(n) is the next one due: with n = 2
                    // only a button showing the third word is selected, and any other highlight is
                    // stepped past.
                    if (e == Bersaglio::Parola &&
                        t->didascalia(t->IndiceScansione()) == ordine.at(n))
                        p.seleziona();
                    else
                        p.successivo();
                }
                QVERIFY(passi < 400);
                // The loop also stops on Avanti, or on Ricomincia while the confirm button is
                // visible; here those stops fail.
                QCOMPARE(t->evidenziato(), Bersaglio::Conferma);
                p.seleziona();
                if (tentativo == 0) {
                    // After a wrong confirmation the scan must offer the restart, which clears the
                    // way for the second attempt.
                    QCOMPARE(t->evidenziato(), Bersaglio::Ricomincia);
                    p.seleziona();
                }
            }
            righe << (tentativo == 0 ? TurnoOrdine::rigaSbagliata(attesa) : attesa);
        }
        QVERIFY(t->completo());
        if (mouse) {
            QVERIFY(s->Command1()->isEnabled());
            QTest::mouseClick(s->Command1(), Qt::LeftButton);
        } else {
            QVERIFY(c->avantiAcceso());
            Pupillo{s->scansione(), qint16(modo)}.seleziona();
        }
        QVERIFY(!t->completo());
    }
    QCOMPARE(s->punteggio()->NumeroEsatti(), kTurni);
    // Wrong attempts fall on odd turns only: of turns 0 to 4 these are 1 and 3, and 5 / 2 gives 2.
    QCOMPARE(s->punteggio()->NumeroErrati(), kTurni / 2);
    // The first two report lines are skipped; the remaining seven are five right lines, with a
    // wrong one before those of turns 1 and 3.
    QCOMPARE(c->report().testo().split(QStringLiteral("\r\n")).mid(2), righe);
}

QTEST_MAIN(tst_GiocoOrdine)
#include "tst_giocoordine.moc"
