#include "herbs/RemedyReading.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "herbs/HerbCautions.h"
#include "herbs/HerbFinder.h"
#include "text/Ascii.h"
#include "text/Names.h"

namespace thymewise {

namespace {

constexpr std::array<std::string_view, 3> joiningWords = {"and", "or", "with"};

// The matching below is noexcept for the web page's sake (see text/Names.h).

std::vector<std::string_view> itemsOf(std::string_view herbsText) {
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

// A text's first and last letters or digits, in lower case; none (0) in a text without one.
struct Ends {
    char front = 0;
    char back = 0;
};

Ends endsOf(std::string_view text) noexcept {
    const auto front = std::find_if(text.begin(), text.end(), isNameCharacter);
    if (front == text.end()) return {};
    const auto back = std::find_if(text.rbegin(), text.rend(), isNameCharacter);
    return {asciiLower(*front), asciiLower(*back)};
}

// A name an item may give a herb by, with its ends.
struct HerbName {
    std::string_view name;
    Ends ends;
    std::array<int, 2> numbers;  // unused places 0
};

// Every herb's list label, then its other names, in the tables' order, worked out once.
const std::vector<HerbName>& herbNames() {
    static const std::vector<HerbName> names = [] {
        std::vector<HerbName> all;
        for (const HerbEntry& herb : herbTable)
            all.push_back({herb.listLabel, endsOf(herb.listLabel), {herb.number, 0}});
        for (const OtherName& other : herbFinder.otherNames)
            all.push_back({other.name, endsOf(other.name), other.numbers});
        return all;
    }();
    return names;
}

// namedAtEitherEnd, asked only where it can hold: an item's first words can be the name only
// if they begin as it does, its last words only if they end as it does. This spares the whole
// comparison for nearly every name.
bool mayBeNamed(Ends item, std::string_view itemText, const HerbName& name) noexcept {
    const Ends ends = name.ends;
    if (ends.front == 0 || (ends.front != item.front && ends.back != item.back)) return false;
    return namedAtEitherEnd(itemText, name.name);
}

void link(const HerbEntry& herb, std::vector<const HerbEntry*>& herbs) {
    if (std::find(herbs.begin(), herbs.end(), &herb) == herbs.end()) herbs.push_back(&herb);
}

// The herbs an item names by their names or their other names, in the tables' order.
std::vector<const HerbEntry*> pagesOf(std::string_view item) {
    std::vector<const HerbEntry*> herbs;
    const Ends ends = endsOf(item);
    for (const HerbName& name : herbNames()) {
        if (!mayBeNamed(ends, item, name)) continue;
        for (int number : name.numbers)
            if (number != 0) link(herbTable[number - 1], herbs);
    }
    return herbs;
}

bool sameLetters(std::string_view a, std::string_view b) noexcept {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

// Where the text first names the spelling as whole words, or npos.
std::size_t firstWholeWords(std::string_view text, std::string_view spelling) noexcept {
    for (std::size_t at = 0; at + spelling.size() <= text.size(); ++at) {
        if (asciiLower(text[at]) != asciiLower(spelling.front())) continue;  // the quick refusal
        const std::size_t end = at + spelling.size();
        if ((at == 0 || !isNameCharacter(text[at - 1])) &&
            (end == text.size() || !isNameCharacter(text[end])) &&
            sameLetters(text.substr(at, spelling.size()), spelling))
            return at;
    }
    return std::string_view::npos;
}

std::size_t firstNamed(std::string_view text, const HerbCaution& caution) noexcept {
    std::size_t first = std::string_view::npos;
    for (std::string_view spelling : caution.spellings)
        if (!spelling.empty()) first = std::min(first, firstWholeWords(text, spelling));
    return first;
}

std::vector<std::string_view> cautionsOf(std::string_view herbsText) {
    std::vector<std::pair<std::size_t, std::string_view>> named;
    for (const HerbCaution& caution : herbCautions) {
        const std::size_t at = firstNamed(herbsText, caution);
        if (at != std::string_view::npos) named.emplace_back(at, caution.text);
    }
    std::sort(named.begin(), named.end());
    std::vector<std::string_view> texts;
    for (const auto& [at, text] : named) texts.push_back(text);
    return texts;
}

// The herb of one item, which leads to those pages: its page, its caution and its name.
NamedHerb namedHerb(std::string_view item, const std::vector<const HerbEntry*>& pages) {
    NamedHerb herb{item, item, pages.empty() ? nullptr : pages.front(), {}};
    for (const HerbCaution& caution : herbCautions) {
        if (firstNamed(item, caution) == std::string_view::npos) continue;
        herb.caution = caution.text;
        herb.name = caution.spellings.front();
        break;
    }
    if (herb.page != nullptr) herb.name = trimBlanks(herb.page->listLabel);
    return herb;
}

}  // namespace

RemedyReading readRemedy(std::string_view herbsText) {
    std::vector<std::string_view> items = itemsOf(herbsText);
    std::vector<const HerbEntry*> pages;
    std::vector<NamedHerb> named;
    for (std::string_view item : items) {
        const std::vector<const HerbEntry*> itemPages = pagesOf(item);
        for (const HerbEntry* herb : itemPages) link(*herb, pages);
        named.push_back(namedHerb(item, itemPages));
    }
    return {std::move(items), std::move(pages), cautionsOf(herbsText), std::move(named)};
}

std::vector<std::string_view> herbPageCautions(const HerbEntry& herb) {
    std::vector<std::string_view> texts;
    for (const HerbCaution& caution : herbCautions) {
        const auto leadsToHerb = [&](std::string_view spelling) {
            const std::vector<std::string_view> items = itemsOf(spelling);
            return std::any_of(items.begin(), items.end(), [&](std::string_view item) {
                const std::vector<const HerbEntry*> pages = pagesOf(item);
                return std::find(pages.begin(), pages.end(), &herb) != pages.end();
            });
        };
        if (std::any_of(caution.spellings.begin(), caution.spellings.end(), leadsToHerb))
            texts.push_back(caution.text);
    }
    return texts;
}

}  // namespace thymewise
