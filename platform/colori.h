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
// its caption in `testo`.
void pulsantePieno(QWidget *pulsante, const QColor &c, const QColor &testo);

} // namespace Colori
