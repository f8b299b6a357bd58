#include "anellososta.h"

#include "platform/colori.h"

#include <QPainter>
#include <algorithm>

AnelloSosta::AnelloSosta(const QColor &colore, QWidget *finestra)
    : QWidget(finestra), m_colore(colore)
{
    setObjectName(QStringLiteral("AnelloSosta"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void AnelloSosta::mostra(const StatoAnello &stato)
{
    m_stato = stato;
    const bool visibile = m_stato.anello;
    if (visibile) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    setVisible(visibile);
    update();
}

void AnelloSosta::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!m_stato.anello)
        return;
    // The whole ring faint, the part filled in the highlight colour between two broad edges in
    // the colour that stands out from it: the ring mostly stands on a choice lit in the
    // highlight colour, where the edges show it, and the highlight colour shows it elsewhere.
    const QRectF cerchio(m_stato.centro.x() - kRaggio, m_stato.centro.y() - kRaggio, 2 * kRaggio,
                         2 * kRaggio);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(128, 128, 128, 110), kSpessore));
    p.drawEllipse(cerchio);
    const int arco = int(-5760 * std::clamp(m_stato.pieno, 0.0, 1.0));
    p.setPen(QPen(Colori::contrasto(m_colore), kSpessore + 2 * kBordo, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(cerchio, 90 * 16, arco);
    p.setPen(QPen(m_colore, kSpessore - 2, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(cerchio, 90 * 16, arco);
}
