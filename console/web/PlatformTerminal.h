#pragma once

// What this backend gives the program's entry: its terminal, by the name every backend
// gives it.
#include "console/web/WebTerminal.h"

namespace thymewise {
using PlatformTerminal = WebTerminal;
}
