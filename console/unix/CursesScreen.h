#pragma once

#include <cstdint>
#include <cstdio>

#include "console/Terminal.h"
#include "console/display/Display.h"
#include "console/display/Placement.h"
#include "console/unix/GatheredOutput.h"
#include "console/unix/LocaleEncoding.h"
#include "console/unix/Terminfo.h"

struct screen;

namespace thymewise {

// The terminal's screen through ncursesw: shows a frame as one update, with only the cells
// that changed sent. Building one takes the screen over.
class CursesScreen {
public:
    // type names the terminal description, null taking TERM's; with Unicode text the cells
    // are drawn as their Unicode characters, else in line drawing and ASCII.
    CursesScreen(std::FILE* out, std::FILE* in, const char* type = nullptr,
                 Encoding encoding = localeEncoding());  // throws StartupError
    ~CursesScreen();
    CursesScreen(const CursesScreen&) = delete;
    CursesScreen& operator=(const CursesScreen&) = delete;

    void present(const Frame& frame);
    void bell() { ++bellsPending_; }  // rung with the next update

    // The window's size changed; the next update redraws everything.
    void resize();
    // Gives the terminal back for a while (suspend); the next update takes it again.
    void leave();
    WindowSize size() const;

private:
    void writeOncePerUpdate();
    void drawModel(const Display& display);
    void drawNotice(const std::vector<NoticeLine>& notice);
    void drawCell(int row, int column, std::uint8_t code);
    enum class Cursor { Unknown, Hidden, Normal, Large };
    void setCursor(Cursor cursor);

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
    Placement placement_;  // of the update being drawn
    bool shownOnce_ = false;
};

}  // namespace thymewise
