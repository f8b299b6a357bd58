// Prints a report of 5,000 lines to PDF with the report's margins: target under 1 s.
// Usage: bench_stampa [output.pdf]

#include "platform/stampa.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Deleted with its contents when main returns, so the default report.pdf is lost; pass a path
    // to keep the PDF.
    QTemporaryDir dir;
    const QString file =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("report.pdf"));
    QString testo = QStringLiteral("      COMPONI SOGGETTO E PREDICATO \r\n");
    // Multiples of 7 take the short error line, 714 of the 5000; each line brings its own leading
    // break, so a blank line follows the heading.
    for (int i = 1; i <= 5000; ++i)
        testo += i % 7 ? QStringLiteral("\r\nLa mamma di Sofia stira le camicie del papà %1").arg(i)
                       : QStringLiteral("\r\n    *** Errore ");
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);

    // Started once the text and font exist: printer setup counts, building the string does not.
    QElapsedTimer t;
    t.start();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QList<QStringList> pagine;
    const bool ok = stampaTesto(printer, testo, font, 1440, 1440, 1440, 1440, &pagine);
    const qint64 ms = t.elapsed();
    std::printf("5000 righe, %lld pagine, %lld ms: %s\n", qlonglong(pagine.size()), qlonglong(ms),
                ok && ms < 1000 ? "OK" : "FUORI OBIETTIVO");
    // A failed print exits 1 however quick it was; 999 ms passes, 1000 does not.
    return ok && ms < 1000 ? 0 : 1;
}
