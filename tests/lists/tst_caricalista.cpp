/*
 * Feeds small files with known bytes to the list reader and writer, and checks the records, the
 * outcome flags and the path that come back. A test writes its bytes into a temporary folder, then
 * gives CaricaLista that path, a default path and a list of member pointers. The path goes both
 * ways: when the reader falls back to the default, it rewrites the caller's variable, which
 * therefore cannot be const. The tests that touch files share one folder and run in the order
 * declared. The last ones cover the writer, the fixed paths and the characters a path may hold.
 */
#include "helpers/fixture.h"
#include "lists/caricalista.h"
#include "lists/nomelista.h"
#include "lists/scrittorelista.h"
#include "lists/testo.h"
#include "lists/tipilista.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs the private slots on one object, so m_dir lasts through the whole run. A slot whose
// name ends in _data is not a test: it fills the table of rows for the slot of the same name
// without the ending.
class tst_CaricaLista : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void dueRecord();
    void campiScambiati();
    void formeEquivalenti_data();
    void formeEquivalenti();
    void fileVuotoNonCancella();
    void riportoAlPredefinito_data();
    void riportoAlPredefinito();
    void predefinitoMancante();
    void oltre500Record();
    void recordIncompleto();
    void virgolettaSenzaChiusura();
    void rigaVuotaDelleFrasiDaOrdinare();
    void utf8();
    void testoCheNessunArchivioTiene_data();
    void testoCheNessunArchivioTiene();
    void scrittore();
    void scrittoreRifiutaCaratteri();
    void percorsiDeiTipi();
    void nomeNonUsabile_data();
    void nomeNonUsabile();

  private:
    QString scrivi(const QString &nome, const QByteArray &bytes);
    // Files stay here until the object is destroyed, so names that stand for a missing file, such
    // as manca.txt and cancellato.txt, must not be passed to scrivi.
    QTemporaryDir m_dir;
};

namespace {
// The order of the pointers decides where a field goes, and their number is the number of fields
// in a record: "Il cane,abbaia" is one record with kDueCampi, two with kUnCampo.
const CampiFrase kDueCampi = {&Frase::soggetto, &Frase::predicato};
const CampiFrase kTreCampi = {&Frase::soggetto, &Frase::predicato, &Frase::espansione};
const CampiFrase kUnCampo = {&Frase::frase};
} // namespace

QString tst_CaricaLista::scrivi(const QString &nome, const QByteArray &bytes)
{
    return scriviFixture(m_dir.filePath(nome), bytes);
}

void tst_CaricaLista::dueRecord()
{
    QString p = scrivi("sp.txt", "Il cane,abbaia\r\nLa mamma,prepara la cena\r\n");
    const ListaCaricata l = CaricaLista(p, QString(), kDueCampi);
    const EsitoCaricamento &e = l.esito;
    QCOMPARE(l.frasi.size(), 2);
    QCOMPARE(e.frasiNelFile, 2);
    QVERIFY(!e.troncata && !e.incompleta && !e.illeggibile && !e.predefinita);
    QCOMPARE(l.frasi.at(0).soggetto, QStringLiteral("Il cane"));
    QCOMPARE(l.frasi.at(1).soggetto, QStringLiteral("La mamma"));
    QCOMPARE(l.frasi.at(0).predicato, QStringLiteral("abbaia"));
    QCOMPARE(l.frasi.at(1).predicato, QStringLiteral("prepara la cena"));
    // The members no field names stay empty.
    QCOMPARE(l.frasi.at(0).espansione, QString());
    QCOMPARE(l.frasi.at(0).frase, QString());
}

void tst_CaricaLista::campiScambiati()
{
    // The scanning screen of the predicate-first exercise loads field 1 into the predicate.
    QString p = scrivi("sp.txt", "Il cane,abbaia\r\n");
    const ListaCaricata l = CaricaLista(p, QString(), {&Frase::predicato, &Frase::soggetto});
    QCOMPARE(l.frasi.at(0).predicato, QStringLiteral("Il cane"));
    QCOMPARE(l.frasi.at(0).soggetto, QStringLiteral("abbaia"));
}

void tst_CaricaLista::formeEquivalenti_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("crlf") << QByteArray("Il cane,abbaia\r\nLa mamma,cucina\r\n");
    QTest::addRow("senza-ultimo-crlf") << QByteArray("Il cane,abbaia\r\nLa mamma,cucina");
    QTest::addRow("un-campo-per-riga") << QByteArray("Il cane\r\nabbaia\r\nLa mamma\r\ncucina\r\n");
    QTest::addRow("virgolette") << QByteArray("\"Il cane\",abbaia\r\n\"La mamma\",\"cucina\"\r\n");
}

void tst_CaricaLista::formeEquivalenti()
{
    QFETCH(QByteArray, bytes);
    QString p = scrivi("f.txt", bytes);
    const ListaCaricata l = CaricaLista(p, QString(), kDueCampi);
    QCOMPARE(l.frasi.size(), 2);
    QVERIFY(!l.esito.incompleta);
    QCOMPARE(l.frasi.at(1).soggetto, QStringLiteral("La mamma"));
    QCOMPARE(l.frasi.at(1).predicato, QStringLiteral("cucina"));
}

void tst_CaricaLista::fileVuotoNonCancella()
{
    // An empty file is a list without records: read, kept in use, not put back to the default.
    const QString vuoto = scrivi("vuoto.txt", QByteArray());
    // The default can be read and holds one record, so a wrong fallback would show in the size as
    // well as in p.
    const QString predefinito = scrivi("lista.txt", "Il gatto,dorme\r\n");
    QString p = vuoto;
    const ListaCaricata l = CaricaLista(p, predefinito, kDueCampi);
    QVERIFY(l.frasi.isEmpty());
    QCOMPARE(l.esito.frasiNelFile, 0);
    QVERIFY(!l.esito.illeggibile && !l.esito.predefinita && !l.esito.incompleta);
    QCOMPARE(p, vuoto);
}

// Three paths that give no file to read. The folder does exist, so a check on existence alone
// would let it through.
void tst_CaricaLista::riportoAlPredefinito_data()
{
    QTest::addColumn<QString>("percorso");
    QTest::addRow("vuoto") << QString();
    QTest::addRow("cancellato") << m_dir.filePath(QStringLiteral("cancellato.txt"));
    QTest::addRow("cartella") << m_dir.path();
}

void tst_CaricaLista::riportoAlPredefinito()
{
    QFETCH(QString, percorso);
    const QString predefinito = scrivi("lista.txt", "Il gatto,dorme\r\n");
    const ListaCaricata l = CaricaLista(percorso, predefinito, kDueCampi);
    QVERIFY(l.esito.predefinita);
    QCOMPARE(percorso, predefinito);
    QCOMPARE(l.frasi.size(), 1);
    QCOMPARE(l.frasi.at(0).predicato, QStringLiteral("dorme"));
}

void tst_CaricaLista::predefinitoMancante()
{
    // Both paths fail: the empty one sends the reader to the default, which is missing too. The
    // path still moves to the default, and the list comes back empty.
    QString percorso;
    const QString predefinito = m_dir.filePath(QStringLiteral("manca.txt"));
    const ListaCaricata l = CaricaLista(percorso, predefinito, kDueCampi);
    QVERIFY(l.esito.illeggibile);
    QCOMPARE(l.frasi.size(), 0);
    QCOMPARE(percorso, predefinito);
}

void tst_CaricaLista::oltre500Record()
{
    QByteArray bytes;
    // One record over the limit. The list stops at 500 but the count goes on to 501, and index 499
    // holds "frase 500": the tail is dropped, not the head.
    for (int i = 1; i <= 501; ++i)
        bytes += "frase " + QByteArray::number(i) + "\r\n";
    QString p = scrivi("lunga.txt", bytes);
    const ListaCaricata l = CaricaLista(p, QString(), kUnCampo);
    QCOMPARE(l.frasi.size(), kMassimoFrasi);
    QVERIFY(l.esito.troncata);
    QCOMPARE(l.esito.frasiNelFile, 501);
    QCOMPARE(l.frasi.at(499).frase, QStringLiteral("frase 500"));

    // Without its last 11 bytes the file holds exactly 500 records, which still fit: troncata
    // starts at 501.
    bytes.chop(QByteArray("frase 501\r\n").size());
    p = scrivi("giusta.txt", bytes);
    const ListaCaricata giusta = CaricaLista(p, QString(), kUnCampo);
    QVERIFY(!giusta.esito.troncata);
    QCOMPARE(giusta.esito.frasiNelFile, 500);
    QCOMPARE(giusta.frasi.size(), 500);

    // Two fields a record: 703 records in the file, the last one incomplete.
    QByteArray coppie;
    // 702 pairs and one lone field are 1405 fields, so 702 full records and one begun. The limit
    // counts records: 500 fields would end at "soggetto 250".
    for (int i = 1; i <= 702; ++i)
        coppie += "soggetto " + QByteArray::number(i) + ",predicato\r\n";
    coppie += "ultimo\r\n";
    p = scrivi("coppie.txt", coppie);
    const ListaCaricata l2 = CaricaLista(p, QString(), kDueCampi);
    QCOMPARE(l2.frasi.size(), 500);
    QVERIFY(l2.esito.troncata);
    QCOMPARE(l2.esito.frasiNelFile, 703);
    QCOMPARE(l2.frasi.at(499).soggetto, QStringLiteral("soggetto 500"));
}

void tst_CaricaLista::recordIncompleto()
{
    // Three fields, then a record that stops after its first: kept with empty fields.
    QString p = scrivi("incompleta.txt", "Il cane,abbaia,forte\r\nLa mamma\r\n");
    // Four fields at three a record: "La mamma" is field 4 and opens record 2, whose other two
    // fields are missing.
    const ListaCaricata l = CaricaLista(p, QString(), kTreCampi);
    QCOMPARE(l.frasi.size(), 2);
    QVERIFY(l.esito.incompleta);
    QCOMPARE(l.frasi.at(1).soggetto, QStringLiteral("La mamma"));
    QCOMPARE(l.frasi.at(1).predicato, QString());
    QCOMPARE(l.frasi.at(1).espansione, QString());
}

void tst_CaricaLista::virgolettaSenzaChiusura()
{
    // A stray quote opens field 2 of the first record and the next quote stands two lines
    // further on: each field still ends with its line, so every record keeps its place.
    QString p = scrivi("virgoletta.txt", "Il cane,\"abbaia\r\n"
                                         "La mamma,cucina\r\n"
                                         "Il gatto,\"dorme\"\r\n"
                                         "Luca,gioca\r\n");
    // If the quote ran on to the next one, the first predicate would swallow "La mamma", "cucina"
    // and "Il gatto". Ending it at the CR LF leaves 8 fields, so 4 records.
    const ListaCaricata l = CaricaLista(p, QString(), kDueCampi);
    QCOMPARE(l.frasi.size(), 4);
    QVERIFY(!l.esito.incompleta);
    QStringList soggetti, predicati;
    for (const Frase &f : l.frasi) {
        soggetti << f.soggetto;
        predicati << f.predicato;
    }
    QCOMPARE(soggetti, QStringList({"Il cane", "La mamma", "Il gatto", "Luca"}));
    QCOMPARE(predicati, QStringList({"abbaia", "cucina", "dorme", "gioca"}));
}

void tst_CaricaLista::rigaVuotaDelleFrasiDaOrdinare()
{
    // With one field a record, the blank line is record 2. Skipping it would move "La luna brilla"
    // from index 2 to index 1.
    QString p = scrivi("ordine.txt", "Il sole splende\r\n\r\nLa luna brilla\r\n");
    const ListaCaricata l = CaricaLista(p, QString(), kUnCampo);
    QCOMPARE(l.frasi.size(), 3);
    QCOMPARE(l.frasi.at(1).frase, QString());
    QCOMPARE(l.frasi.at(2).frase, QStringLiteral("La luna brilla"));
}

void tst_CaricaLista::utf8()
{
    // The three bytes in front are the UTF-8 byte-order mark; left in, it would become part of the
    // first subject.
    QString p = scrivi("utf8.txt", "\xEF\xBB\xBFLa citt\xC3\xA0,\xC3\xA8 bella\r\n");
    const ListaCaricata l = CaricaLista(p, QString(), kDueCampi);
    QCOMPARE(l.frasi.at(0).soggetto, QStringLiteral("La città"));
    QCOMPARE(l.frasi.at(0).predicato, QStringLiteral("è bella"));
}

// The lengths are explicit because a QByteArray built from a bare literal stops at the first NUL.
// The first row counts 5 + 1 + 2 + 1 + 6 + 2 = 17 bytes; a changed literal needs a new count.
void tst_CaricaLista::testoCheNessunArchivioTiene_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("soggetto");
    QTest::addColumn<QString>("predicato");
    // A NUL would cut the sentence where the server's driver meets it.
    QTest::addRow("nul in una parola")
        << QByteArray("Il ca\0ne,abbaia\r\n", 17) << QStringLiteral("Il cane")
        << QStringLiteral("abbaia");
    QTest::addRow("nul prima della virgola e a fine riga")
        << QByteArray("Il cane\0,abbaia\0\r\n", 18) << QStringLiteral("Il cane")
        << QStringLiteral("abbaia");
    QTest::addRow("nul tra virgolette")
        << QByteArray("\"Il \0cane\",abbaia\r\n", 19) << QStringLiteral("Il cane")
        << QStringLiteral("abbaia");
    // 0xE9 followed by a NUL is not valid UTF-8, so this row checks that NULs also go when the
    // bytes are read as the code page.
    QTest::addRow("nul e lettere accentate")
        << QByteArray("Perch\xE9\0,c'\xE8\r\n", 13) << QStringLiteral("Perché")
        << QStringLiteral("c'è");
    // UTF-16 saved without its byte-order mark: a NUL after each letter.
    QTest::addRow("utf-16 senza bom")
        << QByteArray("I\0l\0 \0c\0a\0n\0e\0,\0a\0b\0b\0a\0i\0a\0\r\0\n\0", 32)
        << QStringLiteral("Il cane") << QStringLiteral("abbaia");
    // Half of a UTF-16 pair, alone.
    QTest::addRow("surrogato solo")
        << QByteArray("\xFF\xFE\x00\xD8I\0l\0,\0a\0\r\0\n\0", 16)
        << QString(QChar::ReplacementCharacter) + QStringLiteral("Il") << QStringLiteral("a");
    QTest::addRow("surrogato basso solo")
        << QByteArray("\xFF\xFEI\0l\0,\0a\0\x00\xDC\r\0\n\0", 16) << QStringLiteral("Il")
        << QStringLiteral("a") + QChar(QChar::ReplacementCharacter);
    // A whole pair stays.
    QTest::addRow("coppia intera")
        << QByteArray("\xFF\xFEI\0l\0,\0a\0\x3D\xD8\x00\xDE\r\0\n\0", 18)
        << QStringLiteral("Il") << QStringLiteral("a") + QString::fromUtf8("\xF0\x9F\x98\x80");
}

void tst_CaricaLista::testoCheNessunArchivioTiene()
{
    // What the list gives is what the pupils' store keeps: on the school's server too, whose
    // driver cuts a statement at a NUL. The list is read, cleaned, not refused.
    QFETCH(QByteArray, bytes);
    QFETCH(QString, soggetto);
    QFETCH(QString, predicato);
    QString p = scrivi("pulita.txt", bytes);
    const ListaCaricata l = CaricaLista(p, QString(), kDueCampi);
    QVERIFY(!l.esito.illeggibile && !l.esito.predefinita && !l.esito.incompleta);
    QCOMPARE(l.frasi.size(), 1);
    QCOMPARE(l.frasi.at(0).soggetto, soggetto);
    QCOMPARE(l.frasi.at(0).predicato, predicato);
}

void tst_CaricaLista::scrittore()
{
    // The writer trims the blanks around " Il cane ", puts a comma between fields and CR LF after
    // a record, and turns ò, ’ and è into the single bytes F2, 92 and E8.
    const QByteArray bytes = codificaLista({{QStringLiteral(" Il cane "), QStringLiteral("abbaia")},
                                            {QStringLiteral("Però"), QStringLiteral("c’è")}});
    QCOMPARE(bytes, QByteArray("Il cane,abbaia\r\nPer\xF2,c\x92\xE8\r\n"));
    const QString path = m_dir.filePath(QStringLiteral("scritta.txt"));
    QVERIFY(scriviLista(path, {{QStringLiteral("a"), QStringLiteral("b")}}).scritto);
    // scritto is checked first because leggiFile returns an optional, and the * needs a value in
    // it.
    QCOMPARE(*Testo::leggiFile(path), QByteArray("a,b\r\n"));
}

void tst_CaricaLista::scrittoreRifiutaCaratteri()
{
    const QString path = m_dir.filePath(QStringLiteral("rifiutata.txt"));
    // One character that Windows-1252 lacks stops the whole write: it is reported, and no file is
    // left behind.
    const EsitoScrittura e =
        scriviLista(path, {{QStringLiteral("Il sole ☀"), QStringLiteral("splende")}});
    QVERIFY(!e.scritto);
    QCOMPARE(e.nonRappresentabili, QStringLiteral("☀"));
    QVERIFY(!QFile::exists(path));
}

void tst_CaricaLista::percorsiDeiTipi()
{
    QCOMPARE(percorsoPredefinito(QStringLiteral("/p"), TipoLista::FrasiDaOrdinare),
             QStringLiteral("/p/testivorbel/frasi da ordinare/frasi difficili.txt"));
    QCOMPARE(percorsoPredefinito(QStringLiteral("/p"), TipoLista::Componi),
             QStringLiteral("/p/testivorbel/componi/lista.txt"));
    QCOMPARE(cartellaLista(QStringLiteral("/p"), TipoLista::Espansioni),
             QStringLiteral("/p/testivorbel/espansioni/"));
    QCOMPARE(descrizioneLista(TipoLista::SoggettoPredicato).campi, 2);
    QCOMPARE(descrizioneLista(TipoLista::Soggetto).campi, 3);
}

// The result lists the characters that cannot be used, in order of first appearance with a blank
// between them; empty means that the path will do. In "Łódź/Łódź ș" the ó passes, and the second Ł
// and ź are not repeated.
void tst_CaricaLista::nomeNonUsabile_data()
{
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<QString>("caratteri");
    QTest::addRow("accenti") << QStringLiteral("/p/città/perché.txt") << QString();
    QTest::addRow("un carattere") << QStringLiteral("/p/Brașov/lista.txt") << QStringLiteral("ș");
    QTest::addRow("ognuno una volta")
        << QStringLiteral("/p/Łódź/Łódź ș.txt") << QStringLiteral("Ł ź ș");
    // Named whole, not as the two halves of its UTF-16 form.
    QTest::addRow("fuori dal piano base") << QStringLiteral("/p/gite \U0001F600 \U0001F601.txt")
                                          << QStringLiteral("\U0001F600 \U0001F601");
}

void tst_CaricaLista::nomeNonUsabile()
{
    QFETCH(QString, percorso);
    QFETCH(QString, caratteri);
    QCOMPARE(caratteriNonUsabiliNelNome(percorso), caratteri);
}

// The main made here uses QCoreApplication, so no display is needed. The .moc include has to
// follow because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_CaricaLista)
#include "tst_caricalista.moc"
