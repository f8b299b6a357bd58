/*
 * Checks that text is laid out and printed within margins given in twips, and what happens when
 * there is no printer. The layout tests print to PDF files in a temporary directory and compare
 * the lines reported for each page with the text and with the pages counted in the file. The last
 * two tests drive the dialogs that offer a PDF instead, with answers queued before the blocking
 * call.
 */
#include "helpers/dialoghi.h"
#include "scoring/stampa.h"

#include <QFileDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {
// Counts page objects in the raw PDF. The lookahead leaves out the "/Type /Pages" tree nodes, and
// Latin-1 turns each byte into one character, so binary data does no harm. A file that can't be
// opened gives -1, which no expected count matches.
int pagineNelPdf(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(f.readAll()).count(pagina));
}

// Yields righe + 2 lines: the heading, an empty line, then the numbered ones, with no line break
// at the end. report(3) has 5 lines.
QString report(int righe)
{
    QString t = QStringLiteral("      COMPONI SOGGETTO E PREDICATO \r\n");
    for (int i = 1; i <= righe; ++i)
        t += QStringLiteral("\r\nriga %1 del report").arg(i);
    return t;
}

QFont carattere()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(12);
    return f;
}
} // namespace

class tst_Stampa : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, even a failed one.
    void cleanup() { annullaRisposte(); }
    void margini();
    void unaPagina();
    void piuPagine_data();
    void piuPagine();
    void senzaStampanteNo();
    void senzaStampanteSalvaPdf();

  private:
    QTemporaryDir m_dir;
};

void tst_Stampa::margini()
{
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(m_dir.filePath(QStringLiteral("m.pdf")));
    p.setPageSize(QPageSize(QPageSize::A4));
    // Puts the origin at the corner of the paper rather than of the printable area, so the
    // rectangle can be measured against paperRect.
    p.setFullPage(true);
    const QRectF r = rettangoloTesto(p, 1440, 1440, 1440, 1440);
    const double dpi = p.resolution();
    const QRectF carta = p.paperRect(QPrinter::DevicePixel);
    // One inch from every edge of the paper.
    QCOMPARE(r.left(), dpi);
    QCOMPARE(r.top(), dpi);
    QCOMPARE(carta.width() - r.right(), dpi);
    QCOMPARE(carta.height() - r.bottom(), dpi);
    // The left margin is the first argument: 720 / 1440 is half an inch. The four values differ,
    // so taking another one for it would show.
    QCOMPARE(rettangoloTesto(p, 720, 2880, 0, 1440).left(), dpi / 2);
}

void tst_Stampa::unaPagina()
{
    const QString file = m_dir.filePath(QStringLiteral("uno.pdf"));
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(file);
    QList<QStringList> pagine;
    QVERIFY(stampaTesto(p, QStringLiteral("      COMPONI SOGGETTO E PREDICATO \r\n"), carattere(),
                        1440, 1440, 1440, 1440, &pagine));
    QCOMPARE(pagine.size(), 1);
    // The spaces at both ends of the line are kept; only the line break is gone.
    QCOMPARE(pagine.at(0).first(), QStringLiteral("      COMPONI SOGGETTO E PREDICATO "));
    QCOMPARE(pagineNelPdf(file), 1);
}

void tst_Stampa::piuPagine_data()
{
    QTest::addColumn<int>("righe");
    QTest::addRow("120") << 120;
    QTest::addRow("400") << 400;
}

void tst_Stampa::piuPagine()
{
    QFETCH(int, righe);
    const QString file = m_dir.filePath(QStringLiteral("molte.pdf"));
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(file);
    QList<QStringList> pagine;
    const QString testo = report(righe);
    QVERIFY(stampaTesto(p, testo, carattere(), 1440, 1440, 1440, 1440, &pagine));
    QVERIFY(pagine.size() > 1);
    QCOMPARE(pagineNelPdf(file), int(pagine.size()));
    // Every line once, in order, across the page breaks.
    QStringList tutte;
    for (const QStringList &pg : pagine) {
        QVERIFY(!pg.isEmpty());
        tutte += pg;
    }
    // The reported lines carry no line breaks, and the empty second line counts as a line too.
    QString atteso = testo;
    atteso.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(tutte, atteso.split(u'\n'));
}

void tst_Stampa::senzaStampanteNo()
{
    // The question about a PDF is reached only without a default printer.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a printer");
    QTextEdit box;
    box.setPlainText(report(3));
    // Must be set up before StampaReport, which does not return until the message is answered.
    auto visto = rispondiAlMessaggio(QMessageBox::No);
    QVERIFY(!StampaReport(&box, 1440, 1440, 1440, 1440));
    QVERIFY(visto->visto);
    QCOMPARE(visto->titolo, QStringLiteral("Lessivo"));
    QVERIFY(visto->testo.contains(QStringLiteral("PDF")));
    QCOMPARE(box.toPlainText(), report(3).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void tst_Stampa::senzaStampanteSalvaPdf()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a printer");
    QTextEdit box;
    box.setPlainText(report(100));
    const QString file = m_dir.filePath(QStringLiteral("salvato"));
    // The handlers are nested in the order the dialogs appear. The one for the file dialog is
    // registered before Yes is clicked, since that click lets StampaReport go on to open it. An
    // unexpected window is closed so that it can't block the test.
    quandoAppareDialogo([file](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box) {
            w->close();
            return;
        }
        quandoAppareDialogo([file](QWidget *d) {
            if (auto *fd = qobject_cast<QFileDialog *>(d)) {
                scegliNelDialogo(fd, file);
            } else {
                d->close();
            }
        });
        box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(StampaReport(&box, 1440, 1440, 1440, 1440));
    // The name was chosen without a suffix, so ".pdf" must have been added. A missing file gives
    // -1 and fails here too.
    QVERIFY(pagineNelPdf(file + QStringLiteral(".pdf")) > 1);
}

QTEST_MAIN(tst_Stampa)
#include "tst_stampa.moc"
