/*
 * Plays the three-card turn of subject, predicate and expansion without a window, and checks how
 * cards are dealt, placed, counted and reported. The two ways of playing count differently: with
 * the mouse a sentence gives one right answer when it is complete, in scanning each card placed
 * gives one. crea() scripts the draw of the record apart from that of the places, connects the
 * collector and starts the first turn. A test that scripts the background colour must do so before
 * crea(), because the first turn already draws it.
 */
#include "core/casuale.h"
#include "core/colorecasuale.h"
#include "exercises/componiespansione/turnocomponiespansione.h"
#include "frame/registroreport.h"
#include "helpers/frasi.h"

#include <QSignalSpy>
#include <QTest>

namespace {
struct Esiti {
    QList<bool> giusti;
    QStringList righe; // null where a right answer has no line
};

using Ordine = QList<int>;

// The columns of the list in the order of the cards: 0 subject, 1 predicate, 2 expansion. Target i
// wants card i.
const CampiFrase kCampi = {&Frase::soggetto, &Frase::predicato, &Frase::espansione};

// The cards as they lie from left to right: {1, 2, 0} means predicate, expansion, subject.
Ordine ordine(const TurnoComponiEspansione &t)
{
    return {t.OrdinePosti(0), t.OrdinePosti(1), t.OrdinePosti(2)};
}
} // namespace

class tst_TurnoComponiEspansione : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void posti_data();
    void posti();
    void seiOrdiniUgualmenteProbabili();
    void mouseContaSoloLaFraseCompleta();
    void mouseParteVuotaFuoriGioco_data();
    void mouseParteVuotaFuoriGioco();
    void mouseNonEstraeFrasiTutteVuote();
    void erroreSulBersaglioDelPredicato();
    void mouseSfondoAOgniTurno();
    void scansioneOgniPostoConta();
    void scansioneSuccessivoEPrecedenteGirano();
    void scansioneNonEstraePartiVuote_data();
    void scansioneNonEstraePartiVuote();
    void nessunaFrase_data();
    void nessunaFrase();
    void dopoLUltimoPosto_data();
    void dopoLUltimoPosto();
    void azzeraSvuotaLeFrasi();
    void report();

  private:
    std::unique_ptr<TurnoComponiEspansione> crea(const QByteArray &lista, bool scansione,
                                                 QVector<double> frasi, QVector<double> posti);
    std::unique_ptr<Casuale> m_casuale;
    QList<Frase> m_frasi;
    Esiti m_esiti;
};

// Runs before every test function and data row, and by hand in the loop of
// scansioneNonEstraePartiVuote, so that m_esiti and the scripted draws start afresh.
void tst_TurnoComponiEspansione::init()
{
    m_casuale = std::make_unique<Casuale>();
    m_esiti = {};
}

// Records and places draw from two separate sequences, so a record drawn again doesn't shift the
// order of the cards. The sequences must be in place before NuovoTurno(), which draws from both.
std::unique_ptr<TurnoComponiEspansione> tst_TurnoComponiEspansione::crea(const QByteArray &lista,
                                                                         bool scansione,
                                                                         QVector<double> frasi,
                                                                         QVector<double> posti)
{
    m_frasi = frasiDa(lista, kCampi);
    m_casuale->impostaSequenza(Uso::Frase, std::move(frasi));
    m_casuale->impostaSequenza(Uso::Posti, std::move(posti));
    auto t = std::make_unique<TurnoComponiEspansione>(m_frasi, *m_casuale, scansione);
    connect(t.get(), &TurnoComponiEspansione::esito, this, [this](bool g, const QString &riga) {
        m_esiti.giusti << g;
        m_esiti.righe << riga;
    });
    t->NuovoTurno();
    return t;
}

// The draw times 6, cut to a whole number, picks one of the six orders, listed here in ascending
// order: 0.17 × 6 = 1.02 gives the second, 0.5 × 6 = 3 the fourth, 0.99 × 6 = 5.94 the last.
void tst_TurnoComponiEspansione::posti_data()
{
    QTest::addColumn<double>("estrazione");
    QTest::addColumn<Ordine>("attesa");
    QTest::addRow("k1") << 0.0 << Ordine{0, 1, 2};
    QTest::addRow("k2") << 0.17 << Ordine{0, 2, 1};
    QTest::addRow("k3") << 0.34 << Ordine{1, 0, 2};
    QTest::addRow("k4") << 0.5 << Ordine{1, 2, 0};
    QTest::addRow("k5") << 0.67 << Ordine{2, 0, 1};
    QTest::addRow("k6") << 0.99 << Ordine{2, 1, 0};
}

void tst_TurnoComponiEspansione::posti()
{
    QFETCH(double, estrazione);
    QFETCH(Ordine, attesa);
    for (bool scansione : {false, true}) {
        auto t = crea("Il gatto,dorme,sul divano\r\n", scansione, {0.0}, {estrazione});
        QCOMPARE(ordine(*t), attesa);
        // colonnaCarta() undoes OrdinePosti(): with {1, 2, 0} card 0 is in column 2, and asking
        // which column holds the card of column 2 gives 2 again.
        for (int c = 0; c < 3; ++c)
            QCOMPARE(t->colonnaCarta(t->OrdinePosti(c)), c);
        // Shuffling moves cards, never their texts.
        QCOMPARE(t->carta(0), QStringLiteral("Il gatto"));
        QCOMPARE(t->carta(2), QStringLiteral("sul divano"));
        // In this turn IndiceScansione() is a column, not a card, so it starts from 0 whatever the
        // order dealt.
        if (scansione)
            QCOMPARE(t->IndiceScansione(), 0);
    }
}

void tst_TurnoComponiEspansione::seiOrdiniUgualmenteProbabili()
{
    // Draws spread evenly over [0, 1): each of the six orders comes once in six, the one that
    // leaves every card under its own target included.
    QVector<double> valori;
    // Each value is the middle of one of 600 equal slots, so none falls on the border between two
    // orders: the first hundred end at 99.5 / 600, just below one sixth.
    for (int i = 0; i < 600; ++i)
        valori << (i + 0.5) / 600;
    auto t = crea("Il gatto,dorme,sul divano\r\n", false, {0.0}, valori);
    QMap<Ordine, int> conti;
    // crea() has already dealt the first turn, so 599 further turns make 600. The loop counts an
    // order before it deals the next, and the last one dealt is counted after the loop.
    for (int i = 0; i < 599; ++i) {
        ++conti[ordine(*t)];
        t->NuovoTurno();
    }
    ++conti[ordine(*t)];
    QCOMPARE(conti.size(), 6);
    for (int n : std::as_const(conti))
        QCOMPARE(n, 100);
    QCOMPARE(conti.value(Ordine{0, 1, 2}), 100);
}

// The cards can be placed in any order, here expansion, subject, predicate. Right drops raise
// PartiInserite() without an outcome, and only the third emits one, together with turnoCompleto.
void tst_TurnoComponiEspansione::mouseContaSoloLaFraseCompleta()
{
    auto t = crea("Il gatto,dorme,sul divano\r\n", false, {0.0}, {0.5});
    QSignalSpy completo(t.get(), &TurnoComponiEspansione::turnoCompleto);
    QCOMPARE(t->PartiInserite(), 0);
    QVERIFY(t->trascina(2, 2));
    QCOMPARE(t->bersaglio(2), QStringLiteral("sul divano"));
    QCOMPARE(t->carta(2), QString());
    QVERIFY(t->posta(2));
    QVERIFY(!t->trascina(2, 0)); // a placed card no longer drags

    QVERIFY(t->trascina(0, 1)); // wrong: counted, the card stays and drags again
    QCOMPARE(m_esiti.giusti, QList<bool>{false});
    QCOMPARE(t->carta(0), QStringLiteral("Il gatto"));
    QVERIFY(!t->posta(0));
    QVERIFY(t->trascina(0, 0));
    // The right drop of the subject adds nothing: the single outcome is still the error on target
    // 1.
    QCOMPARE(m_esiti.giusti.size(), 1);
    QCOMPARE(completo.count(), 0);
    QCOMPARE(t->PartiInserite(), 2);

    QVERIFY(t->trascina(1, 1));
    QCOMPARE(completo.count(), 1);
    QVERIFY(t->completo());
    QCOMPARE(m_esiti.giusti, (QList<bool>{false, true}));
    QCOMPARE(m_esiti.righe.last(), QStringLiteral("Il gatto dorme sul divano"));
    // The completed sentence is also kept in a list of its own, which lasts from turn to turn
    // until azzeraCompletate().
    QCOMPARE(t->completate(), QStringList{"Il gatto dorme sul divano"});
    QVERIFY(!t->trascina(1, 1));
}

// The three parts are joined by single blanks even where one is empty. An empty predicate
// therefore leaves two blanks in the middle, an empty subject one at the start, and an empty
// subject and predicate two at the start.
void tst_TurnoComponiEspansione::mouseParteVuotaFuoriGioco_data()
{
    QTest::addColumn<QByteArray>("lista");
    QTest::addColumn<QList<int>>("vuote");
    QTest::addColumn<QString>("riga");
    QTest::addRow("espansione") << QByteArray("Il cane,abbaia,\r\n") << QList<int>{2}
                                << QStringLiteral("Il cane abbaia ");
    QTest::addRow("soggetto") << QByteArray(",piove,da ieri\r\n") << QList<int>{0}
                              << QStringLiteral(" piove da ieri");
    QTest::addRow("predicato") << QByteArray("Il cane,,al postino\r\n") << QList<int>{1}
                               << QStringLiteral("Il cane  al postino");
    QTest::addRow("due-vuote") << QByteArray(",,in fretta\r\n") << QList<int>{0, 1}
                               << QStringLiteral("  in fretta");
}

void tst_TurnoComponiEspansione::mouseParteVuotaFuoriGioco()
{
    // An empty part is out of play from the start and counts as placed: the other cards complete
    // the sentence.
    QFETCH(QByteArray, lista);
    QFETCH(QList<int>, vuote);
    QFETCH(QString, riga);
    auto t = crea(lista, false, {0.0}, {0.0});
    // The empty parts are counted as placed before any drop, so with two of them PartiInserite()
    // starts from 2 and one drop completes the sentence.
    QCOMPARE(int(t->PartiInserite()), vuote.size());
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(t->posta(i), vuote.contains(i));
        if (vuote.contains(i))
            QVERIFY(!t->trascina(i, i));
    }
    for (int i = 0; i < 3; ++i)
        if (!vuote.contains(i))
            QVERIFY(t->trascina(i, i));
    QVERIFY(t->completo());
    // One right answer for the whole sentence, however many cards there were to drag.
    QCOMPARE(m_esiti.giusti, QList<bool>{true});
    QCOMPARE(m_esiti.righe, QStringList{riga});
    QCOMPARE(t->completate(), QStringList{riga});
}

void tst_TurnoComponiEspansione::mouseNonEstraeFrasiTutteVuote()
{
    // A record with all three parts empty would deal three disabled cards and no drop to
    // complete it: the draw passes it over.
    const QByteArray lista = ",,\r\nIl gatto,dorme,sul divano\r\n";
    // With two records every value below 0.5 points to record 0, the empty one: 0.49 × 2 = 0.98.
    // Record 1 must come up all the same.
    for (double v : {0.0, 0.3, 0.49}) {
        auto t = crea(lista, false, {v, 0.0, 0.9}, {0.0});
        QCOMPARE(t->indiceFrase(), 1);
        QVERIFY(!t->nessunaFrase());
        QCOMPARE(t->PartiInserite(), 0);
    }
    auto t = crea(",,\r\n,,\r\n", false, {0.0}, {0.0});
    QVERIFY(t->nessunaFrase());
    // Three empty parts must not pass for a completed sentence: the turn has no sentence, which is
    // a different state from completo().
    QVERIFY(!t->completo());
    QVERIFY(!t->trascina(0, 0));
}

// The line is made of the card's text, a hyphen and the title of the target it was dropped on, not
// of the target it belongs to.
void tst_TurnoComponiEspansione::erroreSulBersaglioDelPredicato()
{
    // The title of the middle target begins with a blank: two blanks stand after the hyphen.
    auto t = crea("Il gatto,dorme,sul divano\r\n", false, {0.0}, {0.0});
    QVERIFY(t->trascina(2, 1));
    QCOMPARE(m_esiti.righe, QStringList{"    ** Errore ** sul divano -  predicato"});
    QVERIFY(t->trascina(1, 0));
    QCOMPARE(m_esiti.righe.last(), QStringLiteral("    ** Errore ** dorme - soggetto"));
    QVERIFY(t->trascina(0, 2));
    QCOMPARE(m_esiti.righe.last(), QStringLiteral("    ** Errore ** Il gatto - espansione"));
    QCOMPARE(m_esiti.giusti, (QList<bool>{false, false, false}));
}

void tst_TurnoComponiEspansione::mouseSfondoAOgniTurno()
{
    // One colour is drawn per mouse turn, and the draw times 18 gives the entry of the table: 15 /
    // 18 + 0.01 gives 15.18, so entry 15, with the 0.01 keeping it clear of the border below.
    m_casuale->impostaSequenza(Uso::Colore, {0.0, 15.0 / 18 + 0.01});
    auto t = crea("Il gatto,dorme,sul divano\r\n", false, {0.0}, {0.0});
    QCOMPARE(t->sfondo(), kTabellaColori[0]);
    t->NuovoTurno();
    QCOMPARE(t->sfondo(), kTabellaColori[15]); // #EFEFEF
    // The scanning screen keeps its background.
    m_casuale->impostaSequenza(Uso::Colore, {0.0});
    auto s = crea("Il gatto,dorme,sul divano\r\n", true, {0.0}, {0.0});
    QCOMPARE(s->sfondo(), quint32(0x0080FF));
}

// The targets are filled in the fixed order subject, predicate, expansion, while the highlight
// moves over columns. With {1, 2, 0} the subject is in column 2, so the first Confermato() on
// column 0 tries the predicate and is wrong.
void tst_TurnoComponiEspansione::scansioneOgniPostoConta()
{
    // k = 4: predicate, expansion, subject from the left.
    auto t = crea("Il gatto,dorme,sul divano\r\n", true, {0.0}, {0.5});
    QVERIFY(t->evidenziatoriVisibili());
    QCOMPARE(t->IndiceScansione(), 0);
    QCOMPARE(t->PartiInserite(), 0);

    t->Confermato(); // the predicate while the subject is to be filled
    QCOMPARE(m_esiti.giusti, QList<bool>{false});
    // The scanning line has two blanks after the stars where the mouse line has one, so the two
    // texts can't be exchanged.
    QCOMPARE(m_esiti.righe, QStringList{"    ** Errore **  dorme - soggetto"});
    QCOMPARE(t->IndiceScansione(), 0);
    QCOMPARE(t->carta(1), QStringLiteral("dorme"));

    t->precedente(); // from column 0 to column 2: the subject
    QCOMPARE(t->IndiceScansione(), 2);
    t->Confermato();
    QCOMPARE(t->bersaglio(0), QStringLiteral("Il gatto"));
    QCOMPARE(t->carta(0), QString());
    QCOMPARE(t->PartiInserite(), 1);
    QCOMPARE(m_esiti.giusti, (QList<bool>{false, true}));
    // A right card that doesn't finish the sentence emits a null string, not merely an empty one.
    // Whoever writes the report tells the two apart with isNull().
    QVERIFY(m_esiti.righe.last().isNull());
    // Next from the last column wraps to the first card still in play.
    QCOMPARE(t->IndiceScansione(), 0);

    t->successivo();
    // Column 2 is empty now that the subject is placed, so from column 0 the only other card in
    // play is the expansion in column 1.
    QCOMPARE(t->IndiceScansione(), 1);
    t->Confermato(); // the expansion while the predicate is to be filled
    QCOMPARE(m_esiti.righe.last(), QStringLiteral("    ** Errore **  sul divano -  predicato"));
    t->precedente();
    QCOMPARE(t->IndiceScansione(), 0);
    t->Confermato();
    QCOMPARE(t->PartiInserite(), 2);
    // The predicate left column 0, and the highlight goes by itself to the last card, the
    // expansion.
    QCOMPARE(t->IndiceScansione(), 1);
    t->successivo(); // one card left: the highlight stays on it
    QCOMPARE(t->IndiceScansione(), 1);
    t->precedente();
    QCOMPARE(t->IndiceScansione(), 1);
    t->Confermato();
    QVERIFY(t->completo());
    QVERIFY(!t->evidenziatoriVisibili());
    // In order: predicate tried too early, subject, expansion tried too early, predicate,
    // expansion.
    QCOMPARE(m_esiti.giusti, (QList<bool>{false, true, false, true, true}));
    QCOMPARE(m_esiti.righe.last(), QStringLiteral("Il gatto dorme sul divano"));
    QCOMPARE(t->completate(), QStringList{"Il gatto dorme sul divano"});
    // Three right answers for the sentence, no more.
    QCOMPARE(m_esiti.giusti.count(true), 3);
}

// With this order column and card have the same index, so the numbers below can be read as either.
// Both keys go round in a circle and pass over the columns whose card is already placed.
void tst_TurnoComponiEspansione::scansioneSuccessivoEPrecedenteGirano()
{
    // k = 1: every card under its own target.
    auto t = crea("Il gatto,dorme,sul divano\r\n", true, {0.0}, {0.0});
    t->successivo();
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 2);
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 0);
    t->precedente();
    QCOMPARE(t->IndiceScansione(), 2);
    // From column 2 round to column 0, so that the Confermato() below finds the subject
    // highlighted.
    t->successivo();
    t->Confermato(); // the subject: the highlight goes to the next card, the predicate
    QCOMPARE(t->IndiceScansione(), 1);
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 2);
    // From the rightmost card, Next goes to the leftmost still in play, skipping the placed one.
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 1);
    // From the leftmost still in play, Previous goes to the rightmost.
    t->precedente();
    QCOMPARE(t->IndiceScansione(), 2);
    t->precedente();
    QCOMPARE(t->IndiceScansione(), 1);
}

// In scanning one empty part is enough to keep a record out of the draw, and a part made only of
// blanks counts as empty.
void tst_TurnoComponiEspansione::scansioneNonEstraePartiVuote_data()
{
    QTest::addColumn<QByteArray>("cattiva");
    QTest::addRow("soggetto-vuoto") << QByteArray(",dorme,sul divano");
    QTest::addRow("predicato-di-spazi") << QByteArray("Il gatto,   ,sul divano");
    QTest::addRow("espansione-vuota") << QByteArray("Il gatto,dorme,");
    QTest::addRow("espansione-di-spazi") << QByteArray("Il gatto,dorme, ");
    QTest::addRow("tutte-vuote") << QByteArray(",,");
}

void tst_TurnoComponiEspansione::scansioneNonEstraePartiVuote()
{
    QFETCH(QByteArray, cattiva);
    // The playable record stands between two copies of the bad one, so both the first and the last
    // index of the list have to be refused.
    const QByteArray lista = cattiva + "\r\nLa mamma,prepara,la cena\r\n" + cattiva + "\r\n";
    for (int i = 0; i < 30; ++i) {
        init();
        // Over three records the first draw sweeps the whole list, then 0.1 and 0.8 point to the
        // bad records 0 and 2, and 0.5 to the good one.
        auto t = crea(lista, true, {i / 30.0, 0.1, 0.8, 0.5}, {0.0});
        QCOMPARE(t->indiceFrase(), 1);
        QCOMPARE(t->carta(0), QStringLiteral("La mamma"));
    }
}

// In the third row each record lacks a different part. With the mouse such records would be
// playable, and only a list of wholly empty ones leaves it without a sentence.
void tst_TurnoComponiEspansione::nessunaFrase_data()
{
    QTest::addColumn<QByteArray>("lista");
    QTest::addColumn<bool>("scansione");
    QTest::addRow("vuota-mouse") << QByteArray() << false;
    QTest::addRow("vuota-scansione") << QByteArray() << true;
    QTest::addRow("parti-vuote-scansione")
        << QByteArray(",dorme,sul divano\r\nIl gatto,,sul divano\r\nIl gatto,dorme,\r\n") << true;
    QTest::addRow("tutte-vuote-mouse") << QByteArray(",,\r\n") << false;
}

void tst_TurnoComponiEspansione::nessunaFrase()
{
    // With nothing to draw there is no draw, also where an earlier list had a record in play.
    QFETCH(QByteArray, lista);
    QFETCH(bool, scansione);
    // The turn is built here and not by crea(), because the same turn has to live through the
    // change of list.
    m_frasi = frasiDa("Vecchio,record,rimasto\r\nVecchio,record,rimasto\r\n"
                      "Vecchio,record,rimasto\r\n",
                      kCampi);
    // Over the three old records these draws give the indexes 0, 1 and 2. The new list may be
    // empty, so an index worked out for the old one must not be used again.
    m_casuale->impostaSequenza(Uso::Frase, {0.0, 0.5, 0.99});
    m_casuale->impostaSequenza(Uso::Posti, {0.0});
    TurnoComponiEspansione t(m_frasi, *m_casuale, scansione);
    connect(&t, &TurnoComponiEspansione::esito, this,
            [this](bool g, const QString &) { m_esiti.giusti << g; });
    t.NuovoTurno();
    QCOMPARE(t.indiceFrase(), 0);
    // The new list in place of it, as a change of list loads it, and its first turn.
    m_frasi = frasiDa(lista, kCampi);
    // The turn was built on m_frasi itself, so the assignment above has already changed the list
    // it plays. NuovoTurno() must follow it, as it leaves the turn without a sentence.
    t.NuovoTurno();
    QVERIFY(t.nessunaFrase());
    QVERIFY(!t.evidenziatoriVisibili());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(t.carta(i), QString());
    t.Confermato();
    t.successivo();
    t.precedente();
    t.passo();
    QVERIFY(!t.trascina(0, 0));
    QVERIFY(!t.completo());
    QVERIFY(m_esiti.giusti.isEmpty());
    // Not 0, the record of the earlier turn: -1 tells that no record is in play.
    QCOMPARE(t.indiceFrase(), -1);
}

void tst_TurnoComponiEspansione::dopoLUltimoPosto_data()
{
    QTest::addColumn<int>("azione"); // 0 Select, 1 Next, 2 Previous
    QTest::addRow("seleziona") << 0;
    QTest::addRow("successivo") << 1;
    QTest::addRow("precedente") << 2;
}

// Once the sentence is complete the automatic step and the keys part ways: passo() does nothing,
// so the pupil isn't carried on by the timer, while any key starts the next sentence.
void tst_TurnoComponiEspansione::dopoLUltimoPosto()
{
    QFETCH(int, azione);
    auto t =
        crea("Il gatto,dorme,sul divano\r\nLa mamma,prepara,la cena\r\n", true, {0.0, 0.6}, {0.0});
    // The cards lie in the order of the targets, and after each right one the highlight goes to
    // the next card, so three presses complete the sentence without moving.
    for (int i = 0; i < 3; ++i)
        t->Confermato();
    QVERIFY(t->completo());
    // The automatic step stands still.
    const qint16 indice = t->IndiceScansione();
    QSignalSpy iniziato(t.get(), &TurnoComponiEspansione::turnoIniziato);
    t->passo();
    t->passo();
    QVERIFY(t->completo());
    QCOMPARE(t->IndiceScansione(), indice);
    QCOMPARE(iniziato.count(), 0);
    // Select, Next or Previous put "avanti" out and start the next sentence.
    if (azione == 0)
        t->Confermato();
    else if (azione == 1)
        t->successivo();
    else
        t->precedente();
    // One turn for one key: Next and Previous only start the sentence and don't also move the
    // highlight, which stands on column 0.
    QCOMPARE(iniziato.count(), 1);
    QVERIFY(!t->completo());
    QVERIFY(t->evidenziatoriVisibili());
    QCOMPARE(t->IndiceScansione(), 0);
    QCOMPARE(t->PartiInserite(), 0);
    QCOMPARE(t->carta(0), QStringLiteral("La mamma"));
    // Only the three cards of the first sentence: the key that starts the turn is not an answer.
    QCOMPARE(m_esiti.giusti.size(), 3);
    // In play again, the step moves the highlight.
    t->passo();
    QCOMPARE(t->IndiceScansione(), 1);
}

// Two sentences are completed and a third turn is already in play when the list is emptied. The
// clearing must reach the kept sentences only, and tell of it once through cambiato.
void tst_TurnoComponiEspansione::azzeraSvuotaLeFrasi()
{
    auto t = crea("Il gatto,dorme,sul divano\r\n", false, {0.0}, {0.0});
    for (int turno = 0; turno < 2; ++turno) {
        for (int i = 0; i < 3; ++i)
            t->trascina(i, i);
        t->NuovoTurno();
    }
    QCOMPARE(t->completate().size(), 2);
    QSignalSpy cambiato(t.get(), &TurnoComponiEspansione::cambiato);
    t->azzeraCompletate();
    QVERIFY(t->completate().isEmpty());
    // A single signal for the whole clearing, not one for each sentence removed.
    QCOMPARE(cambiato.count(), 1);
    // The turn in play goes on.
    QVERIFY(t->trascina(0, 0));
    QCOMPARE(t->bersaglio(0), QStringLiteral("Il gatto"));
}

// One error and two sentences, played with the keys alone. Next brings the highlight to the
// predicate while the subject is wanted, which gives the error line, and Previous brings it back
// to the subject.
void tst_TurnoComponiEspansione::report()
{
    auto t =
        crea("Il gatto,dorme,sul divano\r\nLa mamma,prepara,la cena\r\n", true, {0.0, 0.6}, {0.0});
    RegistroReport r;
    r.scriviTitolo(TurnoComponiEspansione::titoloReport());
    // Each sentence gives two right answers with a null line before the one that carries its text.
    // Without the isNull() check those four would be added to the register too.
    connect(t.get(), &TurnoComponiEspansione::esito, this, [&r](bool, const QString &riga) {
        if (!riga.isNull())
            r.aggiungi(riga);
    });
    t->successivo();
    t->Confermato();
    t->precedente();
    for (int i = 0; i < 3; ++i)
        t->Confermato();
    // This press places nothing: it starts the second sentence, record 1, because 0.6 × 2 = 1.2.
    t->Confermato();
    for (int i = 0; i < 3; ++i)
        t->Confermato();
    QCOMPARE(r.testo(), QStringLiteral("      COMPONI SOGGETTO / PREDICATO / ESPANSIONE \r\n\r\n"
                                       "    ** Errore **  dorme - soggetto\r\n"
                                       "Il gatto dorme sul divano\r\nLa mamma prepara la cena"));
}

QTEST_GUILESS_MAIN(tst_TurnoComponiEspansione)
#include "tst_turnocomponiespansione.moc"
