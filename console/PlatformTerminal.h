#pragma once

// The terminal of the system the program is built for.
#ifdef _WIN32
#include "console/WindowsTerminal.h"
namespace thymewise {
using PlatformTerminal = WindowsTerminal;
}
#elif defined(__EMSCRIPTEN__)
#include "console/web/WebTerminal.h"
namespace thymewise {
using PlatformTerminal = WebTerminal;
}
#else
#include "console/CursesTerminal.h"
namespace thymewise {
using PlatformTerminal = CursesTerminal;
}
#endif
