#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "console/Terminal.h"
#include "console/display/Display.h"
#include "console/display/Placement.h"
#include "console/unix/CursorColour.h"
#include "console/unix/GatheredOutput.h"
#include "console/unix/Terminfo.h"
#include "text/Encoding.h"

struct screen;

namespace thymewise {

// The encoding the locale's character type names (LC_CTYPE once set from the environment).
Encoding localeEncoding();

// The terminal's screen through ncursesw: shows each update in one go, with only the cells
// that changed sent. Building one takes the screen over.
class CursesScreen {
public:
    // type names the terminal description, null taking TERM's; with Unicode text the cells
    // are drawn as their Unicode characters, else in line drawing and ASCII. Throws when
    // the description cannot move the cursor. With Unicode, the first update asks the
    // terminal how wide it draws a line character, in Unicode and in its line-drawing set;
    // until positionReported hears, each is taken as one cell.
    CursesScreen(std::FILE* out, std::FILE* in, const char* type = nullptr,
                 Encoding encoding = localeEncoding());  // throws StartupError
    ~CursesScreen();
    CursesScreen(const CursesScreen&) = delete;
    CursesScreen& operator=(const CursesScreen&) = delete;

    // False when the terminal did not take the whole update (see watch).
    bool present(const ScreenUpdate& update);
    void bell() { ++bellsPending_; }  // rung with the next update

    // The window's size changed; the next update redraws everything.
    void resize();
    // Whether the window's size is no longer the one drawn for: for where no signal tells.
    bool sizeChanged() const;
    // Gives the terminal back for a while (suspend); the next update takes it again.
    void leave();
    WindowSize size() const;

    // The terminal's answer to a cursor position query. Where the first update's Unicode
    // line character took two cells, every cell is drawn again in line drawing and ASCII,
    // or in ASCII alone where the line-drawing one took two cells as well.
    void positionReported(int row, int column);
    // What gives the terminal its own cursor colour back: for the crash restore.
    const std::string& cursorColourReset() const { return cursorColour_.reset; }
    // Whether answers to the first update's measures are still to be heard; from the end of
    // that update on, which asked for them.
    bool answersOwed() const { return owedRows_ != 0; }

    // While the terminal takes nothing, an update waits for fd too, and is given up once
    // ending() is true.
    void watch(int fd, std::function<bool()> ending) { output_.watch(fd, std::move(ending)); }
    // From now on a terminal that takes nothing is not waited for: the screen is given back.
    void givingBack() {
        output_.givingBack();
        givingBack_ = true;
    }
    // Whether the terminal stopped taking the updates (GatheredOutput::stalled).
    bool stalled() const { return output_.stalled(); }
    // The descriptor the updates are written to, which never blocks where it can be so.
    int outputFd() const { return output_.writeFd(); }

private:
    void writeOncePerUpdate();
    void drawModel(const Display& display);
    void drawNotice(const std::vector<NoticeLine>& notice);
    void drawCell(int row, int column, std::uint8_t code, bool reversed = false);
    void drawOwnCursor(const Display& display, bool shown);
    enum class Cursor { Unknown, Hidden, Normal, Large };
    void setCursor(Cursor cursor);
    void addTakeOver();
    void setShellModes();

    int outFd_;
    GatheredOutput output_;
    struct screen* screen_ = nullptr;
    SyncMarks sync_;
    bool backColourErase_ = false;
    enum class Glyphs { Unicode, LineDrawing, Ascii };
    Glyphs glyphs_;
    bool measuring_ = false;     // answers to the first update's measures may still come
    unsigned measuredRows_ = 0;  // a bit for each row the first update measures on
    unsigned owedRows_ = 0;      // of those sent, the rows whose answer has not come
    bool unicodeWide_ = false;
    bool lineDrawingWide_ = false;
    CursorColour cursorColour_;
    // Where the terminal's cursor would not show: it stays hidden, and the cell under the
    // program's cursor is drawn reversed instead, at ownCursorAt_ while it shows.
    bool ownCursor_ = false;
    std::optional<std::pair<int, int>> ownCursorAt_;
    int bellsPending_ = 0;
    bool repaint_ = false;
    Cursor cursor_ = Cursor::Unknown;  // as last set
    Display shown_;                    // what the terminal shows, when shownValid_
    bool shownValid_ = false;
    Placement placement_;  // of the update being drawn
    bool shownOnce_ = false;
    bool givingBack_ = false;
};

}  // namespace thymewise
