// Composing subject, predicate and expansion with the list shipped with the program and the
// settings of a new user: several whole sentences in every input mode, with wrong answers among
// the right ones, driven as a pupil drives them.

#include "exercises/componiespansione/schermocomponiespansione.h"
#include "exercises/comune/cartatrascinabile.h"
#include "helpers/contestoprova.h"
#include "helpers/esercizi.h"
#include "helpers/schermi.h"
#include "helpers/tasti.h"
#include "input/keysink.h"
#include "input/scansione.h"
#include "scoring/corniceesercizio.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
const QString kDati = QStringLiteral(LESSIVO_DATI_SORGENTE);
constexpr int kFrasi = 6;
} // namespace

class tst_GiocoComponiEspansione : public QObject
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

void tst_GiocoComponiEspansione::init()
{
    m_prova = std::make_unique<ContestoProva>();
    m_prova->usaDatiDelProgramma(kDati);
}

void tst_GiocoComponiEspansione::cleanup() { chiudiSchermi(); }

void tst_GiocoComponiEspansione::frasi_data()
{
    QTest::addColumn<int>("modo");
    for (int m : tuttiIModi())
        QTest::addRow("modo%d", m) << m;
}

void tst_GiocoComponiEspansione::frasi()
{
    QFETCH(int, modo);
    StatoApplicazione &stato = m_prova->stato;
    const bool mouse = modo == ModoMouse;
    auto *s = apriEsercizio<SchermoComponiEspansione>(*m_prova, 6, modo);
    QVERIFY(s);
    QCOMPARE(s->objectName(), mouse ? QStringLiteral("Form6") : QStringLiteral("Form6s"));
    TurnoComponiEspansione *t = s->turno();
    CorniceEsercizio *c = s->cornice();
    QVERIFY(s->frasi().size() >= 60);
    QVERIFY(!t->nessunaFrase());

    QStringList frasi;
    int errori = 0;
    for (int frase = 0; frase < kFrasi; ++frase) {
        const Frase &f = s->frasi().at(t->indiceFrase());
        const QString attesa = f.soggetto + u' ' + f.predicato + u' ' + f.espansione;
        if (mouse) {
            // One wrong drop, then the cards in an order of their own: expansion first.
            s->dropSuBersaglio(2, 0);
            ++errori;
            for (int i : {2, 0, 1})
                s->dropSuBersaglio(i, i);
            QVERIFY(c->pulsanteAvanti()->isEnabled());
        } else {
            const Pupillo p{s->scansione(), qint16(modo)};
            // One wrong select first: the highlight onto a card that is not the subject.
            while (t->OrdinePosti(t->IndiceScansione()) == 0)
                p.successivo();
            p.seleziona();
            ++errori;
            for (int passi = 0; !t->completo() && passi < 20; ++passi) {
                if (t->OrdinePosti(t->IndiceScansione()) == t->PartiInserite())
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
    QCOMPARE(int(stato.punteggio.NumeroEsatti()), mouse ? kFrasi : 3 * kFrasi);
    QCOMPARE(int(stato.punteggio.NumeroErrati()), errori);
    QVERIFY(errori > 0);
    QStringList completate;
    for (int i = 0; i < s->List1()->count(); ++i)
        completate << s->List1()->item(i)->text();
    QCOMPARE(completate, frasi);
    QStringList report = c->report().testo().split(QStringLiteral("\r\n")).mid(2);
    report.removeIf([](const QString &r) { return r.startsWith(QStringLiteral("    ** Errore")); });
    QCOMPARE(report, frasi);
}

QTEST_MAIN(tst_GiocoComponiEspansione)
#include "tst_giococomponiespansione.moc"
