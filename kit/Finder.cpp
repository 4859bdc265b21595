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
[[gnu::noinline]] void offerItems(Console& console, const ListLayout& layout,
                                  std::span<const ListItem> items, const NumberedList& list) {
    std::vector<KeyOffer> offers(numberPadKeys().begin(), numberPadKeys().end());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ListPlace& place = list.places[i];
        const std::string_view label = items[i].label;
        KeyOffer offer =
            KeyOffer::place(layout.firstRow + place.line, layout.firstColumn + place.offset,
                            place.length, label.substr(0, label.find_last_not_of(' ') + 1));
        offer.add(keys::escape);
        for (char digit : std::to_string(items[i].number))
            offer.add(Key::character(static_cast<unsigned char>(digit)));
        offer.add(keys::enter);
        offers.push_back(offer);
    }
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
