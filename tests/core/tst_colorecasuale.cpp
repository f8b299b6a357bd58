// The random background colours: each of the 18 entries is drawn as often as it stands in the
// table, whose repetitions make some colours more likely than others.

#include "core/casuale.h"
#include "core/colorecasuale.h"
#include "platform/colori.h"

#include <QTest>

class tst_ColoreCasuale : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void tabella();
};

void tst_ColoreCasuale::tabella()
{
    Casuale c;
    QVector<double> seq;
    for (int k = 0; k < 18; ++k)
        seq << (k + 0.5) / 18.0;
    c.impostaSequenza(seq);
    QList<quint32> visti;
    for (int k = 0; k < 18; ++k)
        visti << ColoreCasuale(c);
    QCOMPARE(visti.first(), 12632319u);
    QCOMPARE(visti.last(), 16711935u);
    QCOMPARE(visti.count(16761087u), 3); // #FFC0FF three times in eighteen
    QCOMPARE(visti.count(15724527u), 1); // #EFEFEF once
    QCOMPARE(Colori::daPacked(visti.at(15)), QColor(0xEF, 0xEF, 0xEF));
    QCOMPARE(Colori::daPacked(visti.at(4)), QColor(0xFF, 0x80, 0x00));
}

QTEST_MAIN(tst_ColoreCasuale)
#include "tst_colorecasuale.moc"
