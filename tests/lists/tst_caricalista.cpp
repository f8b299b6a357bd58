#include "helpers/fixture.h"
#include "lists/caricalista.h"
#include "lists/nomelista.h"
#include "lists/scrittorelista.h"
#include "lists/testo.h"
#include "lists/tipilista.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class tst_CaricaLista : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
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
    void scrittore();
    void scrittoreRifiutaCaratteri();
    void percorsiDeiTipi();
    void nomeNonUsabile_data();
    void nomeNonUsabile();

  private:
    QString scrivi(const QString &nome, const QByteArray &bytes);
    QTemporaryDir m_dir;
    Tabella m_a, m_b, m_c;
};

QString tst_CaricaLista::scrivi(const QString &nome, const QByteArray &bytes)
{
    return scriviFixture(m_dir.filePath(nome), bytes);
}

void tst_CaricaLista::init()
{
    m_a = nuovaTabella();
    m_b = nuovaTabella();
    m_c = nuovaTabella();
}

void tst_CaricaLista::dueRecord()
{
    QString p = scrivi("sp.txt", "Il cane,abbaia\r\nLa mamma,prepara la cena\r\n");
    const EsitoCaricamento e = CaricaLista(p, QString(), {&m_a, &m_b});
    QCOMPARE(e.NumeroFrasi, 2);
    QCOMPARE(e.frasiNelFile, 2);
    QVERIFY(!e.troncata && !e.incompleta && !e.illeggibile && !e.predefinita);
    QCOMPARE(m_a.at(1), QStringLiteral("Il cane"));
    QCOMPARE(m_a.at(2), QStringLiteral("La mamma"));
    QCOMPARE(m_b.at(1), QStringLiteral("abbaia"));
    QCOMPARE(m_b.at(2), QStringLiteral("prepara la cena"));
    QCOMPARE(m_a.at(0), QString());
}

void tst_CaricaLista::campiScambiati()
{
    // The scanning screen of the predicate-first exercise loads field 1 into the second table.
    QString p = scrivi("sp.txt", "Il cane,abbaia\r\n");
    CaricaLista(p, QString(), {&m_b, &m_a});
    QCOMPARE(m_b.at(1), QStringLiteral("Il cane"));
    QCOMPARE(m_a.at(1), QStringLiteral("abbaia"));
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
    const EsitoCaricamento e = CaricaLista(p, QString(), {&m_a, &m_b});
    QCOMPARE(e.NumeroFrasi, 2);
    QVERIFY(!e.incompleta);
    QCOMPARE(m_a.at(2), QStringLiteral("La mamma"));
    QCOMPARE(m_b.at(2), QStringLiteral("cucina"));
}

void tst_CaricaLista::fileVuotoNonCancella()
{
    m_a[1] = QStringLiteral("vecchio");
    QString p = scrivi("vuoto.txt", QByteArray());
    const EsitoCaricamento e = CaricaLista(p, QString(), {&m_a, &m_b});
    QCOMPARE(e.NumeroFrasi, 0);
    QCOMPARE(m_a.at(1), QStringLiteral("vecchio"));
}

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
    const EsitoCaricamento e = CaricaLista(percorso, predefinito, {&m_a, &m_b});
    QVERIFY(e.predefinita);
    QCOMPARE(percorso, predefinito);
    QCOMPARE(e.NumeroFrasi, 1);
    QCOMPARE(m_b.at(1), QStringLiteral("dorme"));
}

void tst_CaricaLista::predefinitoMancante()
{
    QString percorso;
    const QString predefinito = m_dir.filePath(QStringLiteral("manca.txt"));
    const EsitoCaricamento e = CaricaLista(percorso, predefinito, {&m_a, &m_b});
    QVERIFY(e.illeggibile);
    QCOMPARE(e.NumeroFrasi, 0);
    QCOMPARE(percorso, predefinito);
}

void tst_CaricaLista::oltre500Record()
{
    QByteArray bytes;
    for (int i = 1; i <= 501; ++i)
        bytes += "frase " + QByteArray::number(i) + "\r\n";
    QString p = scrivi("lunga.txt", bytes);
    const EsitoCaricamento e = CaricaLista(p, QString(), {&m_a});
    QCOMPARE(e.NumeroFrasi, 500);
    QVERIFY(e.troncata);
    QCOMPARE(e.frasiNelFile, 501);
    QCOMPARE(m_a.at(500), QStringLiteral("frase 500"));
    QCOMPARE(m_a.size(), kMassimoFrasi + 1);

    bytes.chop(QByteArray("frase 501\r\n").size());
    p = scrivi("giusta.txt", bytes);
    const EsitoCaricamento giusta = CaricaLista(p, QString(), {&m_a});
    QVERIFY(!giusta.troncata);
    QCOMPARE(giusta.frasiNelFile, 500);

    // Two fields a record: 703 records in the file, the last one incomplete.
    QByteArray coppie;
    for (int i = 1; i <= 702; ++i)
        coppie += "soggetto " + QByteArray::number(i) + ",predicato\r\n";
    coppie += "ultimo\r\n";
    p = scrivi("coppie.txt", coppie);
    const EsitoCaricamento e2 = CaricaLista(p, QString(), {&m_a, &m_b});
    QCOMPARE(e2.NumeroFrasi, 500);
    QVERIFY(e2.troncata);
    QCOMPARE(e2.frasiNelFile, 703);
    QCOMPARE(m_a.at(500), QStringLiteral("soggetto 500"));
}

void tst_CaricaLista::recordIncompleto()
{
    // Three fields, then a record that stops after its first: kept with empty fields.
    m_b[2] = QStringLiteral("vecchio");
    QString p = scrivi("incompleta.txt", "Il cane,abbaia,forte\r\nLa mamma\r\n");
    const EsitoCaricamento e = CaricaLista(p, QString(), {&m_a, &m_b, &m_c});
    QCOMPARE(e.NumeroFrasi, 2);
    QVERIFY(e.incompleta);
    QCOMPARE(m_a.at(2), QStringLiteral("La mamma"));
    QCOMPARE(m_b.at(2), QString());
    QCOMPARE(m_c.at(2), QString());
}

void tst_CaricaLista::virgolettaSenzaChiusura()
{
    // A stray quote opens field 2 of the first record and the next quote stands two lines
    // further on: each field still ends with its line, so every record keeps its place.
    QString p = scrivi("virgoletta.txt", "Il cane,\"abbaia\r\n"
                                         "La mamma,cucina\r\n"
                                         "Il gatto,\"dorme\"\r\n"
                                         "Luca,gioca\r\n");
    const EsitoCaricamento e = CaricaLista(p, QString(), {&m_a, &m_b});
    QCOMPARE(e.NumeroFrasi, 4);
    QVERIFY(!e.incompleta);
    const QStringList soggetti{m_a.at(1), m_a.at(2), m_a.at(3), m_a.at(4)};
    const QStringList predicati{m_b.at(1), m_b.at(2), m_b.at(3), m_b.at(4)};
    QCOMPARE(soggetti, QStringList({"Il cane", "La mamma", "Il gatto", "Luca"}));
    QCOMPARE(predicati, QStringList({"abbaia", "cucina", "dorme", "gioca"}));
}

void tst_CaricaLista::rigaVuotaDelleFrasiDaOrdinare()
{
    QString p = scrivi("ordine.txt", "Il sole splende\r\n\r\nLa luna brilla\r\n");
    const EsitoCaricamento e = CaricaLista(p, QString(), {&m_a});
    QCOMPARE(e.NumeroFrasi, 3);
    QCOMPARE(m_a.at(2), QString());
    QCOMPARE(m_a.at(3), QStringLiteral("La luna brilla"));
}

void tst_CaricaLista::utf8()
{
    QString p = scrivi("utf8.txt", "\xEF\xBB\xBFLa citt\xC3\xA0,\xC3\xA8 bella\r\n");
    CaricaLista(p, QString(), {&m_a, &m_b});
    QCOMPARE(m_a.at(1), QStringLiteral("La città"));
    QCOMPARE(m_b.at(1), QStringLiteral("è bella"));
}

void tst_CaricaLista::scrittore()
{
    const QByteArray bytes = codificaLista({{QStringLiteral(" Il cane "), QStringLiteral("abbaia")},
                                            {QStringLiteral("Però"), QStringLiteral("c’è")}});
    QCOMPARE(bytes, QByteArray("Il cane,abbaia\r\nPer\xF2,c\x92\xE8\r\n"));
    const QString path = m_dir.filePath(QStringLiteral("scritta.txt"));
    QVERIFY(scriviLista(path, {{QStringLiteral("a"), QStringLiteral("b")}}).scritto);
    QCOMPARE(*Testo::leggiFile(path), QByteArray("a,b\r\n"));
}

void tst_CaricaLista::scrittoreRifiutaCaratteri()
{
    const QString path = m_dir.filePath(QStringLiteral("rifiutata.txt"));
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

QTEST_GUILESS_MAIN(tst_CaricaLista)
#include "tst_caricalista.moc"
