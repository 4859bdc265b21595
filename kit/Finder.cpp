/*
 * Turns a finder's entries into a numbered list screen and acts on the number chosen there. The
 * finder's own function pointers do the drawing and the paging, so this code holds nothing
 * specific to one finder.
 */
#include "kit/Finder.h"

#include "kit/NumberPrompt.h"
#include "kit/NumberedList.h"

namespace thymewise {

std::vector<std::string> finderListLines(const Finder& finder) {
    std::vector<ListItem> items;
    const std::vector<NamedEntry> entries = finder.entries();
    for (const NamedEntry& entry : entries) items.push_back({entry.number, entry.label});
    items.push_back({finder.exitNumber, "Exit Program"});
    return numberedListLines(items, finder.layout.linesPerColumn, finder.layout.columnWidth);
}

ScreenId showFinderList(Console& console, const Finder& finder) {
    finder.drawList(console, finderListLines(finder));
    const ListLayout& layout = finder.layout;
    // The prompt returns only 1 to exitNumber, so below the exit item the choice goes to showPage
    // unchecked.
    int choice = promptForChoice(console, layout.promptRow, layout.promptColumn, layout.prompt,
                                 finder.exitNumber);
    if (choice == finder.exitNumber) return ScreenId::MainMenu;
    finder.showPage(console, choice);
    return finder.listScreen;
}

}  // namespace thymewise
