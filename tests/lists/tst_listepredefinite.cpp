// The lists shipped with the program, read from their committed bytes as the program reads them.

#include "lists/caricalista.h"
#include "lists/lettorecampi.h"
#include "lists/testo.h"
#include "lists/tipilista.h"

#include <QTest>

class tst_ListePredefinite : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void lista_data();
    void lista();
    void ogniDomandaPiuVolte();
};

namespace {
const QString kDati = QStringLiteral(LESSIVO_DATI_SORGENTE);
const QStringList kDomande = {"come",     "dove",     "quando", "chi",         "che cosa",
                              "con chi",  "con cosa", "di chi", "di che cosa", "per chi",
                              "per cosa", "a chi",    "da chi"};

QList<QStringList> records(const QString &path, int campi)
{
    QString p = path;
    QList<Tabella> tabelle(campi, nuovaTabella());
    QList<Tabella *> dest;
    for (Tabella &t : tabelle)
        dest << &t;
    const EsitoCaricamento e = CaricaLista(p, QString(), dest);
    if (e.illeggibile || e.incompleta || e.troncata)
        return {};
    QList<QStringList> out;
    for (int n = 1; n <= e.NumeroFrasi; ++n) {
        QStringList r;
        for (const Tabella &t : tabelle)
            r << t.at(n);
        out << r;
    }
    return out;
}
} // namespace

void tst_ListePredefinite::lista_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("campi");
    QTest::addColumn<int>("minParole");
    QTest::addColumn<int>("maxParole");
    QTest::addRow("frasi-difficili") << "frasi da ordinare/frasi difficili.txt" << 1 << 6 << 12;
    QTest::addRow("frasi-facili") << "frasi da ordinare/frasi facili.txt" << 1 << 3 << 5;
    QTest::addRow("soggettopredicato") << "soggettopredicato/lista.txt" << 2 << 0 << 0;
    QTest::addRow("soggetto") << "soggetto/lista.txt" << 3 << 0 << 0;
    QTest::addRow("predicato") << "predicato/lista.txt" << 3 << 0 << 0;
    QTest::addRow("componi") << "componi/lista.txt" << 3 << 0 << 0;
    QTest::addRow("espansioni") << "espansioni/lista.txt" << 3 << 0 << 0;
}

void tst_ListePredefinite::lista()
{
    QFETCH(QString, file);
    QFETCH(int, campi);
    QFETCH(int, minParole);
    QFETCH(int, maxParole);
    const QString path = kDati + QStringLiteral("/testivorbel/") + file;
    const std::optional<QByteArray> bytes = Testo::leggiFile(path);
    QVERIFY(bytes);
    // Written as the program writes lists: Windows-1252, every line ended by CR LF.
    QVERIFY(bytes->endsWith("\r\n"));
    QCOMPARE(bytes->count('\n'), bytes->count("\r\n"));
    QCOMPARE(bytes->count('\r'), bytes->count("\r\n"));
    QVERIFY(!bytes->startsWith("\xEF\xBB\xBF"));
    QCOMPARE(Testo::codifica(Testo::decodifica(*bytes)).byte, *bytes);

    const QList<QStringList> rr = records(path, campi);
    QVERIFY(rr.size() >= 60);
    QCOMPARE(rr.size(), int(bytes->count("\r\n")));
    for (const QStringList &r : rr) {
        for (const QString &f : r)
            QCOMPARE(f, f.trimmed());
        if (campi == 1) {
            const int parole = int(r.at(0).split(u' ').size());
            QVERIFY2(parole >= minParole && parole <= maxParole, qPrintable(r.at(0)));
        } else if (file.startsWith(u"soggetto/") || file.startsWith(u"predicato/")) {
            QVERIFY2(!r.at(1).isEmpty() && !(r.at(0) + r.at(2)).isEmpty(),
                     qPrintable(r.join(u',')));
        } else {
            for (const QString &f : r)
                QVERIFY2(!f.isEmpty(), qPrintable(r.join(u',')));
        }
        if (file.startsWith(u"espansioni"))
            QVERIFY2(kDomande.contains(r.at(2)), qPrintable(r.at(2)));
    }
}

void tst_ListePredefinite::ogniDomandaPiuVolte()
{
    const QList<QStringList> rr =
        records(kDati + QStringLiteral("/testivorbel/espansioni/lista.txt"), 3);
    for (const QString &d : kDomande) {
        int n = 0;
        for (const QStringList &r : rr)
            n += r.at(2) == d;
        QVERIFY2(n >= 3, qPrintable(d));
    }
}

QTEST_GUILESS_MAIN(tst_ListePredefinite)
#include "tst_listepredefinite.moc"
