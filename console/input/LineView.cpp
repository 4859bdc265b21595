#include "console/input/LineView.h"

#include <algorithm>

namespace thymewise {

namespace {
constexpr int textCells = Display::textRows * Display::columns;
constexpr int allCells = Display::rows * Display::columns;
// Typing that begins on row 25 stays on it; elsewhere it keeps to the text area.
int regionEnd(int start) { return start >= textCells ? allCells : textCells; }
}  // namespace

void blankTypedCells(Display& display, const TypedCells& cells) {
    int start = cells.start;
    if (start < textCells) {
        auto scrolled = std::min<std::uint64_t>(display.scrolls() - cells.scrolls, Display::rows);
        start -= static_cast<int>(scrolled) * Display::columns;
    }
    for (int offset = std::max(start, 0); offset < start + cells.count; ++offset)
        display.setCell(offset / Display::columns + 1, offset % Display::columns + 1, ' ');
}

LineView::LineView(Display& display)
    : display_(display),
      start_((display.cursorRow() - 1) * Display::columns + display.cursorColumn() - 1),
      startedPastEnd_(display.cursorColumn() > Display::columns) {}

void LineView::show(const LineEditor& editor) {
    const std::string& text = editor.text();
    int length = static_cast<int>(text.size());
    // Typing beyond row 24 scrolls the text area; a line typed on row 25 stays there, as
    // that row never scrolls, and what passes its end is not shown.
    int end = regionEnd(start_);
    while (end == textCells && start_ + length > textCells) {
        display_.scrollUp();
        start_ -= Display::columns;
    }
    auto shown = static_cast<int>(shown_);
    for (int i = 0; i < std::max(length, shown) && start_ + i < end; ++i) {
        auto code = i < length ? static_cast<std::uint8_t>(text[i]) : std::uint8_t{' '};
        int offset = start_ + i;
        display_.setCell(offset / Display::columns + 1, offset % Display::columns + 1, code);
    }
    shown_ = text.size();
    placeCursor(start_ + static_cast<int>(editor.cursor()), editor.cursor() == text.size());
}

TypedCells LineView::cells() const {
    int count = std::min(static_cast<int>(shown_), regionEnd(start_) - start_);
    return {start_, count, display_.scrolls()};
}

void LineView::placeCursorAtEnd(const LineEditor& editor) {
    placeCursor(start_ + static_cast<int>(editor.text().size()), true);
}

void LineView::placeCursor(int offset, bool atEnd) {
    if (offset >= allCells) {  // beyond row 25's end, where nothing more shows
        display_.locate(Display::rows, Display::columns + 1);
        return;
    }
    // After a character in column 80 the cursor stands past the end of that row.
    bool pastRowEnd =
        atEnd && offset % Display::columns == 0 && (offset > start_ || startedPastEnd_);
    if (pastRowEnd) {
        display_.locate(offset / Display::columns, Display::columns + 1);
    } else {
        display_.locate(offset / Display::columns + 1, offset % Display::columns + 1);
    }
}

}  // namespace thymewise
