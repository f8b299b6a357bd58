#include "core/impostazioni.h"
#include "core/impostazioniaccesso.h"
#include "helpers/fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
const QByteArray kPredefiniti = "LetturaAdAltaVoce=False\r\n"
                                "TempoAccettazione=0\r\n"
                                "PausaDopoScelta=0\r\n"
                                "AttesaPrimaScelta=1\r\n";

int modo(const QString &percorso)
{
    struct stat st;
    if (::stat(QFile::encodeName(percorso).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

class Umask
{
  public:
    explicit Umask(mode_t m) : m_prima(::umask(m)) {}
    ~Umask() { ::umask(m_prima); }

  private:
    mode_t m_prima;
};
} // namespace

class tst_ImpostazioniAccesso : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void predefinitiSpenti();
    void scrittura();
    void lettura_data();
    void lettura();
    void andataERitorno();
    void caricaSenzaFile();
    void salvaAtomicoAperto();
    void vorbelIniNonCambia();
};

void tst_ImpostazioniAccesso::predefinitiSpenti()
{
    const ImpostazioniAccesso acc;
    QVERIFY(!acc.LetturaAdAltaVoce);
    QCOMPARE(acc.accettazioneMs(), 0);
    QCOMPARE(acc.pausaMs(), 0);
    QCOMPARE(acc.primoPasso(), 1);
    QCOMPARE(testoImpostazioniAccesso(acc), kPredefiniti);
}

void tst_ImpostazioniAccesso::scrittura()
{
    ImpostazioniAccesso acc;
    acc.LetturaAdAltaVoce = true;
    acc.TempoAccettazione = 2;
    acc.PausaDopoScelta = 15;
    acc.AttesaPrimaScelta = 3;
    QCOMPARE(testoImpostazioniAccesso(acc), QByteArray("LetturaAdAltaVoce=True\r\n"
                                                       "TempoAccettazione=2\r\n"
                                                       "PausaDopoScelta=15\r\n"
                                                       "AttesaPrimaScelta=3\r\n"));
    QCOMPARE(acc.accettazioneMs(), 200);
    QCOMPARE(acc.pausaMs(), 1500);
}

void tst_ImpostazioniAccesso::lettura_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("voce");
    QTest::addColumn<int>("accettazione");
    QTest::addColumn<int>("pausa");
    QTest::addColumn<int>("attesa");
    QTest::addRow("predefiniti") << kPredefiniti << false << 0 << 0 << 1;
    QTest::addRow("vuoto") << QByteArray() << false << 0 << 0 << 1;
    QTest::addRow("valori") << QByteArray("LetturaAdAltaVoce=True\r\nTempoAccettazione=2\r\n"
                                          "PausaDopoScelta=5\r\nAttesaPrimaScelta=2\r\n")
                            << true << 2 << 5 << 2;
    // Another order, any case, blanks around, LF only, no last line end.
    QTest::addRow("indulgente") << QByteArray("  attesaprimascelta = 4\n"
                                              "TEMPOACCETTAZIONE=\t3 \nletturaadaltavoce= true")
                                << true << 3 << 0 << 4;
    // A line the reader does not know, one without '=', a Windows-1252 byte: skipped.
    QTest::addRow("righe-ignote")
        << QByteArray("Colore=\xE8\r\n; nota\r\nPausaDopoScelta=7\r\nqualcosa\r\n") << false << 0
        << 7 << 1;
    // An unreadable value keeps that setting's default and costs no other.
    QTest::addRow("valore-illeggibile")
        << QByteArray("TempoAccettazione=due\r\nPausaDopoScelta=1.5\r\nAttesaPrimaScelta=\r\n"
                      "LetturaAdAltaVoce=forse\r\nLetturaAdAltaVoce=\r\n")
        << false << 0 << 0 << 1;
    QTest::addRow("fuori-misura") << QByteArray("TempoAccettazione=99\r\nPausaDopoScelta=-3\r\n"
                                                "AttesaPrimaScelta=0\r\n")
                                  << false << 30 << 0 << 1;
    QTest::addRow("attesa-massima")
        << QByteArray("AttesaPrimaScelta=12\r\n") << false << 0 << 0 << 5;
    QTest::addRow("ultima-vince") << QByteArray("PausaDopoScelta=2\r\nPausaDopoScelta=4\r\n")
                                  << false << 0 << 4 << 1;
}

void tst_ImpostazioniAccesso::lettura()
{
    QFETCH(QByteArray, bytes);
    const ImpostazioniAccesso acc = leggiImpostazioniAccesso(bytes);
    QTEST(acc.LetturaAdAltaVoce, "voce");
    QTEST(int(acc.TempoAccettazione), "accettazione");
    QTEST(int(acc.PausaDopoScelta), "pausa");
    QTEST(int(acc.AttesaPrimaScelta), "attesa");
}

void tst_ImpostazioniAccesso::andataERitorno()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + u'/';
    ImpostazioniAccesso acc;
    acc.LetturaAdAltaVoce = true;
    acc.TempoAccettazione = ImpostazioniAccesso::kMassimoAccettazione;
    acc.PausaDopoScelta = ImpostazioniAccesso::kMassimoPausa;
    acc.AttesaPrimaScelta = ImpostazioniAccesso::kMassimaAttesa;
    QVERIFY(SalvaImpostazioniAccesso(acc, cartella));
    ImpostazioniAccesso letto;
    CaricaImpostazioniAccesso(letto, cartella);
    QVERIFY(letto == acc);
}

void tst_ImpostazioniAccesso::caricaSenzaFile()
{
    QTemporaryDir dir;
    ImpostazioniAccesso acc;
    acc.PausaDopoScelta = 9;
    CaricaImpostazioniAccesso(acc, dir.path() + u'/');
    QVERIFY(acc == ImpostazioniAccesso{});
    QVERIFY(!QFile::exists(dir.filePath(QLatin1String(kFileAccesso))));
    // A folder in the file's place cannot be read either.
    QVERIFY(QDir(dir.path()).mkdir(QLatin1String(kFileAccesso)));
    acc.PausaDopoScelta = 9;
    CaricaImpostazioniAccesso(acc, dir.path() + u'/');
    QVERIFY(acc == ImpostazioniAccesso{});
}

void tst_ImpostazioniAccesso::salvaAtomicoAperto()
{
    // Like "vorbel.ini", open to every user of the shared folder whatever the umask; the old
    // content is replaced whole, with no temporary file left beside it.
    const Umask umask(077);
    QTemporaryDir dir;
    const QString cartella = dir.path() + u'/';
    const QString file = cartella + QLatin1String(kFileAccesso);
    scriviFixture(file, QByteArray(4000, 'x'));
    QVERIFY(SalvaImpostazioniAccesso(ImpostazioniAccesso{}, cartella));
    QCOMPARE(modo(file), 0666);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), kPredefiniti);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QLatin1String(kFileAccesso)});
}

void tst_ImpostazioniAccesso::vorbelIniNonCambia()
{
    // The switch-access settings never reach "vorbel.ini": its eleven lines stay as they are.
    QTemporaryDir dir;
    const QString cartella = dir.path() + u'/';
    Impostazioni imp;
    ImpostazioniPredefinite(imp, QStringLiteral("/opt/lessivo"));
    QVERIFY(SalvaImpostazioni(imp, cartella));
    ImpostazioniAccesso acc;
    acc.TempoAccettazione = 4;
    QVERIFY(SalvaImpostazioniAccesso(acc, cartella));
    QFile f(cartella + QLatin1String(kFileImpostazioni));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), testoImpostazioni(imp));
    QCOMPARE(testoImpostazioni(imp).count("\r\n"), 11);
}

QTEST_GUILESS_MAIN(tst_ImpostazioniAccesso)
#include "tst_impostazioniaccesso.moc"
