// The spelling of the teacher's Italian and the check of a whole list, with the PC's Italian
// dictionary (hunspell-it) and the school's own file of words.

#include "editors/controllolista.h"
#include "editors/impostazionieditor.h"
#include "editors/ortografia.h"
#include "editors/ortografialista.h"
#include "helpers/fixture.h"
#include "lists/caricalista.h"
#include "lists/lettorecampi.h"
#include "lists/testo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Runs the spelling service and the list check against a real Italian dictionary, most of it
// driven by tables: a slot ending in _data fills named columns, and the slot without that ending
// runs once per row. Qt Test calls init() before each of those runs, so each starts with an empty
// folder and a new speller. Fixture bytes become records in righe(), go through
// ControlloLista::controlla() and come back as Rilievo values, compared by type, place and
// wording. The metatype declarations let the two enums travel through table columns, which Qt
// keeps as typed values behind QVariant-like storage.
Q_DECLARE_METATYPE(TipoLista)
Q_DECLARE_METATYPE(Rilievo::Tipo)

namespace {
// The macro has to expand to a string literal, quotes included, because QStringLiteral accepts
// nothing else. The build sets it, and initTestCase() checks that the folder really holds the
// dictionary.
const QString kDizionari = QStringLiteral(LESSIVO_CARTELLA_DIZIONARI);

// The records of a list file's bytes, as the editor reads them.
QList<QStringList> righe(const QByteArray &byte, TipoLista tipo)
{
    // The bytes are decoded before they are split, so the positions tested later count characters
    // and not bytes: the "à" of "papà" takes one place.
    LettoreCampi lettore(Testo::decodifica(byte));
    QList<QStringList> esito;
    while (!lettore.finito()) {
        QStringList riga;
        // Records are cut by counting fields, not by looking for line ends: with two fields, "Il
        // cane,abbaia." and the line end give one row of two. A fixture with a comma too few or
        // too many therefore shifts the fields of the rows after it.
        for (int i = 0; i < descrizioneLista(tipo).campi; ++i)
            riga.append(lettore.prossimo().trimmed());
        esito.append(riga);
    }
    return esito;
}

QStringList testi(const QList<Ortografia::Sconosciuta> &s)
{
    // Keeps the words and their order but drops the positions, so a test can compare with a plain
    // QStringList; posizioni() looks at the positions.
    QStringList p;
    for (const auto &x : s)
        p.append(x.parola);
    return p;
}
} // namespace

class tst_ControlloLista : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void init();
    void parole_data();
    void parole();
    void posizioni_data();
    void posizioni();
    void suggerimenti();
    void ignorate();
    void dizionarioScuola();
    void dizionarioScuolaNonScrivibile();
    void senzaDizionario();
    void rilievi_data();
    void rilievi();
    void listePulite_data();
    void listePulite();
    void segnoFinaleDellaLista();
    void troppeFrasi();
    void fileConPiuDi500Frasi();
    void ignorateNelControllo();
    void impostazioni();
    void listeSpedite();

  private:
    // Declared before the speller because members are destroyed in reverse order: the speller goes
    // first, then the folder with the school's file.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Ortografia> m_ortografia;
};

void tst_ControlloLista::initTestCase()
{
    // A failure here makes Qt Test skip the other slots, so a PC without the dictionary gives one
    // clear message and not a failure for row after row.
    QVERIFY2(QFile::exists(kDizionari + QStringLiteral("/it_IT.dic")),
             "the Italian dictionary (hunspell-it) is not installed");
}

void tst_ControlloLista::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The path names a file that does not exist yet in the new folder. A word added by one test
    // can then never become known in another, and the tests may run alone or in any order.
    m_ortografia = std::make_unique<Ortografia>(
        kDizionari, m_dir->filePath(QString::fromLatin1(kFileDizionarioScuola)));
    // Without a dictionary the speller accepts every word, as senzaDizionario() shows. The rows
    // that expect no unknown word would then pass without testing anything, so the run stops here.
    QVERIFY(m_ortografia->disponibile());
}

void tst_ControlloLista::parole_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QStringList>("sbagliate");
    const QStringList nessuna;
    QTest::addRow("elisione") << "l'albero" << nessuna;
    QTest::addRow("preposizione articolata") << "dell'acqua" << nessuna;
    QTest::addRow("apostrofo tipografico") << u"l\u2019albero"_qs << nessuna;
    QTest::addRow("femminile") << "un'amica" << nessuna;
    // The elision itself is the mistake, so the whole "un'albero" is reported. In "l'alberro"
    // further down the elision is right, and only "alberro", the part after the apostrophe, comes
    // back.
    QTest::addRow("un' davanti al maschile") << "un'albero" << QStringList{"un'albero"};
    QTest::addRow("qual è senza apostrofo") << "qual'è" << QStringList{"qual'è"};
    QTest::addRow("apostrofo finale") << "un po' di pane" << nessuna;
    QTest::addRow("c'è") << "c'è il sole" << nessuna;
    QTest::addRow("parola dopo l'elisione") << "l'alberro" << QStringList{"alberro"};
    QTest::addRow("accento giusto") << "perché città" << nessuna;
    QTest::addRow("accento sbagliato") << "perchè" << QStringList{"perchè"};
    QTest::addRow("accento mancante") << "la citta" << QStringList{"citta"};
    // The apostrophe stands in for an accent and is part of the mistake, so it stays in the
    // reported word; in "un po'" the same final apostrophe is right.
    QTest::addRow("accento con apostrofo") << "E' arrivato" << QStringList{"E'"};
    QTest::addRow("È maiuscola") << "È arrivato" << nessuna;
    QTest::addRow("nomi conosciuti") << "Marco gioca a Roma con Anna" << nessuna;
    // Case counts for names: "Roma" passes in the row above, "roma" does not. The other way round
    // is allowed, as "Abbaia" shows two rows below: a capital does not make a known word unknown.
    QTest::addRow("nome in minuscolo") << "Marco va a roma" << QStringList{"roma"};
    QTest::addRow("nome sconosciuto") << "Il gatto Fuffi" << QStringList{"Fuffi"};
    QTest::addRow("prima parola maiuscola") << "Il cane Abbaia" << nessuna;
    QTest::addRow("numeri") << "12 mele e 1.000 euro" << nessuna;
    QTest::addRow("decimali") << "12,5 chili" << nessuna;
    QTest::addRow("ordinale") << u"il 3\u00b0 piano e la 2\u00aa classe"_qs << nessuna;
    QTest::addRow("percentuale") << "il 10% dei bambini" << nessuna;
    QTest::addRow("ora") << "alle 8.30 e alle 9:15" << nessuna;
    QTest::addRow("data") << "il 25/12/2024" << nessuna;
    QTest::addRow("decennio") << "gli anni '80" << nessuna;
    QTest::addRow("elisione davanti al numero") << "nell'800" << nessuna;
    // The dot passes in "1.000", with three digits after it, and in the time "8.30", with two.
    // Here a single digit follows, so the number is reported, in one piece and not as "3" and "5".
    QTest::addRow("decimale col punto") << "3.5 chili" << QStringList{"3.5"};
    QTest::addRow("cifre e lettere") << "12abc" << QStringList{"12abc"};
    QTest::addRow("trattino") << "il dopo-scuola" << nessuna;
    // The words must come back in the order of the text, since parole() compares the two lists
    // item by item.
    QTest::addRow("errori in fila") << "Il gatoo mangia la mella" << QStringList{"gatoo", "mella"};
}

void tst_ControlloLista::parole()
{
    QFETCH(QString, testo);
    QFETCH(QStringList, sbagliate);
    QCOMPARE(testi(m_ortografia->sconosciute(testo)), sbagliate);
}

void tst_ControlloLista::posizioni_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("inizio");
    QTest::addColumn<int>("lunghezza");
    // Places count from 0: "Il" takes 0 and 1, "gatto" 3 to 7, so "alberro" starts at 9 and is 7
    // letters long.
    QTest::addRow("in mezzo") << "Il gatto alberro dorme" << 9 << 7;
    // The article and its apostrophe are left out of the range: "sotto" takes 0 to 4, "l'" 6 and
    // 7, so the word starts at 8.
    QTest::addRow("dopo l'elisione") << "sotto l'alberro" << 8 << 7;
    QTest::addRow("con la punteggiatura") << "Dorme, alberro!" << 7 << 7;
    // Seven characters and not six: the apostrophe belongs to the mistake, so a replacement has to
    // cover it too.
    QTest::addRow("apostrofo finale") << "Perche' no" << 0 << 7;
}

void tst_ControlloLista::posizioni()
{
    QFETCH(QString, testo);
    QFETCH(int, inizio);
    QFETCH(int, lunghezza);
    const auto s = m_ortografia->sconosciute(testo);
    // QCOMPARE leaves the slot when it fails, so first() below is never called on an empty list.
    QCOMPARE(s.size(), 1);
    QCOMPARE(s.first().inizio, inizio);
    QCOMPARE(s.first().lunghezza, lunghezza);
    // Ties the word to its range. Code that marks or replaces by position relies on both naming
    // the same characters of the text.
    QCOMPARE(s.first().parola, testo.mid(inizio, lunghezza));
}

void tst_ControlloLista::suggerimenti()
{
    const QStringList s = m_ortografia->suggerimenti(QStringLiteral("perchè"));
    QVERIFY(s.contains(QStringLiteral("perché")));
    // The number of suggestions is capped, and the next check asks that the right word is still
    // among those kept.
    QVERIFY(m_ortografia->suggerimenti(QStringLiteral("citta")).size() <=
            Ortografia::kMassimoSuggerimenti);
    QVERIFY(m_ortografia->suggerimenti(QStringLiteral("citta")).contains(QStringLiteral("città")));
}

void tst_ControlloLista::ignorate()
{
    OrtografiaLista lista;
    lista.impostaOrtografia(m_ortografia.get());
    // The spy starts after impostaOrtografia(), so a signal from that call is not counted and the
    // single one expected below belongs to ignora().
    QSignalSpy cambiata(&lista, &OrtografiaLista::cambiata);
    QCOMPARE(testi(lista.sconosciute(QStringLiteral("Il gatto Fuffi"))), QStringList{"Fuffi"});
    lista.ignora(QStringLiteral("Fuffi"));
    QCOMPARE(cambiata.count(), 1);
    QVERIFY(lista.sconosciute(QStringLiteral("Il gatto Fuffi")).isEmpty());
    // Only this list: the dictionaries do not know it.
    QVERIFY(!m_ortografia->corretta(QStringLiteral("Fuffi")));
    // Ignoring a word must not touch the disk: the school's file, absent at the start, is still
    // absent.
    QVERIFY(!QFile::exists(m_ortografia->dizionarioScuola()));
    lista.dimenticaIgnorate();
    QCOMPARE(testi(lista.sconosciute(QStringLiteral("Il gatto Fuffi"))), QStringList{"Fuffi"});
    // A null speller is a valid state and means the check is off: attiva() is false and even
    // "alberro" is not reported.
    lista.impostaOrtografia(nullptr);
    QVERIFY(!lista.attiva());
    QVERIFY(lista.sconosciute(QStringLiteral("alberro")).isEmpty());
}

void tst_ControlloLista::dizionarioScuola()
{
    const QString percorso = m_ortografia->dizionarioScuola();
    // A colleague's word, written before this editor added its own.
    scriviFixture(percorso, QByteArray("Pippo\n"));
    QSignalSpy cambiato(m_ortografia.get(), &Ortografia::dizionarioCambiato);
    QVERIFY(!m_ortografia->corretta(QStringLiteral("Zòrbolo")));
    QVERIFY(m_ortografia->aggiungi(QStringLiteral("Zòrbolo")));
    QCOMPARE(cambiato.count(), 1);
    QVERIFY(m_ortografia->corretta(QStringLiteral("Zòrbolo")));
    QVERIFY(m_ortografia->corretta(QStringLiteral("Pippo")));
    // The new word is appended in UTF-8, where ò is the two bytes c3 b2, with a line feed after
    // it, and the colleague's line stays as it was. Rewriting the file from this editor's words
    // alone would lose "Pippo".
    QCOMPARE(Testo::leggiFile(percorso).value(), QByteArray("Pippo\nZ\xc3\xb2rbolo\n"));
    // Once only.
    QVERIFY(m_ortografia->aggiungi(QStringLiteral("Zòrbolo")));
    QCOMPARE(Testo::leggiFile(percorso).value(), QByteArray("Pippo\nZ\xc3\xb2rbolo\n"));
    // Every editor opened later reads the school's words.
    Ortografia altra(kDizionari, percorso);
    QVERIFY(altra.corretta(QStringLiteral("Zòrbolo")));
    QVERIFY(altra.sconosciute(QStringLiteral("Il gatto di Zòrbolo dorme")).isEmpty());
    // A word added with a capital is known as a name only, so the same word in lower case stays
    // wrong.
    QVERIFY(!altra.corretta(QStringLiteral("zòrbolo")));
    QCOMPARE(altra.paroleScuola(), (QStringList{"Pippo", "Zòrbolo"}));

    QVERIFY(m_ortografia->aggiungi(QStringLiteral("Ettore")));
    // A word of the school's file must also be found after an elision: "dell'Ettore" is split at
    // the apostrophe and "Ettore" is looked up like a word of the main dictionary.
    QVERIFY(m_ortografia->sconosciute(QStringLiteral("il cane dell'Ettore")).isEmpty());
}

void tst_ControlloLista::dizionarioScuolaNonScrivibile()
{
    // The folder "manca" is never made, so the file in it cannot be created and the write has to
    // fail.
    Ortografia o(kDizionari, m_dir->filePath(QStringLiteral("manca/lessivo-dizionario.txt")));
    QSignalSpy cambiato(&o, &Ortografia::dizionarioCambiato);
    int errore = 0;
    QVERIFY(!o.aggiungi(QStringLiteral("Fuffi"), &errore));
    QVERIFY(errore != 0);
    QCOMPARE(cambiato.count(), 0);
    // A word that could not be written must not be known in memory either, or this editor would
    // accept what the others, reading the file, still report. For the same reason no signal is
    // sent.
    QVERIFY(!o.corretta(QStringLiteral("Fuffi")));
}

void tst_ControlloLista::senzaDizionario()
{
    // The first argument is the empty temporary folder, so there is no dictionary to load. Words
    // then count as right, not wrong: otherwise the whole text would be underlined.
    Ortografia o(m_dir->path(), m_dir->filePath(QStringLiteral("d.txt")));
    QVERIFY(!o.disponibile());
    QVERIFY(o.corretta(QStringLiteral("alberro")));
    QVERIFY(o.sconosciute(QStringLiteral("Il gatto alberro 3.5")).isEmpty());
    QVERIFY(o.suggerimenti(QStringLiteral("alberro")).isEmpty());
    // The rest of the check goes on without the words.
    ControlloLista c(TipoLista::FrasiDaOrdinare, &o);
    const auto r =
        c.controlla(righe("il gatto alberro.\r\nLa mamma cucina.\r\n", TipoLista::FrasiDaOrdinare));
    // With a dictionary the first sentence would give two findings, "alberro" and the small
    // initial. Only the second, which needs no dictionary, is left.
    QCOMPARE(r.size(), 1);
    QCOMPARE(r.first().tipo, Rilievo::Tipo::Forma);
}

void tst_ControlloLista::rilievi_data()
{
    QTest::addColumn<TipoLista>("tipo");
    QTest::addColumn<QByteArray>("lista");
    QTest::addColumn<Rilievo::Tipo>("atteso");
    // Sentences count from 1, boxes and characters from 0. A box of -1 means that the finding
    // concerns the sentence as a whole, as in the rows on repeated sentences.
    QTest::addColumn<int>("frase");
    QTest::addColumn<int>("campo");
    QTest::addColumn<int>("inizio");
    QTest::addColumn<QString>("motivo");
    using T = Rilievo::Tipo;
    const auto O = TipoLista::FrasiDaOrdinare;
    const auto SP = TipoLista::SoggettoPredicato;
    QTest::addRow("parola sconosciuta")
        << O << QByteArray("Il sole sorge.\r\nIl gatto alberro.\r\n") << T::Ortografia << 2 << 0
        << 9 << "«alberro»: una parola che il dizionario non conosce.";
    QTest::addRow("nome sconosciuto")
        << O << QByteArray("Il gatto Fuffi dorme.\r\nIl sole sorge.\r\n") << T::Ortografia << 1 << 0
        << 9 << "«Fuffi»: un nome che il dizionario non conosce.";
    QTest::addRow("numero") << SP
                            << QByteArray("Il papa,compra 3.5 chili di pane.\r\nIl sole,sorge.\r\n")
                            << T::Ortografia << 1 << 1 << 7
                            << "«3.5»: un numero scritto in un modo che l'italiano non usa.";
    // The twelfth word is "comprato", so the loss begins at "una", the thirteenth. It starts at
    // character 52, with the "à" of "papà" counted as one, and the message quotes all that
    // follows.
    QTest::addRow("sedici parole")
        << O
        << QByteArray("La mamma e il papà di Luca e di Anna hanno comprato una casa al mare.\r\n"
                      "Il sole sorge.\r\n")
        << T::Parole << 1 << 0 << 52
        << "ha 16 parole: l'esercizio ne usa solo 12, e la frase rimessa insieme perde «una casa "
           "al mare.».";
    QTest::addRow("predicato che ripete il soggetto")
        << SP << QByteArray("Il cane,abbaia.\r\nIl gatto,il gatto.\r\n") << T::Campi << 2 << 1 << 0
        << "Il predicato ripete il soggetto.";
    // The two halves are joined across the boxes into "gatto", which the dictionary knows. The
    // finding sits at the start of the second box, and "ga" and "tto" must not be reported as
    // unknown words as well.
    QTest::addRow("parola divisa tra le caselle")
        << SP << QByteArray("Il ga,tto dorme.\r\nIl sole,sorge.\r\n") << T::Campi << 1 << 1 << 0
        << "la parola «gatto» è divisa tra il soggetto e il predicato.";
    QTest::addRow("punto a metà")
        << TipoLista::Componi
        << QByteArray("Il cane.,abbaia,in giardino.\r\nIl sole,sorge,presto.\r\n") << T::Campi << 1
        << 0 << 7 << "Il soggetto finisce con «.»: la frase ricomposta si fermerebbe a metà.";
    QTest::addRow("espansione nella frase minima")
        << TipoLista::Espansioni
        << QByteArray("Marco gioca nel parco,nel parco.,dove\r\nIl sole sorge,presto.,quando\r\n")
        << T::Campi << 1 << 1 << 0 << "l'espansione è già nella frase minima.";
    // The last mark is ignored when sentences are compared: "cucina." and "cucina!" are the same.
    // The finding goes to the later sentence and names the earlier one.
    QTest::addRow("stessa frase")
        << O << QByteArray("La mamma cucina.\r\nIl sole sorge.\r\nLa mamma cucina!\r\n")
        << T::Doppione << 3 << -1 << 0 << "è la stessa frase della frase 1.";
    // The comparison is on the sentence put together, not box by box: both rows read "Il cane
    // abbaia."
    QTest::addRow("stessa frase in caselle diverse")
        << TipoLista::Soggetto << QByteArray(",Il cane,abbaia.\r\nIl,cane,abbaia.\r\n")
        << T::Doppione << 2 << -1 << 0 << "è la stessa frase della frase 1.";
    QTest::addRow("minuscola iniziale")
        << O << QByteArray("il sole sorge.\r\nLa mamma cucina.\r\n") << T::Forma << 1 << 0 << 0
        << "non comincia con la lettera maiuscola.";
    // The first box is empty, so the sentence begins in the second, and that is where the capital
    // is asked for.
    QTest::addRow("minuscola nella casella centrale")
        << TipoLista::Predicato << QByteArray(",piove,da tre giorni.\r\nIl sole,sorge,presto.\r\n")
        << T::Forma << 1 << 1 << 0 << "non comincia con la lettera maiuscola.";
    // The place is that of the last letter: "Il sole sorge" has 13 characters, so 12. The second
    // sentence needs its full stop, or the finding would be about the whole list, as in
    // segnoFinaleDellaLista().
    QTest::addRow("senza punto")
        << O << QByteArray("Il sole sorge\r\nLa mamma cucina.\r\n") << T::Forma << 1 << 0 << 12
        << "non finisce con un punto, un punto interrogativo o un punto esclamativo.";
    QTest::addRow("doppio spazio")
        << SP << QByteArray("Il sole,sorge  presto.\r\nLa mamma,cucina.\r\n") << T::Forma << 1 << 1
        << 5 << "due spazi di seguito.";
    // The place is that of the space, 12, after "sorge" (0 to 4) and "presto" (6 to 11), not that
    // of the mark.
    QTest::addRow("spazio prima della punteggiatura")
        << SP << QByteArray("Il sole,sorge presto !\r\nLa mamma,cucina.\r\n") << T::Forma << 1 << 1
        << 12 << "uno spazio prima di «!».";
    QTest::addRow("domanda sbagliata")
        << TipoLista::Espansioni
        << QByteArray("Marco gioca,nel parco.,perché\r\nIl sole sorge,presto.,quando\r\n")
        << T::Domanda << 1 << 2 << 0 << "«perché» non è una delle tredici domande.";
    QTest::addRow("domanda mancante")
        << TipoLista::Espansioni
        << QByteArray("Marco gioca,nel parco.,\r\nIl sole sorge,presto.,quando\r\n") << T::Domanda
        << 1 << 2 << 0 << "manca la domanda a cui risponde l'espansione.";
    QTest::addRow("carattere che la lista non tiene")
        << O << QByteArray("Il sole sorge \xe2\x98\xba.\r\nLa mamma cucina.\r\n") << T::Limite << 1
        << 0 << 0 << "Il carattere \"\xe2\x98\xba\" non può essere salvato nella lista.";
}

void tst_ControlloLista::rilievi()
{
    QFETCH(TipoLista, tipo);
    QFETCH(QByteArray, lista);
    QFETCH(Rilievo::Tipo, atteso);
    QFETCH(int, frase);
    QFETCH(int, campo);
    QFETCH(int, inizio);
    QFETCH(QString, motivo);
    const QList<QStringList> prima = righe(lista, tipo);
    // The check gets its own copy, compared with the original afterwards: controlla() must only
    // read the list, never correct it.
    QList<QStringList> copia = prima;
    const ControlloLista controllo(tipo, m_ortografia.get());
    const QList<Rilievo> r = controllo.controlla(copia);
    QCOMPARE(copia, prima);
    QStringList visti;
    for (const Rilievo &x : r)
        visti.append(ControlloLista::descrizione(x));
    // The one finding the fixture is made for, and nothing else.
    QVERIFY2(r.size() == 1, qPrintable(visti.join(QStringLiteral(" | "))));
    QCOMPARE(r.first().tipo, atteso);
    QCOMPARE(r.first().frase, frase);
    QCOMPARE(r.first().campo, campo);
    QCOMPARE(r.first().inizio, inizio);
    QCOMPARE(r.first().motivo, motivo);
    // The reason is put in last, so a percent sign inside it cannot be taken for a place to fill.
    QCOMPARE(ControlloLista::descrizione(r.first()),
             QStringLiteral("Frase %1: %2").arg(frase).arg(motivo));
}

void tst_ControlloLista::listePulite_data()
{
    QTest::addColumn<TipoLista>("tipo");
    QTest::addColumn<QByteArray>("lista");
    QTest::addRow("ordine") << TipoLista::FrasiDaOrdinare
                            << QByteArray("L'albero è alto.\r\nDov'è il gatto?\r\nChe bello!\r\n");
    QTest::addRow("soggetto e predicato")
        << TipoLista::SoggettoPredicato
        << QByteArray("Il cane,abbaia.\r\nLuca e Anna,giocano.\r\n");
    QTest::addRow("soggetto") << TipoLista::Soggetto
                              << QByteArray("Ieri,Marco,è caduto.\r\n,Il gatto,dorme.\r\n");
    QTest::addRow("predicato") << TipoLista::Predicato
                               << QByteArray(
                                      ",Piove,da tre giorni.\r\nIl cane,abbaia,\xe2\x80\xa6\r\n");
    // The full stop in the second box is right here because the third is empty and the sentence
    // ends there. In "Il cane.,abbaia" of rilievi_data() more text follows, and it is a finding.
    QTest::addRow("componi")
        << TipoLista::Componi
        << QByteArray("Il nonno,aggiusta,l'orologio.\r\nMarco e Sara,sono cugini.,\r\n");
    QTest::addRow("espansioni")
        << TipoLista::Espansioni
        << QByteArray("Il bambino corre,velocemente.,come\r\nMarco gioca,nel parco.,dove\r\n");
}

void tst_ControlloLista::listePulite()
{
    QFETCH(TipoLista, tipo);
    QFETCH(QByteArray, lista);
    const auto r = ControlloLista(tipo, m_ortografia.get()).controlla(righe(lista, tipo));
    QStringList visti;
    for (const Rilievo &x : r)
        visti.append(ControlloLista::descrizione(x));
    QVERIFY2(r.isEmpty(), qPrintable(visti.join(QStringLiteral(" | "))));
}

void tst_ControlloLista::segnoFinaleDellaLista()
{
    // A list written without any last mark is told once, for the list.
    const auto r = ControlloLista(TipoLista::FrasiDaOrdinare, m_ortografia.get())
                       .controlla(righe("Il sole sorge\r\nLa mamma cucina\r\nIl cane abbaia\r\n",
                                        TipoLista::FrasiDaOrdinare));
    QCOMPARE(r.size(), 1);
    // Sentence 0 stands for the whole list, since real sentences count from 1, and descrizione()
    // then leaves out the "Frase" prefix.
    QCOMPARE(r.first().frase, 0);
    QCOMPARE(r.first().tipo, Rilievo::Tipo::Forma);
    QCOMPARE(ControlloLista::descrizione(r.first()),
             QStringLiteral("Nessuna frase della lista finisce con un punto, un punto "
                            "interrogativo o un punto esclamativo."));
}

void tst_ControlloLista::troppeFrasi()
{
    QByteArray lista;
    // One sentence over the limit: 501 with a limit of 500. The number in each keeps them
    // different; equal sentences would add findings of repetition to the one expected.
    for (int i = 1; i <= kMassimoFrasi + 1; ++i)
        lista += "Il numero " + QByteArray::number(i) + " corre.\r\n";
    const auto r = ControlloLista(TipoLista::FrasiDaOrdinare, m_ortografia.get())
                       .controlla(righe(lista, TipoLista::FrasiDaOrdinare));
    QCOMPARE(r.size(), 1);
    QCOMPARE(r.first().tipo, Rilievo::Tipo::Limite);
    QCOMPARE(r.first().frase, 0);
    QCOMPARE(r.first().motivo, QStringLiteral("Il file contiene 501 frasi: una lista ne tiene al "
                                              "massimo 500, le altre 1 non sono state caricate."));
}

void tst_ControlloLista::fileConPiuDi500Frasi()
{
    ControlloLista c(TipoLista::FrasiDaOrdinare, m_ortografia.get());
    // The number of sentences in the file is told apart from the list, because the rows passed in
    // may be fewer: here one row is checked and the message still speaks of 620.
    c.impostaFrasiNelFile(620);
    const auto r = c.controlla(righe("Il sole sorge.\r\n", TipoLista::FrasiDaOrdinare));
    QCOMPARE(r.size(), 1);
    QVERIFY(r.first().motivo.startsWith(QStringLiteral("Il file contiene 620 frasi")));
}

void tst_ControlloLista::ignorateNelControllo()
{
    ControlloLista c(TipoLista::FrasiDaOrdinare, m_ortografia.get());
    c.impostaIgnorate({QStringLiteral("Fuffi")});
    QVERIFY(c.controlla(righe("Il gatto Fuffi dorme.\r\n", TipoLista::FrasiDaOrdinare)).isEmpty());
    // With no speller the words are not looked at, so "Fuffi" passes even without being ignored.
    const auto r = ControlloLista(TipoLista::FrasiDaOrdinare, nullptr)
                       .controlla(righe("Il gatto Fuffi dorme.\r\n", TipoLista::FrasiDaOrdinare));
    QVERIFY(r.isEmpty());
}

void tst_ControlloLista::impostazioni()
{
    // The slash at the end is needed: the file names are added straight after this string.
    const QString cartella = m_dir->path() + u'/';
    QVERIFY(!CaricaControlloItaliano(cartella));
    QVERIFY(SalvaControlloItaliano(true, cartella));
    QCOMPARE(Testo::leggiFile(cartella + QString::fromLatin1(kFileImpostazioniEditor)).value(),
             QByteArray("ControlloItaliano=1\r\n"));
    QVERIFY(CaricaControlloItaliano(cartella));
    QVERIFY(SalvaControlloItaliano(false, cartella));
    QVERIFY(!CaricaControlloItaliano(cartella));
    // Blanks around the key and the value and the case of the key do not matter. The next line
    // shows that "si" does not count as on.
    QVERIFY(leggiImpostazioniEditor(" controlloitaliano = 1 \r\n"));
    QVERIFY(!leggiImpostazioniEditor("ControlloItaliano=si\r\n"));
    QVERIFY(!SalvaControlloItaliano(true, m_dir->filePath(QStringLiteral("manca/"))));
    QCOMPARE(percorsoDizionarioScuola(cartella),
             cartella + QStringLiteral("lessivo-dizionario.txt"));
}

void tst_ControlloLista::listeSpedite()
{
    // The shipped lists, as the check finds them: no finding a teacher would have to correct,
    // only words the dictionary does not hold and the lists' way of ending without a mark.
    const struct {
        const char *cartella;
        TipoLista tipo;
    } tipi[] = {{"frasi da ordinare", TipoLista::FrasiDaOrdinare},
                {"soggettopredicato", TipoLista::SoggettoPredicato},
                {"soggetto", TipoLista::Soggetto},
                {"predicato", TipoLista::Predicato},
                {"componi", TipoLista::Componi},
                {"espansioni", TipoLista::Espansioni}};
    int liste = 0;
    for (const auto &t : tipi) {
        // Looks only in the folder itself, not below it. A folder that is missing gives no files
        // and no error, which is why the lists are counted.
        QDirIterator it(QStringLiteral(LESSIVO_DATI_SORGENTE "/testivorbel/") +
                            QString::fromUtf8(t.cartella),
                        {QStringLiteral("*.txt")});
        while (it.hasNext()) {
            const QString file = it.next();
            ++liste;
            const auto r = ControlloLista(t.tipo, m_ortografia.get())
                               .controlla(righe(Testo::leggiFile(file).value(), t.tipo));
            for (const Rilievo &x : r) {
                qInfo("%s: %s", qPrintable(QFileInfo(file).fileName()),
                      qPrintable(ControlloLista::descrizione(x)));
                // Anything else fails the test at the first finding. The findings let through are
                // printed just above, so they can still be read in the log.
                QVERIFY2(x.tipo == Rilievo::Tipo::Ortografia ||
                             (x.tipo == Rilievo::Tipo::Forma && x.frase == 0),
                         qPrintable(file + QStringLiteral(": ") + ControlloLista::descrizione(x)));
            }
        }
    }
    // Guards against a loop that checked nothing because of a wrong path. The number covers all
    // six folders and has to change when a list is added or removed.
    QCOMPARE(liste, 7);
}

// Starts a QCoreApplication without a GUI, so nothing in these tests may create a widget.
QTEST_GUILESS_MAIN(tst_ControlloLista)
#include "tst_controllolista.moc"
