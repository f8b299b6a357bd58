#pragma once
// Printing the report: running text on as many pages as it needs, in the report box's font,
// with margins measured from the edges of the paper.

#include <QFont>
#include <QRectF>
#include <QStringList>

class QPrinter;
class QTextEdit;
class QWidget;

// The text rectangle of every page in device pixels, from margins in 1/1440 inch measured from
// the paper's edges (the printer draws from the paper's corner).
QRectF rettangoloTesto(const QPrinter &printer, int sinistro, int alto, int destro, int basso);

// Lays the text out on the printer's pages and prints it. `pagine`, when given, receives the
// lines printed on each page. False when the printer could not be opened.
bool stampaTesto(QPrinter &printer, const QString &testo, const QFont &font, int sinistro, int alto,
                 int destro, int basso, QList<QStringList> *pagine = nullptr);

// Prints the report box's text on the default printer. Without a printer, or when the job
// fails, the user is told and may save the report as a PDF file instead. The report is never
// changed.
bool StampaReport(QTextEdit *report, int sinistro, int alto, int destro, int basso);
