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

// Families whose cursor is drawn in the terminal's own foreground colour, black by default,
// and cannot be given back its own colour once set: one row per family.
constexpr std::string_view ownCursorFamilies[] = {
    "rxvt-unicode",  // rxvt-unicode 9.30: takes OSC 12, but no OSC 112 and no colour query
    "rxvt",  // rxvt-unicode named rxvt or rxvt-256color where hosts lack its own description;
             // rxvt 2.7 and the terminals built on it (aterm, mrxvt): no OSC 112 either
};

// The type is the family's name, or the name with a variant after a dash.
bool ofFamily(std::string_view type, std::string_view family) {
    return type.starts_with(family) && (type.size() == family.size() || type[family.size()] == '-');
}

}  // namespace

CursorColour knownCursorColour(std::string_view type) {
    bool known = std::any_of(std::begin(oscFamilies), std::end(oscFamilies),
                             [type](std::string_view family) { return type.starts_with(family); });
    if (!known) return {};
    return {"\x1b]12;" + std::string(cursorGrey) + "\a", "\x1b]112\a"};
}

bool drawsOwnCursor(std::string_view type) {
    return std::any_of(std::begin(ownCursorFamilies), std::end(ownCursorFamilies),
                       [type](std::string_view family) { return ofFamily(type, family); });
}

}  // namespace thymewise
