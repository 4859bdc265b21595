#pragma once

#include "console/Console.h"
#include "herbs/HerbTable.h"

namespace thymewise {

// A cautioned herb's caution stands below its note, one to a row, in the note's column; the
// tests hold that each fits its row and that they end above the continue line.
inline constexpr int herbCautionFirstRow = 13;
inline constexpr int herbCautionLastRow = 19;
inline constexpr int herbCautionColumn = 6;

// The framed page of one herb: its title, its note and its cautions; returns after a key.
void showHerbPage(Console& console, const HerbEntry& entry);

}  // namespace thymewise
