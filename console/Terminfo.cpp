// The only file that includes <term.h>: its capability macros (columns, lines, bell)
// would clash with ordinary names elsewhere.
#include "console/Terminfo.h"

#include <cstdlib>

#include "console/StartupError.h"

// clang-format off
#include <curses.h>
#include <term.h>
#include <unistd.h>
// clang-format on

namespace thymewise {

namespace {

bool present(const char* capability) {
    return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

}  // namespace

void checkTerminalType() {
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0')
        throw StartupError("TERM is not set, so the terminal type is unknown");
    int error = 0;
    if (setupterm(type, STDOUT_FILENO, &error) != OK)
        throw StartupError(std::string("terminal type '") + type + "' is not known to terminfo");
    bool canPlace = present(tigetstr("cup"));
    del_curterm(cur_term);
    if (!canPlace)
        throw StartupError(std::string("terminal type '") + type + "' cannot move the cursor");
}

std::optional<std::string> terminfoString(const char* capability) {
    const char* value = tigetstr(capability);
    if (!present(value)) return std::nullopt;
    return std::string(value);
}

}  // namespace thymewise
