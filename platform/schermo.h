#pragma once
// Screens fill the display without title bar, also where no window manager would maximise
// them, and replace one another: the opener shows the next screen and closes itself.

#include <QFont>

class QWidget;

namespace Schermo {

// A font as the screens are designed with it ("Arial", 14.25, bold).
QFont carattere(const char *famiglia, qreal punti, bool grassetto = false);

// Frameless, deleted when closed, given the geometry of the screen it stands on.
void preparaSchermoIntero(QWidget *w);
void mostraSchermoIntero(QWidget *w);
// Shows `nuovo` full screen, then closes `vecchio` (which may be null).
void sostituisci(QWidget *nuovo, QWidget *vecchio);

// The menu bar and the status bar of a screen keep their fonts in proportion to the window
// (designed for a window 600 pixels high).
void scalaBarre(QWidget *finestra);

} // namespace Schermo
