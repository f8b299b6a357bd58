#pragma once
// Who made the program, as the read-me, the about screen and the about box name it.

#include <QString>

namespace Autore {
QString nome();
QString sito();
QString posta();
} // namespace Autore
