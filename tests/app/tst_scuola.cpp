// A PC pointed at a school's server on the pupils' screen, against the throw-away PostgreSQL
// server of the test command: a name that could carry other connection options is refused, the
// connection test says in Italian what it found, the choice is saved byte for byte in
// "lessivo-scuola.ini", and the screen then lists the server's pupils; a damaged file reads as
// no server.

#include "app/dialogoscuola.h"
#include "app/formalunni.h"
#include "app/formandamento.h"
#include "app/formchilavora.h"
#include "app/formmenu.h"
#include "app/navigatore.h"
#include "archivio/archivio.h"
#include "archivio/scuola.h"
#include "core/statoapplicazione.h"
#include "helpers/alunniprova.h"
#include "helpers/archivioprova.h"
#include "helpers/dialoghi.h"
#include "helpers/fixture.h"
#include "helpers/lettorefinto.h"
#include "helpers/schermi.h"
#include "helpers/serverprova.h"
#include "helpers/suonifinti.h"
#include "lists/testo.h"
#include "platform/etichetta.h"

#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <QTimer>

class tst_Scuola : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void fileLettoConIndulgenza_data();
    void fileLettoConIndulgenza();
    void provaCollegamento_data();
    void provaCollegamento();
    void sceltoEUsato();
    void rifiutataDettaSuAlunni();
    void serverMutoSchermiLiberi();
    void primoGiornoDelPc();

  private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_servizi;
    QString m_servizio;
};

void tst_Scuola::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (QByteArray(QTest::currentTestFunction()) == "fileLettoConIndulgenza")
        return;
    if (!ServerProva::disponibile())
        QSKIP("no PostgreSQL server for the tests");
    m_servizi = std::make_unique<QTemporaryDir>();
    m_servizio = ServerProva::nuovoServizio(m_servizi->path());
    QVERIFY(!m_servizio.isEmpty());
}

void tst_Scuola::cleanup()
{
    chiudiSchermi();
    if (m_servizi) {
        ServerProva::ripristinaServizi();
        m_servizi.reset();
    }
    m_dir.reset();
}

void tst_Scuola::fileLettoConIndulgenza_data()
{
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<QString>("servizio");
    QTest::addColumn<QString>("nonValido");
    QTest::addRow("scritto dal programma")
        << QByteArray("Servizio=lab-2.scuola\r\nPostazione={6f1c0d1e-9a4b-4c55-8f00-1234567890ab}"
                      "\r\n")
        << QStringLiteral("lab-2.scuola") << QString();
    QTest::addRow("righe LF e spazi")
        << QByteArray("servizio = lab\n") << QStringLiteral("lab") << QString();
    QTest::addRow("altre opzioni nel nome") << QByteArray("Servizio=lab host=10.0.0.9\r\n")
                                            << QString() << QStringLiteral("lab host=10.0.0.9");
    QTest::addRow("virgolette")
        << QByteArray("Servizio='lab'\r\n") << QString() << QStringLiteral("'lab'");
    QTest::addRow("nessun servizio") << QByteArray("Servizio=\r\n") << QString() << QString();
    QTest::addRow("vuoto") << QByteArray() << QString() << QString();
    QTest::addRow("byte a caso")
        << QByteArray("\xff\xfe\x00\x01=\r\n", 6) << QString() << QString();
}

void tst_Scuola::fileLettoConIndulgenza()
{
    QFETCH(QByteArray, byte);
    QFETCH(QString, servizio);
    QFETCH(QString, nonValido);
    scriviFixture(ImpostazioniScuola::percorsoIn(m_dir->path()), byte);
    const ImpostazioniScuola s = ImpostazioniScuola::leggi(m_dir->path());
    QCOMPARE(s.servizio, servizio);
    QCOMPARE(s.servizioNonValido, nonValido);
    QCOMPARE(s.avvisoServizioNonValido().isEmpty(), nonValido.isEmpty());
    QCOMPARE(s.attiva(), !servizio.isEmpty());
    Archivio archivio(m_dir->path());
    QCOMPARE(archivio.suServer(), !servizio.isEmpty());
}

void tst_Scuola::provaCollegamento_data()
{
    QTest::addColumn<QString>("servizio");
    QTest::addColumn<QString>("atteso");
    QTest::addRow("giusto") << QString() << QStringLiteral("Collegamento riuscito");
    QTest::addRow("sconosciuto") << QStringLiteral("lessivo-nessuno")
                                 << QStringLiteral("non è descritto nel file dei servizi");
    QTest::addRow("password rifiutata")
        << QStringLiteral("lessivo-rifiutato") << QStringLiteral("ha rifiutato l'accesso");
    QTest::addRow("altre opzioni")
        << QStringLiteral("lab host=10.0.0.9")
        << QStringLiteral("Il nome del servizio può contenere solo");
    // Nothing typed is no wrong name: the teacher is told what to write.
    QTest::addRow("vuoto") << QStringLiteral("   ")
                           << QStringLiteral("Scrivi il nome del servizio che ti ha dato "
                                             "l'amministratore della rete.");
}

void tst_Scuola::provaCollegamento()
{
    QFETCH(QString, servizio);
    QFETCH(QString, atteso);
    if (servizio.isEmpty())
        servizio = m_servizio;
    // Tried by the store's thread: the dialog is free meanwhile and shows the answer when it
    // comes.
    Archivio archivio(m_dir->path());
    DialogoScuola dialogo(m_dir->path(), archivio, nullptr);
    dialogo.campoServizio()->setText(servizio);
    dialogo.pulsanteProva()->click();
    QTRY_VERIFY2(dialogo.esito()->text().contains(atteso), qPrintable(dialogo.esito()->text()));
    QVERIFY(!dialogo.provaInCorso());
    // A test saves nothing.
    QVERIFY(!QFileInfo::exists(ImpostazioniScuola::percorsoIn(m_dir->path())));
}

void tst_Scuola::sceltoEUsato()
{
    // A pupil made on the server by another PC.
    {
        QTemporaryDir altroPc;
        Archivio server(altroPc.path(), m_servizio);
        Alunno a;
        a.nome = QStringLiteral("Nicolò");
        a.classe = QStringLiteral("2ª A");
        QVERIFY(server.aggiungiAlunno(a));
    }
    StatoApplicazione stato(m_dir->filePath(QStringLiteral("prog")), m_dir->path() + u'/');
    auto *f = nuoviAlunni(stato);
    // Closed at the end of the case, it goes with its store and the store's sending thread.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    QCOMPARE(f->elenco()->count(), 0);
    bool fatto = false;
    QTimer::singleShot(0, f, [&] {
        auto *d = f->findChild<DialogoScuola *>();
        QVERIFY(d);
        d->campoServizio()->setText(QStringLiteral("  ") + m_servizio);
        d->pulsanteUsa()->click();
        fatto = true;
    });
    QSignalSpy cambiato(f, &FormAlunni::archivioCambiato);
    f->pulsanteScuola()->click();
    QVERIFY(fatto);
    QCOMPARE(cambiato.count(), 1);
    const QByteArray byte =
        Testo::leggiFile(ImpostazioniScuola::percorsoIn(m_dir->path())).value_or(QByteArray());
    QVERIFY2(QRegularExpression(QStringLiteral("^Servizio=lessivo-prova\\r\\nPostazione=\\{[0-9a-f-]{36}"
                                               "\\}\\r\\n$"))
                 .match(QString::fromLatin1(byte))
                 .hasMatch(),
             byte.constData());
    // Only the account that chose the server may change it.
    QCOMPARE(QFileInfo(ImpostazioniScuola::percorsoIn(m_dir->path())).permissions() &
                 (QFile::WriteGroup | QFile::WriteOther | QFile::ReadOther),
             QFile::ReadOther);
    // This PC has no copy of the server's pupils yet: they come from the sending thread.
    QTRY_COMPARE(f->elenco()->count(), 1);
    QCOMPARE(f->elenco()->item(0)->text(), QStringLiteral("Nicolò (2ª A)"));
    QVERIFY2(f->nota()->text().contains(QStringLiteral("sul server della scuola (servizio «%1»)")
                                            .arg(m_servizio)),
             qPrintable(f->nota()->text()));
    // Saved again, the PC keeps its key.
    const ImpostazioniScuola prima = ImpostazioniScuola::leggi(m_dir->path());
    QString motivo;
    QVERIFY(prima.salva(m_dir->path(), &motivo));
    QCOMPARE(ImpostazioniScuola::leggi(m_dir->path()).postazione, prima.postazione);
}

void tst_Scuola::rifiutataDettaSuAlunni()
{
    // A result the server refused for what it holds is told on "Alunni", with the server's
    // own words, and the results behind it went.
    ImpostazioniScuola scuola;
    scuola.servizio = m_servizio;
    QString motivo;
    QVERIFY(scuola.salva(m_dir->path(), &motivo));
    StatoApplicazione stato(m_dir->filePath(QStringLiteral("prog")), m_dir->path() + u'/');
    Archivio archivio(stato.cartellaImpostazioni);
    Alunno a;
    a.nome = QStringLiteral("Ada");
    const std::optional<QUuid> id = archivio.aggiungiAlunno(a);
    QVERIFY(id);
    VisitaEsercizio v;
    v.alunno = *id;
    const QUuid visita = archivio.iniziaVisita(v);
    TurnoSvolto t;
    t.frase = QStringLiteral("Il gatto") + QChar(u'\0') + QStringLiteral(" dorme");
    archivio.registraTurno(visita, t);
    t.frase = QStringLiteral("Il cane abbaia");
    archivio.registraTurno(visita, t);
    QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);
    auto *f = nuoviAlunni(stato);
    // Closed at the end of the case, it goes with its store and the store's sending thread.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    QVERIFY2(f->nota()->text().contains(
                 QStringLiteral("Il server della scuola ha rifiutato un risultato di questo "
                                "computer per il suo contenuto: è conservato a parte su questo "
                                "computer e non ferma gli altri. Il server ha risposto: «")),
             qPrintable(f->nota()->text()));
    QVERIFY2(!f->nota()->text().contains(QStringLiteral("attend")), qPrintable(f->nota()->text()));
}

void tst_Scuola::serverMutoSchermiLiberi()
{
    // A server that takes the connection and never answers: the teacher's screens never wait
    // for it. A pupil added, "Andamento" and "Prova collegamento" each say they wait, the
    // screen stays free, and an answer that comes once the screen is gone is dropped.
    QTcpServer muto;
    QVERIFY(muto.listen(QHostAddress::LocalHost));
    {
        QFile servizi(qEnvironmentVariable("PGSERVICEFILE"));
        QVERIFY(servizi.open(QIODevice::Append));
        servizi.write(QStringLiteral("\n[lessivo-muto]\nhost=127.0.0.1\nport=%1\ndbname=lessivo\n"
                                     "user=lessivo\n")
                          .arg(muto.serverPort())
                          .toLatin1());
    }
    ImpostazioniScuola scuola;
    scuola.servizio = QStringLiteral("lessivo-muto");
    QString motivo;
    QVERIFY2(scuola.salva(m_dir->path(), &motivo), qPrintable(motivo));
    Alunno ada;
    ada.chiave = QUuid::createUuid();
    ada.nome = QStringLiteral("Ada");
    QVERIFY(Archivio(m_dir->path(), QString())
                .copiaAlunniDelServer(QStringLiteral("lessivo-muto"), {ada}));

    StatoApplicazione stato(m_dir->filePath(QStringLiteral("prog")), m_dir->path() + u'/');
    Archivio archivio(m_dir->path());
    QVERIFY(archivio.rispondeDopo());
    {
        FormAlunni f(stato, archivio);
        // The PC's copy at once.
        QCOMPARE(f.elenco()->count(), 1);
        f.campoNome()->setText(QStringLiteral("Bea"));
        const auto detto = rispondiAlMessaggio(QMessageBox::Ok);
        f.pulsanteAggiungi()->click();
        QVERIFY(f.inAttesa());
        QVERIFY2(f.nota()->text().startsWith(
                     QStringLiteral("In attesa del server della scuola per aggiungere «Bea».")),
                 qPrintable(f.nota()->text()));
        // One change at a time; the rest of the screen is free.
        QVERIFY(!f.pulsanteAggiungi()->isEnabled());
        f.elenco()->setCurrentRow(0);
        QCOMPARE(f.campoNome()->text(), QStringLiteral("Ada"));
        QVERIFY(f.pulsanteAndamento()->isEnabled());

        FormAndamento andamento(archivio, ada, &f);
        QVERIFY(andamento.inLettura());
        QVERIFY2(andamento.riepilogo()->text().startsWith(
                     QStringLiteral("Lettura dell'andamento dal server della scuola")),
                 qPrintable(andamento.riepilogo()->text()));

        DialogoScuola dialogo(m_dir->path(), archivio, &f);
        dialogo.campoServizio()->setText(QStringLiteral("lessivo-muto"));
        dialogo.pulsanteProva()->click();
        QVERIFY(dialogo.provaInCorso());
        QVERIFY2(dialogo.esito()->text().contains(QStringLiteral("in corso")),
                 qPrintable(dialogo.esito()->text()));
        // The answers, when they come, are the server's silence told as the teacher reads it.
        QTRY_VERIFY_WITH_TIMEOUT(!dialogo.provaInCorso(), 30000);
        QVERIFY2(!dialogo.esito()->text().contains(QStringLiteral("in corso")),
                 qPrintable(dialogo.esito()->text()));
        QTRY_VERIFY_WITH_TIMEOUT(!andamento.inLettura(), 30000);
        QVERIFY2(andamento.riepilogo()->text().startsWith(
                     QStringLiteral("Non è stato possibile leggere l'andamento")),
                 qPrintable(andamento.riepilogo()->text()));
        QTRY_VERIFY_WITH_TIMEOUT(!f.inAttesa(), 30000);
        QCOMPARE(f.elenco()->count(), 1);
        QTRY_VERIFY(detto->visto);
        QVERIFY2(detto->testo.startsWith(QStringLiteral("Non è stato possibile salvare l'alunno "
                                                        "sul server della scuola (servizio «")),
                 qPrintable(detto->testo));

        // Asked again and left at once: its answer finds no screen.
        f.campoNome()->setText(QStringLiteral("Carla"));
        f.pulsanteAggiungi()->click();
        QVERIFY(f.inAttesa());
    }
    QTest::qWait(4000);
    QCOMPARE(alunniLetti(archivio).value_or(QList<Alunno>{}).size(), 1);
}

void tst_Scuola::primoGiornoDelPc()
{
    // A PC's first day with the server: no copy of its pupils yet. The menu comes at once, for
    // the guest, and "Chi lavora oggi?" with the server's pupils as soon as the sending thread
    // has read them.
    {
        QTemporaryDir altroPc;
        Archivio server(altroPc.path(), m_servizio);
        Alunno a;
        a.nome = QStringLiteral("Nicolò");
        QVERIFY(server.aggiungiAlunno(a));
    }
    ImpostazioniScuola scuola;
    scuola.servizio = m_servizio;
    QString motivo;
    QVERIFY2(scuola.salva(m_dir->path(), &motivo), qPrintable(motivo));
    StatoApplicazione stato(m_dir->filePath(QStringLiteral("prog")), m_dir->path() + u'/');
    RiproduttoreFinto muto;
    LettoreFinto lettore;
    Navigatore nav(stato, &muto, &lettore);
    QWidget *avvio = nav.mostraAvvio();
    QVERIFY(qobject_cast<FormMenu *>(nav.mostraChiLavora(avvio)));
    QVERIFY(nav.archivio().alunniInLettura());
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<FormChiLavora *>(nav.schermoCorrente()), 30000);
    auto *chi = qobject_cast<FormChiLavora *>(nav.schermoCorrente());
    QCOMPARE(chi->voce(0)->text(), QStringLiteral("Nicolò"));
}

QTEST_MAIN(tst_Scuola)
#include "tst_scuola.moc"
