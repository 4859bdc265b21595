#pragma once

#include "console/Console.h"

namespace thymewise {

// Prints "Press Any Key To Continue" from column 27 of row and waits for one key.
void waitForAnyKey(Console& console, int row);

}  // namespace thymewise
