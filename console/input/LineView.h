#pragma once

#include <cstddef>
#include <cstdint>

#include "console/display/Display.h"
#include "console/input/LineEditor.h"

namespace thymewise {

// The cells a typed line was shown in: all in the text area, or all on row 25.
struct TypedCells {
    int start = 0;              // cell offset from the top-left corner
    int count = 0;              // cells shown, from start on
    std::uint64_t scrolls = 0;  // the display's scroll count then
};

// Blanks typed cells where the display holds them now: in the text area they have moved up
// a row with each scroll since, and those scrolled off the top are gone.
void blankTypedCells(Display& display, const TypedCells& cells);

// Shows a line being edited on the display, from the cell where typing began. Only
// typed characters are drawn or erased: older text further right stays visible.
class LineView {
public:
    explicit LineView(Display& display);

    void show(const LineEditor& editor);
    // Where the cursor stands after the last typed character.
    void placeCursorAtEnd(const LineEditor& editor);
    // Where the typed characters are shown now.
    TypedCells cells() const;

private:
    void placeCursor(int offset, bool atEnd);

    Display& display_;
    int start_;              // cell offset from the top-left corner
    bool startedPastEnd_;    // typing began with the cursor past the end of a row
    std::size_t shown_ = 0;  // typed characters on the display now
};

}  // namespace thymewise
