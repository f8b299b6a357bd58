#include "etichetta.h"

#include <QMouseEvent>

Etichetta::Etichetta(const QString &testo, QWidget *parent) : QLabel(testo, parent)
{
    setMouseTracking(true);
    // Names and sentences that users typed are shown as written, never as rich text.
    setTextFormat(Qt::PlainText);
}

void Etichetta::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Q_EMIT cliccata();
    QLabel::mouseReleaseEvent(e);
}

void Etichetta::enterEvent(QEnterEvent *e)
{
    Q_EMIT entrato();
    QLabel::enterEvent(e);
}
