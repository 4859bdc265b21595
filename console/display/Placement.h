#pragma once

#include <string>
#include <vector>

namespace thymewise {

// Where the 25 x 80 display sits in a window: centred in a larger one; at the top of one of
// 24 rows, row 25 left out (it is only ever cleared); nowhere in a smaller one.
struct Placement {
    int top = 0;   // the window row (0-based) of the display's row 1
    int left = 0;  // the window column (0-based) of the display's column 1
    int rowsShown = 0;
    bool fits = false;
};

Placement placeDisplay(int windowRows, int windowColumns);

// What a window too small for the display shows instead, one line at a time.
struct NoticeLine {
    int row;     // 0-based, in the window
    int column;  // 0-based, in the window
    std::string text;
};

std::vector<NoticeLine> tooSmallNotice(int windowRows, int windowColumns);

}  // namespace thymewise
