/*
 * Draws a plain frame of `m_bordo` pixels around a chosen widget, moved by SistemaShape() and
 * filled by paintEvent().
 */
#include "cornicescansione.h"

#include <QPainter>

CorniceScansione::CorniceScansione(const QString &nome, int bordo, QWidget *parent)
    : QWidget(parent), m_bordo(bordo)
{
    setObjectName(nome);
    setAccessibleName(QStringLiteral("evidenziazione"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void CorniceScansione::setColore(const QColor &c)
{
    if (c == m_colore)
        return;
    m_colore = c;
    update();
}

void CorniceScansione::SistemaShape(const QWidget *scelta)
{
    if (!scelta)
        return;
    // geometry() is relative to the choice's parent, so the frame must share that parent to land
    // around it.
    const QRect g = scelta->geometry();
    setGeometry(g.adjusted(-m_bordo, -m_bordo, m_bordo, m_bordo));
    raise();
}

void CorniceScansione::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(QRect(r.left(), r.top(), r.width(), m_bordo), m_colore);
    // QRect::bottom() is the last row inside: with height 50 and border 4, the strip starts at 49
    // - 4 + 1 = 46 and fills rows 46 to 49.
    p.fillRect(QRect(r.left(), r.bottom() - m_bordo + 1, r.width(), m_bordo), m_colore);
    p.fillRect(QRect(r.left(), r.top(), m_bordo, r.height()), m_colore);
    p.fillRect(QRect(r.right() - m_bordo + 1, r.top(), m_bordo, r.height()), m_colore);
}
