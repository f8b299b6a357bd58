// A full disk, as the program meets it: each save runs in a child process of this test whose
// file-size limit (RLIMIT_FSIZE, with SIGXFSZ ignored) makes every write past a few bytes fail,
// as a full file system does. The old bytes must still be there, nothing of ours may be left
// beside them, and the teacher must be told. A child killed while it writes must leave the old
// file or the new one, whole.

#include "app/salvataggio.h"
#include "core/statoapplicazione.h"
#include "editors/modelloeditor.h"
#include "editors/operazionifile.h"
#include "helpers/dialoghi.h"
#include "helpers/fixture.h"
#include "lists/scritturafile.h"
#include "lists/testo.h"
#include "platform/finestrafile.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char *const kCaso = "LESSIVO_PROVA_DISCO_PIENO";
const rlim_t kLimite = 16; // bytes: less than any file the program writes

const QByteArray kListaVecchia = "Il gatto,dorme\r\nLa mamma,cucina\r\n";

// What the child does, once its file-size limit is set. It prints the message it was shown.
int figlio(const QString &caso, const QString &cartella)
{
    const QString lista = cartella + QStringLiteral("/lista.txt");
    StatoApplicazione stato(cartella, cartella + u'/');
    ModelloEditor modello(TipoLista::SoggettoPredicato);
    modello.nuovo();
    modello.accettaNuova({QStringLiteral("Il cane"), QStringLiteral("abbaia forte")});
    modello.accettaNuova({QStringLiteral("La maestra"), QStringLiteral("spiega la lezione")});
    const auto visto = rispondiAlMessaggio(QMessageBox::Ok);

    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{kLimite, RLIM_INFINITY};
    if (caso != QLatin1String("ciclo") && ::setrlimit(RLIMIT_FSIZE, &limite) != 0)
        return 3;

    bool riuscito = false;
    if (caso == QLatin1String("lista") || caso == QLatin1String("listaNuova")) {
        const QString nome =
            caso == QLatin1String("lista") ? lista : cartella + QStringLiteral("/nuova.txt");
        riuscito = salvaLista(
            nullptr, modello, cartella,
            [nome](QWidget *, qint16, const QString &, const QString &) { return nome; });
        if (modello.modificato())
            std::fputs("modificato\n", stdout);
    } else if (caso == QLatin1String("impostazioni")) {
        riuscito = salvaImpostazioniConAvviso(nullptr, stato);
    } else if (caso == QLatin1String("sulPosto")) {
        riuscito = Testo::riscriviSulPosto(lista, QByteArray(200, 'x'));
    } else if (caso == QLatin1String("ciclo")) { // until killed: two contents in turn
        for (int i = 0;; ++i)
            Testo::scriviFileAtomico(lista, QByteArray(i % 2 ? 300000 : 100000, 'a' + i % 2));
    }
    annullaRisposte();
    if (visto->visto)
        std::fprintf(stdout, "%s\n", visto->testo.toUtf8().constData());
    return riuscito ? 0 : 1;
}

QStringList avanzi(const QString &cartella)
{
    return QDir(cartella).entryList({QStringLiteral(".*.lessivo-*")},
                                    QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class tst_DiscoPieno : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void salvataggioFallito_data();
    void salvataggioFallito();
    void riscritturaSulPostoFallita();
    void interrottoDaUnKill();
    void avanziRimossi();

  private:
    struct Figlio {
        int codice = -1;
        QString uscita;
    };
    Figlio esegui(const QString &caso);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_DiscoPieno::init() { m_dir = std::make_unique<QTemporaryDir>(); }

tst_DiscoPieno::Figlio tst_DiscoPieno::esegui(const QString &caso)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kCaso), caso);
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {m_dir->path()});
    if (!p.waitForFinished(30000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput())};
}

void tst_DiscoPieno::salvataggioFallito_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("vecchio");
    QTest::addColumn<QString>("messaggio");

    const QByteArray ini = "impostazioni che non vanno perse\r\n";
    QTest::addRow("lista salvata su una vecchia")
        << "lista"
        << "lista.txt" << kListaVecchia << "Non è stato possibile salvare la lista";
    QTest::addRow("lista salvata con un nome nuovo")
        << "listaNuova"
        << "nuova.txt" << QByteArray() << "Non è stato possibile salvare la lista";
    QTest::addRow("vorbel.ini") << "impostazioni"
                                << "vorbel.ini" << ini
                                << "Non è stato possibile salvare le impostazioni";
    QTest::addRow("vorbelaccesso.ini")
        << "impostazioni"
        << "vorbelaccesso.ini" << ini << "Non è stato possibile salvare le impostazioni";
}

void tst_DiscoPieno::salvataggioFallito()
{
    QFETCH(QString, caso);
    QFETCH(QString, file);
    QFETCH(QByteArray, vecchio);
    QFETCH(QString, messaggio);
    const QString percorso = m_dir->filePath(file);
    if (!vecchio.isEmpty())
        scriviFixture(percorso, vecchio);

    const Figlio f = esegui(caso);
    QCOMPARE(f.codice, 1); // the save reports its failure
    QVERIFY2(f.uscita.contains(messaggio), qPrintable(f.uscita));
    // The teacher is told why, and so what to do about it.
    QVERIFY2(f.uscita.contains(QStringLiteral("Il disco è pieno")), qPrintable(f.uscita));
    QVERIFY2(f.uscita.contains(QDir::toNativeSeparators(percorso)), qPrintable(f.uscita));
    if (vecchio.isEmpty())
        QVERIFY(!QFile::exists(percorso));
    else
        QCOMPARE(*Testo::leggiFile(percorso), vecchio);
    QCOMPARE(avanzi(m_dir->path()), QStringList());
    if (caso.startsWith(QLatin1String("lista"))) // "Chiudi" still asks before the list is lost
        QVERIFY(f.uscita.contains(QLatin1String("modificato")));
}

void tst_DiscoPieno::riscritturaSulPostoFallita()
{
    // Rewriting a shared file in place: the new text does not fit, the old one stays whole.
    const QString percorso = scriviFixture(m_dir->filePath(QStringLiteral("lista.txt")), "vecchio");
    QCOMPARE(esegui(QStringLiteral("sulPosto")).codice, 1);
    QCOMPARE(*Testo::leggiFile(percorso), QByteArray("vecchio"));
    // Where it fits, it is written whole and cut to its length.
    QVERIFY(Testo::riscriviSulPosto(percorso, "nuovo"));
    QCOMPARE(*Testo::leggiFile(percorso), QByteArray("nuovo"));
}

void tst_DiscoPieno::interrottoDaUnKill()
{
    const QString percorso = scriviFixture(m_dir->filePath(QStringLiteral("lista.txt")), "");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kCaso), QStringLiteral("ciclo"));
    p.setProcessEnvironment(env);
    for (int volta = 0; volta < 5; ++volta) {
        p.start(QCoreApplication::applicationFilePath(), {m_dir->path()});
        QVERIFY(p.waitForStarted());
        QTest::qWait(150 + 40 * volta);
        ::kill(pid_t(p.processId()), SIGKILL);
        QVERIFY(p.waitForFinished());
        const QByteArray letto = *Testo::leggiFile(percorso);
        // The old file or the new one, whole: never a cut or a mix.
        QVERIFY2(letto.isEmpty() || letto == QByteArray(100000, 'a') ||
                     letto == QByteArray(300000, 'b'),
                 qPrintable(QString::number(letto.size())));
    }
    // The next write into the folder removes what the killed writer left beside the list.
    QVERIFY(Testo::scriviFileAtomico(percorso, "ultimo\r\n"));
    QCOMPARE(avanzi(m_dir->path()), QStringList());
    QCOMPARE(*Testo::leggiFile(percorso), QByteArray("ultimo\r\n"));
}

void tst_DiscoPieno::avanziRimossi()
{
    // A dead writer's leftover goes at the next write; a live writer's fresh file stays, and so
    // do the teacher's own files, hidden or not.
    const pid_t morto = ::fork();
    if (morto == 0)
        ::_exit(0);
    QVERIFY(morto > 0 && ::waitpid(morto, nullptr, 0) == morto);
    const QString prefisso = Testo::prefissoTemporaneo(m_dir->filePath(QStringLiteral("a.txt")));
    const QString delMorto =
        scriviFixture(prefisso + QString::number(morto) + QStringLiteral("-1"), "");
    const QString delVivo =
        scriviFixture(prefisso + QString::number(::getppid()) + QStringLiteral("-1"), "");
    const QString nascosto = scriviFixture(m_dir->filePath(QStringLiteral(".appunti.txt")), "");
    QVERIFY(Testo::scriviFileAtomico(m_dir->filePath(QStringLiteral("b.txt")), "b"));
    QVERIFY(!QFile::exists(delMorto));
    QVERIFY(QFile::exists(delVivo));
    QVERIFY(QFile::exists(nascosto));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString caso = qEnvironmentVariable(kCaso);
    if (!caso.isEmpty())
        return figlio(caso, QString::fromLocal8Bit(argv[1]));
    tst_DiscoPieno prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "tst_discopieno.moc"
