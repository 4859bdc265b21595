#pragma once

#include <string_view>

#include "console/Console.h"

namespace thymewise {

// Every text of a screen is placed before it is printed.
inline void printLineAt(Console& console, int row, int column, std::string_view text) {
    console.locate(row, column);
    console.printLine(text);
}

// Centred on the row: n characters start at column 40 - ceil(n / 2).
inline void printCentredAt(Console& console, int row, std::string_view text) {
    printLineAt(console, row, 40 - (static_cast<int>(text.size()) + 1) / 2, text);
}

}  // namespace thymewise
