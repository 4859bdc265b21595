#pragma once

#include "console/Console.h"
#include "kit/ScreenId.h"

namespace thymewise {

// Draws the menu and waits for H, A or Escape; other keys are ignored silently.
ScreenId showMainMenu(Console& console);

}  // namespace thymewise
