#include "console/display/Placement.h"

#include <algorithm>

#include "console/display/Display.h"

namespace thymewise {

Placement placeDisplay(int windowRows, int windowColumns) {
    Placement placement;
    placement.top = std::max(windowRows - Display::rows, 0) / 2;
    placement.left = std::max(windowColumns - Display::columns, 0) / 2;
    placement.rowsShown = std::clamp(windowRows, 0, Display::rows);
    placement.fits = windowRows >= Display::textRows && windowColumns >= Display::columns;
    return placement;
}

std::vector<NoticeLine> tooSmallNotice(int windowRows, int windowColumns) {
    const std::string lines[] = {
        "Please make this window at least " + std::to_string(Display::columns) + " x " +
            std::to_string(Display::textRows) + ";",
        "it is " + std::to_string(windowColumns) + " x " + std::to_string(windowRows) + " now.",
        "Ctrl-C quits.",
    };
    auto width = static_cast<std::size_t>(std::max(windowColumns, 1));
    int row = std::max((windowRows - static_cast<int>(std::size(lines))) / 2, 0);
    std::vector<NoticeLine> notice;
    for (const std::string& line : lines) {
        std::string shown = line.substr(0, width);
        notice.push_back({row++, static_cast<int>((width - shown.size()) / 2), shown});
    }
    return notice;
}

}  // namespace thymewise
