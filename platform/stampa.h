#pragma once
// Printing the report: running text on as many pages as it needs, in the report box's font,
// with margins measured from the edges of the paper.

#include <QDateTime>
#include <QFont>
#include <QRectF>
#include <QStringList>
#include <functional>

class QPainter;
class QPrinter;
class QTextEdit;
class QWidget;

// The text rectangle of every page in device pixels, from margins in 1/1440 inch measured from
// the paper's edges (the printer draws from the paper's corner).
QRectF rettangoloTesto(const QPrinter &printer, int sinistro, int alto, int destro, int basso);

// Lays the text out for the painter's device and draws it into `area` (device pixels) of as
// many pages as it needs; `nuovaPagina` turns the page. `pagine`, when given, receives the lines
// drawn on each page.
bool disegnaTesto(QPainter &painter, const std::function<bool()> &nuovaPagina, const QString &testo,
                  const QFont &font, const QRectF &area, QList<QStringList> *pagine = nullptr);

// Lays the text out on the printer's pages and prints it. `pagine`, when given, receives the
// lines printed on each page. False when the printer could not be opened.
bool stampaTesto(QPrinter &printer, const QString &testo, const QFont &font, int sinistro, int alto,
                 int destro, int basso, QList<QStringList> *pagine = nullptr);

// What saving a document as a PDF asks of the outside world, replaceable in tests. `scegliFile`
// gets the folder and the file name proposed and answers the path chosen, or an empty string
// when the user gave up; `adesso` tells the time. Left empty, the standard save dialog and the
// local clock are used.
struct AmbienteStampa {
    std::function<QString(QWidget *finestra, const QString &cartella, const QString &nome)>
        scegliFile;
    std::function<QDateTime()> adesso;

    QDateTime ora() const { return adesso ? adesso() : QDateTime::currentDateTime(); }
};

// What the printing path prints: the document lays itself out on the pages of the printer it is
// given, a real one or a PDF file.
class DocumentoStampa
{
  public:
    virtual ~DocumentoStampa() = default;
    // False when the printer could not be opened or a page could not be turned.
    virtual bool stampa(QPrinter &printer) const = 0;
};

// The sentences with which the printing path speaks of one kind of document.
struct TestiStampa {
    QString lavoro;        // the print job's name
    QString fallita;       // the print job failed
    QString domandaPdf;    // whether to save it as a PDF instead
    QString titoloDialogo; // the save dialog's title
    QString salvato;       // where the PDF went: %1 the file's name, %2 its folder
};

// The folder the PDF is first proposed in: the user's documents folder, or the home folder when
// there is none. The program's own folder is often not writable.
QString cartellaReportPdf();

// The text made fit for a file name on every system: each character that a file name may not
// hold on some system turned into a blank, the blanks folded, at most 80 characters.
QString testoPerNomeFile(const QString &testo);

// "Report <exercise> <yyyy-MM-dd HH-mm>.pdf": the exercise is the report's title line trimmed,
// made fit for a file name.
QString nomeReportPdf(const QString &testo, const QDateTime &quando);

// Prints the document on the default printer. Without a printer, or when the job fails, the user
// is asked whether to save it as a PDF file instead (`nomePdf` is proposed in the folder of
// cartellaReportPdf), and then told the file's name and folder, or that it could not be written.
bool stampaOPdf(QWidget *finestra, const DocumentoStampa &documento, const TestiStampa &testi,
                const QString &nomePdf, const AmbienteStampa &ambiente = {});

// Prints the report box's text on the default printer, or as a PDF through stampaOPdf. The
// report is never changed.
bool StampaReport(QTextEdit *report, int sinistro, int alto, int destro, int basso,
                  const AmbienteStampa &ambiente = {});
