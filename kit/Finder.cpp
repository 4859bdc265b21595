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

// Each item as a place on the screen that types what choosing it by the keyboard would:
// Esc (which erases any answer begun), its number and Enter.
std::vector<KeyOffer> itemPlaces(const ListLayout& layout, std::span<const ListItem> items,
                                 const NumberedList& list) {
    std::vector<KeyOffer> places;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ListPlace& place = list.places[i];
        const std::string number = std::to_string(items[i].number);
        std::vector<Key> typed = {keys::escape};
        for (char digit : number)
            typed.push_back(Key::character(static_cast<unsigned char>(digit)));
        typed.push_back(keys::enter);
        const std::string_view label = items[i].label;
        places.push_back(KeyOffer::place(
            layout.firstRow + place.line, layout.firstColumn + place.offset, place.length,
            number + "." + std::string(label.substr(0, label.find_last_not_of(' ') + 1)),
            std::move(typed)));
    }
    return places;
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
    std::vector<KeyOffer> offers = numberPadKeys();
    for (KeyOffer& place : itemPlaces(layout, items, list)) offers.push_back(std::move(place));
    console.offerKeys(std::move(offers));
    int choice = promptForChoice(console, layout.promptRow, layout.promptColumn, layout.prompt,
                                 finder.exitNumber);
    if (choice == finder.exitNumber) return {ScreenId::MainMenu};
    return {finder.listScreen, choice};
}

Place showFinderPage(Console& console, const Finder& finder, int number) {
    finder.showPage(console, number);
    return {finder.listScreen};
}

}  // namespace thymewise
