/*
 * Scales the controls from a snapshot of their design state, taken by registraProgetto. An event
 * filter on the surface triggers the scaling at each resize, which does nothing until the snapshot
 * exists. Sizes are computed from the snapshot, not from the current geometry, so rounding errors
 * do not build up.
 */
#include "essresizer.h"

#include <QCheckBox>
#include <QEvent>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

EssResizer::EssResizer(QWidget *superficie, QSize progetto)
    : QObject(superficie), m_superficie(superficie), m_progetto(progetto)
{
    superficie->installEventFilter(this);
}

void EssResizer::registraProgetto()
{
    // A second call replaces the snapshot, so the controls must be back at their design size and
    // font by then.
    m_voci.clear();
    const auto children = m_superficie->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *w : children) {
        if (w->isWindow())
            continue;
        m_voci.insert(w, Voce{w, w->geometry(), w->font().pointSizeF(), w->font().wordSpacing()});
    }
    m_progettoRegistrato = true;
    ridimensiona();
}

// Rounds the edges, not the width, so controls that touch in the design still touch. At scale 1.5,
// left 1 and width 3 give edges 2 and 6, and a neighbour starting at 4 also lands on 6.
QRect EssResizer::mappa(const QRect &p) const
{
    const double sx = double(m_superficie->width()) / m_progetto.width();
    const double sy = double(m_superficie->height()) / m_progetto.height();
    const int left = int(std::lround(p.left() * sx));
    const int top = int(std::lround(p.top() * sy));
    const int right = int(std::lround((p.left() + p.width()) * sx));
    const int bottom = int(std::lround((p.top() + p.height()) * sy));
    return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

// The smaller ratio wins, so text does not outgrow the tighter direction: ratios 2 and 1.5 give
// 1.5.
double EssResizer::scalaCaratteri() const
{
    const double sx = double(m_superficie->width()) / m_progetto.width();
    const double sy = double(m_superficie->height()) / m_progetto.height();
    return std::max(0.2, std::min(sx, sy));
}

void EssResizer::ridimensiona()
{
    if (!m_progettoRegistrato || m_superficie->width() <= 0 || m_superficie->height() <= 0)
        return;
    const double scala = scalaCaratteri();
    for (const Voce &v : std::as_const(m_voci)) {
        // The QPointer turns null when its control is deleted, while the entry stays in the hash.
        if (!v.widget)
            continue;
        v.widget->setGeometry(mappa(v.geometria));
        // A font set in pixels reports a point size of -1 and is left unscaled.
        if (v.punti > 0) {
            QFont f = v.widget->font();
            f.setPointSizeF(v.punti * scala);
            if (v.spazioParole != 0)
                f.setWordSpacing(v.spazioParole * scala);
            v.widget->setFont(f);
        }
        // The box of a check box or an option button grows with its caption.
        if (qobject_cast<QCheckBox *>(v.widget) || qobject_cast<QRadioButton *>(v.widget)) {
            // Measured after the new font is set; a height of 20 gives a box of 15.
            const int lato = std::max(13, QFontMetrics(v.widget->font()).height() * 3 / 4);
            v.widget->setStyleSheet(
                QStringLiteral("::indicator { width: %1px; height: %1px; }").arg(lato));
        }
    }
    Q_EMIT ridimensionato();
}

void EssResizer::spostaProgetto(QWidget *w, const QRect &progetto)
{
    auto it = m_voci.find(w);
    if (it == m_voci.end())
        return;
    it->geometria = progetto;
    w->setGeometry(mappa(progetto));
}

// A control that was not recorded yields a null rectangle.
QRect EssResizer::progettoDi(QWidget *w) const { return m_voci.value(w).geometria; }

bool EssResizer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_superficie && event->type() == QEvent::Resize)
        ridimensiona();
    return QObject::eventFilter(watched, event);
}
