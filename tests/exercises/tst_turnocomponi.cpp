/*
 * Plays the two-card turn without a window: scripted draws fix which record comes up and where the
 * cards lie, and the tests then drag cards or press the scanning keys and compare targets,
 * highlight and report lines. crea() loads the list and the draws, collects the outcomes in
 * m_esiti and starts the first turn, so a test receives a turn already in play. The rules passed
 * to it choose mouse or scanning, the target on the left and whether the two fields are swapped.
 * init() has to run before crea(), since crea() uses the generator that init() makes.
 */
#include "core/casuale.h"
#include "exercises/componisoggettopredicato/turnocomponi.h"
#include "frame/registroreport.h"
#include "helpers/frasi.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// The two lists grow together, one entry per outcome, so the same index in both speaks of the same
// answer.
struct Esiti {
    QList<bool> giusti;
    QStringList righe;
};

// sinistro is the index of the target standing on the left: with 1, target 0 moves to the right
// side. It moves places only, while scambiati changes which column of the list fills which card.
RegoleComponi regole(bool scansione, int sinistro, bool scambiati, const char *titolo = "      T ")
{
    RegoleComponi r;
    r.titoloReport = QString::fromLatin1(titolo);
    r.scansione = scansione;
    r.bersaglioSinistro = sinistro;
    r.campiScambiati = scambiati;
    return r;
}
} // namespace

class tst_TurnoComponi : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void mouseErroreEPoiGiuste();
    void ordineIndifferenteConIlMouse();
    void scansioneManuale();
    void scansioneAvantiSaltaCarteVuote();
    void predicatoVuotoConIlMouse();
    void predicatoVuotoInScansione();
    void form2Mouse();
    void form2sCampiScambiati();
    void form2sNonEstraeSenzaPredicato();
    void nessunaFrase_data();
    void nessunaFrase();
    void estrazioneCheNonTrovaMai();
    void reportDopoUnErroreEDueTurni();
    void posti_data();
    void posti();

  private:
    std::unique_ptr<TurnoComponi> crea(const QByteArray &lista, RegoleComponi r,
                                       QVector<double> sequenza);
    std::unique_ptr<Casuale> m_casuale;
    QList<Frase> m_frasi;
    Esiti m_esiti;
};

// Qt Test runs this before every test function and every data row, so no draw or outcome passes
// from one to the next. form2sNonEstraeSenzaPredicato also calls it by hand for its own passes.
void tst_TurnoComponi::init()
{
    m_casuale = std::make_unique<Casuale>();
    m_esiti = {};
}

// The draws are used in order: the first chooses the record, the next shuffles the cards. They
// must be loaded, and esito connected, before NuovoTurno(), which starts using them.
std::unique_ptr<TurnoComponi> tst_TurnoComponi::crea(const QByteArray &lista, RegoleComponi r,
                                                     QVector<double> sequenza)
{
    CampiFrase campi = {&Frase::soggetto, &Frase::predicato};
    // With the swap, the first column of the list goes to predicato and the second to soggetto:
    // "Il cane,abbaia" puts "abbaia" on card 0.
    if (r.campiScambiati)
        std::swap(campi[0], campi[1]);
    m_frasi = frasiDa(lista, campi);
    m_casuale->impostaSequenza(std::move(sequenza));
    auto t = std::make_unique<TurnoComponi>(m_frasi, *m_casuale, r);
    connect(t.get(), &TurnoComponi::esito, this, [this](bool g, const QString &riga) {
        m_esiti.giusti << g;
        m_esiti.righe << riga;
    });
    t->NuovoTurno();
    return t;
}

void tst_TurnoComponi::mouseErroreEPoiGiuste()
{
    // Record 0; the shuffle draw 0.7 gives 1: each card under its own target.
    auto t = crea("Il cane,abbaia\r\n", regole(false, 0, false), {0.0, 0.7});
    QSignalSpy completo(t.get(), &TurnoComponi::turnoCompleto);
    QCOMPARE(t->carta(0), QStringLiteral("Il cane"));
    QCOMPARE(t->carta(1), QStringLiteral("abbaia"));
    QCOMPARE(t->latoCarta(0), 0);

    // True means that the drop was taken and judged, not that it was right: card 1 on target 0 is
    // an error, and the card stays draggable.
    QVERIFY(t->trascina(1, 0));
    QCOMPARE(m_esiti.giusti, QList<bool>{false});
    QCOMPARE(m_esiti.righe, QStringList{"    *** Errore "});
    QCOMPARE(t->carta(1), QStringLiteral("abbaia"));
    QVERIFY(!t->posta(1));

    QVERIFY(t->trascina(1, 1));
    QCOMPARE(t->bersaglio(1), QStringLiteral("abbaia"));
    QCOMPARE(t->carta(1), QString());
    QVERIFY(t->posta(1));
    // Still only the error: a right card that leaves the sentence unfinished emits no outcome. The
    // right one comes with the last card.
    QCOMPARE(m_esiti.giusti.size(), 1);
    QCOMPARE(completo.count(), 0);
    // A placed card can no longer be dragged.
    QVERIFY(!t->trascina(1, 0));

    QVERIFY(t->trascina(0, 0));
    QCOMPARE(completo.count(), 1);
    QVERIFY(t->completo());
    QCOMPARE(m_esiti.giusti, (QList<bool>{false, true}));
    QCOMPARE(m_esiti.righe.last(), QStringLiteral("Il cane abbaia"));
}

// The draw 0.1 crosses the cards, and the subject is placed first, the reverse of the test above.
// trascina() takes the indexes of card and target, so the sides don't matter to it.
void tst_TurnoComponi::ordineIndifferenteConIlMouse()
{
    auto t = crea("Il cane,abbaia\r\n", regole(false, 0, false), {0.0, 0.1});
    QVERIFY(t->trascina(0, 0));
    QVERIFY(!t->completo());
    QVERIFY(t->trascina(1, 1));
    QVERIFY(t->completo());
    QCOMPARE(m_esiti.giusti, QList<bool>{true});
}

// In scanning the targets are filled in index order: bandaAccesa() goes from 0 to 1 and then to -1
// once the sentence is complete. Confermato() tries the highlighted card on the lit target.
void tst_TurnoComponi::scansioneManuale()
{
    // The shuffle draw 0.2 gives 0: the subject card on the right, the highlight on the left card.
    auto t = crea("Il cane,abbaia\r\n", regole(true, 0, false), {0.0, 0.2});
    QCOMPARE(t->latoCarta(0), 1);
    QCOMPARE(t->IndiceScansione(), 1);
    QCOMPARE(t->bandaAccesa(), 0);
    QVERIFY(t->evidenziatoreVisibile());

    t->Confermato(); // the predicate while the subject is to be placed
    QCOMPARE(m_esiti.righe, QStringList{"    *** Errore "});
    QCOMPARE(t->PartiInserite(), 0);

    t->successivo();
    QCOMPARE(t->IndiceScansione(), 0);
    t->Confermato();
    QCOMPARE(t->bersaglio(0), QStringLiteral("Il cane"));
    QCOMPARE(t->PartiInserite(), 1);
    QCOMPARE(t->bandaAccesa(), 1);
    QCOMPARE(t->IndiceScansione(), 1);

    t->successivo(); // nothing once a card is placed
    QCOMPARE(t->IndiceScansione(), 1);
    t->Confermato();
    QVERIFY(t->completo());
    QVERIFY(!t->evidenziatoreVisibile());
    QCOMPARE(t->bandaAccesa(), -1);
    QCOMPARE(m_esiti.righe.last(), QStringLiteral("Il cane abbaia"));

    QSignalSpy iniziato(t.get(), &TurnoComponi::turnoIniziato);
    t->Confermato(); // "avanti" is lit: a new turn
    QCOMPARE(iniziato.count(), 1);
    QVERIFY(!t->completo());
    QCOMPARE(t->PartiInserite(), 0);
    // Still the error and the completed sentence: the Confermato() that starts a new turn is not
    // counted as an answer.
    QCOMPARE(m_esiti.giusti.size(), 2);
}

void tst_TurnoComponi::scansioneAvantiSaltaCarteVuote()
{
    // The predicate is empty: Next has nowhere to go from the subject.
    auto t = crea("Il cane,\r\n", regole(true, 0, false), {0.0, 0.7});
    QCOMPARE(t->IndiceScansione(), 0);
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 0);
}

// An empty predicate counts as placed from the start, so one drop completes the sentence. The line
// keeps the blank that joins the parts, hence "Il cane " with a blank at its end.
void tst_TurnoComponi::predicatoVuotoConIlMouse()
{
    auto t = crea("Il cane,\r\n", regole(false, 0, false), {0.0, 0.7});
    QVERIFY(t->posta(1));
    QVERIFY(!t->posta(0));
    QVERIFY(t->trascina(0, 0));
    QVERIFY(t->completo());
    QCOMPARE(m_esiti.righe, QStringList{"Il cane "});
}

// Unlike with the mouse, the empty predicate still takes its own Confermato(): after the subject
// the highlight moves onto card 1, and only the second press completes the turn.
void tst_TurnoComponi::predicatoVuotoInScansione()
{
    auto t = crea("Il cane,\r\n", regole(true, 0, false), {0.0, 0.7});
    t->Confermato();
    QCOMPARE(t->IndiceScansione(), 1);
    t->Confermato();
    QVERIFY(t->completo());
    QCOMPARE(m_esiti.righe, QStringList{"Il cane "});
}

// The draw 0.7 puts each card under its own target, so with the targets reversed card 0 lies on
// the right too. The report line reads from left to right, which gives "abbaia Il cane".
void tst_TurnoComponi::form2Mouse()
{
    // Target 0 (the subject) stands on the right, target 1 (the predicate) on the left.
    auto t = crea("Il cane,abbaia\r\n", regole(false, 1, false), {0.0, 0.7});
    QCOMPARE(t->latoBersaglio(0), 1);
    QCOMPARE(t->latoCarta(0), 1);
    QCOMPARE(t->latoCarta(1), 0);
    QVERIFY(t->trascina(0, 1)); // the subject on the left target
    QCOMPARE(m_esiti.righe, QStringList{"    *** Errore "});
    QVERIFY(t->trascina(1, 1));
    QVERIFY(t->trascina(0, 0));
    QCOMPARE(m_esiti.righe.last(), QStringLiteral("abbaia Il cane"));
}

// The fields are swapped but the targets are not: target 0 stands on the left and wants card 0,
// which now holds the predicate's text.
void tst_TurnoComponi::form2sCampiScambiati()
{
    auto t = crea("Il cane,abbaia\r\n", regole(true, 0, true), {0.0, 0.7});
    QCOMPARE(m_frasi.at(0).predicato, QStringLiteral("Il cane"));
    QCOMPARE(m_frasi.at(0).soggetto, QStringLiteral("abbaia"));
    QCOMPARE(t->carta(0), QStringLiteral("abbaia"));
    QCOMPARE(t->IndiceScansione(), 0);
    t->successivo();
    t->Confermato(); // the subject while the predicate is to be placed
    QCOMPARE(m_esiti.righe, QStringList{"    *** Errore "});
    t->successivo();
    t->Confermato();
    QCOMPARE(t->bersaglio(0), QStringLiteral("abbaia"));
    QCOMPARE(t->bandaAccesa(), 1);
    QCOMPARE(t->IndiceScansione(), 1);
    t->Confermato();
    QCOMPARE(m_esiti.righe.last(), QStringLiteral("abbaia Il cane"));
}

// After the swap, the empty second column of record 0 lands on card 0, and a record with that card
// empty must not be drawn. The twenty values of v run from 0 to 0.95: those below 0.5 point to
// record 0, the others to record 1, and the answer has to be 1 for them all.
void tst_TurnoComponi::form2sNonEstraeSenzaPredicato()
{
    const QByteArray lista = "Il cane,\r\nLa mamma,cucina\r\n";
    for (int i = 0; i < 20; ++i) {
        // The turn of the previous pass is already destroyed here, so replacing the generator
        // leaves no turn behind that was built on the old one.
        init();
        const double v = i / 20.0;
        auto t = crea(lista, regole(true, 0, true), {v, 0.3, 0.9, 0.6});
        QCOMPARE(t->indiceFrase(), 1);
        QCOMPARE(t->carta(0), QStringLiteral("cucina"));
    }
    // The mouse screen of the same exercise may draw it.
    init();
    // Without the swap "Il cane" fills card 0 and only card 1 is empty, which the draw allows.
    auto m = crea(lista, regole(false, 1, false), {0.0, 0.6});
    QCOMPARE(m->indiceFrase(), 0);
}

// In every row card 0 would be empty or there is no record at all. The last row is unplayable only
// because of the swap, which brings the empty second column onto card 0.
void tst_TurnoComponi::nessunaFrase_data()
{
    QTest::addColumn<QByteArray>("lista");
    QTest::addColumn<bool>("scambiati");
    QTest::addRow("vuota") << QByteArray() << false;
    QTest::addRow("soggetti-vuoti") << QByteArray(",abbaia\r\n,corre\r\n") << false;
    QTest::addRow("predicati-vuoti-form2s") << QByteArray("Il cane,\r\nIl gatto,\r\n") << true;
}

void tst_TurnoComponi::nessunaFrase()
{
    QFETCH(QByteArray, lista);
    QFETCH(bool, scambiati);
    auto t = crea(lista, regole(true, 0, scambiati), {0.0});
    QVERIFY(t->nessunaFrase());
    QCOMPARE(t->carta(0), QString());
    QVERIFY(!t->evidenziatoreVisibile());
    t->Confermato();
    t->successivo();
    QVERIFY(m_esiti.giusti.isEmpty());
    auto m = crea(lista, regole(false, 0, scambiati), {0.0});
    QVERIFY(!m->trascina(0, 0));
}

void tst_TurnoComponi::estrazioneCheNonTrovaMai()
{
    // A generator that always lands on the empty record: the draw still ends.
    auto t = crea(",abbaia\r\nIl gatto,dorme\r\n", regole(false, 0, false), {0.0});
    QVERIFY(!t->nessunaFrase());
    QCOMPARE(t->indiceFrase(), 1);
}

// Two draws for each turn: 0.0 takes record 0 and 0.6 takes record 1 (0.6 × 2 = 1.2), while both
// 0.7 leave the cards under their own targets.
void tst_TurnoComponi::reportDopoUnErroreEDueTurni()
{
    auto t = crea("Il cane,abbaia\r\nLa mamma,cucina\r\n", regole(false, 0, false),
                  {0.0, 0.7, 0.6, 0.7});
    RegistroReport r;
    r.scriviTitolo(QStringLiteral("      COMPONI SOGGETTO E PREDICATO "));
    // Connected once crea() has returned, so the register receives what the drops below emit,
    // beside the collector that crea() connected.
    connect(t.get(), &TurnoComponi::esito, this,
            [&r](bool, const QString &riga) { r.aggiungi(riga); });
    t->trascina(1, 0);
    t->trascina(0, 0);
    t->trascina(1, 1);
    t->NuovoTurno();
    t->trascina(0, 0);
    t->trascina(1, 1);
    QCOMPARE(r.testo(),
             QStringLiteral("      COMPONI SOGGETTO E PREDICATO \r\n\r\n    *** Errore \r\n"
                            "Il cane abbaia\r\nLa mamma cucina"));
}

// The border is at 0.5: 0.5 × 2 gives 1 and each card lies under its own target, 0.49 × 2 gives 0
// and the cards are crossed. With target 1 on the left the same draw therefore puts card 0 on the
// opposite side.
void tst_TurnoComponi::posti_data()
{
    QTest::addColumn<int>("sinistro");
    QTest::addColumn<double>("estrazione");
    QTest::addColumn<int>("latoCarta0");
    QTest::addColumn<int>("indice");
    QTest::addRow("form1-uno") << 0 << 0.5 << 0 << 0;
    QTest::addRow("form1-zero") << 0 << 0.49 << 1 << 1;
    QTest::addRow("form2-uno") << 1 << 0.5 << 1 << 1;
    QTest::addRow("form2-zero") << 1 << 0.0 << 0 << 0;
}

void tst_TurnoComponi::posti()
{
    QFETCH(int, sinistro);
    QFETCH(double, estrazione);
    auto t = crea("Il cane,abbaia\r\n", regole(true, sinistro, false), {0.0, estrazione});
    QTEST(t->latoCarta(0), "latoCarta0");
    QCOMPARE(t->latoCarta(1), 1 - t->latoCarta(0));
    // The highlight starts on the card at the left.
    QTEST(int(t->IndiceScansione()), "indice");
    // IndiceScansione() is the index of a card here, not of a place, so its side has to be looked
    // up through latoCarta().
    QCOMPARE(t->latoCarta(t->IndiceScansione()), 0);
}

QTEST_GUILESS_MAIN(tst_TurnoComponi)
#include "tst_turnocomponi.moc"
