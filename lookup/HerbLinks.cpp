/*
 * Turns a remedy's text into pointers into herbTable: remedyItems cuts it into trimmed views, and
 * linkedHerbs tests each item against the herbs' labels, then the other names. The views point
 * into the caller's text, which must outlive them.
 */
#include "lookup/HerbLinks.h"

#include <algorithm>
#include <array>
#include <string>

#include "lookup/Names.h"
#include "lookup/OtherNames.h"

namespace thymewise {

namespace {

constexpr std::array<std::string_view, 3> joiningWords = {"and", "or", "with"};

}  // namespace

std::vector<std::string_view> remedyItems(std::string_view herbsText) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    const auto close = [&](std::size_t end) {
        std::string_view item = trimBlanks(herbsText.substr(start, end - start));
        // One stop goes, then any blank before it; an item that was only a stop ends up empty and
        // is dropped.
        if (item.ends_with('.')) item = trimBlanks(item.substr(0, item.size() - 1));
        if (!item.empty()) items.push_back(item);
    };
    for (std::size_t i = 0; i < herbsText.size(); ++i) {
        if (herbsText[i] == ',') {
            close(i);
            start = i + 1;
            continue;
        }
        for (std::string_view word : joiningWords) {
            const std::size_t end = i + 1 + word.size();
            // Needs a blank on both sides, so "Dandelion" stays whole. In "A and B", i is 1 and
            // end is 5.
            if (herbsText[i] == ' ' && herbsText.substr(i + 1, word.size()) == word &&
                end < herbsText.size() && herbsText[end] == ' ') {
                close(i);
                start = end;
            }
        }
    }
    close(herbsText.size());
    return items;
}

std::vector<const HerbEntry*> linkedHerbs(std::string_view herbsText) {
    std::vector<const HerbEntry*> herbs;
    const auto link = [&](const HerbEntry& herb) {
        // Compares addresses, so a herb named twice keeps its first place.
        if (std::ranges::find(herbs, &herb) == herbs.end()) herbs.push_back(&herb);
    };
    for (std::string_view item : remedyItems(herbsText)) {
        for (const HerbEntry& herb : herbTable)
            if (namedAtEitherEnd(item, herb.listLabel)) link(herb);
        for (const OtherName& other : otherNames()) {
            if (other.kind != NameKind::Herb || !namedAtEitherEnd(item, other.name)) continue;
            // Numbers count from 1, so 1 is herbTable[0]; a 0 names no herb and must not be used
            // as an index.
            for (int number : other.numbers)
                if (number != 0) link(herbTable[number - 1]);
        }
    }
    return herbs;
}

}  // namespace thymewise
