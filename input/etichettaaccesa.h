#pragma once
// The highlight drawn on a label itself, as on the main menu's entries and the compose screens'
// caption bands: lit, the label's background takes the teacher's colour and its text and an
// outline the black or white that stands out on it, so that the highlight shows also in black,
// in white or in a colour like the screen's. The outline takes its width from the room around
// the text, so that the text stays put when the label lights.

#include <QColor>

class QLabel;

// Where a label keeps the room around its text: as its indent from the side it is aligned to
// (the menu's entries), or as its margin all round (the caption bands).
enum class SpazioTesto { Rientro, Margine };

// The outline's width, and the room between the label's edge and its text, lit or not.
constexpr int kBordoAcceso = 3;
constexpr int kSpazioTesto = 8;

// Draws `l` lit in `luce`, or unlit on `spento` with black text.
void accendiEtichetta(QLabel *l, bool acceso, const QColor &luce, const QColor &spento,
                      SpazioTesto spazio);
