#pragma once

// The terminal of the system the program is built for: the one place that picks a backend.
// Each gives the Terminal interface and PlatformTerminal::outputColumns().
#ifdef _WIN32
#include "console/windows/WindowsTerminal.h"
namespace thymewise {
using PlatformTerminal = WindowsTerminal;
}
#elif defined(__EMSCRIPTEN__)
#include "console/web/WebTerminal.h"
namespace thymewise {
using PlatformTerminal = WebTerminal;
}
#else
#include "console/unix/CursesTerminal.h"
namespace thymewise {
using PlatformTerminal = CursesTerminal;
}
#endif
