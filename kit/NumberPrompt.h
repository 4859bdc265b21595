#pragma once

#include <span>
#include <string_view>

#include "console/Console.h"

namespace thymewise {

// Asks at (row, column) until a number from 1 to maximum is entered; a value out of
// range gets a beep, its answer blanked, and the question again from the same cell.
float promptForNumber(Console& console, int row, int column, std::string_view prompt,
                      float maximum);

// A number pad's keys for a pointer or a finger, row by row: the digits, Esc (which
// erases the answer) and Backspace, the point, and Enter.
std::span<const KeyOffer> numberPadKeys();

// As promptForNumber, but a value that is not a whole number is refused in the same way.
int promptForChoice(Console& console, int row, int column, std::string_view prompt, int maximum);

}  // namespace thymewise
