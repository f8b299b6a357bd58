#pragma once
// A card dropped on a widget as the drag and drop delivers it at the end of a real drag: the
// card enters the widget, moves over it and is dropped at its centre.

#include "exercises/comune/cartatrascinabile.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

inline void lascia(QWidget *w, int carta)
{
    QMimeData mime;
    mime.setData(CartaTrascinabile::tipoMime(), QByteArray::number(carta));
    const QPoint centro(w->width() / 2, w->height() / 2);
    QDragEnterEvent entra(centro, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &entra);
    QDragMoveEvent muove(centro, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &muove);
    QDropEvent rilascio(centro, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &rilascio);
}
