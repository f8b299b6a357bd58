/*
 * Turns a pupil's picture into a pixmap ready for the screen, and an image file into the PNG bytes
 * such a picture holds. daFile limits the size and encodes once, so that disegna has only to
 * decode, fit and centre. Both report failure by an empty result, not by a message.
 */
#include "figure.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace {
// An image larger than this is not read at all: no photograph needs more to be a picture.
constexpr int kMassimoPixel = 8000;
} // namespace

namespace Figure {

QPixmap disegna(const ImmagineAlunno &immagine, const QSize &lato, qreal scala)
{
    if (immagine.vuota() || lato.isEmpty())
        return {};
    // Drawn in device pixels and marked with the scale at the end: 100 x 100 at scale 2 is a 200 x
    // 200 canvas still shown as 100 x 100.
    const QSize pixel = lato * scala;
    QImage tela(pixel, QImage::Format_ARGB32_Premultiplied);
    tela.fill(Qt::transparent);
    QPainter p(&tela);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!immagine.png.isEmpty()) {
        const QImage foto = QImage::fromData(immagine.png, "PNG");
        if (foto.isNull())
            return {};
        // A 400 x 200 photograph on a 300 x 300 canvas becomes 300 x 150, with 75 transparent
        // pixels above and below.
        const QSize dentro = foto.size().scaled(pixel, Qt::KeepAspectRatio);
        p.drawImage(QRect(QPoint((pixel.width() - dentro.width()) / 2,
                                 (pixel.height() - dentro.height()) / 2),
                          dentro),
                    foto);
    } else {
        QSvgRenderer svg(QStringLiteral(":/figure/%1.svg").arg(immagine.figura));
        if (!svg.isValid())
            return {};
        const QSize dentro = svg.defaultSize().scaled(pixel, Qt::KeepAspectRatio);
        svg.render(&p, QRectF(QPointF((pixel.width() - dentro.width()) / 2.0,
                                      (pixel.height() - dentro.height()) / 2.0),
                              dentro));
    }
    p.end();
    QPixmap risultato = QPixmap::fromImage(tela);
    risultato.setDevicePixelRatio(scala);
    return risultato;
}

std::optional<ImmagineAlunno> daFile(const QString &percorso)
{
    QImageReader lettore(percorso);
    lettore.setAutoTransform(true);
    const QSize dimensione = lettore.size();
    // Asked before read(), so an oversized image is refused without being decoded; one whose size
    // the reader cannot tell is refused too.
    if (!dimensione.isValid() || dimensione.width() > kMassimoPixel ||
        dimensione.height() > kMassimoPixel)
        return std::nullopt;
    const QSize lato(ImmagineAlunno::kLatoMassimo, ImmagineAlunno::kLatoMassimo);
    // Only reduced, never enlarged: a small image keeps its size.
    if (dimensione.width() > lato.width() || dimensione.height() > lato.height())
        lettore.setScaledSize(dimensione.scaled(lato, Qt::KeepAspectRatio));
    QImage letta = lettore.read();
    if (letta.isNull())
        return std::nullopt;
    // A rotated photograph comes in its own proportions: fitted again once turned.
    if (letta.width() > lato.width() || letta.height() > lato.height())
        letta = letta.scaled(lato, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    ImmagineAlunno immagine;
    QBuffer buffer(&immagine.png);
    buffer.open(QIODevice::WriteOnly);
    if (!letta.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
        return std::nullopt;
    return immagine;
}

QString filtroImmagini()
{
    return QStringLiteral("Immagini") + QChar(0) +
           QStringLiteral("*.png *.jpg *.jpeg *.gif *.bmp") + QChar(0);
}

} // namespace Figure
