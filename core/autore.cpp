/*
 * The texts are literals laid out at compile time: a call converts nothing.
 */
#include "autore.h"

namespace Autore {
QString nome() { return QStringLiteral("Gruppo Lessivo"); }
QString sito() { return QStringLiteral("www.lessivo.it"); }
QString posta() { return QStringLiteral("info@lessivo.it"); }
} // namespace Autore
