// The search's screen: what a search found, to choose from.
#include <algorithm>

#include "console/display/Cp437.h"
#include "flow/Search.h"
#include "kit/Frame.h"
#include "kit/NumberPrompt.h"
#include "kit/PrintAt.h"
#include "text/Names.h"
#include "text/SafeText.h"
#include "text/TextWrap.h"
#include "text/Utf8.h"

namespace thymewise {

namespace {

// The screen: framed, its title on the frame, each group's text and heading from column
// textColumn, its entries numbered in columns from itemColumn, from row firstRow to lastRow;
// then Go Back on row backRow and the question on the frame's last row, as on the herb list.
constexpr int firstRow = 3;
constexpr int lastRow = 18;
constexpr int moreRow = 19;
constexpr int backRow = 20;
constexpr int textColumn = 5;
constexpr int textWidth = 72;
constexpr int itemColumn = 7;
constexpr int itemColumns = 3;
constexpr int itemWidth = 24;
constexpr int promptRow = 22;
constexpr int promptColumn = 31;
constexpr std::string_view prompt = "  Your Selection  ";

// The query as the screen can show it: shortened, each character the display has as itself,
// every other one as "?".
std::string shownQuery(std::string_view query) {
    const std::string safe = safeText(query, safeTextLength, true);
    std::string shown;
    for (std::string_view rest = safe; !rest.empty();) {
        const std::optional<Utf8Step> step = decodeUtf8(rest);
        const std::size_t length = step ? step->length : rest.size();
        const std::optional<std::uint8_t> code =
            step ? unicodeToCp437(step->codePoint) : std::nullopt;
        shown += code && *code >= ' ' ? static_cast<char>(*code) : '?';
        rest.remove_prefix(length);
    }
    return shown;
}

std::string title(const SearchAnswer& answer, std::string_view query) {
    const bool found = std::any_of(answer.groups.begin(), answer.groups.end(),
                                   [](const SearchGroup& group) { return !group.near; });
    return std::string(found ? "  Found For \"" : "  Nearest To \"") + shownQuery(query) + "\"  ";
}

std::string_view labelOf(const SearchChoice& choice) {
    const std::vector<NamedEntry> entries = choice.finder->entries();
    return trimBlanks(entries[static_cast<std::size_t>(choice.number - 1)].label);
}

// Draws the groups that fit, numbering their entries from 1 in order and offering each to a
// pointer or a finger; returns the entries drawn.
std::vector<SearchChoice> drawGroups(Console& console, const SearchAnswer& answer,
                                     std::vector<KeyOffer>& offers) {
    std::vector<SearchChoice> drawn;
    std::size_t left = 0;  // entries found that do not fit
    int row = firstRow;
    for (const SearchGroup& group : answer.groups) {
        std::vector<std::string> text;
        for (const std::string& paragraph : group.text)
            for (std::string& line : wrapWords(paragraph, textWidth)) text.push_back(line);
        const int room = lastRow + 1 - row - static_cast<int>(text.size()) - 1;
        const std::size_t fits =
            std::min<std::size_t>(group.choices.size(), std::max(room, 0) * itemColumns);
        left += group.choices.size() - fits;
        if (room <= 0) continue;
        for (const std::string& line : text) printLineAt(console, row++, textColumn, line);
        if (!group.heading.empty()) printLineAt(console, row++, textColumn, group.heading);
        std::vector<ListItem> items;
        for (std::size_t i = 0; i < fits; ++i) {
            drawn.push_back(group.choices[i]);
            items.push_back({static_cast<int>(drawn.size()), labelOf(group.choices[i])});
        }
        const int lines = static_cast<int>((fits + itemColumns - 1) / itemColumns);
        if (lines > 0) {
            const NumberedList list = layOutNumberedList(items, lines, itemWidth);
            for (const std::string& line : list.lines)
                printLineAt(console, row++, itemColumn, line);
            addItemOffers(offers, row - lines, itemColumn, items, list);
        }
        ++row;
    }
    if (left > 0)
        printLineAt(console, moreRow, textColumn,
                    std::to_string(left) + " more found: search for fewer at a time.");
    return drawn;
}

}  // namespace

Place showSearchAnswer(Console& console, const SearchAnswer& answer, std::string_view query,
                       const Place& back) {
    drawFrame(console);
    const std::string heading = title(answer, query);
    printLineAt(console, 1, 41 - static_cast<int>(heading.size()) / 2, heading);
    std::vector<KeyOffer> offers(numberPadKeys().begin(), numberPadKeys().end());
    const std::vector<SearchChoice> drawn = drawGroups(console, answer, offers);
    const ListItem goBack{static_cast<int>(drawn.size()) + 1, "Go Back"};
    const NumberedList backLine = layOutNumberedList({&goBack, 1}, 1, itemWidth);
    printLineAt(console, backRow, itemColumn, backLine.lines.front());
    addItemOffers(offers, backRow, itemColumn, {&goBack, 1}, backLine);
    console.offerKeys(std::move(offers));
    const int choice = promptForChoice(console, promptRow, promptColumn, prompt, goBack.number);
    if (choice == goBack.number) return back;
    const SearchChoice& chosen = drawn[static_cast<std::size_t>(choice - 1)];
    return Place::pageOf(*chosen.finder, chosen.number);
}

}  // namespace thymewise
