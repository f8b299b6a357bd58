/*
 * Checks a turn in which the words of a sentence are dealt onto buttons and put back in order,
 * with the mouse or by moving a highlight over the choices. A test builds its turn through one
 * helper, which fixes the random draws, records the verdicts the turn signals and starts the first
 * deal. The test then presses buttons or steps the highlight and compares the sentence built, the
 * choice highlighted and the verdicts. Because the draws are fixed, button numbers in the tests
 * can be worked out by hand. The options for taking back a word and for group scanning are read
 * when the turn is built, so a test sets them before that.
 */
#include "core/casuale.h"
#include "exercises/ordineparole/turnoordine.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace {
using Scelta = TurnoOrdine::Scelta;

// Verdicts of the current turn object, oldest first. The two lists grow together, so the same
// index in both belongs to the same check. They span successive turns until the next reset.
struct Esiti {
    QList<bool> giusti;
    QStringList righe;
};

// Sorts a copy, so two lists can be compared as bags of words: order is ignored, but a word
// missing or dealt twice still shows.
QStringList ordinate(QStringList l)
{
    std::sort(l.begin(), l.end());
    return l;
}

// The draws that deal every word in the order of the sentence, or the other way round.
const QVector<double> kInOrdine{0.0};
// One value serves a whole deal, however many words it has. With five words 0.0 leaves word i on
// button i, while 0.999 puts word i on button 4 - i.
const QVector<double> kAlContrario{0.999};
} // namespace

// Qt Test runs the private slots as tests, except init(), which comes before each test and each
// data row, and the _data() slots, which supply the rows of the test whose name they share.
class tst_TurnoOrdine : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void dividiParole_data();
    void dividiParole();
    void distribuzione_data();
    void distribuzione();
    void ordineGiusto();
    void dueParoleScambiate();
    void parolaRipetuta_data();
    void parolaRipetuta();
    void trediciParoleContanoLePrimeDodici();
    void confermaConUnaParolaMancante();
    void ricominciaDopoTreParole();
    void scansioneSaltaLeParoleUsate();
    void dodiciParoleERicomincia_data();
    void dodiciParoleERicomincia();
    void indietroDallaPrimaParola();
    void confermaDopoLUltimaParola();
    void giustoConLaTastiera();
    void sbagliatoConLaTastiera();
    void ultimaParolaColMouseInTastiera();
    void ricominciaATurnoCompleto_data();
    void ricominciaATurnoCompleto();
    void frasiVuoteSaltate();
    void nessunaFrase_data();
    void nessunaFrase();
    void nuovoTurnoRiapreLaConferma_data();
    void nuovoTurnoRiapreLaConferma();
    void togliUltimaParola_data();
    void togliUltimaParola();
    void togliSpentoNonFaNulla_data();
    void togliSpentoNonFaNulla();
    void togliNellaScansione();
    void togliDopoUnErrore();
    void togliNeiGruppi();
    void togliNeiGruppiConUscita();

  private:
    // Builds and starts a turn, owned by m_turno: the pointer is valid until the next crea() or
    // init(). "posti" are the draws that deal the words, "frase" those that choose the sentence.
    TurnoOrdine *crea(const QStringList &frasi, bool tastiera, QVector<double> posti,
                      QVector<double> frase = {0.0});
    // Places the words on the buttons in the order of the sentence.
    void componi(TurnoOrdine *t, int quante = -1);
    // Finds the button by its text because the deal may have put the word anywhere; -1 when no
    // enabled button shows it.
    int bottoneDi(TurnoOrdine *t, const QString &parola) const;

    // "Togli l'ultima parola", and group scanning with so many words a row (0: none), for the
    // turns crea() makes.
    bool m_togli = false;
    int m_parolePerRiga = 0;
    // Passed on only together with group scanning, so it has no effect while m_parolePerRiga is 0.
    bool m_uscita = false;
    // Declared before m_turno so that it is destroyed after it: the turn goes on drawing from this
    // object at later deals.
    std::unique_ptr<Casuale> m_casuale;
    std::unique_ptr<TurnoOrdine> m_turno;
    QList<Frase> m_frasi;
    Esiti m_esiti;
};

// The old turn goes first, since it draws from the Casuale replaced on the next line. The options
// return to off so that a test which sets them does not change the one after it.
void tst_TurnoOrdine::init()
{
    m_turno.reset();
    m_casuale = std::make_unique<Casuale>();
    m_frasi.clear();
    m_esiti = {};
    m_togli = false;
    m_parolePerRiga = 0;
    m_uscita = false;
}

TurnoOrdine *tst_TurnoOrdine::crea(const QStringList &frasi, bool tastiera, QVector<double> posti,
                                   QVector<double> frase)
{
    // Cleared here too, so that a second crea() in the same test would not add to the first one's
    // sentences.
    m_frasi.clear();
    for (const QString &f : frasi)
        m_frasi.emplace_back().frase = f;
    // Both sequences must be in place before NuovoTurno(), which chooses the sentence and deals
    // the words. Setting one later affects only the draws still to come.
    m_casuale->impostaSequenza(Uso::Frase, std::move(frase));
    m_casuale->impostaSequenza(Uso::Posti, std::move(posti));
    m_turno = std::make_unique<TurnoOrdine>(m_frasi, *m_casuale, tastiera);
    // Connected before the turn starts, so no verdict is missed. The connection ends with the
    // turn, and the lambda writes into this test object, which outlives it.
    connect(m_turno.get(), &TurnoOrdine::esito, this, [this](bool g, const QString &riga) {
        m_esiti.giusti << g;
        m_esiti.righe << riga;
    });
    // The options come before NuovoTurno(), so that the first deal and its highlight already
    // follow them.
    m_turno->impostaTogli(m_togli);
    if (m_parolePerRiga > 0)
        m_turno->impostaGruppi(true, m_parolePerRiga, m_uscita);
    m_turno->NuovoTurno();
    return m_turno.get();
}

int tst_TurnoOrdine::bottoneDi(TurnoOrdine *t, const QString &parola) const
{
    // Placed words are left out, because their buttons are disabled and blank. When a word occurs
    // twice the lowest enabled button wins, so placing "il" a second time finds the other button.
    for (int i = 0; i < kMassimoParole; ++i)
        if (t->abilitato(i) && t->didascalia(i) == parola)
            return i;
    return -1;
}

// Places the first "quante" words; a negative number means the whole sentence and 0 places
// nothing. It starts from word 0 at each call, so it cannot carry on a sentence already begun.
// "quante" must not exceed the number of words. A failed QVERIFY returns from this helper alone:
// the calling test is marked as failed but goes on.
void tst_TurnoOrdine::componi(TurnoOrdine *t, int quante)
{
    const QStringList parole = t->Parole();
    if (quante < 0)
        quante = int(parole.size());
    for (int j = 0; j < quante; ++j)
        QVERIFY(t->UsaBottone(bottoneDi(t, parole.at(j))));
}

// Covers what counts as a word: runs of blanks and tabs separate words, blanks at the ends add no
// empty word, and punctuation stays attached to its word.
void tst_TurnoOrdine::dividiParole_data()
{
    QTest::addColumn<QString>("frase");
    QTest::addColumn<QStringList>("parole");
    QTest::addRow("cinque") << "Il cane mangia la pappa"
                            << QStringList{"Il", "cane", "mangia", "la", "pappa"};
    QTest::addRow("punteggiatura") << "Il cane abbaia." << QStringList{"Il", "cane", "abbaia."};
    QTest::addRow("una-lettera-in-fondo")
        << "Luca e Marco giocano a" << QStringList{"Luca", "e", "Marco", "giocano", "a"};
    QTest::addRow("blank-doppi") << "Il  cane   abbaia" << QStringList{"Il", "cane", "abbaia"};
    QTest::addRow("blank-ai-bordi") << "  Il cane " << QStringList{"Il", "cane"};
    QTest::addRow("tabulazione") << "Il\tcane" << QStringList{"Il", "cane"};
    QTest::addRow("dodici") << "a b c d e f g h i j k l"
                            << QStringList{"a", "b", "c", "d", "e", "f",
                                           "g", "h", "i", "j", "k", "l"};
    // The list stops at twelve words: "m" is dropped rather than joined to "l".
    QTest::addRow("tredici") << "a b c d e f g h i j k l m"
                             << QStringList{"a", "b", "c", "d", "e", "f",
                                            "g", "h", "i", "j", "k", "l"};
    // Exactly twelve words followed by blanks: the trailing blanks must not count as a thirteenth
    // word or change the last one.
    QTest::addRow("dodici-e-blank")
        << "a b c d e f g h i j k l  "
        << QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    QTest::addRow("vuota") << "" << QStringList{};
    QTest::addRow("solo-blank") << "   " << QStringList{};
}

void tst_TurnoOrdine::dividiParole()
{
    QFETCH(QString, frase);
    QFETCH(QStringList, parole);
    QCOMPARE(TurnoOrdine::DividiParole(frase), parole);
}

void tst_TurnoOrdine::distribuzione_data()
{
    QTest::addColumn<QString>("frase");
    QTest::addColumn<int>("numero");
    QTest::addRow("cinque") << "Il cane mangia la pappa" << 5;
    QTest::addRow("dodici") << "Il vecchio cane del nonno dorme sempre sotto il tavolo di cucina"
                            << 12;
    // Thirteen words, of which "oggi" is the one cut off, so twelve buttons are in use as in the
    // row above.
    QTest::addRow("tredici")
        << "Il vecchio cane del nonno dorme sempre sotto il tavolo di cucina oggi" << 12;
}

void tst_TurnoOrdine::distribuzione()
{
    QFETCH(QString, frase);
    QFETCH(int, numero);
    // Mixed draws, so that the deal is neither the order of the sentence nor its reverse by
    // design; the check further down needs an order that differs from the sentence.
    TurnoOrdine *t = crea({frase}, false, {0.5, 0.2, 0.9, 0.0, 0.7});
    QCOMPARE(t->NumeroParole(), numero);
    QStringList date;
    // Goes over every button, not just those in use: with five words, buttons 5 to 11 must be
    // hidden, disabled and blank.
    for (int i = 0; i < kMassimoParole; ++i) {
        QCOMPARE(t->visibile(i), i < numero);
        QCOMPARE(t->abilitato(i), i < numero);
        QCOMPARE(t->didascalia(i).isEmpty(), i >= numero);
        if (i < numero)
            date << t->didascalia(i);
    }
    // Every word of the sentence's first twelve once, in a new order.
    QCOMPARE(ordinate(date), ordinate(frase.split(u' ').mid(0, 12)));
    QVERIFY(date != frase.split(u' ').mid(0, 12));
    QCOMPARE(t->costruita(), QString());
    // With the mouse "Conferma" shows from the start and no choice is highlighted; with scanning
    // it appears only once the last word is placed.
    QVERIFY(t->confermaVisibile());
    QCOMPARE(t->evidenziato(), Scelta::Nessuno);
}

// With the reverse deal "Il" is on button 4 and "pappa" on button 0, so pressing from 4 down to 0
// builds the right sentence.
void tst_TurnoOrdine::ordineGiusto()
{
    TurnoOrdine *t = crea({"Il cane mangia la pappa"}, false, kAlContrario);
    QSignalSpy fine(t, &TurnoOrdine::turnoCompleto);
    QCOMPARE(t->didascalia(0), QStringLiteral("pappa"));
    QCOMPARE(t->didascalia(4), QStringLiteral("Il"));
    for (int i = 4; i >= 0; --i)
        QVERIFY(t->UsaBottone(i));
    // The built sentence has a blank before each word, the first included; hence the leading blank
    // here and in the expected lines of the other tests.
    QCOMPARE(t->costruita(), QStringLiteral(" Il cane mangia la pappa"));
    QCOMPARE(t->ParoleUsate(), 5);
    QCOMPARE(t->ParoleFuoriPosto(), 0);
    // A placed word leaves its button disabled and blank, and pressing it again is refused with
    // false.
    QVERIFY(!t->abilitato(0));
    QCOMPARE(t->didascalia(0), QString());
    QVERIFY(!t->UsaBottone(0));
    // Placing the last word does not end the turn by itself, even when the order is right: only
    // the check does.
    QVERIFY(!t->completo());
    t->Conferma();
    QCOMPARE(m_esiti.giusti, QList<bool>{true});
    QCOMPARE(m_esiti.righe, QStringList{" Il cane mangia la pappa"});
    QCOMPARE(fine.count(), 1);
    QVERIFY(t->completo());
    QVERIFY(!t->confermaAbilitata());
    t->Conferma(); // disabled: nothing more
    QCOMPARE(m_esiti.giusti.size(), 1);
}

void tst_TurnoOrdine::dueParoleScambiate()
{
    TurnoOrdine *t = crea({"Il cane mangia la pappa"}, false, kInOrdine);
    // Buttons 2 and 1 are pressed in swapped order, so "mangia" stands where "cane" belongs and
    // the reverse: two words out of place, the other three right.
    for (int i : {0, 2, 1, 3, 4})
        QVERIFY(t->UsaBottone(i));
    QCOMPARE(t->costruita(), QStringLiteral(" Il mangia cane la pappa"));
    QCOMPARE(t->ParoleFuoriPosto(), 2);
    t->Conferma();
    QCOMPARE(m_esiti.giusti, QList<bool>{false});
    // A wrong attempt is reported with a star in front of the built sentence, a right one as the
    // sentence alone. The turn stays open and "Conferma" enabled.
    QCOMPARE(m_esiti.righe, QStringList{"     *  Il mangia cane la pappa"});
    QVERIFY(!t->completo());
    QVERIFY(t->confermaAbilitata());
    // Each press counts again.
    t->Conferma();
    QCOMPARE(m_esiti.giusti, (QList<bool>{false, false}));
}

void tst_TurnoOrdine::parolaRipetuta_data()
{
    QTest::addColumn<bool>("scambiate");
    QTest::addRow("in-ordine") << false;
    QTest::addRow("scambiate") << true;
}

// "il" is on buttons 0 and 3. Swapping them builds the same text, so it must count as right: words
// are compared by what they say, not by the button they came from.
void tst_TurnoOrdine::parolaRipetuta()
{
    QFETCH(bool, scambiate);
    TurnoOrdine *t = crea({"il gatto e il cane"}, false, kInOrdine);
    const QList<int> ordine = scambiate ? QList<int>{3, 1, 2, 0, 4} : QList<int>{0, 1, 2, 3, 4};
    for (int i : ordine)
        QVERIFY(t->UsaBottone(i));
    t->Conferma();
    QCOMPARE(m_esiti.giusti, QList<bool>{true});
    QCOMPARE(m_esiti.righe, QStringList{" il gatto e il cane"});
}

// The thirteenth word is neither dealt nor expected: the sentence is judged right when the first
// twelve are in order, and "m" is absent from the reported line.
void tst_TurnoOrdine::trediciParoleContanoLePrimeDodici()
{
    TurnoOrdine *t = crea({"a b c d e f g h i j k l m"}, false, kAlContrario);
    QCOMPARE(t->NumeroParole(), 12);
    componi(t);
    t->Conferma();
    QCOMPARE(m_esiti.giusti, QList<bool>{true});
    QCOMPARE(m_esiti.righe, QStringList{" a b c d e f g h i j k l"});
}

// Checking with four of the five words placed signals the missing word instead of a verdict, so
// nothing is scored, and the words placed so far stay where they are.
void tst_TurnoOrdine::confermaConUnaParolaMancante()
{
    TurnoOrdine *t = crea({"Il cane mangia la pappa"}, false, kInOrdine);
    QSignalSpy mancanti(t, &TurnoOrdine::paroleMancanti);
    componi(t, 4);
    t->Conferma();
    QCOMPARE(mancanti.count(), 1);
    QVERIFY(m_esiti.giusti.isEmpty());
    QCOMPARE(t->ParoleUsate(), 4);
    QCOMPARE(t->costruita(), QStringLiteral(" Il cane mangia la"));
    // The attempt goes on.
    componi(t, 0);
    // The word still missing is "pappa", on button 4 in this deal. It completes the same attempt,
    // which is then scored normally.
    QVERIFY(t->UsaBottone(4));
    t->Conferma();
    QCOMPARE(m_esiti.giusti, QList<bool>{true});
}

void tst_TurnoOrdine::ricominciaDopoTreParole()
{
    TurnoOrdine *t = crea({"Il cane mangia la pappa"}, false, kInOrdine);
    // A wrong answer first, so that the score shows it is kept.
    componi(t, 0);
    // Words 0 and 1 are swapped, so the check below gives one wrong verdict, which both restarts
    // must leave in the record.
    for (int i : {1, 0, 2, 3, 4})
        t->UsaBottone(i);
    t->Conferma();
    t->Ricomincia();
    // Set after the first restart has dealt, so the words on the buttons are still in sentence
    // order. The reversed order appears only at the next restart, which proves that the words are
    // dealt afresh and not just put back.
    m_casuale->impostaSequenza(Uso::Posti, kAlContrario);
    for (int i : {0, 1, 2})
        QVERIFY(t->UsaBottone(i));
    QCOMPARE(t->ParoleUsate(), 3);
    t->Ricomincia();
    QCOMPARE(t->ParoleUsate(), 0);
    QCOMPARE(t->ParoleFuoriPosto(), 0);
    QCOMPARE(t->costruita(), QString());
    QStringList date;
    for (int i = 0; i < 5; ++i) {
        QVERIFY(t->abilitato(i));
        date << t->didascalia(i);
    }
    QCOMPARE(date, (QStringList{"pappa", "la", "mangia", "cane", "Il"}));
    // The restart keeps the same sentence and adds no verdict: only the words and their places
    // begin again.
    QCOMPARE(t->indiceFrase(), 0);
    QCOMPARE(m_esiti.giusti, QList<bool>{false});
    QVERIFY(t->confermaAbilitata());
    QVERIFY(!t->completo());
}

// With five words the scan indices 0 to 4 are the buttons and 5 is "Ricomincia". After a word is
// placed the highlight stays on its empty button, and that button is passed over from the next
// move on.
void tst_TurnoOrdine::scansioneSaltaLeParoleUsate()
{
    TurnoOrdine *t = crea({"Il cane mangia la pappa"}, true, kInOrdine);
    QVERIFY(!t->confermaVisibile());
    QCOMPARE(t->evidenziato(), Scelta::Parola);
    QCOMPARE(t->IndiceScansione(), 0);
    t->successivo();
    t->Confermato(); // "cane" out of place
    QCOMPARE(t->costruita(), QStringLiteral(" cane"));
    QCOMPARE(t->parolaEvidenziata(), 1);
    // Enter on the placed (empty) button does nothing.
    t->Confermato();
    QCOMPARE(t->ParoleUsate(), 1);
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 2);
    t->successivo();
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 4);
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 5);
    QCOMPARE(t->evidenziato(), Scelta::Ricomincia);
    // Off the words parolaEvidenziata() is -1, while IndiceScansione() goes on counting.
    QCOMPARE(t->parolaEvidenziata(), -1);
    t->successivo();
    // Button 0 was not used, so the round starts from it again; the next move goes from 0 straight
    // to 2, and back again the same way.
    QCOMPARE(t->IndiceScansione(), 0);
    t->successivo(); // over the placed word
    QCOMPARE(t->IndiceScansione(), 2);
    t->precedente();
    QCOMPARE(t->IndiceScansione(), 0);
}

void tst_TurnoOrdine::dodiciParoleERicomincia_data()
{
    QTest::addColumn<int>("verso");
    QTest::addRow("avanti") << 1;
    QTest::addRow("indietro") << -1;
}

void tst_TurnoOrdine::dodiciParoleERicomincia()
{
    // Index 12 is "Ricomincia" and never a word button: the highlight goes round and round.
    QFETCH(int, verso);
    TurnoOrdine *t = crea({"a b c d e f g h i j k l"}, true, kInOrdine);
    QList<int> visti;
    // A round has 13 stops, twelve words and "Ricomincia", so 27 moves are two full rounds and one
    // move more.
    for (int passo = 0; passo < 27; ++passo) {
        verso > 0 ? t->successivo() : t->precedente();
        visti << t->IndiceScansione();
        QCOMPARE(t->parolaEvidenziata(), t->IndiceScansione() == 12 ? -1 : t->IndiceScansione());
    }
    // After 13 moves either way the highlight is back where it started, on word 0.
    QCOMPARE(visti.at(12), 0);
    QCOMPARE(visti.at(verso > 0 ? 11 : 0), 12);
    // Forward, index 12 comes at moves 11 and 24, counting from 0. Backward it is the first stop,
    // so it comes at 0, 13 and 26: three times.
    QCOMPARE(visti.count(12), verso > 0 ? 2 : 3);
    // Select on "Ricomincia" deals again and comes back to word 0.
    while (t->evidenziato() != Scelta::Ricomincia)
        t->successivo();
    t->Confermato();
    QCOMPARE(t->IndiceScansione(), 0);
    QCOMPARE(t->evidenziato(), Scelta::Parola);
}

// Covers a highlight resting on a word already placed at the edge of the round. Going back leads
// to "Ricomincia", at index 3 after three words; going forward from there skips word 0 and lands
// on 1.
void tst_TurnoOrdine::indietroDallaPrimaParola()
{
    TurnoOrdine *t = crea({"Il cane mangia"}, true, kInOrdine);
    t->Confermato(); // word 0 placed; the highlight stays on it
    QCOMPARE(t->parolaEvidenziata(), 0);
    t->precedente();
    QCOMPARE(t->evidenziato(), Scelta::Ricomincia);
    QCOMPARE(t->IndiceScansione(), 3);
    t->successivo(); // the first enabled word
    QCOMPARE(t->IndiceScansione(), 1);
    // Word 0 is skipped backward as well, so one step from word 1 is enough to reach "Ricomincia".
    t->precedente();
    QCOMPARE(t->evidenziato(), Scelta::Ricomincia);
}

// When scanning, "Conferma" stays hidden until the last word is placed; then the highlight jumps
// to it. With no words left to choose, the round is just "Conferma" and "Ricomincia", so each move
// either way changes from one to the other.
void tst_TurnoOrdine::confermaDopoLUltimaParola()
{
    TurnoOrdine *t = crea({"Il cane"}, true, kInOrdine);
    t->Confermato();
    QVERIFY(!t->confermaVisibile());
    t->successivo();
    t->Confermato();
    QVERIFY(t->confermaVisibile());
    QCOMPARE(t->evidenziato(), Scelta::Conferma);
    t->successivo();
    QCOMPARE(t->evidenziato(), Scelta::Ricomincia);
    t->successivo();
    QCOMPARE(t->evidenziato(), Scelta::Conferma);
    t->precedente();
    QCOMPARE(t->evidenziato(), Scelta::Ricomincia);
    t->precedente();
    QCOMPARE(t->evidenziato(), Scelta::Conferma);
}

void tst_TurnoOrdine::giustoConLaTastiera()
{
    // The sentence draws are used in turn: 0.0 takes the first of the two sentences for the first
    // turn and 0.9 the second for the turn after "Avanti".
    TurnoOrdine *t = crea({"Il cane", "La mamma cucina"}, true, kInOrdine, {0.0, 0.9});
    t->Confermato();
    t->successivo();
    t->Confermato();
    // No move is needed before this press: placing the last word has already put the highlight on
    // "Conferma".
    t->Confermato(); // on "Conferma"
    QCOMPARE(m_esiti.giusti, QList<bool>{true});
    QCOMPARE(m_esiti.righe, QStringList{" Il cane"});
    QVERIFY(t->completo());
    QCOMPARE(t->evidenziato(), Scelta::Avanti);
    QVERIFY(!t->confermaAbilitata());
    // The highlight rests on "Avanti"; only Select acts.
    t->successivo();
    t->precedente();
    QCOMPARE(t->evidenziato(), Scelta::Avanti);
    t->Confermato();
    // Select on "Avanti" starts the next turn: the highlight returns to word 0 and "Conferma" is
    // enabled but hidden again, since no word is placed yet.
    QVERIFY(!t->completo());
    QCOMPARE(t->indiceFrase(), 1);
    QCOMPARE(t->evidenziato(), Scelta::Parola);
    QCOMPARE(t->IndiceScansione(), 0);
    QVERIFY(!t->confermaVisibile());
    QVERIFY(t->confermaAbilitata());
}

void tst_TurnoOrdine::sbagliatoConLaTastiera()
{
    TurnoOrdine *t = crea({"Il cane"}, true, kInOrdine);
    t->successivo();
    t->Confermato();
    // From "cane", already placed, the first move reaches "Ricomincia" and the second goes round
    // to "Il", the word left.
    t->successivo();
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 0);
    t->Confermato();
    t->Confermato();
    QCOMPARE(m_esiti.righe, QStringList{"     *  cane Il"});
    // After a wrong check the highlight goes to "Ricomincia", so a further Select deals again.
    // "Conferma" stays in the round, one move away, and a second check of the same sentence is
    // scored too.
    QCOMPARE(t->evidenziato(), Scelta::Ricomincia);
    QVERIFY(t->confermaVisibile());
    t->successivo();
    QCOMPARE(t->evidenziato(), Scelta::Conferma);
    t->Confermato(); // wrong again
    QCOMPARE(m_esiti.giusti, (QList<bool>{false, false}));
    t->Confermato(); // on "Ricomincia" now
    // The new deal empties the sentence, so "Conferma" hides again and the scan restarts from word
    // 0.
    QVERIFY(!t->confermaVisibile());
    QCOMPARE(t->evidenziato(), Scelta::Parola);
    QCOMPARE(t->IndiceScansione(), 0);
    QCOMPARE(t->costruita(), QString());
}

void tst_TurnoOrdine::ultimaParolaColMouseInTastiera()
{
    // A helper's click places the last word: the sentence can still be checked from the keys.
    TurnoOrdine *t = crea({"Il cane"}, true, kInOrdine);
    QVERIFY(t->UsaBottone(0));
    QVERIFY(t->UsaBottone(1));
    QVERIFY(t->confermaVisibile());
    QCOMPARE(t->evidenziato(), Scelta::Conferma);
    t->Confermato();
    QCOMPARE(m_esiti.giusti, QList<bool>{true});
}

void tst_TurnoOrdine::ricominciaATurnoCompleto_data()
{
    QTest::addColumn<bool>("tastiera");
    QTest::addRow("mouse") << false;
    QTest::addRow("tastiera") << true;
}

// "Ricomincia" on a finished turn differs by mode: when scanning it changes nothing, while with
// the mouse the words return to the buttons. In both the turn stays finished.
void tst_TurnoOrdine::ricominciaATurnoCompleto()
{
    QFETCH(bool, tastiera);
    TurnoOrdine *t = crea({"Il cane"}, tastiera, kInOrdine);
    componi(t);
    if (tastiera)
        t->Confermato();
    else
        t->Conferma();
    QVERIFY(t->completo());
    t->Ricomincia();
    QVERIFY(t->completo());
    QVERIFY(!t->confermaAbilitata());
    if (tastiera) {
        // The highlight keeps waiting on "Avanti".
        QCOMPARE(t->evidenziato(), Scelta::Avanti);
        QCOMPARE(t->ParoleUsate(), 2);
    } else {
        // With the mouse the words come back; "Avanti" is still the way on.
        QCOMPARE(t->ParoleUsate(), 0);
        QVERIFY(t->abilitato(0));
        componi(t);
        t->Conferma();
        // The rebuilt sentence is right, yet it adds no second verdict, because "Conferma" stays
        // disabled until a new turn.
        QCOMPARE(m_esiti.giusti.size(), 1);
    }
}

// Sentences without words are not chosen, whatever the draw. The index reported is that of the
// full list, blanks included, hence 2 for the only usable sentence, turn after turn.
void tst_TurnoOrdine::frasiVuoteSaltate()
{
    TurnoOrdine *t = crea({"", "   ", "Il cane abbaia"}, false, kInOrdine, {0.0, 0.4, 0.9});
    QCOMPARE(t->indiceFrase(), 2);
    QVERIFY(!t->nessunaFrase());
    for (int turno = 0; turno < 5; ++turno) {
        t->NuovoTurno();
        QCOMPARE(t->indiceFrase(), 2);
        QCOMPARE(t->NumeroParole(), 3);
    }
}

void tst_TurnoOrdine::nessunaFrase_data()
{
    QTest::addColumn<QStringList>("frasi");
    QTest::addColumn<bool>("tastiera");
    QTest::addRow("lista-vuota") << QStringList{} << true;
    QTest::addRow("solo-blank") << QStringList{"", "  ", "\t"} << true;
    QTest::addRow("solo-blank-mouse") << QStringList{"", "  "} << false;
}

// With no usable sentence, whether the list is empty or holds only blanks, the turn must accept
// every command without effect: no highlight, no button in view, no verdict, even when scanning is
// on.
void tst_TurnoOrdine::nessunaFrase()
{
    QFETCH(QStringList, frasi);
    QFETCH(bool, tastiera);
    TurnoOrdine *t = crea(frasi, tastiera, kInOrdine);
    QVERIFY(t->nessunaFrase());
    QCOMPARE(t->NumeroParole(), 0);
    QCOMPARE(t->evidenziato(), Scelta::Nessuno);
    QVERIFY(!t->ricominciaAbilitata());
    t->successivo();
    t->precedente();
    t->Confermato();
    t->Ricomincia();
    t->Conferma();
    QVERIFY(!t->UsaBottone(0));
    QVERIFY(m_esiti.giusti.isEmpty());
    for (int i = 0; i < kMassimoParole; ++i)
        QVERIFY(!t->visibile(i));
}

// Reuses the mouse and keyboard rows. The column name "tastiera" must stay the same as the
// variable fetched by the test.
void tst_TurnoOrdine::nuovoTurnoRiapreLaConferma_data() { ricominciaATurnoCompleto_data(); }

void tst_TurnoOrdine::nuovoTurnoRiapreLaConferma()
{
    // A turn started from outside (a change of list) on a finished one starts as "Avanti" does.
    QFETCH(bool, tastiera);
    TurnoOrdine *t = crea({"Il cane"}, tastiera, kInOrdine);
    componi(t);
    if (tastiera)
        t->Confermato();
    else
        t->Conferma();
    QVERIFY(t->completo());
    t->NuovoTurno();
    QVERIFY(!t->completo());
    QVERIFY(t->confermaAbilitata());
    // The new turn takes the starting state of its mode: "Conferma" shown and no highlight with
    // the mouse, "Conferma" hidden and the highlight on a word when scanning.
    QCOMPARE(t->confermaVisibile(), !tastiera);
    QCOMPARE(t->evidenziato(), tastiera ? Scelta::Parola : Scelta::Nessuno);
    componi(t);
    if (tastiera)
        t->Confermato();
    else
        t->Conferma();
    // Two verdicts: the second turn is scored on its own, so finishing the first one does not
    // block it.
    QCOMPARE(m_esiti.giusti, (QList<bool>{true, true}));
}

// Runs the tests under a QCoreApplication, so no display is needed. main() uses only the class
// declaration, so the tests defined below it run like the others.
QTEST_GUILESS_MAIN(tst_TurnoOrdine)
#include "tst_turnoordine.moc"

void tst_TurnoOrdine::togliUltimaParola_data()
{
    QTest::addColumn<bool>("tastiera");
    QTest::addRow("mouse") << false;
    QTest::addRow("tastiera") << true;
}

void tst_TurnoOrdine::togliUltimaParola()
{
    // Each word taken back leaves the sentence and goes back to its own button, and the words
    // out of place are counted again; the sentence rebuilt is right.
    QFETCH(bool, tastiera);
    m_togli = true;
    // The reverse deal puts "forte" on button 0 and "Il" on button 3, so a word returning to its
    // old button can be told from one put back in sentence order.
    TurnoOrdine *t = crea({"Il cane abbaia forte"}, tastiera, kAlContrario);
    QVERIFY(t->togliVisibile());
    QVERIFY(!t->togliAbilitata());
    QVERIFY(!t->TogliUltimaParola()); // nothing placed yet
    // "Il abbaia cane forte": the middle two out of place.
    for (const char *parola : {"Il", "abbaia", "cane", "forte"})
        QVERIFY(t->UsaBottone(bottoneDi(t, QString::fromLatin1(parola))));
    QCOMPARE(t->ParoleFuoriPosto(), 2);
    QVERIFY(t->togliAbilitata());
    const struct {
        const char *costruita;
        int fuoriPosto;
        // One row for each word taken back, last placed first. Without "forte", "abbaia" and
        // "cane" are still both misplaced: 2. Without "cane", only "abbaia" is: 1. With "Il"
        // alone: 0.
        const char *ridata;
    } passi[] = {{" Il abbaia cane", 2, "forte"}, {" Il abbaia", 1, "cane"}, {" Il", 0, "abbaia"}};
    for (const auto &passo : passi) {
        // A new spy at each pass counts from zero, so the check asks for exactly one change signal
        // for each word taken back.
        QSignalSpy cambiato(t, &TurnoOrdine::cambiato);
        QVERIFY(t->TogliUltimaParola());
        QCOMPARE(cambiato.size(), 1);
        QCOMPARE(t->costruita(), QString::fromLatin1(passo.costruita));
        QCOMPARE(int(t->ParoleFuoriPosto()), passo.fuoriPosto);
        const int b = bottoneDi(t, QString::fromLatin1(passo.ridata));
        QVERIFY(b >= 0);
        QVERIFY(t->abilitato(b));
    }
    QCOMPARE(int(t->ParoleUsate()), 1);
    // The sentence is no longer whole, so when scanning "Conferma" hides again; with the mouse it
    // stays in view.
    QCOMPARE(t->confermaVisibile(), !tastiera);
    // The word taken back is dealt where it stood: "forte" on button 0, as first dealt.
    QCOMPARE(t->didascalia(0), QStringLiteral("forte"));
    for (const char *parola : {"cane", "abbaia", "forte"})
        QVERIFY(t->UsaBottone(bottoneDi(t, QString::fromLatin1(parola))));
    t->Conferma();
    QCOMPARE(m_esiti.giusti, QList<bool>{true});
    QCOMPARE(m_esiti.righe, QStringList{" Il cane abbaia forte"});
    // A complete turn keeps its sentence.
    QVERIFY(!t->togliAbilitata());
    QVERIFY(!t->TogliUltimaParola());
    QCOMPARE(t->costruita(), QStringLiteral(" Il cane abbaia forte"));
}

void tst_TurnoOrdine::togliSpentoNonFaNulla_data() { togliUltimaParola_data(); }

// The option is left off, so even with a word placed the command is hidden, disabled and refused,
// and "Il" stays in the sentence.
void tst_TurnoOrdine::togliSpentoNonFaNulla()
{
    QFETCH(bool, tastiera);
    TurnoOrdine *t = crea({"Il cane"}, tastiera, kInOrdine);
    QVERIFY(t->UsaBottone(0));
    QVERIFY(!t->togliVisibile());
    QVERIFY(!t->togliAbilitata());
    QVERIFY(!t->TogliUltimaParola());
    QCOMPARE(t->costruita(), QStringLiteral(" Il"));
    if (!tastiera)
        return;
    // The cycle is the words and "Ricomincia" alone.
    t->successivo();
    QCOMPARE(t->evidenziato(), Scelta::Parola);
    QCOMPARE(t->IndiceScansione(), 1);
    t->successivo();
    QCOMPARE(t->evidenziato(), Scelta::Ricomincia);
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 1);
}

void tst_TurnoOrdine::togliNellaScansione()
{
    // Single scanning: a stop after "Ricomincia" while a word is placed; once "Conferma" shows,
    // "Conferma", "Togli l'ultima parola", "Ricomincia" round and round, either way.
    m_togli = true;
    TurnoOrdine *t = crea({"Il cane"}, true, kInOrdine);
    // Moves first and records afterwards, so the list holds the stops reached and not the one the
    // highlight started from.
    const auto giro = [t](int passi) {
        QList<Scelta> scelte;
        for (int i = 0; i < passi; ++i) {
            t->successivo();
            scelte << t->evidenziato();
        }
        return scelte;
    };
    // Nothing placed: no stop on it.
    QCOMPARE(giro(3), (QList<Scelta>{Scelta::Parola, Scelta::Ricomincia, Scelta::Parola}));
    QCOMPARE(t->IndiceScansione(), 0);
    t->Confermato(); // "Il"
    QCOMPARE(giro(3), (QList<Scelta>{Scelta::Parola, Scelta::Ricomincia, Scelta::TogliParola}));
    // The indices go on after the words: with two words "Ricomincia" is 2 and "Togli l'ultima
    // parola" is 3.
    QCOMPARE(int(t->IndiceScansione()), t->NumeroParole() + 1);
    t->precedente();
    QCOMPARE(t->evidenziato(), Scelta::Ricomincia);
    t->successivo();
    // Taken back: with nothing left to take back, the highlight goes to the first word.
    t->Confermato();
    QCOMPARE(t->costruita(), QString());
    QCOMPARE(t->evidenziato(), Scelta::Parola);
    QCOMPARE(t->IndiceScansione(), 0);
    t->Confermato();
    t->successivo();
    t->Confermato(); // "cane": "Conferma" comes forward
    QCOMPARE(t->evidenziato(), Scelta::Conferma);
    // With the sentence complete the two commands change places: "Togli l'ultima parola" now comes
    // before "Ricomincia", whereas during the words it follows it.
    QCOMPARE(giro(4), (QList<Scelta>{Scelta::TogliParola, Scelta::Ricomincia, Scelta::Conferma,
                                     Scelta::TogliParola}));
    t->precedente();
    QCOMPARE(t->evidenziato(), Scelta::Conferma);
    t->precedente();
    QCOMPARE(t->evidenziato(), Scelta::Ricomincia);
    t->precedente();
    QCOMPARE(t->evidenziato(), Scelta::TogliParola);
    // Taken back from there: "Conferma" waits again, the highlight stays for the next word.
    t->Confermato();
    QCOMPARE(t->costruita(), QStringLiteral(" Il"));
    QVERIFY(!t->confermaVisibile());
    QCOMPARE(t->evidenziato(), Scelta::TogliParola);
    // From the command the round goes on to the words. "Il" is still placed, so the first one
    // enabled is "cane", at index 1.
    t->successivo();
    QCOMPARE(t->evidenziato(), Scelta::Parola);
    QCOMPARE(t->IndiceScansione(), 1);
    t->Confermato();
    QCOMPARE(t->evidenziato(), Scelta::Conferma);
    t->Confermato();
    QCOMPARE(m_esiti.giusti, QList<bool>{true});
    // On "Avanti" the highlight does not move, and nothing is taken back.
    t->successivo();
    QCOMPARE(t->evidenziato(), Scelta::Avanti);
    QVERIFY(!t->togliAbilitata());
}

void tst_TurnoOrdine::togliDopoUnErrore()
{
    // A wrong sentence: "Togli l'ultima parola" mends the end of it, and the turn ends right.
    m_togli = true;
    TurnoOrdine *t = crea({"Il cane abbaia"}, true, kInOrdine);
    t->successivo();
    t->Confermato(); // "cane"
    t->successivo();
    t->successivo();
    t->successivo();
    t->successivo(); // over "Ricomincia" and "Togli l'ultima parola" to "Il"
    QCOMPARE(t->IndiceScansione(), 0);
    t->Confermato();
    t->successivo();
    t->Confermato(); // "abbaia"
    t->Confermato(); // "Conferma": wrong
    QCOMPARE(m_esiti.giusti, QList<bool>{false});
    QCOMPARE(t->evidenziato(), Scelta::Ricomincia);
    // The sentence reads "cane Il abbaia": the first two words are swapped and the third is right.
    QCOMPARE(int(t->ParoleFuoriPosto()), 2);
    // One step back from "Ricomincia" is enough, because "Conferma" is showing and the order of
    // that round applies.
    t->precedente();
    QCOMPARE(t->evidenziato(), Scelta::TogliParola);
    t->Confermato(); // "abbaia" back
    // The highlight stays on the command while words are left, so Select alone takes back several
    // in a row.
    t->Confermato(); // "Il" back
    QCOMPARE(t->costruita(), QStringLiteral(" cane"));
    QCOMPARE(int(t->ParoleFuoriPosto()), 1);
    t->Confermato(); // "cane" back: nothing left, on to the first word
    QCOMPARE(int(t->ParoleFuoriPosto()), 0);
    QCOMPARE(t->evidenziato(), Scelta::Parola);
    for (int j = 0; j < 3; ++j) {
        t->Confermato();
        // After the third word the highlight is already on "Conferma"; another move would leave
        // it, and the Select below would not check the sentence.
        if (j < 2)
            t->successivo();
    }
    t->Confermato();
    QCOMPARE(m_esiti.giusti, (QList<bool>{false, true}));
    QCOMPARE(m_esiti.righe.last(), QStringLiteral(" Il cane abbaia"));
}

void tst_TurnoOrdine::togliNeiGruppi()
{
    // Group scanning: "Togli l'ultima parola" is a group of its own after "Ricomincia", skipped
    // while nothing is placed; after a word taken back the highlight stands on it again.
    m_togli = true;
    m_parolePerRiga = 4;
    TurnoOrdine *t = crea({"a b c d e f g"}, true, kInOrdine);
    const ScansioneGruppi &g = t->gruppi();
    // Seven words in rows of four make the groups 0-3 and 4-6; "Ricomincia", index 7, is group 2
    // and "Togli l'ultima parola", index 8, is group 3.
    QCOMPARE(g.numeroGruppi(), 4);
    QCOMPARE(g.vociDelGruppo(3), QList<int>{8});
    QCOMPARE(t->gruppoEvidenziato(), 0);
    t->successivo();
    t->successivo();
    QCOMPARE(t->gruppoEvidenziato(), 2); // "Ricomincia"
    t->successivo();
    QCOMPARE(t->gruppoEvidenziato(), 0);
    t->Confermato(); // into the first row
    t->Confermato(); // "a"
    // Placing a word takes the highlight back out to the groups, so each word costs two presses:
    // one to enter the row, one to choose.
    t->Confermato(); // into the first row, on "b"
    t->Confermato(); // "b"
    QCOMPARE(t->costruita(), QStringLiteral(" a b"));
    for (int passi = 0; t->gruppoEvidenziato() != 3; ++passi) {
        // The limit makes the test fail instead of looping for ever should the highlight never
        // reach group 3.
        QVERIFY(passi < 4);
        t->successivo();
    }
    t->Confermato();
    QCOMPARE(t->evidenziato(), Scelta::TogliParola);
    t->Confermato();
    QCOMPARE(t->costruita(), QStringLiteral(" a"));
    QCOMPARE(t->gruppoEvidenziato(), 3);
    // Two presses again, one to enter the group and one to take back "a": without the way out,
    // even a group of one choice has to be entered first.
    t->Confermato();
    t->Confermato();
    QCOMPARE(t->costruita(), QString());
    // Nothing left to take back: the first group in play.
    QCOMPARE(t->gruppoEvidenziato(), 0);
    QVERIFY(t->abilitato(0) && t->abilitato(1));
}

void tst_TurnoOrdine::togliNeiGruppiConUscita()
{
    // With the way out of a group, a group of one choice is selected at once: each word taken
    // back costs one press, and the highlight stays on the group while words are left.
    m_togli = true;
    m_parolePerRiga = 4;
    m_uscita = true;
    TurnoOrdine *t = crea({"a b c d e f g"}, true, kInOrdine);
    t->Confermato(); // into the first row, on "a"
    t->Confermato(); // "a"
    // Rows with several words still take two presses, one to enter and one to choose; only the
    // group of one choice is shortened.
    t->Confermato();
    t->Confermato(); // "b"
    QCOMPARE(t->costruita(), QStringLiteral(" a b"));
    for (int passi = 0; t->gruppoEvidenziato() != 3; ++passi) {
        QVERIFY(passi < 4);
        t->successivo();
    }
    // One press here does what takes two in the test without the way out: "b" goes back at once
    // and the highlight is still on group 3.
    t->Confermato();
    QCOMPARE(t->costruita(), QStringLiteral(" a"));
    QCOMPARE(t->gruppoEvidenziato(), 3);
    t->Confermato();
    QCOMPARE(t->costruita(), QString());
    // The sentence is empty, so the group can no longer be chosen and the highlight goes to the
    // first row.
    QCOMPARE(t->gruppoEvidenziato(), 0);
}
