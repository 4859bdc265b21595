#pragma once

#include <windows.h>

#include <vector>

#include "console/display/Display.h"
#include "console/display/Placement.h"

namespace thymewise {

// The display shown in a console screen buffer through the console's cell API: the whole
// display in one write, placed in the window as on a Unix terminal.
class WindowsScreen {
public:
    explicit WindowsScreen(HANDLE buffer);

    void present(const Display& display);
    void bell() { ++bellsPending_; }  // rung with the next update

    // Reads the window's size again; true when it changed, and the next update redraws all.
    bool resize();
    bool fits() const { return placement_.fits; }

private:
    void fitBufferToWindow();
    void clear();
    void drawModel(const Display& display);
    void drawTooSmall();
    void setCursor(bool visible, bool large);

    HANDLE buffer_;
    int windowRows_ = 0;
    int windowColumns_ = 0;
    Placement placement_;
    bool repaint_ = true;
    int bellsPending_ = 0;
    std::vector<CHAR_INFO> cells_;
};

}  // namespace thymewise
