/*
 * Checks how a text is split into a flat sequence of fields, with no notion of records. A row
 * pairs a text with the fields expected from it, and one loop draws them from LettoreCampi until
 * it reports the end. Commas and line ends both separate fields, so a caller cannot tell from the
 * result which of the two it was.
 */
#include "lists/lettorecampi.h"

#include <QTest>

class tst_LettoreCampi : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void campi_data();
    void campi();
};

void tst_LettoreCampi::campi_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QStringList>("campi");
    QTest::addRow("due-righe") << QStringLiteral("Il cane,abbaia\r\nLa mamma,prepara la cena\r\n")
                               << QStringList{"Il cane", "abbaia", "La mamma", "prepara la cena"};
    QTest::addRow("senza-ultimo-crlf") << QStringLiteral("Il cane,abbaia\r\nLa mamma,cucina")
                                       << QStringList{"Il cane", "abbaia", "La mamma", "cucina"};
    // Quotes keep a comma inside its field; the next row has the same names without quotes and
    // gives three fields instead of two.
    QTest::addRow("virgolette") << QStringLiteral("\"Luca, Marco\",giocano\r\n")
                                << QStringList{"Luca, Marco", "giocano"};
    QTest::addRow("virgola-nel-campo")
        << QStringLiteral("Luca, Marco,giocano\r\n") << QStringList{"Luca", "Marco", "giocano"};
    QTest::addRow("un-campo-per-riga")
        << QStringLiteral("Il cane\r\nabbaia\r\n") << QStringList{"Il cane", "abbaia"};
    QTest::addRow("riga-vuota") << QStringLiteral("uno\r\n\r\ndue\r\n")
                                << QStringList{"uno", "", "due"};
    QTest::addRow("blank-iniziali")
        << QStringLiteral("   Il cane,  abbaia\r\n") << QStringList{"Il cane", "abbaia"};
    QTest::addRow("solo-lf") << QStringLiteral("a,b\nc,d\n") << QStringList{"a", "b", "c", "d"};
    QTest::addRow("solo-cr") << QStringLiteral("a,b\rc,d\r") << QStringList{"a", "b", "c", "d"};
    // A comma right before the line end leaves an empty field, while the line end that closes the
    // text adds none.
    QTest::addRow("virgola-finale") << QStringLiteral("a,\r\nb\r\n") << QStringList{"a", "", "b"};
    // A field cannot hold a line break: a quote left open ends with its line.
    QTest::addRow("virgoletta-non-chiusa")
        << QStringLiteral("\"a,b\r\nc") << QStringList{"a,b", "c"};
    QTest::addRow("virgoletta-chiusa-su-altra-riga")
        << QStringLiteral("\"a,b\r\nc\",d\r\n") << QStringList{"a,b", "c\"", "d"};
    QTest::addRow("virgoletta-aperta-prima-di-cr")
        << QStringLiteral("\"a\rb,c\r") << QStringList{"a", "b", "c"};
    QTest::addRow("virgoletta-aperta-prima-di-lf")
        << QStringLiteral("x,\"a\nb\n") << QStringList{"x", "a", "b"};
    // Text between the closing quote and the next separator is dropped: xyz is lost.
    QTest::addRow("dopo-virgolette") << QStringLiteral("\"a\"xyz,b\r\n") << QStringList{"a", "b"};
    // An empty text is finished from the start: no fields, not one empty field.
    QTest::addRow("vuoto") << QString() << QStringList{};
}

void tst_LettoreCampi::campi()
{
    QFETCH(QString, testo);
    QFETCH(QStringList, campi);
    LettoreCampi lettore(testo);
    QStringList letti;
    // finito() is asked before each read, which is what lets the empty text give an empty list.
    while (!lettore.finito())
        letti << lettore.prossimo();
    QCOMPARE(letti, campi);
}

QTEST_GUILESS_MAIN(tst_LettoreCampi)
#include "tst_lettorecampi.moc"
