#include "lookup/HerbLinks.h"

#include <algorithm>
#include <array>
#include <string>

#include "lookup/Names.h"

namespace thymewise {

namespace {

constexpr std::array<std::string_view, 3> joiningWords = {"and", "or", "with"};

std::string squeezed(std::span<const std::string_view> words) {
    std::string joined;
    for (std::string_view word : words) joined += foldName(word);
    return joined;
}

bool namesHerb(std::string_view item, const HerbEntry& herb) {
    const auto words = nameWords(item);
    const std::string name = squeezed(nameWords(herb.listLabel));
    for (std::size_t count = 1; count <= words.size(); ++count) {
        std::span<const std::string_view> all(words);
        if (squeezed(all.first(count)) == name || squeezed(all.last(count)) == name) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string_view> remedyItems(std::string_view herbsText) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    const auto close = [&](std::size_t end) {
        std::string_view item = trimBlanks(herbsText.substr(start, end - start));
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
    for (std::string_view item : remedyItems(herbsText)) {
        for (const HerbEntry& herb : herbTable) {
            if (namesHerb(item, herb) && std::ranges::find(herbs, &herb) == herbs.end())
                herbs.push_back(&herb);
        }
    }
    return herbs;
}

}  // namespace thymewise
