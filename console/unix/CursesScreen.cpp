#include "console/unix/CursesScreen.h"

#include <curses.h>
#include <sys/ioctl.h>

#include <algorithm>

#include "console/StartupError.h"
#include "console/Terminal.h"
#include "console/display/Cp437.h"
#include "console/display/Placement.h"
#include "console/unix/Terminfo.h"

namespace thymewise {

namespace {

// Where the terminal cannot show Unicode: its line drawing, else the ASCII stand-in.
chtype lineDrawing(std::uint8_t code) {
    Cp437Forms forms = cp437Forms(code);
    if (forms.lineDrawing != 0) return NCURSES_ACS(forms.lineDrawing);
    return static_cast<unsigned char>(forms.ascii);
}

}  // namespace

CursesScreen::CursesScreen(std::FILE* out, std::FILE* in, const char* type, Encoding encoding)
    : outFd_(fileno(out)), output_(outFd_), unicode_(encoding == Encoding::Utf8) {
    // The window's size from the terminal itself: LINES and COLUMNS may be stale.
    use_env(FALSE);
    use_tioctl(TRUE);
    screen_ = newterm(type, output_.file(), in);
    if (screen_ == nullptr) throw StartupError("cannot drive this terminal");
    raw();
    noecho();
    nonl();
    typeahead(-1);  // ncurses must never read the keys itself
    intrflush(stdscr, FALSE);
    output_.toMemory();
    writeOncePerUpdate();
    // Light grey on black as colour pair 0, the pair ncurses returns to after every update:
    // cells in a pair of our own would cost two colour changes an update, 34 bytes a key.
    if (has_colors() && start_color() == OK) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    place();
    backColourErase_ = terminfoFlag("bce");
    // The marks only mean something around an update that leaves in one piece.
    if (output_.gathering()) sync_ = syncMarks();
}

// Until its first return from endwin, ncurses writes after every cursor move. Taken out and
// back once, in memory, it writes once an update; what it sent going out is thrown away,
// what it sends coming back (the screen taken over) goes with the first update. Before
// colours are started, so that coming back does not reset the terminal's palette.
void CursesScreen::writeOncePerUpdate() {
    if (!output_.gathering()) return;
    endwin();
    output_.discard();
    doupdate();
    // The one thing newterm sent that coming back does not: line drawing made available.
    if (auto enable = terminfoString("enacs")) output_.add(*enable);
}

CursesScreen::~CursesScreen() {
    leave();
    delscreen(screen_);
}

void CursesScreen::leave() {
    if (!shownOnce_) {
        // raw() and the rest reached the terminal, nothing else did.
        output_.discard();
        output_.toTerminal();
        reset_shell_mode();
        return;
    }
    if (isendwin()) return;
    curs_set(1);
    cursor_ = Cursor::Unknown;
    endwin();
    output_.send("", "");
    // endwin's own return to the found modes reached the memory file, not the terminal.
    output_.toTerminal();
    reset_shell_mode();
    repaint_ = true;
}

bool CursesScreen::fits() const { return placeDisplay(LINES, COLS).fits; }

void CursesScreen::place() {
    Placement placement = placeDisplay(LINES, COLS);
    originRow_ = placement.top;
    originColumn_ = placement.left;
    rowsShown_ = placement.rowsShown;
}

void CursesScreen::resize() {
    winsize size{};
    if (ioctl(outFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        resize_term(size.ws_row, size.ws_col);
    }
    place();
    repaint_ = true;
}

void CursesScreen::present(const Display& display) {
    if (isendwin()) {
        // Coming back: the modes go to the terminal now, the screen with the update.
        reset_prog_mode();
        output_.toMemory();
    }
    if (repaint_) {
        clearok(curscr, TRUE);
        erase();
        repaint_ = false;
        shownValid_ = false;
    }
    bool fit = fits();
    if (fit) {
        drawModel(display);
    } else {
        drawTooSmall();
    }
    Cursor cursor = Cursor::Hidden;
    if (fit && display.cursorShown())
        cursor = display.cursorLarge() ? Cursor::Large : Cursor::Normal;
    // Hidden before the update and shown after it, the cursor never runs over the screen.
    if (cursor == Cursor::Hidden) setCursor(cursor);
    // A cursor that cannot be hidden rests where it is least in the way.
    if (cursor == Cursor::Hidden && !terminfoString("civis")) move(LINES - 1, COLS - 1);
    refresh();
    setCursor(cursor);
    for (int i = 0; i < std::min(bellsPending_, maxBellsPerUpdate); ++i) beep();
    bellsPending_ = 0;
    output_.send(sync_.begin, sync_.end);
    shownOnce_ = true;
}

void CursesScreen::drawModel(const Display& display) {
    int changed = 0;
    int filled = 0;
    for (int row = 1; row <= rowsShown_; ++row) {
        for (int column = 1; column <= Display::columns; ++column) {
            std::uint8_t code = display.cell(row, column);
            filled += code != ' ';
            if (shownValid_ && code == shown_.cell(row, column)) continue;
            drawCell(row, column, code);
            ++changed;
        }
    }
    // When most of the screen changes, clearing it and drawing what is not blank takes
    // fewer bytes than changing it cell by cell; but where the terminal cannot erase in
    // the background colour, a clear is a screen of spaces and never pays.
    if (shownValid_ && backColourErase_ && changed > filled) clearok(curscr, TRUE);
    shown_ = display;
    shownValid_ = true;
    move(originRow_ + std::min(display.cursorRow(), rowsShown_) - 1,
         originColumn_ + std::min(display.cursorColumn(), Display::columns) - 1);
}

void CursesScreen::drawTooSmall() {
    erase();
    for (const NoticeLine& line : tooSmallNotice(LINES, COLS))
        mvaddstr(line.row, line.column, line.text.c_str());
    repaint_ = true;  // once it fits again, everything is drawn anew
}

void CursesScreen::drawCell(int row, int column, std::uint8_t code) {
    if (unicode_) {
        wchar_t text[] = {static_cast<wchar_t>(cp437ToUnicode(code)), L'\0'};
        cchar_t cell;
        setcchar(&cell, text, A_NORMAL, 0, nullptr);
        mvadd_wch(originRow_ + row - 1, originColumn_ + column - 1, &cell);
    } else {
        mvaddch(originRow_ + row - 1, originColumn_ + column - 1, lineDrawing(code));
    }
}

void CursesScreen::setCursor(Cursor cursor) {
    if (cursor == cursor_) return;
    // curs_set's visibilities: 0 hidden, 1 normal, 2 very visible, which stands for large.
    int visibility = cursor == Cursor::Large ? 2 : cursor == Cursor::Normal ? 1 : 0;
    if (curs_set(visibility) == ERR && cursor == Cursor::Large) curs_set(1);
    cursor_ = cursor;
}

}  // namespace thymewise
