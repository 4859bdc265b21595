#pragma once

// What this backend gives the program's entry: its terminal, by the name every backend
// gives it.
#include "console/unix/CursesTerminal.h"

namespace thymewise {
using PlatformTerminal = CursesTerminal;
}
