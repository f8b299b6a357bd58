/*
 * Converts colours between packed numbers and QColor, and applies them to widgets through the
 * palette or, for solid buttons, a style sheet on top of it. The functions that change a widget
 * first compare with what it already has, so they can be called repeatedly at little cost. The
 * colour that sfondo stores under the background role is the one sfondoDi reads back.
 */
#include "colori.h"

#include <QWidget>
#include <cmath>

namespace Colori {

QColor daPacked(double packed)
{
    quint32 v = 0;
    // NaN, infinities, zero and negative values stay black, larger values are capped to white, and
    // a fraction is cut off. Red is the lowest byte, so 255 is pure red.
    if (std::isfinite(packed) && packed > 0)
        v = packed > 0xFFFFFF ? 0xFFFFFFu : static_cast<quint32>(packed);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

quint32 inPacked(const QColor &c)
{
    return quint32(c.red()) + 256u * quint32(c.green()) + 65536u * quint32(c.blue());
}

void sfondo(QWidget *w, const QColor &c)
{
    // The fill flag is tested as well, because a palette can hold the colour while the widget does
    // not paint it.
    if (w->autoFillBackground() && w->palette().color(w->backgroundRole()) == c)
        return;
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QColor sfondoDi(const QWidget *w) { return w->palette().color(w->backgroundRole()); }

void pulsantePieno(QWidget *pulsante, const QColor &c, const QColor &testo, const QColor &bordo)
{
    sfondo(pulsante, c);
    const QString foglio =
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: %3px solid %4; "
                       "border-radius: 4px; }")
            .arg(c.name(), testo.name(),
                 bordo.isValid() ? QStringLiteral("4") : QStringLiteral("2"),
                 bordo.isValid() ? bordo.name() : QStringLiteral("#606060"));
    // The same sheet again would make the style rebuild the button's look for nothing.
    if (pulsante->styleSheet() != foglio)
        pulsante->setStyleSheet(foglio);
}

namespace {
// Turns a 0 to 255 sRGB channel into linear light from 0 to 1, which the luminance weights
// require.
double lineare(int canale)
{
    const double c = canale / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
} // namespace

QColor contrasto(const QColor &sfondo)
{
    const double l = 0.2126 * lineare(sfondo.red()) + 0.7152 * lineare(sfondo.green()) +
                     0.0722 * lineare(sfondo.blue());
    // Contrast ratios against black (l + 0.05) / 0.05 and against white 1.05 / (l + 0.05).
    return (l + 0.05) * (l + 0.05) >= 1.05 * 0.05 ? QColor(Qt::black) : QColor(Qt::white);
}

void testo(QWidget *w, const QColor &testo)
{
    QPalette p = w->palette();
    bool uguale = true;
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        uguale = uguale && p.color(gruppo, QPalette::WindowText) == testo &&
                 p.color(gruppo, QPalette::ButtonText) == testo &&
                 p.color(gruppo, QPalette::Text) == testo;
    // The same colours again would only make the widget repaint.
    if (uguale)
        return;
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppo, QPalette::WindowText, testo);
        p.setColor(gruppo, QPalette::ButtonText, testo);
        p.setColor(gruppo, QPalette::Text, testo);
    }
    w->setPalette(p);
}

} // namespace Colori
