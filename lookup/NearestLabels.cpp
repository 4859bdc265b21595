#include "lookup/NearestLabels.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "lookup/QueryWords.h"

namespace thymewise::matching {

namespace {

// How near a name is to a part: by how many of the part's words it has or nearly has, then by
// how far those are off, then by how few words of its own it has beside them.
struct Nearness {
    int words = 0;
    int distance = 0;
    int extra = 0;
    auto key() const { return std::tuple(-words, distance, extra); }
};

// True when a word of a name names a thing, not only where, what is felt, how, which kind, or
// how people ask.
bool isNamingWord(const Word& word) {
    const std::string_view text = word.text, stem = word.stem;
    return !isModifier(text, stem) && !isPlaceWord(text, stem) && !isConditionWord(text, stem) &&
           !isUnitWord(text, stem) && !isFreeWord(text, stem);
}

// Nothing when the name is not near the part: it must have a naming word of the part, or all
// its words, and where it has none of them as written or in another form, all of the part's.
std::optional<Nearness> nearness(const PartWords& part, const std::vector<std::size_t>& wanted,
                                 const Name& name) {
    Nearness near;
    bool shares = false, naming = false;
    WordFlags had(name.words.size(), false);
    for (std::size_t i : wanted) {
        int best = far;
        std::size_t at = 0;
        for (std::size_t j = 0; j < name.words.size(); ++j) {
            // A suggestion may be a slip of a word the names hold too ("rose", Rosemary).
            const int cost = compareWords(part.words[i], name.words[j], false).cost;
            if (cost < best) best = cost, at = j;
        }
        if (best > 1) continue;  // a suggestion is one letter off at most: not "paper" for pepper
        shares = shares || best == 0;
        naming = naming || isNamingWord(name.words[at]);
        had[at] = true;
        near.words += 1;
        near.distance += best;
    }
    bool whole = true;
    for (std::size_t j = 0; j < name.words.size(); ++j)
        whole = whole && (had[j] || !name.needed[j]);
    if (near.words == 0 || !(naming || whole)) return std::nullopt;
    if (!shares && near.words < static_cast<int>(wanted.size())) return std::nullopt;
    near.extra = std::max(0, static_cast<int>(name.words.size()) - near.words);
    return near;
}

}  // namespace

std::vector<int> nearestLabels(const PartWords& part, std::span<const NamedEntry> entries,
                               const std::vector<Name>& names) {
    std::vector<std::size_t> wanted;
    for (std::size_t i = 0; i < part.words.size(); ++i)
        if (!part.roles[i].free) wanted.push_back(i);
    std::vector<std::pair<Nearness, int>> ranked;
    for (const Name& name : names) {
        if (name.kind != NameKind::Page || holdsOpposite(part.words, name)) continue;
        const std::optional<Nearness> near = nearness(part, wanted, name);
        if (!near) continue;
        for (int number : name.numbers) {
            auto known = std::find_if(ranked.begin(), ranked.end(),
                                      [&](const auto& r) { return r.second == number; });
            if (known == ranked.end())
                ranked.emplace_back(*near, number);
            else if (near->key() < known->first.key())
                known->first = *near;
        }
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return std::tuple_cat(a.first.key(), std::tuple(a.second)) <
               std::tuple_cat(b.first.key(), std::tuple(b.second));
    });
    std::vector<int> numbers;
    for (const auto& [near, number] : ranked) {
        if (numbers.size() == 3) break;
        if (number >= 1 && static_cast<std::size_t>(number) <= entries.size())
            numbers.push_back(number);
    }
    return numbers;
}

}  // namespace thymewise::matching
