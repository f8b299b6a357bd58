// The recognition screens with the lists shipped with the program and the settings of a new
// user: several whole sentences in every input mode, driven as a pupil drives them, one wrong
// answer in the first.

#include "exercises/riconosci/schermoriconosci.h"
#include "helpers/contestoprova.h"
#include "helpers/esercizi.h"
#include "helpers/schermi.h"
#include "helpers/tasti.h"
#include "input/keysink.h"
#include "input/scansione.h"
#include "platform/etichetta.h"
#include "scoring/corniceesercizio.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
const QString kDati = QStringLiteral(LESSIVO_DATI_SORGENTE);
constexpr int kFrasi = 6;

void clicca(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
} // namespace

// Each data row opens one of the two menu entries in one input mode and answers kFrasi sentences.
// The right answer is always part 1, while parts 0 and 2 serve as wrong ones. Expected report
// lines and recognised parts are collected during play, then checked against the score, the report
// and the list on screen.
class tst_GiocoRiconosci : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void frasi_data();
    void frasi();

  private:
    std::unique_ptr<ContestoProva> m_prova;
};

void tst_GiocoRiconosci::init()
{
    // The assignment destroys the previous row's context, whose screens cleanup() has already
    // closed.
    m_prova = std::make_unique<ContestoProva>();
    m_prova->usaDatiDelProgramma(kDati);
}

void tst_GiocoRiconosci::cleanup() { chiudiSchermi(); }

void tst_GiocoRiconosci::frasi_data()
{
    QTest::addColumn<int>("voce"); // the menu entry
    QTest::addColumn<int>("modo");
    for (int v : {4, 5})
        for (int m : tuttiIModi())
            QTest::addRow("voce%d-modo%d", v, m) << v << m;
}

void tst_GiocoRiconosci::frasi()
{
    QFETCH(int, voce);
    QFETCH(int, modo);
    StatoApplicazione &stato = m_prova->stato;
    const bool mouse = modo == ModoMouse;
    auto *s = apriEsercizio<SchermoRiconosci>(*m_prova, voce, modo);
    QVERIFY(s);
    QCoreApplication::processEvents();
    TurnoRiconosci *t = s->turno();
    CorniceEsercizio *c = s->cornice();
    QVERIFY(s->frasi().size() >= 60);
    QVERIFY(!t->nessunaFrase());

    QStringList righe;
    QStringList parti;
    int errori = 0;
    for (int frase = 0; frase < kFrasi; ++frase) {
        // The sentence as the list holds it.
        const Frase &f = s->frasi().at(t->indiceFrase());
        // Blank fields are dropped before joining, so "Il cane ", "dorme" and an empty espansione
        // give "Il cane dorme" with no trailing space.
        QStringList campi;
        for (const QString &campo : {f.soggetto, f.predicato, f.espansione})
            if (!campo.trimmed().isEmpty())
                campi << campo.trimmed();
        const QString attesa = campi.join(u' ');
        QVERIFY(!f.predicato.trimmed().isEmpty());
        // A wrong answer first, where the sentence has a wrong part to point at.
        const int sbagliata = !t->parte(0).isEmpty() ? 0 : !t->parte(2).isEmpty() ? 2 : -1;
        // With the mouse any part can be clicked directly, so the wrong answer may be part 0 or
        // part 2; at -1 there is none and errori stays 0.
        if (mouse) {
            if (frase == 0 && sbagliata >= 0) {
                clicca(s->Et(sbagliata));
                righe << QStringLiteral("    **** ") + t->parte(sbagliata);
                ++errori;
            }
            clicca(s->Et(1));
            QVERIFY(c->pulsanteAvanti()->isEnabled());
        } else {
            const Pupillo p{s->scansione(), qint16(modo)};
            // In scanning the wrong answer is given only if the highlight already rests on part 0,
            // since no step is made to look for another.
            if (frase == 0 && t->tiene(0)) {
                p.seleziona();
                righe << QStringLiteral("    **** ") + t->parte(0);
                ++errori;
            }
            // At most 30 steps are tried; the check after the loop tells arrival on part 1 from
            // running out of steps.
            for (int passi = 0; !t->tiene(1) && passi < 30; ++passi)
                p.successivo();
            QVERIFY(t->tiene(1));
            p.seleziona();
            QVERIFY(c->avantiAcceso());
        }
        QVERIFY(t->completo());
        righe << attesa;
        // Taken before moving on, because afterwards parte(1) belongs to the next sentence.
        parti << t->parte(1);
        if (mouse)
            c->pulsanteAvanti()->click();
        else
            Pupillo{s->scansione(), qint16(modo)}.seleziona();
        // A turn no longer complete shows that the next sentence has replaced the answered one.
        QVERIFY(!t->completo());
    }
    QCOMPARE(stato.punteggio.NumeroEsatti(), kFrasi);
    // errori is 0 or 1, depending on whether the first sentence offered a wrong part in this mode,
    // so it is counted rather than fixed.
    QCOMPARE(stato.punteggio.NumeroErrati(), errori);
    // After the two skipped lines come six sentences, preceded by the marked wrong part if one was
    // chosen.
    QCOMPARE(c->report().testo().split(QStringLiteral("\r\n")).mid(2), righe);
    QCOMPARE(s->List1()->count(), kFrasi);
    // The list must keep the order in which the sentences were answered.
    for (int i = 0; i < kFrasi; ++i)
        QCOMPARE(s->List1()->item(i)->text(), parti.at(i));
}

QTEST_MAIN(tst_GiocoRiconosci)
#include "tst_giocoriconosci.moc"
