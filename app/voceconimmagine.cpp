/*
 * Draws a pupil's picture in the room above the name, which the base label paints.
 * rettangoloImmagine decides whether and where the picture fits, and paintEvent keeps the drawn
 * pixmap between repaints.
 */
#include "voceconimmagine.h"

#include "platform/figure.h"

#include <QPainter>

namespace {
// Smaller than this a picture is no help to find oneself: the name stands alone.
constexpr int kLatoMinimo = 24;
constexpr int kAria = 4;
} // namespace

VoceConImmagine::VoceConImmagine(const QString &testo, const QString &nome,
                                 const ImmagineAlunno &immagine, QWidget *parent)
    : Etichetta(testo, parent), m_immagine(immagine)
{
    const QString figura = immagine.nome();
    if (!figura.isEmpty())
        setAccessibleName(nome + QStringLiteral(", ") + figura);
    else if (nome != testo)
        setAccessibleName(nome);
    // With a picture the name goes to the bottom edge, leaving free the space that
    // rettangoloImmagine measures.
    setAlignment(immagine.vuota() ? Qt::AlignCenter : Qt::AlignHCenter | Qt::AlignBottom);
}

QRect VoceConImmagine::rettangoloImmagine() const
{
    if (m_immagine.vuota())
        return {};
    const QRect dentro = contentsRect().adjusted(margin() + kAria, margin() + kAria,
                                                 -margin() - kAria, -margin() - kAria);
    // The square leaves one line of text and a gap below it: in 120 by 100 pixels with a 16-pixel
    // font, min(120, 100 - 16 - 4) = 80, placed 20 from the left.
    const int lato = std::min(dentro.width(), dentro.height() - fontMetrics().height() - kAria);
    if (lato < kLatoMinimo)
        return {};
    return QRect(dentro.left() + (dentro.width() - lato) / 2, dentro.top(), lato, lato);
}

void VoceConImmagine::paintEvent(QPaintEvent *e)
{
    Etichetta::paintEvent(e);
    const QRect r = rettangoloImmagine();
    if (r.isEmpty())
        return;
    // Compared in logical units, because a pixmap's own size counts device pixels and would differ
    // from the rectangle on a scaled screen.
    if (m_disegnata.isNull() || m_disegnata.deviceIndependentSize().toSize() != r.size())
        m_disegnata = Figure::disegna(m_immagine, r.size(), devicePixelRatioF());
    QPainter p(this);
    p.drawPixmap(r.topLeft(), m_disegnata);
}
