/*
 * Returns the question words by value; a word's place is its index, from 0 for "come" to 12 for
 * "da chi".
 */
#include "domande.h"

std::array<QString, kNumeroDomande> CaricaDomande()
{
    return {QStringLiteral("come"),     QStringLiteral("dove"),     QStringLiteral("quando"),
            QStringLiteral("chi"),      QStringLiteral("che cosa"), QStringLiteral("con chi"),
            QStringLiteral("con cosa"), QStringLiteral("di chi"),   QStringLiteral("di che cosa"),
            QStringLiteral("per chi"),  QStringLiteral("per cosa"), QStringLiteral("a chi"),
            QStringLiteral("da chi")};
}
