#pragma once
// The printed sheets' layout: from the top of the page down, paragraphs, charts and tables with
// their heading row again at the top of each page, turning the page when the next piece does not
// fit; every page ends with its number under the text, and with the total once it is known
// ("… – pagina 1 di 2"): a first layout that only counts the pages gives it. `pagine`, when given,
// receives the text drawn on each page, a line for each line of text and for each row of a table
// (its cells parted by " | "), and the footer when it has the total.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QGraphicsView;
class QPainter;
class QPrinter;

// An entry of a chart's legend: the marker of a line and its name, whole.
struct VoceLegenda {
    QImage segno;
    QString nome;
};

struct Colonna {
    QString titolo;
    double quota; // of the width
    bool numero;
};

class Impaginatore
{
  public:
    Impaginatore(QPainter &painter, QPrinter &printer, const QRectF &area, const QString &piede,
                 QList<QStringList> *pagine);

    // Lays the pages out without drawing them or turning the printer's page: `numero()` then
    // counts them. Before anything is laid out.
    void soloConta() { m_disegna = false; }
    int numero() const { return m_numero; }
    // The number of pages, for the footers.
    void impostaTotale(int totale) { m_totale = totale; }

    double larghezza() const { return m_area.width(); }
    double punti(double p) const;
    bool riuscito() const { return m_riuscito; }

    // Makes room for `altezza`, on a new page when this one has not enough left; false when the
    // page could not be turned.
    bool spazio(double altezza);
    void avanza(double altezza) { m_y += altezza; }

    // A paragraph across the width, wrapped, after `prima` points of space; `quadratino`, when
    // valid, is drawn before it, the size of a capital.
    void paragrafo(const QString &testo, const QFont &font, double prima = 0,
                   const QColor &quadratino = QColor());
    // The chart as its view shows it, across the width, as high as its shape asks.
    // `legenda`, when given, is drawn under it in two columns, each name whole beside its marker,
    // on the same page as the chart.
    void grafico(QGraphicsView *vista, const QList<VoceLegenda> &legenda = {});
    // A table with its heading row, again at the top of each new page; `sfondi`, when given,
    // the background of each row's cells (an invalid colour: none).
    void tabella(const QList<Colonna> &colonne, const QList<QStringList> &righe,
                 const QList<QList<QColor>> &sfondi = {});
    // The last page's number.
    void fine() { piede(); }

    static QFont arial(qreal punti, bool grassetto = false);

  private:
    double padding() const { return punti(2.5); }
    double altezzaRiga(const QList<Colonna> &colonne, const QStringList &celle,
                       const QFont &font) const;
    void disegnaRiga(const QList<Colonna> &colonne, const QStringList &celle, const QFont &font,
                     double altezza, const QColor &sfondo, const QList<QColor> &sfondiCelle = {});
    void piede();
    // The legend's rows laid out from `y`, drawn when `disegna`; their height.
    double righeLegenda(const QList<VoceLegenda> &legenda, double y, bool disegna);
    void scrivi(const QString &testo);

    QPainter &m_painter;
    QPrinter &m_printer;
    QRectF m_area;
    QString m_piede;
    QList<QStringList> *m_pagine;
    double m_y;
    int m_numero = 1;
    int m_totale = 0;
    bool m_disegna = true;
    bool m_riuscito = true;
};
