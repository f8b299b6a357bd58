#pragma once
// Dwell selection on an exercise's mouse screen, where the settings turn it on: the cards and
// the targets of the surface are named to it, and a card dwelt on, then a target, reaches the
// target as the drop of that card.

class QColor;
class QWidget;
class SostaPuntatore;
struct ImpostazioniAccesso;

// Null when dwell selection is off.
SostaPuntatore *installaSosta(QWidget *superficie, const ImpostazioniAccesso &accesso,
                              const QColor &colore);
