#include "kit/Finder.h"

#include "kit/NumberPrompt.h"
#include "kit/NumberedList.h"

namespace thymewise {

namespace {

// The list's items: its entries, then the exit item.
std::vector<ListItem> finderListItems(const Finder& finder) {
    std::vector<ListItem> items;
    for (const NamedEntry& entry : finder.entries()) items.push_back({entry.number, entry.label});
    items.push_back({finder.exitNumber, "Exit Program"});
    return items;
}

// The number pad, and each item as a place on the screen.
[[gnu::noinline]] void offerItems(Console& console, const ListLayout& layout,
                                  std::span<const ListItem> items, const NumberedList& list) {
    std::vector<KeyOffer> offers(numberPadKeys().begin(), numberPadKeys().end());
    addItemOffers(offers, layout.firstRow, layout.firstColumn, items, list);
    console.offerKeys(std::move(offers));
}

}  // namespace

std::vector<std::string> finderListLines(const Finder& finder) {
    const std::vector<ListItem> items = finderListItems(finder);
    return numberedListLines(items, finder.layout.linesPerColumn, finder.layout.columnWidth);
}

Place showFinderList(Console& console, const Finder& finder) {
    const ListLayout& layout = finder.layout;
    const std::vector<ListItem> items = finderListItems(finder);
    const NumberedList list = layOutNumberedList(items, layout.linesPerColumn, layout.columnWidth);
    finder.drawList(console, list.lines);
    offerItems(console, layout, items, list);
    int choice = promptForChoice(console, layout.promptRow, layout.promptColumn, layout.prompt,
                                 finder.exitNumber);
    if (choice == finder.exitNumber) return {ScreenId::MainMenu};
    return Place::pageOf(finder, choice);
}

Place showFinderPage(Console& console, const Finder& finder, int number) {
    finder.showPage(console, number);
    return Place::listOf(finder);
}

}  // namespace thymewise
