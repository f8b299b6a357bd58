/*
 * Shows a picture redrawn for the label's own size: the constructor draws it once, and each resize
 * that changes the size draws it again in device pixels.
 */
#include "etichettaimmagine.h"

#include "immagini.h"

#include <QResizeEvent>

EtichettaImmagine::EtichettaImmagine(const QString &nome, QWidget *parent)
    : QLabel(parent), m_nome(nome)
{
    disegna();
}

void EtichettaImmagine::resizeEvent(QResizeEvent *evento)
{
    QLabel::resizeEvent(evento);
    if (evento->size() != evento->oldSize())
        disegna();
}

void EtichettaImmagine::disegna()
{
    const qreal scala = devicePixelRatioF();
    QPixmap pm = Immagini::immagine(m_nome, size() * scala);
    pm.setDevicePixelRatio(scala);
    setPixmap(pm);
}
