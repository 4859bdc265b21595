#include "ailments/AilmentList.h"

#include "ailments/AilmentTable.h"
#include "ailments/RemedyPage.h"
#include "console/Cp437.h"
#include "kit/Frame.h"
#include "kit/NumberPrompt.h"
#include "kit/NumberedList.h"
#include "kit/PrintAt.h"

namespace thymewise {

std::vector<std::string> ailmentListLines() {
    return numberedListLines(listItems(ailmentTable, {ailmentExitNumber, ailmentExitLabel}), 18,
                             21);
}

ScreenId showAilmentList(Console& console) {
    console.clearScreen();
    drawRule(console, 1, 1, box::singleHorizontal, 80);
    printLineAt(console, 1, 27, " Thymewise Remedia Herbs ");
    console.locate(3, 1);
    for (const std::string& line : ailmentListLines()) console.printLine(line);
    drawRule(console, 23, 1, box::singleHorizontal, 80);
    int choice = promptForChoice(console, 22, 30, "What Is Your Ailment ", ailmentExitNumber);
    if (choice == ailmentExitNumber) return ScreenId::MainMenu;
    showRemedyPage(console, *findAilmentEntry(static_cast<float>(choice)));
    return ScreenId::AilmentList;
}

}  // namespace thymewise
