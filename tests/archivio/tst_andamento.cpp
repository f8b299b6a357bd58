// A pupil's progress read back from a real store: the share of right answers and the time per
// sentence by exercise and day of the PC's calendar, the visits, the sentences most often wrong,
// each within a period; and the CSV of one pupil, byte for byte. The clock is Rome's, daylight
// saving included, whatever the machine's. Run again with LESSIVO_PROVA_MOTORE=server, on a
// school's PostgreSQL server.

#include "archivio/andamento.h"
#include "archivio/archivio.h"
#include "archivio/esportazionecsv.h"
#include "helpers/cartellasuserver.h"
#include "lists/testo.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <ctime>

namespace {

// The name also sorts before kRiconosci, and perEsercizioEGiorno counts on that: its points come
// by exercise first, so this one's 2 April point stands before the other's of 5 March.
const QString kComponi = QStringLiteral("Componi soggetto/predicato");
const QString kRiconosci = QStringLiteral("Riconosci il soggetto");

// Local time of 2024 to milliseconds since the epoch, month before day. The result depends on the
// TZ that main sets: 09:00 on 4 March is 08:00 UTC, while 08:00 on 2 April is 06:00 UTC.
qint64 alle(int mese, int giorno, int ora, int minuto, int secondo = 0)
{
    return QDateTime(QDate(2024, mese, giorno), QTime(ora, minuto, secondo)).toMSecsSinceEpoch();
}

// One visit as the tests write it down; init turns each into a VisitaEsercizio and its TurnoSvolto
// records.
struct Giocato {
    QString esercizio;
    qint64 inizio;
    struct Turno {
        // UTF-8 bytes, which init decodes with fromUtf8.
        const char *frase;
        bool giusto;
        qint16 errati;
        // In milliseconds: 3000 here is the "3,0" seconds of the CSV.
        qint64 tempo;
        qint64 quando;
    };
    // Must hold at least one turn, since init closes the visit by the time of the last one.
    QList<Turno> turni;
};

} // namespace

// Every test starts from the store that init fills and leaves nothing to the next one, as cleanup
// drops it. The tests read that store through leggiAndamento or esportaCsv and compare with
// figures worked out by hand from the visits in init, so a turn changed there changes the expected
// values of several tests at once.
class tst_Andamento : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void perEsercizioEGiorno();
    void periodo();
    void visite();
    void frasiPiuSbagliate();
    void periodiDelCalendario_data();
    void periodiDelCalendario();
    void ripassoPerLista();
    void csvDiUnAlunno();
    void csvCampiQuotati_data();
    void csvCampiQuotati();

  private:
    // Declared before the store that lives in it: members are destroyed in reverse order, so the
    // folder would outlast the store even without cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ServerProva::CartellaSuServer> m_server;
    std::unique_ptr<Archivio> m_archivio;
    QUuid m_alunno;
    QUuid m_altro;
};

// Runs before each test function, once for every row of the _data ones too, so those rows also pay
// for a whole store.
void tst_Andamento::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<ServerProva::CartellaSuServer>();
    // The server must be prepared on the folder before the store is built on it. QSKIP returns
    // from init, leaving m_archivio null.
    if (!m_server->prepara(m_dir->path()))
        QSKIP("no PostgreSQL server for the tests");
    m_archivio = std::make_unique<Archivio>(m_dir->path());
    // Without this check a run meant for the server could pass on the PC's file and prove nothing
    // about the server.
    QCOMPARE(m_archivio->suServer(), ServerProva::motoreServer());
    Alunno a;
    a.nome = QStringLiteral("Giò");
    a.classe = QStringLiteral("3ª B");
    m_alunno = *m_archivio->aggiungiAlunno(a);
    // Only the name changes, so both pupils are in the same class and the key is what must keep
    // them apart.
    a.nome = QStringLiteral("Altro");
    m_altro = *m_archivio->aggiungiAlunno(a);
    // Four visits, eight turns. The visit of 5 March at 10:00 is written after the one of 23:30,
    // so a reader that returned rows in the order of writing would fail visite and csvDiUnAlunno.
    // The 23:30 visit crosses midnight: its turns fall on two days, two on the 5th and one on the
    // 6th.
    const QList<Giocato> giocati = {
        {kComponi,
         alle(3, 4, 9, 0),
         {{"Il gatto dorme", true, 0, 3000, alle(3, 4, 9, 1)},
          {"La mamma; cucina", false, 2, 5000, alle(3, 4, 9, 2)},
          {"Il sole splende", true, 0, 4000, alle(3, 4, 9, 3)}}},
        // Late in the evening: still the 5th on the PC's calendar, though the 6th nowhere else.
        {kComponi,
         alle(3, 5, 23, 30),
         {{"La mamma; cucina", false, 1, 6000, alle(3, 5, 23, 31)},
          {"La mamma; cucina", true, 0, 2000, alle(3, 5, 23, 59, 59)},
          {"Il gatto dorme", true, 0, 1500, alle(3, 6, 0, 0, 1)}}},
        {kRiconosci, alle(3, 5, 10, 0), {{"\"Chi\" corre?", false, 1, 1000, alle(3, 5, 10, 1)}}},
        // After the change to summer time.
        {kComponi, alle(4, 2, 8, 0), {{"Il gatto dorme", true, 0, 1000, alle(4, 2, 8, 1)}}},
    };
    for (const Giocato &g : giocati) {
        VisitaEsercizio v;
        v.alunno = m_alunno;
        v.esercizio = g.esercizio;
        // The CSV is expected to show just the last folder and the file name of this path,
        // "componi/lista.txt".
        v.lista = QStringLiteral("/var/lib/lessivo/testivorbel/componi/lista.txt");
        v.modo = g.esercizio == kComponi ? ModoScansioneAutomatica : ModoFrecce;
        v.inizio = g.inizio;
        // The key ties the turns and the closing to this visit, so the visit is begun before any
        // of them is recorded.
        const QUuid chiave = m_archivio->iniziaVisita(v);
        for (const Giocato::Turno &t : g.turni) {
            TurnoSvolto s;
            s.frase = QString::fromUtf8(t.frase);
            s.giusto = t.giusto;
            s.errati = t.errati;
            s.tempo = t.tempo;
            s.quando = t.quando;
            m_archivio->registraTurno(chiave, s);
        }
        // Half a second after the last turn, so that visite can tell the visit's end
        // (09:03:00.500) from its last turn (09:03:00.000).
        m_archivio->chiudiVisita(chiave, g.turni.last().quando + 500);
    }
    // Another pupil's turns never show in this one's progress.
    VisitaEsercizio v;
    v.alunno = m_altro;
    v.esercizio = kComponi;
    v.inizio = alle(3, 4, 9, 0);
    TurnoSvolto s;
    // Same exercise, day and sentence as one of the first pupil's turns: if it leaked, 4 March
    // would count 4 turns instead of 3, and this sentence 4 instead of 3.
    s.frase = QStringLiteral("La mamma; cucina");
    s.quando = alle(3, 4, 9, 5);
    m_archivio->registraTurno(m_archivio->iniziaVisita(v), s);
    // Writes may still be queued when the calls return; the tests must not read before the queue
    // is empty.
    QTRY_COMPARE_WITH_TIMEOUT(m_archivio->inAttesa(), 0, 10000);
}

// The store goes first, then the server's side, then the folder they were both set up on. After a
// skipped init the store's pointer is null, and resetting it does nothing.
void tst_Andamento::cleanup()
{
    m_archivio.reset();
    m_server.reset();
    m_dir.reset();
}

void tst_Andamento::perEsercizioEGiorno()
{
    // An empty period has no ends, so the turns of every day count.
    const Andamento a = *leggiAndamento(*m_archivio, m_alunno, {});
    QCOMPARE(a.punti.size(), 5);
    // A failed QCOMPARE returns from the lambda alone: the failure is recorded, and the points
    // after it are still checked.
    const auto verifica = [&](int i, const QString &esercizio, QDate giorno, int turni, int giusti,
                              double tempo) {
        const PuntoAndamento &p = a.punti.at(i);
        QCOMPARE(p.esercizio, esercizio);
        QCOMPARE(p.giorno, giorno);
        QCOMPARE(p.turni, turni);
        QCOMPARE(p.giusti, giusti);
        QCOMPARE(p.tempoMedio, tempo);
    };
    // The mean takes in the wrong turns too: (3000 + 5000 + 4000) / 3 = 4000, with 2 right out of
    // 3.
    verifica(0, kComponi, QDate(2024, 3, 4), 3, 2, 4000);
    // The two turns before midnight: (6000 + 2000) / 2 = 4000, one of them right.
    verifica(1, kComponi, QDate(2024, 3, 5), 2, 1, 4000);
    // The turn one second past midnight makes a point of its own, though its visit began on the
    // 5th.
    verifica(2, kComponi, QDate(2024, 3, 6), 1, 1, 1500);
    verifica(3, kComponi, QDate(2024, 4, 2), 1, 1, 1000);
    verifica(4, kRiconosci, QDate(2024, 3, 5), 1, 0, 1000);
    QCOMPARE(a.punti.at(0).quotaGiusti(), 2.0 / 3.0);
}

void tst_Andamento::periodo()
{
    // Both ends are whole days of the calendar.
    const Andamento a =
        *leggiAndamento(*m_archivio, m_alunno, {QDate(2024, 3, 5), QDate(2024, 3, 5)});
    // Componi and Riconosci, one point each. The turn at 00:00:01 on the 6th is left out, hence 2
    // turns and not 3 below.
    QCOMPARE(a.punti.size(), 2);
    QCOMPARE(a.punti.at(0).giorno, QDate(2024, 3, 5));
    QCOMPARE(a.punti.at(0).turni, 2);
    QCOMPARE(a.punti.at(1).esercizio, kRiconosci);
    QCOMPARE(a.visite.size(), 2);
    // A null end leaves the period open on that side.
    const Andamento aprile = *leggiAndamento(*m_archivio, m_alunno, {QDate(2024, 4, 1), {}});
    QCOMPARE(aprile.punti.size(), 1);
    QCOMPARE(aprile.visite.size(), 1);
    // The one turn in April was right, and a sentence without mistakes is not listed.
    QCOMPARE(aprile.frasi.size(), 0);
}

void tst_Andamento::visite()
{
    // The list is copied out before the temporary result is destroyed at the end of the statement.
    // Visits come by their start, oldest first.
    const QList<RigaVisita> v = leggiAndamento(*m_archivio, m_alunno, {})->visite;
    QCOMPARE(v.size(), 4);
    QCOMPARE(v.at(0).visita.inizio, alle(3, 4, 9, 0));
    QCOMPARE(v.at(0).visita.fine, alle(3, 4, 9, 3) + 500);
    QCOMPARE(v.at(0).turni, 3);
    QCOMPARE(v.at(0).giusti, 2);
    QCOMPARE(v.at(0).ultimoTurno, alle(3, 4, 9, 3));
    // Written third but begun at 10:00, before the 23:30 one.
    QCOMPARE(v.at(1).visita.esercizio, kRiconosci);
    QCOMPARE(v.at(1).visita.modo, ModoFrecce);
    QCOMPARE(v.at(2).visita.inizio, alle(3, 5, 23, 30));
    // Turns are counted by visit here, not by day: the one after midnight is included.
    QCOMPARE(v.at(2).turni, 3);
    QCOMPARE(v.at(3).turni, 1);
}

void tst_Andamento::frasiPiuSbagliate()
{
    const QList<FraseSbagliata> f = leggiAndamento(*m_archivio, m_alunno, {})->frasi;
    QCOMPARE(f.size(), 2);
    QCOMPARE(f.at(0).frase, QStringLiteral("La mamma; cucina"));
    QCOMPARE(f.at(0).esercizio, kComponi);
    // Turns that went wrong, one on 4 March and one on the 5th. The field errati below adds up the
    // mistakes made in them, 2 + 1 = 3, and turni also counts the right answer at 23:59:59.
    QCOMPARE(f.at(0).sbagliate, 2);
    QCOMPARE(f.at(0).errati, 3);
    QCOMPARE(f.at(0).turni, 3);
    QCOMPARE(f.at(1).frase, QStringLiteral("\"Chi\" corre?"));
    QCOMPARE(f.at(1).sbagliate, 1);
    // The last argument caps the list: one sentence of the two.
    QCOMPARE(leggiAndamento(*m_archivio, m_alunno, {}, 1)->frasi.size(), 1);
}

void tst_Andamento::periodiDelCalendario_data()
{
    QTest::addColumn<QString>("quale");
    QTest::addColumn<QDate>("oggi");
    QTest::addColumn<QDate>("dal");
    QTest::addColumn<QDate>("al");
    // Seven days with today as the last: the 7th to the 13th.
    QTest::addRow("settimana") << "settimana" << QDate(2024, 3, 13) << QDate(2024, 3, 7)
                               << QDate(2024, 3, 13);
    // From the day after the same date of the month before, 13 February, so that no date is
    // counted twice.
    QTest::addRow("mese") << "mese" << QDate(2024, 3, 13) << QDate(2024, 2, 14)
                          << QDate(2024, 3, 13);
    // There is no 31 February: the date falls back to the 29th, 2024 being a leap year, and the
    // day after is 1 March.
    QTest::addRow("mese dal 31") << "mese" << QDate(2024, 3, 31) << QDate(2024, 3, 1)
                                 << QDate(2024, 3, 31);
    // The school year runs from 1 September to 31 August, so a day in March belongs to the one
    // begun the year before.
    QTest::addRow("anno in primavera")
        << "anno" << QDate(2024, 3, 13) << QDate(2023, 9, 1) << QDate(2024, 8, 31);
    // The boundary itself: 1 September already opens the new year.
    QTest::addRow("anno dal primo settembre")
        << "anno" << QDate(2024, 9, 1) << QDate(2024, 9, 1) << QDate(2025, 8, 31);
}

void tst_Andamento::periodiDelCalendario()
{
    QFETCH(QString, quale);
    QFETCH(QDate, oggi);
    QFETCH(QDate, dal);
    QFETCH(QDate, al);
    // Any other word falls through to the school year, so a misspelt row would test that instead
    // of failing as unknown.
    const Periodo p = quale == QLatin1String("settimana") ? Periodo::ultimaSettimana(oggi)
                      : quale == QLatin1String("mese")    ? Periodo::ultimoMese(oggi)
                                                          : Periodo::annoScolastico(oggi);
    QCOMPARE(p.dal, dal);
    QCOMPARE(p.al, al);
}

void tst_Andamento::ripassoPerLista()
{
    // The review boxes as the turns left them: per list, the sentences seen and those learned
    // (box 5), the latest box of each sentence counting; another pupil's never.
    const auto scrivi = [this](const QUuid &chi, const QString &lista,
                               const QList<std::tuple<const char *, int, qint64>> &turni) {
        VisitaEsercizio v;
        v.alunno = chi;
        v.esercizio = kComponi;
        v.lista = lista;
        v.inizio = alle(5, 2, 9, 0);
        const QUuid visita = m_archivio->iniziaVisita(v);
        // Numbers the turns from 0 within each call; it is the second value of the boxes checked
        // at the end of the test.
        int n = 0;
        for (const auto &[frase, scatola, quando] : turni) {
            TurnoSvolto t;
            t.frase = QString::fromUtf8(frase);
            t.giusto = true;
            t.quando = quando;
            // The text the box is kept under, and the key by which scatole returns it.
            t.testoRipasso = QString::fromUtf8(frase);
            t.scatola = qint16(scatola);
            t.ultimoRipasso = n++;
            m_archivio->registraTurno(visita, t);
        }
    };
    const QString prima = QStringLiteral("/liste/soggetto/lista.txt");
    const QString seconda = QStringLiteral("/liste/predicato/lista.txt");
    // "Il cane" climbs from 4 to 5, "Il sole" is at 5, "La mamma" falls from 5 to 1: three
    // sentences seen, two learned.
    scrivi(m_alunno, prima,
           {{"Il cane | abbaia", 4, alle(5, 2, 9, 1)},
            {"Il cane | abbaia", 5, alle(5, 2, 9, 2)},
            {"Il sole | splende", 5, alle(5, 2, 9, 3)},
            {"La mamma | cucina", 5, alle(5, 2, 9, 4)},
            {"La mamma | cucina", 1, alle(5, 2, 9, 5)}});
    scrivi(m_alunno, seconda, {{"Il gatto | dorme", 2, alle(5, 2, 9, 6)}});
    // Same list, at box 5: counted by mistake, it would make 4 seen and 3 learned.
    scrivi(m_altro, prima, {{"Il gatto | dorme", 5, alle(5, 2, 9, 7)}});
    QTRY_COMPARE_WITH_TIMEOUT(m_archivio->inAttesa(), 0, 30000);
    const Andamento a = *leggiAndamento(*m_archivio, m_alunno, {});
    // The visits written by init carry no review text, so their list adds no row.
    QCOMPARE(a.ripasso.size(), 2);
    // Written last but expected first: the rows do not follow the order of writing.
    QCOMPARE(a.ripasso.at(0).lista, seconda);
    QCOMPARE(a.ripasso.at(0).imparate, 0);
    QCOMPARE(a.ripasso.at(0).viste, 1);
    QCOMPARE(a.ripasso.at(1).lista, prima);
    QCOMPARE(a.ripasso.at(1).imparate, 2);
    QCOMPARE(a.ripasso.at(1).viste, 3);
    // The boxes as the pupil's next visit reads them.
    const QHash<QString, ScatolaFrase> scatole = *m_archivio->scatole(m_alunno, prima);
    QCOMPARE(scatole.size(), 3);
    // Box 1, left by the fifth turn, whose number is 4. The earlier box 5 must not survive.
    QCOMPARE(scatole.value(QStringLiteral("La mamma | cucina")), (ScatolaFrase{1, 4}));
    QCOMPARE(scatole.value(QStringLiteral("Il cane | abbaia")), (ScatolaFrase{5, 1}));
}

// The rows follow the time of the turns across exercises, so the 10:01 turn of the 5th comes
// before the 23:31 one. The turn after midnight has the 6th as its date, while its session still
// starts on the 5th.
void tst_Andamento::csvDiUnAlunno()
{
    Alunno alunno;
    alunno.chiave = m_alunno;
    alunno.nome = QStringLiteral("Giò");
    alunno.classe = QStringLiteral("3ª B");
    const QString file = m_dir->filePath(QStringLiteral("giò.csv"));
    QVERIFY(esportaCsv(*m_archivio, alunno, file));
    // Each sentence ended right: the first try tells them apart. The list by its folder too,
    // the mode as the input settings name it.
    const QByteArray atteso =
        "\xEF\xBB\xBF"
        "Alunno;Classe;Esercizio;Lista;Modalit\xC3\xA0 di input;Inizio sessione;Data;Ora;Frase;"
        "Esito;Tentativi errati;Tempo di risposta (secondi)\r\n"
        "Gi\xC3\xB2;3\xC2\xAA B;Componi soggetto/predicato;componi/lista.txt;Scansione automatica - spazio;"
        "04/03/2024 09:00:00;04/03/2024;09:01:00;Il gatto dorme;giusta al primo tentativo;0;3,0\r\n"
        "Gi\xC3\xB2;3\xC2\xAA B;Componi soggetto/predicato;componi/lista.txt;Scansione automatica - spazio;"
        "04/03/2024 09:00:00;04/03/2024;09:02:00;\"La mamma; cucina\";giusta dopo errori;2;5,0\r\n"
        "Gi\xC3\xB2;3\xC2\xAA B;Componi soggetto/predicato;componi/lista.txt;Scansione automatica - spazio;"
        "04/03/2024 09:00:00;04/03/2024;09:03:00;Il sole splende;giusta al primo tentativo;0;4,0\r\n"
        "Gi\xC3\xB2;3\xC2\xAA B;Riconosci il soggetto;componi/lista.txt;Tastiera - frecce e invio;"
        "05/03/2024 10:00:00;05/03/2024;10:01:00;\"\"\"Chi\"\" corre?\";giusta dopo errori;1;1,0\r\n"
        "Gi\xC3\xB2;3\xC2\xAA B;Componi soggetto/predicato;componi/lista.txt;Scansione automatica - spazio;"
        "05/03/2024 23:30:00;05/03/2024;23:31:00;\"La mamma; cucina\";giusta dopo errori;1;6,0\r\n"
        "Gi\xC3\xB2;3\xC2\xAA B;Componi soggetto/predicato;componi/lista.txt;Scansione automatica - spazio;"
        "05/03/2024 23:30:00;05/03/2024;23:59:59;\"La mamma; cucina\";giusta al primo tentativo;0;2,0\r\n"
        "Gi\xC3\xB2;3\xC2\xAA B;Componi soggetto/predicato;componi/lista.txt;Scansione automatica - spazio;"
        "05/03/2024 23:30:00;06/03/2024;00:00:01;Il gatto dorme;giusta al primo tentativo;0;1,5\r\n"
        "Gi\xC3\xB2;3\xC2\xAA B;Componi soggetto/predicato;componi/lista.txt;Scansione automatica - spazio;"
        "02/04/2024 08:00:00;02/04/2024;08:01:00;Il gatto dorme;giusta al primo tentativo;0;1,0\r\n";
    // Raw bytes are compared, so the byte order mark, the CRLF line ends and the decimal commas
    // are part of the check.
    QCOMPARE(*Testo::leggiFile(file), atteso);
}

// Each expected field includes the separators on both sides; otherwise a field with unwanted
// quotes would still contain the plain text and pass.
void tst_Andamento::csvCampiQuotati_data()
{
    QTest::addColumn<QString>("frase");
    QTest::addColumn<QByteArray>("campo");
    QTest::addRow("semplice") << "Il cane abbaia" << QByteArray(";Il cane abbaia;");
    QTest::addRow("punto e virgola") << "a;b" << QByteArray(";\"a;b\";");
    // A quote inside a field is doubled, and the field quoted as a whole.
    QTest::addRow("virgolette") << "di\"re" << QByteArray(";\"di\"\"re\";");
    QTest::addRow("a capo") << "uno\r\ndue" << QByteArray(";\"uno\r\ndue\";");
    // Quoted so that the outer spaces are kept as part of the field.
    QTest::addRow("spazi ai lati") << " io " << QByteArray(";\" io \";");
    // The separator is the semicolon, so a comma needs no quotes.
    QTest::addRow("virgola") << "sì, lui" << QByteArray(";s\xC3\xAC, lui;");
    // What a spreadsheet would take for a formula stays text.
    QTest::addRow("uguale") << "=SOMMA(A1)" << QByteArray(";'=SOMMA(A1);");
    // An apostrophe goes in front, without quotes around the field.
    QTest::addRow("più") << "+39 bambini" << QByteArray(";'+39 bambini;");
    QTest::addRow("meno") << "-1 punto" << QByteArray(";'-1 punto;");
    QTest::addRow("chiocciola") << "@ciao" << QByteArray(";'@ciao;");
}

void tst_Andamento::csvCampiQuotati()
{
    QFETCH(QString, frase);
    QFETCH(QByteArray, campo);
    // Only the sentence is filled in: testoCsv works on rows in memory, and the store of init is
    // not read.
    RigaTurno r;
    r.turno.frase = frase;
    const QByteArray testo = testoCsv(Alunno{}, {r});
    QVERIFY2(testo.contains(campo), testo.constData());
}

int main(int argc, char **argv)
{
    // Rome's rules spelled out, so that no time-zone database is needed.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library take up the TZ just set. Both must come before the first conversion of a
    // local time, or alle and the days of the calendar would follow the machine's zone.
    tzset();
    QCoreApplication app(argc, argv);
    tst_Andamento prova;
    // The exit code is the number of failed tests, zero when none failed.
    return QTest::qExec(&prova, argc, argv);
}

#include "tst_andamento.moc"
