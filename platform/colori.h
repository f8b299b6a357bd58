#pragma once
// Colours are stored and compared as packed values R + 256·G + 65536·B; widgets get QColor.

#include <QColor>

class QWidget;

namespace Colori {

QColor daPacked(double packed);
quint32 inPacked(const QColor &c);
// Fills the widget's background with `c`; nothing happens when it already has it.
void sfondo(QWidget *w, const QColor &c);
QColor sfondoDi(const QWidget *w);
// A button drawn solid in `c`, also when disabled (a disabled button is otherwise faded), with
// its caption in `testo` and a border in `bordo` (grey when invalid).
void pulsantePieno(QWidget *pulsante, const QColor &c, const QColor &testo,
                   const QColor &bordo = QColor());

// Black or white, whichever stands out more on `sfondo` (by relative luminance): the text on a
// highlighted control and the outline that makes a highlight visible whatever the teacher's
// colour.
QColor contrasto(const QColor &sfondo);
// Sets the text colour of a label or button to `testo`, leaving its background alone.
void testo(QWidget *w, const QColor &testo);

} // namespace Colori
