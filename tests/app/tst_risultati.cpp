// A pupil's results on a real store: each visit to an exercise is a session and each finished
// turn is stored as it ends, in every input mode, played as the pupil plays it; the guest's
// are not kept; a store that cannot be written is told once and the exercise goes on. Run again
// with LESSIVO_PROVA_MOTORE=server, on a school's PostgreSQL server, where the server stopped
// while the pupil plays is not even noticed and every turn arrives once it is back.

#include "app/dialogoscuola.h"
#include "app/formalunni.h"
#include "app/formchilavora.h"
#include "app/formmenu.h"
#include "app/navigatore.h"
#include "archivio/archivio.h"
#include "core/statoapplicazione.h"
#include "exercises/componisoggettopredicato/schermocomponi.h"
#include "exercises/comune/turnobase.h"
#include "frame/corniceesercizio.h"
#include "helpers/archivioprova.h"
#include "helpers/cartellasuserver.h"
#include "helpers/dialoghi.h"
#include "helpers/esercizi.h"
#include "helpers/fixture.h"
#include "helpers/lettorefinto.h"
#include "helpers/schermi.h"
#include "helpers/suonifinti.h"
#include "helpers/tasti.h"
#include "platform/etichetta.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The compose exercise of the main menu: subject, then predicate.
constexpr int kVoce = 1;
const char kTitolo[] = "Componi soggetto/predicato";

struct TurnoLetto {
    QString frase;
    bool giusto;
    int errati;
    qint64 tempo;
    qint64 quando;
};
} // namespace

class tst_Risultati : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void turniDellAlunno_data();
    void turniDellAlunno();
    void cambioDiListaNuovaVisita();
    void ospiteNonRegistra();
    void archivioNonScrivibile();
    void serverFermatoMentreGioca();
    void ripassoTornaLaSbagliata_data();
    void ripassoTornaLaSbagliata();
    void ripassoConservato();
    void senzaRipassoEstraeAlBuio_data();
    void senzaRipassoEstraeAlBuio();
    void cambioDiArchivioNuovoAlunno();
    void alunnoNonPiuNellArchivio();

  private:
    // The store as an outsider sees it, on the file or the server.
    SguardoArchivio guarda() const
    {
        const Archivio archivio(m_stato->cartellaImpostazioni);
        return SguardoArchivio(archivio);
    }
    SchermoComponi *apriComeAlunno(qint16 modo);
    // One whole turn as the pupil plays it, with `errati` wrong tries first; then "avanti".
    void gioca(SchermoComponi *s, qint16 modo, int errati);
    QList<TurnoLetto> turni() const;
    // The sentences of `quanti` turns played on `s`, the first with a wrong try if `sbaglia`.
    QStringList giocaTurni(SchermoComponi *s, qint16 modo, int quanti, bool sbaglia);
    QString listaDiCinque();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ServerProva::CartellaSuServer> m_server;
    std::unique_ptr<StatoApplicazione> m_stato;
    RiproduttoreFinto m_muto;
    LettoreFinto m_lettore;
    std::unique_ptr<Navigatore> m_nav;
    QString m_lista;
    QUuid m_alunno;
};

void tst_Risultati::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<ServerProva::CartellaSuServer>();
    if (!m_server->prepara(m_dir->path()))
        QSKIP("no PostgreSQL server for the tests");
    m_stato = std::make_unique<StatoApplicazione>(m_dir->filePath(QStringLiteral("prog")),
                                                  m_dir->path() + u'/');
    m_stato->impostazioni.SuoniAttivi = false;
    m_lista = scriviFixture(m_dir->filePath(QStringLiteral("sp.txt")),
                            "Il cane,abbaia\r\nLa mamma,cucina\r\nIl sole,splende\r\n");
    m_stato->impostazioni.percorso(TipoLista::SoggettoPredicato) = m_lista;
    Alunno a;
    a.nome = QStringLiteral("Ada");
    a.impostazioni = m_stato->impostazioni;
    m_alunno = Archivio(m_stato->cartellaImpostazioni).aggiungiAlunno(a).value_or(QUuid());
    QVERIFY(!m_alunno.isNull());
    m_nav = std::make_unique<Navigatore>(*m_stato, &m_muto, &m_lettore);
}

void tst_Risultati::cleanup()
{
    chiudiSchermi();
    m_nav.reset();
    if (ServerProva::motoreServer() && m_server)
        ServerProva::riavvia(); // up again also after a case that failed with it stopped
    m_server.reset();
}

SchermoComponi *tst_Risultati::apriComeAlunno(qint16 modo)
{
    Impostazioni imp = m_stato->impostazioni;
    imp.ModalitaInput = modo;
    m_stato->usaAlunno(m_alunno, QStringLiteral("Ada"), imp, m_stato->accesso);
    auto *menu = qobject_cast<FormMenu *>(m_nav->mostraMenu(nullptr));
    if (!menu)
        return nullptr;
    menu->AvviaEsercizi(kVoce);
    return qobject_cast<SchermoComponi *>(m_nav->schermoCorrente());
}

void tst_Risultati::gioca(SchermoComponi *s, qint16 modo, int errati)
{
    TurnoComponi *t = s->turno();
    CorniceEsercizio *c = s->cornice();
    if (modo == ModoMouse) {
        for (int i = 0; i < errati; ++i)
            s->dropSuBersaglio(0, 1);
        s->dropSuBersaglio(0, 0);
        s->dropSuBersaglio(1, 1);
        QVERIFY(t->completo());
        c->pulsanteAvanti()->click();
        return;
    }
    const Pupillo p{s->scansione(), modo};
    int sbagli = errati;
    for (int passi = 0; !t->completo() && passi < 20; ++passi) {
        const bool giusta = t->IndiceScansione() == t->PartiInserite();
        if (giusta || sbagli > 0) {
            if (!giusta)
                --sbagli;
            p.seleziona();
        } else {
            p.successivo();
        }
    }
    QVERIFY(t->completo());
    p.seleziona();
}

QList<TurnoLetto> tst_Risultati::turni() const
{
    const SguardoArchivio sguardo = guarda();
    QSqlQuery q(sguardo.db());
    q.exec(QStringLiteral("SELECT frase, giusto, errati, tempo, quando FROM turni ORDER BY id"));
    QList<TurnoLetto> letti;
    while (q.next())
        letti.append({q.value(0).toString(), q.value(1).toBool(), q.value(2).toInt(),
                      q.value(3).toLongLong(), q.value(4).toLongLong()});
    return letti;
}

QString tst_Risultati::listaDiCinque()
{
    const QString lista = scriviFixture(m_dir->filePath(QStringLiteral("cinque.txt")),
                                        "Il cane,abbaia\r\nLa mamma,cucina\r\nIl sole,splende\r\n"
                                        "Il gatto,dorme\r\nLa nonna,legge\r\n");
    m_stato->impostazioni.percorso(TipoLista::SoggettoPredicato) = lista;
    return lista;
}

QStringList tst_Risultati::giocaTurni(SchermoComponi *s, qint16 modo, int quanti, bool sbaglia)
{
    QStringList viste;
    for (int turno = 0; turno < quanti; ++turno) {
        const Frase &f = s->frasi().at(s->turno()->indiceFrase());
        viste << f.soggetto + u' ' + f.predicato;
        gioca(s, modo, sbaglia && turno == 0 ? 1 : 0);
        if (QTest::currentTestFailed())
            break;
    }
    return viste;
}

void tst_Risultati::turniDellAlunno_data()
{
    QTest::addColumn<qint16>("modo");
    for (int m : tuttiIModi())
        QTest::addRow("%s", nomeModo(m)) << qint16(m);
}

void tst_Risultati::turniDellAlunno()
{
    // Three turns, the first with a wrong try: each is in the store as it ends, with its
    // sentence, its wrong tries and its time, in one visit of the exercise in the pupil's mode,
    // which leaving the exercise closes.
    QFETCH(qint16, modo);
    const qint64 prima = QDateTime::currentMSecsSinceEpoch();
    SchermoComponi *s = apriComeAlunno(modo);
    QVERIFY(s);
    qint64 orologio = 1000;
    s->turnoBase()->impostaOrologio([&orologio] { return orologio; });
    QStringList attese;
    for (int turno = 0; turno < 3; ++turno) {
        const Frase &f = s->frasi().at(s->turno()->indiceFrase());
        attese << f.soggetto + u' ' + f.predicato;
        orologio += 4000 + turno * 1000;
        gioca(s, modo, turno == 0 ? 1 : 0);
        if (QTest::currentTestFailed())
            return;
        // Each turn is in the PC's file as soon as it ends; on a school's server as soon as
        // the sending thread has taken it there, which the turn's end does not wait for.
        if (ServerProva::motoreServer())
            QTRY_COMPARE_WITH_TIMEOUT(turni().size(), turno + 1, 10000);
        else
            QCOMPARE(turni().size(), turno + 1);
    }
    const QList<TurnoLetto> letti = turni();
    QCOMPARE(letti.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(letti.at(i).frase, attese.at(i));
        QCOMPARE(letti.at(i).giusto, i != 0);
        QCOMPARE(letti.at(i).errati, i == 0 ? 1 : 0);
        QVERIFY(letti.at(i).quando >= prima);
    }
    // The first turn began before the test's clock; the next ones are timed by it.
    QCOMPARE(letti.at(1).tempo, qint64(5000));
    QCOMPARE(letti.at(2).tempo, qint64(6000));

    const SguardoArchivio sguardo = guarda();
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM visite")), qint64(1));
    QCOMPARE(sguardo.valore(QStringLiteral("SELECT esercizio FROM visite")).toString(),
             QString::fromUtf8(kTitolo));
    QCOMPARE(sguardo.valore(QStringLiteral("SELECT lista FROM visite")).toString(), m_lista);
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT modo FROM visite")), qint64(modo));
    QCOMPARE(QUuid::fromRfc4122(sguardo
                                    .valore(QStringLiteral("SELECT a.chiave FROM visite v"
                                                           " JOIN alunni a ON a.id = v.alunno"))
                                    .toByteArray()),
             m_alunno);
    const qint64 inizio = sguardo.conta(QStringLiteral("SELECT inizio FROM visite"));
    QVERIFY(inizio >= prima && inizio <= letti.first().quando);
    QVERIFY(sguardo.valore(QStringLiteral("SELECT fine FROM visite")).isNull() ||
            sguardo.conta(QStringLiteral("SELECT fine FROM visite")) <= letti.last().quando);

    // "Esci" from the exercise closes the visit.
    const auto si = rispondiAlMessaggio(QMessageBox::Yes);
    s->cornice()->tornaAlMenu();
    QVERIFY(qobject_cast<FormMenu *>(m_nav->schermoCorrente()));
    QVERIFY(sguardo.conta(QStringLiteral("SELECT fine FROM visite")) >= letti.last().quando);
}

void tst_Risultati::cambioDiListaNuovaVisita()
{
    // A visit is one list: the turns after a change of list belong to a new visit of that list.
    SchermoComponi *s = apriComeAlunno(ModoMouse);
    QVERIFY(s);
    gioca(s, ModoMouse, 0);
    const QString altra = scriviFixture(m_dir->filePath(QStringLiteral("altra.txt")),
                                        "Il gatto,dorme\r\nLa nonna,legge\r\n");
    m_stato->impostazioni.percorso(TipoLista::SoggettoPredicato) = altra;
    s->CaricaLista();
    s->turno()->NuovoTurno();
    gioca(s, ModoMouse, 0);
    const SguardoArchivio sguardo = guarda();
    QSqlQuery q(sguardo.db());
    QVERIFY(q.exec(QStringLiteral("SELECT v.lista, count(t.id), v.fine FROM visite v"
                                  " JOIN turni t ON t.visita = v.id GROUP BY v.id ORDER BY v.id")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), m_lista);
    QCOMPARE(q.value(1).toInt(), 1);
    QVERIFY(!q.value(2).isNull());
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), altra);
    QCOMPARE(q.value(1).toInt(), 1);
    QVERIFY(!q.next());
}

void tst_Risultati::ospiteNonRegistra()
{
    // "Ospite": nothing of the turns reaches the store; and without any pupil no store is made.
    if (ServerProva::motoreServer())
        QSKIP("about the PC's store file");
    m_stato->usaOspite(QStringLiteral("Ospite"));
    auto *menu = qobject_cast<FormMenu *>(m_nav->mostraMenu(nullptr));
    QVERIFY(menu);
    menu->AvviaEsercizi(kVoce);
    auto *s = qobject_cast<SchermoComponi *>(m_nav->schermoCorrente());
    QVERIFY(s);
    gioca(s, ModoMouse, 1);
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), qint16(1));
    {
        SguardoArchivio sguardo(Archivio::percorsoIn(m_stato->cartellaImpostazioni));
        QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM visite")), qint64(0));
        QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(0));
    }
    chiudiSchermi();

    QTemporaryDir vuota;
    StatoApplicazione stato(m_dir->filePath(QStringLiteral("prog")), vuota.path() + u'/');
    stato.impostazioni.percorso(TipoLista::SoggettoPredicato) = m_lista;
    stato.impostazioni.SuoniAttivi = false;
    Navigatore nav(stato, &m_muto, &m_lettore);
    nav.mostraMenu(nullptr);
    auto *t = qobject_cast<SchermoComponi *>(nav.mostraEsercizio(kVoce, nav.schermoCorrente()));
    QVERIFY(t);
    gioca(t, ModoMouse, 0);
    QVERIFY(!Archivio::esiste(stato.cartellaImpostazioni));
    chiudiSchermi();
}

void tst_Risultati::ripassoTornaLaSbagliata_data()
{
    QTest::addColumn<qint16>("modo");
    for (int m : tuttiIModi())
        QTest::addRow("%s", nomeModo(m)) << qint16(m);
}

void tst_Risultati::ripassoTornaLaSbagliata()
{
    // A pupil with "Ripasso delle frasi sbagliate" on, in the exercise as they play it: the
    // sentences come in the list's order whatever the blind draw would give, and the one missed
    // comes back as the third turn after it.
    QFETCH(qint16, modo);
    listaDiCinque();
    m_stato->accesso.RipassoFrasiSbagliate = true;
    m_stato->casuale.impostaSequenza(Uso::Frase, {0.99});
    // Each card under the other's target: the highlight starts off the right one.
    m_stato->casuale.impostaSequenza(Uso::Posti, {0.0});
    SchermoComponi *s = apriComeAlunno(modo);
    QVERIFY(s);
    const QStringList viste = giocaTurni(s, modo, 5, true);
    QTRY_COMPARE_WITH_TIMEOUT(turni().size(), 5, 10000);
    QCOMPARE(turni().first().errati, 1);
    QCOMPARE(viste,
             (QStringList{QStringLiteral("Il cane abbaia"), QStringLiteral("La mamma cucina"),
                          QStringLiteral("Il sole splende"), QStringLiteral("Il cane abbaia"),
                          QStringLiteral("Il gatto dorme")}));
    // The boxes go on with the next visit of the run: the sentence never seen yet comes next.
    const auto si = rispondiAlMessaggio(QMessageBox::Yes);
    s->cornice()->tornaAlMenu();
    auto *menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    menu->AvviaEsercizi(kVoce);
    s = qobject_cast<SchermoComponi *>(m_nav->schermoCorrente());
    QVERIFY(s);
    QCOMPARE(giocaTurni(s, modo, 1, false), QStringList{QStringLiteral("La nonna legge")});
}

void tst_Risultati::ripassoConservato()
{
    // The boxes are kept with the turns: the next run of the program goes on from them. Here
    // the first two sentences right and the third wrong: none is due at the next run's first
    // turn, which takes the fourth, never seen. With a server, the server has them too, and the
    // PC's own copy gives them back whether the server answers or not.
    listaDiCinque();
    m_stato->accesso.RipassoFrasiSbagliate = true;
    m_stato->casuale.impostaSequenza(Uso::Posti, {0.0});
    SchermoComponi *s = apriComeAlunno(ModoMouse);
    QVERIFY(s);
    QStringList viste;
    for (int turno = 0; turno < 3; ++turno) {
        const Frase &f = s->frasi().at(s->turno()->indiceFrase());
        viste << f.soggetto + u' ' + f.predicato;
        gioca(s, ModoMouse, turno == 2 ? 1 : 0);
    }
    QCOMPARE(viste.last(), QStringLiteral("Il sole splende"));
    // With a server, the sending thread takes them there.
    QTRY_COMPARE_WITH_TIMEOUT(m_nav->archivio().inAttesa(), 0, 30000);
    {
        const SguardoArchivio sguardo = guarda();
        QSqlQuery q(sguardo.db());
        QVERIFY(q.exec(QStringLiteral("SELECT frase, scatola, ultimo, lista FROM scatole"
                                      " ORDER BY ultimo")));
        QStringList scatole;
        while (q.next()) {
            scatole << QStringLiteral("%1 %2 %3")
                           .arg(q.value(0).toString())
                           .arg(q.value(1).toInt())
                           .arg(q.value(2).toInt());
            QCOMPARE(q.value(3).toString(),
                     m_stato->impostazioni.percorso(TipoLista::SoggettoPredicato));
        }
        QCOMPARE(scatole, (QStringList{QStringLiteral("Il cane | abbaia 2 0"),
                                       QStringLiteral("La mamma | cucina 2 1"),
                                       QStringLiteral("Il sole | splende 1 2")}));
    }
    chiudiSchermi();
    m_nav.reset();

    // The next run.
    if (ServerProva::motoreServer())
        QVERIFY(ServerProva::ferma());
    m_nav = std::make_unique<Navigatore>(*m_stato, &m_muto, &m_lettore);
    s = apriComeAlunno(ModoMouse);
    QVERIFY(s);
    QCOMPARE(s->turno()->indiceFrase(), 3);
    if (ServerProva::motoreServer())
        QVERIFY(ServerProva::riavvia());

    // A pupil removed takes their boxes along.
    chiudiSchermi();
    m_nav.reset();
    {
        Archivio archivio(m_stato->cartellaImpostazioni);
        QVERIFY2(archivio.rimuoviAlunno(m_alunno), qPrintable(archivio.ultimoMotivo()));
    }
    QCOMPARE(guarda().conta(QStringLiteral("SELECT count(*) FROM scatole")), qint64(0));
    if (ServerProva::motoreServer()) {
        SguardoArchivio locale(Archivio::percorsoIn(m_stato->cartellaImpostazioni));
        QCOMPARE(locale.conta(QStringLiteral("SELECT count(*) FROM scatole")), qint64(0));
    }
}

void tst_Risultati::senzaRipassoEstraeAlBuio_data()
{
    QTest::addColumn<bool>("alunno");
    QTest::addColumn<bool>("ripasso");
    QTest::addRow("alunno-senza-ripasso") << true << false;
    QTest::addRow("ospite") << false << false;
    // A guest's file that names the setting changes nothing: the boxes are a pupil's.
    QTest::addRow("ospite-con-ripasso") << false << true;
}

void tst_Risultati::senzaRipassoEstraeAlBuio()
{
    // Without "Ripasso" every turn is the blind draw's: here the first record, each time.
    QFETCH(bool, alunno);
    QFETCH(bool, ripasso);
    if (!alunno && ServerProva::motoreServer())
        QSKIP("the guest's results stay out of any store");
    listaDiCinque();
    m_stato->accesso.RipassoFrasiSbagliate = ripasso;
    m_stato->casuale.impostaSequenza(Uso::Frase, {0.0});
    SchermoComponi *s = nullptr;
    if (alunno) {
        s = apriComeAlunno(ModoMouse);
    } else {
        m_stato->usaOspite(QStringLiteral("Ospite"));
        m_stato->accesso.RipassoFrasiSbagliate = ripasso;
        auto *menu = qobject_cast<FormMenu *>(m_nav->mostraMenu(nullptr));
        QVERIFY(menu);
        menu->AvviaEsercizi(kVoce);
        s = qobject_cast<SchermoComponi *>(m_nav->schermoCorrente());
    }
    QVERIFY(s);
    QVERIFY(!s->turnoBase()->ripasso());
    const QStringList viste = giocaTurni(s, ModoMouse, 4, true);
    QCOMPARE(viste, QStringList(4, QStringLiteral("Il cane abbaia")));
}

void tst_Risultati::archivioNonScrivibile()
{
    // The store cannot be made (its folder is a file, also for root): the teacher is told once,
    // not over the pupil's exercise, where the box would take the pupil's next press, but on
    // the menu the pupil goes back to; the pupil goes on; the results wait in memory.
    if (ServerProva::motoreServer())
        QSKIP("about the PC's store file");
    m_stato->cartellaImpostazioni =
        scriviFixture(m_dir->filePath(QStringLiteral("file")), "x") + u'/';
    const auto nessuno = rispondiAlMessaggio(QMessageBox::Ok);
    SchermoComponi *s = apriComeAlunno(ModoScansioneManuale);
    QVERIFY(s);
    QVERIFY(s->scansione()->attivo());
    for (int turno = 0; turno < 2; ++turno) {
        gioca(s, ModoScansioneManuale, 0);
        if (QTest::currentTestFailed())
            return;
    }
    QTest::qWait(50);
    QVERIFY(!nessuno->visto);
    annullaRisposte();
    QCOMPARE(m_stato->punteggio.NumeroEsatti(), qint16(2));
    QCOMPARE(m_nav->schermoCorrente(), s);
    // The visit and its two turns.
    QCOMPARE(m_nav->archivio().inAttesa(), 3);
    // For the teacher, on the menu: the information icon and no path.
    const auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    m_nav->mostraMenu(s);
    QTest::qWait(300);
    QVERIFY(visto->visto);
    QVERIFY2(visto->testo.startsWith(QStringLiteral("Per l'insegnante: non è stato possibile "
                                                    "salvare i risultati nel file degli alunni.")),
             qPrintable(visto->testo));
    QVERIFY2(!visto->testo.contains(m_dir->path()), qPrintable(visto->testo));
    QCOMPARE(visto->icona, QMessageBox::Information);
}

void tst_Risultati::serverFermatoMentreGioca()
{
    // The school's server goes down after the first turn and comes back after the third: the
    // pupil is told nothing and never waits, and the server then has each turn once.
    if (!ServerProva::motoreServer())
        QSKIP("on a school's server");
    SchermoComponi *s = apriComeAlunno(ModoScansioneAutomatica);
    QVERIFY(s);
    m_nav->archivio().impostaPausaServer(300);
    QSignalSpy guasti(&m_nav->archivio(), &Archivio::guasto);
    const auto messaggio = rispondiAlMessaggio(QMessageBox::Ok);
    gioca(s, ModoScansioneAutomatica, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_nav->archivio().inAttesa(), 0, 10000);
    QVERIFY(ServerProva::ferma());
    for (int turno = 0; turno < 2; ++turno) {
        QElapsedTimer attesa;
        attesa.start();
        gioca(s, ModoScansioneAutomatica, turno);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(attesa.elapsed() < 1000, qPrintable(QString::number(attesa.elapsed())));
    }
    QVERIFY(m_nav->archivio().inAttesa() >= 2);
    QVERIFY(ServerProva::riavvia());
    QTRY_COMPARE_WITH_TIMEOUT(m_nav->archivio().inAttesa(), 0, 10000);
    QCOMPARE(guasti.count(), 0);
    QVERIFY(!messaggio->visto);
    annullaRisposte();
    const QList<TurnoLetto> letti = turni();
    QCOMPARE(letti.size(), 3);
    QCOMPARE(letti.at(2).errati, 1);
    QCOMPARE(guarda().conta(QStringLiteral("SELECT count(DISTINCT chiave) FROM turni")), qint64(3));
}

void tst_Risultati::cambioDiArchivioNuovoAlunno()
{
    // Ada works, from the store under test; the teacher then keeps the pupils in the other one
    // (the school's server, or "Solo questo computer"), adds Sofia there, who has the same row
    // number there as Ada here, and Sofia is chosen. Ada stops working at the change, with her
    // settings kept in her own record; then Sofia works with her own settings and the turn is
    // hers, in her store; Ada's record and results stay as they were.
    const bool daServer = ServerProva::motoreServer();
    QTemporaryDir servizi;
    QString altroServizio;
    if (!daServer) {
        if (!ServerProva::disponibile())
            QSKIP("no PostgreSQL server for the tests");
        altroServizio = ServerProva::nuovoServizio(servizi.path());
        QVERIFY(!altroServizio.isEmpty());
    }
    const auto ripristina = qScopeGuard([daServer] {
        if (!daServer)
            ServerProva::ripristinaServizi();
    });
    const QString cartella = m_stato->cartellaImpostazioni;
    const QString servizioDiAda =
        daServer ? ImpostazioniScuola::leggi(cartella).servizio : QString();
    m_stato->impostazioni.ModalitaInput = ModoMouse; // the guest's
    {
        Archivio archivio(cartella);
        Alunno ada = archivio.alunni()->first();
        ada.impostazioni.ModalitaInput = ModoFrecce;
        QVERIFY(archivio.modificaAlunno(ada));
    }

    auto *chi = qobject_cast<FormChiLavora *>(m_nav->mostraChiLavora(nullptr));
    QVERIFY(chi);
    chi->scegli(0);
    auto *menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    QCOMPARE(m_stato->alunno, m_alunno);
    QCOMPARE(m_stato->impostazioni.ModalitaInput, qint16(ModoFrecce));

    auto *alunni = qobject_cast<FormAlunni *>(m_nav->mostraAlunni(menu));
    QVERIFY(alunni);
    QString messaggio;
    bool scelto = false;
    QTimer::singleShot(0, alunni, [&] {
        auto *d = alunni->findChild<DialogoScuola *>();
        QVERIFY(d);
        // The message of the change comes once the dialog has gone.
        quandoAppareDialogo([&messaggio](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            messaggio = box ? box->text() : QString();
            w->close();
        });
        if (daServer) {
            d->pulsanteNessuno()->click();
        } else {
            d->campoServizio()->setText(altroServizio);
            d->pulsanteUsa()->click();
        }
        scelto = true;
    });
    alunni->pulsanteScuola()->click();
    QVERIFY(scelto);
    QTRY_VERIFY(!messaggio.isEmpty());
    // "nel file", "sul server".
    QVERIFY2(messaggio.startsWith(QStringLiteral("Ada ha smesso di lavorare: ora gli alunni sono"
                                                 " %1 ")
                                      .arg(daServer ? QStringLiteral("nel file")
                                                    : QStringLiteral("sul server della scuola"))),
             qPrintable(messaggio));
    QVERIFY2(messaggio.endsWith(QStringLiteral(" Scegli di nuovo chi lavora.")),
             qPrintable(messaggio));
    QVERIFY(m_stato->alunno.isNull());
    QCOMPARE(m_stato->impostazioni.ModalitaInput, qint16(ModoMouse));

    alunni->campoNome()->setText(QStringLiteral("Sofia"));
    alunni->pulsanteAggiungi()->click();
    // On the server the sending thread adds her, and the list follows.
    QTRY_COMPARE_WITH_TIMEOUT(alunni->elenco()->count(), 1, 30000);
    const QUuid sofia = alunni->elenco()->item(0)->data(Qt::UserRole).toUuid();
    QVERIFY(!sofia.isNull() && sofia != m_alunno);
    // Leaving the pupils' screen asks who works.
    Q_EMIT alunni->richiestoMenu();
    chi = qobject_cast<FormChiLavora *>(m_nav->schermoCorrente());
    QVERIFY(chi);
    QCOMPARE(chi->voci(), 2);
    QCOMPARE(chi->voce(0)->text(), QStringLiteral("Sofia"));
    chi->scegli(0);
    menu = qobject_cast<FormMenu *>(m_nav->schermoCorrente());
    QVERIFY(menu);
    QCOMPARE(menu->didascaliaChiLavora()->text(), QStringLiteral("Oggi lavora: Sofia"));
    QCOMPARE(m_stato->alunno, sofia);
    QCOMPARE(m_stato->impostazioni.ModalitaInput, qint16(ModoMouse));

    menu->AvviaEsercizi(kVoce);
    auto *s = qobject_cast<SchermoComponi *>(m_nav->schermoCorrente());
    QVERIFY(s);
    gioca(s, ModoMouse, 0);
    if (QTest::currentTestFailed())
        return;
    const QString perAlunno = QStringLiteral("SELECT count(*) FROM turni t"
                                             " JOIN visite v ON v.id = t.visita"
                                             " JOIN alunni a ON a.id = v.alunno"
                                             " WHERE a.nome = '%1'");
    {
        const Archivio diSofia(cartella);
        QCOMPARE(diSofia.suServer(), !daServer);
        const SguardoArchivio sguardo(diSofia);
        QTRY_COMPARE(sguardo.conta(perAlunno.arg(QStringLiteral("Sofia"))), qint64(1));
        QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(1));
    }
    const Archivio diAda(cartella, servizioDiAda);
    const SguardoArchivio sguardo(diAda);
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM turni")), qint64(0));
    QCOMPARE(sguardo.conta(QStringLiteral("SELECT count(*) FROM alunni")), qint64(1));
    const std::optional<QList<Alunno>> restano = Archivio(cartella, servizioDiAda).alunni();
    QVERIFY(restano && restano->size() == 1);
    QCOMPARE(restano->first().chiave, m_alunno);
    QCOMPARE(restano->first().impostazioni.ModalitaInput, qint16(ModoFrecce));
}

void tst_Risultati::alunnoNonPiuNellArchivio()
{
    // Ada works; meanwhile her record goes from the store (another PC, a server started anew).
    // Once the pupils are read again she stops working, the teacher is told why, and who
    // works is asked; nothing of hers is written into the store.
    const QString cartella = m_stato->cartellaImpostazioni;
    Alunno bea;
    bea.nome = QStringLiteral("Bea");
    QVERIFY(Archivio(cartella).aggiungiAlunno(bea));
    auto *chi = qobject_cast<FormChiLavora *>(m_nav->mostraChiLavora(nullptr));
    QVERIFY(chi);
    chi->scegli(0);
    QCOMPARE(m_stato->alunno, m_alunno);
    m_stato->impostazioni.ModalitaInput = ModoScansioneManuale; // changed while she works
    // Another copy of the program, on this PC or another.
    QVERIFY(Archivio(cartella).rimuoviAlunno(m_alunno));
    auto *alunni = qobject_cast<FormAlunni *>(m_nav->mostraAlunni(m_nav->schermoCorrente()));
    QVERIFY(alunni);
    const auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    Q_EMIT alunni->richiestoMenu();
    QVERIFY(visto->visto);
    QVERIFY2(visto->testo.startsWith(QStringLiteral("Ada non è tra gli alunni del ")),
             qPrintable(visto->testo));
    QVERIFY2(visto->testo.endsWith(QStringLiteral(": ora lavora l'ospite. Scegli di nuovo chi "
                                                  "lavora.")),
             qPrintable(visto->testo));
    QVERIFY(m_stato->alunno.isNull());
    chi = qobject_cast<FormChiLavora *>(m_nav->schermoCorrente());
    QVERIFY(chi);
    QCOMPARE(chi->voci(), 2);
    QCOMPARE(chi->voce(0)->text(), QStringLiteral("Bea"));
    const std::optional<QList<Alunno>> restano = Archivio(cartella).alunni();
    QVERIFY(restano && restano->size() == 1);
    QVERIFY(restano->first().impostazioni.ModalitaInput != ModoScansioneManuale);
}

QTEST_MAIN(tst_Risultati)
#include "tst_risultati.moc"
