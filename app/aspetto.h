#pragma once
// How the program looks and speaks: the fonts the screens are designed with, mapped to free
// fonts; Qt's own Italian translations for the standard dialogs; the program icon.

class QApplication;

namespace Aspetto {

void prepara(QApplication &app);
void sostituisciCaratteri();

} // namespace Aspetto
