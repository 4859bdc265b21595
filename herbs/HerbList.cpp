#include "herbs/HerbList.h"

#include "herbs/HerbPage.h"
#include "herbs/HerbTable.h"
#include "kit/Frame.h"
#include "kit/NumberPrompt.h"
#include "kit/NumberedList.h"
#include "kit/PrintAt.h"

namespace thymewise {

std::vector<std::string> herbListLines() {
    return numberedListLines(listItems(herbTable, {herbExitNumber, herbExitLabel}), 17, 18);
}

ScreenId showHerbList(Console& console) {
    drawFrame(console);
    printLineAt(console, 1, 20, "  Select An Herb And See What It Heals  ");
    int row = 3;
    for (const std::string& line : herbListLines()) printLineAt(console, row++, 6, line);
    int choice = promptForChoice(console, 22, 31, "  Your Selection  ", herbExitNumber);
    if (choice == herbExitNumber) return ScreenId::MainMenu;
    showHerbPage(console, *findHerbEntry(static_cast<float>(choice)));
    return ScreenId::HerbList;
}

}  // namespace thymewise
