#pragma once

#include <cstddef>

#include "console/Display.h"
#include "console/LineEditor.h"

namespace thymewise {

// Shows a line being edited on the display, from the cell where typing began. Only
// typed characters are drawn or erased: older text further right stays visible.
class LineView {
public:
    explicit LineView(Display& display);

    void show(const LineEditor& editor);
    // Where the cursor stands after the last typed character.
    void placeCursorAtEnd(const LineEditor& editor);

private:
    void placeCursor(int offset, bool atEnd);

    Display& display_;
    int start_;              // cell offset from the top-left corner
    bool startedPastEnd_;    // typing began with the cursor past the end of a row
    std::size_t shown_ = 0;  // typed characters on the display now
};

}  // namespace thymewise
