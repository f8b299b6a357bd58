#pragma once
// The 13 question words that an expansion answers, in their order: the third field of an
// expansion list holds one of them exactly (case kept, without the question mark). The
// expansion exercise shows them on its buttons and the expansion-list editor offers them.

#include <QString>
#include <array>

constexpr int kNumeroDomande = 13;

// Fills the table: entries 0..12.
std::array<QString, kNumeroDomande> CaricaDomande();
