#include "core/casuale.h"
#include "exercises/abbina/turnoabbina.h"
#include "helpers/frasi.h"
#include "core/colorecasuale.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {
// A list of `n` records with distinct subjects and predicates: "S1,p1" ... "Sn,pn".
QByteArray listaDistinta(int n)
{
    QByteArray l;
    for (int i = 1; i <= n; ++i)
        l += "S" + QByteArray::number(i) + ",p" + QByteArray::number(i) + "\r\n";
    return l;
}

const CampiFrase kCampi = {&Frase::soggetto, &Frase::predicato};

// Draw values that give records 0, 1, 2, ... in order on a list of `n` records.
QVector<double> inOrdine(int n)
{
    QVector<double> v;
    for (int i = 0; i < n; ++i)
        v << (i + 0.5) / n;
    return v;
}
} // namespace

class tst_TurnoAbbina : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void tabelloneDiNoveRighe();
    void treRigheSuNoveEstratte();
    void mescolaProsegueSullaCartaLibera();
    void mouseGiustaESbagliata();
    void ogniCoppiaUnaFrase();
    void mouseStessaCoppiaSbagliataDueVolte();
    void mouseSuRigaAbbinata();
    void mouseFuoriDalTabellone_data();
    void mouseFuoriDalTabellone();
    void stessoSoggettoMaiSulloStessoTabellone();
    void stessoSoggettoRecordDiversi();
    void abbinamentoMassimoNonDipendeDallaSorte();
    void scansioneOrdineSoggettiESalti();
    void scansionePrecedenteEUltimaRiga();
    void scansioneRigaVuotaDallInizio();
    void scansioneErroreLasciaIlPosto();
    void tabelloneCompletoTastiNuovoTabellone();
    void nuovoTabelloneSpegneAvanti();
    void righeCambiateAMetaTabellone();
    void listeCorte_data();
    void listeCorte();
    void listaDi500();
    void coloreANuovoTabellone();

  private:
    std::unique_ptr<TurnoAbbina> crea(const QByteArray &lista, bool scansione,
                                      QVector<double> frasi, QVector<double> posti, int righe = 9);
    std::unique_ptr<Casuale> m_casuale;
    QList<Frase> m_frasi;
    QList<bool> m_giusti;
    QStringList m_righe;
    std::function<qint64()> m_orologio; // the turn's clock when set, before its first board
};

void tst_TurnoAbbina::init()
{
    m_casuale = std::make_unique<Casuale>();
    m_giusti.clear();
    m_righe.clear();
    m_orologio = nullptr;
}

std::unique_ptr<TurnoAbbina> tst_TurnoAbbina::crea(const QByteArray &lista, bool scansione,
                                                   QVector<double> frasi, QVector<double> posti,
                                                   int righe)
{
    m_frasi = frasiDa(lista, kCampi);
    m_casuale->impostaSequenza(Uso::Frase, std::move(frasi));
    m_casuale->impostaSequenza(Uso::Posti, std::move(posti));
    m_casuale->impostaSequenza(Uso::Colore, {0.0});
    auto t = std::make_unique<TurnoAbbina>(m_frasi, *m_casuale, scansione);
    t->setNumeroRighe(righe);
    connect(t.get(), &TurnoAbbina::esito, this, [this](bool g, const QString &riga) {
        m_giusti << g;
        m_righe << riga;
    });
    if (m_orologio)
        t->impostaOrologio(m_orologio);
    t->NuovoTurno();
    return t;
}

void tst_TurnoAbbina::tabelloneDiNoveRighe()
{
    // Records 0..8 in order; the shuffle draw 0 walks every card to the next free row.
    auto t = crea(listaDistinta(12), false, inOrdine(12), {0.0});
    QVERIFY(!t->nessunaFrase());
    QCOMPARE(t->NumeroRighe(), 9);
    QCOMPARE(t->righe(), 9);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(t->estratto(i), i);
        QCOMPARE(t->testoCarta(i), QStringLiteral("S%1").arg(i + 1));
        QCOMPARE(t->testoRiga(i), QStringLiteral("p%1").arg(i + 1));
    }
    // k = 0 for every row: card 0 on row 0, card 1 on row 1, ...
    for (int j = 0; j < 9; ++j)
        QCOMPARE(t->rigaDellaCarta(j), j);
}

void tst_TurnoAbbina::treRigheSuNoveEstratte()
{
    auto t =
        crea(listaDistinta(20), false, {0.99, 0.0, 0.5, 0.5, 0.26, 0.3, 0.6, 0.7, 0.8, 0.9}, {0.0});
    t->setNumeroRighe(3);
    QCOMPARE(t->righe(), 9); // the board in play keeps its rows
    t->NuovoTurno();
    QCOMPARE(t->righe(), 3);
    // Nine distinct records are drawn whatever the rows shown, and all of them carry text.
    QSet<int> estratti;
    for (int i = 0; i < 9; ++i) {
        QVERIFY(t->estratto(i) >= 0 && t->estratto(i) < 20);
        estratti.insert(t->estratto(i));
        QVERIFY(!t->testoCarta(i).isEmpty());
        QVERIFY(!t->testoRiga(i).isEmpty());
    }
    QCOMPARE(estratti.size(), 9);
    QSet<int> righe;
    for (int i = 0; i < 3; ++i)
        righe.insert(t->rigaDellaCarta(i));
    QCOMPARE(righe, (QSet<int>{0, 1, 2}));
    for (int i = 3; i < 9; ++i)
        QCOMPARE(t->rigaDellaCarta(i), -1);
    // Hidden cards and rows play no part.
    QVERIFY(!t->trascina(4, 4));
    QVERIFY(!t->trascina(0, 4));
    QVERIFY(m_giusti.isEmpty());
    QVERIFY(t->trascina(0, 0));
    QVERIFY(t->trascina(1, 1));
    QVERIFY(t->trascina(2, 2));
    QVERIFY(t->completo());

    t->setNumeroRighe(1);
    QCOMPARE(t->NumeroRighe(), 3);
    t->setNumeroRighe(12);
    QCOMPARE(t->NumeroRighe(), 9);
}

void tst_TurnoAbbina::mescolaProsegueSullaCartaLibera()
{
    // Three rows: row 0 draws k = 2; row 1 draws 2 again, taken, so 0; row 2 draws 0, then 1.
    auto t = crea(listaDistinta(9), true, inOrdine(9), {0.9, 0.7, 0.1}, 3);
    QCOMPARE(t->OrdineSoggetti(0), 2);
    QCOMPARE(t->OrdineSoggetti(1), 0);
    QCOMPARE(t->OrdineSoggetti(2), 1);
    QCOMPARE(t->rigaDellaCarta(2), 0);
    QCOMPARE(t->rigaDellaCarta(0), 1);
    QCOMPARE(t->rigaDellaCarta(1), 2);
}

void tst_TurnoAbbina::mouseGiustaESbagliata()
{
    auto t = crea(listaDistinta(9), false, inOrdine(9), {0.0});
    QSignalSpy completo(t.get(), &TurnoAbbina::turnoCompleto);
    QVERIFY(t->trascina(2, 5));
    QCOMPARE(m_giusti, QList<bool>{false});
    QCOMPARE(m_righe, QStringList{"    ** Errore ** S3 p6"});
    QCOMPARE(t->testoCarta(2), QStringLiteral("S3"));
    QCOMPARE(t->RigheCompletate(), 0);

    QVERIFY(t->trascina(5, 5));
    QCOMPARE(t->testoRiga(5), QStringLiteral("S6 p6"));
    QCOMPARE(t->testoCarta(5), QString());
    QVERIFY(t->abbinata(5));
    QCOMPARE(m_righe.last(), QStringLiteral("S6 p6"));
    QCOMPARE(t->RigheCompletate(), 1);
    // A matched card can no longer be dragged.
    QVERIFY(!t->trascina(5, 5));
    QCOMPARE(m_giusti.size(), 2);

    for (int i = 0; i < 9; ++i)
        if (i != 5)
            QVERIFY(t->trascina(i, i));
    QCOMPARE(completo.count(), 1);
    QVERIFY(t->completo());
    QCOMPARE(t->RigheCompletate(), 9);
    QCOMPARE(m_giusti.count(true), 9);
    QCOMPARE(m_righe.last(), QStringLiteral("S9 p9"));
    // A complete board takes no more drops.
    QVERIFY(!t->trascina(0, 1));
    QCOMPARE(m_giusti.size(), 10);
}

void tst_TurnoAbbina::ogniCoppiaUnaFrase()
{
    // A board ends as one turn, but each pair is a sentence of its own for the pupil's record,
    // with the wrong tries made while looking for it.
    qint64 adesso = 1000;
    m_orologio = [&adesso] { return adesso; };
    auto t = crea(listaDistinta(9), false, inOrdine(9), {0.0}, 3);
    QSignalSpy concluso(t.get(), &TurnoBase::concluso);
    adesso = 1500;
    QVERIFY(t->trascina(0, 0));
    adesso = 2000;
    QVERIFY(t->trascina(1, 2)); // wrong
    QVERIFY(t->trascina(1, 0)); // wrong: a matched row
    adesso = 3500;
    QVERIFY(t->trascina(1, 1));
    adesso = 4200;
    QVERIFY(t->trascina(2, 2));
    QCOMPARE(concluso.count(), 1);
    const TurnoConcluso fatto = concluso.first().first().value<TurnoConcluso>();
    QCOMPARE(fatto.errati, 2);
    QCOMPARE(fatto.frasi.size(), 3);
    QStringList frasi;
    QList<int> errati;
    QList<qint64> durate;
    for (const FraseConclusa &f : fatto.frasi) {
        frasi << f.frase;
        errati << f.errati;
        durate << f.durataMs;
    }
    QCOMPARE(frasi, (QStringList{t->testoRiga(0), t->testoRiga(1), t->testoRiga(2)}));
    QCOMPARE(errati, (QList<int>{0, 2, 0}));
    // Each pair's time runs from the pair before it, so the pairs add up to the board's.
    QCOMPARE(durate, (QList<qint64>{500, 2000, 700}));
    QCOMPARE(fatto.durataMs, qint64(3200));
}

void tst_TurnoAbbina::mouseStessaCoppiaSbagliataDueVolte()
{
    auto t = crea(listaDistinta(9), false, inOrdine(9), {0.0});
    QVERIFY(t->trascina(0, 1));
    QVERIFY(t->trascina(0, 1));
    QCOMPARE(m_giusti, (QList<bool>{false, false}));
    QCOMPARE(m_righe, (QStringList{"    ** Errore ** S1 p2", "    ** Errore ** S1 p2"}));
    QCOMPARE(t->testoCarta(0), QStringLiteral("S1"));
    QCOMPARE(t->testoRiga(1), QStringLiteral("p2"));
    QVERIFY(!t->abbinata(1));
}

void tst_TurnoAbbina::mouseSuRigaAbbinata()
{
    auto t = crea(listaDistinta(9), false, inOrdine(9), {0.0});
    QVERIFY(t->trascina(1, 1));
    QVERIFY(t->trascina(0, 1));
    QCOMPARE(m_giusti, (QList<bool>{true, false}));
    // The line quotes the row's joined sentence.
    QCOMPARE(m_righe.last(), QStringLiteral("    ** Errore ** S1 S2 p2"));
    QCOMPARE(t->testoRiga(1), QStringLiteral("S2 p2"));
    QCOMPARE(t->RigheCompletate(), 1);
}

void tst_TurnoAbbina::mouseFuoriDalTabellone_data()
{
    QTest::addColumn<int>("carta");
    QTest::addColumn<int>("riga");
    QTest::addRow("carta-negativa") << -1 << 0;
    QTest::addRow("riga-negativa") << 0 << -1;
    QTest::addRow("carta-oltre") << 9 << 0;
    QTest::addRow("riga-oltre") << 0 << 9;
}

void tst_TurnoAbbina::mouseFuoriDalTabellone()
{
    QFETCH(int, carta);
    QFETCH(int, riga);
    auto t = crea(listaDistinta(9), false, inOrdine(9), {0.0});
    QVERIFY(!t->trascina(carta, riga));
    QVERIFY(m_giusti.isEmpty());
}

void tst_TurnoAbbina::stessoSoggettoMaiSulloStessoTabellone()
{
    // Records 0 and 1 share their subject, 2 and 3 their predicate: the draw 0.0 (record 0)
    // comes first; record 1 is drawn again, and so is record 3 after record 2.
    QByteArray lista = "Il cane,abbaia\r\nIl cane,corre\r\nIl gatto,dorme\r\nLa volpe,dorme\r\n";
    for (int i = 5; i <= 20; ++i)
        lista += "S" + QByteArray::number(i) + ",p" + QByteArray::number(i) + "\r\n";
    QVector<double> frasi = {0.0, 0.05, 0.1, 0.15};
    for (int i = 4; i < 20; ++i)
        frasi << (i + 0.5) / 20;
    auto t = crea(lista, false, frasi, {0.0});
    QSet<QString> soggetti;
    QSet<QString> predicati;
    for (int i = 0; i < 9; ++i) {
        soggetti.insert(t->testoCarta(i));
        predicati.insert(t->testoRiga(i));
    }
    QCOMPARE(soggetti.size(), 9);
    QCOMPARE(predicati.size(), 9);
    QCOMPARE(t->estratto(0), 0);
    QCOMPARE(t->estratto(1), 2);
    QCOMPARE(t->estratto(2), 4);
}

void tst_TurnoAbbina::stessoSoggettoRecordDiversi()
{
    // Over many boards of a list where two records share a subject, never both on one board.
    QByteArray lista = "Il cane,abbaia\r\nIl cane,corre\r\n" + listaDistinta(10);
    m_frasi = frasiDa(lista, kCampi);
    m_casuale->seminaDalOrologio();
    TurnoAbbina t(m_frasi, *m_casuale, false);
    for (int volta = 0; volta < 200; ++volta) {
        t.NuovoTurno();
        QSet<QString> soggetti;
        for (int i = 0; i < 9; ++i)
            soggetti.insert(t.testoCarta(i));
        QCOMPARE(soggetti.size(), 9);
    }
}

void tst_TurnoAbbina::abbinamentoMassimoNonDipendeDallaSorte()
{
    // "A,x" drawn first rules out both "A,y" and "B,x", which together would make three with
    // "C,z": the board still holds three records, the largest set the list allows.
    auto t = crea("A,x\r\nA,y\r\nB,x\r\nC,z\r\n", false, {0.0, 0.9}, {0.0});
    QVERIFY(!t->nessunaFrase());
    QCOMPARE(t->righe(), 3);
    QSet<int> estratti;
    for (int i = 0; i < 3; ++i)
        estratti.insert(t->estratto(i));
    QCOMPARE(estratti, (QSet<int>{1, 2, 3}));
    QCOMPARE(t->estratto(3), -1);
    for (int i = 0; i < 3; ++i)
        QVERIFY(t->trascina(i, i));
    QVERIFY(t->completo());
}

void tst_TurnoAbbina::scansioneOrdineSoggettiESalti()
{
    // Five rows; the shuffle gives cards 3, 0, 4, 1, 2 from the top down.
    auto t = crea(listaDistinta(9), true, inOrdine(9), {0.7, 0.0, 0.9, 0.1, 0.1}, 5);
    const QList<int> ordine = {3, 0, 4, 1, 2};
    for (int j = 0; j < 5; ++j)
        QCOMPARE(t->OrdineSoggetti(j), ordine.at(j));
    QCOMPARE(t->IndiceScansione(), 0);
    QCOMPARE(t->soggettoCorrente(), 3);
    QVERIFY(t->evidenziatoriVisibili());

    // The first subject is card 3, on the top row: row 3 is its predicate.
    t->successivo();
    t->successivo();
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 3);
    t->Confermato();
    QCOMPARE(m_giusti, QList<bool>{true});
    QCOMPARE(m_righe.last(), QStringLiteral("S4 p4"));
    QCOMPARE(t->testoCarta(3), QStringLiteral("S4 p4"));
    QCOMPARE(t->testoRiga(3), QString());
    QVERIFY(t->abbinata(3));
    // The highlight moved on to the next row; the next subject is the card one row lower.
    QCOMPARE(t->IndiceScansione(), 4);
    QCOMPARE(t->soggettoCorrente(), 0);

    // Card 0: its row is 0, reached past the end.
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 0);
    t->Confermato();
    QCOMPARE(t->IndiceScansione(), 1);
    QCOMPARE(t->soggettoCorrente(), 4);
    // From row 1 down to 4, never landing on the matched row 3.
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 2);
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 4);
    t->Confermato();
    // Next from 4: 0 and 3 matched, 1 is the next stop.
    QCOMPARE(t->IndiceScansione(), 1);
    QCOMPARE(t->soggettoCorrente(), 1);
    t->Confermato();
    // One row left: every move stays on it.
    QCOMPARE(t->IndiceScansione(), 2);
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 2);
    t->precedente();
    QCOMPARE(t->IndiceScansione(), 2);
    QSignalSpy completo(t.get(), &TurnoAbbina::turnoCompleto);
    t->Confermato();
    QCOMPARE(completo.count(), 1);
    QVERIFY(t->completo());
    QVERIFY(!t->evidenziatoriVisibili());
    QCOMPARE(t->soggettoCorrente(), -1);
    QCOMPARE(m_giusti, (QList<bool>{true, true, true, true, true}));
    QCOMPARE(m_righe, (QStringList{"S4 p4", "S1 p1", "S5 p5", "S2 p2", "S3 p3"}));
}

void tst_TurnoAbbina::scansionePrecedenteEUltimaRiga()
{
    auto t = crea(listaDistinta(9), true, inOrdine(9), {0.0});
    t->precedente();
    QCOMPARE(t->IndiceScansione(), 8);
    t->precedente();
    QCOMPARE(t->IndiceScansione(), 7);
    t->successivo();
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 0);
}

void tst_TurnoAbbina::scansioneRigaVuotaDallInizio()
{
    // Record 1 has no predicate (a shifted line of a hand-written list): its row is empty from
    // the start, yet it is a stop like any other and the board completes.
    auto t = crea("S1,p1\r\nS2\r\nS3,p3\r\n", true, {0.0, 0.4, 0.9}, {0.0});
    QCOMPARE(t->righe(), 3);
    QCOMPARE(t->testoRiga(1), QString());
    QCOMPARE(t->soggettoCorrente(), 0);
    t->Confermato();
    QCOMPARE(t->IndiceScansione(), 1);
    QCOMPARE(t->soggettoCorrente(), 1);
    t->Confermato();
    QCOMPARE(m_righe.last(), QStringLiteral("S2 "));
    // Rows 0 and 1 are matched, row 2 is left: the move ends there, it does not loop.
    QCOMPARE(t->IndiceScansione(), 2);
    t->successivo();
    QCOMPARE(t->IndiceScansione(), 2);
    t->Confermato();
    QVERIFY(t->completo());
    QCOMPARE(m_giusti, (QList<bool>{true, true, true}));
}

void tst_TurnoAbbina::scansioneErroreLasciaIlPosto()
{
    auto t = crea(listaDistinta(9), true, inOrdine(9), {0.0});
    t->successivo();
    t->successivo();
    t->Confermato();
    QCOMPARE(m_giusti, QList<bool>{false});
    QCOMPARE(m_righe, QStringList{"    ** Errore **  S1 p3"});
    QCOMPARE(t->IndiceScansione(), 2);
    QCOMPARE(t->soggettoCorrente(), 0);
    QCOMPARE(t->RigheCompletate(), 0);
}

void tst_TurnoAbbina::tabelloneCompletoTastiNuovoTabellone()
{
    // On a complete board Next, Previous and Select each bring the next board; the automatic
    // step leaves it alone.
    auto t = crea(listaDistinta(9), true, inOrdine(9), {0.0});
    t->setNumeroRighe(3);
    const auto completa = [&t] {
        t->NuovoTurno();
        for (int i = 0; i < 3; ++i)
            t->Confermato();
        QVERIFY(t->completo());
    };
    QSignalSpy iniziato(t.get(), &TurnoAbbina::turnoIniziato);
    completa();
    t->passo();
    QVERIFY(t->completo());
    QCOMPARE(t->IndiceScansione(), 2);
    for (const auto &tasto :
         {&TurnoAbbina::successivo, &TurnoAbbina::precedente, &TurnoAbbina::Confermato}) {
        completa();
        const int prima = int(iniziato.count());
        (t.get()->*tasto)();
        QVERIFY(!t->completo());
        QCOMPARE(int(iniziato.count()), prima + 1);
        QCOMPARE(t->IndiceScansione(), 0);
        QCOMPARE(t->RigheCompletate(), 0);
    }
    // While the board is in play, the automatic step moves the highlight.
    t->passo();
    QCOMPARE(t->IndiceScansione(), 1);
}

void tst_TurnoAbbina::nuovoTabelloneSpegneAvanti()
{
    // A board brought by the options panel or by a new list starts with "avanti" out.
    auto t = crea(listaDistinta(9), true, inOrdine(9), {0.0});
    t->setNumeroRighe(3);
    t->NuovoTurno();
    for (int i = 0; i < 3; ++i)
        t->Confermato();
    QVERIFY(t->avantiAcceso());
    t->setNumeroRighe(4);
    t->NuovoTurno();
    QVERIFY(!t->avantiAcceso());
    QCOMPARE(t->righe(), 4);
    // The first Select acts on the new board.
    t->Confermato();
    QCOMPARE(t->RigheCompletate(), 1);
}

void tst_TurnoAbbina::righeCambiateAMetaTabellone()
{
    auto t = crea(listaDistinta(9), false, inOrdine(9), {0.0});
    for (int i = 0; i < 5; ++i)
        QVERIFY(t->trascina(i, i));
    t->setNumeroRighe(3);
    // The board in play keeps its nine rows: the count never passes them and it still ends.
    QCOMPARE(t->righe(), 9);
    for (int i = 5; i < 9; ++i)
        QVERIFY(t->trascina(i, i));
    QVERIFY(t->completo());
    QCOMPARE(t->RigheCompletate(), 9);
    t->NuovoTurno();
    QCOMPARE(t->righe(), 3);
    QCOMPARE(t->RigheCompletate(), 0);
}

void tst_TurnoAbbina::listeCorte_data()
{
    QTest::addColumn<QByteArray>("lista");
    QTest::addColumn<int>("righeChieste");
    QTest::addColumn<int>("righe"); // 0: the notice
    QTest::addColumn<bool>("avviso");
    QTest::addRow("vuota") << QByteArray() << 9 << 0 << false;
    QTest::addRow("senza-soggetti")
        << QByteArray(",abbaia\r\n,corre\r\n,dorme\r\n") << 9 << 0 << false;
    QTest::addRow("due") << listaDistinta(2) << 9 << 0 << true;
    QTest::addRow("due-soggetti-distinti")
        << QByteArray("A,x\r\nA,y\r\nA,z\r\nB,x\r\n") << 9 << 0 << true;
    QTest::addRow("tre") << listaDistinta(3) << 9 << 3 << false;
    QTest::addRow("cinque") << listaDistinta(5) << 9 << 5 << false;
    QTest::addRow("cinque-quattro-chieste") << listaDistinta(5) << 4 << 4 << false;
    QTest::addRow("cinque-con-ripetuto")
        << QByteArray(listaDistinta(5) + "S1,p9\r\n") << 9 << 5 << false;
    QTest::addRow("otto") << listaDistinta(8) << 9 << 8 << false;
}

void tst_TurnoAbbina::listeCorte()
{
    // A list with fewer than nine usable records: every one of them, once, in as many rows as
    // asked or as there are; with fewer than three, the notice. The draw always ends.
    QFETCH(QByteArray, lista);
    QFETCH(int, righeChieste);
    QFETCH(int, righe);
    QFETCH(bool, avviso);
    auto t = crea(lista, false, {0.0, 0.3, 0.6, 0.9}, {0.5}, righeChieste);
    QCOMPARE(t->nessunaFrase(), righe == 0);
    QCOMPARE(t->righe(), righe);
    QCOMPARE(!t->avvisoNessunaFrase().isEmpty(), avviso);
    QVERIFY(!t->trascina(0, 0) || righe > 0);
    if (righe == 0)
        return;
    QSet<int> estratti;
    for (int i = 0; i < 9; ++i)
        if (t->estratto(i) >= 0)
            estratti.insert(t->estratto(i));
    QCOMPARE(estratti.size(), std::min(int(m_frasi.size()), 9) - (lista.contains("S1,p9") ? 1 : 0));
    for (int i = 0; i < righe; ++i)
        QVERIFY(t->rigaDellaCarta(i) >= 0);
    t->NuovoTurno();
    QCOMPARE(t->righe(), righe);
}

void tst_TurnoAbbina::listaDi500()
{
    auto t =
        crea(listaDistinta(500), true, {0.0, 0.0, 0.5, 0.999, 0.3, 0.3, 0.7, 0.1, 0.2, 0.8}, {0.0});
    QCOMPARE(t->frasi().size(), 500);
    const QList<int> attesi = {0, 250, 499, 150, 350, 50, 100, 400, 1};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(t->estratto(i), attesi.at(i));
}

void tst_TurnoAbbina::coloreANuovoTabellone()
{
    auto t = crea(listaDistinta(9), false, inOrdine(9), {0.0});
    m_casuale->impostaSequenza(Uso::Colore, {0.9, 0.0});
    t->NuovoTurno();
    QCOMPARE(t->coloreSfondo(), kTabellaColori.at(16));
    t->NuovoTurno();
    QCOMPARE(t->coloreSfondo(), kTabellaColori.at(0));
}

QTEST_GUILESS_MAIN(tst_TurnoAbbina)
#include "tst_turnoabbina.moc"
