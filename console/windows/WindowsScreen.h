#pragma once

#include <windows.h>

#include <vector>

#include "console/Terminal.h"
#include "console/display/Display.h"
#include "console/display/Placement.h"

namespace thymewise {

// A screen update shown in a console screen buffer through the console's cell API: the whole
// display in one write, where the update places it.
class WindowsScreen {
public:
    explicit WindowsScreen(HANDLE buffer);

    void present(const ScreenUpdate& update);
    void bell() { ++bellsPending_; }  // rung with the next update

    // Reads the window's size again; true when it changed, and the next update redraws all.
    bool resize();
    // Whether resize would find a change.
    bool sizeChanged() const;
    WindowSize size() const { return {windowRows_, windowColumns_}; }

private:
    void fitBufferToWindow();
    void clear();
    void drawModel(const Display& display, const Placement& placement);
    void drawNotice(const std::vector<NoticeLine>& notice);
    void setCursor(bool visible, bool large);

    HANDLE buffer_;
    int windowRows_ = 0;
    int windowColumns_ = 0;
    bool repaint_ = true;
    int bellsPending_ = 0;
    std::vector<CHAR_INFO> cells_;
};

}  // namespace thymewise
