#include "stampa.h"

#include "platform/messaggi.h"

#include <QAbstractTextDocumentLayout>
#include <QFileDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <cmath>

namespace {
double pollici(int twip) { return twip / 1440.0; }
} // namespace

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

bool stampaTesto(QPrinter &printer, const QString &testo, const QFont &font, int sinistro, int alto,
                 int destro, int basso, QList<QStringList> *pagine)
{
    printer.setFullPage(true);
    const QRectF area = rettangoloTesto(printer, sinistro, alto, destro, basso);
    if (area.width() <= 0 || area.height() <= 0)
        return false;

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&printer);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    QString semplice = testo;
    semplice.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    doc.setPlainText(semplice);
    // A finite page height makes the layout move every line that would cross a page edge onto
    // the next page: no line is cut, printed twice or lost.
    doc.setPageSize(area.size());
    const int numeroPagine = std::max(1, doc.pageCount());
    const double h = area.height();

    if (pagine) {
        pagine->clear();
        for (int i = 0; i < numeroPagine; ++i)
            pagine->append(QStringList());
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            const QTextLayout *layout = b.layout();
            const QPointF origine = doc.documentLayout()->blockBoundingRect(b).topLeft();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const double y = origine.y() + line.y();
                const int pagina = std::min(numeroPagine - 1, int(std::floor(y / h)));
                (*pagine)[pagina].append(b.text().mid(line.textStart(), line.textLength()));
            }
        }
    }

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int i = 0; i < numeroPagine; ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        painter.save();
        painter.translate(area.left(), area.top() - i * h);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = QRectF(0, i * h, area.width(), h);
        painter.setClipRect(ctx.clip);
        doc.documentLayout()->draw(&painter, ctx);
        painter.restore();
    }
    return painter.end();
}

bool StampaReport(QTextEdit *report, int sinistro, int alto, int destro, int basso)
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
    if (!Messaggi::domandaErrore(finestra, motivo + QStringLiteral("\r\nVuoi salvare il report "
                                                                   "come file PDF?")))
        return false;
    const QString file = QFileDialog::getSaveFileName(finestra, QStringLiteral("Salva il report"),
                                                      QStringLiteral("report.pdf"),
                                                      QStringLiteral("Documento PDF (*.pdf)"));
    if (file.isEmpty())
        return false;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                              ? file
                              : file + QStringLiteral(".pdf"));
    if (stampaTesto(pdf, testo, font, sinistro, alto, destro, basso))
        return true;
    Messaggi::errore(finestra,
                     QStringLiteral("Non è stato possibile salvare il file %1.").arg(file));
    return false;
}
