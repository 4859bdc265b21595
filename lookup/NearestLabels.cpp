#include "lookup/NearestLabels.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "lookup/EditDistance.h"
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

// How far a word is from another within what a message may suggest: any letter may be wrong,
// the first too, a few more in a longer word; the start of a word is one off.
int suggestedDistance(const Word& typed, const Word& named) {
    if (typed.text == named.text || typed.stem == named.stem) return 0;
    const std::size_t length = typed.text.size();
    if (length >= 3 && std::string_view(named.text).starts_with(typed.text)) return 1;
    const int allowed = length < 4 ? 0 : length < 6 ? 1 : length < 10 ? 2 : 3;
    if (allowed == 0) return far;
    const int distance = editDistance(typed.text, named.text);
    return distance <= allowed ? distance : far;
}

int distanceToWords(const Word& typed, const Name& name) {
    int best = far;
    for (const Word& word : name.words) best = std::min(best, suggestedDistance(typed, word));
    return best;
}

// Nothing when the name shares no word with the part and is not near it in every word.
std::optional<Nearness> nearness(const std::vector<const Word*>& wanted, const Name& name) {
    Nearness near;
    bool shares = false;
    for (const Word* word : wanted) {
        const int distance = distanceToWords(*word, name);
        if (distance >= far) continue;
        shares = shares || distance == 0;
        near.words += 1;
        near.distance += distance;
    }
    if (near.words == 0 || (!shares && near.words < static_cast<int>(wanted.size())))
        return std::nullopt;
    near.extra = std::max(0, static_cast<int>(name.words.size()) - near.words);
    return near;
}

}  // namespace

std::vector<int> nearestLabels(const PartWords& part, std::span<const NamedEntry> entries,
                               const std::vector<Name>& names) {
    std::vector<const Word*> wanted;
    for (const Word& word : part.words)
        if (!isAskingWord(word.text, word.stem) && !isTyingWord(word.text) &&
            !isPartWord(word.text, word.stem))
            wanted.push_back(&word);
    std::vector<std::pair<Nearness, int>> ranked;
    for (const Name& name : names) {
        if (name.kind != NameKind::Page || holdsOpposite(part.words, name)) continue;
        const std::optional<Nearness> near = nearness(wanted, name);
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
