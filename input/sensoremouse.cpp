#include "sensoremouse.h"

#include "core/sensore.h"
#include "keysink.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

SensoreMouse::SensoreMouse(QWidget *schermo, KeySink *ricevitore, Qt::MouseButtons pulsanti,
                           QObject *parent)
    : QObject(parent), m_schermo(schermo), m_ricevitore(ricevitore), m_pulsanti(pulsanti)
{
    // The window's own events, before the toolkit finds the control under the pointer; the
    // window exists only once the screen is shown, so it is recognised when the event comes.
    qApp->installEventFilter(this);
}

bool SensoreMouse::prende(const QPointF &posizione) const
{
    QWidget *finestra = m_schermo->window();
    // A panel or a box that has taken the focus from the sink is the teacher's.
    QWidget *fuoco = QApplication::focusWidget();
    if (fuoco && fuoco != m_ricevitore && fuoco->window() == finestra)
        return false;
    for (QWidget *w = finestra->childAt(posizione.toPoint()); w; w = w->parentWidget())
        if (w->inherits("QMenuBar"))
            return false;
    return true;
}

bool SensoreMouse::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type tipo = event->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonRelease &&
        tipo != QEvent::MouseButtonDblClick)
        return false;
    if (!watched->isWindowType() || watched != m_schermo->window()->windowHandle())
        return false;
    auto *e = static_cast<QMouseEvent *>(event);
    const Qt::MouseButton pulsante = e->button();
    if (!(m_pulsanti & pulsante))
        return false;
    const std::optional<Sensore> sensore = Sensore::diPulsante(pulsante);
    if (!sensore)
        return false;
    switch (tipo) {
    case QEvent::MouseButtonPress:
        if (!prende(e->position()))
            return false;
        m_giu |= pulsante;
        m_ricevitore->pressione(sensore->codice(), e->timestamp(), false);
        return true;
    case QEvent::MouseButtonRelease:
        if (!(m_giu & pulsante))
            return false;
        m_giu &= ~Qt::MouseButtons(pulsante);
        m_ricevitore->rilascio(sensore->codice(), e->timestamp());
        return true;
    default:
        // A second press soon after the first: the press itself came before and was taken.
        return bool(m_giu & pulsante);
    }
}
