#include "ailments/RemedyPage.h"

#include "ailments/HerbCautions.h"
#include "console/display/Cp437.h"
#include "kit/Frame.h"
#include "kit/Pause.h"
#include "kit/PrintAt.h"

namespace thymewise {

namespace {

// The cautions stand in the free rows above the continue line, under the heading's column
// and ending inside the frame.
constexpr int cautionRow = 14;
constexpr int cautionColumn = 8;
constexpr std::size_t cautionRows = 5;
constexpr std::size_t cautionWidth = 79 - cautionColumn + 1;

}  // namespace

void showRemedyPage(Console& console, const AilmentEntry& entry) {
    drawFrame(console);
    printLineAt(console, 6, 28, "Herbs That Might Help ");
    drawRule(console, 7, 28, box::singleHorizontal, 22);
    printLineAt(console, 10, 8, entry.heading);
    printLineAt(console, 12, 8, entry.herbsText);
    const std::vector<std::string_view> cautions = cautionsNamedIn(entry.herbsText);
    int row = cautionRow;
    for (const std::string& line : cautionLines(cautions, cautionWidth, cautionRows))
        printLineAt(console, row++, cautionColumn, line);
    waitForAnyKey(console, 20);
}

}  // namespace thymewise
