#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "console/Console.h"
#include "kit/NumberedList.h"

namespace thymewise {

// Asks at (row, column) until a number from 1 to maximum is entered; a value out of
// range gets a beep, its answer blanked, and the question again from the same cell.
float promptForNumber(Console& console, int row, int column, std::string_view prompt,
                      float maximum);

// A number pad's keys for a pointer or a finger, row by row: the digits, Esc (which
// erases the answer) and Backspace, the point, and Enter.
std::span<const KeyOffer> numberPadKeys();

// Each item of a numbered list drawn from (row, column) as a place on the screen that types
// what choosing it by the keyboard would: Esc (which erases any answer begun), its number
// and Enter.
void addItemOffers(std::vector<KeyOffer>& offers, int row, int column,
                   std::span<const ListItem> items, const NumberedList& list);

// As promptForNumber, but a value that is not a whole number is refused in the same way.
int promptForChoice(Console& console, int row, int column, std::string_view prompt, int maximum);

}  // namespace thymewise
