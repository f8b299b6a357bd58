// The lists shipped with the program, read from their committed bytes as the program reads them.

#include "lists/caricalista.h"
#include "lists/lettorecampi.h"
#include "lists/testo.h"
#include "lists/tipilista.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

class tst_ListePredefinite : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void lista_data();
    void lista();
    void ogniDomandaPiuVolte();
    void ogniFraseInUnaListaSola();
    void posizioneDelPredicatoVaria();
    void frasiDaOrdinareDiDodiciParole();
    void abbinamentoSoggettiEPredicatiDistinti();
    void frasiNegativeESoggettiComposti_data();
    void frasiNegativeESoggettiComposti();
};

namespace {
const QString kDati = QStringLiteral(LESSIVO_DATI_SORGENTE);
const QStringList kDomande = {"come",     "dove",     "quando", "chi",         "che cosa",
                              "con chi",  "con cosa", "di chi", "di che cosa", "per chi",
                              "per cosa", "a chi",    "da chi"};

QList<QStringList> records(const QString &path, int campi)
{
    QString p = path;
    const CampiFrase membri =
        CampiFrase{&Frase::soggetto, &Frase::predicato, &Frase::espansione}.mid(0, campi);
    const ListaCaricata l = CaricaLista(p, QString(), membri);
    const EsitoCaricamento &e = l.esito;
    if (e.illeggibile || e.incompleta || e.troncata)
        return {};
    QList<QStringList> out;
    for (const Frase &f : l.frasi) {
        QStringList r;
        for (QString Frase::*m : membri)
            r << f.*m;
        out << r;
    }
    return out;
}

struct Lista {
    QString file;
    int campi;
};
const QList<Lista> kListe = {
    {"frasi da ordinare/frasi difficili.txt", 1},
    {"frasi da ordinare/frasi facili.txt", 1},
    {"soggettopredicato/lista.txt", 2},
    {"soggetto/lista.txt", 3},
    {"predicato/lista.txt", 3},
    {"componi/lista.txt", 3},
    {"espansioni/lista.txt", 3},
};

// The sentence a pupil reads: the fields in order joined by a blank (the question word of an
// expansion record is not part of it), in lower case, blanks run together, without the final
// punctuation.
QString fraseLetta(const QString &file, QStringList r)
{
    if (file.startsWith(u"espansioni"))
        r = r.mid(0, 2);
    r.removeAll(QString());
    QString f = r.join(u' ').toLower().simplified();
    f.remove(QRegularExpression(QStringLiteral("[.!?;:\\s]+$")));
    return f;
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

// A pupil who met a sentence in one exercise must not find it again, already solved, in another;
// nor twice in one list.
void tst_ListePredefinite::ogniFraseInUnaListaSola()
{
    QHash<QString, QString> dove;
    QStringList ripetute;
    for (const Lista &l : kListe) {
        const QList<QStringList> rr =
            records(kDati + QStringLiteral("/testivorbel/") + l.file, l.campi);
        QVERIFY2(!rr.isEmpty(), qPrintable(l.file));
        for (int n = 0; n < rr.size(); ++n) {
            const QString frase = fraseLetta(l.file, rr.at(n));
            const QString qui = l.file + u':' + QString::number(n + 1);
            if (dove.contains(frase))
                ripetute << frase + QStringLiteral(" (") + dove.value(frase) +
                                QStringLiteral(", ") + qui + u')';
            else
                dove.insert(frase, qui);
        }
    }
    QVERIFY2(ripetute.isEmpty(), qPrintable(ripetute.join(QStringLiteral("; "))));
}

// The part to recognise must not always stand in the middle: a pupil who always points at the
// second part would score full marks. Some records put the predicate first (understood subject,
// impersonal verb, inverted subject), some last.
void tst_ListePredefinite::posizioneDelPredicatoVaria()
{
    const QList<QStringList> rr =
        records(kDati + QStringLiteral("/testivorbel/predicato/lista.txt"), 3);
    QVERIFY(!rr.isEmpty());
    int primo = 0;
    int ultimo = 0;
    for (const QStringList &r : rr) {
        primo += r.at(0).isEmpty();
        ultimo += r.at(2).isEmpty();
    }
    QVERIFY2(
        4 * (primo + ultimo) >= rr.size(),
        qPrintable(
            QStringLiteral("%1 primo, %2 ultimo su %3").arg(primo).arg(ultimo).arg(rr.size())));
    QVERIFY2(10 * primo >= rr.size(), qPrintable(QString::number(primo)));
    QVERIFY2(10 * ultimo >= rr.size(), qPrintable(QString::number(ultimo)));
}

// The word-order screen deals at most twelve word buttons: every list of its folder, also one
// added later, keeps to it.
void tst_ListePredefinite::frasiDaOrdinareDiDodiciParole()
{
    const QDir cartella(kDati + QStringLiteral("/testivorbel/frasi da ordinare"));
    const QStringList file = cartella.entryList({QStringLiteral("*.txt")}, QDir::Files);
    QVERIFY(file.size() >= 2);
    for (const QString &f : file) {
        const QList<QStringList> rr = records(cartella.filePath(f), 1);
        QVERIFY2(!rr.isEmpty(), qPrintable(f));
        for (const QStringList &r : rr) {
            QVERIFY2(!r.at(0).contains(QStringLiteral("  ")), qPrintable(r.at(0)));
            QVERIFY2(r.at(0).split(u' ').size() <= 12, qPrintable(r.at(0)));
        }
    }
}

// The matching board pairs by record: two records with the same subject or the same predicate
// would make a right-looking pair count as an error.
void tst_ListePredefinite::abbinamentoSoggettiEPredicatiDistinti()
{
    const QList<QStringList> rr =
        records(kDati + QStringLiteral("/testivorbel/soggettopredicato/lista.txt"), 2);
    QVERIFY(!rr.isEmpty());
    for (int campo = 0; campo < 2; ++campo) {
        QHash<QString, int> visti;
        for (const QStringList &r : rr) {
            const QString t = r.at(campo).toLower().simplified();
            QVERIFY2(!visti.contains(t), qPrintable(r.at(campo)));
            visti.insert(t, 1);
        }
    }
}

// The teachers' guide says that the lists hold negative sentences and compound subjects wherever
// the kind of list allows them: every list but the word-order ones, where "Luca e Anna" could be
// put together as "Anna e Luca" too.
void tst_ListePredefinite::frasiNegativeESoggettiComposti_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("campi");
    QTest::addColumn<int>("campoSoggetto");
    QTest::addRow("soggettopredicato") << "soggettopredicato/lista.txt" << 2 << 0;
    QTest::addRow("soggetto") << "soggetto/lista.txt" << 3 << 1;
    QTest::addRow("predicato") << "predicato/lista.txt" << 3 << 0;
    QTest::addRow("componi") << "componi/lista.txt" << 3 << 0;
    QTest::addRow("espansioni") << "espansioni/lista.txt" << 3 << 0;
}

void tst_ListePredefinite::frasiNegativeESoggettiComposti()
{
    QFETCH(QString, file);
    QFETCH(int, campi);
    QFETCH(int, campoSoggetto);
    const QList<QStringList> rr = records(kDati + QStringLiteral("/testivorbel/") + file, campi);
    QVERIFY(!rr.isEmpty());
    static const QRegularExpression non(QStringLiteral("\\bnon\\b"));
    int negative = 0;
    int composti = 0;
    for (const QStringList &r : rr) {
        negative += fraseLetta(file, r).contains(non);
        composti += r.at(campoSoggetto).contains(QStringLiteral(" e "));
    }
    QVERIFY2(negative > 0, "nessuna frase negativa");
    QVERIFY2(composti > 0, "nessun soggetto composto");
}

QTEST_GUILESS_MAIN(tst_ListePredefinite)
#include "tst_listepredefinite.moc"
