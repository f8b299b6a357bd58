/*
 * Carries a card's number to a target by two routes that end in the same signal, rilasciata. With
 * the mouse, a press and a long enough move start a QDrag whose data holds the number, and the
 * target's dropEvent reads it back. By touch, event hands everything to tocco, which follows one
 * finger, shows a picture of the card and calls rilascia on the target under the lift. The
 * target's acceptDrops flag governs both routes; whether the card is right is left to the signal's
 * receiver.
 */
#include "exercises/comune/cartatrascinabile.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>

#include "input/cartaportata.h"
#include "platform/schermo.h"

namespace {
// Cards and targets look alike: large bold text, centred, wrapped, a single border.
void stileCasella(QLabel *l)
{
    l->setFont(Schermo::carattere("Arial", 18, true));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setFrameShape(QFrame::Box);
}
} // namespace

CartaTrascinabile::CartaTrascinabile(int indice, QWidget *parent)
    : EtichettaAdattata(parent), m_indice(indice)
{
    stileCasella(this);
}

QString CartaTrascinabile::tipoMime() { return QStringLiteral("application/x-lessivo-carta"); }

void CartaTrascinabile::mousePressEvent(QMouseEvent *e)
{
    m_premuta = e->button() == Qt::LeftButton;
    m_inizio = e->position().toPoint();
    EtichettaAdattata::mousePressEvent(e);
}

void CartaTrascinabile::mouseMoveEvent(QMouseEvent *e)
{
    // The distance is the sum of both axes: at a threshold of 10, a move of 6 and 3 does nothing
    // yet, while 6 and 4 starts the drag.
    if (!m_trascinabile || !isEnabled() || !m_premuta || !(e->buttons() & Qt::LeftButton) ||
        (e->position().toPoint() - m_inizio).manhattanLength() < QApplication::startDragDistance())
        return EtichettaAdattata::mouseMoveEvent(e);
    // Cleared before exec, which blocks until the drop and may keep the release from reaching this
    // card; another drag needs a new press.
    m_premuta = false;
    // The outline of the card follows the pointer; the card itself does not move.
    QPixmap contorno(size());
    contorno.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the drag. The inset
        // keeps the 2 pixel pen inside the pixmap.
        QPainter p(&contorno);
        p.setPen(QPen(Qt::black, 2, Qt::DashLine));
        p.drawRect(contorno.rect().adjusted(1, 1, -2, -2));
    }
    auto *mime = new QMimeData;
    mime->setData(tipoMime(), QByteArray::number(m_indice));
    auto *drag = new QDrag(this);
    // The drag takes ownership of the data.
    drag->setMimeData(mime);
    drag->setPixmap(contorno);
    // The outline stays under the pointer at the point where the card was gripped.
    drag->setHotSpot(m_inizio);
    drag->exec(Qt::MoveAction);
}

// Reaches only the cards that exist at the time of the call, at any depth below `superficie`; call
// it once they are built.
void CartaTrascinabile::abilitaTocco(QWidget *superficie)
{
    for (CartaTrascinabile *c : superficie->findChildren<CartaTrascinabile *>())
        c->setAttribute(Qt::WA_AcceptTouchEvents);
}

bool CartaTrascinabile::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Taken whole, so that no mouse is made of it: a palm over a card and a button clicks
        // nothing.
        tocco(static_cast<QTouchEvent *>(e));
        return true;
    default:
        return EtichettaAdattata::event(e);
    }
}

// Looks only at siblings, so cards that must exclude each other need the same parent, and a card
// needs a parent at all.
bool CartaTrascinabile::altraToccata() const
{
    const auto carte =
        parentWidget()->findChildren<CartaTrascinabile *>(Qt::FindDirectChildrenOnly);
    for (const CartaTrascinabile *c : carte)
        if (c != this && c->toccata())
            return true;
    return false;
}

void CartaTrascinabile::tocco(QTouchEvent *e)
{
    // Accepted even when the touch is refused below: Qt sends the updates and the end of a touch
    // only to a widget that accepted its beginning.
    e->accept();
    if (e->type() == QEvent::TouchCancel) {
        lascia();
        return;
    }
    if (e->type() == QEvent::TouchBegin) {
        // The first finger of the touch, on a card that can move, while no other card is carried
        // and no mouse button is held: any other touch is no move of the pupil's.
        lascia();
        if (!m_trascinabile || !isEnabled() || e->points().isEmpty() || altraToccata() ||
            QGuiApplication::mouseButtons() != Qt::NoButton)
            return;
        m_dito = e->points().constFirst().id();
        m_inizioTocco = e->points().constFirst().position().toPoint();
        return;
    }
    // A refused beginning leaves m_dito at -1, so the rest of that touch is ignored.
    if (m_dito < 0)
        return;
    const QEventPoint *dito = e->pointById(m_dito);
    if (!dito)
        return;
    const QPoint qui = dito->position().toPoint();
    // Once carried, the card stays carried even if the finger returns to where it started.
    if (!m_portata &&
        (qui - m_inizioTocco).manhattanLength() >= QApplication::startDragDistance()) {
        m_portata = true;
        if (!m_segue)
            m_segue = new CartaPortata(window());
    }
    // Positions are relative to the card, which stays put, so the difference is the finger's
    // travel: from 30,20 to 130,50 the picture lies 100 right and 30 below the card's corner.
    if (m_portata)
        m_segue->mostra(grab(), mapTo(window(), qui - m_inizioTocco));
    // With a second finger still down, the lift of the first arrives as an update holding a
    // released point, not as TouchEnd.
    if (dito->state() != QEventPoint::Released && e->type() != QEvent::TouchEnd)
        return;
    // Lifted: only a lift over a target that takes the card counts.
    if (m_portata) {
        const QPoint nellaFinestra = mapTo(window(), qui);
        // childAt returns the innermost widget, so the search climbs through the parents until it
        // meets a target.
        for (QWidget *w = window()->childAt(nellaFinestra); w; w = w->parentWidget()) {
            if (auto *b = qobject_cast<BersaglioRilascio *>(w)) {
                // The touch state is cleared before the signal goes out, so its handlers find no
                // card touched and no picture showing.
                lascia();
                b->rilascia(m_indice);
                return;
            }
        }
    }
    // A tap without travel, or a lift away from any target, ends here with no effect.
    lascia();
}

void CartaTrascinabile::lascia()
{
    m_dito = -1;
    m_portata = false;
    if (m_segue)
        m_segue->nascondi();
}

BersaglioRilascio::BersaglioRilascio(int indice, QWidget *parent)
    : EtichettaAdattata(parent), m_indice(indice)
{
    stileCasella(this);
}

void BersaglioRilascio::dragEnterEvent(QDragEnterEvent *e)
{
    if (e->mimeData()->hasFormat(CartaTrascinabile::tipoMime()))
        e->acceptProposedAction();
}

void BersaglioRilascio::dragMoveEvent(QDragMoveEvent *e)
{
    if (e->mimeData()->hasFormat(CartaTrascinabile::tipoMime()))
        e->acceptProposedAction();
}

void BersaglioRilascio::dropEvent(QDropEvent *e)
{
    bool ok = false;
    const int carta = e->mimeData()->data(CartaTrascinabile::tipoMime()).toInt(&ok);
    // Data that is not a number is dropped silently; the number's range is not checked here, so
    // receivers must do it, as TurnoComponi::trascina does.
    if (!ok)
        return;
    e->acceptProposedAction();
    Q_EMIT rilasciata(carta);
}

void BersaglioRilascio::rilascia(int carta)
{
    // Qt checks this flag only for real drag and drop, so a direct call has to ask for itself.
    if (acceptDrops())
        Q_EMIT rilasciata(carta);
}
