#pragma once

#include "console/Console.h"
#include "kit/ScreenId.h"

namespace thymewise {

// Runs the program from the title screen until the main menu quits.
void runScreenLoop(Console& console);

}  // namespace thymewise
