/*
 * Checks the turn where one of thirteen question buttons answers the sentence shown: moves over
 * the grid, which records can be drawn, wrong and right answers, and the texts about records left
 * out. The grid rules are tested first through static functions, then through a turn in play.
 * crea() loads the list, scripts the draw, gathers the outcomes and starts the first turn. With
 * the mouse a wrong button can be clicked again, while in scanning it goes out of play and the
 * moves pass over it until the next turn.
 */
#include "core/casuale.h"
#include "core/colorecasuale.h"
#include "exercises/domande/turnodomande.h"
#include "frame/registroreport.h"
#include "helpers/frasi.h"

#include <QTest>

namespace {
using Mossa = TurnoDomande::Mossa;

// Two records: "Il gatto dorme / sul divano" answers "dove", "Luca gioca / con Marco" "con chi".
const QByteArray kLista = "Il gatto dorme,sul divano,dove\r\nLuca gioca,con Marco,con chi\r\n";

// The state of the buttons as raggiungi() takes it, true for a button in play. It lets the moves
// be tested without playing a turn into that state.
std::array<bool, TurnoDomande::kPulsanti> tutti(bool valore)
{
    std::array<bool, TurnoDomande::kPulsanti> a{};
    a.fill(valore);
    return a;
}
} // namespace

class tst_TurnoDomande : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void domandeEDidascalie();
    void passiDellaGriglia_data();
    void passiDellaGriglia();
    void colonneRestanoColonne();
    void mosseSenzaPulsantiInGioco_data();
    void mosseSenzaPulsantiInGioco();
    void domandeSconosciuteMaiEstratte_data();
    void domandeSconosciuteMaiEstratte();
    void avvisoDelleScartate_data();
    void avvisoDelleScartate();
    void listaVuota();
    void mouseDueErroriSulloStessoPulsante();
    void mouseCliccaDopoLaRispostaGiusta();
    void scansioneErroreTieneLaLuce();
    void scansioneColonnaFuoriGioco();
    void scansioneRispostaGiusta();
    void scansioneDodiciErrori();
    void nuovoTurnoRimetteTutto();
    void reportDopoUnErroreEUnaGiusta();
    void sfondoDelMouse();

  private:
    std::unique_ptr<TurnoDomande> crea(const QByteArray &lista, bool scansione,
                                       QVector<double> frasi = {0.0});
    std::unique_ptr<Casuale> m_casuale;
    QList<Frase> m_frasi;
    QList<bool> m_giusti;
    QStringList m_righe;
};

// The generator is replaced and the results emptied before every test function and data row, so
// the counts below concern that case alone.
void tst_TurnoDomande::init()
{
    m_casuale = std::make_unique<Casuale>();
    m_frasi.clear();
    m_giusti.clear();
    m_righe.clear();
}

// The columns are sentence, expansion and question. Unless a test gives other draws, the single
// 0.0 selects record 0, which in kLista is the one answered by "dove".
std::unique_ptr<TurnoDomande> tst_TurnoDomande::crea(const QByteArray &lista, bool scansione,
                                                     QVector<double> frasi)
{
    m_frasi = frasiDa(lista, {&Frase::frase, &Frase::espansione, &Frase::domanda});
    m_casuale->impostaSequenza(Uso::Frase, std::move(frasi));
    auto t = std::make_unique<TurnoDomande>(m_frasi, *m_casuale, scansione);
    connect(t.get(), &TurnoDomande::esito, this, [this](bool g, const QString &riga) {
        m_giusti << g;
        m_righe << riga;
    });
    t->NuovoTurno();
    return t;
}

// The other tests name buttons by index, so this order holds them up: 1 is "dove", 5 "con chi", 6
// "con cosa". The question mark belongs to the caption only, not to the question compared with the
// list.
void tst_TurnoDomande::domandeEDidascalie()
{
    auto t = crea(kLista, false);
    const QStringList attese = {"come",     "dove",     "quando", "chi",         "che cosa",
                                "con chi",  "con cosa", "di chi", "di che cosa", "per chi",
                                "per cosa", "a chi",    "da chi"};
    for (int i = 0; i < TurnoDomande::kPulsanti; ++i) {
        QCOMPARE(t->Domanda(i), attese.at(i));
        QCOMPARE(t->didascalia(i), attese.at(i) + u'?');
    }
}

// Thirteen buttons in four columns make three full rows, 0-3, 4-7 and 8-11, and button 12 alone
// under column 0. That column therefore has four places and the others three: Down from 8 goes to
// 12, but Down from 9 goes back to 1.
void tst_TurnoDomande::passiDellaGriglia_data()
{
    QTest::addColumn<int>("da");
    QTest::addColumn<int>("mossa");
    QTest::addColumn<int>("a");
    // The row's name gives the starting button and the move, so a failure shows which step went
    // wrong.
    const auto riga = [](int da, Mossa m, int a) {
        QTest::addRow("%d-%d", da, int(m)) << da << int(m) << a;
    };
    // Right and left through every button, wrapping at the ends.
    riga(3, Mossa::Destra, 4);
    riga(12, Mossa::Destra, 0);
    riga(0, Mossa::Sinistra, 12);
    riga(4, Mossa::Sinistra, 3);
    // Down and up within the column.
    riga(0, Mossa::Giu, 4);
    riga(7, Mossa::Giu, 11);
    riga(11, Mossa::Giu, 3);
    riga(8, Mossa::Giu, 12);
    riga(9, Mossa::Giu, 1);
    riga(10, Mossa::Giu, 2);
    riga(12, Mossa::Giu, 0);
    riga(0, Mossa::Su, 12);
    riga(1, Mossa::Su, 9);
    riga(2, Mossa::Su, 10);
    riga(3, Mossa::Su, 11);
    riga(12, Mossa::Su, 8);
    riga(4, Mossa::Su, 0);
}

void tst_TurnoDomande::passiDellaGriglia()
{
    QFETCH(int, da);
    QFETCH(int, mossa);
    QFETCH(int, a);
    QCOMPARE(TurnoDomande::passoGriglia(da, Mossa(mossa)), a);
}

// The remainder by the number of columns names the column, also for button 12, which gives 0 like
// 4 and 8. Going back by the opposite move proves that no two buttons lead to the same one.
void tst_TurnoDomande::colonneRestanoColonne()
{
    // From every button, up and down never leave its column and undo one another.
    for (int i = 0; i < TurnoDomande::kPulsanti; ++i) {
        const int giu = TurnoDomande::passoGriglia(i, Mossa::Giu);
        QCOMPARE(giu % TurnoDomande::kColonne, i % TurnoDomande::kColonne);
        QCOMPARE(TurnoDomande::passoGriglia(giu, Mossa::Su), i);
        QCOMPARE(TurnoDomande::passoGriglia(TurnoDomande::passoGriglia(i, Mossa::Destra),
                                            Mossa::Sinistra),
                 i);
    }
}

void tst_TurnoDomande::mosseSenzaPulsantiInGioco_data()
{
    QTest::addColumn<int>("mossa");
    QTest::addRow("destra") << int(Mossa::Destra);
    QTest::addRow("sinistra") << int(Mossa::Sinistra);
    QTest::addRow("giu") << int(Mossa::Giu);
    QTest::addRow("su") << int(Mossa::Su);
}

// raggiungi() repeats the step of the grid until it finds a button in play, and must give up after
// a full round, or with none in play it would never return.
void tst_TurnoDomande::mosseSenzaPulsantiInGioco()
{
    // All 13 out of play: the move returns at once and the highlight stays where it is.
    QFETCH(int, mossa);
    for (int i = 0; i < TurnoDomande::kPulsanti; ++i)
        QCOMPARE(TurnoDomande::raggiungi(i, Mossa(mossa), tutti(false)), i);
    // Only button 6 in play: right and left reach it from anywhere.
    auto soloSei = tutti(false);
    soloSei[6] = true;
    // From 11 Down passes 3 and 7 and comes back to 11. Button 6 is in the next column, so Up and
    // Down can't reach it and give back the start.
    if (Mossa(mossa) == Mossa::Destra || Mossa(mossa) == Mossa::Sinistra)
        QCOMPARE(TurnoDomande::raggiungi(11, Mossa(mossa), soloSei), 6);
    else
        QCOMPARE(TurnoDomande::raggiungi(11, Mossa(mossa), soloSei), 11);
}

// The question must match a button's text to the letter: a capital, a blank before or after, a
// question mark or a missing text is enough to leave the record out.
void tst_TurnoDomande::domandeSconosciuteMaiEstratte_data()
{
    QTest::addColumn<QByteArray>("lista");
    QTest::addColumn<int>("scartate");
    // Every draw value in turn lands on every record; only record 1 answers a button.
    QTest::addRow("maiuscola") << QByteArray("A,b,Dove\r\nC,d,dove\r\nE,f,Come\r\n") << 2;
    QTest::addRow("spazio-finale") << QByteArray("A,b,dove \r\nC,d,dove\r\nE,f, come\r\n") << 2;
    QTest::addRow("punto-di-domanda") << QByteArray("A,b,dove?\r\nC,d,dove\r\nE,f,come?\r\n") << 2;
    QTest::addRow("vuota") << QByteArray("A,b,\r\nC,d,dove\r\nE,f,quanto\r\n") << 2;
}

void tst_TurnoDomande::domandeSconosciuteMaiEstratte()
{
    QFETCH(QByteArray, lista);
    QFETCH(int, scartate);
    // Over three records these draws point in turn to 0, 1, 2, 0, 2 and 1, so the two records left
    // out are both aimed at, and more than once.
    auto t = crea(lista, false, {0.0, 0.4, 0.8, 0.1, 0.9, 0.5});
    QCOMPARE(t->frasiScartate(), scartate);
    for (int turno = 0; turno < 6; ++turno) {
        QCOMPARE(t->indiceFrase(), 1);
        QCOMPARE(t->espansione(), QStringLiteral("d"));
        t->NuovoTurno();
    }
    // None usable: no turn, the screen's notice.
    auto nessuna = crea("A,b,Dove\r\nC,d,Con chi\r\n", true);
    QVERIFY(nessuna->nessunaFrase());
    QCOMPARE(nessuna->frasiScartate(), 2);
    // Without a sentence Select and Next do nothing, whereas after a completed one they would
    // start a new turn.
    nessuna->Confermato();
    nessuna->successivo();
    QVERIFY(m_giusti.isEmpty());
}

void tst_TurnoDomande::avvisoDelleScartate_data()
{
    // What the teacher is told of the records left out: how many, why and the first of them;
    // in place of the exercise when they are all, in a notice at loading when only some.
    QTest::addColumn<QByteArray>("lista");
    QTest::addColumn<QString>("alPostoDellEsercizio");
    QTest::addColumn<QString>("alCaricamento");
    // The reason is the same in all the notices. The words around it change with the number of
    // records, singular or plural, and with whether any is left to play.
    const QString perche = QStringLiteral(
        " non è scritta esattamente come una delle 13 domande dei pulsanti (per esempio ha una "
        "lettera maiuscola, uno spazio in più, il punto di domanda, oppure manca).\n");
    const QString correggi = QStringLiteral("\nCorreggi la lista con l'editor delle liste.");
    QTest::addRow("tutte, una maiuscola e un errore")
        << QByteArray("Il gatto dorme,sul divano,Dove\r\nLuca gioca,con Marco,quanto\r\n")
        << QStringLiteral("Nessuna delle 2 frasi della lista in uso viene proposta: la loro "
                          "domanda") +
               perche +
               QStringLiteral("La prima è la frase 1: «Il gatto dorme sul divano», con la "
                              "domanda «Dove».") +
               correggi
        << QString();
    // A list of one record has its own wording, and a missing question is told as "senza domanda"
    // instead of being quoted empty.
    QTest::addRow("l'unica, senza domanda")
        << QByteArray("Il gatto dorme,sul divano,\r\n")
        << QStringLiteral("L'unica frase della lista in uso non viene proposta: la sua domanda") +
               perche +
               QStringLiteral("È la frase 1: «Il gatto dorme sul divano», senza domanda.") +
               correggi
        << QString();
    // Records are numbered from 1 for the teacher: the one at index 1 is "frase 2".
    QTest::addRow("una su tre")
        << QByteArray("A,b,dove\r\nC,d,Come\r\nE,f,come\r\n") << QString()
        << QStringLiteral("1 frase della lista in uso non viene proposta: la sua domanda") +
               perche + QStringLiteral("È la frase 2: «C d», con la domanda «Come».") + correggi;
    QTest::addRow("due su tre")
        << QByteArray("A,b,dove\r\nC,d,Come\r\nE,f,come?\r\n") << QString()
        << QStringLiteral("2 frasi della lista in uso non vengono proposte: la loro domanda") +
               perche + QStringLiteral("La prima è la frase 2: «C d», con la domanda «Come».") +
               correggi;
    QTest::addRow("nessuna scartata") << kLista << QString() << QString();
    // An empty list has no sentence either, but none was left out, so both texts stay empty.
    QTest::addRow("lista vuota") << QByteArray() << QString() << QString();
}

void tst_TurnoDomande::avvisoDelleScartate()
{
    QFETCH(QByteArray, lista);
    QFETCH(QString, alPostoDellEsercizio);
    QFETCH(QString, alCaricamento);
    auto t = crea(lista, true);
    // At most one of the two texts is filled: this one when no record can be played, the other
    // when some still can.
    QCOMPARE(t->avvisoNessunaFrase(), alPostoDellEsercizio);
    QCOMPARE(t->avvisoScartate(), alCaricamento);
}

void tst_TurnoDomande::listaVuota()
{
    // A turn of an earlier list, then an empty list in its place: with no record there is no
    // draw.
    auto t = crea(kLista, false);
    // The turn is still standing on record 0 when its list is emptied. The next turn has to drop
    // that index before anything reads a record.
    m_frasi.clear();
    t->NuovoTurno();
    QVERIFY(t->nessunaFrase());
    // With no record in play the text is empty and nothing is looked up in the list.
    QCOMPARE(t->fraseMinima(), QString());
    QVERIFY(!t->clic(1));
    QVERIFY(m_giusti.isEmpty());
}

// With the mouse a wrong button turns red but stays in play, so the same mistake made twice counts
// twice and writes two lines.
void tst_TurnoDomande::mouseDueErroriSulloStessoPulsante()
{
    auto t = crea(kLista, false); // record 0: "dove"
    QVERIFY(t->clic(0));
    QVERIFY(t->clic(0));
    QCOMPARE(m_giusti, QList<bool>({false, false}));
    QCOMPARE(m_righe, QStringList({"    **** come?", "    **** come?"}));
    QCOMPARE(t->risposta(0), TurnoDomande::Risposta::Sbagliata);
    QVERIFY(t->abilitato(0));
    QVERIFY(!t->completo());

    QVERIFY(t->clic(1));
    QCOMPARE(m_giusti.last(), true);
    // The line joins sentence, expansion and caption. It is the caption that brings the question
    // mark, as the list holds "dove" without it.
    QCOMPARE(m_righe.last(), QStringLiteral("Il gatto dorme sul divano - dove?"));
    QCOMPARE(t->risposta(1), TurnoDomande::Risposta::Giusta);
    // Still red until "avanti".
    QCOMPARE(t->risposta(0), TurnoDomande::Risposta::Sbagliata);
    QVERIFY(t->completo());
    for (int i = 0; i < TurnoDomande::kPulsanti; ++i)
        QVERIFY(!t->abilitato(i));
}

void tst_TurnoDomande::mouseCliccaDopoLaRispostaGiusta()
{
    auto t = crea(kLista, false);
    t->clic(1);
    // False means that the click was not taken. Neither the right button again nor an untouched
    // one adds an outcome after the end.
    QVERIFY(!t->clic(1));
    QVERIFY(!t->clic(5));
    QCOMPARE(m_giusti.size(), 1);
    // The mouse screen has no scanning: keys move nothing.
    t->successivo();
    t->Confermato();
    QVERIFY(t->completo());
}

// In scanning a wrong button leaves play at once but keeps the highlight, so the pupil doesn't
// lose the place. It stays visible, and only a move takes the highlight away from it.
void tst_TurnoDomande::scansioneErroreTieneLaLuce()
{
    auto t = crea(kLista, true); // "dove"
    QCOMPARE(t->IndiceScansione(), 0);
    QCOMPARE(t->evidenziato(), 0);
    t->Confermato(); // "come?"
    QCOMPARE(m_righe, QStringList({"    **** come?"}));
    QVERIFY(!t->abilitato(0));
    QVERIFY(t->visibile(0));
    // Out of play but still highlighted, until the next move.
    QCOMPARE(t->evidenziato(), 0);
    // A second Select on it counts nothing.
    t->Confermato();
    QCOMPARE(m_giusti.size(), 1);
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 1);
    // No later move of the turn lands on it.
    t->precedente();
    // From 1 Previous would reach 0, which is out of play, and goes on to 12. In the same way Down
    // from 12 passes 0 and reaches 4, and Up from 4 passes 0 and reaches 12.
    QCOMPARE(t->IndiceScansione(), 12);
    t->giu();
    QCOMPARE(t->IndiceScansione(), 4);
    t->su();
    QCOMPARE(t->IndiceScansione(), 12);
}

void tst_TurnoDomande::scansioneColonnaFuoriGioco()
{
    // "come" answers; buttons 1, 5 and 9 of the second column answered wrongly.
    auto t = crea("Marta canta,con gioia,come\r\n", true);
    for (int i : {1, 5, 9}) {
        // At most one full round of Next, so a button that is never reached ends the search and
        // fails the check below instead of hanging the test.
        for (int passi = 0; passi < TurnoDomande::kPulsanti && t->IndiceScansione() != i; ++passi)
            t->successivo();
        t->Confermato();
        QVERIFY(!t->abilitato(i));
    }
    QCOMPARE(t->IndiceScansione(), 9);
    // Down from 9 meets 1 and 5, both out of play, and comes round to 9, itself out of play: the
    // highlight stays. The way out is sideways, where Next finds 10.
    t->giu();
    QCOMPARE(t->IndiceScansione(), 9);
    t->su();
    QCOMPARE(t->IndiceScansione(), 9);
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 10);
}

void tst_TurnoDomande::scansioneRispostaGiusta()
{
    auto t = crea(kLista, true);
    t->successivo();
    t->Confermato(); // "dove?"
    QVERIFY(t->completo());
    QCOMPARE(m_righe.last(), QStringLiteral("Il gatto dorme sul divano - dove?"));
    // After the right answer the other buttons disappear, and the one that answers stays alone
    // beside the sentence.
    for (int i = 0; i < TurnoDomande::kPulsanti; ++i)
        QCOMPARE(t->visibile(i), i == 1);
    // No button is shown highlighted, yet IndiceScansione() keeps its value 1: the two must not be
    // taken for one another once the turn is complete.
    QCOMPARE(t->evidenziato(), -1);
    // The automatic step stands still.
    t->passo();
    QVERIFY(t->completo());
    QCOMPARE(t->IndiceScansione(), 1);
    // Any key's move or Select starts the next turn.
    t->giu();
    QVERIFY(!t->completo());
    // Down starts the turn and isn't also carried out as a move: the highlight is on 0, not on 4.
    QCOMPARE(t->IndiceScansione(), 0);
    for (int i = 0; i < TurnoDomande::kPulsanti; ++i)
        QVERIFY(t->visibile(i) && t->abilitato(i));
}

// Going once round with Next, every button but 5 is answered wrongly, which makes twelve errors.
// The thirteenth Next starts from 12 and runs on to 5, the last one in play.
void tst_TurnoDomande::scansioneDodiciErrori()
{
    // Every wrong button out of play: every move from anywhere lands on the right one.
    auto t = crea("Marta canta,con gioia,con chi\r\n", true);
    for (int i = 0; i < TurnoDomande::kPulsanti; ++i) {
        QCOMPARE(t->IndiceScansione(), i);
        if (i != 5)
            t->Confermato();
        // While buttons ahead are still in play this moves by one, which is why the index matches
        // i at the start of each pass.
        t->successivo();
    }
    QCOMPARE(m_giusti, QList<bool>(12, false));
    QCOMPARE(t->IndiceScansione(), 5);
    t->passo();
    QCOMPARE(t->IndiceScansione(), 5);
    t->precedente();
    QCOMPARE(t->IndiceScansione(), 5);
    // Down from 5 passes 9 and 1, both out of play, and comes round to 5.
    t->giu();
    QCOMPARE(t->IndiceScansione(), 5);
    t->Confermato();
    QVERIFY(t->completo());
}

// The mouse turn leaves a red and a right button behind, the scanning one a disabled button and
// hidden ones. NuovoTurno() has to undo both kinds, even when called directly and not through a
// key.
void tst_TurnoDomande::nuovoTurnoRimetteTutto()
{
    // A new turn, as after a change of list, starts whole whatever the last one left.
    auto m = crea(kLista, false);
    m->clic(0);
    m->clic(1);
    m->NuovoTurno();
    QVERIFY(!m->completo());
    for (int i = 0; i < TurnoDomande::kPulsanti; ++i) {
        QVERIFY(m->abilitato(i));
        QCOMPARE(m->risposta(i), TurnoDomande::Risposta::Nessuna);
    }
    auto s = crea(kLista, true);
    s->Confermato();
    s->successivo();
    s->Confermato();
    QVERIFY(s->completo());
    s->NuovoTurno();
    QVERIFY(!s->completo());
    QCOMPARE(s->evidenziato(), 0);
    for (int i = 0; i < TurnoDomande::kPulsanti; ++i)
        QVERIFY(s->visibile(i) && s->abilitato(i));
}

// The draw 0.6 over two records gives record 1, since 0.6 × 2 = 1.2. Button 6 is "con cosa",
// wrong, and button 5 is "con chi", right.
void tst_TurnoDomande::reportDopoUnErroreEUnaGiusta()
{
    auto t = crea(kLista, false, {0.6}); // record 1: "con chi"
    RegistroReport r;
    r.scriviTitolo(QStringLiteral("      A QUALE DOMANDA RISPONDE L'ESPANSIONE? "));
    // Every outcome of this turn has a line, the right answer included, so no check for a null
    // string is needed here.
    connect(t.get(), &TurnoDomande::esito, this,
            [&r](bool, const QString &riga) { r.aggiungi(riga); });
    t->clic(6);
    t->clic(5);
    QCOMPARE(r.testo(), QStringLiteral("      A QUALE DOMANDA RISPONDE L'ESPANSIONE? \r\n\r\n"
                                       "    **** con cosa?\r\nLuca gioca con Marco - con chi?"));
}

// The first colour is drawn when crea() starts the first turn, so the sequence must be set before
// it. The second, 15 / 18, gives entry 15 only at the next turn: the click in between draws none.
void tst_TurnoDomande::sfondoDelMouse()
{
    m_casuale->impostaSequenza(Uso::Colore, {0.0, 15.0 / 18});
    auto t = crea(kLista, false);
    QCOMPARE(t->sfondo(), kTabellaColori[0]);
    t->clic(1);
    t->NuovoTurno();
    QCOMPARE(t->sfondo(), kTabellaColori[15]);
}

// Starts the tests with a QCoreApplication, which is enough as long as they create no windows or
// widgets.
QTEST_GUILESS_MAIN(tst_TurnoDomande)
#include "tst_turnodomande.moc"
