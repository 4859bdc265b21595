#include "console/unix/TerminalChoice.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "console/StartupError.h"
#include "text/SafeText.h"

namespace thymewise {

namespace {

struct Family {
    std::string_view prefix;
    std::vector<std::string_view> types;
};

// A multiplexer's own sequences differ from xterm's, so its family comes first.
const Family families[] = {
    {"screen", {"screen-256color", "screen"}},
    {"tmux", {"tmux-256color", "screen-256color", "screen"}},
};

// The xterm sequences every terminal emulator in use today understands, then the plainest.
constexpr std::string_view lastResorts[] = {"xterm-256color", "xterm", "ansi"};

std::string joined(const std::vector<std::string>& types) {
    std::string text;
    for (const std::string& type : types) text += (text.empty() ? "" : ", ") + type;
    return text;
}

// The descriptions tried, best first, when TERM names none this machine has.
std::vector<std::string> fallbackTypes(std::string_view term) {
    std::vector<std::string> types;
    for (const Family& family : families) {
        if (!term.starts_with(family.prefix)) continue;
        types.assign(family.types.begin(), family.types.end());
    }
    for (std::string_view type : lastResorts) {
        if (std::find(types.begin(), types.end(), type) == types.end()) types.emplace_back(type);
    }
    return types;
}

}  // namespace

TerminalChoice chooseTerminal(const char* term,
                              const std::function<Description(const std::string&)>& describe) {
    std::string name = term == nullptr ? "" : term;
    std::string reason = "TERM is not set";
    if (!name.empty()) {
        Description own = describe(name);
        if (own == Description::Usable) return {name, ""};
        if (own == Description::CannotPlace)
            throw StartupError("terminal type '" + safeText(name) + "' cannot move the cursor");
        reason = "TERM " + safeText(name) + " is unknown here";
    }
    std::vector<std::string> types = fallbackTypes(name);
    for (const std::string& type : types) {
        if (describe(type) == Description::Usable) return {type, reason + "; drew with " + type};
    }
    throw StartupError(reason + ", and none of " + joined(types) + " can be used");
}

}  // namespace thymewise
