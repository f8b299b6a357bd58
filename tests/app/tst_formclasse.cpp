// "La classe" as the teacher sees it, on a real store with turns written through its own
// interface: the table's headings, cells and tints for a class and for every class, the sort by
// a click on a heading, a cell that opens the pupil's "Andamento" by a click and by Enter, the
// class's sentences most often wrong, the CSV byte for byte and the sheet printed to PDF. The
// clock is Rome's, whatever the machine's, and "today" is fixed. Run again with
// LESSIVO_PROVA_MOTORE=server, on a school's PostgreSQL server, where the view also says which
// PCs still have turns waiting.

#include "app/foglioclasse.h"
#include "app/formalunni.h"
#include "app/formclasse.h"
#include "app/tinteclasse.h"
#include "archivio/archivio.h"
#include "archivio/csvclasse.h"
#include "core/statoapplicazione.h"
#include "helpers/alunniprova.h"
#include "helpers/archivioprova.h"
#include "helpers/cartellasuserver.h"
#include "helpers/dialoghi.h"
#include "helpers/schermi.h"
#include "lists/testo.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <cstdlib>
#include <ctime>

namespace {

const QString kOrdine = QStringLiteral("L'ordine delle parole");
const QString kComponi = QStringLiteral("Componi soggetto/predicato");
// A Wednesday: its week from Thursday 7 March; the week before from 29 February.
const QDateTime kOggi(QDate(2024, 3, 13), QTime(16, 0));

qint64 alle(int mese, int giorno, int ora)
{
    return QDateTime(QDate(2024, mese, giorno), QTime(ora, 0)).toMSecsSinceEpoch();
}

QString testo(const QTableWidget *t, int r, int c) { return t->item(r, c)->text(); }

QStringList righe(const QTableWidget *t)
{
    QStringList n;
    for (int r = 0; r < t->rowCount(); ++r)
        n << t->verticalHeaderItem(r)->text();
    return n;
}

QStringList colonne(const QTableWidget *t)
{
    QStringList n;
    for (int c = 0; c < t->columnCount(); ++c)
        n << t->horizontalHeaderItem(c)->text();
    return n;
}

void clicSu(QHeaderView *h, int sezione)
{
    const int centro = h->sectionViewportPosition(sezione) + h->sectionSize(sezione) / 2;
    const QPoint p = h->orientation() == Qt::Horizontal ? QPoint(centro, h->height() / 2)
                                                        : QPoint(h->width() / 2, centro);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
}

} // namespace

class tst_FormClasse : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void tabellaDellaClasse();
    void tutteLeClassi();
    void tinteLeggibili();
    void ordinaConUnClic();
    void ordinaDaTastiera();
    void menuDellaCella();
    void cellaApreAndamento();
    void frasiSbagliate();
    void esportaCsv();
    void foglioInPdf();
    void pulsanteSuAlunni();
    void postazioniInAttesa();

  private:
    void gioca(const QUuid &alunno, const QString &esercizio, qint64 inizio,
               const QList<std::pair<const char *, bool>> &turni);
    FormClasse *apri(AmbienteAndamento ambiente = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ServerProva::CartellaSuServer> m_server;
    std::unique_ptr<Archivio> m_archivio;
    QList<Alunno> m_alunni;
};

void tst_FormClasse::initTestCase()
{
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
}

void tst_FormClasse::gioca(const QUuid &alunno, const QString &esercizio, qint64 inizio,
                           const QList<std::pair<const char *, bool>> &turni)
{
    VisitaEsercizio v;
    v.alunno = alunno;
    v.esercizio = esercizio;
    v.lista = QStringLiteral("/var/lib/lessivo/testivorbel/lista.txt");
    v.inizio = inizio;
    const QUuid chiave = m_archivio->iniziaVisita(v);
    qint64 quando = inizio;
    for (const auto &t : turni) {
        TurnoSvolto s;
        s.frase = QString::fromUtf8(t.first);
        s.giusto = t.second;
        s.errati = t.second ? 0 : 1;
        s.tempo = 4000;
        quando += 5000;
        s.quando = quando;
        m_archivio->registraTurno(chiave, s);
    }
    m_archivio->chiudiVisita(chiave, quando + 1000);
}

void tst_FormClasse::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<ServerProva::CartellaSuServer>();
    if (!m_server->prepara(m_dir->path()))
        QSKIP("no PostgreSQL server for the tests");
    m_archivio = std::make_unique<Archivio>(m_dir->path());
    QCOMPARE(m_archivio->suServer(), ServerProva::motoreServer());
    m_alunni.clear();
    for (const auto &[nome, classe] : {std::pair{"Ada", "3A"}, std::pair{"Bruno", "3A"},
                                       std::pair{"Carla", "3A"}, std::pair{"Elena", "4B"}}) {
        Alunno a;
        a.nome = QString::fromUtf8(nome);
        a.classe = QString::fromUtf8(classe);
        a.chiave = *m_archivio->aggiungiAlunno(a);
        m_alunni << a;
    }
    const QUuid ada = m_alunni.at(0).chiave;
    const QUuid bruno = m_alunni.at(1).chiave;
    const QUuid elena = m_alunni.at(3).chiave;
    // This week: Ada 3 of 4 in Componi, 0 of 2 in Ordine; Bruno 2 of 2 in Componi.
    gioca(ada, kComponi, alle(3, 12, 9),
          {{"Il gatto dorme", true},
           {"La mamma cucina", false},
           {"Il sole splende", true},
           {"Il cane abbaia", true}});
    gioca(ada, kOrdine, alle(3, 8, 10), {{"Il cane scodinzola", false}, {"La nonna cuce", false}});
    gioca(bruno, kComponi, alle(3, 11, 11),
          {{"La mamma cucina", false}, {"Il sole splende", true}});
    gioca(bruno, kComponi, alle(3, 11, 12), {{"La mamma cucina", true}});
    // The week before: Ada 1 of 2 in Componi (a trend up), Bruno 1 of 1 (down).
    gioca(ada, kComponi, alle(3, 1, 9), {{"La mamma cucina", false}, {"Il gatto dorme", true}});
    gioca(bruno, kComponi, alle(3, 2, 9), {{"Il gatto dorme", true}});
    // Another class.
    gioca(elena, kComponi, alle(3, 12, 9), {{"La mamma cucina", false}});
    QTRY_COMPARE_WITH_TIMEOUT(m_archivio->inAttesa(), 0, 30000);
}

void tst_FormClasse::cleanup()
{
    chiudiSchermi();
    m_archivio.reset();
    m_server.reset();
    m_dir.reset();
}

FormClasse *tst_FormClasse::apri(AmbienteAndamento ambiente)
{
    if (!ambiente.stampa.adesso)
        ambiente.stampa.adesso = [] { return kOggi; };
    auto *f = new FormClasse(*m_archivio, m_alunni, nullptr, ambiente);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->scegliClasse(QStringLiteral("3A"));
    f->scegliPeriodo(FormAndamento::UltimaSettimana);
    f->show();
    if (!lettoDallArchivio(f))
        qWarning("the class's turns were not read");
    return f;
}

void tst_FormClasse::tabellaDellaClasse()
{
    FormClasse *f = apri();
    QCOMPARE(f->sceltaClasse()->count(), 3);
    QCOMPARE(f->sceltaClasse()->itemText(0), QStringLiteral("Tutte le classi"));
    QCOMPARE(f->descrizionePeriodo(),
             QStringLiteral("Ultima settimana: dal 07/03/2024 al 13/03/2024"));
    const QTableWidget *t = f->griglia();
    // The exercises in the menu's order; every pupil of the class, by name.
    QCOMPARE(colonne(t), (QStringList{kOrdine, kComponi, QStringLiteral("Totale")}));
    QCOMPARE(righe(t), (QStringList{"Ada", "Bruno", "Carla"}));
    QCOMPARE(testo(t, 0, 0), QStringLiteral("0 % 2 frasi"));
    QCOMPARE(testo(t, 0, 1), QStringLiteral("75 % 4 frasi  ▲"));
    QCOMPARE(testo(t, 0, 2), QStringLiteral("50 % 6 frasi  ="));
    QCOMPARE(testo(t, 1, 0), QString());
    QCOMPARE(testo(t, 1, 1), QStringLiteral("67 % 3 frasi  ▼"));
    // Carla did not work: shown as such.
    QCOMPARE(testo(t, 2, 2), QStringLiteral("non ha lavorato"));
    QCOMPARE(t->item(0, 1)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("75 % giuste al primo tentativo, 4 frasi, in aumento"));
    QVERIFY(f->nota()->text().contains(QStringLiteral("giusta al primo tentativo")));
}

void tst_FormClasse::tutteLeClassi()
{
    FormClasse *f = apri();
    f->scegliClasse(QString());
    QVERIFY(lettoDallArchivio(f));
    QCOMPARE(righe(f->griglia()),
             (QStringList{"Ada (3A)", "Bruno (3A)", "Carla (3A)", "Elena (4B)"}));
    QCOMPARE(testo(f->griglia(), 3, 1), QStringLiteral("0 % 1 frase"));
}

void tst_FormClasse::tinteLeggibili()
{
    // Every tint keeps black text readable, and the tints grow darker with the share, as they
    // do in black and white.
    double prima = 2;
    for (int g = 0; g < TinteClasse::kGradini; ++g) {
        const QColor c = TinteClasse::tinta((g + 0.5) / TinteClasse::kGradini);
        QVERIFY2(TinteClasse::contrasto(c, Qt::black) >= 4.5, qPrintable(c.name()));
        const double grigio = c.lightnessF();
        QVERIFY(grigio < prima);
        prima = grigio;
    }
    QCOMPARE(TinteClasse::contrasto(Qt::white, Qt::black), 21.0);
    FormClasse *f = apri();
    QCOMPARE(f->griglia()->item(0, 1)->background().color(), TinteClasse::tinta(0.75));
    QCOMPARE(f->griglia()->item(1, 0)->background().color(), QColor(Qt::white));
}

void tst_FormClasse::ordinaConUnClic()
{
    FormClasse *f = apri();
    QTableWidget *t = f->griglia();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // Componi: the best first, then the other way round; the pupil without work always last.
    clicSu(t->horizontalHeader(), 1);
    QCOMPARE(righe(t), (QStringList{"Ada", "Bruno", "Carla"}));
    QCOMPARE(t->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    clicSu(t->horizontalHeader(), 1);
    QCOMPARE(righe(t), (QStringList{"Bruno", "Ada", "Carla"}));
    // The total: Bruno 67 %, Ada 50 %.
    clicSu(t->horizontalHeader(), 2);
    QCOMPARE(righe(t), (QStringList{"Bruno", "Ada", "Carla"}));
    // A pupil's heading orders the exercises by their cells; the total stays last.
    const int ada = int(righe(t).indexOf(QStringLiteral("Ada")));
    clicSu(t->verticalHeader(), ada);
    QCOMPARE(colonne(t), (QStringList{kComponi, kOrdine, QStringLiteral("Totale")}));
    QCOMPARE(testo(t, ada, 0), QStringLiteral("75 % 4 frasi  ▲"));
    clicSu(t->verticalHeader(), ada);
    QCOMPARE(colonne(t), (QStringList{kOrdine, kComponi, QStringLiteral("Totale")}));
}

void tst_FormClasse::ordinaDaTastiera()
{
    // A teacher without a mouse sorts from the current cell, which stays on the same pupil and
    // exercise; the heading and the table tell a screen reader how they are sorted.
    FormClasse *f = apri();
    QTableWidget *t = f->griglia();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    t->setFocus();
    QTRY_VERIFY(t->hasFocus());
    QVERIFY(t->accessibleDescription().startsWith(QStringLiteral("Alunni ordinati per nome.")));
    t->setCurrentCell(0, 1); // Ada, Componi
    QTest::keyClick(t, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(righe(t), (QStringList{"Ada", "Bruno", "Carla"}));
    QCOMPARE(t->horizontalHeader()->sortIndicatorSection(), 1);
    QCOMPARE(t->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(t->horizontalHeaderItem(1)->data(Qt::AccessibleTextRole).toString(),
             kComponi + QStringLiteral(", alunni ordinati dal più alto al più basso"));
    QVERIFY(t->accessibleDescription().startsWith(
        QStringLiteral("Alunni ordinati secondo «%1», dal più alto al più basso.").arg(kComponi)));
    // Again: the other way round; the cell follows Ada.
    QTest::keyClick(t, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(righe(t), (QStringList{"Bruno", "Ada", "Carla"}));
    QCOMPARE(t->currentRow(), 1);
    QCOMPARE(t->currentColumn(), 1);
    QCOMPARE(t->horizontalHeaderItem(1)->data(Qt::AccessibleTextRole).toString(),
             kComponi + QStringLiteral(", alunni ordinati dal più basso al più alto"));
    QVERIFY(!t->horizontalHeaderItem(0)->data(Qt::AccessibleTextRole).isValid());
    // Ada's exercises by her cells: Componi first, and the cell goes with it.
    QTest::keyClick(t, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(colonne(t), (QStringList{kComponi, kOrdine, QStringLiteral("Totale")}));
    QCOMPARE(t->currentRow(), 1);
    QCOMPARE(t->currentColumn(), 0);
    QCOMPARE(t->verticalHeaderItem(1)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Ada, esercizi ordinati dal più alto al più basso"));
    QVERIFY(t->accessibleDescription().startsWith(
        QStringLiteral("Esercizi ordinati secondo Ada, dal più alto al più basso.")));
    QVERIFY(!t->horizontalHeader()->isSortIndicatorShown());
    // Enter still opens the cell the sort brought along.
    QTest::keyClick(t, Qt::Key_Return);
    FormAndamento *a = f->findChild<FormAndamento *>();
    QVERIFY(a);
    QVERIFY(lettoDallArchivio(a));
    QCOMPARE(a->alunno().nome, QStringLiteral("Ada"));
    QCOMPARE(a->esercizio(), kComponi);
}

void tst_FormClasse::menuDellaCella()
{
    // The menu key on a cell offers what its headings do, with the keys, and the sentences
    // wrong of its exercise, which "Frasi sbagliate" also opens from the keyboard.
    FormClasse *f = apri();
    QTableWidget *t = f->griglia();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    t->setFocus();
    QTRY_VERIFY(t->hasFocus());
    t->setCurrentCell(1, 0); // Bruno, Ordine
    QTest::keyClick(t, Qt::Key_Menu);
    QMenu *m = f->menuCella();
    QTRY_VERIFY(m->isVisible());
    QStringList voci;
    for (QAction *a : m->actions())
        if (!a->isSeparator())
            voci << a->text().remove(u'&') + u'|' + a->shortcut().toString();
    QCOMPARE(voci, (QStringList{QStringLiteral("Apri l'andamento di Bruno in «%1»|Return").arg(kOrdine),
                                QStringLiteral("Ordina gli alunni secondo «%1»|Ctrl+O").arg(kOrdine),
                                QStringLiteral("Ordina gli esercizi secondo Bruno|Ctrl+Shift+O"),
                                QStringLiteral("Ordina gli alunni per nome|"),
                                QStringLiteral("Frasi sbagliate in «%1»|").arg(kOrdine)}));
    // Its underlined letter.
    QTest::keyClick(m, Qt::Key_F);
    QTRY_VERIFY(!m->isVisible());
    auto *d = f->findChild<QDialog *>(QStringLiteral("frasiSbagliateClasse"));
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Frasi sbagliate più spesso: %1").arg(kOrdine));
    d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Shift+F10 too; "per nome" turns the names' order round.
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    t->setFocus();
    QTRY_VERIFY(t->hasFocus());
    QTest::keyClick(t, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(m->isVisible());
    QTest::keyClick(m, Qt::Key_N);
    QTRY_VERIFY(!m->isVisible());
    QCOMPARE(righe(t), (QStringList{"Carla", "Bruno", "Ada"}));
    QVERIFY(t->accessibleDescription().startsWith(
        QStringLiteral("Alunni ordinati per nome, dalla Z alla A.")));

    // "Frasi sbagliate" by its key: the current column's exercise, told to a screen reader.
    t->setCurrentCell(0, 1);
    QCOMPARE(f->pulsanteFrasi()->accessibleDescription(), kComponi);
    f->activateWindow();
    QTRY_VERIFY(f->isActiveWindow());
    // The button clicks as it is drawn pressed, a moment later.
    QTest::keyClick(t, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(f->findChild<QDialog *>(QStringLiteral("frasiSbagliateClasse")));
    d = f->findChild<QDialog *>(QStringLiteral("frasiSbagliateClasse"));
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Frasi sbagliate più spesso: %1").arg(kComponi));
}

void tst_FormClasse::cellaApreAndamento()
{
    FormClasse *f = apri();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QTableWidget *t = f->griglia();
    const QRect cella = t->visualItemRect(t->item(1, 1));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cella.center());
    FormAndamento *a = f->findChild<FormAndamento *>();
    QVERIFY(a);
    QVERIFY(lettoDallArchivio(a));
    QCOMPARE(a->alunno().nome, QStringLiteral("Bruno"));
    QCOMPARE(a->periodo().dal, f->periodo().dal);
    QCOMPARE(a->periodo().al, f->periodo().al);
    // On the cell's exercise: its sessions and its sentences only.
    QCOMPARE(a->esercizio(), kComponi);
    QCOMPARE(a->sceltaEsercizio()->currentText(), kComponi);
    QCOMPARE(a->tabellaSessioni()->model()->rowCount(), 2);
    for (int r = 0; r < a->tabellaSessioni()->model()->rowCount(); ++r)
        QCOMPARE(a->tabellaSessioni()->model()->index(r, 0).data().toString(), kComponi);
    QCOMPARE(a->tabellaFrasi()->model()->rowCount(), 1);
    QCOMPARE(a->tabellaFrasi()->model()->index(0, 0).data().toString(), QStringLiteral("La mamma cucina"));
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f->findChild<FormAndamento *>());

    // Enter on the current cell.
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    t->setFocus();
    t->setCurrentCell(0, 0);
    QTest::keyClick(t, Qt::Key_Return);
    a = f->findChild<FormAndamento *>();
    QVERIFY(a);
    QVERIFY(lettoDallArchivio(a));
    QCOMPARE(a->alunno().nome, QStringLiteral("Ada"));
    QCOMPARE(a->esercizio(), kOrdine);
    QCOMPARE(a->tabellaFrasi()->model()->rowCount(), 2);
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The total: every exercise.
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    t->setFocus();
    t->setCurrentCell(0, 2);
    QTest::keyClick(t, Qt::Key_Enter);
    a = f->findChild<FormAndamento *>();
    QVERIFY(a);
    QVERIFY(lettoDallArchivio(a));
    QCOMPARE(a->esercizio(), QString());
    QCOMPARE(a->tabellaSessioni()->model()->rowCount(), 2);
}

void tst_FormClasse::frasiSbagliate()
{
    FormClasse *f = apri();
    QDialog *d = f->apriFrasiSbagliate(1);
    QVERIFY(d);
    auto *v = d->findChild<QTableView *>(QStringLiteral("frasi"));
    QVERIFY(v);
    const QAbstractItemModel *t = v->model();
    // Componi this week in 3A: "La mamma cucina" wrong twice of three; nothing else wrong.
    QTRY_COMPARE_WITH_TIMEOUT(t->rowCount(), 1, 30000);
    QCOMPARE(t->index(0, 0).data().toString(), QStringLiteral("La mamma cucina"));
    QCOMPARE(t->index(0, 1).data().toString(), QStringLiteral("2"));
    QCOMPARE(t->index(0, 2).data().toString(), QStringLiteral("3"));
    QVERIFY(!f->apriFrasiSbagliate(2)); // the total is no exercise
}

void tst_FormClasse::esportaCsv()
{
    QString nome;
    AmbienteAndamento ambiente;
    ambiente.scegliCsv = [&](QWidget *, const QString &, const QString &n) {
        nome = n;
        return m_dir->filePath(QStringLiteral("classe"));
    };
    FormClasse *f = apri(ambiente);
    const auto visti = rispondiAiMessaggi({QMessageBox::Ok});
    QVERIFY(f->esporta());
    QCOMPARE(nome, QStringLiteral("Andamento della classe 3A 2024-03-13.csv"));
    const std::optional<QByteArray> scritto =
        Testo::leggiFile(m_dir->filePath(QStringLiteral("classe.csv")));
    QVERIFY(scritto);
    QCOMPARE(*scritto, testoCsvClasse(f->tabella()));
    QVERIFY(scritto->contains("\r\nAda;3A;2;0,0;;4;75,0;in aumento;6;50,0;stabile\r\n"));
    QCOMPARE(visti.at(0)->icona, QMessageBox::Information);
}

void tst_FormClasse::foglioInPdf()
{
    FormClasse *f = apri();
    const FoglioClasse foglio(f->tabella(), f->classe(), f->periodo(), f->descrizionePeriodo(),
                              kOggi);
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(m_dir->filePath(QStringLiteral("classe.pdf")));
    QList<QStringList> pagine;
    QVERIFY(foglio.disponi(pdf, &pagine));
    QCOMPARE(pagine.size(), 1);
    const QStringList &p = pagine.first();
    QCOMPARE(p.at(0), QStringLiteral("Andamento della classe"));
    QCOMPARE(p.at(1), QStringLiteral("Classe 3A - Anno scolastico 2023/2024"));
    QCOMPARE(p.at(2), QStringLiteral("Ultima settimana: dal 07/03/2024 al 13/03/2024"));
    QCOMPARE(p.at(3), QStringLiteral("Stampato il 13/03/2024 alle 16:00"));
    QCOMPARE(p.at(4), FoglioClasse::legenda());
    QVERIFY(p.contains(QStringLiteral("Alunno | %1 | %2 | Totale").arg(kOrdine, kComponi)));
    QVERIFY(p.contains(QStringLiteral("Ada | 2 frasi\n0 % | 4 frasi\n75 % ▲ | 6 frasi\n50 % =")));
    QVERIFY(p.contains(QStringLiteral("Carla |  |  | non ha lavorato")));
    QCOMPARE(FoglioClasse::nomePdf(QStringLiteral("3A"), kOggi),
             QStringLiteral("Andamento della classe 3A 2024-03-13 16-00.pdf"));
    QVERIFY(Testo::leggiFile(pdf.outputFileName())->startsWith("%PDF"));
}

void tst_FormClasse::pulsanteSuAlunni()
{
    // On "Alunni": with the pupil chosen, their class comes first.
    StatoApplicazione stato(m_dir->filePath(QStringLiteral("prog")), m_dir->path() + u'/');
    auto *alunni = nuoviAlunni(stato);
    alunni->setAttribute(Qt::WA_DeleteOnClose);
    alunni->show();
    QVERIFY(alunni->pulsanteClasse()->isEnabled());
    QCOMPARE(alunni->pulsanteClasse()->text(), QStringLiteral("La classe"));
    alunni->elenco()->setCurrentRow(3); // Elena, 4B
    alunni->pulsanteClasse()->click();
    auto *f = alunni->findChild<FormClasse *>();
    QVERIFY(f);
    QCOMPARE(f->classe(), QStringLiteral("4B"));
}

void tst_FormClasse::postazioniInAttesa()
{
    // On the school's server, the turns another PC has not sent yet are missing: the view says
    // where they wait. On the PC's file there is nothing to wait for.
    if (ServerProva::motoreServer()) {
        const SguardoArchivio server(*m_archivio);
        QVERIFY(server.esegui(QStringLiteral("INSERT INTO postazioni(chiave, nome, in_attesa,"
                                             " aggiornato) VALUES(decode('%1', 'hex'), 'PC-LAB-3',"
                                             " 12, %2)")
                                  .arg(QString::fromLatin1(QUuid::createUuid().toRfc4122().toHex()))
                                  .arg(alle(3, 13, 10))));
    }
    FormClasse *f = apri();
    const QString nota = f->nota()->text();
    QCOMPARE(nota.contains(QStringLiteral("12 sul computer «PC-LAB-3» (ultimo collegamento il "
                                                 "13/03/2024 alle 10:00)")),
             ServerProva::motoreServer());
    QVERIFY(nota.startsWith(FoglioClasse::legenda()));
}

QTEST_MAIN(tst_FormClasse)
#include "tst_formclasse.moc"
