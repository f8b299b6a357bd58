#include "exercises/comune/cartatrascinabile.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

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
    if (!m_trascinabile || !isEnabled() || !m_premuta || !(e->buttons() & Qt::LeftButton) ||
        (e->position().toPoint() - m_inizio).manhattanLength() < QApplication::startDragDistance())
        return EtichettaAdattata::mouseMoveEvent(e);
    m_premuta = false;
    // The outline of the card follows the pointer; the card itself does not move.
    QPixmap contorno(size());
    contorno.fill(Qt::transparent);
    {
        QPainter p(&contorno);
        p.setPen(QPen(Qt::black, 2, Qt::DashLine));
        p.drawRect(contorno.rect().adjusted(1, 1, -2, -2));
    }
    auto *mime = new QMimeData;
    mime->setData(tipoMime(), QByteArray::number(m_indice));
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(contorno);
    drag->setHotSpot(m_inizio);
    drag->exec(Qt::MoveAction);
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
    if (!ok)
        return;
    e->acceptProposedAction();
    Q_EMIT rilasciata(carta);
}

void BersaglioRilascio::rilascia(int carta)
{
    if (acceptDrops())
        Q_EMIT rilasciata(carta);
}
