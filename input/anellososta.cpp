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
    const bool visibile = m_stato.anello || !m_stato.carta.isNull();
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
    if (!m_stato.carta.isNull()) {
        // The card carried, faded so that what lies under it still shows, with the outline that
        // a dragged card has.
        p.setOpacity(0.7);
        p.drawPixmap(m_stato.angoloCarta, m_stato.carta);
        p.setOpacity(1);
        p.setPen(QPen(Qt::black, 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(m_stato.angoloCarta, m_stato.carta.deviceIndependentSize().toSize())
                       .adjusted(1, 1, -2, -2));
    }
    if (!m_stato.anello)
        return;
    // The whole ring faint, the part filled in the highlight colour, edged so that it shows on
    // any background.
    const QRectF cerchio(m_stato.centro.x() - kRaggio, m_stato.centro.y() - kRaggio, 2 * kRaggio,
                         2 * kRaggio);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(128, 128, 128, 110), kSpessore));
    p.drawEllipse(cerchio);
    const int arco = int(-5760 * std::clamp(m_stato.pieno, 0.0, 1.0));
    p.setPen(QPen(Colori::contrasto(m_colore), kSpessore + 2, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(cerchio, 90 * 16, arco);
    p.setPen(QPen(m_colore, kSpessore, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(cerchio, 90 * 16, arco);
}
