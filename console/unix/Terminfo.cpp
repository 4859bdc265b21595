// The only file that includes <term.h>: its capability macros (columns, lines, bell)
// would clash with ordinary names elsewhere.
#include "console/unix/Terminfo.h"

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

bool terminfoFlag(const char* capability) { return tigetflag(capability) > 0; }

SyncMarks syncMarks() {
    const char* sync = tigetstr("Sync");
    if (!present(sync)) return {};
    const char* first = tiparm(sync, 1);
    std::string begin = first != nullptr ? first : "";
    const char* last = tiparm(sync, 2);
    std::string end = last != nullptr ? last : "";
    // A string that ignores its parameter cannot both begin and end.
    if (begin.empty() || begin == end) return {};
    return {begin, end};
}

CursorColour cursorColour() {
    const char* set = tigetstr("Cs");
    const char* reset = tigetstr("Cr");
    if (!present(set) || !present(reset)) return knownCursorColour(termname());
    const char* grey = tiparm(set, std::string(cursorGrey).c_str());
    if (grey == nullptr) return {};
    return {grey, reset};
}

}  // namespace thymewise
