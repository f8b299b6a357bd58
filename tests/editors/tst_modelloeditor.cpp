#include "editors/modelloeditor.h"
#include "helpers/fixture.h"
#include "lists/lettorecampi.h"
#include "lists/scrittorelista.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class tst_ModelloEditor : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void nuovoFile();
    void quattroECinqueFrasi();
    void inputRifiutato_data();
    void inputRifiutato();
    void inputAccettato_data();
    void inputAccettato();
    void modificaControllata_data();
    void modificaControllata();
    void sfogliaEModifica();
    void apriFileDiSette();
    void apriTrePartiNascondeSalva();
    void apriTroppeFrasi();
    void apriFileMancante();
    void completaTxt_data();
    void completaTxt();
    void salvataggioCinqueRighe();
    void salvataggioTrePartiEdEspansioni();
    void virgolaRiletta_data();
    void virgolaRiletta();
    void virgoletteRifiutate_data();
    void virgoletteRifiutate();
    void frase501Rifiutata();
    void troppeParole();
    void spaziSemplificati();
    void carattereNonCodificabile();
    void nomeFilePerTipo();
    void modificato();
    void apriSenzaFrasiVuote_data();
    void apriSenzaFrasiVuote();
    void inputNonAccettato_data();
    void inputNonAccettato();
    void caratteriNelleFrasi_data();
    void caratteriNelleFrasi();
    void frasiPerse();
    void cambiatoSuDisco_data();
    void cambiatoSuDisco();
};

namespace {
QStringList campi(std::initializer_list<const char *> c)
{
    QStringList l;
    for (const char *s : c)
        l.append(QString::fromUtf8(s));
    return l;
}

void riempi(ModelloEditor &m, int quante)
{
    for (int i = 1; i <= quante; ++i)
        QCOMPARE(m.accettaNuova(
                     {QStringLiteral("Soggetto %1").arg(i), QStringLiteral("predicato %1").arg(i)}),
                 QString());
}
} // namespace

void tst_ModelloEditor::nuovoFile()
{
    ModelloEditor m(TipoLista::FrasiDaOrdinare);
    QVERIFY(!m.avviato());
    m.nuovo();
    QVERIFY(m.avviato());
    QCOMPARE(m.RigaNuova(), qint16(1));
    QCOMPARE(m.etichettaPosizione(), QStringLiteral("frase 1 di 1"));
    QVERIFY(m.suRigaNuova());
    QVERIFY(!m.salvaMostrato());
    QCOMPARE(m.rigaMostrata(), QStringList{QString()});
}

void tst_ModelloEditor::quattroECinqueFrasi()
{
    ModelloEditor m(TipoLista::SoggettoPredicato);
    m.nuovo();
    riempi(m, 4);
    QCOMPARE(m.etichettaPosizione(), QStringLiteral("frase 5 di 5"));
    QVERIFY(!m.salvaMostrato());
    QVERIFY(m.suRigaNuova());
    QCOMPARE(m.rigaMostrata(), (QStringList{QString(), QString()}));
    riempi(m, 1);
    QCOMPARE(m.etichettaPosizione(), QStringLiteral("frase 6 di 6"));
    QVERIFY(m.salvaMostrato());
    QCOMPARE(m.numeroRighe(), 5);
}

void tst_ModelloEditor::inputRifiutato_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QString>("messaggio");
    const QString vuote = ModelloEditor::messaggioVuote();
    const QString incomplete = ModelloEditor::messaggioIncomplete();
    const QString centrale = ModelloEditor::messaggioCentrale();
    const QString vuote3 = ModelloEditor::messaggioVuoteTreParti();
    const int ordine = int(TipoLista::FrasiDaOrdinare);
    const int sp = int(TipoLista::SoggettoPredicato);
    QTest::newRow("ordine vuota") << ordine << campi({""}) << vuote;
    QTest::newRow("ordine blank") << ordine << campi({"   "}) << vuote;
    QTest::newRow("sp predicato vuoto") << sp << campi({"Il cane", ""}) << incomplete;
    QTest::newRow("sp soggetto blank") << sp << campi({"  ", "abbaia"}) << incomplete;
    QTest::newRow("sp vuote") << sp << campi({"", ""}) << incomplete;
    QTest::newRow("soggetto centro vuoto")
        << int(TipoLista::Soggetto) << campi({"Ieri", "", "ha piovuto"}) << centrale;
    QTest::newRow("predicato centro vuoto")
        << int(TipoLista::Predicato) << campi({"Il cane", " ", "nel giardino"}) << centrale;
    QTest::newRow("componi blank") << int(TipoLista::Componi) << campi({" ", "  ", " "}) << vuote3;
    QTest::newRow("espansione senza domanda")
        << int(TipoLista::Espansioni) << campi({"Marco gioca", "nel parco", ""}) << vuote3;
    QTest::newRow("espansione senza frase")
        << int(TipoLista::Espansioni) << campi({" ", "nel parco", "dove"}) << vuote3;
}

void tst_ModelloEditor::inputRifiutato()
{
    QFETCH(int, tipo);
    QFETCH(QStringList, input);
    QFETCH(QString, messaggio);
    ModelloEditor m(static_cast<TipoLista>(tipo));
    m.nuovo();
    QCOMPARE(m.accettaNuova(input), messaggio);
    QCOMPARE(m.RigaNuova(), qint16(1));
    QCOMPARE(m.numeroRighe(), 0);
    QVERIFY(!m.modificato());
}

void tst_ModelloEditor::inputAccettato_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("riga");
    QTest::newRow("soggetto senza primo")
        << int(TipoLista::Soggetto) << campi({"", "Il gatto", "dorme sul divano"})
        << campi({"", "Il gatto", "dorme sul divano"});
    QTest::newRow("componi senza centro")
        << int(TipoLista::Componi) << campi({" Il cane ", "", "nel giardino"})
        << campi({"Il cane", "", "nel giardino"});
    QTest::newRow("espansione senza espansione")
        << int(TipoLista::Espansioni) << campi({"Marco gioca", "", "dove"})
        << campi({"Marco gioca", "", "dove"});
    QTest::newRow("ordine dodici parole")
        << int(TipoLista::FrasiDaOrdinare) << campi({"a b c d e f g h i l m n"})
        << campi({"a b c d e f g h i l m n"});
}

void tst_ModelloEditor::inputAccettato()
{
    QFETCH(int, tipo);
    QFETCH(QStringList, input);
    QFETCH(QStringList, riga);
    ModelloEditor m(static_cast<TipoLista>(tipo));
    m.nuovo();
    QCOMPARE(m.accettaNuova(input), QString());
    QCOMPARE(m.righe(), QList<QStringList>{riga});
    QCOMPARE(m.etichettaPosizione(), QStringLiteral("frase 2 di 2"));
}

void tst_ModelloEditor::modificaControllata_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("riga vuota") << int(TipoLista::FrasiDaOrdinare) << campi({""})
                                << ModelloEditor::messaggioVuote();
    QTest::newRow("virgola sola") << int(TipoLista::SoggettoPredicato) << campi({"", ""})
                                  << ModelloEditor::messaggioIncomplete();
    QTest::newRow("mezza") << int(TipoLista::SoggettoPredicato) << campi({"Il cane", ""})
                           << ModelloEditor::messaggioIncomplete();
    QTest::newRow("due virgole") << int(TipoLista::Componi) << campi({"", "", ""})
                                 << ModelloEditor::messaggioVuoteTreParti();
    QTest::newRow("centro") << int(TipoLista::Soggetto) << campi({"Ieri", "", "x"})
                            << ModelloEditor::messaggioCentrale();
    QTest::newRow("domanda tolta") << int(TipoLista::Espansioni) << campi({"Marco gioca", "", ""})
                                   << ModelloEditor::messaggioVuoteTreParti();
}

// "Accetta modifica" runs the same check as "Accetta nuova frase": an empty or incomplete row
// would strand pupils in the exercise.
void tst_ModelloEditor::modificaControllata()
{
    QFETCH(int, tipo);
    QFETCH(QStringList, input);
    QFETCH(QString, messaggio);
    ModelloEditor m(static_cast<TipoLista>(tipo));
    m.nuovo();
    const QStringList buona = campi({"Il cane", "abbaia", "dove"}).mid(0, m.campi());
    QCOMPARE(m.accettaNuova(buona), QString());
    m.vaiA(1);
    QVERIFY(!m.suRigaNuova());
    QCOMPARE(m.accettaModifica(input), messaggio);
    QCOMPARE(m.righe(), QList<QStringList>{buona});
}

void tst_ModelloEditor::sfogliaEModifica()
{
    ModelloEditor m(TipoLista::FrasiDaOrdinare);
    m.nuovo();
    for (const char *f : {"Il cane abbaia", "La mamma cucina", "Il sole splende"})
        QCOMPARE(m.accettaNuova({QString::fromUtf8(f)}), QString());
    m.vaiA(2);
    QCOMPARE(m.rigaMostrata(), QStringList{QStringLiteral("La mamma cucina")});
    QVERIFY(!m.suRigaNuova());
    QCOMPARE(m.etichettaPosizione(), QStringLiteral("frase 2 di 4"));
    QCOMPARE(m.accettaModifica({QStringLiteral("  La nonna cucina ")}), QString());
    QCOMPARE(m.righe(), (QList<QStringList>{{QStringLiteral("Il cane abbaia")},
                                            {QStringLiteral("La nonna cucina")},
                                            {QStringLiteral("Il sole splende")}}));
    m.vaiA(4);
    QVERIFY(m.suRigaNuova());
    QCOMPARE(m.rigaMostrata(), QStringList{QString()});
    QCOMPARE(m.etichettaPosizione(), QStringLiteral("frase 4 di 4"));
    // On the new row "Accetta modifica" is not shown and stores nothing.
    QCOMPARE(m.accettaModifica({QStringLiteral("x")}), QString());
    QCOMPARE(m.numeroRighe(), 3);
}

void tst_ModelloEditor::apriFileDiSette()
{
    ModelloEditor m(TipoLista::FrasiDaOrdinare);
    const EsitoApertura e =
        m.apriContenuto("uno\r\ndue\r\ntre\r\nquattro\r\ncinque\r\nsei\r\nsette\r\n");
    QVERIFY(e.aperto);
    QCOMPARE(e.tenute, 7);
    QCOMPARE(m.etichettaPosizione(), QStringLiteral("frase 8 di 8"));
    QCOMPARE(m.rigaMostrata(), QStringList{QString()});
    QVERIFY(m.suRigaNuova());
    QVERIFY(m.salvaMostrato());
    m.vaiA(3);
    QCOMPARE(m.rigaMostrata(), QStringList{QStringLiteral("tre")});
}

void tst_ModelloEditor::apriTrePartiNascondeSalva()
{
    ModelloEditor m(TipoLista::Soggetto);
    QByteArray byte;
    for (int i = 1; i <= 8; ++i)
        byte += "prima,Luca " + QByteArray::number(i) + ",dopo\r\n";
    m.apriContenuto(byte);
    QCOMPARE(m.etichettaPosizione(), QStringLiteral("frase 9 di 9"));
    QVERIFY(!m.salvaMostrato());
    m.vaiA(8);
    QVERIFY(m.salvaMostrato());
    QCOMPARE(m.rigaMostrata(), campi({"prima", "Luca 8", "dopo"}));
}

void tst_ModelloEditor::apriTroppeFrasi()
{
    ModelloEditor m(TipoLista::FrasiDaOrdinare);
    QByteArray byte;
    for (int i = 1; i <= 503; ++i)
        byte += "frase " + QByteArray::number(i) + "\r\n";
    const EsitoApertura e = m.apriContenuto(byte);
    QCOMPARE(e.frasiNelFile, 503);
    QCOMPARE(e.tenute, 500);
    QCOMPARE(m.numeroRighe(), 500);
    QCOMPARE(m.etichettaPosizione(), QStringLiteral("frase 501 di 501"));
    QCOMPARE(ModelloEditor::messaggioTroncata(503),
             QStringLiteral("Il file contiene 503 frasi: sono state caricate solo le prime 500."));
}

void tst_ModelloEditor::apriFileMancante()
{
    ModelloEditor m(TipoLista::FrasiDaOrdinare);
    m.nuovo();
    QCOMPARE(m.accettaNuova({QStringLiteral("Il cane abbaia")}), QString());
    QTemporaryDir dir;
    const EsitoApertura e = m.apri(dir.filePath(QStringLiteral("manca.txt")));
    QVERIFY(!e.aperto);
    QCOMPARE(m.numeroRighe(), 1);
    QVERIFY(m.modificato());
    QCOMPARE(m.NomeFileLista(), QString());
}

void tst_ModelloEditor::completaTxt_data()
{
    QTest::addColumn<QString>("scelto");
    QTest::addColumn<QString>("scritto");
    QTest::newRow("txt") << "/l/prova.txt"
                         << "/l/prova.txt";
    QTest::newRow("TXT") << "/l/prova.TXT"
                         << "/l/prova.TXT";
    QTest::newRow("Txt") << "/l/prova.Txt"
                         << "/l/prova.Txt";
    QTest::newRow("doc") << "/l/prova.doc"
                         << "/l/prova.doc.txt";
    QTest::newRow("senza") << "/l/prova"
                           << "/l/prova.txt";
    QTest::newRow("punto txt nel nome") << "/l/a.txt.bak"
                                        << "/l/a.txt.bak.txt";
}

void tst_ModelloEditor::completaTxt()
{
    QFETCH(QString, scelto);
    QFETCH(QString, scritto);
    QCOMPARE(ModelloEditor::completaTxt(scelto), scritto);
}

void tst_ModelloEditor::salvataggioCinqueRighe()
{
    ModelloEditor m(TipoLista::SoggettoPredicato);
    m.nuovo();
    riempi(m, 5);
    QCOMPARE(m.contenuto(), QByteArray("Soggetto 1,predicato 1\r\nSoggetto 2,predicato 2\r\n"
                                       "Soggetto 3,predicato 3\r\nSoggetto 4,predicato 4\r\n"
                                       "Soggetto 5,predicato 5\r\n"));
    // Read back by the exercises' reader: the same five records.
    ModelloEditor riletto(TipoLista::SoggettoPredicato);
    riletto.apriContenuto(m.contenuto());
    QCOMPARE(riletto.righe(), m.righe());
}

void tst_ModelloEditor::salvataggioTrePartiEdEspansioni()
{
    ModelloEditor s(TipoLista::Soggetto);
    s.nuovo();
    QCOMPARE(s.accettaNuova(campi({"", "Il gatto", "dorme sul divano"})), QString());
    QCOMPARE(s.contenuto(), QByteArray(",Il gatto,dorme sul divano\r\n"));

    ModelloEditor e(TipoLista::Espansioni);
    e.nuovo();
    QCOMPARE(e.accettaNuova(campi({"Marco gioca", "nel parco", "dove"})), QString());
    QCOMPARE(e.accettaNuova(campi({"Città è bella", "", "come"})), QString());
    QCOMPARE(e.contenuto(),
             QByteArray("Marco gioca,nel parco,dove\r\nCitt\xE0 \xE8 bella,,come\r\n"));
}

void tst_ModelloEditor::virgolaRiletta_data()
{
    QTest::addColumn<QStringList>("riga");
    QTest::addColumn<QByteArray>("byte");
    QTest::newRow("virgola") << campi({"Luca, Marco", "giocano"})
                             << QByteArray("\"Luca, Marco\",giocano\r\n");
    QTest::newRow("virgola dopo") << campi({"Il cane", "abbaia, corre"})
                                  << QByteArray("Il cane,\"abbaia, corre\"\r\n");
    QTest::newRow("virgolette in mezzo")
        << campi({"Il libro \"Cuore\"", "piace"}) << QByteArray("Il libro \"Cuore\",piace\r\n");
}

// A field with a comma is written between quotes, which the reader takes as one field; every
// other field stays as it is.
void tst_ModelloEditor::virgolaRiletta()
{
    QFETCH(QStringList, riga);
    QFETCH(QByteArray, byte);
    ModelloEditor m(TipoLista::SoggettoPredicato);
    m.nuovo();
    QCOMPARE(m.accettaNuova(riga), QString());
    QCOMPARE(m.contenuto(), byte);
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("l.txt"));
    QVERIFY(scriviLista(percorso, m.righe()).scritto);
    ModelloEditor riletto(TipoLista::SoggettoPredicato);
    QVERIFY(riletto.apri(percorso).aperto);
    QCOMPARE(riletto.righe(), QList<QStringList>{riga});
}

void tst_ModelloEditor::virgoletteRifiutate_data()
{
    QTest::addColumn<QStringList>("input");
    QTest::newRow("all'inizio") << campi({"\"Vieni\" disse", "la mamma"});
    QTest::newRow("con virgola") << campi({"Il cane", "dice \"ciao, ciao\""});
}

// No form of such a field reads back unchanged: it is refused at once, not corrupted at save.
void tst_ModelloEditor::virgoletteRifiutate()
{
    QFETCH(QStringList, input);
    ModelloEditor m(TipoLista::SoggettoPredicato);
    m.nuovo();
    QCOMPARE(m.accettaNuova(input), ModelloEditor::messaggioVirgolette());
    QCOMPARE(m.numeroRighe(), 0);
}

void tst_ModelloEditor::frase501Rifiutata()
{
    ModelloEditor m(TipoLista::FrasiDaOrdinare);
    QByteArray byte;
    for (int i = 1; i <= 499; ++i)
        byte += "frase\r\n";
    m.apriContenuto(byte);
    QCOMPARE(m.accettaNuova({QStringLiteral("la cinquecentesima")}), QString());
    QCOMPARE(m.numeroRighe(), 500);
    QCOMPARE(m.accettaNuova({QStringLiteral("una di troppo")}),
             ModelloEditor::messaggioTroppeRighe());
    QCOMPARE(m.numeroRighe(), 500);
    QCOMPARE(m.etichettaPosizione(), QStringLiteral("frase 501 di 501"));
    // The rows already there can still be changed.
    m.vaiA(500);
    QCOMPARE(m.accettaModifica({QStringLiteral("cambiata")}), QString());
    QCOMPARE(m.righe().last(), QStringList{QStringLiteral("cambiata")});
}

void tst_ModelloEditor::troppeParole()
{
    ModelloEditor m(TipoLista::FrasiDaOrdinare);
    m.nuovo();
    QCOMPARE(m.accettaNuova({QStringLiteral("uno due tre quattro cinque sei sette otto nove dieci "
                                            "undici dodici tredici")}),
             ModelloEditor::messaggioTroppeParole(13));
    QCOMPARE(ModelloEditor::messaggioTroppeParole(13),
             QStringLiteral("Una frase può avere al massimo 12 parole: questa ne ha 13."));
    QCOMPARE(m.numeroRighe(), 0);
}

void tst_ModelloEditor::spaziSemplificati()
{
    ModelloEditor m(TipoLista::FrasiDaOrdinare);
    m.nuovo();
    QCOMPARE(m.accettaNuova({QStringLiteral("  Il   cane  abbaia ")}), QString());
    QCOMPARE(m.contenuto(), QByteArray("Il cane abbaia\r\n"));
}

void tst_ModelloEditor::carattereNonCodificabile()
{
    ModelloEditor m(TipoLista::SoggettoPredicato);
    m.nuovo();
    QCOMPARE(m.accettaNuova({QStringLiteral("Il sole \u0101"), QStringLiteral("splende")}),
             QStringLiteral("Il carattere \"\u0101\" non può essere salvato nella lista."));
    QCOMPARE(m.numeroRighe(), 0);
    QCOMPARE(
        m.accettaNuova({QStringLiteral("Il sole \u2600"), QStringLiteral("splende \U0001F600")}),
        QStringLiteral("I caratteri \"\u2600\", \"\U0001F600\" non possono essere salvati "
                       "nella lista."));
    // The accents and the euro of Windows-1252 are welcome.
    QCOMPARE(m.accettaNuova({QStringLiteral("Perché €"), QStringLiteral("è così")}), QString());
}

void tst_ModelloEditor::nomeFilePerTipo()
{
    QTemporaryDir dir;
    const QString percorso =
        scriviFixture(dir.filePath(QStringLiteral("soggetti.txt")), ",Il gatto,dorme\r\n");
    ModelloEditor m(TipoLista::Soggetto);
    QVERIFY(m.apri(percorso).aperto);
    QCOMPARE(m.NomeFileLista(), percorso);
    m.impostaTipo(TipoLista::Predicato);
    QCOMPARE(m.NomeFileLista(), QString());
    m.nuovo();
    QCOMPARE(m.NomeFileLista(), QString());
    m.impostaTipo(TipoLista::Soggetto);
    QCOMPARE(m.NomeFileLista(), percorso); // a new list keeps the name of its own kind
}

void tst_ModelloEditor::modificato()
{
    ModelloEditor m(TipoLista::FrasiDaOrdinare);
    m.nuovo();
    QVERIFY(!m.modificato());
    QCOMPARE(m.accettaNuova({QStringLiteral("Il cane abbaia")}), QString());
    QVERIFY(m.modificato());
    m.salvato(QStringLiteral("/l/a.txt"));
    QVERIFY(!m.modificato());
    m.vaiA(1);
    QCOMPARE(m.accettaModifica({QStringLiteral("Il gatto miagola")}), QString());
    QVERIFY(m.modificato());
    m.abbandona();
    QVERIFY(!m.modificato());
}

void tst_ModelloEditor::apriSenzaFrasiVuote_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<int>("nelFile");
    QTest::addColumn<QByteArray>("salvato");
    const int ordine = int(TipoLista::FrasiDaOrdinare);
    const int sp = int(TipoLista::SoggettoPredicato);
    QTest::newRow("riga vuota in fondo")
        << sp << QByteArray("Il cane,abbaia\r\nLa mamma,cucina\r\n\r\n") << 2
        << QByteArray("Il cane,abbaia\r\nLa mamma,cucina\r\n");
    QTest::newRow("virgola sola") << sp
                                  << QByteArray("Il cane,abbaia\r\n , \r\nLa mamma,cucina\r\n") << 2
                                  << QByteArray("Il cane,abbaia\r\nLa mamma,cucina\r\n");
    QTest::newRow("ordine righe vuote e di spazi")
        << ordine << QByteArray("Il sole splende\r\n\r\n   \r\nLa luna brilla\r\n\r\n") << 2
        << QByteArray("Il sole splende\r\nLa luna brilla\r\n");
    QTest::newRow("tre parti due virgole")
        << int(TipoLista::Componi) << QByteArray(",,\r\nIl cane,,nel giardino\r\n,,\r\n") << 1
        << QByteArray("Il cane,,nel giardino\r\n");
    // A record with one field filled is a sentence: kept as the file has it.
    QTest::newRow("soggetto senza primo campo")
        << int(TipoLista::Soggetto) << QByteArray(",Il gatto,dorme\r\n") << 1
        << QByteArray(",Il gatto,dorme\r\n");
    // Only the sentences count towards the 500 kept.
    QByteArray lunga;
    for (int i = 1; i <= 501; ++i)
        lunga += "frase " + QByteArray::number(i) + (i % 100 == 0 ? "\r\n\r\n" : "\r\n");
    QTest::newRow("oltre 500 con righe vuote") << ordine << lunga << 501 << QByteArray();
}

// A blank line makes no empty sentence: once saved it would be an empty line or a lone ",".
void tst_ModelloEditor::apriSenzaFrasiVuote()
{
    QFETCH(int, tipo);
    QFETCH(QByteArray, byte);
    QFETCH(int, nelFile);
    QFETCH(QByteArray, salvato);
    ModelloEditor m(static_cast<TipoLista>(tipo));
    const EsitoApertura e = m.apriContenuto(byte);
    QCOMPARE(e.frasiNelFile, nelFile);
    QCOMPARE(e.tenute, std::min(nelFile, 500));
    QCOMPARE(m.numeroRighe(), e.tenute);
    for (const QStringList &riga : m.righe())
        QVERIFY(!riga.join(QString()).isEmpty());
    if (!salvato.isEmpty())
        QCOMPARE(m.contenuto(), salvato);
}

void tst_ModelloEditor::inputNonAccettato_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("riga"); // 0: the new row
    QTest::addColumn<QStringList>("caselle");
    QTest::addColumn<bool>("nonAccettato");
    const int ordine = int(TipoLista::FrasiDaOrdinare);
    const int sp = int(TipoLista::SoggettoPredicato);
    const int esp = int(TipoLista::Espansioni);
    QTest::newRow("nuova riga vuota") << ordine << 0 << campi({""}) << false;
    QTest::newRow("nuova riga di spazi") << sp << 0 << campi({"  ", " "}) << false;
    QTest::newRow("nuova riga scritta") << ordine << 0 << campi({"Il cane abbaia"}) << true;
    QTest::newRow("nuova riga mezza") << sp << 0 << campi({"", "abbaia"}) << true;
    QTest::newRow("domanda sola scelta") << esp << 0 << campi({"", "", "dove"}) << true;
    QTest::newRow("riga com'era") << sp << 1 << campi({"Il cane", "abbaia"}) << false;
    QTest::newRow("riga con spazi in piu") << ordine << 1 << campi({" Il   cane abbaia "}) << false;
    QTest::newRow("riga cambiata") << sp << 1 << campi({"Il cane", "corre"}) << true;
    QTest::newRow("domanda cambiata") << esp << 1 << campi({"Il cane", "abbaia", "come"}) << true;
}

// What the boxes hold and no accept command stored is work a close would drop.
void tst_ModelloEditor::inputNonAccettato()
{
    QFETCH(int, tipo);
    QFETCH(int, riga);
    QFETCH(QStringList, caselle);
    QFETCH(bool, nonAccettato);
    ModelloEditor m(static_cast<TipoLista>(tipo));
    QVERIFY(!m.inputNonAccettato(caselle)); // before a start button there is nothing to drop
    m.apriContenuto(m.campi() == 1 ? QByteArray("Il cane abbaia\r\n")
                                   : QByteArray("Il cane,abbaia,dove\r\n"));
    if (riga > 0)
        m.vaiA(riga);
    QCOMPARE(m.inputNonAccettato(caselle), nonAccettato);
    QVERIFY(!m.modificato());
}

void tst_ModelloEditor::caratteriNelleFrasi_data()
{
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<QString>("messaggio");
    // UTF-8, as another program writes it: "ș" and "☀" have no place in Windows-1252.
    QTest::newRow("una frase")
        << QByteArray("Il sole,splende\r\nLa gita a Bra\xC8\x99ov,\xC3\xA8 bella\r\n")
        << QStringLiteral("La frase 2 contiene il carattere \"ș\", che non può essere salvato "
                          "nella lista: correggila e salva di nuovo.");
    QTest::newRow("una frase due caratteri")
        << QByteArray("Il sole \xE2\x98\x80,splende a Bra\xC8\x99ov\r\n")
        << QStringLiteral("La frase 1 contiene i caratteri \"☀\", \"ș\", che non possono "
                          "essere salvati nella lista: correggila e salva di nuovo.");
    QTest::newRow("due frasi")
        << QByteArray("Il sole \xE2\x98\x80,splende\r\nIl cane,abbaia\r\n"
                      "Bra\xC8\x99ov,\xF0\x9F\x98\x80\r\n")
        << QStringLiteral("Alcune frasi contengono caratteri che non possono essere salvati "
                          "nella lista: frase 1 (\"☀\"); frase 3 (\"ș\", \"\U0001F600\"). "
                          "Correggile e salva di nuovo.");
    QByteArray molte;
    for (int i = 1; i <= 12; ++i)
        molte += "Il sole \xE2\x98\x80,splende\r\n";
    QString attese;
    for (int i = 1; i <= 10; ++i)
        attese += QStringLiteral("frase %1 (\"☀\"); ").arg(i);
    QTest::newRow("dodici frasi")
        << molte
        << QStringLiteral("Alcune frasi contengono caratteri che non possono essere salvati "
                          "nella lista: %1e altre 2 frasi. Correggile e salva di nuovo.")
               .arg(attese);
    QTest::newRow("nessuna") << QByteArray("La citt\xC3\xA0,\xC3\xA8 bella \xE2\x82\xAC\r\n")
                             << QString();
}

// A list read from another program may hold characters the file cannot: the refusal says in
// which sentences, numbered as the position label counts them.
void tst_ModelloEditor::caratteriNelleFrasi()
{
    QFETCH(QByteArray, byte);
    QFETCH(QString, messaggio);
    ModelloEditor m(TipoLista::SoggettoPredicato);
    m.apriContenuto(byte);
    QCOMPARE(m.controllaCaratteri(), messaggio);
}

void tst_ModelloEditor::frasiPerse()
{
    QTemporaryDir dir;
    QByteArray byte;
    for (int i = 1; i <= 503; ++i)
        byte += "frase " + QByteArray::number(i) + "\r\n";
    const QString lunga = scriviFixture(dir.filePath(QStringLiteral("lunga.txt")), byte);
    const QString altra = dir.filePath(QStringLiteral("altra.txt"));
    ModelloEditor m(TipoLista::FrasiDaOrdinare);
    QVERIFY(m.apri(lunga).aperto);
    QCOMPARE(m.frasiPerse(lunga), 3);
    QCOMPARE(m.frasiPerse(dir.filePath(QStringLiteral("./x/../lunga.txt"))), 3);
    QCOMPARE(m.frasiPerse(altra), 0);
    // Saved elsewhere, the long file still holds them all.
    m.salvato(altra);
    QCOMPARE(m.frasiPerse(lunga), 3);
    // Saved over it, the file holds the 500 shown.
    m.salvato(lunga);
    QCOMPARE(m.frasiPerse(lunga), 0);
    QVERIFY(m.apri(lunga).aperto);
    m.nuovo();
    QCOMPARE(m.frasiPerse(lunga), 0);
}

void tst_ModelloEditor::cambiatoSuDisco_data()
{
    QTest::addColumn<QString>("cambio");
    QTest::addColumn<bool>("cambiato");
    QTest::newRow("nessuno") << "nessuno" << false;
    QTest::newRow("altra lunghezza") << "lunghezza" << true;
    QTest::newRow("stessa lunghezza, altra ora") << "ora" << true;
    QTest::newRow("cancellato") << "cancellato" << false;
}

// Size and time of change remembered at open and at save tell a file someone else wrote.
void tst_ModelloEditor::cambiatoSuDisco()
{
    QFETCH(QString, cambio);
    QFETCH(bool, cambiato);
    QTemporaryDir dir;
    const QString percorso =
        scriviFixture(dir.filePath(QStringLiteral("l.txt")), "Il cane,abbaia\r\n");
    const QString altro =
        scriviFixture(dir.filePath(QStringLiteral("altro.txt")), "Il gatto,dorme\r\n");
    const auto cambia = [&] {
        const QDateTime prima = QFileInfo(percorso).lastModified();
        if (cambio == QLatin1String("lunghezza")) {
            scriviFixture(percorso, "Il cane,abbaia forte\r\n");
        } else if (cambio == QLatin1String("ora")) {
            // As many bytes as before; the time tells, even set back as a copy may set it.
            scriviFixture(percorso, "Il gatto,dorme\r\n");
            QFile f(percorso);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(prima.addSecs(-60), QFileDevice::FileModificationTime));
        } else if (cambio == QLatin1String("cancellato")) {
            QVERIFY(QFile::remove(percorso));
        }
    };

    ModelloEditor m(TipoLista::SoggettoPredicato);
    QVERIFY(m.apri(percorso).aperto);
    QVERIFY(!m.cambiatoSuDisco(percorso));
    cambia();
    QCOMPARE(m.cambiatoSuDisco(percorso), cambiato);
    QVERIFY(!m.cambiatoSuDisco(altro)); // never opened nor saved here

    // The same after a save of our own.
    ModelloEditor s(TipoLista::SoggettoPredicato);
    scriviFixture(percorso, "Il cane,abbaia\r\n");
    s.nuovo();
    s.salvato(percorso);
    QVERIFY(!s.cambiatoSuDisco(percorso));
    cambia();
    QCOMPARE(s.cambiatoSuDisco(percorso), cambiato);
}

QTEST_GUILESS_MAIN(tst_ModelloEditor)
#include "tst_modelloeditor.moc"
