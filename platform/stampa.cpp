/*
 * Prints a text on paper or, when there is no printer or printing fails, offers to save it as a
 * PDF. StampaReport wraps the report's text in a document and passes it to stampaOPdf, which hands
 * that document a QPrinter for the printer or for the file. Both ways end in stampaTesto, which
 * works out the area inside the margins and lets disegnaTesto cut the pages, so the same code lays
 * out paper and PDF.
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
// 1440 twips make an inch: a margin of 720 is 0.5 inch, or 300 device pixels at 600 dpi.
double pollici(int twip) { return twip / 1440.0; }
} // namespace

// The right and bottom margins are taken off the far edges of the whole sheet, so the result fits
// a painter whose origin is the corner of the paper: stampaTesto sets full page for this. Margins
// wider than the sheet give a width or height of zero or less.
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

// The first page must already be open: nuovaPagina is called only between pages, and false from it
// stops the drawing. pagine may be null; otherwise it is emptied and receives one list of drawn
// lines for each page.
bool disegnaTesto(QPainter &painter, const std::function<bool()> &nuovaPagina, const QString &testo,
                  const QFont &font, const QRectF &area, QList<QStringList> *pagine)
{
    QTextDocument doc;
    // Set before the text is laid out, so that fonts are measured at the resolution of the device
    // and lines break where they will on the page.
    doc.documentLayout()->setPaintDevice(painter.device());
    doc.setDefaultFont(font);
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
    // Where the current page starts, measured down the one long column in which the document is
    // laid out.
    double cimaPagina = 0;
    bool paginaVuota = true;
    bool riuscito = true;
    for (QTextBlock b = doc.begin(); riuscito && b.isValid(); b = b.next()) {
        const QTextLayout *layout = b.layout();
        // Asking for the rectangle makes the document lay the block out, so the lines are counted
        // after it.
        const QPointF origine = doc.documentLayout()->blockBoundingRect(b).topLeft();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine riga = layout->lineAt(i);
            const double cima = origine.y() + riga.y();
            // With an area 100 high and lines of 30, the tops are 0, 30, 60 and 90: the fourth
            // would end at 120, so it opens a page and cimaPagina becomes 90. The very first line
            // skips the test, or one taller than the area would leave a blank page before it.
            if (!paginaVuota && cima + riga.height() - cimaPagina > h) {
                if (!nuovaPagina()) {
                    // The break leaves only this block's lines; the flag ends the outer loop and
                    // becomes the result.
                    riuscito = false;
                    break;
                }
                if (pagine)
                    pagine->append(QStringList());
                cimaPagina = cima;
            }
            paginaVuota = false;
            // draw() adds the line's own position within the block, so only the block's origin is
            // passed, moved up by the start of the page.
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
    // Full page puts the painter's origin at the corner of the paper, where the margins are
    // measured from; otherwise the printer's own margins would be added to them.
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
    // Ending the painter finishes the job, so its result is part of the success.
    return painter.end();
}

QString cartellaReportPdf()
{
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documenti.isEmpty() && QFileInfo(documenti).isDir())
        return documenti;
    return QDir::homePath();
}

QString testoPerNomeFile(const QString &testo)
{
    // Anything else that is not a letter or a digit, such as a slash, a colon or a quotation mark,
    // becomes a space.
    static const QString ammessi = QStringLiteral(" '-_.,()!&+");
    QString adatto = testo;
    for (QChar &c : adatto) {
        if (!c.isLetterOrNumber() && !ammessi.contains(c))
            c = u' ';
    }
    // "Prova: 1/2" comes out as "Prova 1 2", its doubled space reduced to one. The cut at 80
    // characters can fall just after a space, hence the last trim.
    return adatto.simplified().left(80).trimmed();
}

QString nomeReportPdf(const QString &testo, const QDateTime &quando)
{
    // Only the first line makes the title. Without a line break indexOf gives -1, and left(-1)
    // keeps the whole text.
    const QString titolo =
        testoPerNomeFile(testo.left(testo.indexOf(QRegularExpression(QStringLiteral("[\r\n]")))));
    QString nome = QStringLiteral("Report ");
    if (!titolo.isEmpty())
        nome += titolo + u' ';
    // Hours and minutes are joined by a hyphen because a colon is not allowed in file names
    // everywhere.
    return nome + quando.toString(QStringLiteral("yyyy-MM-dd HH-mm")) + QStringLiteral(".pdf");
}

// True when the document was printed or saved; false when the user declines the PDF, cancels the
// dialog or the saving fails. Only the last of these shows an error, since the other two are the
// user's own choice.
bool stampaOPdf(QWidget *finestra, const DocumentoStampa &documento, const TestiStampa &testi,
                const QString &nomePdf, const AmbienteStampa &ambiente)
{
    QString motivo;
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        printer.setDocName(testi.lavoro);
        if (documento.stampa(printer))
            return true;
        motivo = testi.fallita;
    } else {
        motivo = QStringLiteral("Non è installata nessuna stampante.");
    }

    if (!Messaggi::domanda(finestra, motivo + QStringLiteral("\r\n") + testi.domandaPdf))
        return false;
    const QString cartella = cartellaReportPdf();
    // A scegliFile supplied by the caller takes the place of the dialog and gets the same folder
    // and proposed name.
    const QString file = ambiente.scegliFile
                             ? ambiente.scegliFile(finestra, cartella, nomePdf)
                             : FinestraFile(finestra, FinestraSalva, testi.titoloDialogo, nomePdf,
                                            QStringLiteral("Documento PDF") + QChar(u'\0') +
                                                QStringLiteral("*.pdf") + QChar(u'\0'),
                                            cartella, QStringLiteral("pdf"));
    if (file.isEmpty())
        return false;
    // "prova.PDF" stays as it is, while "prova" becomes "prova.pdf" and "prova.txt" becomes
    // "prova.txt.pdf".
    const QFileInfo scritto(file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                                ? file
                                : file + QStringLiteral(".pdf"));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(scritto.filePath());
    // The title a PDF reader shows, as the print job would be named.
    pdf.setDocName(testi.lavoro);
    if (!documento.stampa(pdf)) {
        Messaggi::errore(finestra, QStringLiteral("Non è stato possibile salvare il file %1.")
                                       .arg(QDir::toNativeSeparators(scritto.filePath())));
        return false;
    }
    // Nothing else shows where the document went: the teacher is told the file and its folder.
    Messaggi::informazione(
        finestra,
        testi.salvato.arg(scritto.fileName(), QDir::toNativeSeparators(scritto.absolutePath())));
    return true;
}

namespace {

// The report box's text as running text, in its font, within the margins.
class TestoStampato : public DocumentoStampa
{
  public:
    TestoStampato(const QString &testo, const QFont &font, int sinistro, int alto, int destro,
                  int basso)
        : m_testo(testo), m_font(font), m_sinistro(sinistro), m_alto(alto), m_destro(destro),
          m_basso(basso)
    {}
    bool stampa(QPrinter &printer) const override
    {
        return stampaTesto(printer, m_testo, m_font, m_sinistro, m_alto, m_destro, m_basso);
    }

  private:
    QString m_testo;
    QFont m_font;
    int m_sinistro, m_alto, m_destro, m_basso;
};

} // namespace

bool StampaReport(QTextEdit *report, int sinistro, int alto, int destro, int basso,
                  const AmbienteStampa &ambiente)
{
    // Read once, so that the printed text and the title in the file name come from the same
    // content.
    const QString testo = report->toPlainText();
    const TestoStampato documento(testo, report->font(), sinistro, alto, destro, basso);
    // In the last text stampaOPdf puts the file's name for %1 and its folder for %2.
    const TestiStampa testi{
        QStringLiteral("Lessivo - report"), QStringLiteral("La stampa del report non è riuscita."),
        QStringLiteral("Vuoi salvare il report come file PDF?"), QStringLiteral("Salva il report"),
        QStringLiteral("Il report è stato salvato nel file PDF \"%1\" nella cartella \"%2\".")};
    return stampaOPdf(report->window(), documento, testi, nomeReportPdf(testo, ambiente.ora()),
                      ambiente);
}
