/*
 * Starts the program through AvvioProgramma in throwaway folders and checks what it leaves on
 * disk, in memory and on screen. The object it returns holds the lock file for as long as it
 * lives, so several tests depend on when that object is destroyed. Others call the functions that
 * choose the lock's folder directly, with folders of varying permissions and owners. The last one
 * checks the colours of the splash screen.
 */
#include "app/avvio.h"
#include "app/formavvio.h"
#include "core/cartellaimpostazioni.h"
#include "core/statoapplicazione.h"
#include "helpers/dialoghi.h"
#include "helpers/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <unistd.h>

// Each slot is one test with temporary folders of its own, and a slot ending in `_data` supplies
// the rows for the test it is named after. A failed check returns from the slot at once, so the
// lines after QVERIFY(s) can rely on a started program.
class tst_Avvio : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void primoAvvio();
    void secondaCopia();
    void bloccoRimastoDaUnCrash();
    void bloccoTenutoDaUnAltro();
    void bloccoNonScrivibile_data();
    void bloccoNonScrivibile();
    void cartellaBloccoRuntime();
    void cartellaBloccoDiRipiego();
    void cartellaBloccoDiUnAltro();
    void percorsoPredefinito();
    void cartellaNonCreabile();
    void cartellaSenzaSeparatoreFinale();
    void impostazioniEsistenti();
    void impostazioniAccesso();
    void gradiente();

  private:
    // Keeps the settings, the program folder and the lock inside `dir`, so a test neither reads
    // the user's own settings nor meets the lock of a running copy. The settings folder ends with
    // a slash because the tests append file names straight to it. `dir` must outlive the program
    // started with these options.
    OpzioniAvvio opzioni(const QTemporaryDir &dir) const
    {
        OpzioniAvvio o;
        o.cartellaImpostazioni = dir.filePath(QStringLiteral("ImpostazioniProgrammiMertol/"));
        o.cartellaProgramma = dir.filePath(QStringLiteral("programma"));
        o.fileBlocco = dir.filePath(QStringLiteral("lessivo.lock"));
        o.mostraPrimoSchermo = false;
        return o;
    }
};

void tst_Avvio::primoAvvio()
{
    QTemporaryDir dir;
    const OpzioniAvvio o = opzioni(dir);
    auto s = AvvioProgramma(o);
    QVERIFY(s);
    QVERIFY(QFile::exists(o.cartellaImpostazioni + QLatin1String(kFileLeggimi)));
    // The defaults stay in memory: a first start writes the read-me file but no settings file.
    QVERIFY(!QFile::exists(o.cartellaImpostazioni + QLatin1String(kFileImpostazioni)));
    QCOMPARE(s->stato->DomandaUscita, QStringLiteral("Vuoi tornare al menù?"));
    QCOMPARE(s->stato->impostazioni.PercorsoComponi,
             o.cartellaProgramma + QStringLiteral("/testivorbel/componi/lista.txt"));
    QVERIFY(s->stato->impostazioni.SuoniAttivi);
    // A file-size limit makes a write fail, to be told, and ends nothing.
    struct sigaction azione {};
    // Passing no new action only reads the current one. With the signal ignored, a write past the
    // limit returns an error instead of killing the process.
    QCOMPARE(::sigaction(SIGXFSZ, nullptr, &azione), 0);
    QVERIFY(azione.sa_handler == SIG_IGN);
}

void tst_Avvio::secondaCopia()
{
    QTemporaryDir dir;
    const OpzioniAvvio o = opzioni(dir);
    auto primo = AvvioProgramma(o);
    QVERIFY(primo);
    // The first start wrote this file; with it removed, finding it again would show that the
    // refused copy had written to the folder.
    QFile::remove(o.cartellaImpostazioni + QLatin1String(kFileLeggimi));

    // The answer is set up before the start because a modal message box would otherwise hold the
    // test inside AvvioProgramma.
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    auto secondo = AvvioProgramma(o);
    QVERIFY(!secondo);
    QVERIFY(visto->visto);
    QCOMPARE(visto->titolo, QStringLiteral("Error"));
    QCOMPARE(visto->testo, QStringLiteral("E' già stata avviata una copia di questo programma!"));
    QCOMPARE(visto->icona, QMessageBox::Critical);
    // The refused copy touches no file.
    QVERIFY(!QFile::exists(o.cartellaImpostazioni + QLatin1String(kFileLeggimi)));

    // Destroying the first program releases its lock, and the same options then start normally.
    primo.reset();
    QVERIFY(AvvioProgramma(o));
}

// QLockFile stores the process id, the application name and the host name, one to a line. The id
// used here is far above the highest that Linux gives out, so no process can have it. The host
// must be this machine's, since a process id means nothing on another one and the lock could not
// be judged stale.
void tst_Avvio::bloccoRimastoDaUnCrash()
{
    QTemporaryDir dir;
    const OpzioniAvvio o = opzioni(dir);
    // A lock written by a process that no longer runs.
    scriviFixture(o.fileBlocco,
                  "2147480000\nlessivo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    QVERIFY(AvvioProgramma(o));
}

void tst_Avvio::bloccoTenutoDaUnAltro()
{
    QTemporaryDir dir;
    const OpzioniAvvio o = opzioni(dir);
    // A live holder of the lock: within one process a second QLockFile on the same path is
    // refused just as a second process would be.
    QLockFile altro(o.fileBlocco);
    // Zero means no waiting: the lock must be free at once. `altro` then holds it until the end of
    // the test, through the whole start below.
    QVERIFY(altro.tryLock(0));
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    QVERIFY(!AvvioProgramma(o));
    QVERIFY(visto->visto);
    QCOMPARE(visto->testo, testoSecondaCopia());
}

// Three ways for the lock file to be impossible to create: its folder is missing, its parent is a
// regular file, or its name is too long. The last has 300 + 5 = 305 characters, above the usual
// limit of 255 bytes for a file name.
void tst_Avvio::bloccoNonScrivibile_data()
{
    QTest::addColumn<QString>("blocco");
    QTest::addRow("cartella mancante") << QStringLiteral("manca/lessivo.lock");
    QTest::addRow("sotto un file") << QStringLiteral("file/lessivo.lock");
    QTest::addRow("nome troppo lungo") << QString(300, u'x') + QStringLiteral(".lock");
}

void tst_Avvio::bloccoNonScrivibile()
{
    QFETCH(QString, blocco);
    QTemporaryDir dir;
    OpzioniAvvio o = opzioni(dir);
    // Needed by the "sotto un file" row, where a regular file stands in the place of a folder; the
    // other rows ignore it.
    QFile ostacolo(dir.filePath(QStringLiteral("file")));
    QVERIFY(ostacolo.open(QIODevice::WriteOnly));
    ostacolo.close();
    o.fileBlocco = dir.filePath(blocco);
    // A lock that cannot be written says nothing of another copy: the program starts.
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    auto s = AvvioProgramma(o);
    // No box is expected to use the answer, so it is withdrawn before the checks, which could
    // leave the test early.
    annullaRisposte();
    QVERIFY(!visto->visto);
    QVERIFY(s);
    QVERIFY(QFile::exists(o.cartellaImpostazioni + QLatin1String(kFileLeggimi)));
}

// The runtime folder is taken when it belongs to the user alone. The temporary folder must then
// stay empty, which shows that the fallback is not created when it isn't needed.
void tst_Avvio::cartellaBloccoRuntime()
{
    QTemporaryDir runtime;
    QTemporaryDir temporanea;
    QVERIFY(QFile::setPermissions(runtime.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(cartellaBlocco(runtime.path(), temporanea.path()), runtime.path());
    QVERIFY(QDir(temporanea.path()).isEmpty());

    // A runtime folder others may write in is no place for the lock.
    QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::WriteOther |
                                                      QFile::ExeOther));
    // The fallback carries the effective user id, so user 1000 gets "lessivo-1000" and users
    // sharing one temporary folder do not meet.
    QCOMPARE(cartellaBlocco(runtime.path(), temporanea.path()),
             temporanea.filePath(QStringLiteral("lessivo-%1").arg(geteuid())));
}

// An empty runtime path leads straight to the fallback folder, which is created if missing, closed
// again if open to others, and refused with an empty string if something else stands in its place.
void tst_Avvio::cartellaBloccoDiRipiego()
{
    QTemporaryDir temporanea;
    const QString attesa = temporanea.filePath(QStringLiteral("lessivo-%1").arg(geteuid()));
    const QFile::Permissions soloUtente = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFile::Permissions altri = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                     QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(cartellaBlocco(QString(), temporanea.path()), attesa);
    QVERIFY(QFileInfo(attesa).isDir());
    // Qt also reports the current user's permissions in separate flags; the mask leaves those out,
    // so only owner, group and others are compared.
    QCOMPARE(QFileInfo(attesa).permissions() & (soloUtente | altri), soloUtente);

    // Found open to all (made by hand): closed again to the user alone.
    QVERIFY(QFile::setPermissions(attesa, soloUtente | altri));
    QCOMPARE(cartellaBlocco(QString(), temporanea.path()), attesa);
    QCOMPARE(QFileInfo(attesa).permissions() & (soloUtente | altri), soloUtente);

    // A file, or a link to a folder elsewhere, in its place is refused.
    QVERIFY(QDir(attesa).removeRecursively());
    QTemporaryDir altrove;
    QVERIFY(QFile::link(altrove.path(), attesa));
    QCOMPARE(cartellaBlocco(QString(), temporanea.path()), QString());

    // With no place at all the program runs without a lock.
    QTemporaryDir dir;
    OpzioniAvvio o = opzioni(dir);
    o.fileBlocco.clear();
    QVERIFY(AvvioProgramma(o));
    QVERIFY(AvvioProgramma(o));
}

void tst_Avvio::cartellaBloccoDiUnAltro()
{
    // Another user's folder of the same name could hold a lock that keeps this user out.
    if (geteuid() != 0)
        QSKIP("giving a folder to another user needs the superuser");
    QTemporaryDir temporanea;
    const QString nome = temporanea.filePath(QStringLiteral("lessivo-%1").arg(geteuid()));
    QVERIFY(QDir().mkdir(nome));
    QVERIFY(chown(QFile::encodeName(nome).constData(), 65534, 65534) == 0);
    // A fallback folder owned by someone else gives an empty path, even though the superuser
    // running the test could write in it.
    QCOMPARE(cartellaBlocco(QString(), temporanea.path()), QString());

    QTemporaryDir runtime;
    QVERIFY(chown(QFile::encodeName(runtime.path()).constData(), 65534, 65534) == 0);
    // The foreign folder is removed so that the fallback can be made afresh: a runtime folder with
    // the wrong owner is passed over, and "lessivo-0" is used in its place.
    QVERIFY(QDir(nome).removeRecursively());
    QCOMPARE(cartellaBlocco(runtime.path(), temporanea.path()), nome);
}

// Checks the lock's full path as taken from the environment, with and without a session runtime
// folder. Both temporary folders are created before TMPDIR changes, so they don't depend on the
// altered value.
void tst_Avvio::percorsoPredefinito()
{
    QTemporaryDir runtime;
    QTemporaryDir temporanea;
    QVERIFY(QFile::setPermissions(runtime.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Whether the variable existed is kept apart from its value, since a variable that was unset
    // must be unset again, not left empty.
    const auto ripristina = [](const char *nome, const QByteArray &valore, bool cera) {
        if (cera)
            qputenv(nome, valore);
        else
            qunsetenv(nome);
    };
    const bool runtimeCera = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const bool tmpCera = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray runtimePrima = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray tmpPrima = qgetenv("TMPDIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("TMPDIR", QFile::encodeName(temporanea.path()));
    const QString nellaSessione = percorsoBloccoUtente();
    qunsetenv("XDG_RUNTIME_DIR");
    const QString senzaSessione = percorsoBloccoUtente();
    // The environment is restored before the comparisons: a failed one leaves the function at once
    // and would pass the altered variables on to later tests.
    ripristina("XDG_RUNTIME_DIR", runtimePrima, runtimeCera);
    ripristina("TMPDIR", tmpPrima, tmpCera);
    QCOMPARE(nellaSessione, runtime.filePath(QStringLiteral("lessivo.lock")));
    QCOMPARE(senzaSessione,
             temporanea.filePath(QStringLiteral("lessivo-%1/lessivo.lock").arg(geteuid())));
}

// The settings folder would lie under a regular file, so it cannot be created; the program must
// still start, with its default settings in memory.
void tst_Avvio::cartellaNonCreabile()
{
    QTemporaryDir dir;
    OpzioniAvvio o = opzioni(dir);
    QFile ostacolo(dir.filePath(QStringLiteral("file")));
    QVERIFY(ostacolo.open(QIODevice::WriteOnly));
    ostacolo.close();
    o.cartellaImpostazioni = dir.filePath(QStringLiteral("file/ImpostazioniProgrammiMertol/"));
    auto s = AvvioProgramma(o);
    QVERIFY(s);
    QCOMPARE(s->stato->impostazioni.VelocitaScansione, 4);
}

void tst_Avvio::cartellaSenzaSeparatoreFinale()
{
    QTemporaryDir dir;
    OpzioniAvvio o = opzioni(dir);
    // Removes the final slash that opzioni() puts there. Both the file written and the path
    // reported must have it back, or the folder's name would run into the file's.
    o.cartellaImpostazioni.chop(1);
    auto s = AvvioProgramma(o);
    QVERIFY(s);
    QVERIFY(QFile::exists(o.cartellaImpostazioni + u'/' + QLatin1String(kFileLeggimi)));
    QCOMPARE(s->stato->percorsoImpostazioni(),
             o.cartellaImpostazioni + QStringLiteral("/vorbel.ini"));
}

void tst_Avvio::impostazioniEsistenti()
{
    QTemporaryDir dir;
    const OpzioniAvvio o = opzioni(dir);
    // The folder must exist before the settings are saved in it, as no start has created it yet.
    QVERIFY(CreaCartellaImpostazioni(o.cartellaImpostazioni));
    Impostazioni imp;
    ImpostazioniPredefinite(imp, o.cartellaProgramma);
    imp.ModalitaInput = ModoFrecce;
    QVERIFY(SalvaImpostazioni(imp, o.cartellaImpostazioni));
    auto s = AvvioProgramma(o);
    QVERIFY(s);
    QCOMPARE(s->stato->impostazioni.ModalitaInput, ModoFrecce);
}

void tst_Avvio::impostazioniAccesso()
{
    // The switch-access settings come from their own file beside "vorbel.ini"; without it
    // everything is off.
    QTemporaryDir dir;
    const OpzioniAvvio o = opzioni(dir);
    {
        auto s = AvvioProgramma(o);
        QVERIFY(s);
        QVERIFY(s->stato->accesso == ImpostazioniAccesso{});
    }
    scriviFixture(o.cartellaImpostazioni + QLatin1String(kFileAccesso),
                  "LetturaAdAltaVoce=True\r\nTempoAccettazione=2\r\nPausaDopoScelta=5\r\n"
                  "AttesaPrimaScelta=3\r\n");
    auto s = AvvioProgramma(o);
    QVERIFY(s);
    QVERIFY(s->stato->accesso.LetturaAdAltaVoce);
    // The three numbers differ from one another, so a value read into the wrong field would be
    // noticed.
    QCOMPARE(s->stato->accesso.TempoAccettazione, qint16(2));
    QCOMPARE(s->stato->accesso.PausaDopoScelta, qint16(5));
    QCOMPARE(s->stato->accesso.AttesaPrimaScelta, qint16(3));
    // The settings of "vorbel.ini" are not touched by it.
    QCOMPARE(s->stato->impostazioni.VelocitaScansione, 4);
}

// Rows run from 0 to h - 1, so for a height of 600 the last one is 599, and it must be pure
// yellow.
void tst_Avvio::gradiente()
{
    // The splash screen's gradient, white at the very top and yellow at the very bottom whatever
    // the display's height.
    for (int h : {256, 600, 768, 1080, 1200}) {
        QCOMPARE(FormAvvio::coloreGradiente(0, h), QColor(255, 255, 255));
        QCOMPARE(FormAvvio::coloreGradiente(h - 1, h), QColor(255, 255, 0));
    }
    FormAvvio avvio;
    avvio.resize(300, 512);
    const QImage img = avvio.grab().toImage();
    // The grabbed image can be larger than the widget on a scaled display, so the bottom row is
    // taken from the image's own height rather than from 512.
    QCOMPARE(img.pixelColor(150, 0), QColor(255, 255, 255));
    QCOMPARE(img.pixelColor(2, img.height() - 1), QColor(255, 255, 0));
}

QTEST_MAIN(tst_Avvio)
#include "tst_avvio.moc"
