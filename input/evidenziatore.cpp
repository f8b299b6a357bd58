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

// Fills the ring between `r` and `r` shrunk by `spessore` with dashes of `lunghezza` pixels and
// gaps of `vuoto` between them.
void anelloTratteggiato(QPainter &p, const QRect &r, int spessore, int lunghezza, int vuoto,
                        const QColor &c)
{
    if (spessore <= 0 || lunghezza <= 0)
        return;
    const int passo = lunghezza + std::max(1, vuoto);
    // Along each side the dashes start at its corner, so that every corner shows a dash.
    for (int x = r.left(); x <= r.right(); x += passo) {
        const int w = std::min(lunghezza, r.right() - x + 1);
        p.fillRect(QRect(x, r.top(), w, spessore), c);
        p.fillRect(
            QRect(r.right() - (x - r.left()) - w + 1, r.bottom() - spessore + 1, w, spessore), c);
    }
    for (int y = r.top(); y <= r.bottom(); y += passo) {
        const int h = std::min(lunghezza, r.bottom() - y + 1);
        p.fillRect(QRect(r.right() - spessore + 1, y, spessore, h), c);
        p.fillRect(QRect(r.left(), r.bottom() - (y - r.top()) - h + 1, spessore, h), c);
    }
}

// The tint behind a group: the highlight colour, half see-through, so that the screen's own
// colour shows through it between the choices.
class Tinta : public QWidget
{
  public:
    explicit Tinta(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("tintaGruppo"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }
    void setColore(const QColor &c)
    {
        m_colore = c;
        m_colore.setAlpha(kOpacita);
        update();
    }
    static constexpr int kOpacita = 170;

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_colore);
    }

  private:
    QColor m_colore;
};
} // namespace

Evidenziatore::Evidenziatore(const QString &nome, int bordo, QWidget *parent)
    : QWidget(parent), m_bordoBase(bordo), m_bordo(bordo)
{
    setObjectName(nome);
    setAccessibleName(QStringLiteral("evidenziazione"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Evidenziatore::setColore(const QColor &c)
{
    if (auto *t = static_cast<Tinta *>(m_tinta.data()))
        t->setColore(c);
    if (c == m_colore)
        return;
    m_colore = c;
    update();
    sistemaCartello();
}

void Evidenziatore::impostaSpessore(int livello)
{
    const int bordo = m_bordoBase + kPassoSpessore * std::max(0, livello);
    if (bordo == m_bordo)
        return;
    // The frame keeps standing round the same choice: its edges move out by the width added.
    const int d = bordo - m_bordo;
    m_bordo = bordo;
    QRect g = geometry().adjusted(-d, -d, d, d);
    if (m_tinta && parentWidget())
        g = g.intersected(parentWidget()->rect());
    setGeometry(g);
    update();
    sistemaCartello();
}

void Evidenziatore::impostaGruppo(bool tinta)
{
    m_gruppo = true;
    if (tinta && !m_tinta) {
        auto *t = new Tinta(parentWidget());
        t->setColore(m_colore);
        t->setVisible(isVisibleTo(parentWidget()));
        m_tinta = t;
        // Round the same choices, the margin further out.
        const int d = kMargineTinta;
        QRect g = geometry().adjusted(-d, -d, d, d);
        if (parentWidget())
            g = g.intersected(parentWidget()->rect());
        setGeometry(g);
        posizionaTinta();
    }
    update();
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
    if (QWidget *t = m_tinta.data(); t != nullptr)
        t->setVisible(visible);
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


void Evidenziatore::moveEvent(QMoveEvent *e)
{
    QWidget::moveEvent(e);
    posizionaTinta();
}

void Evidenziatore::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    posizionaTinta();
}

void Evidenziatore::posizionaTinta()
{
    // Within the band: the band itself stays the teacher's colour on its contrasting edges.
    if (QWidget *t = m_tinta.data(); t != nullptr)
        t->setGeometry(geometry().adjusted(m_bordo, m_bordo, -m_bordo, -m_bordo));
}

void Evidenziatore::sotto(const QList<const QWidget *> &scelte)
{
    if (!m_tinta || !parentWidget())
        return;
    const QObjectList &fratelli = parentWidget()->children();
    qsizetype primo = -1;
    const QWidget *sotto = nullptr;
    for (const QWidget *w : scelte) {
        const qsizetype i = fratelli.indexOf(const_cast<QWidget *>(w));
        if (i >= 0 && (primo < 0 || i < primo)) {
            primo = i;
            sotto = w;
        }
    }
    if (sotto && sotto != m_tinta)
        m_tinta->stackUnder(const_cast<QWidget *>(sotto));
}

void Evidenziatore::SistemaShape(const QWidget *scelta)
{
    if (!scelta)
        return;
    circonda(scelta->geometry());
    raise();
    posizionaTinta();
    sotto({scelta});
}

void Evidenziatore::SistemaShape(const QList<QWidget *> &scelte)
{
    QRect g;
    QList<const QWidget *> presenti;
    for (const QWidget *w : scelte)
        if (w) {
            g = g.united(w->geometry());
            presenti << w;
        }
    if (g.isNull())
        return;
    circonda(g);
    raise();
    posizionaTinta();
    sotto(presenti);
    sistemaCartello();
}

void Evidenziatore::circonda(const QRect &r)
{
    const int d = m_bordo + margine();
    QRect g = r.adjusted(-d, -d, d, d);
    // A tinted group at the surface's edge: the frame stays in sight, the band narrower there.
    if (m_tinta && parentWidget())
        g = g.intersected(parentWidget()->rect());
    setGeometry(g);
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
    // visible whatever the colour. A group's band is dashes of the colour on the contrasting one.
    QPainter p(this);
    const QRect r = rect();
    const int linea = contorno();
    anello(p, r, m_bordo, Colori::contrasto(m_colore));
    const QRect banda = r.adjusted(linea, linea, -linea, -linea);
    if (m_gruppo)
        anelloTratteggiato(p, banda, m_bordo - 2 * linea, trattino(), vuoto(), m_colore);
    else
        anello(p, banda, m_bordo - 2 * linea, m_colore);
}
