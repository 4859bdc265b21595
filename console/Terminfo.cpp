// The only file that includes <term.h>: its capability macros (columns, lines, bell)
// would clash with ordinary names elsewhere.
#include "console/Terminfo.h"

#include <cstdlib>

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

Description describe(const std::string& type) {
    int error = 0;
    if (setupterm(type.c_str(), STDOUT_FILENO, &error) != OK)
        return error == 1 ? Description::CannotPlace : Description::Missing;  // 1: hardcopy
    bool canPlace = present(tigetstr("cup"));
    del_curterm(cur_term);
    return canPlace ? Description::Usable : Description::CannotPlace;
}

}  // namespace

TerminalChoice checkTerminalType() { return chooseTerminal(std::getenv("TERM"), describe); }

std::optional<std::string> terminfoString(const char* capability) {
    const char* value = tigetstr(capability);
    if (!present(value)) return std::nullopt;
    return std::string(value);
}

}  // namespace thymewise
