/*
 * Lays text out as a document and cuts it into pages line by line, both for paper and for PDF.
 * StampaReport reads the report's text and font once, then sends them through stampaTesto to the
 * default printer. If that fails or there is no printer, it asks the user and sends the same text
 * to a PDF printer. stampaTesto sets up the page and the painter, and disegnaTesto draws the
 * lines, calling back whenever it needs a new page.
 */
#include "stampa.h"

#include "platform/finestrafile.h"
#include "platform/messaggi.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace {
double pollici(int twip) { return twip / 1440.0; }
} // namespace

// Each margin is turned into inches and then into pixels: 720 at 600 dpi is 0.5 inch, or 300
// pixels. Left and top are positions, while right and bottom are taken off the paper's size, so
// margins larger than the paper give a zero or negative size, which stampaTesto rejects.
QRectF rettangoloTesto(const QPrinter &printer, int sinistro, int alto, int destro, int basso)
{
    const QRectF carta = printer.paperRect(QPrinter::DevicePixel);
    const double dpiX = printer.logicalDpiX();
    const double dpiY = printer.logicalDpiY();
    const double l = pollici(sinistro) * dpiX;
    const double t = pollici(alto) * dpiY;
    const double r = carta.width() - pollici(destro) * dpiX;
    const double b = carta.height() - pollici(basso) * dpiY;
    return QRectF(QPointF(l, t), QPointF(r, b));
}

// The caller has already begun the painter on the first page; `nuovaPagina` is called only between
// pages, and a false from it stops the drawing and becomes the result.
bool disegnaTesto(QPainter &painter, const std::function<bool()> &nuovaPagina, const QString &testo,
                  const QFont &font, const QRectF &area, QList<QStringList> *pagine)
{
    QTextDocument doc;
    // Fonts are measured at the resolution of the device being painted, so the line breaks and
    // heights computed here are those of the printed page rather than of the screen.
    doc.documentLayout()->setPaintDevice(painter.device());
    doc.setDefaultFont(font);
    // A text document has a margin of its own by default, which would be added to the margins
    // already taken out of `area`.
    doc.setDocumentMargin(0);
    doc.setTextWidth(area.width());
    QString semplice = testo;
    semplice.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    doc.setPlainText(semplice);

    // The pages are cut here, line by line, and each line is drawn on its own: a line that does
    // not fit whole above the bottom margin starts the next page, and no line is ever handed to
    // the device of a page it does not belong to (a clip would hide it on paper, but a PDF would
    // still hold it).
    if (pagine) {
        pagine->clear();
        pagine->append(QStringList());
    }
    painter.save();
    painter.setPen(Qt::black);
    const double h = area.height();
    // The document is one continuous column; this is the height in it at which the current page
    // begins, and it is subtracted from every line drawn.
    double cimaPagina = 0;
    bool paginaVuota = true;
    bool riuscito = true;
    for (QTextBlock b = doc.begin(); riuscito && b.isValid(); b = b.next()) {
        const QTextLayout *layout = b.layout();
        const QPointF origine = doc.documentLayout()->blockBoundingRect(b).topLeft();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine riga = layout->lineAt(i);
            const double cima = origine.y() + riga.y();
            // With a page height of 100 and lines of 30, three lines end at 90; the fourth would
            // end at 120, so it opens a page and `cimaPagina` becomes 90. The very first line
            // skips the test, so a line taller than the page is still drawn and no blank page
            // comes before it.
            if (!paginaVuota && cima + riga.height() - cimaPagina > h) {
                if (!nuovaPagina()) {
                    riuscito = false;
                    break;
                }
                if (pagine)
                    pagine->append(QStringList());
                cimaPagina = cima;
            }
            paginaVuota = false;
            // The line adds its own offset within the block when it draws, so only the block's
            // origin is passed.
            riga.draw(&painter,
                      QPointF(area.left() + origine.x(), area.top() + origine.y() - cimaPagina));
            if (pagine)
                pagine->last().append(b.text().mid(riga.textStart(), riga.textLength()));
        }
    }
    painter.restore();
    return riuscito;
}

bool stampaTesto(QPrinter &printer, const QString &testo, const QFont &font, int sinistro, int alto,
                 int destro, int basso, QList<QStringList> *pagine)
{
    // Puts the painter's origin at the paper's corner, where the margins are measured from;
    // otherwise the printer's own margins would be added to them.
    printer.setFullPage(true);
    const QRectF area = rettangoloTesto(printer, sinistro, alto, destro, basso);
    if (area.width() <= 0 || area.height() <= 0)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    if (!disegnaTesto(
            painter, [&printer] { return printer.newPage(); }, testo, font, area, pagine))
        return false;
    // Ending the painter closes the job, so a failure at that point also counts as a failed print.
    return painter.end();
}

QString cartellaReportPdf()
{
    // The system may name a documents folder that does not exist, hence the check before it is
    // offered.
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documenti.isEmpty() && QFileInfo(documenti).isDir())
        return documenti;
    return QDir::homePath();
}

// Only the first line of the text is used, or all of it when it has no line break. "Rossi: prova
// 1/2" becomes "Rossi prova 1 2": characters not allowed, the slash among them, turn into spaces,
// and runs of spaces shrink to one.
QString nomeReportPdf(const QString &testo, const QDateTime &quando)
{
    static const QString ammessi = QStringLiteral(" '-_.,()!&+");
    QString titolo = testo.left(testo.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))));
    for (QChar &c : titolo) {
        if (!c.isLetterOrNumber() && !ammessi.contains(c))
            c = u' ';
    }
    // The cut at 80 characters can fall just after a space, so the title is trimmed again; an
    // empty title leaves just "Report " and the time.
    titolo = titolo.simplified().left(80).trimmed();
    QString nome = QStringLiteral("Report ");
    if (!titolo.isEmpty())
        nome += titolo + u' ';
    return nome + quando.toString(QStringLiteral("yyyy-MM-dd HH-mm")) + QStringLiteral(".pdf");
}

// True when the report was printed or saved; false when the user declines, cancels the file
// choice, or the PDF cannot be written. The functions in `ambiente` replace the clock and the file
// dialog when they are set.
bool StampaReport(QTextEdit *report, int sinistro, int alto, int destro, int basso,
                  const AmbienteStampa &ambiente)
{
    const QString testo = report->toPlainText();
    const QFont font = report->font();
    QString motivo;
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        printer.setDocName(QStringLiteral("Lessivo - report"));
        if (stampaTesto(printer, testo, font, sinistro, alto, destro, basso))
            return true;
        motivo = QStringLiteral("La stampa del report non è riuscita.");
    } else {
        motivo = QStringLiteral("Non è installata nessuna stampante.");
    }

    QWidget *finestra = report->window();
    if (!Messaggi::domanda(finestra, motivo + QStringLiteral("\r\nVuoi salvare il report come "
                                                             "file PDF?")))
        return false;
    const QDateTime quando = ambiente.adesso ? ambiente.adesso() : QDateTime::currentDateTime();
    const QString cartella = cartellaReportPdf();
    const QString nome = nomeReportPdf(testo, quando);
    const QString file =
        ambiente.scegliFile
            ? ambiente.scegliFile(finestra, cartella, nome)
            : FinestraFile(finestra, FinestraSalva, QStringLiteral("Salva il report"), nome,
                           QStringLiteral("Documento PDF") + QChar(u'\0') +
                               QStringLiteral("*.pdf") + QChar(u'\0'),
                           cartella, QStringLiteral("pdf"));
    if (file.isEmpty())
        return false;
    // The extension is added only if missing in either case: "a.PDF" stays as it is, "a" becomes
    // "a.pdf".
    const QFileInfo scritto(file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                                ? file
                                : file + QStringLiteral(".pdf"));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(scritto.filePath());
    if (!stampaTesto(pdf, testo, font, sinistro, alto, destro, basso)) {
        Messaggi::errore(finestra, QStringLiteral("Non è stato possibile salvare il file %1.")
                                       .arg(QDir::toNativeSeparators(scritto.filePath())));
        return false;
    }
    // Nothing else shows where the report went: the teacher is told the file and its folder.
    Messaggi::informazione(
        finestra, QStringLiteral("Il report è stato salvato nel file PDF \"%1\" nella "
                                 "cartella \"%2\".")
                      .arg(scritto.fileName(), QDir::toNativeSeparators(scritto.absolutePath())));
    return true;
}
