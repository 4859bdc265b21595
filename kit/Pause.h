#pragma once

#include "console/Console.h"

namespace thymewise {

// Prints "Press Any Key To Continue" from column 27 of row and waits for one key, offering
// one Continue key for a pointer or a finger.
void waitForAnyKey(Console& console, int row);

}  // namespace thymewise
