#include "console/unix/CursesScreen.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "console/StartupError.h"
#include "console/Terminal.h"
#include "console/display/Cp437.h"
#include "console/display/Placement.h"
#include "console/unix/Terminfo.h"
#include "text/LocaleEncoding.h"

namespace thymewise {

namespace {

// The line characters measured when the screen is taken over, each drawn out of sight on
// a row of its own with the cursor position asked for after it: the answer's column says
// how many cells it took. Not row 1, whose answer cannot be told from F3 with modifiers.
constexpr int unicodeRow = 2;
constexpr int lineDrawingRow = 3;
constexpr int twoCellsWide = 1 + 2;  // the column after a character that took two cells

struct Measures {
    std::string bytes;
    unsigned rows = 0;  // a bit for each row measured on
};

Measures measureLines() {
    Measures measures{"\x1b[2;1H\u2550\x1b[6n", 1U << unicodeRow};
    auto enter = terminfoString("smacs");
    auto exit = terminfoString("rmacs");
    if (enter && exit) {
        measures.bytes += "\x1b[3;1H" + *enter + "q" + *exit + "\x1b[6n";
        measures.rows |= 1U << lineDrawingRow;
    }
    return measures;
}

// Where the terminal cannot show Unicode: its line drawing, else the ASCII stand-in.
chtype lineDrawing(std::uint8_t code) {
    Cp437Forms forms = cp437Forms(code);
    if (forms.lineDrawing != 0) return NCURSES_ACS(forms.lineDrawing);
    return static_cast<unsigned char>(forms.ascii);
}

// The window's size as the terminal tells it; none where it tells none that can be drawn in.
std::optional<winsize> windowSize(int fd) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
        return std::nullopt;
    return size;
}

}  // namespace

Encoding localeEncoding() { return encodingNamed(nl_langinfo(CODESET)); }

CursesScreen::CursesScreen(std::FILE* out, std::FILE* in, const char* type, Encoding encoding)
    : outFd_(fileno(out)),
      output_(outFd_),
      glyphs_(encoding == Encoding::Utf8 ? Glyphs::Unicode : Glyphs::LineDrawing) {
    // The window's size from the terminal itself: LINES and COLUMNS may be stale.
    use_env(FALSE);
    use_tioctl(TRUE);
    screen_ = newterm(type, output_.file(), in);
    if (screen_ == nullptr) throw StartupError("cannot drive this terminal");
    if (!terminfoString("cup")) {
        delscreen(screen_);
        throw StartupError("this terminal cannot move the cursor");
    }
    raw();
    noecho();
    nonl();
    typeahead(-1);  // ncurses must never read the keys itself
    intrflush(stdscr, FALSE);
    output_.toMemory();
    writeOncePerUpdate();
    // The cells are light grey on black. That is made colour pair 0, the default pair, to
    // which ncurses returns after every update anyway. Drawn in a pair of our own, every
    // update would switch to it and back: two colour changes, 34 bytes for each key typed.
    if (has_colors() && start_color() == OK) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    cursorColour_ = cursorColour();
    ownCursor_ = cursorColour_.set.empty() && drawsOwnCursor(termname());
    addTakeOver();
    // Cleared by the first update, which draws every cell, before they can be seen.
    if (glyphs_ == Glyphs::Unicode && output_.gathering() && LINES >= lineDrawingRow) {
        Measures measures = measureLines();
        output_.add(measures.bytes);
        measuredRows_ = measures.rows;
        measuring_ = true;
        repaint_ = true;
    }
    backColourErase_ = terminfoFlag("bce");
    // The sync marks ask the terminal to show an update only once all of it has come. They
    // only help when the update is sent in one piece, which needs the memory file.
    if (output_.gathering()) sync_ = syncMarks();
}

// A quirk of ncurses: until the first time it returns from endwin, it writes to the terminal
// after every cursor move, an update in many pieces. After one endwin and one doupdate it
// writes once an update. So that is done here, at once, while its output goes to memory:
// - what it writes on endwin (leaving the screen) is thrown away, since it was never shown;
// - what it writes on doupdate (taking the screen over) stays and goes out with the first
//   update.
// This comes before the colours are started: coming back after start_color would reset the
// terminal's palette.
void CursesScreen::writeOncePerUpdate() {
    if (!output_.gathering()) return;
    endwin();
    output_.discard();
    doupdate();
    // newterm also made the line drawing set available (enacs); coming back does not, and
    // what newterm sent was thrown away with the rest, so it is sent again.
    if (auto enable = terminfoString("enacs")) output_.add(*enable);
}

// The terminal as the program shows it, beyond what ncurses sets: sent with the next update.
void CursesScreen::addTakeOver() { output_.add(cursorColour_.set); }

void CursesScreen::positionReported(int row, int column) {
    if (!measuring_ || (row != unicodeRow && row != lineDrawingRow)) return;
    owedRows_ &= ~(1U << row);
    (row == unicodeRow ? unicodeWide_ : lineDrawingWide_) = column == twoCellsWide;
    Glyphs glyphs = Glyphs::Unicode;
    if (unicodeWide_) glyphs = lineDrawingWide_ ? Glyphs::Ascii : Glyphs::LineDrawing;
    if (glyphs == glyphs_) return;
    glyphs_ = glyphs;
    repaint_ = true;
}

CursesScreen::~CursesScreen() {
    leave();
    delscreen(screen_);
}

void CursesScreen::leave() {
    if (!shownOnce_) {
        // Nothing was ever shown: only the modes (raw() and the rest) reached the terminal,
        // so only they are set back.
        output_.discard();
        output_.toTerminal();
        setShellModes();
        return;
    }
    if (isendwin()) return;
    curs_set(1);
    cursor_ = Cursor::Unknown;
    endwin();
    output_.add(cursorColour_.reset);
    output_.send("", "");
    // What endwin wrote has been sent above. But endwin also set the found modes back on
    // its output, which was the memory file then, where modes mean nothing: they are set
    // again once its output is the terminal.
    output_.toTerminal();
    setShellModes();
    repaint_ = true;
}

// ncurses writes the keypad's mode itself, waiting for a terminal that may take nothing;
// given back for good, the owner sets the modes found instead, and that wait is not needed.
void CursesScreen::setShellModes() {
    if (!givingBack_) reset_shell_mode();
}

WindowSize CursesScreen::size() const { return {LINES, COLS}; }

void CursesScreen::resize() {
    if (std::optional<winsize> size = windowSize(outFd_)) resize_term(size->ws_row, size->ws_col);
    repaint_ = true;
}

bool CursesScreen::sizeChanged() const {
    std::optional<winsize> size = windowSize(outFd_);
    return size && (size->ws_row != LINES || size->ws_col != COLS);
}

bool CursesScreen::present(const ScreenUpdate& update) {
    if (isendwin()) {
        // Coming back after leave: the program's modes are set on the terminal now; the
        // screen is taken over with the update below, in memory until it is sent.
        reset_prog_mode();
        output_.toMemory();
        addTakeOver();
    }
    if (repaint_) {
        clearok(curscr, TRUE);
        erase();
        ownCursorAt_.reset();
        repaint_ = false;
        shownValid_ = false;
    }
    placement_ = update.placement;
    const Display& display = update.display;
    if (placement_.fits) {
        drawModel(display);
    } else {
        drawNotice(update.notice);
    }
    Cursor cursor = Cursor::Hidden;
    if (placement_.fits && display.cursorShown())
        cursor = display.cursorLarge() ? Cursor::Large : Cursor::Normal;
    if (ownCursor_) {
        if (placement_.fits) drawOwnCursor(display, cursor != Cursor::Hidden);
        cursor = Cursor::Hidden;
    }
    // The cursor is hidden before the update and shown after it, so that it is never seen
    // running over the screen while the cells are drawn.
    if (cursor == Cursor::Hidden) setCursor(cursor);
    // A hidden cursor rests at the screen area's top-left, on a row the screen paints, so
    // that leaving the alternate screen there leaves no painted row behind; one that cannot
    // be hidden rests where it is least in the way.
    if (cursor == Cursor::Hidden) {
        if (!terminfoString("civis")) {
            move(LINES - 1, COLS - 1);
        } else if (placement_.fits) {
            move(placement_.top, placement_.left);
        } else {
            move(0, 0);
        }
    }
    refresh();
    setCursor(cursor);
    for (int i = 0; i < std::min(bellsPending_, maxBellsPerUpdate); ++i) beep();
    bellsPending_ = 0;
    bool whole = output_.send(sync_.begin, sync_.end);
    // Asked for with this update, even where only part of it went out.
    if (!shownOnce_) owedRows_ = measuredRows_;
    shownOnce_ = true;
    return whole;
}

// Drawn afresh, the window is blank already: only what is not blank is drawn.
void CursesScreen::drawModel(const Display& display) {
    int changed = 0;
    int filled = 0;
    for (int row = 1; row <= placement_.rowsShown; ++row) {
        for (int column = 1; column <= Display::columns; ++column) {
            std::uint8_t code = display.cell(row, column);
            filled += code != ' ';
            if (shownValid_ ? code == shown_.cell(row, column) : code == ' ') continue;
            drawCell(row, column, code);
            ++changed;
        }
    }
    // Two ways to draw the changed cells: one by one, or clear the whole screen and draw
    // only the cells that are not blank. When more cells changed than are not blank, the
    // clear takes fewer bytes. But a terminal without back colour erase (bce) cannot clear
    // in the background colour; ncurses then clears by writing a screen of spaces, which
    // never pays.
    if (shownValid_ && backColourErase_ && changed > filled) clearok(curscr, TRUE);
    shown_ = display;
    shownValid_ = true;
    move(placement_.top + std::min(display.cursorRow(), placement_.rowsShown) - 1,
         placement_.left + std::min(display.cursorColumn(), Display::columns) - 1);
}

void CursesScreen::drawNotice(const std::vector<NoticeLine>& notice) {
    erase();
    ownCursorAt_.reset();
    for (const NoticeLine& line : notice) mvaddstr(line.row, line.column, line.text.c_str());
    repaint_ = true;  // once it fits again, everything is drawn anew
}

void CursesScreen::drawCell(int row, int column, std::uint8_t code, bool reversed) {
    int y = placement_.top + row - 1;
    int x = placement_.left + column - 1;
    attr_t look = reversed ? A_REVERSE : A_NORMAL;
    switch (glyphs_) {
        case Glyphs::Unicode: {
            wchar_t text[] = {static_cast<wchar_t>(cp437ToUnicode(code)), L'\0'};
            cchar_t cell;
            setcchar(&cell, text, look, 0, nullptr);
            mvadd_wch(y, x, &cell);
            break;
        }
        case Glyphs::LineDrawing: mvaddch(y, x, lineDrawing(code) | look); break;
        case Glyphs::Ascii:
            mvaddch(y, x, static_cast<unsigned char>(cp437Forms(code).ascii) | look);
            break;
    }
}

// The program's own cursor: the cell under it reversed while it shows, the cell it left
// drawn as the display has it. ncurses sends only the cells that changed.
void CursesScreen::drawOwnCursor(const Display& display, bool shown) {
    std::optional<std::pair<int, int>> at;
    if (shown)
        at = {std::min(display.cursorRow(), placement_.rowsShown),
              std::min(display.cursorColumn(), Display::columns)};
    if (ownCursorAt_ && ownCursorAt_ != at) {
        auto [row, column] = *ownCursorAt_;
        drawCell(row, column, display.cell(row, column));
    }
    if (at) drawCell(at->first, at->second, display.cell(at->first, at->second), true);
    ownCursorAt_ = at;
}

void CursesScreen::setCursor(Cursor cursor) {
    if (cursor == cursor_) return;
    // curs_set's visibilities: 0 hidden, 1 normal, 2 very visible, which stands for large.
    int visibility = cursor == Cursor::Large ? 2 : cursor == Cursor::Normal ? 1 : 0;
    if (curs_set(visibility) == ERR && cursor == Cursor::Large) curs_set(1);
    cursor_ = cursor;
}

}  // namespace thymewise
