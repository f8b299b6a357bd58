// The teacher's password on real files and the real libsodium: without the file nothing is
// asked and nothing written; the file holds an Argon2id hash and never the password; a wrong
// password is refused and the wait grows with each failure in a row, on a clock the test moves;
// a damaged file keeps the screens closed and is never written over; a change that cannot reach
// the disk leaves the old password.

#include "core/chiavedocente.h"
#include "helpers/fixture.h"
#include "lists/scritturafile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const char *const kCaso = "LESSIVO_PROVA_CHIAVE_DISCO_PIENO";

QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int modo(const QString &percorso)
{
    struct stat st;
    if (::stat(QFile::encodeName(percorso).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// The password as the dialog hands it over: its UTF-8 bytes, in a buffer the lock wipes.
QByteArray pw(const QString &testo) { return testo.toUtf8(); }

// A child whose file-size limit makes every write past a few bytes fail, as a full disk does:
// it tries to change the password and says how it went.
int figlio(const QString &cartella)
{
    ChiaveDocente chiave(cartella + u'/');
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{16, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
        return 3;
    QByteArray attuale = pw(QStringLiteral("vecchia"));
    QByteArray nuova = pw(QStringLiteral("nuovissima"));
    int errore = 0;
    const ChiaveDocente::Esito e = chiave.cambia(attuale, nuova, &errore);
    std::printf("%d %d\n", int(e), errore);
    return 0;
}

} // namespace

class tst_ChiaveDocente : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void senzaPasswordNienteFile();
    void impostataEProvata_data();
    void impostataEProvata();
    void attesaCresce_data();
    void attesaCresce();
    void nessunaProvaDuranteLAttesa();
    void cambiaERimuoviChiedonoLAttuale();
    void letturaTollerante_data();
    void letturaTollerante();
    void fileDanneggiato_data();
    void fileDanneggiato();
    void discoPieno();

  private:
    // Sets `password` where there is none; the test stops if it cannot.
    void imposta(ChiaveDocente &chiave, const QString &password);
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_cartella;
    qint64 m_adesso = 0;
};

void tst_ChiaveDocente::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_cartella = m_dir->path() + u'/';
    m_adesso = 1000000;
}

void tst_ChiaveDocente::imposta(ChiaveDocente &chiave, const QString &password)
{
    QByteArray nessuna;
    QByteArray nuova = pw(password);
    QCOMPARE(chiave.cambia(nessuna, nuova), ChiaveDocente::Esito::Accettata);
}

void tst_ChiaveDocente::senzaPasswordNienteFile()
{
    // Off until the teacher sets it: open, whatever is tried, and no file made.
    ChiaveDocente chiave(m_cartella);
    QCOMPARE(chiave.percorso(), m_cartella + QStringLiteral("lessivo-docente.ini"));
    QCOMPARE(chiave.stato(), ChiaveDocente::Stato::SenzaPassword);
    QVERIFY(chiave.aperta());
    chiave.chiudi();
    QVERIFY(chiave.aperta());
    QByteArray qualsiasi = pw(QStringLiteral("x"));
    QCOMPARE(chiave.prova(qualsiasi), ChiaveDocente::Esito::Accettata);
    QCOMPARE(chiave.attesaMs(), qint64(0));
    QByteArray nessuna;
    QCOMPARE(chiave.rimuovi(nessuna), ChiaveDocente::Esito::Accettata);
    QCOMPARE(QDir(m_cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void tst_ChiaveDocente::impostataEProvata_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("sbagliate");
    QTest::addRow("semplice") << QStringLiteral("maestra")
                              << QStringList{QStringLiteral("Maestra"), QStringLiteral("maestr"),
                                             QStringLiteral("maestra "), QString()};
    QTest::addRow("accenti") << QStringLiteral("perché più")
                             << QStringList{QStringLiteral("perche piu"),
                                            QStringLiteral("perché  più")};
    QTest::addRow("lunga") << QString(200, u'z') << QStringList{QString(199, u'z')};
}

void tst_ChiaveDocente::impostataEProvata()
{
    QFETCH(QString, password);
    QFETCH(QStringList, sbagliate);
    {
        ChiaveDocente chiave(m_cartella);
        imposta(chiave, password);
        // Who set it is on their own screen.
        QVERIFY(chiave.aperta());
    }
    const QByteArray byte = contenuto(m_cartella + QLatin1String(kFileDocente));
    // One line, CR LF, the hash with the costs it was made with; no trace of the password.
    static const QRegularExpression forma(QStringLiteral(
        "^Password=\\$argon2id\\$v=19\\$m=65536,t=2,p=1\\$[A-Za-z0-9+/]{22}\\$[A-Za-z0-9+/]{43}"
        "\r\n$"));
    QVERIFY2(forma.match(QString::fromLatin1(byte)).hasMatch(), byte.constData());
    QVERIFY(!byte.contains(password.toUtf8()));
    QVERIFY(!byte.contains(password.toLatin1()));
    // Read by every copy of the program, rewritten only by its owner.
    QCOMPARE(modo(m_cartella + QLatin1String(kFileDocente)), 0644);

    // A later run: closed until the password is given.
    ChiaveDocente chiave(m_cartella);
    chiave.impostaOrologio([this] { return m_adesso; });
    QCOMPARE(chiave.stato(), ChiaveDocente::Stato::ConPassword);
    QVERIFY(!chiave.aperta());
    for (const QString &sbagliata : sbagliate) {
        QByteArray b = pw(sbagliata);
        QCOMPARE(chiave.prova(b), ChiaveDocente::Esito::Rifiutata);
        QVERIFY(b.isEmpty());
        QVERIFY(!chiave.aperta());
        m_adesso += chiave.attesaMs();
    }
    QByteArray giusta = pw(password);
    QCOMPARE(chiave.prova(giusta), ChiaveDocente::Esito::Accettata);
    QVERIFY(giusta.isEmpty()); // the buffer is wiped
    QVERIFY(chiave.aperta());
    QCOMPARE(chiave.errori(), 0);
    // Back on the pupils' side it asks again.
    chiave.chiudi();
    QVERIFY(!chiave.aperta());
    QCOMPARE(contenuto(m_cartella + QLatin1String(kFileDocente)), byte);
}

void tst_ChiaveDocente::attesaCresce_data()
{
    QTest::addColumn<int>("errori");
    QTest::addColumn<qint64>("attesa");
    QTest::addRow("1") << 1 << qint64(1000);
    QTest::addRow("2") << 2 << qint64(2000);
    QTest::addRow("3") << 3 << qint64(4000);
    QTest::addRow("4") << 4 << qint64(8000);
    QTest::addRow("5") << 5 << qint64(16000);
    QTest::addRow("6") << 6 << qint64(30000);
    QTest::addRow("8") << 8 << qint64(30000);
}

void tst_ChiaveDocente::attesaCresce()
{
    // Each failure in a row doubles the wait, up to half a minute; the right password, once
    // the wait is over, starts the count again.
    QFETCH(int, errori);
    QFETCH(qint64, attesa);
    ChiaveDocente chiave(m_cartella);
    imposta(chiave, QStringLiteral("giusta"));
    chiave.chiudi();
    chiave.impostaOrologio([this] { return m_adesso; });
    for (int i = 0; i < errori; ++i) {
        m_adesso += chiave.attesaMs();
        QByteArray b = pw(QStringLiteral("sbagliata"));
        QCOMPARE(chiave.prova(b), ChiaveDocente::Esito::Rifiutata);
    }
    QCOMPARE(chiave.errori(), errori);
    QCOMPARE(chiave.attesaMs(), attesa);
    QCOMPARE(ChiaveDocente::attesaDopo(errori), attesa);
    m_adesso += attesa - 1;
    QCOMPARE(chiave.attesaMs(), qint64(1));
    m_adesso += 1;
    QCOMPARE(chiave.attesaMs(), qint64(0));
    QByteArray giusta = pw(QStringLiteral("giusta"));
    QCOMPARE(chiave.prova(giusta), ChiaveDocente::Esito::Accettata);
    QCOMPARE(chiave.errori(), 0);
    QByteArray ancora = pw(QStringLiteral("sbagliata"));
    QCOMPARE(chiave.prova(ancora), ChiaveDocente::Esito::Rifiutata);
    QCOMPARE(chiave.attesaMs(), qint64(1000));
}

void tst_ChiaveDocente::nessunaProvaDuranteLAttesa()
{
    // During the wait even the right password is not checked, and the wait does not grow.
    ChiaveDocente chiave(m_cartella);
    imposta(chiave, QStringLiteral("giusta"));
    chiave.chiudi();
    chiave.impostaOrologio([this] { return m_adesso; });
    QByteArray sbagliata = pw(QStringLiteral("sbagliata"));
    QCOMPARE(chiave.prova(sbagliata), ChiaveDocente::Esito::Rifiutata);
    m_adesso += 999;
    QByteArray giusta = pw(QStringLiteral("giusta"));
    QCOMPARE(chiave.prova(giusta), ChiaveDocente::Esito::Attendi);
    QVERIFY(giusta.isEmpty());
    QVERIFY(!chiave.aperta());
    QCOMPARE(chiave.errori(), 1);
    QCOMPARE(chiave.attesaMs(), qint64(1));
    QByteArray nuova = pw(QStringLiteral("altra"));
    giusta = pw(QStringLiteral("giusta"));
    QCOMPARE(chiave.cambia(giusta, nuova), ChiaveDocente::Esito::Attendi);
    QVERIFY(nuova.isEmpty());
    m_adesso += 1;
    giusta = pw(QStringLiteral("giusta"));
    QCOMPARE(chiave.prova(giusta), ChiaveDocente::Esito::Accettata);
}

void tst_ChiaveDocente::cambiaERimuoviChiedonoLAttuale()
{
    ChiaveDocente chiave(m_cartella);
    chiave.impostaOrologio([this] { return m_adesso; });
    imposta(chiave, QStringLiteral("prima"));
    const QString file = m_cartella + QLatin1String(kFileDocente);
    const QByteArray primo = contenuto(file);

    // A wrong current password changes nothing, nor removes anything.
    QByteArray sbagliata = pw(QStringLiteral("seconda"));
    QByteArray nuova = pw(QStringLiteral("seconda"));
    QCOMPARE(chiave.cambia(sbagliata, nuova), ChiaveDocente::Esito::Rifiutata);
    QCOMPARE(contenuto(file), primo);
    m_adesso += chiave.attesaMs();
    sbagliata = pw(QStringLiteral("prim"));
    QCOMPARE(chiave.rimuovi(sbagliata), ChiaveDocente::Esito::Rifiutata);
    QCOMPARE(contenuto(file), primo);
    m_adesso += chiave.attesaMs();

    QByteArray attuale = pw(QStringLiteral("prima"));
    nuova = pw(QStringLiteral("seconda"));
    QCOMPARE(chiave.cambia(attuale, nuova), ChiaveDocente::Esito::Accettata);
    const QByteArray secondo = contenuto(file);
    QVERIFY(secondo != primo); // a new salt, a new hash
    chiave.chiudi();
    attuale = pw(QStringLiteral("prima"));
    QCOMPARE(chiave.prova(attuale), ChiaveDocente::Esito::Rifiutata);
    m_adesso += chiave.attesaMs();
    attuale = pw(QStringLiteral("seconda"));
    QCOMPARE(chiave.prova(attuale), ChiaveDocente::Esito::Accettata);

    attuale = pw(QStringLiteral("seconda"));
    QCOMPARE(chiave.rimuovi(attuale), ChiaveDocente::Esito::Accettata);
    QVERIFY(!QFile::exists(file));
    QCOMPARE(chiave.stato(), ChiaveDocente::Stato::SenzaPassword);
    chiave.chiudi();
    QVERIFY(chiave.aperta());
}

void tst_ChiaveDocente::letturaTollerante_data()
{
    // The file as a hand or another editor may leave it: %1 stands for the hash.
    QTest::addColumn<QByteArray>("modello");
    QTest::addRow("com'è scritto") << QByteArray("Password=%1\r\n");
    QTest::addRow("senza fine riga") << QByteArray("Password=%1");
    QTest::addRow("LF") << QByteArray("Password=%1\n");
    QTest::addRow("spazi") << QByteArray("  password =  %1 \t\r\n");
    QTest::addRow("altre righe") << QByteArray("[Lessivo]\r\nNota=x\r\n\r\nPASSWORD=%1\r\n");
    QTest::addRow("una riga guasta prima")
        << QByteArray("Password=$argon2id$rotto\r\nPassword=%1\r\n");
    QTest::addRow("solo l'hash") << QByteArray("%1\r\n");
    QTest::addRow("UTF-8 con BOM") << QByteArray("\xEF\xBB\xBFPassword=%1\r\n");
}

void tst_ChiaveDocente::letturaTollerante()
{
    QFETCH(QByteArray, modello);
    const QString file = m_cartella + QLatin1String(kFileDocente);
    {
        ChiaveDocente chiave(m_cartella);
        imposta(chiave, QStringLiteral("giusta"));
    }
    const QByteArray hash = ChiaveDocente::leggiHash(contenuto(file));
    QVERIFY(hash.startsWith("$argon2id$"));
    scriviFixture(file, QByteArray(modello).replace("%1", hash));
    ChiaveDocente chiave(m_cartella);
    QCOMPARE(chiave.stato(), ChiaveDocente::Stato::ConPassword);
    QByteArray giusta = pw(QStringLiteral("giusta"));
    QCOMPARE(chiave.prova(giusta), ChiaveDocente::Esito::Accettata);
}

void tst_ChiaveDocente::fileDanneggiato_data()
{
    // What stands where the lock file should be.
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QByteArray>("byte");
    QTest::addRow("vuoto") << QStringLiteral("file") << QByteArray();
    QTest::addRow("senza valore") << QStringLiteral("file") << QByteArray("Password=\r\n");
    QTest::addRow("la password in chiaro")
        << QStringLiteral("file") << QByteArray("Password=giusta\r\n");
    QTest::addRow("hash troncato") << QStringLiteral("troncato") << QByteArray();
    QTest::addRow("binario") << QStringLiteral("file") << QByteArray("\x00\xff\xfe\x01", 4);
    QTest::addRow("enorme") << QStringLiteral("file") << QByteArray(100 * 1024, 'a');
    // Costs that read well, then bytes no hash holds (found by the fuzzer).
    QTest::addRow("hash con byte estranei")
        << QStringLiteral("file")
        << QByteArray("Password=$argon2id$v=19$m=655,t=2,p=1$9nBVwBY47gHWe1x\xef\xbb\xbfyEPg"
                      "$fkxp9KmTNckBKcSMntA/WdCx\r\n\xf5\xf5G\r\n");
    QTest::addRow("una cartella") << QStringLiteral("cartella") << QByteArray();
    QTest::addRow("un collegamento interrotto") << QStringLiteral("collegamento") << QByteArray();
}

void tst_ChiaveDocente::fileDanneggiato()
{
    // Never taken for "no password": closed, every try refused unchecked, nothing written over,
    // nothing removed, and the state says why.
    QFETCH(QString, caso);
    QFETCH(QByteArray, byte);
    const QString file = m_cartella + QLatin1String(kFileDocente);
    if (caso == u"troncato") {
        ChiaveDocente chiave(m_cartella);
        imposta(chiave, QStringLiteral("giusta"));
        byte = contenuto(file).left(60);
    }
    if (caso == u"cartella")
        QVERIFY(QDir().mkpath(file));
    else if (caso == u"collegamento")
        QVERIFY(QFile::link(m_cartella + QStringLiteral("altrove.ini"), file));
    else
        scriviFixture(file, byte);

    ChiaveDocente chiave(m_cartella);
    QCOMPARE(chiave.stato(), ChiaveDocente::Stato::Danneggiata);
    QVERIFY(!chiave.aperta());
    QByteArray giusta = pw(QStringLiteral("giusta"));
    QCOMPARE(chiave.prova(giusta), ChiaveDocente::Esito::Danneggiata);
    QVERIFY(giusta.isEmpty());
    QVERIFY(!chiave.aperta());
    QCOMPARE(chiave.errori(), 0);
    QByteArray attuale = pw(QStringLiteral("giusta"));
    QByteArray nuova = pw(QStringLiteral("nuova"));
    QCOMPARE(chiave.cambia(attuale, nuova), ChiaveDocente::Esito::Danneggiata);
    attuale = pw(QStringLiteral("giusta"));
    QCOMPARE(chiave.rimuovi(attuale), ChiaveDocente::Esito::Danneggiata);
    const QFileInfo info(file);
    QVERIFY(info.exists() || info.isSymLink());
    if (caso != u"cartella" && caso != u"collegamento")
        QCOMPARE(contenuto(file), byte);
    QVERIFY(!QFile::exists(m_cartella + QStringLiteral("altrove.ini")));
}

void tst_ChiaveDocente::discoPieno()
{
    // A change that cannot reach the disk fails, and the old password is still the one.
    {
        ChiaveDocente chiave(m_cartella);
        imposta(chiave, QStringLiteral("vecchia"));
    }
    const QString file = m_cartella + QLatin1String(kFileDocente);
    const QByteArray prima = contenuto(file);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kCaso), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {m_dir->path()});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(p.readAllStandardOutput()).trimmed(),
             QStringLiteral("%1 %2").arg(int(ChiaveDocente::Esito::NonScritta)).arg(EFBIG));
    QCOMPARE(contenuto(file), prima);
    QCOMPARE(QDir(m_cartella).entryList(QDir::Files | QDir::Hidden),
             QStringList{QLatin1String(kFileDocente)});
    ChiaveDocente chiave(m_cartella);
    QByteArray vecchia = pw(QStringLiteral("vecchia"));
    QCOMPARE(chiave.prova(vecchia), ChiaveDocente::Esito::Accettata);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kCaso))
        return figlio(QString::fromLocal8Bit(argv[1]));
    tst_ChiaveDocente prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "tst_chiavedocente.moc"
