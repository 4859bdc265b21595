#include "herbs/HerbList.h"

#include "herbs/HerbFinder.h"
#include "kit/Frame.h"
#include "kit/PrintAt.h"

namespace thymewise {

std::vector<std::string> herbListLines() { return finderListLines(herbFinder); }

void drawHerbList(Console& console, const std::vector<std::string>& lines) {
    drawFrame(console);
    printLineAt(console, 1, 20, "  Select An Herb And See What It Heals  ");
    int row = 3;
    for (const std::string& line : lines) printLineAt(console, row++, 6, line);
}

ScreenId showHerbList(Console& console) { return showFinderList(console, herbFinder); }

}  // namespace thymewise
