/*
 * Lays printed pages out with one vertical cursor, m_y, that only moves down until a page is
 * turned. Each paragraph, chart or table row measures itself with the printer's metrics, asks
 * spazio() for that height, draws at m_y, advances it and hands its text to scrivi(). With
 * m_disegna off the same path runs without painting, so a counting run breaks pages where the
 * drawing run does. The caller passes the counted numero() to impostaTotale() before drawing, and
 * calls fine() last, since spazio() writes a footer only when it leaves a page.
 */
#include "impaginatore.h"

#include <QFontMetricsF>
#include <QGraphicsView>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

Impaginatore::Impaginatore(QPainter &painter, QPrinter &printer, const QRectF &area,
                           const QString &piede, QList<QStringList> *pagine)
    : m_painter(painter), m_printer(printer), m_area(area), m_piede(piede), m_pagine(pagine),
      m_y(area.top())
{
    // The list starts with one empty page because scrivi() appends to last(), which needs an
    // element to exist.
    if (m_pagine) {
        m_pagine->clear();
        m_pagine->append(QStringList());
    }
}

QFont Impaginatore::arial(qreal punti, bool grassetto)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

// A point is 1/72 inch: at 300 dpi, 8 points give 8 * 300 / 72 = 33.3 device units. The vertical
// resolution serves horizontal gaps too.
double Impaginatore::punti(double p) const { return p * m_printer.logicalDpiY() / 72.0; }

bool Impaginatore::spazio(double altezza)
{
    // A failed page turn is final: every later piece is refused, and the caller learns of it from
    // riuscito().
    if (!m_riuscito)
        return false;
    // At the top of a page any height is accepted, even one taller than the page, because turning
    // again would only leave a blank sheet. The exact comparison works because m_y is assigned
    // from the same top().
    if (m_y + altezza <= m_area.bottom() || m_y == m_area.top())
        return true;
    // The footer comes before the turn, while the painter and m_numero still belong to the page
    // being left.
    piede();
    if (m_disegna && !m_printer.newPage())
        return m_riuscito = false;
    ++m_numero;
    if (m_pagine)
        m_pagine->append(QStringList());
    m_y = m_area.top();
    return true;
}

void Impaginatore::paragrafo(const QString &testo, const QFont &font, double prima,
                             const QColor &quadratino)
{
    // Metrics are taken for the printer, not the screen, so that the wrapping measured here is the
    // wrapping drawn.
    const QFontMetricsF m(font, &m_printer);
    const double rientro = quadratino.isValid() ? m.height() * 1.2 : 0;
    const QRectF misura =
        m.boundingRect(QRectF(0, 0, larghezza() - rientro, 1e9), Qt::TextWordWrap, testo);
    if (!spazio(punti(prima) + misura.height()))
        return;
    // The space before is dropped at the top of a page, though the request above always counted
    // it.
    if (m_y > m_area.top())
        m_y += punti(prima);
    if (quadratino.isValid() && m_disegna) {
        // The square stands on the first line's baseline: with an ascent of 40 and capitals 30
        // high it covers 10 to 40 below the line's top.
        const double lato = m.capHeight();
        m_painter.fillRect(QRectF(m_area.left(), m_y + m.ascent() - lato, lato, lato), quadratino);
    }
    if (m_disegna) {
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(m_area.left() + rientro, m_y, misura.width(), misura.height()),
                           Qt::TextWordWrap, testo);
    }
    m_y += misura.height();
    scrivi(testo);
}

void Impaginatore::grafico(QGraphicsView *vista, const QList<VoceLegenda> &legenda)
{
    // An empty viewport has no shape to follow, and its zero width would be a divisor below.
    const QSize dimensione = vista->viewport()->size();
    if (dimensione.isEmpty())
        return;
    // A 600 by 300 view on a width of 1000 becomes 500 high.
    const double altezza = larghezza() * dimensione.height() / dimensione.width();
    // The legend is measured before room is asked, so that it can't be parted from its chart. Its
    // height doesn't depend on y, hence the 0.
    const double sotto = legenda.isEmpty() ? 0 : punti(4) + righeLegenda(legenda, 0, false);
    if (!spazio(punti(8) + altezza + sotto))
        return;
    if (m_y > m_area.top())
        m_y += punti(8);
    if (m_disegna)
        vista->render(&m_painter, QRectF(m_area.left(), m_y, larghezza(), altezza), QRect(),
                      Qt::KeepAspectRatio);
    m_y += altezza;
    // A chart's view is named by its title.
    scrivi(QStringLiteral("[%1]").arg(vista->accessibleName()));
    if (legenda.isEmpty())
        return;
    m_y += punti(4);
    m_y += righeLegenda(legenda, m_y, m_disegna);
    QStringList nomi;
    for (const VoceLegenda &v : legenda)
        nomi << v.nome;
    scrivi(QStringLiteral("Legenda: %1").arg(nomi.join(QStringLiteral("; "))));
}

double Impaginatore::righeLegenda(const QList<VoceLegenda> &legenda, double y, bool disegna)
{
    const QFont font = arial(9);
    const QFontMetricsF m(font, &m_printer);
    const double lato = m.height() * 0.9;
    const double spazioTra = punti(12);
    // The gap is taken off before halving: a width of 1000 with a gap of 20 gives columns of 490,
    // the second starting at 510.
    const double colonna = (larghezza() - spazioTra) / 2;
    const double testo = colonna - lato - punti(4);
    double alto = 0;
    for (int i = 0; i < legenda.size(); i += 2) {
        double riga = 0;
        // With three entries the second row holds only the third, in the left column.
        for (int j = i; j < std::min(i + 2, int(legenda.size())); ++j) {
            const VoceLegenda &v = legenda.at(j);
            const QRectF misura =
                m.boundingRect(QRectF(0, 0, testo, 1e9), Qt::TextWordWrap, v.nome);
            // The row height is settled before the drawing is skipped, so the measuring call and
            // the drawing call return the same total.
            riga = std::max({riga, misura.height(), lato});
            if (!disegna)
                continue;
            const double x = m_area.left() + (j - i) * (colonna + spazioTra);
            const double cima = y + alto;
            m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
            m_painter.drawImage(QRectF(x, cima + (m.height() - lato) / 2, lato, lato), v.segno);
            m_painter.setFont(font);
            m_painter.setPen(Qt::black);
            m_painter.drawText(QRectF(x + lato + punti(4), cima, testo, misura.height()),
                               Qt::TextWordWrap, v.nome);
        }
        alto += riga + punti(2);
    }
    return alto;
}

void Impaginatore::tabella(const QList<Colonna> &colonne, const QList<QStringList> &righe,
                           const QList<QList<QColor>> &sfondi)
{
    const QFont normale = arial(9);
    const QFont grassetto = arial(9, true);
    QStringList titoli;
    for (const Colonna &c : colonne)
        titoli << c.titolo;
    const double intestazione = altezzaRiga(colonne, titoli, grassetto);
    bool conIntestazione = false;
    for (int i = 0; i < righe.size(); ++i) {
        const QStringList &r = righe.at(i);
        const double h = altezzaRiga(colonne, r, normale);
        const double prima = m_y;
        // The first row asks for room together with the heading, which therefore never stands
        // alone at the foot of a page.
        if (!spazio(h + (conIntestazione ? 0 : intestazione)))
            return;
        // A new page, or the first row: the heading first.
        if (!conIntestazione || m_y < prima) {
            disegnaRiga(colonne, titoli, grassetto, intestazione, QColor(0xe6, 0xe6, 0xe6));
            conIntestazione = true;
        }
        disegnaRiga(colonne, r, normale, h, QColor(), sfondi.value(i));
    }
}

double Impaginatore::altezzaRiga(const QList<Colonna> &colonne, const QStringList &celle,
                                 const QFont &font) const
{
    const QFontMetricsF m(font, &m_printer);
    double h = m.height();
    for (int i = 0; i < colonne.size(); ++i) {
        // This must stay the inner width disegnaRiga() draws in, or the lines would wrap
        // differently from the height reserved. With a width of 1000, a share of 0.3 and padding
        // of 10, text wraps at 280.
        const double w = larghezza() * colonne.at(i).quota - 2 * padding();
        // A row with fewer cells than columns reads as empty cells, and the height never falls
        // below one line.
        h = std::max(
            h, m.boundingRect(QRectF(0, 0, w, 1e9), Qt::TextWordWrap, celle.value(i)).height());
    }
    return h + 2 * padding();
}

void Impaginatore::disegnaRiga(const QList<Colonna> &colonne, const QStringList &celle,
                               const QFont &font, double altezza, const QColor &sfondo,
                               const QList<QColor> &sfondiCelle)
{
    if (!m_disegna) {
        m_y += altezza;
        scrivi(celle.join(QStringLiteral(" | ")));
        return;
    }
    const QRectF riga(m_area.left(), m_y, larghezza(), altezza);
    // Backgrounds go first, the row's and then the cells', so that lines and text stay on top.
    if (sfondo.isValid())
        m_painter.fillRect(riga, sfondo);
    double x = m_area.left();
    for (int i = 0; i < colonne.size(); ++i) {
        const double w = larghezza() * colonne.at(i).quota;
        if (sfondiCelle.value(i).isValid())
            m_painter.fillRect(QRectF(x, m_y, w, altezza), sfondiCelle.at(i));
        x += w;
    }
    m_painter.setFont(font);
    m_painter.setPen(QPen(QColor(0x99, 0x99, 0x99), punti(0.5)));
    m_painter.drawLine(riga.bottomLeft(), riga.bottomRight());
    // Only a row with its own background, the heading, gets a top line; other rows lie under the
    // bottom line of the row above.
    if (sfondo.isValid())
        m_painter.drawLine(riga.topLeft(), riga.topRight());
    m_painter.setPen(Qt::black);
    x = m_area.left();
    for (int i = 0; i < colonne.size(); ++i) {
        const double w = larghezza() * colonne.at(i).quota;
        const QRectF dentro(x + padding(), m_y + padding(), w - 2 * padding(),
                            altezza - 2 * padding());
        m_painter.drawText(dentro,
                           Qt::TextWordWrap | Qt::AlignTop |
                               (colonne.at(i).numero ? Qt::AlignRight : Qt::AlignLeft),
                           celle.value(i));
        x += w;
    }
    m_y += altezza;
    scrivi(celle.join(QStringLiteral(" | ")));
}

void Impaginatore::piede()
{
    const QString testo =
        m_totale > 0
            ? QStringLiteral("%1 – pagina %2 di %3").arg(m_piede).arg(m_numero).arg(m_totale)
            : QStringLiteral("%1 - pagina %2").arg(m_piede).arg(m_numero);
    if (m_totale > 0)
        scrivi(testo);
    if (!m_disegna)
        return;
    const QFont font = arial(8);
    const QFontMetricsF m(font, &m_printer);
    m_painter.setFont(font);
    m_painter.setPen(QColor(0x55, 0x55, 0x55));
    // The footer lies below the text area, one footer line down and one line high, so the margin
    // under the area must hold two such lines.
    const QRectF sotto(m_area.left(), m_area.bottom() + m.height(), larghezza(), m.height());
    m_painter.drawText(sotto, Qt::AlignHCenter | Qt::AlignTop, testo);
}

void Impaginatore::scrivi(const QString &testo)
{
    if (m_pagine)
        m_pagine->last().append(testo);
}
