// A pupil's progress as the teacher sees it, on a real store with turns written through its own
// interface and real charts: for each choice of period the points of the charts (read back from
// their series) and the rows of the tables; the progress sheet printed to PDF, page by page;
// the CSV of the pupil, byte for byte as the exporter makes it, and a CSV that does not fit on
// the disk, in a child process with a file-size limit. The clock is Rome's, whatever the
// machine's, and "today" is fixed.

#include "app/foglioandamento.h"
#include "app/formalunni.h"
#include "app/aspetto.h"
#include "app/formandamento.h"
#include "exercises/registro.h"
#include "app/graficoandamento.h"
#include "app/notainattesa.h"
#include "archivio/andamento.h"
#include "archivio/archivio.h"
#include "archivio/esportazionecsv.h"
#include "core/statoapplicazione.h"
#include "helpers/alunniprova.h"
#include "helpers/dialoghi.h"
#include "helpers/schermi.h"
#include "lists/testo.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QListWidget>
#include <QPrinter>
#include <QSet>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <QValueAxis>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

namespace {

const char *const kFiglio = "LESSIVO_PROVA_CSV_DISCO_PIENO";

const QString kOrdine = QStringLiteral("L'ordine delle parole");
const QString kComponi = QStringLiteral("Componi soggetto/predicato");
const QString kRiconosci = QStringLiteral("Riconosci il soggetto");

// A Wednesday: its week from Thursday 7 March, its month from 14 February, its school year
// from 1 September 2023.
const QDateTime kOggi(QDate(2024, 3, 13), QTime(16, 0));

qint64 alle(int anno, int mese, int giorno, int ora, int minuto)
{
    return QDateTime(QDate(anno, mese, giorno), QTime(ora, minuto)).toMSecsSinceEpoch();
}

struct Turno {
    const char *frase;
    bool giusto;
    qint16 errati;
    qint64 tempo; // ms
};

int pagineNelPdf(const QString &file)
{
    const std::optional<QByteArray> byte = Testo::leggiFile(file);
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?!s)"));
    return byte ? int(QString::fromLatin1(*byte).count(pagina)) : -1;
}

// What the two charts show, a line per point: exercise, day, share right, seconds per sentence.
// The same exercise and day must stand at the same place in both.
QStringList puntiDelGrafico(const GraficoAndamento &g)
{
    QStringList righe;
    const QList<QAbstractSeries *> giusti = g.vistaGiusti()->chart()->series();
    const QList<QAbstractSeries *> tempi = g.vistaTempi()->chart()->series();
    if (giusti.size() != tempi.size())
        return {QStringLiteral("series: %1 and %2").arg(giusti.size()).arg(tempi.size())};
    for (int i = 0; i < giusti.size(); ++i) {
        const auto *a = qobject_cast<QLineSeries *>(giusti.at(i));
        const auto *b = qobject_cast<QLineSeries *>(tempi.at(i));
        if (!a || !b || a->name() != b->name() || a->count() != b->count())
            return {QStringLiteral("series %1 differ").arg(i)};
        for (int k = 0; k < a->count(); ++k) {
            const QPointF p = a->at(k);
            const QPointF q = b->at(k);
            if (p.x() != q.x() || p.x() != std::floor(p.x()))
                return {QStringLiteral("x %1 and %2").arg(p.x()).arg(q.x())};
            righe << QStringLiteral("%1 %2 %3% %4 s")
                         .arg(a->name(),
                              g.primoGiorno().addDays(qint64(p.x())).toString(Qt::ISODate))
                         .arg(p.y(), 0, 'f', 1)
                         .arg(q.y(), 0, 'f', 1);
        }
    }
    return righe;
}

QStringList righe(const QTableView *t)
{
    const QAbstractItemModel *m = t->model();
    QStringList r;
    for (int i = 0; i < m->rowCount(); ++i) {
        QStringList celle;
        for (int c = 0; c < m->columnCount(); ++c)
            celle << m->index(i, c).data().toString();
        r << celle.join(u'|');
    }
    return r;
}

} // namespace

class tst_FormAndamento : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void periodi_data();
    void periodi();
    void altroPeriodo();
    void annoInCorsoFinoAOggi();
    void frasiPiuSbagliate();
    void unEsercizio_data();
    void unEsercizio();
    void frasiDiUnEsercizio();
    void foglioImpaginato();
    void foglioSuPiuPagine();
    void testoDelRipasso();
    void stampaInPdf();
    void stampaInPdfDalDialogo();
    void csvEsportato();
    void csvAnnullato();
    void csvDiscoPieno();
    void dalleSchermataAlunni();
    void italianoInOgniLingua();
    void nomiDiDueOmonimi();
    void legendaESegni();
    void legendaRifatta();
    void notaInAttesa_data();
    void notaInAttesa();
    void celleACapo_data();
    void celleACapo();
    void settimaneSommate();

  private:
    void gioca(const QUuid &alunno, const QString &esercizio, qint64 inizio,
               const QList<Turno> &turni, bool chiusa = true);
    FormAndamento *apri(AmbienteAndamento ambiente = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Archivio> m_archivio;
    Alunno m_alunno;
};

void tst_FormAndamento::gioca(const QUuid &alunno, const QString &esercizio, qint64 inizio,
                              const QList<Turno> &turni, bool chiusa)
{
    VisitaEsercizio v;
    v.alunno = alunno;
    v.esercizio = esercizio;
    v.lista = QStringLiteral("/var/lib/lessivo/testivorbel/lista.txt");
    v.modo = ModoScansioneAutomatica;
    v.inizio = inizio;
    const QUuid chiave = m_archivio->iniziaVisita(v);
    qint64 quando = inizio;
    for (const Turno &t : turni) {
        TurnoSvolto s;
        s.frase = QString::fromUtf8(t.frase);
        s.giusto = t.giusto;
        s.errati = t.errati;
        s.tempo = t.tempo;
        quando += t.tempo + 1000;
        s.quando = quando;
        m_archivio->registraTurno(chiave, s);
    }
    if (chiusa)
        m_archivio->chiudiVisita(chiave, quando + 60000);
}

void tst_FormAndamento::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_archivio = std::make_unique<Archivio>(m_dir->path());
    m_alunno = Alunno{};
    m_alunno.nome = QStringLiteral("Giò");
    m_alunno.classe = QStringLiteral("3ª B");
    m_alunno.chiave = *m_archivio->aggiungiAlunno(m_alunno);
    Alunno altro;
    altro.nome = QStringLiteral("Altro");
    const QUuid a = m_alunno.chiave;

    // Yesterday: compose twice right of three, 4 s a sentence; recognise once wrong, in a visit
    // never closed (the program was killed).
    gioca(a, kComponi, alle(2024, 3, 12, 9, 0),
          {{"Il gatto dorme", true, 0, 3000},
           {"La mamma cucina", false, 2, 5000},
           {"Il sole splende", true, 0, 4000}});
    gioca(a, kRiconosci, alle(2024, 3, 12, 10, 0), {{"Il cane abbaia", false, 1, 1000}}, false);
    // In the week: one of two, 4 s.
    gioca(a, kComponi, alle(2024, 3, 8, 11, 0),
          {{"La mamma cucina", false, 1, 2000}, {"Il gatto dorme", true, 0, 6000}});
    // In the month, not the week.
    gioca(a, kComponi, alle(2024, 2, 20, 9, 30), {{"Il sole splende", true, 0, 8000}});
    // In the school year, not the month.
    gioca(a, kOrdine, alle(2023, 10, 2, 9, 0),
          {{"Il cane scodinzola", true, 0, 10000}, {"La nonna cuciva", true, 0, 12000}});
    // The school year before.
    gioca(a, kComponi, alle(2023, 6, 1, 9, 0), {{"La mamma cucina", false, 3, 9000}});
    // Another pupil, yesterday: never in this one's progress.
    gioca(*m_archivio->aggiungiAlunno(altro), kComponi, alle(2024, 3, 12, 9, 30),
          {{"La mamma cucina", false, 5, 20000}});
    QTRY_COMPARE_WITH_TIMEOUT(m_archivio->inAttesa(), 0, 10000);
}

void tst_FormAndamento::cleanup()
{
    chiudiSchermi();
    m_archivio.reset();
    m_dir.reset();
}

FormAndamento *tst_FormAndamento::apri(AmbienteAndamento ambiente)
{
    if (!ambiente.stampa.adesso)
        ambiente.stampa.adesso = [] { return kOggi; };
    auto *f = new FormAndamento(*m_archivio, m_alunno, nullptr, ambiente);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    return f;
}

void tst_FormAndamento::periodi_data()
{
    QTest::addColumn<int>("scelta");
    QTest::addColumn<QDate>("dal");
    QTest::addColumn<QDate>("al");
    QTest::addColumn<QString>("descrizione");
    QTest::addColumn<QStringList>("punti");
    QTest::addColumn<QStringList>("sessioni");

    const QStringList settimana = {
        "Componi soggetto/predicato 2024-03-08 50.0% 4.0 s",
        "Componi soggetto/predicato 2024-03-12 66.7% 4.0 s",
        "Riconosci il soggetto 2024-03-12 0.0% 1.0 s",
    };
    const QStringList sessioniSettimana = {
        "Componi soggetto/predicato|08/03/2024 11:00|11:01|2|1",
        "Componi soggetto/predicato|12/03/2024 09:00|09:01|3|2",
        // Never closed: its last turn stands for its end.
        "Riconosci il soggetto|12/03/2024 10:00|10:00|1|0",
    };
    QTest::addRow("settimana") << int(FormAndamento::UltimaSettimana) << QDate(2024, 3, 7)
                               << QDate(2024, 3, 13)
                               << "Anno scolastico 2023/2024 – Ultima settimana: dal 07/03/2024 al "
                                  "13/03/2024"
                               << settimana
                               << sessioniSettimana;
    QTest::addRow("mese") << int(FormAndamento::UltimoMese) << QDate(2024, 2, 14)
                          << QDate(2024, 3, 13)
                          << "Anno scolastico 2023/2024 – Ultimo mese: dal 14/02/2024 al 13/03/2024"
                          << QStringList{"Componi soggetto/predicato 2024-02-20 100.0% 8.0 s"} +
                                 settimana
                          << QStringList{"Componi soggetto/predicato|20/02/2024 09:30|09:31|1|1"} +
                                 sessioniSettimana;
    QTest::addRow("anno scolastico")
        // Up to today, never into the days still to come.
        << int(FormAndamento::AnnoScolastico) << QDate(2023, 9, 1) << QDate(2024, 3, 13)
        << "Anno scolastico 2023/2024: dal 01/09/2023 al 13/03/2024"
        // Past two months a point a week, on the week's Monday.
        << QStringList{"Componi soggetto/predicato 2024-02-19 100.0% 8.0 s",
                       "Componi soggetto/predicato 2024-03-04 50.0% 4.0 s",
                       "Componi soggetto/predicato 2024-03-11 66.7% 4.0 s",
                       "L'ordine delle parole 2023-10-02 100.0% 11.0 s",
                       "Riconosci il soggetto 2024-03-11 0.0% 1.0 s"}
        << QStringList{"L'ordine delle parole|02/10/2023 09:00|09:01|2|2",
                       "Componi soggetto/predicato|20/02/2024 09:30|09:31|1|1"} +
               sessioniSettimana;
}

void tst_FormAndamento::periodi()
{
    QFETCH(int, scelta);
    QFETCH(QDate, dal);
    QFETCH(QDate, al);
    QFETCH(QString, descrizione);
    QFETCH(QStringList, punti);
    QFETCH(QStringList, sessioni);
    FormAndamento *f = apri();
    // Chosen as the teacher does, from another choice.
    f->sceltaPeriodo()->setCurrentIndex(scelta == FormAndamento::UltimoMese
                                            ? FormAndamento::UltimaSettimana
                                            : FormAndamento::UltimoMese);
    f->sceltaPeriodo()->setCurrentIndex(scelta);
    QCOMPARE(f->campoDal()->date(), dal);
    QCOMPARE(f->campoAl()->date(), al);
    QCOMPARE(f->periodo().dal, dal);
    QCOMPARE(f->periodo().al, al);
    QCOMPARE(f->descrizionePeriodo(), descrizione);
    QCOMPARE(puntiDelGrafico(*f->grafico()), punti);
    QCOMPARE(righe(f->tabellaSessioni()), sessioni);
    QCOMPARE(f->grafico()->primoGiorno(), dal);
}

void tst_FormAndamento::altroPeriodo()
{
    // A date changed by the teacher makes the period their own; dates the wrong way round still
    // name it.
    FormAndamento *f = apri();
    f->sceltaPeriodo()->setCurrentIndex(FormAndamento::UltimaSettimana);
    f->campoDal()->setDate(QDate(2023, 5, 1));
    QCOMPARE(f->sceltaPeriodo()->currentIndex(), int(FormAndamento::AltroPeriodo));
    f->campoAl()->setDate(QDate(2023, 10, 31));
    QCOMPARE(f->descrizionePeriodo(), QStringLiteral("Dal 01/05/2023 al 31/10/2023"));
    QCOMPARE(puntiDelGrafico(*f->grafico()),
             (QStringList{"Componi soggetto/predicato 2023-05-29 0.0% 9.0 s",
                          "L'ordine delle parole 2023-10-02 100.0% 11.0 s"}));
    QCOMPARE(f->tabellaSessioni()->model()->rowCount(), 2);
    QCOMPARE(f->riepilogo()->text(), QStringLiteral("3 frasi svolte in 2 sessioni; 2 giuste al primo tentativo (67%)."));

    f->scegliDate(QDate(2024, 3, 12), QDate(2024, 3, 8));
    QCOMPARE(f->periodo().dal, QDate(2024, 3, 8));
    QCOMPARE(f->periodo().al, QDate(2024, 3, 12));
    QCOMPARE(puntiDelGrafico(*f->grafico()).size(), 3);

    // Back to a choice of the list: its dates come back.
    f->sceltaPeriodo()->setCurrentIndex(FormAndamento::UltimaSettimana);
    QCOMPARE(f->campoDal()->date(), QDate(2024, 3, 7));

    // A period without turns: no line, and the summary says so.
    f->scegliDate(QDate(2022, 1, 1), QDate(2022, 1, 31));
    QVERIFY(f->grafico()->vistaGiusti()->chart()->series().isEmpty());
    QCOMPARE(f->tabellaSessioni()->model()->rowCount(), 0);
    QCOMPARE(f->riepilogo()->text(), QStringLiteral("Nessuna frase svolta in questo periodo."));
}

void tst_FormAndamento::annoInCorsoFinoAOggi()
{
    // The school year is drawn up to today, not to the end of August; a period of the past is
    // drawn whole, half a day beyond each end.
    FormAndamento *f = apri();
    f->scegliPeriodo(FormAndamento::AnnoScolastico);
    const auto asse = [f] {
        return qobject_cast<QValueAxis *>(
            f->grafico()->vistaGiusti()->chart()->axes(Qt::Horizontal).constFirst());
    };
    QCOMPARE(asse()->min(), -0.5);
    QCOMPARE(asse()->max(), QDate(2023, 9, 1).daysTo(kOggi.date()) + 0.5);
    f->scegliDate(QDate(2023, 9, 1), QDate(2023, 9, 30));
    QCOMPARE(asse()->max(), 29.5);
}

void tst_FormAndamento::frasiPiuSbagliate()
{
    FormAndamento *f = apri();
    f->scegliPeriodo(FormAndamento::AnnoScolastico);
    QCOMPARE(righe(f->tabellaFrasi()), (QStringList{
                                           "La mamma cucina|Componi soggetto/predicato|2|2|3",
                                           "Il cane abbaia|Riconosci il soggetto|1|1|1",
                                       }));
    QCOMPARE(f->riepilogo()->text(), QStringLiteral("9 frasi svolte in 5 sessioni; 6 giuste al primo tentativo (67%)."));
}

void tst_FormAndamento::unEsercizio_data()
{
    QTest::addColumn<QString>("esercizio");
    QTest::addColumn<QStringList>("punti");
    QTest::addColumn<QStringList>("sessioni");
    QTest::addColumn<QStringList>("frasi");
    QTest::addColumn<QString>("riepilogo");
    // A school year: a point a week, on its Monday.
    QTest::addRow("tutti") << QString()
                           << QStringList{"Componi soggetto/predicato 2024-02-19 100.0% 8.0 s",
                                          "Componi soggetto/predicato 2024-03-04 50.0% 4.0 s",
                                          "Componi soggetto/predicato 2024-03-11 66.7% 4.0 s",
                                          "L'ordine delle parole 2023-10-02 100.0% 11.0 s",
                                          "Riconosci il soggetto 2024-03-11 0.0% 1.0 s"}
                           << QStringList{"L'ordine delle parole|02/10/2023 09:00|09:01|2|2",
                                          "Componi soggetto/predicato|20/02/2024 09:30|09:31|1|1",
                                          "Componi soggetto/predicato|08/03/2024 11:00|11:01|2|1",
                                          "Componi soggetto/predicato|12/03/2024 09:00|09:01|3|2",
                                          "Riconosci il soggetto|12/03/2024 10:00|10:00|1|0"}
                           << QStringList{"La mamma cucina|Componi soggetto/predicato|2|2|3",
                                          "Il cane abbaia|Riconosci il soggetto|1|1|1"}
                           << "9 frasi svolte in 5 sessioni; 6 giuste al primo tentativo (67%).";
    QTest::addRow("componi") << kComponi
                             << QStringList{"Componi soggetto/predicato 2024-02-19 100.0% 8.0 s",
                                            "Componi soggetto/predicato 2024-03-04 50.0% 4.0 s",
                                            "Componi soggetto/predicato 2024-03-11 66.7% 4.0 s"}
                             << QStringList{"Componi soggetto/predicato|20/02/2024 09:30|09:31|1|1",
                                            "Componi soggetto/predicato|08/03/2024 11:00|11:01|2|1",
                                            "Componi soggetto/predicato|12/03/2024 09:00|09:01|3|2"}
                             << QStringList{"La mamma cucina|Componi soggetto/predicato|2|2|3"}
                             << "6 frasi svolte in 3 sessioni; 4 giuste al primo tentativo (67%).";
    QTest::addRow("ordine") << kOrdine
                            << QStringList{"L'ordine delle parole 2023-10-02 100.0% 11.0 s"}
                            << QStringList{"L'ordine delle parole|02/10/2023 09:00|09:01|2|2"}
                            << QStringList{}
                            << "2 frasi svolte in 1 sessione; 2 giuste al primo tentativo (100%).";
}

void tst_FormAndamento::unEsercizio()
{
    // "Esercizio" shows one exercise's charts, sessions, sentences and summary, chosen as the
    // teacher does from every exercise, and back.
    QFETCH(QString, esercizio);
    QFETCH(QStringList, punti);
    QFETCH(QStringList, sessioni);
    QFETCH(QStringList, frasi);
    QFETCH(QString, riepilogo);
    FormAndamento *f = apri();
    QCOMPARE(f->esercizio(), QString());
    QCOMPARE(f->sceltaEsercizio()->currentText(), QStringLiteral("Tutti gli esercizi"));
    f->scegliPeriodo(FormAndamento::AnnoScolastico);
    const int i = f->sceltaEsercizio()->findData(esercizio);
    QVERIFY(i >= 0);
    f->sceltaEsercizio()->setCurrentIndex(i);
    QCOMPARE(f->esercizio(), esercizio);
    QCOMPARE(puntiDelGrafico(*f->grafico()), punti);
    QCOMPARE(righe(f->tabellaSessioni()), sessioni);
    QCOMPARE(righe(f->tabellaFrasi()), frasi);
    QCOMPARE(f->riepilogo()->text(), riepilogo);
    // The period changed keeps the exercise.
    f->scegliPeriodo(FormAndamento::UltimaSettimana);
    QCOMPARE(f->esercizio(), esercizio);
    for (const QString &p : puntiDelGrafico(*f->grafico()))
        QVERIFY2(esercizio.isEmpty() || p.startsWith(esercizio), qPrintable(p));
    f->sceltaEsercizio()->setCurrentIndex(0);
    QCOMPARE(puntiDelGrafico(*f->grafico()).size(), 3);
}

void tst_FormAndamento::frasiDiUnEsercizio()
{
    // One exercise's sentences most often wrong are its own, also those that the other
    // exercises' push out of the first ten; an exercise the menu no longer has is offered too.
    QList<Turno> sbagliate;
    static const char *const kFrasi[] = {"F1", "F2", "F3", "F4", "F5", "F6",
                                         "F7", "F8", "F9", "F10", "F11"};
    for (const char *frase : kFrasi)
        sbagliate << Turno{frase, false, 3, 1000};
    gioca(m_alunno.chiave, kRiconosci, alle(2024, 3, 11, 9, 0), sbagliate + sbagliate);
    const QString vecchio = QStringLiteral("Un esercizio di un tempo");
    gioca(m_alunno.chiave, vecchio, alle(2024, 3, 11, 11, 0), {{"Il re", false, 1, 1000}});
    QTRY_COMPARE_WITH_TIMEOUT(m_archivio->inAttesa(), 0, 10000);
    FormAndamento *f = apri();
    QCOMPARE(f->tabellaFrasi()->model()->rowCount(), 10);
    QVERIFY(!righe(f->tabellaFrasi()).join(u'\n').contains(kComponi));
    f->scegliEsercizio(kComponi);
    QCOMPARE(righe(f->tabellaFrasi()),
             (QStringList{"La mamma cucina|Componi soggetto/predicato|2|2|3"}));
    const int prima = f->sceltaEsercizio()->count();
    f->scegliEsercizio(vecchio);
    QCOMPARE(f->sceltaEsercizio()->count(), prima + 1);
    QCOMPARE(f->sceltaEsercizio()->currentText(), vecchio);
    QCOMPARE(righe(f->tabellaFrasi()), (QStringList{"Il re|Un esercizio di un tempo|1|1|1"}));
    QCOMPARE(righe(f->tabellaSessioni()).size(), 1);
}

void tst_FormAndamento::foglioImpaginato()
{
    // The sheet names the pupil, the period and the day; sums up each exercise; holds both
    // charts, each with its legend, and every row of both tables.
    FormAndamento *f = apri();
    f->scegliPeriodo(FormAndamento::UltimaSettimana);
    const FoglioAndamento foglio(m_alunno, f->descrizionePeriodo(), f->andamento(),
                                 f->grafico()->primoGiorno(), f->grafico()->ultimoGiorno(), kOggi);
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(m_dir->filePath(QStringLiteral("foglio.pdf")));
    QList<QStringList> pagine;
    QVERIFY(foglio.disponi(pdf, &pagine));
    // A document for a family: the program, the pupil and class, the school year, the modes,
    // what the numbers count, and each page's number of the total, naming the pupil.
    QStringList tutto;
    for (int p = 0; p < pagine.size(); ++p) {
        QCOMPARE(pagine.at(p).constLast(),
                 QStringLiteral("Andamento di Giò, classe 3ª B – pagina %1 di %2")
                     .arg(p + 1)
                     .arg(pagine.size()));
        tutto += pagine.at(p).mid(0, pagine.at(p).size() - 1);
    }
    QCOMPARE(tutto, (QStringList{
                         "Lessivo – Andamento di Giò, classe 3ª B",
                         "Anno scolastico 2023/2024 – Ultima settimana: dal 07/03/2024 al "
                         "13/03/2024",
                         "Modalità di input: Scansione automatica - spazio",
                         "Stampato il 13/03/2024 alle 16:00",
                         "6 frasi svolte in 3 sessioni; 3 giuste al primo tentativo (50%).",
                         "Componi soggetto/predicato: 5 frasi, 3 giuste al primo tentativo (60%), "
                         "in media 4,0 secondi per frase",
                         "Riconosci il soggetto: 1 frase, 0 giuste al primo tentativo (0%), in "
                         "media 1,0 secondi per frase",
                         "Come leggere questo foglio",
                         comeLeggere(),
                         // Each chart with its own legend, every name whole.
                         "[Frasi giuste al primo tentativo]",
                         "Legenda: Componi soggetto/predicato; Riconosci il soggetto",
                         "[Tempo medio per frase]",
                         "Legenda: Componi soggetto/predicato; Riconosci il soggetto",
                         "Sessioni",
                         "Esercizio | Inizio | Fine | Frasi svolte | Giuste al primo tentativo",
                         "Componi soggetto/predicato | 08/03/2024 11:00 | 11:01 | 2 | 1",
                         "Componi soggetto/predicato | 12/03/2024 09:00 | 09:01 | 3 | 2",
                         "Riconosci il soggetto | 12/03/2024 10:00 | 10:00 | 1 | 0",
                         "Frasi sbagliate più spesso",
                         "Frase | Esercizio | Volte con errori | Volte proposta | Errori in tutto",
                         "La mamma cucina | Componi soggetto/predicato | 2 | 2 | 3",
                         "Il cane abbaia | Riconosci il soggetto | 1 | 1 | 1",
                     }));
    QCOMPARE(pagineNelPdf(pdf.outputFileName()), pagine.size());

    // Nothing in the period: no charts, and the tables say so.
    f->scegliDate(QDate(2022, 1, 1), QDate(2022, 1, 31));
    const FoglioAndamento vuoto(m_alunno, f->descrizionePeriodo(), f->andamento(),
                                f->grafico()->primoGiorno(), f->grafico()->ultimoGiorno(), kOggi);
    QVERIFY(vuoto.disponi(pdf, &pagine));
    QCOMPARE(pagine.at(0).mid(4), (QStringList{
                                      "Nessuna frase svolta in questo periodo.",
                                      "Come leggere questo foglio",
                                      comeLeggere(),
                                      "Sessioni",
                                      "Nessuna sessione in questo periodo.",
                                      "Frasi sbagliate più spesso",
                                      "Nessuna frase sbagliata in questo periodo.",
                                      "Andamento di Giò, classe 3ª B – pagina 1 di 1",
                                  }));
}

void tst_FormAndamento::foglioSuPiuPagine()
{
    // A term of daily sessions runs over pages: no row is lost or cut, and each page that goes on
    // with a table starts with its heading.
    for (int giorno = 0; giorno < 80; ++giorno)
        gioca(m_alunno.chiave, kComponi,
              QDateTime(QDate(2023, 12, 20).addDays(giorno), QTime(9, 0)).toMSecsSinceEpoch(),
              {{"Il gatto dorme", giorno % 2 == 0, 0, 3000}});
    FormAndamento *f = apri();
    f->scegliPeriodo(FormAndamento::AnnoScolastico);
    const FoglioAndamento foglio(m_alunno, f->descrizionePeriodo(), f->andamento(),
                                 f->grafico()->primoGiorno(), f->grafico()->ultimoGiorno(), kOggi);
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(m_dir->filePath(QStringLiteral("lungo.pdf")));
    QList<QStringList> pagine;
    QVERIFY(foglio.disponi(pdf, &pagine));
    QVERIFY2(pagine.size() >= 3, qPrintable(QString::number(pagine.size())));
    QCOMPARE(pagineNelPdf(pdf.outputFileName()), pagine.size());
    const QString intestazione =
        QStringLiteral("Esercizio | Inizio | Fine | Frasi svolte | Giuste al primo tentativo");
    static const QRegularExpression sessione(
        QStringLiteral("^[^|]+ \\| \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d \\| "));
    qsizetype righeSessioni = 0;
    for (int p = 0; p < pagine.size(); ++p) {
        if (p > 0 && righeSessioni > 0 && righeSessioni < f->andamento().visite.size())
            QCOMPARE(pagine.at(p).constFirst(), intestazione);
        for (const QString &r : pagine.at(p))
            if (sessione.match(r).hasMatch())
                ++righeSessioni;
    }
    QCOMPARE(righeSessioni, f->andamento().visite.size());
    QCOMPARE(f->andamento().visite.size(), 85);
}

void tst_FormAndamento::testoDelRipasso()
{
    QCOMPARE(testoRipasso({QStringLiteral("/liste/soggetto/lista.txt"), 12, 20}),
             QStringLiteral("Ripasso, lista «soggetto/lista.txt»: 12 frasi imparate su 20 "
                            "proposte."));
    QCOMPARE(testoRipasso({QStringLiteral("/liste/soggetto/lista.txt"), 1, 1}),
             QStringLiteral("Ripasso, lista «soggetto/lista.txt»: 1 frase imparata su 1 "
                            "proposta."));
}

void tst_FormAndamento::stampaInPdf()
{
    // Without a printer the sheet goes to a PDF through the printing path: its question, the
    // name proposed, the file written, and where it went.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a printer");
    QString cartella;
    QString nome;
    AmbienteAndamento ambiente;
    ambiente.stampa.scegliFile = [&](QWidget *, const QString &c, const QString &n) {
        cartella = c;
        nome = n;
        return m_dir->filePath(QStringLiteral("andamento"));
    };
    FormAndamento *f = apri(ambiente);
    const auto visti = rispondiAiMessaggi({QMessageBox::Yes, QMessageBox::Ok});
    QVERIFY(f->stampa());
    QCOMPARE(visti.at(0)->icona, QMessageBox::Question);
    QCOMPARE(visti.at(0)->testo, QStringLiteral("Non è installata nessuna stampante.\r\nVuoi "
                                                "salvare l'andamento come file PDF?"));
    QCOMPARE(cartella, cartellaReportPdf());
    // The class tells two pupils of the same name apart.
    QCOMPARE(nome, QStringLiteral("Andamento Giò 3ª B 2024-03-13 16-00.pdf"));
    const QString file = m_dir->filePath(QStringLiteral("andamento.pdf"));
    QVERIFY(Testo::leggiFile(file)->startsWith("%PDF"));
    QCOMPARE(pagineNelPdf(file), 2);
    QCOMPARE(visti.at(1)->icona, QMessageBox::Information);
    QCOMPARE(visti.at(1)->testo,
             QStringLiteral("L'andamento è stato salvato nel file PDF \"andamento.pdf\" nella "
                            "cartella \"%1\".")
                 .arg(QDir::toNativeSeparators(m_dir->path())));

    // "No" to the question: no dialog, no file.
    int chiesto = 0;
    AmbienteAndamento conta;
    conta.stampa.scegliFile = [&chiesto](QWidget *, const QString &, const QString &) {
        ++chiesto;
        return QString();
    };
    FormAndamento *g = apri(conta);
    rispondiAlMessaggio(QMessageBox::No);
    QVERIFY(!g->stampa());
    QCOMPARE(chiesto, 0);
}

void tst_FormAndamento::stampaInPdfDalDialogo()
{
    // The button, the question and the real save dialog, as the teacher meets them.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a printer");
    FormAndamento *f = apri();
    const QString file = m_dir->filePath(QStringLiteral("dal dialogo.pdf"));
    QString titolo;
    quandoAppareDialogo([&titolo, file](QWidget *w) {
        auto *domanda = qobject_cast<QMessageBox *>(w);
        if (!domanda) {
            w->close();
            return;
        }
        quandoAppareDialogo([&titolo, file](QWidget *d) {
            if (auto *fd = qobject_cast<QFileDialog *>(d)) {
                titolo = fd->windowTitle();
                scegliNelDialogo(fd, file);
                rispondiAlMessaggio(QMessageBox::Ok);
            } else {
                d->close();
            }
        });
        domanda->button(QMessageBox::Yes)->click();
    });
    f->pulsanteStampa()->click();
    QCOMPARE(titolo, QStringLiteral("Salva l'andamento"));
    QVERIFY(Testo::leggiFile(file).value_or(QByteArray()).startsWith("%PDF"));
}

void tst_FormAndamento::csvEsportato()
{
    // Every result of the pupil, whatever the period shown, in the bytes the exporter makes;
    // ".csv" is added to a name without it.
    QString cartella;
    QString nome;
    AmbienteAndamento ambiente;
    ambiente.scegliCsv = [&](QWidget *, const QString &c, const QString &n) {
        cartella = c;
        nome = n;
        return QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("risultati")));
    };
    FormAndamento *f = apri(ambiente);
    f->scegliPeriodo(FormAndamento::UltimaSettimana);
    const auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    f->pulsanteEsporta()->click();
    QCOMPARE(cartella, cartellaReportPdf());
    QCOMPARE(nome, QStringLiteral("Risultati Giò 3ª B 2024-03-13.csv"));
    const QString file = m_dir->filePath(QStringLiteral("risultati.csv"));
    const std::optional<QList<RigaTurno>> turni = leggiTurni(*m_archivio, m_alunno.chiave);
    QCOMPARE(turni->size(), 10);
    QCOMPARE(*Testo::leggiFile(file), testoCsv(m_alunno, *turni));
    QVERIFY(visto->visto);
    QCOMPARE(visto->icona, QMessageBox::Information);
    QCOMPARE(visto->testo, QStringLiteral("I risultati di Giò sono stati salvati nel file CSV "
                                          "\"risultati.csv\" nella cartella \"%1\".")
                               .arg(QDir::toNativeSeparators(m_dir->path())));
}

void tst_FormAndamento::csvAnnullato()
{
    AmbienteAndamento ambiente;
    ambiente.scegliCsv = [](QWidget *, const QString &, const QString &) { return QString(); };
    FormAndamento *f = apri(ambiente);
    const auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    QVERIFY(!f->esporta());
    QTest::qWait(50);
    QVERIFY(!visto->visto);
    annullaRisposte();
}

void tst_FormAndamento::csvDiscoPieno()
{
    // The child opens the progress, then cannot write more than a few bytes to any file, as on
    // a full disk: the teacher is told the file and why, and no file is left behind.
    const QString file = m_dir->filePath(QStringLiteral("pieno.csv"));
    m_archivio.reset();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kFiglio), m_alunno.chiave.toString());
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {m_dir->path(), file});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString uscita = QString::fromUtf8(p.readAllStandardOutput());
    QCOMPARE(p.exitCode(), 1);
    QVERIFY2(uscita.startsWith(QStringLiteral("Non è stato possibile salvare il file CSV \"%1\".")
                                   .arg(QDir::toNativeSeparators(file))),
             qPrintable(uscita));
    QVERIFY2(uscita.contains(QStringLiteral("Il disco è pieno")), qPrintable(uscita));
    QVERIFY(!QFile::exists(file));
    QCOMPARE(QDir(m_dir->path())
                 .entryList({QStringLiteral("*.csv"), QStringLiteral(".*.lessivo-*")},
                            QDir::Files | QDir::Hidden),
             QStringList());
}

void tst_FormAndamento::dalleSchermataAlunni()
{
    // "Andamento" on the pupils' screen opens the progress of the pupil chosen, over it.
    StatoApplicazione stato(m_dir->filePath(QStringLiteral("prog")), m_dir->path() + u'/');
    auto *alunni = nuoviAlunni(stato);
    alunni->setAttribute(Qt::WA_DeleteOnClose);
    alunni->show();
    QCOMPARE(alunni->elenco()->count(), 2);
    QVERIFY(!alunni->pulsanteAndamento()->isEnabled());
    // "Altro" before "Giò", in alphabetical order.
    QCOMPARE(alunni->elenco()->item(1)->data(Qt::UserRole).toUuid(), m_alunno.chiave);
    alunni->elenco()->setCurrentRow(1);
    QVERIFY(alunni->pulsanteAndamento()->isEnabled());
    alunni->pulsanteAndamento()->click();
    auto *f = alunni->findChild<FormAndamento *>();
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QCOMPARE(f->windowModality(), Qt::WindowModal);
    QCOMPARE(f->alunno().chiave, m_alunno.chiave);
    QCOMPARE(f->windowTitle(), QStringLiteral("Andamento di Giò (3ª B)"));
    QCOMPARE(f->sceltaPeriodo()->currentText(), QStringLiteral("Ultimo mese"));
    // Every exercise, as always from here.
    QCOMPARE(f->esercizio(), QString());
    QCOMPARE(f->sceltaEsercizio()->currentText(), QStringLiteral("Tutti gli esercizi"));
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alunni->findChild<FormAndamento *>());
}

namespace {

// The child of csvDiscoPieno: the progress of the pupil opened on the store, then the export
// with a file-size limit of a few bytes; it prints the message it was shown.
int figlio(const QUuid &alunno, const QString &cartella, const QString &file)
{
    Archivio archivio(cartella);
    Alunno a;
    for (const Alunno &b : archivio.alunni().value_or(QList<Alunno>{}))
        if (b.chiave == alunno)
            a = b;
    AmbienteAndamento ambiente;
    ambiente.scegliCsv = [file](QWidget *, const QString &, const QString &) { return file; };
    FormAndamento f(archivio, a, nullptr, ambiente);
    f.show();
    const auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{16, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
        return 3;
    const bool riuscito = f.esporta();
    annullaRisposte();
    if (visto->visto)
        std::fprintf(stdout, "%s\n", visto->testo.toUtf8().constData());
    return riuscito ? 0 : 1;
}

} // namespace

void tst_FormAndamento::italianoInOgniLingua()
{
    // A PC installed in another language: the calendar and the numbers are Italian all the same.
    const QLocale prima;
    QLocale::setDefault(QLocale::c());
    FormAndamento *f = apri();
    for (QDateEdit *d : {f->campoDal(), f->campoAl()}) {
        QCOMPARE(d->locale().language(), QLocale::Italian);
        QCOMPARE(d->calendarWidget()->locale().monthName(2), QStringLiteral("febbraio"));
    }
    Aspetto::prepara(*qApp);
    QCOMPARE(QLocale().language(), QLocale::Italian);
    QCOMPARE(QLocale().toString(1.5, 'f', 1), QStringLiteral("1,5"));
    QLocale::setDefault(prima);
}

void tst_FormAndamento::legendaESegni()
{
    // All eight exercises: the legend names each whole, and no two share a colour or a marker.
    QList<PuntoAndamento> punti;
    for (const VoceEsercizio &e : registroEsercizi())
        punti << PuntoAndamento{QString::fromUtf8(e.titolo), QDate(2024, 3, 4), 4, 3, 2000};
    GraficoAndamento g(Qt::Horizontal);
    g.resize(1000, 400);
    g.mostra(punti, QDate(2024, 3, 1), QDate(2024, 3, 13));
    QStringList nomi;
    QSet<QRgb> colori;
    QSet<int> forme;
    for (const VoceEsercizio &e : registroEsercizi()) {
        nomi << QString::fromUtf8(e.titolo);
        colori << GraficoAndamento::colore(QString::fromUtf8(e.titolo)).rgb();
        forme << GraficoAndamento::forma(QString::fromUtf8(e.titolo));
    }
    QCOMPARE(g.legenda(), nomi);
    QCOMPARE(colori.size(), nomi.size());
    QCOMPARE(forme.size(), nomi.size());
    QStringList scritti;
    for (const QLabel *l : g.vistaLegenda()->findChildren<QLabel *>())
        if (!l->text().isEmpty())
            scritti << l->text();
    QCOMPARE(scritti, nomi);
    for (const QChartView *v : {g.vistaGiusti(), g.vistaTempi()})
        QVERIFY(!v->chart()->legend()->isVisible());
}

void tst_FormAndamento::legendaRifatta()
{
    // A period with fewer exercises than the one before: the legend names only the new ones,
    // and nothing of the old one is left drawn under it.
    QList<PuntoAndamento> punti;
    for (const VoceEsercizio &e : registroEsercizi())
        punti << PuntoAndamento{QString::fromUtf8(e.titolo), QDate(2024, 3, 4), 4, 3, 2000};
    GraficoAndamento g(Qt::Horizontal);
    g.resize(1000, 400);
    g.show();
    g.mostra(punti, QDate(2024, 3, 1), QDate(2024, 3, 13));
    g.mostra(punti.mid(2, 2), QDate(2024, 3, 1), QDate(2024, 3, 13));
    QStringList scritti;
    int segni = 0;
    for (const QLabel *l : g.vistaLegenda()->findChildren<QLabel *>()) {
        if (!l->text().isEmpty())
            scritti << l->text();
        else
            ++segni;
    }
    QCOMPARE(scritti, (QStringList{punti.at(2).esercizio, punti.at(3).esercizio}));
    QCOMPARE(segni, 2);
}

void tst_FormAndamento::notaInAttesa_data()
{
    QTest::addColumn<int>("suQuesto");
    QTest::addColumn<QList<PostazioneInAttesa>>("altri");
    QTest::addColumn<QString>("nota");
    const PostazioneInAttesa lab{QStringLiteral("lab-pc07"), 12, alle(2024, 3, 13, 10, 31)};
    const PostazioneInAttesa aula{QStringLiteral("aula-2"), 1, alle(2024, 3, 12, 8, 5)};
    const QString inizio = QStringLiteral("\nAlcune frasi svolte non sono ancora arrivate al "
                                          "server della scuola e qui non compaiono: ");
    QTest::addRow("nulla") << 0 << QList<PostazioneInAttesa>{} << QString();
    QTest::addRow("qui") << 3 << QList<PostazioneInAttesa>{}
                         << inizio + QStringLiteral("3 su questo computer.");
    // What the numbers and the date are, in words.
    QTest::addRow("altrove") << 0 << QList<PostazioneInAttesa>{lab}
                             << inizio + QStringLiteral("12 sul computer «lab-pc07» (ultimo "
                                                        "collegamento il 13/03/2024 alle 10:31).");
    QTest::addRow("ovunque")
        << 3 << QList<PostazioneInAttesa>{lab, aula}
        << inizio + QStringLiteral("3 su questo computer; 12 sul computer «lab-pc07» (ultimo "
                                   "collegamento il 13/03/2024 alle 10:31); 1 sul computer "
                                   "«aula-2» (ultimo collegamento il 12/03/2024 alle 08:05).");
}

void tst_FormAndamento::notaInAttesa()
{
    QFETCH(int, suQuesto);
    QFETCH(QList<PostazioneInAttesa>, altri);
    QFETCH(QString, nota);
    QCOMPARE(::notaInAttesa(suQuesto, altri), nota);
}

void tst_FormAndamento::celleACapo_data()
{
    QTest::addColumn<int>("larghezza");
    QTest::addRow("ampia") << 1240;
    QTest::addRow("stretta") << 800;
}

void tst_FormAndamento::celleACapo()
{
    // The longest exercise name and a long sentence: each cell's text, wrapped to its column,
    // fits its row, and nothing is shortened with "…".
    QFETCH(int, larghezza);
    const QString lungo = QString::fromUtf8(registroEsercizi().back().titolo);
    const char *frase = "Durante la lunga gita scolastica in montagna i bambini della terza "
                        "classe hanno raccolto foglie, sassi e pigne per il museo della scuola";
    gioca(m_alunno.chiave, lungo, alle(2024, 3, 11, 9, 0), {{frase, false, 2, 3000}});
    QTRY_COMPARE_WITH_TIMEOUT(m_archivio->inAttesa(), 0, 10000);
    FormAndamento *f = apri();
    f->resize(larghezza, 720);
    f->scegliPeriodo(FormAndamento::UltimaSettimana);
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QApplication::processEvents();
    int lunghi = 0;
    for (QTableView *t : {f->tabellaSessioni(), f->tabellaFrasi()}) {
        QCOMPARE(t->textElideMode(), Qt::ElideNone);
        QVERIFY(t->wordWrap());
        const QAbstractItemModel *m = t->model();
        const int margine = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        for (int r = 0; r < m->rowCount(); ++r) {
            for (int c = 0; c < m->columnCount(); ++c) {
                const QString testo = m->index(r, c).data().toString();
                const QRect cella = t->visualRect(m->index(r, c));
                const QRect serve = t->fontMetrics().boundingRect(
                    QRect(0, 0, cella.width() - margine, 10000), Qt::TextWordWrap, testo);
                QVERIFY2(serve.height() <= cella.height() && serve.width() <= cella.width(),
                         qPrintable(QStringLiteral("%1: %2x%3 in %4x%5")
                                        .arg(testo)
                                        .arg(serve.width())
                                        .arg(serve.height())
                                        .arg(cella.width())
                                        .arg(cella.height())));
                if (testo == lungo || testo == QString::fromUtf8(frase))
                    ++lunghi;
            }
        }
    }
    // The long name in both tables, the sentence in its own.
    QCOMPARE(lunghi, 3);
}

void tst_FormAndamento::settimaneSommate()
{
    // A week's point sums its days: its share of all its sentences, its time their mean.
    const QString e = QStringLiteral("Componi soggetto/predicato");
    GraficoAndamento g(Qt::Horizontal);
    g.mostra({{e, QDate(2024, 3, 5), 4, 4, 2000}, {e, QDate(2024, 3, 7), 6, 0, 4000}},
             QDate(2023, 9, 1), QDate(2024, 3, 13));
    QCOMPARE(puntiDelGrafico(g), QStringList{"Componi soggetto/predicato 2024-03-04 40.0% 3.2 s"});
}

void tst_FormAndamento::nomiDiDueOmonimi()
{
    // Two pupils of the same name in two classes never get the same file name.
    Alunno a;
    a.nome = QStringLiteral("Luca");
    a.classe = QStringLiteral("4ª A");
    Alunno b = a;
    b.classe = QStringLiteral("3ª B");
    QCOMPARE(FormAndamento::nomeCsv(b, kOggi.date()),
             QStringLiteral("Risultati Luca 3ª B 2024-03-13.csv"));
    QVERIFY(FormAndamento::nomeCsv(a, kOggi.date()) != FormAndamento::nomeCsv(b, kOggi.date()));
    QCOMPARE(FoglioAndamento::nomePdf(b, kOggi),
             QStringLiteral("Andamento Luca 3ª B 2024-03-13 16-00.pdf"));
    QVERIFY(FoglioAndamento::nomePdf(a, kOggi) != FoglioAndamento::nomePdf(b, kOggi));
    QCOMPARE(FoglioAndamento::testi(b).lavoro, QStringLiteral("Lessivo – Andamento di Luca (3ª B)"));
}

int main(int argc, char **argv)
{
    // Rome's rules spelled out, so that no time-zone database is needed.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    QApplication app(argc, argv);
    const QString alunno = qEnvironmentVariable(kFiglio);
    if (!alunno.isEmpty() && argc == 3)
        return figlio(QUuid::fromString(alunno), QString::fromLocal8Bit(argv[1]),
                      QString::fromLocal8Bit(argv[2]));
    tst_FormAndamento prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "tst_formandamento.moc"
