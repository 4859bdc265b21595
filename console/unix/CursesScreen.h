#pragma once

#include <cstdint>
#include <cstdio>

#include "console/display/Display.h"
#include "console/display/Encoding.h"
#include "console/unix/GatheredOutput.h"
#include "console/unix/Terminfo.h"

struct screen;

namespace thymewise {

// The terminal's screen through ncursesw: shows the display model as one update,
// with only the cells that changed sent. Building one takes the screen over.
class CursesScreen {
public:
    // type names the terminal description, null taking TERM's; with Unicode text the cells
    // are drawn as their Unicode characters, else in line drawing and ASCII.
    CursesScreen(std::FILE* out, std::FILE* in, const char* type = nullptr,
                 Encoding encoding = localeEncoding());  // throws StartupError
    ~CursesScreen();
    CursesScreen(const CursesScreen&) = delete;
    CursesScreen& operator=(const CursesScreen&) = delete;

    void present(const Display& display);
    void bell() { ++bellsPending_; }  // rung with the next update

    // The window's size changed; the next update redraws everything.
    void resize();
    // Gives the terminal back for a while (suspend); the next update takes it again.
    void leave();
    bool fits() const;

private:
    void writeOncePerUpdate();
    void drawModel(const Display& display);
    void drawTooSmall();
    void drawCell(int row, int column, std::uint8_t code);
    enum class Cursor { Unknown, Hidden, Normal, Large };
    void setCursor(Cursor cursor);
    void place();

    int outFd_;
    GatheredOutput output_;
    struct screen* screen_ = nullptr;
    SyncMarks sync_;
    bool backColourErase_ = false;
    bool unicode_ = false;
    int bellsPending_ = 0;
    bool repaint_ = false;
    Cursor cursor_ = Cursor::Unknown;  // as last set
    Display shown_;                    // what the terminal shows, when shownValid_
    bool shownValid_ = false;
    // Where the display's top-left cell sits in the window, and how many of its rows show.
    int originRow_ = 0;
    int originColumn_ = 0;
    int rowsShown_ = Display::rows;
    bool shownOnce_ = false;
};

}  // namespace thymewise
