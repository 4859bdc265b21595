#pragma once

#include <string>
#include <string_view>

namespace thymewise {

// What sets the cursor's colour while the program runs, and what gives the terminal's own
// back; both empty where the terminal cannot be told.
struct CursorColour {
    std::string set;
    std::string reset;
};

// The colour the cursor is given: light grey, as the text, so that it shows on the black
// cells in terminals that draw it in their own foreground colour.
inline constexpr std::string_view cursorGrey = "rgb:c0/c0/c0";

// For terminals whose descriptions do not say how (no Cs and Cr) but that are known to take
// the xterm sequences OSC 12 (set) and OSC 112 (back to the terminal's own), by the type's
// family; empty for any other.
CursorColour knownCursorColour(std::string_view type);

// Whether the terminal's cursor, by the type's family, stays the colour of the black cells
// and cannot be given another and its own back: there the program hides it and shows its
// own, the cell under it reversed.
bool drawsOwnCursor(std::string_view type);

}  // namespace thymewise
