#pragma once

// The terminal of the system the program is built for.
#ifdef _WIN32
#include "console/windows/WindowsTerminal.h"
namespace thymewise {
using PlatformTerminal = WindowsTerminal;
}
#else
#include "console/unix/CursesTerminal.h"
namespace thymewise {
using PlatformTerminal = CursesTerminal;
}
#endif
