#include "herbs/HerbList.h"

#include "kit/Frame.h"
#include "kit/PrintAt.h"

namespace thymewise {

void drawHerbList(Console& console, const std::vector<std::string>& lines) {
    drawFrame(console);
    printLineAt(console, 1, 20, "  Select An Herb And See What It Heals  ");
    int row = herbListRow;
    for (const std::string& line : lines) printLineAt(console, row++, herbListColumn, line);
}

}  // namespace thymewise
