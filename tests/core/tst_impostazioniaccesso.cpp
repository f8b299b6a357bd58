/*
 * Exercises the switch-access settings record in both directions: leggiImpostazioniAccesso() turns
 * file bytes into a record and testoImpostazioniAccesso() turns a record back into bytes.
 * Data-driven tests feed a small text in, compare the fields, then compare the rewritten text byte
 * for byte and often read it once more. A few tests go through SalvaImpostazioniAccesso() and
 * CaricaImpostazioniAccesso() on a temporary folder to check the file itself, its mode and its
 * neighbours. Four lines are expected in every output compared here, while the later settings add
 * a line only when they differ from their default.
 */
#include "core/impostazioni.h"
#include "core/impostazioniaccesso.h"
#include "helpers/fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// The exact text of a default record, 86 bytes with CRLF line ends. Most expected outputs are this
// text plus the optional lines, so a changed default, line order or line end here shifts nearly
// every test at once.
const QByteArray kPredefiniti = "LetturaAdAltaVoce=False\r\n"
                                "TempoAccettazione=0\r\n"
                                "PausaDopoScelta=0\r\n"
                                "AttesaPrimaScelta=1\r\n";

// Gives the permission bits of a path, or -1 when stat() fails. No mode can equal -1, so a missing
// file fails the comparison instead of passing by chance.
int modo(const QString &percorso)
{
    struct stat st;
    // encodeName() gives the path in the bytes the file system calls expect; the temporary array
    // lives until the end of the whole expression, so the pointer is valid during the call.
    if (::stat(QFile::encodeName(percorso).constData(), &st) != 0)
        return -1;
    // st_mode also carries the file type. The mask drops it: a regular file open to all has
    // 0100666, and 0100666 & 07777 leaves 0666.
    return int(st.st_mode & 07777);
}

// Sets the process umask for the life of the object and puts the old one back in the destructor.
// The umask belongs to the whole process, and a failed QVERIFY returns early, so restoring by hand
// at the end of a test could leak the strict mask into the tests that follow.
class Umask
{
  public:
    // umask() sets the new mask and returns the one it replaces, so a single call both changes and
    // remembers it.
    explicit Umask(mode_t m) : m_prima(::umask(m)) {}
    ~Umask() { ::umask(m_prima); }

  private:
    mode_t m_prima;
};
} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot named with
// "_data" first to fill the table for the test of the same name. A renamed test therefore needs
// its table renamed too. The class has no fields: every test builds its own records and folders,
// so none depends on another having run.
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
    void sensoriScritti();
    void sensoriLetti_data();
    void sensoriLetti();
    void sensoriAndataERitorno();
    void sostaScrittaELetta_data();
    void sostaScrittaELetta();
    void schermoTattile();
    void scansioneAGruppi_data();
    void scansioneAGruppi();
    void ripasso_data();
    void ripasso();
    void aspettaVoce_data();
    void aspettaVoce();
    void scansioneNelFile_data();
    void scansioneNelFile();
    void scelteOrdine_data();
    void scelteOrdine();
    void evidenziazioneESuono_data();
    void evidenziazioneESuono();
    void evidenziazioneInOrdine();
    void letturaNelFile_data();
    void letturaNelFile();
    void maiuscolo_data();
    void maiuscolo();
};

void tst_ImpostazioniAccesso::predefinitiSpenti()
{
    // A record built with no arguments must already hold the defaults, because the reader tests
    // expect these same values from an empty file.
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
    // Every value differs from its default here, so a line that printed a fixed default would be
    // caught.
    QCOMPARE(testoImpostazioniAccesso(acc), QByteArray("LetturaAdAltaVoce=True\r\n"
                                                       "TempoAccettazione=2\r\n"
                                                       "PausaDopoScelta=15\r\n"
                                                       "AttesaPrimaScelta=3\r\n"));
    // The times are stored in tenths of a second and handed out in milliseconds: 2 gives 200 and
    // 15 gives 1500.
    QCOMPARE(acc.accettazioneMs(), 200);
    QCOMPARE(acc.pausaMs(), 1500);
}

// Each row holds the file's bytes and the four values expected from them, in the units of the
// file, not in milliseconds.
void tst_ImpostazioniAccesso::lettura_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("voce");
    QTest::addColumn<int>("accettazione");
    QTest::addColumn<int>("pausa");
    QTest::addColumn<int>("attesa");
    QTest::addRow("predefiniti") << kPredefiniti << false << 0 << 0 << 1;
    // Empty input is not an error: it gives the defaults, just as the full default text does.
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
    // A number that can be read but lies outside its range is moved to the nearest end, not
    // dropped: 99 becomes 30, -3 becomes 0, and a first wait of 0 becomes 1.
    QTest::addRow("fuori-misura") << QByteArray("TempoAccettazione=99\r\nPausaDopoScelta=-3\r\n"
                                                "AttesaPrimaScelta=0\r\n")
                                  << false << 30 << 0 << 1;
    // The first wait has its own upper end: 12 comes back as 5.
    QTest::addRow("attesa-massima")
        << QByteArray("AttesaPrimaScelta=12\r\n") << false << 0 << 0 << 5;
    // With a repeated key the later line replaces the earlier one, so 2 followed by 4 gives 4.
    QTest::addRow("ultima-vince") << QByteArray("PausaDopoScelta=2\r\nPausaDopoScelta=4\r\n")
                                  << false << 0 << 4 << 1;
}

// QTEST compares a value with the column of that name in the current row. The casts to int are
// needed because the columns are declared as int while the fields are narrower, and Qt Test wants
// the types to match exactly.
void tst_ImpostazioniAccesso::lettura()
{
    QFETCH(QByteArray, bytes);
    const ImpostazioniAccesso acc = leggiImpostazioniAccesso(bytes);
    QTEST(acc.LetturaAdAltaVoce, "voce");
    QTEST(int(acc.TempoAccettazione), "accettazione");
    QTEST(int(acc.PausaDopoScelta), "pausa");
    QTEST(int(acc.AttesaPrimaScelta), "attesa");
}

// Saves and loads a record with every number at its upper limit. The reader clamps what it reads,
// so a writer and a reader that disagreed on a limit would show up here.
void tst_ImpostazioniAccesso::andataERitorno()
{
    QTemporaryDir dir;
    // The folder is passed with its closing slash, the form to which other tests append a file
    // name directly.
    const QString cartella = dir.path() + u'/';
    ImpostazioniAccesso acc;
    acc.LetturaAdAltaVoce = true;
    acc.TempoAccettazione = ImpostazioniAccesso::kMassimoAccettazione;
    acc.PausaDopoScelta = ImpostazioniAccesso::kMassimoPausa;
    acc.AttesaPrimaScelta = ImpostazioniAccesso::kMassimaAttesa;
    QVERIFY(SalvaImpostazioniAccesso(acc, cartella));
    // Starts from the defaults, none of which equals the saved values, so a load that did nothing
    // would fail the comparison.
    ImpostazioniAccesso letto;
    CaricaImpostazioniAccesso(letto, cartella);
    QVERIFY(letto == acc);
}

// Loading from a place with no readable file must reset the record to the defaults, not leave the
// caller's old values in it.
void tst_ImpostazioniAccesso::caricaSenzaFile()
{
    QTemporaryDir dir;
    ImpostazioniAccesso acc;
    // A value away from its default, so that a load which left the record alone would be noticed.
    acc.PausaDopoScelta = 9;
    CaricaImpostazioniAccesso(acc, dir.path() + u'/');
    QVERIFY(acc == ImpostazioniAccesso{});
    // Loading must not create the file as a side effect. This has to be checked before the folder
    // of the same name is made below.
    QVERIFY(!QFile::exists(dir.filePath(QLatin1String(kFileAccesso))));
    // A folder in the file's place cannot be read either.
    QVERIFY(QDir(dir.path()).mkdir(QLatin1String(kFileAccesso)));
    // The first load has put the pause back to 0, so it is set again; otherwise the second check
    // would pass even if nothing happened.
    acc.PausaDopoScelta = 9;
    CaricaImpostazioniAccesso(acc, dir.path() + u'/');
    QVERIFY(acc == ImpostazioniAccesso{});
}

void tst_ImpostazioniAccesso::salvaAtomicoAperto()
{
    // Like "vorbel.ini", open to every user of the shared folder whatever the umask; the old
    // content is replaced whole, with no temporary file left beside it.
    const Umask umask(077);
    // Declared after the mask object, so it is destroyed first and the folder is removed while the
    // strict mask is still in force.
    QTemporaryDir dir;
    const QString cartella = dir.path() + u'/';
    const QString file = cartella + QLatin1String(kFileAccesso);
    // The old content is far longer than the 86 bytes that replace it. Writing over it without
    // cutting the file would leave a tail of x characters and fail the content check.
    scriviFixture(file, QByteArray(4000, 'x'));
    QVERIFY(SalvaImpostazioniAccesso(ImpostazioniAccesso{}, cartella));
    // Under the mask 077 a file created with 0666 would come out as 0600, so this value shows that
    // the mode does not depend on the umask.
    QCOMPARE(modo(file), 0666);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), kPredefiniti);
    // Hidden files are listed too, since a temporary file whose name starts with a dot would
    // otherwise go unseen. The list must hold exactly one name.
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
    // Saved second and into the same folder, with one value away from its default, so that
    // anything spilling into the other file would have something to change.
    ImpostazioniAccesso acc;
    acc.TempoAccettazione = 4;
    QVERIFY(SalvaImpostazioniAccesso(acc, cartella));
    QFile f(cartella + QLatin1String(kFileImpostazioni));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), testoImpostazioni(imp));
    // The comparison above cannot notice a line added to testoImpostazioni() itself, since both
    // sides would change together. The fixed count of line ends does.
    QCOMPARE(testoImpostazioni(imp).count("\r\n"), 11);
}

void tst_ImpostazioniAccesso::sensoriScritti()
{
    // A switch other than the mode's own key is written after the four lines, in a fixed order;
    // one at its default is not written, so the file stays as it was.
    ImpostazioniAccesso acc;
    // The selecting switch is set before the automatic one, yet TastoSensore is expected first:
    // the order in the file does not follow the order of assignment.
    acc.Sensori.scegli = *Sensore::diTasto(Qt::Key_F2);
    acc.Sensori.automatico = *Sensore::diPulsante(Qt::LeftButton);
    // The advancing switch is still at its default, so there is no TastoAvanza line between the
    // two.
    QCOMPARE(testoImpostazioniAccesso(acc), kPredefiniti + "TastoSensore=LeftButton\r\n"
                                                           "TastoScegli=Key_F2\r\n");
    acc.Sensori.avanza = *Sensore::diTasto(Qt::Key_1);
    // The keypad's Enter is treated as the main one: the record is given Key_Enter and the file
    // says Key_Return.
    acc.Sensori.automatico = *Sensore::diTasto(Qt::Key_Enter);
    QCOMPARE(testoImpostazioniAccesso(acc), kPredefiniti + "TastoSensore=Key_Return\r\n"
                                                           "TastoAvanza=Key_1\r\n"
                                                           "TastoScegli=Key_F2\r\n");
    // Putting the switches back to their defaults must remove their lines again, leaving the text
    // exactly as it was before any was chosen.
    acc.Sensori = SensoriScansione{};
    QCOMPARE(testoImpostazioniAccesso(acc), kPredefiniti);
}

void tst_ImpostazioniAccesso::sensoriLetti_data()
{
    // Expected switches are written as the plain numbers codice() returns. Keys keep their Qt code
    // and mouse buttons are negated, so the left button, 1 in Qt, is expected as -1 and cannot be
    // taken for a key.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("automatico"); // a key, or minus a mouse button
    QTest::addColumn<int>("avanza");
    QTest::addColumn<int>("scegli");
    // Space is the default of the automatic and the advancing switch, Enter that of the selecting
    // one. They are held as int because a row's values must have the type of their column, and a
    // Qt::Key would not.
    const int spazio = Qt::Key_Space;
    const int invio = Qt::Key_Return;
    QTest::addRow("assenti") << kPredefiniti << spazio << spazio << invio;
    QTest::addRow("tasti") << QByteArray("TastoSensore=Key_F5\r\nTastoAvanza=Key_Down\r\n"
                                         "TastoScegli=Key_9\r\n")
                           << int(Qt::Key_F5) << int(Qt::Key_Down) << int(Qt::Key_9);
    // The file does not name the advancing switch, which keeps its default whatever the other two
    // become.
    QTest::addRow("mouse") << QByteArray("TastoSensore=RightButton\r\nTastoScegli=LeftButton\r\n")
                           << -int(Qt::RightButton) << spazio << -int(Qt::LeftButton);
    // Any case, blanks around; the keypad's Enter is Enter; a key Qt has no name for by its code.
    QTest::addRow("indulgente") << QByteArray(" tastosensore = key_enter \ntastoavanza=0X439\n")
                                << invio << 0x439 << invio;
    // Esc, an unknown name, a bare number, nothing: the default stays.
    QTest::addRow("rifiutati") << QByteArray("TastoSensore=Key_Escape\r\nTastoAvanza=Key_Niente\r\n"
                                             "TastoScegli=\r\nTastoSensore=3\r\n")
                               << spazio << spazio << invio;
    // Esc is refused for what it is, not for how it is spelled: its numeric code in Qt is turned
    // down just like its name.
    QTest::addRow("esc-per-codice")
        << QByteArray("TastoSensore=0x1000000\r\n") << spazio << spazio << invio;
    // One switch cannot both move and select: both go back to their defaults.
    QTest::addRow("avanza-uguale-a-scegli")
        << QByteArray("TastoAvanza=Key_F1\r\nTastoScegli=Key_F1\r\n") << spazio << spazio << invio;
    // The clash is with a default, not with another line: the file moves the advancing switch to
    // Enter, which the selecting switch already holds. The rule therefore applies to the resulting
    // values, including those the file leaves out.
    QTest::addRow("avanza-su-invio")
        << QByteArray("TastoAvanza=Key_Return\r\n") << spazio << spazio << invio;
    // A keypad key by its code, kept as NumLock on gives it (4 also from the code NumLock off
    // gives it); the keypad's Enter is Enter.
    const int tastierino4 = Sensore::kTastierino | Qt::Key_4;
    // 0x20000034 is the keypad flag plus 0x34, which is Key_4. 0x21000012 is the same flag plus
    // Key_Left, what that key sends with NumLock off, and must come out as the same switch.
    // 0x21000005 is the flag plus Key_Enter and loses the flag to become plain Enter.
    QTest::addRow("tastierino") << QByteArray(
                                       "TastoAvanza=0x20000034\r\nTastoSensore=0x21000012\r\n"
                                       "TastoScegli=0x21000005\r\n")
                                << tastierino4 << tastierino4 << invio;
}

void tst_ImpostazioniAccesso::sensoriLetti()
{
    QFETCH(QByteArray, bytes);
    const ImpostazioniAccesso acc = leggiImpostazioniAccesso(bytes);
    QTEST(acc.Sensori.automatico.codice(), "automatico");
    QTEST(acc.Sensori.avanza.codice(), "avanza");
    QTEST(acc.Sensori.scegli.codice(), "scegli");
    // The other settings are not touched by these lines.
    QCOMPARE(acc.TempoAccettazione, qint16(0));
}

// Sends different kinds of switch through the file: a function key, Tab, a modifier, a letter, a
// key known only by its code and two mouse buttons.
void tst_ImpostazioniAccesso::sensoriAndataERitorno()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + u'/';
    for (const Sensore s :
         {*Sensore::diTasto(Qt::Key_F12), *Sensore::diTasto(Qt::Key_Tab),
          *Sensore::diTasto(Qt::Key_Shift), *Sensore::diTasto(Qt::Key_Z), *Sensore::diTasto(0x439),
          *Sensore::diPulsante(Qt::MiddleButton), *Sensore::diPulsante(Qt::BackButton)}) {
        ImpostazioniAccesso acc;
        acc.Sensori.automatico = s;
        // The automatic and the selecting switch may be the same, unlike the advancing and the
        // selecting one. None of the switches in the list is Space, which the advancing switch
        // keeps by default, so the clash rule does not reset them.
        acc.Sensori.scegli = s;
        QVERIFY(SalvaImpostazioniAccesso(acc, cartella));
        ImpostazioniAccesso letto;
        CaricaImpostazioniAccesso(letto, cartella);
        // The loop has no row name to report, so the message carries the name of the switch that
        // failed.
        QVERIFY2(letto == acc, qPrintable(s.nome()));
    }
}

void tst_ImpostazioniAccesso::sostaScrittaELetta_data()
{
    // The column tempo is the stored value in tenths of a second; ms is what sostaMs() gives,
    // which is 0 whenever the dwell selection is off.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("sosta");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<int>("ms");
    QTest::addRow("assente") << kPredefiniti << false << 15 << 0;
    QTest::addRow("accesa") << QByteArray("SelezioneConSosta=True\r\nTempoSosta=8\r\n") << true << 8
                            << 800;
    // Turning the dwell off does not discard its time: 30 is kept in the record and written back,
    // while the effective time is 0.
    QTest::addRow("spenta-col-tempo")
        << QByteArray("SelezioneConSosta=False\r\nTempoSosta=30\r\n") << false << 30 << 0;
    // The time has a lower end as well: 2 is raised to 5, that is 500 ms.
    QTest::addRow("indulgente") << QByteArray(" selezioneconsosta = 1 \ntempososta=2\n") << true
                                << 5 << 500;
    // 600 is brought down to 50, the upper end, which gives 5000 ms.
    QTest::addRow("troppo-lunga") << QByteArray("SelezioneConSosta=true\nTempoSosta=600\n") << true
                                  << 50 << 5000;
    // A number with a comma is not read as 1 or rounded; the default of 15 stays.
    QTest::addRow("illeggibile") << QByteArray("SelezioneConSosta=forse\nTempoSosta=1,5\n") << false
                                 << 15 << 0;
}

void tst_ImpostazioniAccesso::sostaScrittaELetta()
{
    QFETCH(QByteArray, bytes);
    const ImpostazioniAccesso acc = leggiImpostazioniAccesso(bytes);
    QTEST(acc.SelezioneConSosta, "sosta");
    QTEST(int(acc.TempoSosta), "tempo");
    QTEST(acc.sostaMs(), "ms");
    // Written back, a setting at its default adds no line; read again, the same record.
    const QByteArray scritto = testoImpostazioniAccesso(acc);
    // The optional lines may only follow the first four, which stay at their defaults in every row
    // of this table.
    QCOMPARE(scritto.startsWith(kPredefiniti), true);
    QCOMPARE(scritto.contains("SelezioneConSosta"), acc.SelezioneConSosta);
    // Compared with the default of 15 and not with the switch being on, so a time chosen while the
    // dwell is off still gets its line.
    QCOMPARE(scritto.contains("TempoSosta"), acc.TempoSosta != 15);
    QVERIFY(leggiImpostazioniAccesso(scritto) == acc);
}

void tst_ImpostazioniAccesso::schermoTattile()
{
    ImpostazioniAccesso acc;
    QVERIFY(!acc.SchermoTattile);
    acc.SchermoTattile = true;
    QCOMPARE(testoImpostazioniAccesso(acc), kPredefiniti + "SchermoTattile=True\r\n");
    QVERIFY(leggiImpostazioniAccesso(testoImpostazioniAccesso(acc)) == acc);
    // The reader takes 1 for true as well as the word, though the writer puts True.
    QVERIFY(leggiImpostazioniAccesso(" schermotattile = 1\n").SchermoTattile);
    QVERIFY(!leggiImpostazioniAccesso("SchermoTattile=forse\n").SchermoTattile);
    // All the settings after the first four, in their fixed order.
    acc.Sensori.automatico = *Sensore::diTasto(Qt::Key_F5);
    // A time of 10 differs from the default of 15, so it needs its own line; left at 15, only
    // SelezioneConSosta would appear.
    acc.SelezioneConSosta = true;
    acc.TempoSosta = 10;
    QCOMPARE(testoImpostazioniAccesso(acc), kPredefiniti + "TastoSensore=Key_F5\r\n"
                                                           "SelezioneConSosta=True\r\n"
                                                           "TempoSosta=10\r\n"
                                                           "SchermoTattile=True\r\n");
}

// The rows for an explicit False and for an unreadable value expect the same as a missing line,
// since off is the default.
void tst_ImpostazioniAccesso::scansioneAGruppi_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("gruppi");
    QTest::addRow("assente") << kPredefiniti << false;
    QTest::addRow("accesa") << QByteArray("ScansioneAGruppi=True\r\n") << true;
    QTest::addRow("minuscole-e-spazi") << QByteArray(" scansioneagruppi = 1 \n") << true;
    QTest::addRow("spenta") << QByteArray("ScansioneAGruppi=False\r\n") << false;
    QTest::addRow("illeggibile") << QByteArray("ScansioneAGruppi=forse\n") << false;
}

void tst_ImpostazioniAccesso::scansioneAGruppi()
{
    QFETCH(QByteArray, file);
    const ImpostazioniAccesso acc = leggiImpostazioniAccesso(file);
    QTEST(acc.ScansioneAGruppi, "gruppi");
    // Off, the file is written as before the setting existed; on, it comes last.
    const QByteArray scritto = testoImpostazioniAccesso(acc);
    // The whole text is compared, not just searched, so an extra False line or any other change to
    // the file would fail.
    QCOMPARE(scritto,
             acc.ScansioneAGruppi ? kPredefiniti + "ScansioneAGruppi=True\r\n" : kPredefiniti);
    QVERIFY(leggiImpostazioniAccesso(scritto) == acc);
}

void tst_ImpostazioniAccesso::ripasso_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("ripasso");
    QTest::addRow("assente") << kPredefiniti << false;
    QTest::addRow("acceso") << QByteArray("RipassoFrasiSbagliate=True\r\n") << true;
    QTest::addRow("minuscole-e-spazi") << QByteArray(" ripassofrasisbagliate = 1 \n") << true;
    QTest::addRow("spento") << QByteArray("RipassoFrasiSbagliate=False\r\n") << false;
    QTest::addRow("illeggibile") << QByteArray("RipassoFrasiSbagliate=forse\n") << false;
}

void tst_ImpostazioniAccesso::ripasso()
{
    QFETCH(QByteArray, file);
    const ImpostazioniAccesso acc = leggiImpostazioniAccesso(file);
    QTEST(acc.RipassoFrasiSbagliate, "ripasso");
    // Off, the record is written as before the setting existed; on, it comes last.
    const QByteArray scritto = testoImpostazioniAccesso(acc);
    QCOMPARE(scritto, acc.RipassoFrasiSbagliate ? kPredefiniti + "RipassoFrasiSbagliate=True\r\n"
                                                : kPredefiniti);
    QVERIFY(leggiImpostazioniAccesso(scritto) == acc);
    // Flips the one field and expects the records to differ. Without this, a field left out of the
    // comparison operator would make the round trip above pass even if its value had been lost.
    ImpostazioniAccesso altro = acc;
    altro.RipassoFrasiSbagliate = !acc.RipassoFrasiSbagliate;
    QVERIFY(altro != acc);
}

// The default is on here, so the table is the reverse of the other switches: a missing line and an
// unreadable value both give true, and only a readable False or 0 turns it off.
void tst_ImpostazioniAccesso::aspettaVoce_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("aspetta");
    QTest::addRow("assente") << kPredefiniti << true;
    QTest::addRow("spento") << QByteArray("ScansioneAspettaVoce=False\r\n") << false;
    QTest::addRow("minuscole-e-spazi") << QByteArray(" scansioneaspettavoce = 0 \n") << false;
    QTest::addRow("acceso") << QByteArray("ScansioneAspettaVoce=True\r\n") << true;
    QTest::addRow("illeggibile") << QByteArray("ScansioneAspettaVoce=forse\n") << true;
}

void tst_ImpostazioniAccesso::aspettaVoce()
{
    // On by default: a file without it, and a record at the default, stay as they were; off,
    // it comes last. It counts only with read aloud on.
    QFETCH(QByteArray, file);
    ImpostazioniAccesso acc = leggiImpostazioniAccesso(file);
    QTEST(acc.ScansioneAspettaVoce, "aspetta");
    const QByteArray scritto = testoImpostazioniAccesso(acc);
    // Since on is the default, the line that gets written is the one saying False.
    QCOMPARE(scritto, acc.ScansioneAspettaVoce ? kPredefiniti
                                               : kPredefiniti + "ScansioneAspettaVoce=False\r\n");
    QVERIFY(leggiImpostazioniAccesso(scritto) == acc);
    ImpostazioniAccesso altro = acc;
    altro.ScansioneAspettaVoce = !acc.ScansioneAspettaVoce;
    QVERIFY(altro != acc);
    // No row turns reading aloud on, so attesaVoce() must be false at this point whatever the
    // field says. Once reading aloud is on, it follows the field.
    QVERIFY(!acc.attesaVoce());
    acc.LetturaAdAltaVoce = true;
    QCOMPARE(acc.attesaVoce(), acc.ScansioneAspettaVoce);
}

void tst_ImpostazioniAccesso::scansioneNelFile_data()
{
    // The way out of a group, the scan loops and scanning by holding: off by default, written
    // only when on, in that order after the others of the scanning.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("uscita");
    QTest::addColumn<int>("giri");
    QTest::addColumn<bool>("tenendo");
    QTest::addColumn<QByteArray>("scritto"); // what follows the first four lines
    QTest::addRow("assente") << kPredefiniti << false << 0 << false << QByteArray();
    // The file lists the three in the opposite order to the one expected back, which shows that
    // the writer follows its own order.
    QTest::addRow("tutte") << QByteArray("ScansioneTenendo=True\r\nGiriScansione=3\r\n"
                                         "UscitaDalGruppo=True\r\n")
                           << true << 3 << true
                           << QByteArray("UscitaDalGruppo=True\r\nGiriScansione=3\r\n"
                                         "ScansioneTenendo=True\r\n");
    // 9 rounds are held at 5, and the clamped value is what gets written back.
    QTest::addRow("giri-oltre") << QByteArray("giriscansione = 9\n") << false << 5 << false
                                << QByteArray("GiriScansione=5\r\n");
    // -2 is raised to 0, which is also the default, so no line is written for it.
    QTest::addRow("giri-sotto") << QByteArray("GiriScansione=-2\r\n") << false << 0 << false
                                << QByteArray();
    QTest::addRow("illeggibili") << QByteArray("UscitaDalGruppo=forse\r\nGiriScansione=tre\r\n"
                                               "ScansioneTenendo=\r\n")
                                 << false << 0 << false << QByteArray();
    QTest::addRow("spente") << QByteArray("UscitaDalGruppo=False\r\nGiriScansione=0\r\n"
                                          "ScansioneTenendo=False\r\n")
                            << false << 0 << false << QByteArray();
}

void tst_ImpostazioniAccesso::scansioneNelFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, scritto);
    const ImpostazioniAccesso acc = leggiImpostazioniAccesso(file);
    QTEST(acc.UscitaDalGruppo, "uscita");
    QTEST(int(acc.GiriScansione), "giri");
    QTEST(acc.ScansioneTenendo, "tenendo");
    QCOMPARE(testoImpostazioniAccesso(acc), kPredefiniti + scritto);
    QVERIFY(leggiImpostazioniAccesso(testoImpostazioniAccesso(acc)) == acc);
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have different types and could not share one braced list.
    for (auto cambia : {+[](ImpostazioniAccesso &a) { a.UscitaDalGruppo = !a.UscitaDalGruppo; },
                        +[](ImpostazioniAccesso &a) { a.GiriScansione = qint16(a.GiriScansione ^ 1); },
                        +[](ImpostazioniAccesso &a) { a.ScansioneTenendo = !a.ScansioneTenendo; }}) {
        ImpostazioniAccesso altro = acc;
        cambia(altro);
        QVERIFY(altro != acc);
    }
}

void tst_ImpostazioniAccesso::scelteOrdine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("togli");
    QTest::addColumn<bool>("rileggi");
    QTest::addColumn<QByteArray>("scritto"); // what follows the first four lines
    QTest::addRow("assenti") << kPredefiniti << false << false << QByteArray();
    QTest::addRow("togli") << QByteArray("TogliUltimaParola=True\r\n") << true << false
                           << QByteArray("TogliUltimaParola=True\r\n");
    QTest::addRow("rileggi") << QByteArray(" rileggidopoerrore = 1 \n") << false << true
                             << QByteArray("RileggiDopoErrore=True\r\n");
    // Either order in the file; written in one order, after the settings before them.
    QTest::addRow("entrambe") << QByteArray("RileggiDopoErrore=true\nScansioneAGruppi=True\n"
                                            "TOGLIULTIMAPAROLA=TRUE\n")
                              << true << true
                              << QByteArray("ScansioneAGruppi=True\r\nTogliUltimaParola=True\r\n"
                                            "RileggiDopoErrore=True\r\n");
    QTest::addRow("spente") << QByteArray("TogliUltimaParola=False\r\nRileggiDopoErrore=0\r\n")
                            << false << false << QByteArray();
    // Only the spellings the reader knows count as true; the Italian word for yes leaves the
    // setting off, as an empty value does.
    QTest::addRow("illeggibili") << QByteArray("TogliUltimaParola=si\r\nRileggiDopoErrore=\r\n")
                                 << false << false << QByteArray();
}

void tst_ImpostazioniAccesso::scelteOrdine()
{
    // Off by default: a file without them, and a record with them off, stay byte for byte.
    QFETCH(QByteArray, file);
    ImpostazioniAccesso acc = leggiImpostazioniAccesso(file);
    QTEST(acc.TogliUltimaParola, "togli");
    QTEST(acc.RileggiDopoErrore, "rileggi");
    QFETCH(QByteArray, scritto);
    QCOMPARE(testoImpostazioniAccesso(acc), kPredefiniti + scritto);
    // Reads the expected text itself. It equals what the writer produced, as the line above has
    // just checked, so this closes the round trip.
    QVERIFY(leggiImpostazioniAccesso(kPredefiniti + scritto) == acc);
    // Goes through the two fields by pointer to member, so that one loop body checks that the
    // comparison sees each of them.
    for (bool ImpostazioniAccesso::*campo :
         {&ImpostazioniAccesso::TogliUltimaParola, &ImpostazioniAccesso::RileggiDopoErrore}) {
        ImpostazioniAccesso altro = acc;
        altro.*campo = !(acc.*campo);
        QVERIFY(altro != acc);
    }
    // Reading again counts only with read aloud on.
    QVERIFY(!acc.rileggiDopoErrore());
    acc.LetturaAdAltaVoce = true;
    QCOMPARE(acc.rileggiDopoErrore(), acc.RileggiDopoErrore);
}

void tst_ImpostazioniAccesso::evidenziazioneESuono_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("spessore");
    QTest::addColumn<bool>("tinta");
    QTest::addColumn<bool>("sottoIlSecondo");
    QTest::addColumn<bool>("suono");
    QTest::addColumn<QByteArray>("scritto"); // after the first four lines
    QTest::addRow("assenti") << kPredefiniti << 0 << false << false << false << QByteArray();
    QTest::addRow("spessa") << QByteArray("SpessoreEvidenziazione=1\r\n") << 1 << false << false
                            << false << QByteArray("SpessoreEvidenziazione=1\r\n");
    QTest::addRow("molto-spessa") << QByteArray("spessoreevidenziazione = 2 \n") << 2 << false
                                  << false << false << QByteArray("SpessoreEvidenziazione=2\r\n");
    // The thickness runs from 0 to 2: 9 is held at 2 and written back as 2, while -3 in the next
    // row becomes the default 0 and leaves no line.
    QTest::addRow("oltre") << QByteArray("SpessoreEvidenziazione=9\r\n") << 2 << false << false
                           << false << QByteArray("SpessoreEvidenziazione=2\r\n");
    QTest::addRow("sotto") << QByteArray("SpessoreEvidenziazione=-3\r\n") << 0 << false << false
                           << false << QByteArray();
    QTest::addRow("illeggibili") << QByteArray(
                                        "SpessoreEvidenziazione=grossa\r\nTintaGruppo=forse\r\n"
                                        "PassoSottoIlSecondo=\r\nSuonoPasso=sì\r\n")
                                 << 0 << false << false << false << QByteArray();
    QTest::addRow("tinta") << QByteArray("TintaGruppo=True\r\n") << 0 << true << false << false
                           << QByteArray("TintaGruppo=True\r\n");
    // Accepted as 1 but written back as True, so a file edited by hand takes the writer's spelling
    // once it is saved.
    QTest::addRow("passo") << QByteArray("PassoSottoIlSecondo=1\r\n") << 0 << false << true << false
                           << QByteArray("PassoSottoIlSecondo=True\r\n");
    QTest::addRow("suono") << QByteArray("SuonoPasso=true\r\n") << 0 << false << false << true
                           << QByteArray("SuonoPasso=True\r\n");
    QTest::addRow("spenti") << QByteArray("TintaGruppo=False\r\nSuonoPasso=0\r\n") << 0 << false
                            << false << false << QByteArray();
}

void tst_ImpostazioniAccesso::evidenziazioneESuono()
{
    // Off (thin) by default: a file without them, and a record at the defaults, stay byte for
    // byte as they were; each is written only when it differs, and read back the same.
    QFETCH(QByteArray, file);
    ImpostazioniAccesso acc = leggiImpostazioniAccesso(file);
    QTEST(int(acc.SpessoreEvidenziazione), "spessore");
    QTEST(acc.TintaGruppo, "tinta");
    QTEST(acc.PassoSottoIlSecondo, "sottoIlSecondo");
    QTEST(acc.SuonoPasso, "suono");
    QFETCH(QByteArray, scritto);
    QCOMPARE(testoImpostazioniAccesso(acc), kPredefiniti + scritto);
    QVERIFY(leggiImpostazioniAccesso(testoImpostazioniAccesso(acc)) == acc);
    // For every thickness in the table, which the reader has already brought into range,
    // livelloSpessore() must return the stored number unchanged.
    QCOMPARE(acc.livelloSpessore(), int(acc.SpessoreEvidenziazione));
    for (auto campo : {&ImpostazioniAccesso::TintaGruppo, &ImpostazioniAccesso::PassoSottoIlSecondo,
                       &ImpostazioniAccesso::SuonoPasso}) {
        ImpostazioniAccesso altro = acc;
        altro.*campo = !(acc.*campo);
        QVERIFY(altro != acc);
    }
    ImpostazioniAccesso altro = acc;
    // Steps to another valid thickness and wraps at the end: 0 becomes 1, 1 becomes 2 and 2
    // becomes 0, so the value always differs and stays in range.
    altro.SpessoreEvidenziazione = qint16((acc.SpessoreEvidenziazione + 1) % 3);
    QVERIFY(altro != acc);
}

void tst_ImpostazioniAccesso::evidenziazioneInOrdine()
{
    // All at once: after the settings before them, in a fixed order, and nothing else moves.
    ImpostazioniAccesso acc;
    // The fields are set in a different order from the one expected in the text, so the result
    // cannot depend on the order of assignment.
    acc.SuonoPasso = true;
    acc.TintaGruppo = true;
    acc.SpessoreEvidenziazione = 2;
    acc.PassoSottoIlSecondo = true;
    acc.ScansioneAGruppi = true;
    // The settings for how texts are drawn sit in a nested record, and their lines come after the
    // highlighting and sound ones.
    acc.Lettura.StampatoMaiuscolo = true;
    QCOMPARE(testoImpostazioniAccesso(acc),
             kPredefiniti + "ScansioneAGruppi=True\r\nSpessoreEvidenziazione=2\r\n"
                            "TintaGruppo=True\r\nPassoSottoIlSecondo=True\r\nSuonoPasso=True\r\n"
                            "StampatoMaiuscolo=True\r\n");
}

// The last column is the text expected after the first four lines. In the row with values out of
// range, Carattere=9 is held at 2 and gets a line, while DimensioneTesto=-1 becomes 0, the
// default, and gets none.
void tst_ImpostazioniAccesso::letturaNelFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("maiuscolo");
    QTest::addColumn<int>("carattere");
    QTest::addColumn<int>("dimensione");
    QTest::addColumn<int>("spaziatura");
    QTest::addColumn<QByteArray>("scritto"); // what follows the first four lines
    QTest::addRow("assente") << kPredefiniti << false << 0 << 0 << 0 << QByteArray();
    QTest::addRow("tutte") << QByteArray("StampatoMaiuscolo=True\r\nCarattere=1\r\n"
                                         "DimensioneTesto=2\r\nSpaziatura=1\r\n")
                           << true << 1 << 2 << 1
                           << QByteArray("StampatoMaiuscolo=True\r\nCarattere=1\r\n"
                                         "DimensioneTesto=2\r\nSpaziatura=1\r\n");
    // A single changed setting adds a single line; the other three of its group are not written
    // along with it.
    QTest::addRow("solo-carattere")
        << QByteArray("Carattere=2\r\n") << false << 2 << 0 << 0 << QByteArray("Carattere=2\r\n");
    QTest::addRow("indulgente") << QByteArray(" stampatomaiuscolo = 1 \ndimensionetesto= 1\n")
                                << true << 0 << 1 << 0
                                << QByteArray("StampatoMaiuscolo=True\r\nDimensioneTesto=1\r\n");
    // A value beyond the choices is held at the nearer end; one unreadable keeps the default.
    QTest::addRow("fuori-misura") << QByteArray("Carattere=9\r\nDimensioneTesto=-1\r\n"
                                                "Spaziatura=forse\r\n")
                                  << false << 2 << 0 << 0 << QByteArray("Carattere=2\r\n");
    QTest::addRow("spente") << QByteArray("StampatoMaiuscolo=False\r\nCarattere=0\r\n"
                                          "DimensioneTesto=0\r\nSpaziatura=0\r\n")
                            << false << 0 << 0 << 0 << QByteArray();
}

void tst_ImpostazioniAccesso::letturaNelFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, scritto);
    const ImpostazioniAccesso acc = leggiImpostazioniAccesso(file);
    QTEST(acc.Lettura.StampatoMaiuscolo, "maiuscolo");
    QTEST(int(acc.Lettura.Carattere), "carattere");
    QTEST(int(acc.Lettura.DimensioneTesto), "dimensione");
    QTEST(int(acc.Lettura.Spaziatura), "spaziatura");
    // At their defaults the file is written byte for byte as before these settings; each one
    // changed adds its line, after every other setting.
    QCOMPARE(testoImpostazioniAccesso(acc), kPredefiniti + scritto);
    // This holds because the files in the table change nothing but the text-drawing settings. A
    // row that also changed another setting would have text to write while predefinite() still
    // returned true, and would break both this check and the last one.
    QCOMPARE(acc.Lettura.predefinite(), scritto.isEmpty());
    QVERIFY(leggiImpostazioniAccesso(testoImpostazioniAccesso(acc)) == acc);
    // Adds a setting from outside the nested record to see that its line goes before the
    // text-drawing ones, not at the end of the file.
    ImpostazioniAccesso gruppi = acc;
    gruppi.ScansioneAGruppi = true;
    QCOMPARE(testoImpostazioniAccesso(gruppi),
             kPredefiniti + "ScansioneAGruppi=True\r\n" + scritto);
    // Two records that differ only in how the texts are drawn are not the same settings.
    QCOMPARE(acc == ImpostazioniAccesso{}, scritto.isEmpty());
}

// Each row pairs a text with its form in capitals. Accented letters must keep their accent, so è
// becomes È and not a bare E, while apostrophes, spaces and punctuation stay as they are.
void tst_ImpostazioniAccesso::maiuscolo_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("mostrato");
    QTest::addRow("frase") << QStringLiteral("Il gatto dorme.")
                           << QStringLiteral("IL GATTO DORME.");
    QTest::addRow("accenti") << QString::fromUtf8("perché è già così")
                             << QString::fromUtf8("PERCHÉ È GIÀ COSÌ");
    QTest::addRow("apostrofo") << QStringLiteral("l'albero dell'orto")
                               << QStringLiteral("L'ALBERO DELL'ORTO");
    QTest::addRow("domanda") << QStringLiteral("con chi?") << QStringLiteral("CON CHI?");
    // An empty text must stay empty in both modes.
    QTest::addRow("vuoto") << QString() << QString();
}

void tst_ImpostazioniAccesso::maiuscolo()
{
    QFETCH(QString, testo);
    ImpostazioniLettura lettura;
    // With the setting at its default the text must come back untouched; this is checked before
    // the same record is switched to capitals.
    QCOMPARE(lettura.mostrato(testo), testo);
    lettura.StampatoMaiuscolo = true;
    QTEST(lettura.mostrato(testo), "mostrato");
}

// Runs the tests on a QCoreApplication, so no display is needed. The generated moc file is
// included after it because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_ImpostazioniAccesso)
#include "tst_impostazioniaccesso.moc"
