#pragma once
// The tints of the class view's cells: one hue from pale to mid blue as the share right at the
// first try grows, five steps, so that the order reads also for colour-blind readers and in black
// and white; on every step black text keeps a contrast of at least 4.5:1, and the number is
// always written.

#include <QColor>

namespace TinteClasse {

constexpr int kGradini = 5;
// The tint of a cell with that share (0..1); white for an empty cell.
QColor tinta(double quota, bool vuota = false);
// The contrast ratio of two colours, as the accessibility guidelines measure it (1 to 21).
double contrasto(const QColor &a, const QColor &b);

} // namespace TinteClasse
