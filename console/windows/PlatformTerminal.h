#pragma once

// What this backend gives the program's entry: its terminal, by the name every backend
// gives it.
#include "console/windows/WindowsTerminal.h"

namespace thymewise {
using PlatformTerminal = WindowsTerminal;
}
