#include "console/display/Display.h"

#include <algorithm>

namespace thymewise {

namespace {
constexpr std::uint8_t blank = ' ';
}

Display::Display() { clear(); }

void Display::clear() {
    cells_.fill(blank);
    cursorRow_ = 1;
    cursorColumn_ = 1;
}

void Display::locate(int row, int column) {
    cursorRow_ = std::clamp(row, 1, rows);
    cursorColumn_ = std::clamp(column, 1, columns + 1);
}

void Display::put(std::uint8_t code) {
    if (cursorColumn_ > columns) newline();
    cells_[index(cursorRow_, cursorColumn_)] = code;
    ++cursorColumn_;
}

void Display::newline() {
    cursorColumn_ = 1;
    if (cursorRow_ >= textRows) {
        // Row 25 is outside the text area: the cursor stays on it and rows 1-24 scroll.
        scrollUp();
    } else {
        ++cursorRow_;
    }
}

void Display::write(std::string_view text) {
    for (char c : text) put(static_cast<std::uint8_t>(c));
}

std::string Display::rowText(int row) const {
    auto first = cells_.begin() + index(row, 1);
    std::string text(first, first + columns);
    text.erase(text.find_last_not_of(static_cast<char>(blank)) + 1);
    return text;
}

void Display::scrollUp() {
    auto textEnd = cells_.begin() + textRows * columns;
    std::copy(cells_.begin() + columns, textEnd, cells_.begin());
    std::fill(textEnd - columns, textEnd, blank);
    ++scrolls_;
}

}  // namespace thymewise
