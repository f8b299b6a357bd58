#include "evidenziatore.h"

#include "platform/colori.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace {
// Fills the ring between `r` and `r` shrunk by `spessore` on every side.
void anello(QPainter &p, const QRect &r, int spessore, const QColor &c)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), spessore), c);
    p.fillRect(QRect(r.left(), r.bottom() - spessore + 1, r.width(), spessore), c);
    p.fillRect(QRect(r.left(), r.top(), spessore, r.height()), c);
    p.fillRect(QRect(r.right() - spessore + 1, r.top(), spessore, r.height()), c);
}
} // namespace

Evidenziatore::Evidenziatore(const QString &nome, int bordo, QWidget *parent)
    : QWidget(parent), m_bordo(bordo)
{
    setObjectName(nome);
    setAccessibleName(QStringLiteral("evidenziazione"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Evidenziatore::setColore(const QColor &c)
{
    if (c == m_colore)
        return;
    m_colore = c;
    update();
}

void Evidenziatore::SistemaShape(const QWidget *scelta)
{
    if (!scelta)
        return;
    const QRect g = scelta->geometry();
    setGeometry(g.adjusted(-m_bordo, -m_bordo, m_bordo, m_bordo));
    raise();
}

void Evidenziatore::SistemaShape(const QList<QWidget *> &scelte)
{
    QRect g;
    for (const QWidget *w : scelte)
        if (w)
            g = g.united(w->geometry());
    if (g.isNull())
        return;
    setGeometry(g.adjusted(-m_bordo, -m_bordo, m_bordo, m_bordo));
    raise();
    sistemaCartello();
}

void Evidenziatore::mostraUscita(bool uscita)
{
    m_uscita = uscita;
    if (uscita && !m_cartello) {
        m_cartello = new QLabel(QStringLiteral("esci dal gruppo"), parentWidget());
        m_cartello->setObjectName(objectName() + QStringLiteral("Uscita"));
        m_cartello->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_cartello->setAlignment(Qt::AlignCenter);
        QFont carattere = m_cartello->font();
        carattere.setPointSizeF(12);
        carattere.setBold(true);
        m_cartello->setFont(carattere);
    }
    sistemaCartello();
}

void Evidenziatore::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    sistemaCartello();
}

void Evidenziatore::sistemaCartello()
{
    if (!m_cartello)
        return;
    const bool visibile = m_uscita && !isHidden();
    m_cartello->setVisible(visibile);
    if (!visibile)
        return;
    const QColor testo = Colori::contrasto(m_colore);
    m_cartello->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 2px "
                                             "solid %2; padding: 1px 8px; }")
                                  .arg(m_colore.name(), testo.name()));
    m_cartello->adjustSize();
    // Across the top edge at its right end, within the screen.
    const QSize t = m_cartello->size();
    const QRect g = geometry();
    const int x = std::max(0, g.right() - t.width() - 2 * m_bordo);
    const int y = std::max(0, g.top() - t.height() / 2);
    m_cartello->move(x, y);
    m_cartello->raise();
}

int Evidenziatore::contorno() const
{
    // Two pixels on each edge where the border is wide enough to keep a band of colour between
    // them; one on a thin border; none on a border too thin to hold both.
    if (m_bordo >= 6)
        return 2;
    return m_bordo >= 3 ? 1 : 0;
}

void Evidenziatore::paintEvent(QPaintEvent *)
{
    // The teacher's colour alone vanishes on a background like it (white on a pale screen, black
    // on a dark one): a thin edge in the contrasting colour outside and inside keeps the band
    // visible whatever the colour.
    QPainter p(this);
    const QRect r = rect();
    const int linea = contorno();
    anello(p, r, m_bordo, Colori::contrasto(m_colore));
    anello(p, r.adjusted(linea, linea, -linea, -linea), m_bordo - 2 * linea, m_colore);
}
