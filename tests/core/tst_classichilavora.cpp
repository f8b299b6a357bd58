/*
 * Checks how the chosen classes are parsed from bytes, matched against the pupils, and saved to a
 * settings folder. An empty list means every class throughout, while a list holding one empty name
 * is a real choice: the pupils without a class. Reading and pupil matching are tested in memory;
 * saving goes through a temporary folder and is checked twice, once on the raw bytes and once by
 * loading them back. The data functions hand rows to their tests by column name, so a column and
 * its fetch must be renamed together.
 */
#include "core/classichilavora.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_ClassiChiLavora : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void lettura_data();
    void lettura();
    void alunniMostrati_data();
    void alunniMostrati();
    void scrittura_data();
    void scrittura();
    void fileMancanteOVuoto();
    void nonScrivibileLasciaIlVecchio();
};

void tst_ClassiChiLavora::lettura_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("classi"); // empty: every class
    QTest::addRow("vuoto") << QByteArray() << QStringList();
    QTest::addRow("due") << QByteArray("Classe=3A\r\nClasse=3B\r\n") << QStringList{"3A", "3B"};
    // Any case, blanks around, LF only, other lines, no last line end.
    QTest::addRow("indulgente") << QByteArray("; nota\n  classe = 4C \nAltro=1\nCLASSE=5A")
                                << QStringList{"4C", "5A"};
    // "Classe=" with nothing after it still counts as an entry, so the list has two names and
    // tutte() is false.
    QTest::addRow("senza-classe") << QByteArray("Classe=\r\nClasse=2B\r\n")
                                  << QStringList{"", "2B"};
    // One class once, whatever the case it was written in.
    QTest::addRow("doppia") << QByteArray("Classe=3a\r\nClasse=3A\r\n") << QStringList{"3a"};
    // A lone E8 followed by CR is not valid UTF-8, so the bytes are read as Windows-1252, where E8
    // is "è". In the next row C5 81 is a valid UTF-8 pair and gives "Ł".
    QTest::addRow("windows-1252") << QByteArray("Classe=Quinta \xE8\r\n")
                                  << QStringList{QStringLiteral("Quinta è")};
    QTest::addRow("utf-8") << QByteArray("Classe=Seconda \xC5\x81\r\n")
                           << QStringList{QStringLiteral("Seconda Ł")};
}

void tst_ClassiChiLavora::lettura()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, classi);
    const ClassiChiLavora c = ClassiChiLavora::daTesto(file);
    QCOMPARE(c.classi(), classi);
    QCOMPARE(c.tutte(), classi.isEmpty());
}

void tst_ClassiChiLavora::alunniMostrati_data()
{
    QTest::addColumn<QStringList>("scelte");
    QTest::addColumn<QStringList>("alunni"); // each pupil's class
    QTest::addColumn<QList<int>>("mostrati");
    // The positions matter, since the expected values are indexes into this list. "3a " at index 3
    // differs from "3A" in case and by a blank, yet both must match the choice "3A", which gives
    // {0, 3}.
    const QStringList alunni{"3A", "3B", "", "3a ", "4C"};
    QTest::addRow("tutte") << QStringList() << alunni << QList<int>{0, 1, 2, 3, 4};
    QTest::addRow("una") << QStringList{"3A"} << alunni << QList<int>{0, 3};
    // The empty name picks the pupil without a class at index 2, and "4c" picks "4C" at index 4
    // whatever the case.
    QTest::addRow("senza-classe") << QStringList{"", "4c"} << alunni << QList<int>{2, 4};
    // A class no pupil is in any more: everyone, rather than only the guest.
    QTest::addRow("rinominata") << QStringList{"3C"} << alunni << QList<int>{0, 1, 2, 3, 4};
    QTest::addRow("nessun-alunno") << QStringList{"3A"} << QStringList() << QList<int>();
}

void tst_ClassiChiLavora::alunniMostrati()
{
    QFETCH(QStringList, scelte);
    QFETCH(QStringList, alunni);
    QTEST(ClassiChiLavora(scelte).alunniMostrati(alunni), "mostrati");
}

void tst_ClassiChiLavora::scrittura_data()
{
    QTest::addColumn<QStringList>("classi");
    QTest::addColumn<QByteArray>("file");
    QTest::addRow("tutte") << QStringList() << QByteArray();
    // The blank before 3A does not reach the file, and the object loaded back must still equal the
    // one built with it.
    QTest::addRow("due") << QStringList{" 3A", "Senza"} << QByteArray("Classe=3A\r\nClasse=Senza\r\n");
    QTest::addRow("senza-classe") << QStringList{""} << QByteArray("Classe=\r\n");
    QTest::addRow("windows-1252") << QStringList{QStringLiteral("Quinta è")}
                                  << QByteArray("Classe=Quinta \xE8\r\n");
    // A name Windows-1252 cannot hold is kept whole, in UTF-8.
    QTest::addRow("utf-8") << QStringList{QStringLiteral("Quinta è"), QStringLiteral("Seconda Ł")}
                           << QByteArray("Classe=Quinta \xC3\xA8\r\nClasse=Seconda \xC5\x81\r\n");
}

void tst_ClassiChiLavora::scrittura()
{
    QFETCH(QStringList, classi);
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    const QString cartella = dir.path() + u'/';
    const ClassiChiLavora c(classi);
    QVERIFY(c.salva(cartella));
    QFile f(cartella + QLatin1String(ClassiChiLavora::kFile));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), file);
    // Loading back also covers the empty file of the first row, which must return as every class.
    QVERIFY(ClassiChiLavora::carica(cartella) == c);
}

void tst_ClassiChiLavora::fileMancanteOVuoto()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + u'/';
    // A folder without the file loads as every class, just as the emptied file does further down.
    QVERIFY(ClassiChiLavora::carica(cartella).tutte());
    QVERIFY(ClassiChiLavora({QStringLiteral("3A")}).salva(cartella));
    QVERIFY(!ClassiChiLavora::carica(cartella).tutte());
    // Back to every class: the file stays, empty.
    QVERIFY(ClassiChiLavora().salva(cartella));
    QVERIFY(ClassiChiLavora::carica(cartella).tutte());
    QVERIFY(QFile::exists(cartella + QLatin1String(ClassiChiLavora::kFile)));
}

void tst_ClassiChiLavora::nonScrivibileLasciaIlVecchio()
{
    // A settings folder that is not there, or a file where it should be: the write says so,
    // and nothing is made in its place.
    QTemporaryDir dir;
    const QString mancante = dir.filePath(QStringLiteral("mancante")) + u'/';
    int errore = 0;
    QVERIFY(!ClassiChiLavora({QStringLiteral("4B")}).salva(mancante, &errore));
    QVERIFY(errore != 0);
    QVERIFY(!QFile::exists(mancante));
    QFile file(dir.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    // Reset, or the code left by the first failure would satisfy the check after the second.
    errore = 0;
    QVERIFY(!ClassiChiLavora({QStringLiteral("4B")}).salva(file.fileName() + u'/', &errore));
    QVERIFY(errore != 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("x"));
}

QTEST_GUILESS_MAIN(tst_ClassiChiLavora)
#include "tst_classichilavora.moc"
