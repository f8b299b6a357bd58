// The pupils' store on real SQLite files in a temporary folder: what is written is read back,
// the tables are made from nothing, a turn is stored once, a pupil removed leaves nothing behind,
// and a store that cannot take a write (held by another copy, damaged, of a later version) says
// so once and loses nothing. Run again with LESSIVO_PROVA_MOTORE=server, the same cases run on
// a school's PostgreSQL server named in the settings folder, but for those about the file.

#include "archivio/andamento.h"
#include "archivio/archivio.h"
#include "archivio/cartellaalunni.h"
#include "archivio/schema.h"
#include "helpers/archivioprova.h"
#include "helpers/cartellasuserver.h"
#include "helpers/fixture.h"
#include "lists/testo.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

Alunno alunnoDiProva(const QString &nome)
{
    Alunno a;
    a.nome = nome;
    a.classe = QStringLiteral("3ª B");
    ImpostazioniPredefinite(a.impostazioni, QStringLiteral("/opt/lessivo"));
    return a;
}

VisitaEsercizio visitaDi(const QUuid &alunno, qint64 inizio = 1'700'000'000'000)
{
    VisitaEsercizio v;
    v.alunno = alunno;
    v.esercizio = QStringLiteral("Componi soggetto/predicato");
    v.lista = QStringLiteral("/opt/lessivo/testivorbel/soggettopredicato/lista.txt");
    v.modo = ModoScansioneAutomatica;
    v.inizio = inizio;
    return v;
}

TurnoSvolto turno(const QString &frase, qint64 quando, bool giusto = true, qint16 errati = 0)
{
    TurnoSvolto t;
    t.frase = frase;
    t.giusto = giusto;
    t.errati = errati;
    t.tempo = 4200;
    t.quando = quando;
    return t;
}

int modo(const QString &percorso)
{
    struct stat s {
    };
    return ::stat(QFile::encodeName(percorso).constData(), &s) == 0 ? int(s.st_mode & 07777) : -1;
}

QByteArray contenuto(const QString &percorso)
{
    return Testo::leggiFile(percorso).value_or(QByteArray());
}

} // namespace

class tst_Archivio : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void turnoScrittoERiletto();
    void impostazioniDellAlunno();
    void testiVuoti();
    void migrazione_data();
    void migrazione();
    void versionePiuRecente();
    void fileDiUnaVersionePrecedente();
    void turnoRipetutoUnaVolta();
    void rimozioneAlunno();
    void danneggiato_data();
    void danneggiato();
    void occupatoDaUnAltraCopia();
    void alunnoRimossoDaUnAltraCopia();
    void stessoNomeInAltreClassi();
    void alunniSenzaChiaveDaVersioneDue();

  private:
    QString cartella() const { return m_dir->path() + u'/'; }
    static bool suServer() { return ServerProva::motoreServer(); }
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ServerProva::CartellaSuServer> m_server;
};

// The cases about the store file itself.
#define SOLO_FILE()                                                                           \
    if (suServer())                                                                           \
    QSKIP("about the PC's store file")

void tst_Archivio::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<ServerProva::CartellaSuServer>();
    // The store that migrates itself is a server whose tables the PCs' own login owns, as the
    // program made them before the school's script.
    const bool proprietario =
        QByteArray(QTest::currentTestFunction()) == "alunniSenzaChiaveDaVersioneDue";
    if (!m_server->prepara(cartella(), proprietario
                                           ? ServerProva::Preparazione::VuotoProprietario
                                           : ServerProva::Preparazione::Scuola))
        QSKIP("no PostgreSQL server for the tests");
}

void tst_Archivio::cleanup()
{
    m_server.reset();
    m_dir.reset();
}

void tst_Archivio::turnoScrittoERiletto()
{
    const QUuid chiaveTurno = QUuid::createUuid();
    QUuid id;
    {
        Archivio archivio(cartella());
        QSignalSpy guasti(&archivio, &Archivio::guasto);
        QVERIFY(archivio.apri());
        id = archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Giò"))).value_or(QUuid());
        QVERIFY(!id.isNull());
        const QUuid visita = archivio.iniziaVisita(visitaDi(id));
        TurnoSvolto t =
            turno(QStringLiteral("Il gatto; dorme \"sul\" divano"), 1'700'000'004'200, false, 2);
        t.chiave = chiaveTurno;
        QCOMPARE(archivio.registraTurno(visita, t), chiaveTurno);
        archivio.chiudiVisita(visita, 1'700'000'010'000);
        QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);
        QCOMPARE(guasti.count(), 0);
    }
    // Read back by another store of the same folder, as the next run of the program would.
    Archivio archivio(cartella());
    const std::optional<QList<RigaTurno>> turni = leggiTurni(archivio, id);
    QVERIFY(turni);
    QCOMPARE(turni->size(), 1);
    const RigaTurno &r = turni->first();
    QCOMPARE(r.turno.chiave, chiaveTurno);
    QCOMPARE(r.turno.frase, QStringLiteral("Il gatto; dorme \"sul\" divano"));
    QCOMPARE(r.turno.giusto, false);
    QCOMPARE(r.turno.errati, qint16(2));
    QCOMPARE(r.turno.tempo, qint64(4200));
    QCOMPARE(r.turno.quando, qint64(1'700'000'004'200));
    QCOMPARE(r.visita.alunno, id);
    QCOMPARE(r.visita.esercizio, QStringLiteral("Componi soggetto/predicato"));
    QCOMPARE(r.visita.lista,
             QStringLiteral("/opt/lessivo/testivorbel/soggettopredicato/lista.txt"));
    QCOMPARE(r.visita.modo, ModoScansioneAutomatica);
    QCOMPARE(r.visita.inizio, qint64(1'700'000'000'000));
    QCOMPARE(r.visita.fine, qint64(1'700'000'010'000));

    QCOMPARE(archivio.suServer(), suServer());
    if (suServer())
        return;
    SguardoArchivio sguardo(Archivio::percorsoIn(cartella()));
    QCOMPARE(sguardo.valore(QStringLiteral("PRAGMA journal_mode")).toString(),
             QStringLiteral("wal"));
}

void tst_Archivio::impostazioniDellAlunno()
{
    // The pupil's own settings are kept as the bytes of the two settings files.
    Alunno a = alunnoDiProva(QStringLiteral("Marta"));
    a.impostazioni.ModalitaInput = ModoScansioneManuale;
    a.impostazioni.VelocitaScansione = 9;
    a.impostazioni.ColoreScansione = 65280;
    a.impostazioni.CursoreDiSistema = true;
    a.impostazioni.PercorsoComponi = QStringLiteral("/liste/città.txt");
    a.accesso.LetturaAdAltaVoce = true;
    a.accesso.PausaDopoScelta = 15;
    Archivio archivio(cartella());
    const std::optional<QUuid> id = archivio.aggiungiAlunno(a);
    QVERIFY(id);
    SguardoArchivio sguardo(archivio);
    QCOMPARE(sguardo.valore(QStringLiteral("SELECT impostazioni FROM alunni")).toByteArray(),
             testoImpostazioni(a.impostazioni));
    QCOMPARE(sguardo.valore(QStringLiteral("SELECT accesso FROM alunni")).toByteArray(),
             testoImpostazioniAccesso(a.accesso));

    a.chiave = *id;
    a.nome = QStringLiteral("Martina");
    a.classe = QStringLiteral("4ª A");
    a.impostazioni.ModalitaInput = ModoFrecce;
    a.accesso.AttesaPrimaScelta = 3;
    QVERIFY(archivio.modificaAlunno(a));
    Alunno altro = a;
    altro.chiave = QUuid::createUuid();
    QVERIFY(!archivio.modificaAlunno(altro));
    QCOMPARE(archivio.ultimoMotivo(), QStringLiteral("L'alunno non c'è più nell'elenco."));
    const std::optional<QList<Alunno>> alunni = alunniLetti(Archivio(cartella()));
    QVERIFY(alunni);
    QCOMPARE(alunni->size(), 1);
    const Alunno &letto = alunni->first();
    QCOMPARE(letto.chiave, *id);
    QCOMPARE(letto.nome, QStringLiteral("Martina"));
    QCOMPARE(letto.classe, QStringLiteral("4ª A"));
    QVERIFY(letto.impostazioni == a.impostazioni);
    QVERIFY(letto.accesso == a.accesso);

    // The settings alone, as they are kept while the pupil works: the name a copy gave them
    // meanwhile stays.
    Alunno rinominato = a;
    rinominato.nome = QStringLiteral("Tina");
    QVERIFY(Archivio(cartella()).modificaAlunno(rinominato));
    a.impostazioni.VelocitaScansione = 30;
    a.accesso.TempoAccettazione = 4;
    QVERIFY(archivio.salvaImpostazioniAlunno(*id, a.impostazioni, a.accesso));
    QVERIFY(!archivio.salvaImpostazioniAlunno(QUuid::createUuid(), a.impostazioni, a.accesso));
    QCOMPARE(archivio.ultimoMotivo(), QStringLiteral("L'alunno non c'è più nell'elenco."));
    const Alunno salvato = alunniLetti(Archivio(cartella()))->first();
    QCOMPARE(salvato.nome, QStringLiteral("Tina"));
    QVERIFY(salvato.impostazioni == a.impostazioni);
    QVERIFY(salvato.accesso == a.accesso);
}

void tst_Archivio::testiVuoti()
{
    // A pupil without a class, a visit without a list, a turn without a sentence: all kept.
    Archivio archivio(cartella());
    Alunno a;
    a.nome = QStringLiteral("Ada");
    const std::optional<QUuid> id = archivio.aggiungiAlunno(a);
    QVERIFY2(id, qPrintable(archivio.ultimoMotivo()));
    VisitaEsercizio v;
    v.alunno = *id;
    archivio.registraTurno(archivio.iniziaVisita(v), TurnoSvolto{});
    QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);
    QCOMPARE(leggiTurni(archivio, *id)->size(), 1);
    QCOMPARE(alunniLetti(archivio)->first().classe, QString());
}

void tst_Archivio::migrazione_data()
{
    QTest::addColumn<bool>("vuoto");
    QTest::addRow("file mancante") << false;
    QTest::addRow("file vuoto") << true;
}

void tst_Archivio::migrazione()
{
    SOLO_FILE();
    QFETCH(bool, vuoto);
    const QString percorso = Archivio::percorsoIn(cartella());
    if (vuoto) {
        QVERIFY(QDir().mkpath(CartellaAlunni::percorso(cartella())));
        scriviFixture(percorso, QByteArray());
    }
    QVERIFY(!Archivio::esiste(cartella()) || vuoto);
    {
        Archivio archivio(cartella());
        QVERIFY(archivio.apri());
        QVERIFY(Archivio::esiste(cartella()));
        QVERIFY(archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Ada"))));
    }
    {
        // Opened again, the version is read and nothing is made twice.
        Archivio archivio(cartella());
        QVERIFY(archivio.apri());
        QCOMPARE(alunniLetti(archivio)->size(), 1);
    }
    SguardoArchivio sguardo(percorso);
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT versione FROM versione_schema")),
             qint64(Schema::kVersione));
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM versione_schema")), qint64(1));
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN"
                                          " ('alunni', 'visite', 'turni')")),
             qint64(3));
    // The accounts of the pupils' group write the same store, and no other account reads it:
    // the store, its WAL files and their folder.
    const QFileDevice::Permissions altri = QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QFileDevice::Permissions gruppo = QFile::ReadGroup | QFile::WriteGroup;
    for (const QString &f :
         {percorso, percorso + QStringLiteral("-wal"), percorso + QStringLiteral("-shm")}) {
        if (!vuoto || f != percorso)
            QCOMPARE(QFileInfo(f).permissions() & (altri | gruppo), gruppo);
    }
    QCOMPARE(modo(CartellaAlunni::percorso(cartella())), 02770);
}

void tst_Archivio::versionePiuRecente()
{
    // A later program's store is neither changed nor written into; the results wait.
    SOLO_FILE();
    QUuid id;
    {
        Archivio archivio(cartella());
        id = archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Ada"))).value_or(QUuid());
    }
    const QString percorso = Archivio::percorsoIn(cartella());
    {
        SguardoArchivio sguardo(percorso);
        QVERIFY(sguardo.esegui(QStringLiteral("UPDATE versione_schema SET versione = 99")));
        QVERIFY(sguardo.esegui(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    }
    const QByteArray prima = contenuto(percorso);
    Archivio archivio(cartella());
    QSignalSpy guasti(&archivio, &Archivio::guasto);
    QVERIFY(!archivio.apri());
    archivio.iniziaVisita(visitaDi(id));
    QCOMPARE(guasti.count(), 1);
    QVERIFY2(guasti.first().first().toString().contains(QStringLiteral("più recente")),
             qPrintable(guasti.first().first().toString()));
    QCOMPARE(archivio.inAttesa(), 1);
    QCOMPARE(contenuto(percorso), prima);
}

void tst_Archivio::fileDiUnaVersionePrecedente()
{
    // An earlier version kept the store and the damaged copies in the settings folder itself,
    // open to every account: they are moved into the pupils' folder, reserved, and the copies
    // past their time are removed.
    SOLO_FILE();
    QUuid id;
    {
        Archivio archivio(cartella());
        id = *archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Ada")));
        archivio.registraTurno(archivio.iniziaVisita(visitaDi(id)),
                               turno(QStringLiteral("Il sole splende"), 1'700'000'000'000));
    }
    const QString riservata = CartellaAlunni::percorso(cartella());
    const QString vecchio = cartella() + QStringLiteral("lessivo-alunni.sqlite");
    QVERIFY(QFile::rename(Archivio::percorsoIn(cartella()), vecchio));
    QVERIFY(QFile::setPermissions(vecchio, QFileDevice::Permissions(0x6666)));
    const QDateTime ora = QDateTime::currentDateTime();
    const auto copia = [&](int giorni) {
        return QStringLiteral("lessivo-alunni.danneggiato-%1.sqlite")
            .arg(ora.addDays(-giorni).toString(QStringLiteral("yyyyMMdd-HHmmss")));
    };
    const QString recente = copia(CartellaAlunni::kGiorniCopie - 1);
    const QString scaduta = copia(CartellaAlunni::kGiorniCopie + 1);
    scriviFixture(cartella() + recente, "recente");
    scriviFixture(cartella() + scaduta, "scaduta");
    QVERIFY(QDir(riservata).removeRecursively());

    QVERIFY(Archivio::esiste(cartella()));
    Archivio archivio(cartella());
    QCOMPARE(alunniLetti(archivio)->size(), 1);
    QCOMPARE(leggiTurni(archivio, id)->size(), 1);
    QVERIFY(!QFileInfo::exists(vecchio));
    QCOMPARE(modo(riservata), 02770);
    QCOMPARE(modo(Archivio::percorsoIn(cartella())), 0660);
    QCOMPARE(contenuto(riservata + recente), QByteArray("recente"));
    QCOMPARE(modo(riservata + recente), 0660);
    QVERIFY(!QFileInfo::exists(cartella() + recente));
    QVERIFY(!QFileInfo::exists(cartella() + scaduta));
    QVERIFY(!QFileInfo::exists(riservata + scaduta));
}

void tst_Archivio::turnoRipetutoUnaVolta()
{
    // A turn written again (its first write reached the file but was not known to) stays one.
    Archivio archivio(cartella());
    const QUuid id = *archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Ada")));
    const QUuid visita = archivio.iniziaVisita(visitaDi(id));
    TurnoSvolto t = turno(QStringLiteral("Il cane abbaia"), 1'700'000'001'000);
    t.chiave = QUuid::createUuid();
    archivio.registraTurno(visita, t);
    archivio.registraTurno(visita, t);
    VisitaEsercizio stessa = visitaDi(id);
    stessa.chiave = visita;
    archivio.iniziaVisita(stessa);
    QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);
    SguardoArchivio sguardo(archivio);
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(1));
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM visite")), qint64(1));
}

void tst_Archivio::rimozioneAlunno()
{
    Archivio archivio(cartella());
    const QUuid resta = *archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Ada")));
    const QUuid va = *archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Zebedeo")));
    for (const QUuid &id : {resta, va}) {
        const QUuid visita = archivio.iniziaVisita(visitaDi(id));
        for (int i = 0; i < 50; ++i)
            archivio.registraTurno(visita,
                                   turno(id == va ? QStringLiteral("Frase di Zebedeo %1").arg(i)
                                                  : QStringLiteral("Frase %1").arg(i),
                                         1'700'000'000'000 + i));
        archivio.chiudiVisita(visita, 1'700'000'100'000);
    }
    QVERIFY(archivio.rimuoviAlunno(va));
    QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);
    SguardoArchivio sguardo(archivio);
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM alunni")), qint64(1));
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM visite WHERE alunno NOT IN"
                                          " (SELECT id FROM alunni)")),
             qint64(0));
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(50));
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM turni WHERE frase LIKE"
                                          " '%Zebedeo%'")),
             qint64(0));
    QCOMPARE(leggiTurni(archivio, resta)->size(), 50);
    if (suServer())
        return;
    // Nor are the removed pupil's name and sentences left readable in the file or its WAL.
    const QByteArray byte =
        contenuto(archivio.percorso()) + contenuto(archivio.percorso() + QStringLiteral("-wal"));
    QVERIFY(!byte.contains("Zebedeo"));
    QVERIFY(byte.contains("Ada"));
}

void tst_Archivio::danneggiato_data()
{
    QTest::addColumn<bool>("pagineRovinate");
    QTest::addRow("non è un database") << false;
    QTest::addRow("pagine rovinate") << true;
}

void tst_Archivio::danneggiato()
{
    SOLO_FILE();
    QFETCH(bool, pagineRovinate);
    const QString percorso = Archivio::percorsoIn(cartella());
    Alunno ada = alunnoDiProva(QStringLiteral("Ada"));
    ada.impostazioni.ModalitaInput = ModoScansioneAutomatica;
    ada.impostazioni.VelocitaScansione = 9;
    if (pagineRovinate) {
        {
            Archivio archivio(cartella());
            const QUuid id = *archivio.aggiungiAlunno(ada);
            ada.chiave = id;
            const QUuid visita = archivio.iniziaVisita(visitaDi(id));
            for (int i = 0; i < 400; ++i)
                archivio.registraTurno(
                    visita, turno(QStringLiteral("Frase numero %1").arg(i), 1'700'000'000'000 + i));
        }
        QByteArray byte = contenuto(percorso);
        QVERIFY(byte.size() > 8 * 4096);
        // The pages of the turns' table and indexes, past the schema's, written over.
        for (qsizetype i = 4 * 4096; i < byte.size() - 4096; i += 4096)
            byte.replace(i + 8, 64, QByteArray(64, '\xA5'));
        scriviFixture(percorso, byte);
    } else {
        QVERIFY(QDir().mkpath(CartellaAlunni::percorso(cartella())));
        scriviFixture(percorso, QByteArray(10000, 'x'));
    }
    const QByteArray danneggiati = contenuto(percorso);

    Archivio archivio(cartella());
    QSignalSpy guasti(&archivio, &Archivio::guasto);
    QVERIFY(archivio.apri());
    QCOMPARE(guasti.count(), 1);
    const QString messaggio = guasti.first().first().toString();
    QVERIFY2(messaggio.contains(QStringLiteral("danneggiato")), qPrintable(messaggio));
    // Kept whole under another name that the message gives; a new store in its place.
    const QStringList messi =
        QDir(CartellaAlunni::percorso(cartella()))
            .entryList({QStringLiteral("lessivo-alunni.danneggiato-*.sqlite")});
    QCOMPARE(messi.size(), 1);
    QVERIFY2(messaggio.contains(messi.first()), qPrintable(messaggio));
    QCOMPARE(contenuto(CartellaAlunni::percorso(cartella()) + messi.first()), danneggiati);
    // Private as the store, and the teacher is told how long it is kept.
    QCOMPARE(modo(CartellaAlunni::percorso(cartella()) + messi.first()), 0660);
    QVERIFY2(messaggio.contains(QStringLiteral("per 30 giorni")), qPrintable(messaggio));
    QVERIFY2(!messaggio.contains(cartella()), qPrintable(messaggio));
    // The pupils' table still read: the pupil is back, with her key and her settings, and the
    // teacher is told; nothing could be read of a file that is no store.
    const QList<Alunno> recuperati = *alunniLetti(archivio);
    if (pagineRovinate) {
        QCOMPARE(recuperati.size(), 1);
        QCOMPARE(recuperati.first().chiave, ada.chiave);
        QCOMPARE(recuperati.first().nome, QStringLiteral("Ada"));
        QCOMPARE(recuperati.first().impostazioni.ModalitaInput, qint16(ModoScansioneAutomatica));
        QCOMPARE(recuperati.first().impostazioni.VelocitaScansione, qint16(9));
        QVERIFY2(messaggio.contains(QStringLiteral("recuperato un alunno, con le sue "
                                                   "impostazioni")),
                 qPrintable(messaggio));
        // What the visit's pages still held comes back too, and never a turn twice.
        const std::optional<QList<RigaTurno>> turni = leggiTurni(archivio, ada.chiave);
        QVERIFY(turni);
        QVERIFY(turni->size() < 400);
    } else {
        QCOMPARE(recuperati.size(), 0);
        QVERIFY2(messaggio.contains(QStringLiteral("Non è stato possibile recuperare nessun "
                                                   "alunno")),
                 qPrintable(messaggio));
    }
    const QUuid id = *archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Bea")));
    archivio.registraTurno(archivio.iniziaVisita(visitaDi(id)),
                           turno(QStringLiteral("Il sole splende"), 1'700'000'000'000));
    QCOMPARE(leggiTurni(archivio, id)->size(), 1);
    QCOMPARE(guasti.count(), 1);
}

void tst_Archivio::occupatoDaUnAltraCopia()
{
    SOLO_FILE();
    Archivio archivio(cartella());
    archivio.impostaAttesa(3000);
    const QUuid id = *archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Ada")));
    const QUuid visita = archivio.iniziaVisita(visitaDi(id));
    QSignalSpy guasti(&archivio, &Archivio::guasto);
    {
        SguardoArchivio altra(archivio.percorso());
        QVERIFY(altra.esegui(QStringLiteral("BEGIN EXCLUSIVE")));
        archivio.registraTurno(visita, turno(QStringLiteral("Uno"), 1'700'000'001'000));
        // Once told, the next turns wait only briefly: the exercise goes on.
        QElapsedTimer attesa;
        attesa.start();
        archivio.registraTurno(visita, turno(QStringLiteral("Due"), 1'700'000'002'000));
        QVERIFY2(attesa.elapsed() < 1500, qPrintable(QString::number(attesa.elapsed())));
        // Told once, however many turns wait.
        QCOMPARE(guasti.count(), 1);
        QVERIFY2(guasti.first().first().toString().contains(QStringLiteral("altra copia")),
                 qPrintable(guasti.first().first().toString()));
        QCOMPARE(archivio.inAttesa(), 2);
        QVERIFY(!archivio.riprova());
        QVERIFY(altra.esegui(QStringLiteral("COMMIT")));
    }
    QVERIFY(archivio.riprova());
    QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);
    const QList<RigaTurno> turni = *leggiTurni(archivio, id);
    QCOMPARE(turni.size(), 2);
    QCOMPARE(turni.at(0).turno.frase, QStringLiteral("Uno"));
    QCOMPARE(turni.at(1).turno.frase, QStringLiteral("Due"));
    QCOMPARE(guasti.count(), 1);
}

void tst_Archivio::alunnoRimossoDaUnAltraCopia()
{
    // Another copy removed the pupil while this one played: the turns have nowhere to go, and
    // they do not block those that follow.
    Archivio archivio(cartella());
    const QUuid tolto = *archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Ada")));
    const QUuid resta = *archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Bea")));
    const QUuid visita = archivio.iniziaVisita(visitaDi(tolto));
    {
        Archivio altra(cartella());
        QVERIFY(altra.rimuoviAlunno(tolto));
    }
    QSignalSpy guasti(&archivio, &Archivio::guasto);
    archivio.registraTurno(visita, turno(QStringLiteral("Uno"), 1'700'000'001'000));
    archivio.chiudiVisita(visita, 1'700'000'002'000);
    archivio.iniziaVisita(visitaDi(tolto, 1'700'000'003'000));
    const QUuid altraVisita = archivio.iniziaVisita(visitaDi(resta));
    archivio.registraTurno(altraVisita, turno(QStringLiteral("Due"), 1'700'000'004'000));
    QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);
    QCOMPARE(guasti.count(), 0);
    SguardoArchivio sguardo(archivio);
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(1));
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM visite")), qint64(1));
}

void tst_Archivio::stessoNomeInAltreClassi()
{
    // Two pupils named alike in two classes are two pupils: each one's turns, settings and
    // removal touch only their own record.
    Archivio archivio(cartella());
    Alunno a = alunnoDiProva(QStringLiteral("Ada"));
    a.classe = QStringLiteral("3ª A");
    const QUuid primaA = *archivio.aggiungiAlunno(a);
    a.classe = QStringLiteral("3ª B");
    const QUuid terzaB = *archivio.aggiungiAlunno(a);
    QVERIFY(!primaA.isNull() && !terzaB.isNull() && primaA != terzaB);
    const QUuid visita = archivio.iniziaVisita(visitaDi(terzaB));
    archivio.registraTurno(visita, turno(QStringLiteral("Il cane abbaia"), 1'700'000'001'000));
    archivio.chiudiVisita(visita, 1'700'000'002'000);
    QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);
    QCOMPARE(leggiTurni(archivio, primaA)->size(), 0);
    QCOMPARE(leggiTurni(archivio, terzaB)->size(), 1);

    // As the program does: the pupils are read before one of them works.
    QCOMPARE(alunniLetti(archivio)->size(), 2);
    Impostazioni imp = a.impostazioni;
    imp.ModalitaInput = ModoScansioneAutomatica;
    QVERIFY(archivio.salvaImpostazioniAlunno(primaA, imp, a.accesso));
    QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);
    const std::optional<QList<Alunno>> alunni = alunniLetti(Archivio(cartella()));
    QVERIFY(alunni && alunni->size() == 2);
    for (const Alunno &letto : *alunni) {
        QCOMPARE(letto.nome, QStringLiteral("Ada"));
        QCOMPARE(letto.classe,
                 letto.chiave == primaA ? QStringLiteral("3ª A") : QStringLiteral("3ª B"));
        QCOMPARE(letto.impostazioni.ModalitaInput, letto.chiave == primaA
                                                       ? qint16(ModoScansioneAutomatica)
                                                       : a.impostazioni.ModalitaInput);
    }
    QVERIFY(archivio.rimuoviAlunno(primaA));
    QCOMPARE(alunniLetti(Archivio(cartella()))->size(), 1);
    QCOMPARE(alunniLetti(Archivio(cartella()))->first().chiave, terzaB);
    QCOMPARE(leggiTurni(archivio, terzaB)->size(), 1);
}

void tst_Archivio::alunniSenzaChiaveDaVersioneDue()
{
    // A store of the version before the pupils had keys: each pupil gets one of their own, and
    // keeps their row, their visits and turns; the PC's copy of a server's pupils is read again
    // rather than kept without keys.
    QUuid prima;
    QUuid dopo;
    {
        Archivio archivio(cartella());
        prima = *archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Ada")));
        dopo = *archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Bea")));
        for (const QUuid &chi : {prima, dopo}) {
            const QUuid visita = archivio.iniziaVisita(visitaDi(chi));
            archivio.registraTurno(visita, turno(QStringLiteral("Frase"), 1'700'000'001'000));
        }
        QTRY_COMPARE_WITH_TIMEOUT(archivio.inAttesa(), 0, 10000);
        Archivio(cartella(), QString())
            .copiaAlunniDelServer(QStringLiteral("lab"), *alunniLetti(archivio));
    }
    const auto comePrima = [](const SguardoArchivio &sguardo, bool alunni) {
        if (alunni) {
            QVERIFY(sguardo.esegui(QStringLiteral("DROP INDEX alunni_chiave")));
            QVERIFY(sguardo.esegui(QStringLiteral("ALTER TABLE alunni DROP COLUMN chiave")));
        }
        QVERIFY(sguardo.esegui(QStringLiteral("ALTER TABLE alunni_scuola DROP COLUMN chiave")));
        // Nor had it the review boxes, nor the writes set aside, of later versions.
        QVERIFY(sguardo.esegui(QStringLiteral("DROP TABLE scatole")));
        QVERIFY(sguardo.esegui(QStringLiteral("DROP TABLE coda_scartata")));
        QVERIFY(sguardo.esegui(QStringLiteral("UPDATE versione_schema SET versione = 2")));
    };
    // As the earlier version left the store and the PC's file.
    comePrima(SguardoArchivio(Archivio(cartella())), true);
    // The PC's file of that version had no pupils' key either.
    if (suServer())
        comePrima(SguardoArchivio(Archivio::percorsoIn(cartella())), true);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(
        SguardoArchivio(Archivio::percorsoIn(cartella()))
            .conta(QStringLiteral("SELECT count(*) FROM alunni_scuola WHERE servizio = 'lab'")),
        qint64(2));
    Archivio archivio(cartella());
    const std::optional<QList<Alunno>> alunni = alunniLetti(archivio);
    QVERIFY2(alunni, qPrintable(archivio.ultimoMotivo()));
    QCOMPARE(alunni->size(), 2);
    QCOMPARE(alunni->at(0).nome, QStringLiteral("Ada"));
    QCOMPARE(alunni->at(1).nome, QStringLiteral("Bea"));
    const QUuid ada = alunni->at(0).chiave;
    const QUuid bea = alunni->at(1).chiave;
    QVERIFY(!ada.isNull() && !bea.isNull() && ada != bea);
    QCOMPARE(leggiTurni(archivio, ada)->size(), 1);
    QCOMPARE(leggiTurni(archivio, bea)->size(), 1);
    SguardoArchivio sguardo(archivio);
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT versione FROM versione_schema")),
             qint64(Schema::kVersione));
    const std::optional<QList<Alunno>> copia =
        Archivio(cartella(), QString()).alunniDelServer(QStringLiteral("lab"));
    QVERIFY(copia);
    QVERIFY(copia->isEmpty());
    // A new pupil's key is made, never taken from a row.
    const QUuid nuovo = *archivio.aggiungiAlunno(alunnoDiProva(QStringLiteral("Cloe")));
    QVERIFY(nuovo != ada && nuovo != bea);
}

QTEST_GUILESS_MAIN(tst_Archivio)
#include "tst_archivio.moc"
