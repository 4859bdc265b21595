#pragma once

#include <functional>
#include <string>

namespace thymewise {

// What this machine's terminfo says of a terminal type.
enum class Description { Missing, CannotPlace, Usable };

// The terminal description to draw with.
struct TerminalChoice {
    std::string type;
    std::string note;  // why it is not TERM's own, TERM shown safely; empty when it is
};

// TERM's own description when it is usable, else the first usable of the fallbacks: names
// of the screen and tmux families try theirs first; then every name, and an unset TERM,
// tries xterm-256color, xterm and ansi. Throws StartupError when TERM names a description
// that cannot move the cursor (dumb), or when no fallback is usable either.
TerminalChoice chooseTerminal(const char* term,
                              const std::function<Description(const std::string&)>& describe);

}  // namespace thymewise
