#pragma once

#include <string>

#include "console/Console.h"

namespace thymewise {

// Prints "Press Any Key To Continue" from column 27 of row and waits for one key.
void waitForAnyKey(Console& console, int row);

// Waits for a key and gives it in the console's key form; never empty.
std::string waitForKey(Console& console);

}  // namespace thymewise
