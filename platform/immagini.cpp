/*
 * Draws the embedded SVG pictures into pixmaps, cursors and icons. Cursors and iconaIntera go
 * through immagine, which stretches the picture over the whole size asked for, so the caller
 * decides the proportions; icona leaves the drawing to QIcon.
 */
#include "immagini.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Immagini {

QPixmap immagine(const QString &nome, const QSize &dimensione)
{
    QSvgRenderer svg(QStringLiteral(":/immagini/%1.svg").arg(nome));
    QPixmap pm(dimensione);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p);
    return pm;
}

QCursor cursore(Puntatore p)
{
    switch (p) {
    case Puntatore::Freccia:
        // The last two numbers are the hot spot: the pixel of the 48 x 48 picture that does the
        // pointing.
        return QCursor(immagine(QStringLiteral("freccia"), {48, 48}), 4, 2);
    case Puntatore::Nota:
        return QCursor(immagine(QStringLiteral("nota"), {48, 48}), 12, 38);
    case Puntatore::Mano:
        return QCursor(immagine(QStringLiteral("mano"), {48, 48}), 18, 2);
    case Puntatore::FrecciaAvanti:
        return QCursor(immagine(QStringLiteral("frecciaavanti"), {48, 48}), 44, 24);
    case Puntatore::Icona:
        break;
    }
    return QCursor(immagine(QStringLiteral("icona"), {40, 40}), 4, 4);
}

QIcon icona(const QString &nome) { return QIcon(QStringLiteral(":/immagini/%1.svg").arg(nome)); }

QIcon iconaIntera(const QString &nome, const QSize &dimensione)
{
    QIcon icona;
    for (const qreal scala : {1.0, 2.0}) {
        QPixmap pm = immagine(nome, dimensione * scala);
        pm.setDevicePixelRatio(scala);
        // With a pixmap of its own for each mode, QIcon does not derive a faded one.
        for (const QIcon::Mode modo :
             {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            icona.addPixmap(pm, modo);
    }
    return icona;
}

} // namespace Immagini
