/*
 * Checks how a word list is chosen: the options and results of FinestraFile's open and save
 * dialogs, and what scegliLista does with a cancel, a usable path and a path with characters
 * outside Windows-1252. The windows are modal, so a test arms its reply with quandoAppareDialogo
 * or rispondiAlMessaggio before the call that opens them. In the scegliLista tests a lambda in
 * cmd.scegli takes the place of the file dialog, and the settings are compared before and after.
 */
#include "core/statoapplicazione.h"
#include "frame/cambialista.h"
#include "helpers/dialoghi.h"
#include "helpers/fixture.h"
#include "platform/finestrafile.h"

#include <QAction>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

class tst_CambiaLista : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // Runs after each test, failed ones included, so a reply armed but not used, as in
    // sceltaRestituita, is not left for the next test.
    void cleanup() { annullaRisposte(); }
    void dialogoApri();
    void dialogoSalva();
    void filtri();
    void espansioniAnnullato();
    void sceltaRestituita();
    void percorsoFuoriDaWindows1252_data();
    void percorsoFuoriDaWindows1252();
};

void tst_CambiaLista::dialogoApri()
{
    QTemporaryDir dir;
    // The starting values differ from the expected ones, so the checks fail if the lambda never
    // runs or the window is no QFileDialog.
    QFileDialog::FileMode modo = QFileDialog::AnyFile;
    QFileDialog::AcceptMode accetta = QFileDialog::AcceptSave;
    QString suffisso, titolo, cartella;
    QStringList filtri;
    bool solaLettura = false;
    bool nuovaCartella = true;
    // The lambda runs while FinestraFile is still waiting, so the locals it captures by reference
    // are alive. It copies the properties out because the dialog is out of reach once the call
    // returns.
    quandoAppareDialogo([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        if (d) {
            solaLettura = d->testOption(QFileDialog::ReadOnly) &&
                          d->testOption(QFileDialog::DontUseNativeDialog);
            // Qt's dialog: no button makes a folder, and the list's menu renames and removes
            // nothing.
            const auto *bottone = d->findChild<QWidget *>(QStringLiteral("newFolderButton"));
            // isHidden is true for a button hidden on purpose, whereas isVisible would also be
            // false while the window is not yet shown. A missing or disabled button passes too.
            nuovaCartella = bottone && bottone->isEnabled() && !bottone->isHidden();
            // Menu texts follow Qt's translation, hence both languages. One enabled match sets
            // nuovaCartella, so the flag covers renaming and deleting as well as new folders.
            for (QAction *a : d->findChildren<QAction *>())
                if (a->text().contains(QStringLiteral("Rename")) ||
                    a->text().contains(QStringLiteral("Rinomina")) ||
                    a->text().contains(QStringLiteral("Delete")) ||
                    a->text().contains(QStringLiteral("Elimina")))
                    nuovaCartella = nuovaCartella || a->isEnabled();
            modo = d->fileMode();
            accetta = d->acceptMode();
            suffisso = d->defaultSuffix();
            titolo = d->windowTitle();
            filtri = d->nameFilters();
            cartella = d->directory().absolutePath();
        }
        // This stands outside the if so that a window of another kind is closed too; left open, it
        // would keep FinestraFile waiting. Closing counts as a cancel, hence the empty result.
        w->close();
    });
    const QString scelto = FinestraFile(nullptr, FinestraApri, QStringLiteral("Apri"), QString(),
                                        filtroFileDiTesto(), dir.path(), QStringLiteral("txt"));
    QCOMPARE(scelto, QString());
    QCOMPARE(modo, QFileDialog::ExistingFile);
    QCOMPARE(accetta, QFileDialog::AcceptOpen);
    QCOMPARE(suffisso, QStringLiteral("txt"));
    QCOMPARE(titolo, QStringLiteral("Apri"));
    QCOMPARE(filtri, QStringList{"File di testo (*.txt)"});
    QCOMPARE(cartella, QDir(dir.path()).absolutePath());
    // A pupil at the dialog renames, removes or makes nothing.
    QVERIFY(solaLettura);
    QVERIFY(!nuovaCartella);
}

void tst_CambiaLista::dialogoSalva()
{
    QTemporaryDir dir;
    bool conferma = false;
    QFileDialog::AcceptMode accetta = QFileDialog::AcceptOpen;
    quandoAppareDialogo([&](QWidget *w) {
        if (auto *d = qobject_cast<QFileDialog *>(w)) {
            accetta = d->acceptMode();
            // The folder is new and holds no such file, so no overwrite question would appear; the
            // option is read instead.
            conferma = !d->testOption(QFileDialog::DontConfirmOverwrite);
            scegliNelDialogo(d, dir.filePath(QStringLiteral("nuova")));
        } else {
            w->close();
        }
    });
    const QString scelto =
        FinestraFile(nullptr, FinestraSalva, QStringLiteral("Salva"), QStringLiteral("nuova"),
                     filtroFileDiTesto(), dir.path(), QStringLiteral("txt"));
    QCOMPARE(accetta, QFileDialog::AcceptSave);
    QVERIFY(conferma);
    // The default extension is added to a name typed without one.
    QCOMPARE(scelto, dir.filePath(QStringLiteral("nuova.txt")));
}

void tst_CambiaLista::filtri()
{
    // A filter is a label and a pattern, each ended by a NUL, and pairs follow one another
    // directly. "Tutti" and "*" become "Tutti (*)".
    const QString due = filtroFileDiTesto() + QStringLiteral("Tutti") + QChar(u'\0') +
                        QStringLiteral("*") + QChar(u'\0');
    QCOMPARE(filtriDialogo(due), QStringList({"File di testo (*.txt)", "Tutti (*)"}));
}

void tst_CambiaLista::espansioniAnnullato()
{
    QTemporaryDir dir;
    StatoApplicazione stato(dir.filePath(QStringLiteral("prog")), dir.path());
    const QString scelta = scriviFixture(dir.filePath(QStringLiteral("mia.txt")),
                                         "Il gatto dorme,sul divano,dove\r\n");
    stato.impostazioni.PercorsoEspansioni = scelta;
    ComandoCambiaLista cmd;
    cmd.tipo = TipoLista::Espansioni;
    cmd.schermoEspansioni = true;
    // An empty path stands for a cancelled dialog; scegliLista then shows the message and returns
    // no value.
    cmd.scegli = [](QWidget *, const QString &) { return QString(); };
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    QVERIFY(!scegliLista(nullptr, stato.cartellaProgramma, cmd));
    QVERIFY(visto->visto);
    QCOMPARE(visto->testo, QStringLiteral("Non hai scelto nessuna lista!"));
    // The message says no list was chosen: the teacher's list stays in use, on the expansion
    // screens as on every other, for the next load and the settings file.
    QCOMPARE(stato.impostazioni.PercorsoEspansioni, scelta);
    // The load is checked too: the first sentence must come from mia.txt, and the stored path must
    // outlast the load.
    const ListaCaricata l =
        stato.carica(TipoLista::Espansioni, {&Frase::frase, &Frase::espansione, &Frase::domanda});
    QCOMPARE(stato.impostazioni.PercorsoEspansioni, scelta);
    QCOMPARE(l.frasi.at(0).frase, QStringLiteral("Il gatto dorme"));
    QCOMPARE(didascaliaCambiaLista(true), QStringLiteral("Modifica lista in uso"));
}

void tst_CambiaLista::sceltaRestituita()
{
    // The dialog opens in the list kind's folder; the path chosen is handed back, and the
    // settings wait for the screen to store it.
    QTemporaryDir dir;
    StatoApplicazione stato(dir.filePath(QStringLiteral("prog")), dir.path());
    const QString prima = stato.impostazioni.PercorsoSoggettoPredicato;
    QString cartella;
    ComandoCambiaLista cmd;
    cmd.tipo = TipoLista::SoggettoPredicato;
    cmd.scegli = [&](QWidget *, const QString &c) {
        cartella = c;
        return QStringLiteral("/liste/nuova.txt");
    };
    // Armed although no message is expected: an unwanted one would be answered instead of blocking
    // the run, and visto would record it.
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    QCOMPARE(scegliLista(nullptr, stato.cartellaProgramma, cmd),
             std::optional<QString>(QStringLiteral("/liste/nuova.txt")));
    QCOMPARE(cartella, dir.filePath(QStringLiteral("prog/testivorbel/soggettopredicato/")));
    QCOMPARE(stato.impostazioni.PercorsoSoggettoPredicato, prima);
    QVERIFY(!visto->visto);
}

void tst_CambiaLista::percorsoFuoriDaWindows1252_data()
{
    QTest::addColumn<bool>("schermoEspansioni");
    QTest::addColumn<QString>("cartella");
    QTest::addColumn<QString>("caratteri");
    QTest::addRow("soggetto-predicato") << false << QStringLiteral("Brașov") << QStringLiteral("ș");
    QTest::addRow("espansioni") << true << QStringLiteral("Brașov") << QStringLiteral("ș");
    // Windows-1252 has ó but not Ł, ź or ș, so ó is not listed. The others appear in path order,
    // separated by spaces.
    QTest::addRow("due-caratteri") << false << QStringLiteral("Łódź ș") << QStringLiteral("Ł ź ș");
}

void tst_CambiaLista::percorsoFuoriDaWindows1252()
{
    QFETCH(bool, schermoEspansioni);
    QFETCH(QString, cartella);
    QFETCH(QString, caratteri);
    QTemporaryDir dir;
    StatoApplicazione stato(dir.filePath(QStringLiteral("prog")), dir.path());
    ComandoCambiaLista cmd;
    cmd.tipo = schermoEspansioni ? TipoLista::Espansioni : TipoLista::SoggettoPredicato;
    cmd.schermoEspansioni = schermoEspansioni;
    cmd.scegli = [&](QWidget *, const QString &) {
        // The folder is never created: the refusal rests on the characters of the path, here in a
        // folder name, while the file name itself is plain.
        return dir.filePath(cartella + QStringLiteral("/lista.txt"));
    };
    const QString prima = stato.impostazioni.percorso(cmd.tipo);
    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    // Refused as a cancel is: the caller starts its timer again.
    QVERIFY(!scegliLista(nullptr, stato.cartellaProgramma, cmd));
    QVERIFY(visto->visto);
    QCOMPARE(visto->titolo, QStringLiteral("Lessivo"));
    QCOMPARE(visto->icona, QMessageBox::Critical);
    QCOMPARE(visto->testo,
             QStringLiteral("Il nome della lista scelta o di una sua cartella contiene caratteri "
                            "che il programma non può usare: %1\r\nScegli un'altra lista, oppure "
                            "rinomina il file o la cartella.")
                 .arg(caratteri));
    // The list in use stays as it was, on the expansion screens too.
    QCOMPARE(stato.impostazioni.percorso(cmd.tipo), prima);
}

// The tests open real widgets, so they need the full QApplication that this macro creates.
QTEST_MAIN(tst_CambiaLista)
#include "tst_cambialista.moc"
