/*
 * Checks a turn in which the pupil picks the middle one of three sentence parts, either by
 * clicking it or by selecting while a bar stands under it. Most tests call crea, which parses a
 * list, scripts the draws, listens to esito and starts the first turn; bar tests then hand over
 * the part widths before moving the bar or selecting. Results are read from the turn and from
 * m_giusti and m_righe, which gather the outcomes in order. The sentence begins at 120; the bar is
 * 135 wide, starts at 140 and normally moves by 615.
 */
#include "core/casuale.h"
#include "exercises/riconosci/turnoriconosci.h"
#include "helpers/frasi.h"
#include "core/colorecasuale.h"

#include <QTest>

namespace {
using Larghezze = std::array<int, TurnoRiconosci::kParti>;

const CampiFrase kCampi = {&Frase::soggetto, &Frase::predicato, &Frase::espansione};

// Mouse turns draw a random background; scanning turns keep the fixed sfondo, the value
// mouseColoreAOgniFrase looks for.
RegoleRiconosci regole(bool scansione)
{
    RegoleRiconosci r;
    r.titoloReport = QStringLiteral("      T ");
    r.scansione = scansione;
    r.coloreCasuale = !scansione;
    r.sfondo = 0x123456;
    return r;
}

// Arial's advance widths (units of 1/2048 em) of the letters used below, at the parts' 20.25
// points: 405 units of 1/1440 inch to the em.
int arial(const QString &testo)
{
    int unita = 0;
    for (QChar c : testo) {
        switch (c.unicode()) {
        case 'I':
        case 'l':
        case 'i':
            unita += c == u'I' ? 569 : 455;
            break;
        case ' ':
        case 't':
            unita += 569;
            break;
        case 'r':
            unita += 682;
            break;
        case 'c':
        case 's':
        case 'v':
            unita += 1024;
            break;
        case 'L':
            unita += 1139;
            break;
        case 'O':
            unita += 1593;
            break;
        default: // a, e, g, n, o, u, è
            unita += 1139;
            break;
        }
    }
    // The sum is scaled once, so roundings of single letters do not pile up, and 1023 rounds to
    // the nearest unit. For "è " the sum is 1139 + 569 = 1708, and (1708 * 405 + 1023) / 2048
    // gives 338.
    return (unita * 405 + 1023) / 2048;
}
} // namespace

// Qt Test runs init before each test and each data row, so outcomes and scripted draws do not
// carry over through the shared members.
class tst_TurnoRiconosci : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void testi_data();
    void testi();
    void centraleVuotaMaiMostrata();
    void nessunaFrase_data();
    void nessunaFrase();
    void mouseSbagliataContaUnaVolta();
    void mouseGiustaSpegneLeParti();
    void mouseColoreAOgniFrase();
    void barraIniziaSottoLaCentrale();
    void selezioniSottoLaPrimaContanoOgniVolta();
    void barraAvantiEGiro();
    void parteCortaRaggiuntaColSoloSpazio_data();
    void parteCortaRaggiuntaColSoloSpazio();
    void indietroDallInizio_data();
    void indietroDallInizio();
    void indietroNonSaltaUnaParte();
    void attraversoIlConfineSegnaLUltima();
    void frasiFatteEAvanti();
    void larghezzeNuoveTengonoLaParte();
    void riconosciuteEAzzera();

  private:
    TurnoRiconosci *crea(const QByteArray &lista, bool scansione, QVector<double> frasi = {0.0});
    // The widths as Arial draws the current parts.
    void misura(TurnoRiconosci *t);

    // Members are destroyed in reverse order, so m_turno goes before the sentences and the Casuale
    // it was built from.
    std::unique_ptr<Casuale> m_casuale;
    QList<Frase> m_frasi;
    std::unique_ptr<TurnoRiconosci> m_turno;
    QList<bool> m_giusti;
    QStringList m_righe;
};

void tst_TurnoRiconosci::init()
{
    // The old turn goes first because it was built on the Casuale that the next line replaces.
    m_turno.reset();
    m_casuale = std::make_unique<Casuale>();
    m_giusti.clear();
    m_righe.clear();
}

// The pointer returned stays owned by m_turno and is valid until the next crea or init. A fraction
// in frasi picks a record by its share of the list: with two records, 0.6 falls on the second.
TurnoRiconosci *tst_TurnoRiconosci::crea(const QByteArray &lista, bool scansione,
                                         QVector<double> frasi)
{
    m_frasi = frasiDa(lista, kCampi);
    m_casuale->impostaSequenza(Uso::Frase, std::move(frasi));
    m_turno = std::make_unique<TurnoRiconosci>(m_frasi, *m_casuale, regole(scansione));
    connect(m_turno.get(), &TurnoRiconosci::esito, this, [this](bool g, const QString &riga) {
        m_giusti << g;
        m_righe << riga;
    });
    m_turno->NuovoTurno();
    return m_turno.get();
}

// Widths belong to the sentence on show, so this must run again once a new one arrives. An empty
// part measures 0, since 1023 / 2048 is 0 in integer division.
void tst_TurnoRiconosci::misura(TurnoRiconosci *t)
{
    t->impostaLarghezze({arial(t->parte(0)), arial(t->parte(1)), arial(t->parte(2))});
}

// A part ends in a space when another non-empty part follows, so the three joined give the
// sentence. The rows also cover an empty first or last part and blanks around the fields, which
// are trimmed.
void tst_TurnoRiconosci::testi_data()
{
    QTest::addColumn<QByteArray>("lista");
    QTest::addColumn<QStringList>("parti");
    QTest::addColumn<QString>("frase");
    QTest::addRow("tre") << QByteArray("Il gatto,\xE8,nero\r\n")
                         << QStringList{QStringLiteral("Il gatto "), QStringLiteral("è "),
                                        QStringLiteral("nero")}
                         << QStringLiteral("Il gatto è nero");
    QTest::addRow("prima-vuota") << QByteArray(",Il cane,abbaia al postino\r\n")
                                 << QStringList{QString(), QStringLiteral("Il cane "),
                                                QStringLiteral("abbaia al postino")}
                                 << QStringLiteral("Il cane abbaia al postino");
    QTest::addRow("ultima-vuota") << QByteArray("Nel bosco vive,un lupo grigio,\r\n")
                                  << QStringList{QStringLiteral("Nel bosco vive "),
                                                 QStringLiteral("un lupo grigio"), QString()}
                                  << QStringLiteral("Nel bosco vive un lupo grigio");
    QTest::addRow("spazi") << QByteArray("  Oggi , Luca ,  va a scuola  \r\n")
                           << QStringList{QStringLiteral("Oggi "), QStringLiteral("Luca "),
                                          QStringLiteral("va a scuola")}
                           << QStringLiteral("Oggi Luca va a scuola");
}

void tst_TurnoRiconosci::testi()
{
    QFETCH(QByteArray, lista);
    QFETCH(QStringList, parti);
    QFETCH(QString, frase);
    // Windows-1252 and Latin-1 agree on the accented letters of the fixtures.
    m_frasi = frasiDa(lista, kCampi);
    // The list has one record, so the draw needs no script: it can only land there.
    TurnoRiconosci t(m_frasi, *m_casuale, regole(false));
    t.NuovoTurno();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(t.parte(i), parti.at(i));
    QCOMPARE(t.frase(), frase);
    // An empty part answers no click.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(t.abilitata(i), !parti.at(i).isEmpty());
}

void tst_TurnoRiconosci::centraleVuotaMaiMostrata()
{
    // Draws 0.0 and 0.4 fall on the records without a middle part.
    TurnoRiconosci *t = crea("Il gatto,,nero\r\nIl cane,   ,abbaia\r\nLa mamma,cucina,\r\n", false,
                             {0.0, 0.4, 0.9});
    // With three records, 0.4 * 3 is 1.2, the second one, whose middle of mere blanks counts as
    // empty; 0.9 * 3 is 2.7, the third.
    QCOMPARE(t->indiceFrase(), 2);
    QCOMPARE(t->parte(1), QStringLiteral("cucina"));
    QVERIFY(!t->nessunaFrase());
}

void tst_TurnoRiconosci::nessunaFrase_data()
{
    QTest::addColumn<QByteArray>("lista");
    QTest::addColumn<bool>("scansione");
    QTest::addRow("vuota-mouse") << QByteArray() << false;
    QTest::addRow("senza-centrale-mouse") << QByteArray("Il gatto,,nero\r\n, ,x\r\n") << false;
    QTest::addRow("senza-centrale-scansione") << QByteArray("Il gatto,,nero\r\n") << true;
}

// Without a usable middle part the search has to end instead of redrawing forever. The commands
// are then ignored: no click is taken and no outcome is sent.
void tst_TurnoRiconosci::nessunaFrase()
{
    QFETCH(QByteArray, lista);
    QFETCH(bool, scansione);
    TurnoRiconosci *t = crea(lista, scansione);
    QVERIFY(t->nessunaFrase());
    QVERIFY(!t->avantiAcceso());
    for (int i = 0; i < 3; ++i) {
        QVERIFY(t->parte(i).isEmpty());
        QVERIFY(!t->clicca(i));
    }
    t->Confermato();
    t->successivo();
    t->precedente();
    t->passo();
    QVERIFY(m_giusti.isEmpty());
    QVERIFY(!t->avantiAcceso());
}

// clicca tells whether the click counted. The first wrong click switches its part off, so the
// second returns false and adds no line, while the middle part stays open.
void tst_TurnoRiconosci::mouseSbagliataContaUnaVolta()
{
    TurnoRiconosci *t = crea("Il gatto,\xE8,nero\r\n", false);
    QVERIFY(t->clicca(0));
    QVERIFY(!t->clicca(0));
    QCOMPARE(t->statoParte(0), TurnoRiconosci::StatoParte::Sbagliata);
    QVERIFY(!t->abilitata(0));
    QVERIFY(t->clicca(2));
    QCOMPARE(m_giusti, (QList<bool>{false, false}));
    QCOMPARE(m_righe,
             (QStringList{QStringLiteral("    **** Il gatto "), QStringLiteral("    **** nero")}));
    QVERIFY(!t->avantiAcceso());
    QVERIFY(t->abilitata(1));
}

// The right answer closes all three parts, and NuovoTurno opens them again. The recognised parts
// are kept from one turn to the next.
void tst_TurnoRiconosci::mouseGiustaSpegneLeParti()
{
    TurnoRiconosci *t = crea("Il gatto,dorme,\r\nLa mamma,cucina,la pasta\r\n", false, {0.0, 0.6});
    QVERIFY(t->clicca(1));
    QCOMPARE(t->statoParte(1), TurnoRiconosci::StatoParte::Giusta);
    QVERIFY(t->avantiAcceso());
    QCOMPARE(t->riconosciute(), QStringList{QStringLiteral("dorme")});
    QCOMPARE(m_righe, QStringList{QStringLiteral("Il gatto dorme")});
    // A stray click on the way to "avanti" is no error.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!t->abilitata(i));
        QVERIFY(!t->clicca(i));
    }
    QCOMPARE(m_giusti, QList<bool>{true});

    t->NuovoTurno();
    QVERIFY(!t->avantiAcceso());
    for (int i = 0; i < 3; ++i) {
        QVERIFY(t->abilitata(i));
        QCOMPARE(t->statoParte(i), TurnoRiconosci::StatoParte::Bianca);
    }
    QVERIFY(t->clicca(1));
    // "cucina " keeps its space because "la pasta" follows; "dorme" had an empty last part after
    // it.
    QCOMPARE(t->riconosciute(), (QStringList{QStringLiteral("dorme"), QStringLiteral("cucina ")}));
}

void tst_TurnoRiconosci::mouseColoreAOgniFrase()
{
    // This comes before crea, whose first turn already takes a colour. 15.5 / 18 is the middle of
    // the sixteenth of eighteen equal slices, so floating-point rounding cannot tip it into a
    // neighbour.
    m_casuale->impostaSequenza(Uso::Colore, {0.0, 15.5 / 18});
    TurnoRiconosci *t = crea("Il gatto,dorme,\r\n", false);
    QCOMPARE(t->coloreSfondo(), kTabellaColori.at(0));
    t->NuovoTurno();
    QCOMPARE(t->coloreSfondo(), 15724527u); // #EFEFEF

    TurnoRiconosci s(m_frasi, *m_casuale, regole(true));
    s.NuovoTurno();
    s.NuovoTurno();
    QCOMPARE(s.coloreSfondo(), 0x123456u);
}

void tst_TurnoRiconosci::barraIniziaSottoLaCentrale()
{
    // With an empty first part the middle one starts at the margin: the start position is in it.
    TurnoRiconosci *t = crea(",Il cane,abbaia\r\n", true);
    misura(t);
    // The empty first part is 0 wide, so the bar, from 140 to 275, lies within the middle part and
    // a select without any move is right.
    QCOMPARE(t->barra(), 140);
    QCOMPARE(t->sinistra(1), 120);
    QVERIFY(t->tiene(1));
    t->Confermato();
    QCOMPARE(m_giusti, QList<bool>{true});
    QCOMPARE(m_righe, QStringList{QStringLiteral("Il cane abbaia")});
    QVERIFY(t->avantiAcceso());
    QCOMPARE(t->statoParte(1), TurnoRiconosci::StatoParte::Giusta);
    QCOMPARE(t->riconosciute(), QStringList{QStringLiteral("Il cane ")});
}

// Unlike a mouse click, a select under a wrong part marks it without closing it, so each further
// select sends another outcome. The bar stays where it is.
void tst_TurnoRiconosci::selezioniSottoLaPrimaContanoOgniVolta()
{
    TurnoRiconosci *t = crea("Stamattina,la maestra,ha spiegato\r\n", true);
    misura(t);
    QVERIFY(t->tiene(0));
    for (int i = 0; i < 3; ++i)
        t->Confermato();
    QCOMPARE(m_giusti, (QList<bool>{false, false, false}));
    QCOMPARE(m_righe, QStringList(3, QStringLiteral("    **** Stamattina ")));
    QCOMPARE(t->statoParte(0), TurnoRiconosci::StatoParte::Sbagliata);
    QCOMPARE(t->barra(), 140);
    QVERIFY(!t->avantiAcceso());
}

void tst_TurnoRiconosci::barraAvantiEGiro()
{
    TurnoRiconosci *t = crea("a,b,c\r\n", true);
    t->impostaLarghezze({700, 700, 700});
    // 755 lies across the border of the first two parts; 1370 and 1985 inside the next ones.
    const QList<int> attese = {755, 1370, 1985, 140, 755};
    for (int attesa : attese) {
        t->SistemaShape();
        QCOMPARE(t->barra(), attesa);
    }
    // The bar covers 755 to 890 and the border is at 820. tiene wants the whole bar within the
    // part, so it is false for all three.
    QVERIFY(!t->tiene(0) && !t->tiene(1) && !t->tiene(2));
    t->Confermato(); // across a border: the last part is marked
    QCOMPARE(m_righe, QStringList{QStringLiteral("    **** c")});
    QCOMPARE(t->statoParte(2), TurnoRiconosci::StatoParte::Sbagliata);
}

void tst_TurnoRiconosci::parteCortaRaggiuntaColSoloSpazio_data()
{
    QTest::addColumn<QByteArray>("lista");
    // The middle part spans 1448 to 1786. Plain steps give 755, 1370 and 1985: at 1370 the bar
    // reaches 1505 and straddles the left edge, and 1985 is past the right one. Hence the stop at
    // 1468.
    QTest::addColumn<int>("fermata"); // the middle part's left edge + 20
    // With the steps alone the bar would stand across the short part's edges, never inside it.
    QTest::addRow("il-gatto-e-nero") << QByteArray("Il gatto,\xE8,nero\r\n") << 120 + 1328 + 20;
    // Here the part spans 2079 to 2619, and the steps at 1985 and 2600 would straddle its two
    // edges.
    QTest::addRow("oggi-luca-va") << QByteArray("Oggi Luca,va,a scuola\r\n") << 120 + 1959 + 20;
}

void tst_TurnoRiconosci::parteCortaRaggiuntaColSoloSpazio()
{
    QFETCH(QByteArray, lista);
    QFETCH(int, fermata);
    TurnoRiconosci *t = crea(lista, true);
    misura(t);
    QCOMPARE(t->sinistra(1) + 20, fermata);
    QList<int> posizioni;
    // The limit of eight moves makes the test fail rather than hang if the bar never gets into the
    // part.
    for (int passi = 0; passi < 8 && !t->tiene(1); ++passi) {
        t->successivo();
        posizioni << t->barra();
    }
    QVERIFY2(t->tiene(1), qPrintable(QStringLiteral("%1").arg(posizioni.size())));
    QCOMPARE(t->barra(), fermata);
    t->Confermato();
    QCOMPARE(m_giusti, QList<bool>{true});
}

void tst_TurnoRiconosci::indietroDallInizio_data()
{
    QTest::addColumn<QByteArray>("lista");
    QTest::addColumn<int>("ultima");
    QTest::addRow("tre-parti") << QByteArray("Il gatto,dorme,sul cuscino\r\n") << 2;
    QTest::addRow("ultima-vuota") << QByteArray("Ieri,Marco,\r\n") << 1;
}

void tst_TurnoRiconosci::indietroDallInizio()
{
    // Back from the start the bar goes into the last part, not past the end of the sentence.
    QFETCH(QByteArray, lista);
    QFETCH(int, ultima);
    TurnoRiconosci *t = crea(lista, true);
    misura(t);
    t->precedente();
    // The bar keeps 20 from the part's right edge, and 135 is its own width.
    QCOMPARE(t->barra(), t->destra(ultima) - 20 - 135);
    QVERIFY(t->tiene(ultima));
    QVERIFY(t->barra() + 135 <= t->fineFrase());
    t->Confermato();
    // With an empty last part the bar goes to the middle one, so this select is the right answer.
    if (ultima == 1) {
        QCOMPARE(m_giusti, QList<bool>{true});
        QCOMPARE(m_righe, QStringList{QStringLiteral("Ieri Marco")});
    } else {
        QCOMPARE(m_righe, QStringList{QStringLiteral("    **** sul cuscino")});
    }
}

void tst_TurnoRiconosci::indietroNonSaltaUnaParte()
{
    TurnoRiconosci *t = crea("a,b,c\r\n", true);
    t->impostaLarghezze({1328, 338, 811});
    t->RetrocediShape();
    // The parts span 120 to 1448, 1448 to 1786 and 1786 to 2597; 2597 - 155 gives 2442.
    QCOMPARE(t->barra(), 120 + 1328 + 338 + 811 - 155);
    t->RetrocediShape();
    QCOMPARE(t->barra(), 2442 - 615);
    QVERIFY(t->tiene(2));
    // One more step of 615 would leave the short middle part behind: it stops inside it.
    t->RetrocediShape();
    // 1827 - 615 would be 1212, already under the first part. The bar stops at 1786 - 155 = 1631
    // instead and reaches 1766, within the middle part.
    QCOMPARE(t->barra(), 120 + 1328 + 338 - 20 - 135);
    QVERIFY(t->tiene(1));
}

void tst_TurnoRiconosci::attraversoIlConfineSegnaLUltima()
{
    // An empty last part: a select across the border of the first two still counts wrong.
    TurnoRiconosci *t = crea("a,b,\r\n", true);
    t->impostaLarghezze({700, 700, 0});
    t->SistemaShape();
    QCOMPARE(t->barra(), 755);
    t->Confermato();
    QCOMPARE(m_giusti, QList<bool>{false});
    // The last part is blamed even though it is empty, so nothing follows the mark.
    QCOMPARE(m_righe, QStringList{QStringLiteral("    **** ")});
}

void tst_TurnoRiconosci::frasiFatteEAvanti()
{
    TurnoRiconosci *t = crea(",Il cane,abbaia\r\n,La mamma,cucina\r\n", true, {0.0, 0.6, 0.0});
    misura(t);
    t->Confermato();
    QVERIFY(t->avantiAcceso());
    // The automatic step leaves the bar where it is; Next, Previous and Select bring a sentence.
    t->passo();
    QCOMPARE(t->barra(), 140);
    QVERIFY(t->avantiAcceso());
    // After a right answer successivo replaces the sentence instead of moving the bar; precedente
    // does the same below.
    t->successivo();
    QVERIFY(!t->avantiAcceso());
    QCOMPARE(t->parte(1), QStringLiteral("La mamma "));
    misura(t);
    t->Confermato();
    t->precedente();
    QVERIFY(!t->avantiAcceso());
    QCOMPARE(t->parte(1), QStringLiteral("Il cane "));
    misura(t);
    t->Confermato();
    // This second select follows a right answer, so it asks for a new sentence and sends no
    // outcome: the count stays at three.
    t->Confermato();
    QVERIFY(!t->avantiAcceso());
    QCOMPARE(m_giusti, (QList<bool>{true, true, true}));
}

void tst_TurnoRiconosci::larghezzeNuoveTengonoLaParte()
{
    // At another scale the parts come out of other widths: the bar stays in the part it was in.
    TurnoRiconosci *t = crea("a,b,c\r\n", true);
    t->impostaLarghezze({700, 700, 700});
    t->SistemaShape();
    t->SistemaShape();
    QCOMPARE(t->barra(), 1370);
    QVERIFY(t->tiene(1));
    t->impostaLarghezze({1300, 500, 700});
    QVERIFY(t->tiene(1));
    // The middle part now spans 1420 to 1920, and a bar left at 1370 would straddle its left edge,
    // so it moves to that edge plus 20.
    QCOMPARE(t->barra(), 120 + 1300 + 20);
    t->impostaLarghezze({1300, 520, 700});
    // At 1440 the bar still lies within 1420 to 1940, so it is not moved.
    QCOMPARE(t->barra(), 1440);
}

void tst_TurnoRiconosci::riconosciuteEAzzera()
{
    TurnoRiconosci *t = crea(",Il cane,abbaia\r\n", true);
    misura(t);
    t->Confermato();
    t->Confermato();
    misura(t);
    t->Confermato();
    // Each right answer adds an entry, repeats included. Clearing the list leaves the turn itself
    // alone, so avanti stays lit.
    QCOMPARE(t->riconosciute(), QStringList(2, QStringLiteral("Il cane ")));
    t->azzeraRiconosciute();
    QVERIFY(t->riconosciute().isEmpty());
    QVERIFY(t->avantiAcceso());
}

// No GUI application is needed, because the widths come from the table in arial and not from a
// font.
QTEST_GUILESS_MAIN(tst_TurnoRiconosci)
#include "tst_turnoriconosci.moc"
