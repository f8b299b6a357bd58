/*
 * Checks the conversion between bytes and text in both directions, then the two ways of writing a
 * file. Reading has to tell the encoding from the bytes alone: a byte-order mark decides first,
 * then valid UTF-8, and what is left is read as Windows-1252. Writing goes to Windows-1252, and
 * characters without a place there are reported to the caller. The file tests read back what they
 * wrote and also try paths that must fail.
 */
#include "lists/scritturafile.h"
#include "lists/testo.h"

#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

class tst_Testo : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void decodifica_data();
    void decodifica();
    void asciiComeCodicePagina();
    void codificaWindows1252();
    void intervallo80_9F();
    void carattereSenzaPosto();
    void scritturaAtomica();
    void riscritturaSulPosto();
};

void tst_Testo::decodifica_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("testo");
    // Where Windows-1252 differs from Latin-1.
    QTest::addRow("cp1252-0x80-0x9f")
        << QByteArray("\x92\x93\x94\x96\x80\x85") << QStringLiteral("’“”–€…");
    QTest::addRow("cp1252-accenti")
        << QByteArray("perch\xE9 pi\xF9 \xE8") << QStringLiteral("perché più è");
    QTest::addRow("utf8") << QByteArray("perch\xC3\xA9 \xE2\x82\xAC") << QStringLiteral("perché €");
    QTest::addRow("utf8-bom") << QByteArray("\xEF\xBB\xBFla citt\xC3\xA0")
                              << QStringLiteral("la città");
    QTest::addRow("ascii") << QByteArray("Il cane,abbaia\r\n")
                           << QStringLiteral("Il cane,abbaia\r\n");
    // Not valid UTF-8: single bytes, read as the code page.
    QTest::addRow("cp1252-simile-a-utf8") << QByteArray("\xC3\x28") << QStringLiteral("Ã(");
    // Notepad's "Unicode": UTF-16 with its byte-order mark, little- or big-endian.
    QTest::addRow("utf16le-bom")
        << QByteArray::fromHex("fffe4c00610020006300690074007400e0002000ac202c00e8000d000a00")
        << QStringLiteral("La città €,è\r\n");
    QTest::addRow("utf16be-bom")
        << QByteArray::fromHex("feff004c00610020006300690074007400e0002020ac002c00e8000d000a")
        << QStringLiteral("La città €,è\r\n");
    // The last four bytes are the pair D83D DE00, which must join into the single character
    // U+1F600.
    QTest::addRow("utf16le-fuori-dal-piano-base")
        << QByteArray::fromHex("fffe4300690061006f0020003dd800de")
        << QStringLiteral("Ciao \U0001F600");
}

void tst_Testo::decodifica()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, testo);
    QCOMPARE(Testo::decodifica(bytes), testo);
}

void tst_Testo::asciiComeCodicePagina()
{
    // Every byte below 0x80, controls and NUL included, reads as the code page reads it.
    QByteArray tutti;
    for (int b = 0; b < 0x80; ++b)
        tutti.append(char(b));
    // Qt's own decoder supplies the expected text. Stateless keeps one call from carrying anything
    // over to the next.
    QStringDecoder cp("windows-1252", QStringDecoder::Flag::Stateless);
    const QString attesa = cp.decode(tutti);
    // Checked before the text is used: a decoder that gave nothing, or stopped at the NUL in
    // front, would make the comparisons below meaningless.
    QCOMPARE(attesa.size(), 0x80);
    QCOMPARE(Testo::decodifica(tutti), attesa);
    // The bytes are also decoded one at a time, so that a result cannot depend on its neighbours.
    for (int b = 0; b < 0x80; ++b)
        QCOMPARE(Testo::decodifica(QByteArray(1, char(b))), attesa.mid(b, 1));
}

void tst_Testo::codificaWindows1252()
{
    const Testo::Codificato e = Testo::codifica(QStringLiteral("’“”–€… città"));
    QVERIFY(e.ok());
    QCOMPARE(e.byte, QByteArray("\x92\x93\x94\x96\x80\x85 citt\xE0"));
}

void tst_Testo::intervallo80_9F()
{
    // Every character Windows-1252 places at 0x80..0x9F, both ways.
    const char16_t attesi[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    // The index is the distance from 0x80: entry 0 is the euro sign at 0x80, entry 31 is Ÿ at
    // 0x9F. The five zeros mark 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which have no character and are
    // skipped.
    for (int i = 0; i < 32; ++i) {
        if (!attesi[i])
            continue;
        const QByteArray byte(1, char(0x80 + i));
        const QString carattere = QString(QChar(attesi[i]));
        // In UTF-8 a byte from 0x80 to 0x9F can only continue a longer sequence. After a plain "a"
        // it is invalid, so the text must be read as the code page.
        QCOMPARE(Testo::decodifica("a" + byte), QStringLiteral("a") + carattere);
        const Testo::Codificato e = Testo::codifica(carattere);
        QVERIFY(e.ok());
        QCOMPARE(e.byte, byte);
    }
}

void tst_Testo::carattereSenzaPosto()
{
    // ☺ occurs twice but is reported once, and ω follows it in order of appearance, with no blank
    // between them.
    const Testo::Codificato e = Testo::codifica(QStringLiteral("ciao ☺ mondo ☺ ω"));
    QVERIFY(!e.ok());
    QCOMPARE(e.nonCodificabili, QStringLiteral("☺ω"));
}

void tst_Testo::scritturaAtomica()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    // The second write goes to a path that now exists: the new content must replace the old, not
    // fail or be appended.
    QVERIFY(Testo::scriviFileAtomico(path, "uno\r\n"));
    QVERIFY(Testo::scriviFileAtomico(path, "due\r\n"));
    QCOMPARE(*Testo::leggiFile(path), QByteArray("due\r\n"));
    // A folder that does not exist: a failure, reported.
    QVERIFY(!Testo::scriviFileAtomico(dir.filePath(QStringLiteral("no/a.txt")), "x"));
}

void tst_Testo::riscritturaSulPosto()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    QVERIFY(Testo::scriviFileAtomico(path, "una riga lunga\r\n"));
    // The new text is shorter, 7 bytes over 16. Without cutting the file to its new length, "a
    // lunga" and its line end would remain after "corta".
    QVERIFY(Testo::riscriviSulPosto(path, "corta\r\n"));
    QCOMPARE(*Testo::leggiFile(path), QByteArray("corta\r\n"));
    // Only an existing file is rewritten: nothing is created.
    const QString manca = dir.filePath(QStringLiteral("manca.txt"));
    QVERIFY(!Testo::riscriviSulPosto(manca, "x"));
    QVERIFY(!QFile::exists(manca));
}

QTEST_GUILESS_MAIN(tst_Testo)
#include "tst_testo.moc"
