#include "ailments/AilmentList.h"

#include "console/display/Cp437.h"
#include "kit/Frame.h"
#include "kit/PrintAt.h"

namespace thymewise {

void drawAilmentList(Console& console, const std::vector<std::string>& lines) {
    console.clearScreen();
    drawRule(console, 1, 1, box::singleHorizontal, 80);
    printLineAt(console, 1, 27, " Thymewise Remedia Herbs ");
    console.locate(ailmentListRow, ailmentListColumn);
    for (const std::string& line : lines) console.printLine(line);
    drawRule(console, 23, 1, box::singleHorizontal, 80);
}

}  // namespace thymewise
