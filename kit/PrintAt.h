#pragma once

#include <string_view>

#include "console/Console.h"

namespace thymewise {

// Every text of a screen is placed before it is printed.
inline void printLineAt(Console& console, int row, int column, std::string_view text) {
    console.locate(row, column);
    console.printLine(text);
}

}  // namespace thymewise
