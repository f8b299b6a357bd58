// The matching screens with the list shipped with the program and the settings of a new user:
// several whole boards in every input mode, driven as a pupil drives them, with right and wrong
// answers; in automatic scanning with the switch alone.

#include "exercises/abbina/schermoabbina.h"
#include "exercises/comune/cartatrascinabile.h"
#include "helpers/contestoprova.h"
#include "helpers/esercizi.h"
#include "helpers/schermi.h"
#include "helpers/tasti.h"
#include "input/keysink.h"
#include "input/scansione.h"
#include "scoring/corniceesercizio.h"

#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace {
const QString kDati = QStringLiteral(LESSIVO_DATI_SORGENTE);
constexpr int kTabelloni = 4;

void lascia(QWidget *w, int carta)
{
    // As at the end of a real drag: the card enters the widget, moves over it and is dropped.
    QMimeData mime;
    mime.setData(CartaTrascinabile::tipoMime(), QByteArray::number(carta));
    const QPoint centro(w->width() / 2, w->height() / 2);
    QDragEnterEvent entra(centro, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &entra);
    QDragMoveEvent muove(centro, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &muove);
    QDropEvent rilascio(centro, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &rilascio);
}
} // namespace

class tst_GiocoAbbina : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void tabelloni_data();
    void tabelloni();

  private:
    std::unique_ptr<ContestoProva> m_prova;
};

void tst_GiocoAbbina::init()
{
    m_prova = std::make_unique<ContestoProva>();
    m_prova->usaDatiDelProgramma(kDati);
}

void tst_GiocoAbbina::cleanup() { chiudiSchermi(); }

void tst_GiocoAbbina::tabelloni_data()
{
    QTest::addColumn<int>("modo");
    for (int m : tuttiIModi())
        QTest::addRow("modo%d", m) << m;
}

void tst_GiocoAbbina::tabelloni()
{
    QFETCH(int, modo);
    StatoApplicazione &stato = m_prova->stato;
    stato.casuale.seminaDalOrologio();
    const bool mouse = modo == ModoMouse;
    auto *s = apriEsercizio<SchermoAbbina>(*m_prova, 3, modo);
    QVERIFY(s);
    QCOMPARE(s->objectName(), mouse ? QStringLiteral("Form3") : QStringLiteral("Form3s"));
    TurnoAbbina *t = s->turno();
    CorniceEsercizio *c = s->cornice();
    QVERIFY(s->frasi().size() >= 60);
    QVERIFY(!t->nessunaFrase());
    QCOMPARE(t->righe(), 9);

    QStringList righe;
    int errori = 0;
    for (int tabellone = 0; tabellone < kTabelloni; ++tabellone) {
        QCOMPARE(t->RigheCompletate(), 0);
        if (mouse) {
            // Each card first on the row below its own, then on its own row.
            for (int k = 0; k < 9; ++k) {
                const int carta = k;
                const int sbagliata = (carta + 1) % 9;
                lascia(s->Label4(sbagliata), carta);
                righe << QStringLiteral("    ** Errore ** ") + s->Label3(carta)->text() + u' ' +
                             s->Label4(sbagliata)->text();
                ++errori;
                righe << t->frase(carta);
                lascia(s->Label4(carta), carta);
            }
            QVERIFY(c->pulsanteAvanti()->isEnabled());
            c->pulsanteAvanti()->click();
        } else {
            const Pupillo p{s->scansione(), qint16(modo)};
            bool sbagliato = false;
            for (int passi = 0; !t->completo() && passi < 200; ++passi) {
                const int k = t->soggettoCorrente();
                if (t->IndiceScansione() == k) {
                    righe << t->frase(k);
                    p.seleziona();
                    sbagliato = false;
                } else if (!sbagliato) {
                    // One wrong choice for every subject.
                    righe << QStringLiteral("    ** Errore **  ") + s->Label3(k)->text() + u' ' +
                                 s->Label4(t->IndiceScansione())->text();
                    ++errori;
                    p.seleziona();
                    sbagliato = true;
                } else {
                    p.successivo();
                }
            }
            QVERIFY(c->avantiAcceso());
            p.seleziona();
        }
        QVERIFY(!t->completo());
    }
    QCOMPARE(stato.punteggio.NumeroEsatti(), 9 * kTabelloni);
    QCOMPARE(stato.punteggio.NumeroErrati(), errori);
    QCOMPARE(c->report().testo().split(QStringLiteral("\r\n")).mid(2), righe);
}

QTEST_MAIN(tst_GiocoAbbina)
#include "tst_giocoabbina.moc"
