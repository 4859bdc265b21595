#include "console/windows/WindowsScreen.h"

#include <algorithm>
#include <optional>

#include "console/Terminal.h"
#include "console/display/Cp437.h"

namespace thymewise {

namespace {

constexpr WORD lightGreyOnBlack = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;
// The cursor's height in percent of the cell: the usual underline, and the full cell that
// shows typing inserts.
constexpr DWORD normalCursor = 25;
constexpr DWORD largeCursor = 100;

// The console API takes 16-bit coordinates, so values must stay within 32767.
SHORT small(int value) { return static_cast<SHORT>(value); }

}  // namespace

WindowsScreen::WindowsScreen(HANDLE buffer)
    : buffer_(buffer), cells_(static_cast<std::size_t>(Display::rows * Display::columns)) {
    // The stored size is still 0 by 0, so any readable window counts as changed and the buffer is
    // fitted before the first frame.
    resize();
}

namespace {

// The window's size, and whether its buffer is of that size too; none when it cannot be read.
struct Window {
    int rows;
    int columns;
    bool bufferFits;
};

std::optional<Window> readWindow(HANDLE buffer) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(buffer, &info)) return std::nullopt;
    // The window's edges are inclusive: Top 0 and Bottom 24 make 25 rows.
    int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
    int columns = info.srWindow.Right - info.srWindow.Left + 1;
    return Window{rows, columns, info.dwSize.Y == rows && info.dwSize.X == columns};
}

}  // namespace

bool WindowsScreen::sizeChanged() const {
    std::optional<Window> window = readWindow(buffer_);
    // An unreadable size counts as no change, which keeps the last one known. A buffer that no
    // longer matches counts even when the window kept its size, so that resize() fits it again.
    return window && (window->rows != windowRows_ || window->columns != windowColumns_ ||
                      !window->bufferFits);
}

bool WindowsScreen::resize() {
    if (!sizeChanged()) return false;
    std::optional<Window> window = readWindow(buffer_);
    windowRows_ = window->rows;
    windowColumns_ = window->columns;
    fitBufferToWindow();
    repaint_ = true;
    return true;
}

// A buffer as large as the window has nothing to scroll to. The window must fit in the
// buffer at every step: a larger buffer first, then the window placed at its start, then the
// buffer cut to the window.
void WindowsScreen::fitBufferToWindow() {
    COORD size{small(windowColumns_), small(windowRows_)};
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(buffer_, &info);
    // Each dimension takes the larger value. For a window of 100 by 30 and a buffer of 80 by 300,
    // the buffer becomes 100 by 300 here and 100 by 30 in the last step.
    SetConsoleScreenBufferSize(
        buffer_, COORD{std::max(size.X, info.dwSize.X), std::max(size.Y, info.dwSize.Y)});
    SMALL_RECT window{0, 0, small(windowColumns_ - 1), small(windowRows_ - 1)};
    // TRUE means the rectangle is in buffer coordinates, not relative to the window's present
    // edges.
    SetConsoleWindowInfo(buffer_, TRUE, &window);
    SetConsoleScreenBufferSize(buffer_, size);
}

void WindowsScreen::present(const ScreenUpdate& update) {
    if (repaint_) clear();
    if (update.placement.fits) {
        drawModel(update.display, update.placement);
        setCursor(update.display.cursorShown(), update.display.cursorLarge());
    } else {
        drawNotice(update.notice);
        setCursor(false, false);
    }
    for (int i = 0; i < std::min(bellsPending_, maxBellsPerUpdate); ++i) {
        DWORD written = 0;
        WriteConsoleW(buffer_, L"\a", 1, &written, nullptr);
    }
    bellsPending_ = 0;
}

void WindowsScreen::clear() {
    // Both fills run on over row ends, so one count covers the window, 30 rows of 100 columns
    // being 3000 cells. This relies on the buffer being as wide as the window.
    auto cells = static_cast<DWORD>(windowRows_ * windowColumns_);
    DWORD written = 0;
    FillConsoleOutputCharacterW(buffer_, L' ', cells, COORD{0, 0}, &written);
    FillConsoleOutputAttribute(buffer_, lightGreyOnBlack, cells, COORD{0, 0}, &written);
    repaint_ = false;
}

void WindowsScreen::drawModel(const Display& display, const Placement& placement) {
    int rows = placement.rowsShown;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= Display::columns; ++column) {
            // The display counts from 1 and the array from 0: with 80 columns, row 2, column 1 is
            // index 80.
            CHAR_INFO& cell =
                cells_[static_cast<std::size_t>((row - 1) * Display::columns + column - 1)];
            cell.Char.UnicodeChar = static_cast<WCHAR>(cp437ToUnicode(display.cell(row, column)));
            cell.Attributes = lightGreyOnBlack;
        }
    }
    SMALL_RECT region{small(placement.left), small(placement.top),
                      small(placement.left + Display::columns - 1),
                      small(placement.top + rows - 1)};
    // The first COORD describes the array's layout, so its width must match the index computed
    // above. When fewer rows are shown, only the front of the array is used.
    WriteConsoleOutputW(buffer_, cells_.data(), COORD{small(Display::columns), small(rows)},
                        COORD{0, 0}, &region);
    // A cursor past the last column or below the rows shown is held at the edge. With 80 columns
    // and left at 10, cursor column 81 goes to 10 + 80 - 1 = 89, counted from 0.
    COORD cursor{small(placement.left + std::min(display.cursorColumn(), Display::columns) - 1),
                 small(placement.top + std::min(display.cursorRow(), rows) - 1)};
    SetConsoleCursorPosition(buffer_, cursor);
}

void WindowsScreen::drawNotice(const std::vector<NoticeLine>& notice) {
    clear();
    for (const NoticeLine& line : notice) {
        // The first line below the window ends the drawing, so the lines must come in order from
        // top to bottom.
        if (line.row >= windowRows_) break;
        std::wstring text(line.text.begin(), line.text.end());
        DWORD written = 0;
        WriteConsoleOutputCharacterW(buffer_, text.c_str(), static_cast<DWORD>(text.size()),
                                     COORD{small(line.column), small(line.row)}, &written);
    }
    repaint_ = true;  // once it fits again, everything is drawn anew
}

void WindowsScreen::setCursor(bool visible, bool large) {
    CONSOLE_CURSOR_INFO cursor{large ? largeCursor : normalCursor, visible ? TRUE : FALSE};
    SetConsoleCursorInfo(buffer_, &cursor);
}

}  // namespace thymewise
