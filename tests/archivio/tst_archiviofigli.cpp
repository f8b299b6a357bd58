// The store as other processes meet it. Each case runs in a child process of this test: one
// that may not write the folder, one whose file-size limit (RLIMIT_FSIZE, SIGXFSZ ignored) makes
// every write fail as a full disk does, one killed with SIGKILL while it plays, two that write
// one store at once. The child prints what it saw; the test then reads the file itself.

#include "archivio/andamento.h"
#include "archivio/archivio.h"
#include "archivio/cartellaalunni.h"
#include "helpers/archivioprova.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const kCaso = "LESSIVO_PROVA_ARCHIVIO";
const uid_t kNessuno = 65534;

void stampa(const QString &riga)
{
    std::fputs(riga.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Writes two turns that the store cannot take (after a first one it took, when `primo`), then,
// once `sblocca` has made it writable again, retries. Prints the messages, then what waited
// before and after the retry.
int dueTurniRifiutati(Archivio &archivio, const QUuid &alunno, bool primo,
                      const std::function<bool()> &blocca, const std::function<bool()> &sblocca)
{
    QSignalSpy guasti(&archivio, &Archivio::guasto);
    QUuid visita;
    if (primo) {
        visita = archivio.iniziaVisita(visitaDiOra(alunno));
        archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Primo")));
    }
    if (!blocca())
        return 3;
    if (!primo)
        visita = archivio.iniziaVisita(visitaDiOra(alunno));
    archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Secondo")));
    archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Terzo")));
    const int attesa = archivio.inAttesa();
    if (!sblocca())
        return 4;
    const bool ripreso = archivio.riprova();
    for (const QList<QVariant> &g : guasti)
        stampa(QStringLiteral("guasto: ") + g.first().toString());
    stampa(QStringLiteral("in attesa: %1, poi %2").arg(attesa).arg(archivio.inAttesa()));
    return ripreso ? 0 : 1;
}

int figlio(const QString &caso, const QStringList &argomenti)
{
    const QString cartella = argomenti.value(0);
    const QUuid alunno = QUuid::fromString(argomenti.value(1));
    // As root the folder's bits do not bind: the child takes another effective identity, and
    // its own back to retry.
    const bool root = ::geteuid() == 0;
    const QByteArray nome = QFile::encodeName(cartella);
    // The pupils' folder, once made, is the one the store writes in; the other identity may
    // read it, as an account of the pupils' group may, but not write in it.
    const QByteArray riservata = QFile::encodeName(CartellaAlunni::percorso(cartella));
    const auto senzaScrittura = [&] {
        const bool fatta = QFileInfo(CartellaAlunni::percorso(cartella)).isDir();
        if (!root)
            return ::chmod(fatta ? riservata.constData() : nome.constData(), 0555) == 0;
        return (!fatta || ::chmod(riservata.constData(), 0755) == 0) && ::seteuid(kNessuno) == 0;
    };
    const auto conScrittura = [&] {
        const bool fatta = QFileInfo(CartellaAlunni::percorso(cartella)).isDir();
        if (!root)
            return ::chmod(fatta ? riservata.constData() : nome.constData(),
                           fatta ? 02770 : 0755) == 0;
        return ::seteuid(0) == 0 && (!fatta || ::chmod(riservata.constData(), 02770) == 0);
    };
    if (caso == QLatin1String("solaLettura")) {
        Archivio archivio(cartella);
        return dueTurniRifiutati(archivio, alunno, false, senzaScrittura, conScrittura);
    }
    if (caso == QLatin1String("primoAlunno")) {
        if (!senzaScrittura())
            return 3;
        Archivio archivio(cartella);
        Alunno a;
        a.nome = QStringLiteral("Ada");
        const bool fatto = archivio.aggiungiAlunno(a).has_value();
        conScrittura();
        stampa(archivio.ultimoMotivo());
        return fatto ? 0 : 1;
    }
    if (caso == QLatin1String("discoPieno")) {
        ::signal(SIGXFSZ, SIG_IGN);
        Archivio archivio(cartella);
        return dueTurniRifiutati(
            archivio, alunno, true,
            [] {
                const rlimit limite{16, RLIM_INFINITY}; // bytes: below any write of the store
                return ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
            },
            [] {
                const rlimit libero{RLIM_INFINITY, RLIM_INFINITY};
                return ::setrlimit(RLIMIT_FSIZE, &libero) == 0;
            });
    }
    if (caso == QLatin1String("finoAlKill")) {
        // Prints the number of each turn once the store has it.
        Archivio archivio(cartella);
        const QUuid visita = archivio.iniziaVisita(visitaDiOra(alunno));
        for (int i = 0;; ++i) {
            archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Turno %1").arg(i)));
            if (archivio.inAttesa() != 0)
                return 1;
            stampa(QString::number(i));
        }
    }
    if (caso == QLatin1String("scrittore")) {
        Archivio archivio(cartella);
        QSignalSpy guasti(&archivio, &Archivio::guasto);
        const QUuid visita = archivio.iniziaVisita(visitaDiOra(alunno));
        for (int i = 0; i < 1000; ++i)
            archivio.registraTurno(visita, turnoDiOra(QStringLiteral("Turno %1").arg(i)));
        archivio.chiudiVisita(visita, QDateTime::currentMSecsSinceEpoch());
        stampa(
            QStringLiteral("in attesa %1, guasti %2").arg(archivio.inAttesa()).arg(guasti.count()));
        return archivio.inAttesa() == 0 && guasti.isEmpty() ? 0 : 1;
    }
    return 2;
}

struct Uscita {
    int codice = -1;
    QString testo;
};

} // namespace

class tst_ArchivioFigli : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void scritturaRifiutata_data();
    void scritturaRifiutata();
    void primoAlunnoInCartellaSenzaScrittura();
    void uccisoDuranteLaSessione();
    void dueCopieInsieme();

  private:
    void avvia(QProcess &p, const QString &caso, const QUuid &alunno);
    Uscita esegui(const QString &caso, const QUuid &alunno);
    QUuid nuovoAlunno();
    QString cartella() const { return m_dir->path() + u'/'; }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ArchivioFigli::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Another identity must be able to reach the folder, though not to write it.
    QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755) == 0);
}

void tst_ArchivioFigli::cleanup() { m_dir.reset(); }

QUuid tst_ArchivioFigli::nuovoAlunno()
{
    Archivio archivio(cartella());
    Alunno a;
    a.nome = QStringLiteral("Ada");
    return archivio.aggiungiAlunno(a).value_or(QUuid());
}

void tst_ArchivioFigli::avvia(QProcess &p, const QString &caso, const QUuid &alunno)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kCaso), caso);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {cartella(), alunno.toString()});
}

Uscita tst_ArchivioFigli::esegui(const QString &caso, const QUuid &alunno)
{
    QProcess p;
    avvia(p, caso, alunno);
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput())};
}

void tst_ArchivioFigli::scritturaRifiutata_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QStringList>("frasi");
    QTest::addColumn<QString>("motivo");
    QTest::addColumn<QString>("attesa");
    // Refused from the visit's start, or from its second turn.
    QTest::addRow("cartella senza scrittura") << "solaLettura" << QStringList{"Secondo", "Terzo"}
                                              << "Non è permesso scrivere in quella cartella."
                                              << "in attesa: 3, poi 0";
    QTest::addRow("disco pieno durante la sessione")
        << "discoPieno" << QStringList{"Primo", "Secondo", "Terzo"} << "Il disco è pieno"
        << "in attesa: 2, poi 0";
}

void tst_ArchivioFigli::scritturaRifiutata()
{
    QFETCH(QString, caso);
    QFETCH(QStringList, frasi);
    QFETCH(QString, motivo);
    QFETCH(QString, attesa);
    const QUuid alunno = nuovoAlunno();
    QVERIFY(!alunno.isNull());
    const Uscita u = esegui(caso, alunno);
    QVERIFY2(u.codice == 0, qPrintable(u.testo));
    // One message, for the teacher, with the reason and no path (it may show over a pupil's
    // exercise); the refused writes waited, then went in.
    QCOMPARE(u.testo.count(QStringLiteral("guasto: Per l'insegnante: ")), 1);
    QVERIFY2(u.testo.contains(motivo), qPrintable(u.testo));
    QVERIFY2(!u.testo.contains(QDir::toNativeSeparators(m_dir->path())), qPrintable(u.testo));
    QVERIFY2(u.testo.contains(attesa), qPrintable(u.testo));
    Archivio archivio(cartella());
    QStringList lette;
    const std::optional<QList<RigaTurno>> turni = leggiTurni(archivio, alunno);
    QVERIFY(turni);
    for (const RigaTurno &r : *turni)
        lette << r.turno.frase;
    QCOMPARE(lette, frasi);
}

void tst_ArchivioFigli::primoAlunnoInCartellaSenzaScrittura()
{
    // The teacher's first pupil cannot be made: said why, and no file is left.
    const Uscita u = esegui(QStringLiteral("primoAlunno"), QUuid());
    QCOMPARE(u.codice, 1);
    // On a PC with the pupils' group, an account outside it is told that instead.
    if (::getgrnam(CartellaAlunni::kGruppo))
        QVERIFY2(u.testo.startsWith(QStringLiteral("Gli alunni e i loro risultati sono riservati "
                                                   "agli account del gruppo «lessivo»")),
                 qPrintable(u.testo));
    else
        QCOMPARE(u.testo, QStringLiteral("Non è permesso scrivere in quella cartella.\n"));
    QVERIFY(!Archivio::esiste(cartella()));
}

void tst_ArchivioFigli::uccisoDuranteLaSessione()
{
    const QUuid alunno = nuovoAlunno();
    QVERIFY(!alunno.isNull());
    int prima = 0;
    for (int volta = 0; volta < 4; ++volta) {
        QProcess p;
        avvia(p, QStringLiteral("finoAlKill"), alunno);
        QVERIFY(p.waitForStarted());
        // Killed after some turns, at a moment of its own: within a transaction or between.
        QByteArray letto;
        while (letto.count('\n') < 20 + 7 * volta && p.waitForReadyRead(20000))
            letto += p.readAllStandardOutput();
        ::kill(pid_t(p.processId()), SIGKILL);
        QVERIFY(p.waitForFinished());
        letto += p.readAllStandardOutput();
        const QList<QByteArray> righe = letto.split('\n');
        const int confermati = int(righe.size()) - 1; // the last line may be cut
        QVERIFY(confermati >= 20);

        SguardoArchivio sguardo(Archivio::percorsoIn(cartella()));
        QCOMPARE(sguardo.valore(QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
        const qint64 turni = sguardo.conta(QStringLiteral("SELECT count(*) FROM turni")) - prima;
        // Every turn it had written is there; at most the one in play when killed is added.
        QVERIFY2(
            turni == confermati || turni == confermati + 1,
            qPrintable(QStringLiteral("%1 in the file, %2 confirmed").arg(turni).arg(confermati)));
        QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(DISTINCT chiave) FROM turni")),
                 prima + turni);
        // The visit never closed ends where its last turn ended.
        QCOMPARE(
            sguardo.conta(QStringLiteral("SELECT count(*) FROM visite v WHERE fine ="
                                         " (SELECT max(quando) FROM turni WHERE visita = v.id)")),
            qint64(volta + 1));
        prima += int(turni);
    }
}

void tst_ArchivioFigli::dueCopieInsieme()
{
    const QUuid alunno = nuovoAlunno();
    QVERIFY(!alunno.isNull());
    QProcess uno;
    QProcess due;
    avvia(uno, QStringLiteral("scrittore"), alunno);
    avvia(due, QStringLiteral("scrittore"), alunno);
    QVERIFY(uno.waitForFinished(100000));
    QVERIFY(due.waitForFinished(100000));
    QCOMPARE(uno.exitCode(), 0);
    QCOMPARE(due.exitCode(), 0);
    SguardoArchivio sguardo(Archivio::percorsoIn(cartella()));
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(2000));
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(DISTINCT chiave) FROM turni")),
             qint64(2000));
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM visite")), qint64(2));
    // Each copy's thousand turns, each sentence once.
    QCOMPARE(
        sguardo.conta(QStringLiteral("SELECT count(*) FROM (SELECT visita, count(DISTINCT"
                                     " frase) AS n FROM turni GROUP BY visita) WHERE n = 1000")),
        qint64(2));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString caso = qEnvironmentVariable(kCaso);
    if (!caso.isEmpty())
        return figlio(caso, app.arguments().mid(1));
    tst_ArchivioFigli prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "tst_archiviofigli.moc"
