// The pupils' files seen by real accounts of the PC (tests/app/riservatezza.sh runs each case
// as its own account, with runuser): two accounts of the group "lessivo" share one store, whose
// files no other account reads; an account outside the group works as the guest and "Alunni"
// says why; a store left open to everyone by an earlier version, owned by another account, is
// brought into the reserved folder. The settings folder comes from the environment.

#include "app/formalunni.h"
#include "archivio/andamento.h"
#include "archivio/archivio.h"
#include "archivio/cartellaalunni.h"
#include "core/statoapplicazione.h"
#include "helpers/alunniprova.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include <grp.h>
#include <sys/stat.h>

namespace {

QString cartella() { return qEnvironmentVariable("LESSIVO_PROVA_CARTELLA"); }

struct Modo {
    int bit = -1;
    gid_t gruppo = 0;
};

Modo modo(const QString &percorso)
{
    struct stat s {
    };
    if (::stat(QFile::encodeName(percorso).constData(), &s) != 0)
        return {};
    return {int(s.st_mode & 07777), s.st_gid};
}

gid_t gruppoAlunni()
{
    const struct group *g = ::getgrnam(CartellaAlunni::kGruppo);
    return g ? g->gr_gid : gid_t(-1);
}

Alunno alunno(const QString &nome)
{
    Alunno a;
    a.nome = nome;
    a.classe = QStringLiteral("3ª B");
    return a;
}

TurnoSvolto turno(const QString &frase)
{
    TurnoSvolto t;
    t.frase = frase;
    t.giusto = true;
    t.tempo = 3000;
    t.quando = QDateTime::currentMSecsSinceEpoch();
    return t;
}

VisitaEsercizio visita(const QUuid &alunno)
{
    VisitaEsercizio v;
    v.alunno = alunno;
    v.esercizio = QStringLiteral("Componi soggetto/predicato");
    v.inizio = QDateTime::currentMSecsSinceEpoch();
    return v;
}

} // namespace

class tst_Riservatezza : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void primoDelGruppo();
    void secondoDelGruppo();
    void fuoriDalGruppo();
    void fileDiUnaVersionePrecedente();
    void portatoNellaCartellaRiservata();
};

void tst_Riservatezza::init()
{
    if (cartella().isEmpty())
        QSKIP("each case is run by riservatezza.sh as an account of its own");
}

void tst_Riservatezza::primoDelGruppo()
{
    // The first pupil makes the store: reserved to the group, its WAL files too.
    Archivio archivio(cartella());
    const std::optional<QUuid> id = archivio.aggiungiAlunno(alunno(QStringLiteral("Ada")));
    QVERIFY2(id, qPrintable(archivio.ultimoMotivo()));
    const QUuid v = archivio.iniziaVisita(visita(*id));
    archivio.registraTurno(v, turno(QStringLiteral("Il gatto dorme")));
    QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 30000);
    const QString store = Archivio::percorsoIn(cartella());
    for (const QString &f :
         {store, store + QStringLiteral("-wal"), store + QStringLiteral("-shm")}) {
        const Modo m = modo(f);
        QCOMPARE(m.bit, 0660);
        QCOMPARE(m.gruppo, gruppoAlunni());
    }
}

void tst_Riservatezza::secondoDelGruppo()
{
    // Another account of the group reads and writes the same store.
    Archivio archivio(cartella());
    const std::optional<QList<Alunno>> alunni = archivio.alunni();
    QVERIFY2(alunni, qPrintable(archivio.ultimoMotivo()));
    QCOMPARE(alunni->size(), 1);
    const QUuid id = alunni->first().chiave;
    archivio.registraTurno(archivio.iniziaVisita(visita(id)),
                           turno(QStringLiteral("Il sole splende")));
    QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 30000);
    QVERIFY(archivio.aggiungiAlunno(alunno(QStringLiteral("Bea"))));
    QCOMPARE(leggiTurni(archivio, id)->size(), 2);
}

void tst_Riservatezza::fuoriDalGruppo()
{
    const QString store = Archivio::percorsoIn(cartella());
    const QStringList prima = QDir(cartella()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(CartellaAlunni::accesso(cartella()), CartellaAlunni::Accesso::FuoriDalGruppo);
    // Nothing of the pupils can be read, not even by going around the program.
    QVERIFY(!Archivio::esiste(cartella()));
    for (const QString &f : {store, store + QStringLiteral("-wal")}) {
        QFile file(f);
        QVERIFY(!file.open(QIODevice::ReadOnly));
    }
    QVERIFY(QDir(CartellaAlunni::percorso(cartella())).entryList(QDir::Files).isEmpty());
    {
        Archivio archivio(cartella());
        QVERIFY(!archivio.alunni());
        QVERIFY2(archivio.ultimoMotivo().contains(QStringLiteral("gruppo «lessivo»")),
                 qPrintable(archivio.ultimoMotivo()));
        QVERIFY(!archivio.aggiungiAlunno(alunno(QStringLiteral("Intruso"))));
    }
    // "Alunni" says why this account is the guest, and adds no pupil of its own anywhere.
    StatoApplicazione stato(QDir::tempPath(), cartella());
    const std::unique_ptr<FormAlunni> schermo(nuoviAlunni(stato));
    FormAlunni &f = *schermo;
    QCOMPARE(f.elenco()->count(), 0);
    QVERIFY(!f.pulsanteAggiungi()->isEnabled());
    QVERIFY2(f.nota()->text().contains(QStringLiteral("«Ospite»")), qPrintable(f.nota()->text()));
    QVERIFY2(f.nota()->text().contains(CartellaAlunni::nomeAccount()),
             qPrintable(f.nota()->text()));
    QCOMPARE(f.nota()->textFormat(), Qt::PlainText);
    QCOMPARE(QDir(cartella()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), prima);
}

void tst_Riservatezza::fileDiUnaVersionePrecedente()
{
    // As an earlier version left it: in the settings folder, open to every account, owned by
    // this one (the settings folder's sticky bit keeps the others from moving it).
    const QString vecchio = cartella() + QStringLiteral("lessivo-alunni.sqlite");
    {
        Archivio archivio(cartella());
        QVERIFY(archivio.aggiungiAlunno(alunno(QStringLiteral("Ada"))));
    }
    QVERIFY(QFile::rename(Archivio::percorsoIn(cartella()), vecchio));
    QVERIFY(::chmod(QFile::encodeName(vecchio).constData(), 0666) == 0);
}

void tst_Riservatezza::portatoNellaCartellaRiservata()
{
    // Another account of the group cannot move it: a whole copy is made in the reserved folder,
    // and the old file is emptied.
    const QString vecchio = cartella() + QStringLiteral("lessivo-alunni.sqlite");
    QVERIFY(QFileInfo::exists(vecchio));
    QVERIFY(Archivio::esiste(cartella()));
    Archivio archivio(cartella());
    const std::optional<QList<Alunno>> alunni = archivio.alunni();
    QVERIFY2(alunni, qPrintable(archivio.ultimoMotivo()));
    QCOMPARE(alunni->size(), 1);
    QCOMPARE(alunni->first().nome, QStringLiteral("Ada"));
    QCOMPARE(modo(Archivio::percorsoIn(cartella())).bit, 0660);
    QCOMPARE(modo(Archivio::percorsoIn(cartella())).gruppo, gruppoAlunni());
    QCOMPARE(QFileInfo(vecchio).size(), 0);
}

QTEST_MAIN(tst_Riservatezza)
#include "tst_riservatezza.moc"
