/*
 * Draws a Display of code page 437 cells on the terminal through ncurses. Each present writes the
 * whole model, or a notice when the window is too small, and ncurses sends the differences.
 * Leaving, resizing and the notice set repaint_, which makes the next present start from a cleared
 * screen; its refresh also takes the terminal back after leave.
 */
#include "console/CursesScreen.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "console/Cp437.h"
#include "console/StartupError.h"

namespace thymewise {

namespace {

constexpr short colorPair = 1;

// Without UTF-8, double lines fall back to single ones: 186 and 179 both give ACS_VLINE.
chtype lineDrawing(std::uint8_t code) {
    switch (code) {
        case 179:
        case 186: return ACS_VLINE;
        case 196:
        case 205: return ACS_HLINE;
        case 201:
        case 218: return ACS_ULCORNER;
        case 187:
        case 191: return ACS_URCORNER;
        case 200:
        case 192: return ACS_LLCORNER;
        case 188:
        case 217: return ACS_LRCORNER;
        default: return static_cast<unsigned char>(cp437AsciiStandIn(code));
    }
}

// Cutting the text to the window first keeps the unsigned subtraction from wrapping: 41 characters
// start at column 9 of 60, or at 0 of 30.
void centre(int row, const std::string& text) {
    auto width = static_cast<std::size_t>(std::max(COLS, 1));
    std::string shown = text.substr(0, width);
    mvaddstr(row, static_cast<int>((width - shown.size()) / 2), shown.c_str());
}

}  // namespace

CursesScreen::CursesScreen(std::FILE* out, std::FILE* in) : outFd_(fileno(out)) {
    screen_ = newterm(nullptr, out, in);
    if (screen_ == nullptr) throw StartupError("cannot drive this terminal");
    // Ctrl-C and Ctrl-Z now arrive as bytes instead of raising signals, and nonl below leaves
    // Enter as 13.
    raw();
    noecho();
    nonl();
    typeahead(-1);  // ncurses must never read the keys itself
    intrflush(stdscr, FALSE);
    color_ =
        has_colors() && start_color() == OK && init_pair(colorPair, COLOR_WHITE, COLOR_BLACK) == OK;
    // This reads the current locale, so LC_CTYPE must be set before construction.
    unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

CursesScreen::~CursesScreen() {
    leave();
    delscreen(screen_);
}

void CursesScreen::leave() {
    if (isendwin()) return;
    curs_set(1);
    // No real state is -1, so the next setCursor always reaches curs_set.
    cursorState_ = -1;
    endwin();
    repaint_ = true;
}

bool CursesScreen::fits() const { return LINES >= Display::rows && COLS >= Display::columns; }

void CursesScreen::resize() {
    winsize size{};
    // A failed call or a zero size keeps the old dimensions.
    if (ioctl(outFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        resize_term(size.ws_row, size.ws_col);
    }
    repaint_ = true;
}

void CursesScreen::present(const Display& display) {
    if (repaint_) {
        clearok(curscr, TRUE);
        erase();
        repaint_ = false;
    }
    bool fit = fits();
    if (fit) {
        drawModel(display);
    } else {
        drawTooSmall();
    }
    int cursor = fit && display.cursorShown() ? (display.cursorLarge() ? 2 : 1) : 0;
    // Hidden before the update and shown after it, the cursor never runs over the screen.
    if (cursor == 0) setCursor(0);
    refresh();
    setCursor(cursor);
    if (bellPending_) beep();
    bellPending_ = false;
}

void CursesScreen::drawModel(const Display& display) {
    for (int row = 1; row <= Display::rows; ++row) {
        for (int column = 1; column <= Display::columns; ++column)
            drawCell(row, column, display.cell(row, column));
    }
    // This follows the cells because drawing moves the cursor. Display counts from 1, and a cursor
    // past the row's end stays on the last cell: 81 becomes 79.
    move(display.cursorRow() - 1, std::min(display.cursorColumn(), Display::columns) - 1);
}

void CursesScreen::drawTooSmall() {
    erase();
    int row = std::max(LINES / 2 - 1, 0);
    centre(row, "Please make this window at least 80 x 25;");
    centre(row + 1, "it is " + std::to_string(COLS) + " x " + std::to_string(LINES) + " now.");
    repaint_ = true;  // once it fits again, everything is drawn anew
}

void CursesScreen::drawCell(int row, int column, std::uint8_t code) {
    short pair = color_ ? colorPair : 0;
    if (unicode_) {
        wchar_t text[] = {static_cast<wchar_t>(cp437ToUnicode(code)), L'\0'};
        cchar_t cell;
        setcchar(&cell, text, A_NORMAL, pair, nullptr);
        mvadd_wch(row - 1, column - 1, &cell);
    } else {
        mvaddch(row - 1, column - 1, lineDrawing(code) | COLOR_PAIR(pair));
    }
}

void CursesScreen::setCursor(int state) {
    if (state == cursorState_) return;
    // A terminal may lack the large cursor; recording 2 even so avoids retrying on each update.
    if (curs_set(state) == ERR && state == 2) curs_set(1);
    cursorState_ = state;
}

}  // namespace thymewise
