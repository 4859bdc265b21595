#pragma once

#include "ailments/AilmentTable.h"
#include "console/Console.h"

namespace thymewise {

// The cautions of the herbs a remedy names stand in the free rows between its herbs and the
// continue line, one to a row, from the heading's column to the frame: each caution is written
// to fit one row, and every remedy's cautions fit these rows (the tests hold both true).
inline constexpr int remedyCautionFirstRow = 14;
inline constexpr int remedyCautionLastRow = 19;
inline constexpr int remedyCautionColumn = 8;
inline constexpr int remedyCautionWidth = 79 - remedyCautionColumn + 1;

// The framed page of herbs that might help with one ailment; returns after a key.
void showRemedyPage(Console& console, const AilmentEntry& entry);

}  // namespace thymewise
