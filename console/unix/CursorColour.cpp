#include "console/unix/CursorColour.h"

#include <algorithm>
#include <iterator>

namespace thymewise {

namespace {

// Families whose terminals take OSC 12 and OSC 112 although their descriptions lack Cs and
// Cr. rxvt-unicode is not one: it takes OSC 12 but neither OSC 112 nor a query of the
// colour (9.30), so its own colour could never be given back.
constexpr std::string_view oscFamilies[] = {
    "xterm-kitty",  // kitty: dynamic colours 10-19 and their resets 110-119
    "alacritty",    // Alacritty since 0.10
    "foot",         // foot
};

}  // namespace

CursorColour knownCursorColour(std::string_view type) {
    bool known = std::any_of(std::begin(oscFamilies), std::end(oscFamilies),
                             [type](std::string_view family) { return type.starts_with(family); });
    if (!known) return {};
    return {"\x1b]12;" + std::string(cursorGrey) + "\a", "\x1b]112\a"};
}

}  // namespace thymewise
