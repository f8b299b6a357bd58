/*
 * Checks the eleven-line settings file from bytes to fields and back, and the shared folder that
 * holds it. testoImpostazioni and leggiImpostazioni work on bytes alone, while SalvaImpostazioni
 * and CaricaImpostazioni add the disk; the loader falls back to a full set of defaults when the
 * file is missing or damaged. Many tests start from predefinitiAttesi, often with one line
 * replaced by fileCon, so a change of format begins there. The last two tests cover rewriting a
 * file that cannot be replaced by rename: one needs root and the other refuses it, so a single run
 * covers only one of them.
 */
#include "core/cartellaimpostazioni.h"
#include "core/impostazioni.h"
#include "helpers/fixture.h"
#include "lists/scritturafile.h"
#include "lists/testo.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The default list paths are built under this folder, and predefinitiAttesi spells it out in full,
// so the two must change together.
const QString kProgramma = QStringLiteral("/opt/lessivo");

QByteArray predefinitiAttesi()
{
    return "True\r\n"
           "/opt/lessivo/testivorbel/frasi da ordinare/frasi difficili.txt\r\n"
           "/opt/lessivo/testivorbel/soggettopredicato/lista.txt\r\n"
           "/opt/lessivo/testivorbel/predicato/lista.txt\r\n"
           "/opt/lessivo/testivorbel/soggetto/lista.txt\r\n"
           "/opt/lessivo/testivorbel/componi/lista.txt\r\n"
           "/opt/lessivo/testivorbel/espansioni/lista.txt\r\n"
           "False\r\n"
           " 0 \r\n"
           " 4 \r\n"
           " 255 \r\n";
}

// A file like the one the program writes, with the lines given in place of the defaults.
QByteArray fileCon(int riga, const QByteArray &testo)
{
    // Eleven lines that each end in LF split into twelve pieces, the last one empty. It is dropped
    // so that the final LF added below does not leave a blank twelfth line. Every piece keeps its
    // CR, which is why the replacement gets one too.
    QList<QByteArray> righe = predefinitiAttesi().split('\n');
    righe.removeLast();
    // riga counts from 1 to 11, as the file's lines do: fileCon(10, "  6") replaces righe[9], the
    // speed.
    righe[riga - 1] = testo + '\r';
    return righe.join('\n') + '\n';
}
// The permission bits of an entry, sticky bit included.
int modo(const QString &percorso)
{
    struct stat st;
    // No masked mode can be -1, so a missing entry fails the comparison instead of passing as mode
    // 0.
    if (::stat(QFile::encodeName(percorso).constData(), &st) != 0)
        return -1;
    // The mask drops the file type bits and keeps the sticky bit, so a shared folder reads as
    // 01777.
    return int(st.st_mode & 07777);
}

// Sets the process umask for the life of the object.
class Umask
{
  public:
    // umask returns the mask it replaces, and the destructor puts that back. The mask belongs to
    // the whole process, so without this the later tests would create their files under the strict
    // one.
    explicit Umask(mode_t m) : m_prima(::umask(m)) {}
    ~Umask() { ::umask(m_prima); }

  private:
    mode_t m_prima;
};
} // namespace

class tst_Impostazioni : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void predefinitiScritti();
    void lettura_data();
    void lettura();
    void fileDanneggiato_data();
    void fileDanneggiato();
    void valoriFuoriDallaConfigurazione();
    void passoSottoIlSecondo_data();
    void passoSottoIlSecondo();
    void andataERitorno();
    void caricaSenzaFile();
    void salvaFallito();
    void percorsoFuoriDaWindows1252_data();
    void percorsoFuoriDaWindows1252();
    void fileUtf8();
    void leggimi();
    void cartellaCondivisa();
    void salvaSulFileDiUnAltroUtente();
    void salvaInCartellaSenzaScrittura();

  private:
    // Shared by all tests and rows of the run, so a settings file written by one is still there
    // for the next. Tests that need an empty folder make their own.
    QTemporaryDir m_dir;
};

void tst_Impostazioni::predefinitiScritti()
{
    Impostazioni imp;
    ImpostazioniPredefinite(imp, kProgramma);
    QCOMPARE(testoImpostazioni(imp), predefinitiAttesi());
}

void tst_Impostazioni::lettura_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("suoni");
    QTest::addColumn<int>("modalita");
    QTest::addColumn<int>("velocita");
    QTest::addColumn<double>("colore");
    QTest::addColumn<QString>("percorso");
    const QString sp = QStringLiteral("/opt/lessivo/testivorbel/soggettopredicato/lista.txt");
    QTest::addRow("predefiniti") << predefinitiAttesi() << true << 0 << 4 << 255.0 << sp;
    // Only a capital T as the first character after any blanks means true. So "true" is false,
    // "Tutto" and "   True" are true, and an empty line is false without making the file damaged.
    QTest::addRow("t-minuscola") << fileCon(1, "true") << false << 0 << 4 << 255.0 << sp;
    QTest::addRow("T-maiuscola") << fileCon(1, "Tutto") << true << 0 << 4 << 255.0 << sp;
    QTest::addRow("blank-prima-di-T") << fileCon(1, "   True") << true << 0 << 4 << 255.0 << sp;
    QTest::addRow("riga-vuota-falso") << fileCon(1, "") << false << 0 << 4 << 255.0 << sp;
    // Blanks around a number are optional when reading, although the program writes one on each
    // side: "  6" gives 6 and "-1 " gives -1.
    QTest::addRow("blank-attorno") << fileCon(10, "  6") << true << 0 << 6 << 255.0 << sp;
    QTest::addRow("negativo") << fileCon(9, "-1 ") << true << -1 << 4 << 255.0 << sp;
    QTest::addRow("bianco") << fileCon(11, " 16777215 ") << true << 0 << 4 << 16777215.0 << sp;
    // Leading blanks are dropped from a path, but a comma does not end it.
    QTest::addRow("percorso-con-virgola") << fileCon(3, "  /scuola/liste/a,b.txt") << true << 0 << 4
                                          << 255.0 << QStringLiteral("/scuola/liste/a,b.txt");
    QTest::addRow("percorso-windows-1252") << fileCon(3, "/scuola/citt\xE0.txt") << true << 0 << 4
                                           << 255.0 << QStringLiteral("/scuola/città.txt");
    // Removes the last CR LF only; the eleventh line still counts without its line end.
    QTest::addRow("senza-ultimo-crlf")
        << predefinitiAttesi().chopped(2) << true << 0 << 4 << 255.0 << sp;
    QTest::addRow("righe-in-piu") << predefinitiAttesi() + "altro\r\n"
                                  << true << 0 << 4 << 255.0 << sp;
}

void tst_Impostazioni::lettura()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, suoni);
    QFETCH(int, modalita);
    QFETCH(int, velocita);
    QFETCH(double, colore);
    QFETCH(QString, percorso);
    const std::optional<Impostazioni> imp = leggiImpostazioni(bytes);
    QVERIFY(imp);
    QCOMPARE(imp->SuoniAttivi, suoni);
    QCOMPARE(int(imp->ModalitaInput), modalita);
    QCOMPARE(int(imp->VelocitaScansione), velocita);
    QCOMPARE(imp->ColoreScansione, colore);
    QCOMPARE(imp->PercorsoSoggettoPredicato, percorso);
    QCOMPARE(imp->CursoreDiSistema, false);
}

void tst_Impostazioni::fileDanneggiato_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QList<QByteArray> righe = predefinitiAttesi().split('\n');
    // Ten good lines are not enough: one line short and the whole file is refused.
    QTest::addRow("dieci-righe") << QByteArray(righe.mid(0, 10).join('\n') + '\n');
    QTest::addRow("vuoto") << QByteArray();
    QTest::addRow("numero-non-numero") << fileCon(10, "veloce");
    // 40000 is a number but exceeds 32767, the largest signed 16-bit value. In the same way " 4.5
    // " is refused for the speed, which must be whole.
    QTest::addRow("fuori-16-bit") << fileCon(9, " 40000 ");
    QTest::addRow("colore-vuoto") << fileCon(11, "");
    QTest::addRow("decimale-a-16-bit") << fileCon(10, " 4.5 ");
}

void tst_Impostazioni::fileDanneggiato()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!leggiImpostazioni(bytes));

    // Through the loader every field, also those read before the fault, holds its default.
    scriviFixture(m_dir.filePath(QLatin1String(kFileImpostazioni)), bytes);
    Impostazioni imp;
    // Both fields are moved away from their defaults first, so a loader that gave up and left the
    // object as it was would be noticed.
    imp.SuoniAttivi = false;
    imp.ModalitaInput = 2;
    CaricaImpostazioni(imp, m_dir.path() + u'/', kProgramma);
    Impostazioni attese;
    ImpostazioniPredefinite(attese, kProgramma);
    QVERIFY(imp == attese);
    QCOMPARE(testoImpostazioni(imp), predefinitiAttesi());
}

void tst_Impostazioni::valoriFuoriDallaConfigurazione()
{
    // Any number that fits in 16 bits is accepted as read, even a mode or speed outside what the
    // program offers. The speed is brought into range later, by velocita().
    const std::optional<Impostazioni> imp = leggiImpostazioni(fileCon(9, " 7 "));
    QVERIFY(imp);
    QCOMPARE(imp->ModalitaInput, 7);
    QCOMPARE(leggiImpostazioni(fileCon(10, " 100 "))->VelocitaScansione, 100);
}

void tst_Impostazioni::passoSottoIlSecondo_data()
{
    QTest::addColumn<int>("scritto"); // VelocitaScansione, line 10 of the file
    QTest::addColumn<int>("passo");   // what the screens run at
    QTest::addColumn<int>("breve");   // the same with "passo fino a mezzo secondo"
    // velocita() keeps the value between 4 and 60, and velocita(true) lowers the bottom to 2. As 4
    // is one second, the unit is a quarter of a second: 3 runs at a full second for most pupils
    // and at three quarters for one with the short step.
    QTest::addRow("0") << 0 << 4 << 2;
    QTest::addRow("2") << 2 << 4 << 2;
    QTest::addRow("3") << 3 << 4 << 3;
    QTest::addRow("4") << 4 << 4 << 4;
    QTest::addRow("60") << 60 << 60 << 60;
    QTest::addRow("100") << 100 << 60 << 60;
}

void tst_Impostazioni::passoSottoIlSecondo()
{
    // Half a second only for a pupil who has it: the same line 10 is a second for everyone else,
    // and the line itself is read, and written, as it is.
    QFETCH(int, scritto);
    // Written with the same blanks the program uses, so the same bytes can be looked for in the
    // text it produces.
    const QByteArray riga = QByteArray(" ") + QByteArray::number(scritto) + ' ';
    const std::optional<Impostazioni> imp = leggiImpostazioni(fileCon(10, riga));
    QVERIFY(imp);
    QCOMPARE(imp->VelocitaScansione, scritto);
    QTEST(int(imp->velocita()), "passo");
    QTEST(int(imp->velocita(true)), "breve");
    // The limits apply only to what velocita() returns: a stored 100 runs at 60 but is written
    // back as 100.
    QVERIFY(testoImpostazioni(*imp).contains("\r\n" + riga + "\r\n"));
}

void tst_Impostazioni::andataERitorno()
{
    Impostazioni imp;
    ImpostazioniPredefinite(imp, kProgramma);
    // The values set here differ from the defaults, so a save or load that lost one of them would
    // bring back a different object.
    imp.SuoniAttivi = false;
    imp.CursoreDiSistema = true;
    imp.ModalitaInput = ModoFrecce;
    imp.VelocitaScansione = 60;
    imp.ColoreScansione = 16777215;
    // A comma, a blank and an accented letter in one path: none of them may split or change the
    // line.
    imp.PercorsoComponi = QStringLiteral("/scuola/liste, classe 2/già.txt");
    const QString cartella = m_dir.path() + u'/';
    QVERIFY(SalvaImpostazioni(imp, cartella));

    QFile f(cartella + QLatin1String(kFileImpostazioni));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> righe = f.readAll().split('\n');
    // Eleven lines and the empty piece after the last LF.
    QCOMPARE(righe.size(), 12);
    QCOMPARE(righe.at(0), QByteArray("False\r"));
    QCOMPARE(righe.at(5), QByteArray("/scuola/liste, classe 2/gi\xE0.txt\r"));
    QCOMPARE(righe.at(7), QByteArray("True\r"));
    QCOMPARE(righe.at(8), QByteArray(" 3 \r"));
    QCOMPARE(righe.at(9), QByteArray(" 60 \r"));
    QCOMPARE(righe.at(10), QByteArray(" 16777215 \r"));

    Impostazioni letto;
    CaricaImpostazioni(letto, cartella, kProgramma);
    QVERIFY(letto == imp);
}

void tst_Impostazioni::caricaSenzaFile()
{
    QTemporaryDir vuota;
    Impostazioni imp;
    // Not the default, so finding 4 afterwards shows that the loader filled the object even
    // without a file.
    imp.VelocitaScansione = 9;
    CaricaImpostazioni(imp, vuota.path() + u'/', kProgramma);
    QCOMPARE(imp.VelocitaScansione, 4);
    // Loading only reads: the defaults are not written to disk.
    QVERIFY(!QFile::exists(vuota.filePath(QLatin1String(kFileImpostazioni))));
}

void tst_Impostazioni::salvaFallito()
{
    Impostazioni imp;
    ImpostazioniPredefinite(imp, kProgramma);
    // The folder "manca" does not exist, and saving reports failure instead of creating it.
    QVERIFY(!SalvaImpostazioni(imp, m_dir.filePath(QStringLiteral("manca/"))));
}

void tst_Impostazioni::percorsoFuoriDaWindows1252_data()
{
    // Two paths are followed because the encoding is chosen for the whole file: the "à" of the
    // first is written as E0 or as C3 A0 depending on what the second contains.
    QTest::addColumn<QString>("soggetto");
    QTest::addColumn<QByteArray>("riga5");
    QTest::addColumn<QString>("componi");
    QTest::addColumn<QByteArray>("riga6");
    const QString citta = QStringLiteral("/scuola/città/lista.txt");
    QTest::addRow("windows-1252") << citta << QByteArray("/scuola/citt\xE0/lista.txt")
                                  << QStringLiteral("/scuola/già.txt")
                                  << QByteArray("/scuola/gi\xE0.txt");
    // A character without a place in the code page: the whole file is written in UTF-8, so
    // that the other ten settings are saved all the same and every path comes back as it was.
    QTest::addRow("s-virgola") << citta << QByteArray("/scuola/citt\xC3\xA0/lista.txt")
                               << QStringLiteral("/home/ana/Brașov/lista.txt")
                               << QByteArray("/home/ana/Bra\xC8\x99ov/lista.txt");
    QTest::addRow("l-barrata") << citta << QByteArray("/scuola/citt\xC3\xA0/lista.txt")
                               << QStringLiteral("/home/łucja/liste/a.txt")
                               << QByteArray("/home/\xC5\x82ucja/liste/a.txt");
    QTest::addRow("simbolo") << citta << QByteArray("/scuola/citt\xC3\xA0/lista.txt")
                             << QStringLiteral("/liste/☀.txt")
                             << QByteArray("/liste/\xE2\x98\x80.txt");
    // "Ã©" is C3 A9 in Windows-1252, which alone in a file reads as the UTF-8 of "é".
    const QString simile = QStringLiteral("/liste/Ã©/a.txt");
    // In Windows-1252 this file would hold only C3 A9 beyond ASCII and would be read back as "é".
    // So it is written in UTF-8 although every character fits the code page: "Ã" becomes C3 83 and
    // "©" becomes C2 A9.
    QTest::addRow("simile-a-utf8-da-solo")
        << QStringLiteral("/liste/s/lista.txt") << QByteArray("/liste/s/lista.txt") << simile
        << QByteArray("/liste/\xC3\x83\xC2\xA9/a.txt");
    // Here the "à" of the other path is E0 followed by "/", which is not valid UTF-8. The file
    // cannot be mistaken for UTF-8, so Windows-1252 is kept and C3 A9 reads back as "Ã©".
    QTest::addRow("simile-a-utf8-con-altri-accenti")
        << citta << QByteArray("/scuola/citt\xE0/lista.txt") << simile
        << QByteArray("/liste/\xC3\xA9/a.txt");
}

void tst_Impostazioni::percorsoFuoriDaWindows1252()
{
    QFETCH(QString, soggetto);
    QFETCH(QByteArray, riga5);
    QFETCH(QString, componi);
    QFETCH(QByteArray, riga6);
    // A new folder for each row, so that no row can read the file another one left.
    QTemporaryDir dir;
    const QString cartella = dir.path() + u'/';
    Impostazioni imp;
    ImpostazioniPredefinite(imp, kProgramma);
    // The other settings leave their defaults too, which shows that a change of encoding loses
    // none of them.
    imp.SuoniAttivi = false;
    imp.CursoreDiSistema = true;
    imp.ModalitaInput = ModoScansioneAutomatica;
    imp.VelocitaScansione = 12;
    imp.ColoreScansione = 65280;
    imp.PercorsoSoggetto = soggetto;
    imp.PercorsoComponi = componi;
    QVERIFY(SalvaImpostazioni(imp, cartella));

    QFile f(cartella + QLatin1String(kFileImpostazioni));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> righe = f.readAll().split('\n');
    QCOMPARE(righe.size(), 12);
    QCOMPARE(righe.at(0), QByteArray("False\r"));
    QCOMPARE(righe.at(4), riga5 + '\r');
    QCOMPARE(righe.at(5), riga6 + '\r');
    QCOMPARE(righe.at(7), QByteArray("True\r"));
    QCOMPARE(righe.at(8), QByteArray(" 2 \r"));
    QCOMPARE(righe.at(9), QByteArray(" 12 \r"));
    QCOMPARE(righe.at(10), QByteArray(" 65280 \r"));
    QCOMPARE(righe.at(11), QByteArray());

    Impostazioni letto;
    CaricaImpostazioni(letto, cartella, kProgramma);
    QCOMPARE(letto.PercorsoSoggetto, soggetto);
    QCOMPARE(letto.PercorsoComponi, componi);
    QVERIFY(letto == imp);
}

void tst_Impostazioni::fileUtf8()
{
    // A settings file in UTF-8, as the program writes it when a path leaves the code page.
    const QByteArray bytes = "False\r\n"
                             "/opt/lessivo/testivorbel/frasi da ordinare/frasi difficili.txt\r\n"
                             "/home/ana/Bra\xC8\x99ov/lista.txt\r\n"
                             "/opt/lessivo/testivorbel/predicato/lista.txt\r\n"
                             "/scuola/citt\xC3\xA0/lista.txt\r\n"
                             "/opt/lessivo/testivorbel/componi/lista.txt\r\n"
                             "/opt/lessivo/testivorbel/espansioni/lista.txt\r\n"
                             "True\r\n"
                             " 3 \r\n"
                             " 8 \r\n"
                             " 16711680 \r\n";
    QTemporaryDir dir;
    scriviFixture(dir.filePath(QLatin1String(kFileImpostazioni)), bytes);
    Impostazioni imp;
    CaricaImpostazioni(imp, dir.path() + u'/', kProgramma);
    QCOMPARE(imp.SuoniAttivi, false);
    QCOMPARE(imp.PercorsoSoggettoPredicato, QStringLiteral("/home/ana/Brașov/lista.txt"));
    QCOMPARE(imp.PercorsoSoggetto, QStringLiteral("/scuola/città/lista.txt"));
    // A plain ASCII path has the same bytes in both encodings, so it must come through unchanged
    // among the UTF-8 ones.
    QCOMPARE(imp.PercorsoComponi, QStringLiteral("/opt/lessivo/testivorbel/componi/lista.txt"));
    QCOMPARE(imp.CursoreDiSistema, true);
    QCOMPARE(imp.ModalitaInput, qint16(3));
    QCOMPARE(imp.VelocitaScansione, qint16(8));
    QCOMPARE(imp.ColoreScansione, 16711680.0);
}

void tst_Impostazioni::leggimi()
{
    QTemporaryDir dir;
    const QString cartella = dir.filePath(QStringLiteral("ImpostazioniProgrammiMertol/"));
    // The folder is not there yet: the call makes it and puts the note for its readers inside.
    QVERIFY(CreaCartellaImpostazioni(cartella));
    QFile f(cartella + QLatin1String(kFileLeggimi));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QList<QByteArray> righe = bytes.split('\n');
    // Five lines and the empty piece after the last LF.
    QCOMPARE(righe.size(), 6);
    QVERIFY(righe.at(0).startsWith(
        "Questa cartella contiene i files di impostazione dei programmi presenti nel sito "));
    QVERIFY(righe.at(0).endsWith(".\r"));
    QCOMPARE(righe.at(1), QByteArray(" \r"));
    // The note is in Windows-1252, where F2 is "ò". The wording is compared byte for byte, so it
    // can change here only together with the program's.
    QCOMPARE(righe.at(2),
             QByteArray("Se qualche programma presenta problemi di funzionamento pu\xF2 "
                        "essere utile cancellare il file *.ini relativo al programma "
                        "in quata cartella.\r"));
    QCOMPARE(righe.at(3), QByteArray(" \r"));
    QCOMPARE(righe.at(4), QByteArray("Non cancellare questo file.\r"));
    QVERIFY(bytes.endsWith("file.\r\n"));
}

void tst_Impostazioni::cartellaCondivisa()
{
    // The folder is shared by every user of the machine: each can write the settings, none can
    // remove another's files. A strict umask must not change that.
    const Umask umask(077);
    QTemporaryDir dir;
    const QString cartella = dir.filePath(QStringLiteral("ImpostazioniProgrammiMertol/"));
    QVERIFY(CreaCartellaImpostazioni(cartella));
    QCOMPARE(modo(cartella), 01777);
    QCOMPARE(modo(cartella + QLatin1String(kFileLeggimi)), 0666);
    const QFileDevice::Permissions tutti = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                           QFileDevice::ReadOther | QFileDevice::WriteOther;
    // ReadUser and WriteUser describe the user running the test, not the file's mode bits, so they
    // are masked out before comparing.
    QCOMPARE(QFileInfo(cartella + QLatin1String(kFileLeggimi)).permissions() &
                 ~QFileDevice::Permissions(QFileDevice::ReadUser | QFileDevice::WriteUser),
             tutti);

    Impostazioni imp;
    ImpostazioniPredefinite(imp, kProgramma);
    QVERIFY(SalvaImpostazioni(imp, cartella));
    QCOMPARE(modo(cartella + QLatin1String(kFileImpostazioni)), 0666);
    // Saved again (now through the replace of an existing file), the mode stays.
    imp.ModalitaInput = ModoFrecce;
    QVERIFY(SalvaImpostazioni(imp, cartella));
    QCOMPARE(modo(cartella + QLatin1String(kFileImpostazioni)), 0666);
}

void tst_Impostazioni::salvaSulFileDiUnAltroUtente()
{
    // One user wrote the settings file; in the sticky folder a second user cannot rename over
    // it, but can still rewrite it. As root the test plays both users: the first itself, the
    // second a child process that takes an unprivileged identity.
    if (::geteuid() != 0)
        QSKIP("needs root to act as a second user; salvaInCartellaSenzaScrittura covers the "
              "rewrite in place without it");
    QTemporaryDir dir;
    // QTemporaryDir makes its folder for the owner alone. The second user needs to pass through it
    // to reach the shared folder, and gets read and search rights but no write.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther));
    const QString cartella = dir.filePath(QStringLiteral("ImpostazioniProgrammiMertol/"));
    QVERIFY(CreaCartellaImpostazioni(cartella));
    Impostazioni primo;
    ImpostazioniPredefinite(primo, kProgramma);
    QVERIFY(SalvaImpostazioni(primo, cartella));

    // Differs from the first user's settings in two fields, so the final load tells which of the
    // two saves is on disk.
    Impostazioni secondo = primo;
    secondo.ModalitaInput = ModoScansioneManuale;
    secondo.SuoniAttivi = false;
    const QString file = cartella + QLatin1String(kFileImpostazioni);
    // Only the child gives up root, since that cannot be undone; the parent stays root and can
    // check the result and clean up.
    const pid_t figlio = ::fork();
    QVERIFY(figlio >= 0);
    // The child leaves through _exit on every path, so it never runs the destructors it shares
    // with the parent, which would delete the temporary folder. Its exit code says what happened:
    // 10 the identity could not be changed, 11 the rename was not refused, 12 the save failed, 0
    // all went well.
    if (figlio == 0) {
        const uid_t nessuno = 65534;
        // The group goes first: once the user is no longer root, changing the group would be
        // refused.
        if (::setgid(nessuno) != 0 || ::setuid(nessuno) != 0)
            ::_exit(10);
        // The replace by rename is refused here, so the save below takes the other way.
        if (Testo::scriviFileAtomico(file, "x"))
            ::_exit(11);
        ::_exit(SalvaImpostazioni(secondo, cartella) ? 0 : 12);
    }
    int stato = 0;
    pid_t finito = 0;
    for (int i = 0; i < 1000 && finito == 0; ++i) { // ten seconds at most
        // With WNOHANG the call returns 0 while the child is running, its pid once it has ended,
        // and -1 on an error. An error also ends the loop, and then fails the comparison with
        // figlio.
        finito = ::waitpid(figlio, &stato, WNOHANG);
        if (finito == 0)
            QTest::qSleep(10);
    }
    // A child that hangs is killed and collected so that it does not outlive the test. finito
    // stays 0, so the test still fails just below.
    if (finito == 0) {
        ::kill(figlio, SIGKILL);
        ::waitpid(figlio, &stato, 0);
    }
    QCOMPARE(finito, figlio);
    // The exit code has a meaning only if the child ended by itself and not by a signal, so this
    // check comes first.
    QVERIFY(WIFEXITED(stato));
    QCOMPARE(WEXITSTATUS(stato), 0);
    Impostazioni letto;
    CaricaImpostazioni(letto, cartella, kProgramma);
    QVERIFY(letto == secondo);
    // The second user rewrote the contents of the existing file, so its mode must still let
    // everyone write.
    QCOMPARE(modo(file), 0666);
}

void tst_Impostazioni::salvaInCartellaSenzaScrittura()
{
    // A folder in which no new file can be made (so nothing can be renamed over the settings
    // file) while the file itself stays writable: the file is rewritten in place.
    if (::geteuid() == 0)
        QSKIP("root bypasses the folder's permission bits; salvaSulFileDiUnAltroUtente covers "
              "the rewrite in place as a second user");
    QTemporaryDir dir;
    const QString cartella = dir.path() + u'/';
    Impostazioni imp;
    ImpostazioniPredefinite(imp, kProgramma);
    QVERIFY(SalvaImpostazioni(imp, cartella));
    const QString file = cartella + QLatin1String(kFileImpostazioni);
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0666) == 0);
    // Without write permission on the folder no temporary file can be created and nothing renamed,
    // even by its owner. The first save therefore had to come before this.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0555) == 0);
    imp.VelocitaScansione = 20;
    // Kept in a variable because QVERIFY leaves the function on failure: the folder must be
    // writable again first, or QTemporaryDir could not empty it.
    const bool salvato = SalvaImpostazioni(imp, cartella);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    QVERIFY(salvato);
    Impostazioni letto;
    CaricaImpostazioni(letto, cartella, kProgramma);
    // 20 can only come from the second save, as the first wrote the default 4.
    QCOMPARE(letto.VelocitaScansione, qint16(20));
}

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(tst_Impostazioni)
#include "tst_impostazioni.moc"
