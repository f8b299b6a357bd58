/*
 * Holds the card's picture and corner between calls: mostra() stores them and raises the overlay,
 * and paintEvent() draws from them.
 */
#include "cartaportata.h"

#include <QPainter>

CartaPortata::CartaPortata(QWidget *finestra) : QWidget(finestra)
{
    setObjectName(QStringLiteral("CartaPortata"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void CartaPortata::mostra(const QPixmap &carta, const QPoint &angolo)
{
    m_carta = carta;
    m_angolo = angolo;
    // Covering the whole parent, which must exist, lets `angolo` serve unconverted as a painting
    // position.
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
}

void CartaPortata::nascondi()
{
    m_carta = QPixmap();
    hide();
}

void CartaPortata::paintEvent(QPaintEvent *)
{
    if (m_carta.isNull())
        return;
    QPainter p(this);
    p.setOpacity(0.7);
    p.drawPixmap(m_angolo, m_carta);
    p.setOpacity(1);
    p.setPen(QPen(Qt::black, 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The inset keeps the two-pixel pen within the card, measured in logical pixels.
    p.drawRect(QRect(m_angolo, m_carta.deviceIndependentSize().toSize()).adjusted(1, 1, -2, -2));
}
