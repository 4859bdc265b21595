#pragma once

#include "console/Console.h"
#include "kit/ScreenId.h"

namespace thymewise {

// Draws the menu from the finders and waits for a finder's key or Escape: the finder's list
// next, or Quit with the screen cleared. Other keys are ignored silently.
Place showMainMenu(Console& console);

}  // namespace thymewise
