#pragma once

#include <cstdint>

#include "console/Console.h"

namespace thymewise {

// Clears the display and draws the double-line frame around rows 1-22.
void drawFrame(Console& console);

// count copies of one box character from (row, column).
void drawRule(Console& console, int row, int column, std::uint8_t code, int count);

}  // namespace thymewise
