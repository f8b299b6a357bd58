/*
 * Picks a cell's tint from five fixed steps and measures the contrast between two colours from
 * their relative luminance.
 */
#include "tinteclasse.h"

#include <algorithm>
#include <cmath>

namespace TinteClasse {

namespace {
// Undoes the sRGB gamma: luminance may only be summed from linear channels.
double lineare(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double luminanza(const QColor &c)
{
    return 0.2126 * lineare(double(c.redF())) + 0.7152 * lineare(double(c.greenF())) +
           0.0722 * lineare(double(c.blueF()));
}
} // namespace

QColor tinta(double quota, bool vuota)
{
    static const QColor kTinte[kGradini] = {QColor(0xf7, 0xfb, 0xff), QColor(0xde, 0xeb, 0xf7),
                                            QColor(0xc6, 0xdb, 0xef), QColor(0x9e, 0xca, 0xe1),
                                            QColor(0x6b, 0xae, 0xd6)};
    if (vuota)
        return Qt::white;
    // A share of 0.5 gives 2.5, so step 2; a full 1.0 gives 5, which the clamp brings back to the
    // last step, 4.
    const int gradino = std::clamp(int(quota * kGradini), 0, kGradini - 1);
    return kTinte[gradino];
}

double contrasto(const QColor &a, const QColor &b)
{
    const double la = luminanza(a);
    const double lb = luminanza(b);
    // Lighter over darker, so the order of the arguments does not matter: white and black give
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace TinteClasse
