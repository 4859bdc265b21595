#include "lookup/NearestLabels.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "kit/Names.h"

namespace thymewise::matching {

namespace {

// How near a name is to a part: by how many of the part's wanted words it has or nearly has,
// then by how far those are off, then by how few words of its own it has beside them. A name
// near only in some words is not near: "silk" is not "milk".
struct Nearness {
    int words = 0;
    int distance = 0;
    int extra = 0;
    auto key() const { return std::tuple(-words, distance, extra); }
};

// Nothing when the name shares no word with the part and is not near it in every word
// (nearInAll).
std::optional<Nearness> nearness(const Part& part, const Name& name, bool nearInAll) {
    const bool sharesAWord = std::any_of(
        part.wanted.begin(), part.wanted.end(),
        [&](const Word* word) { return distanceToWords(*word, name, Slips::None) == 0; });
    if (!sharesAWord && !nearInAll) return std::nullopt;
    Nearness near;
    for (const Word* word : part.wanted) {
        const int distance = distanceToWords(*word, name, Slips::Suggest);
        if (distance < far) near = {near.words + 1, near.distance + distance, 0};
    }
    const int whole = squeezedDistance(part.name.squeezed, name.squeezed, Slips::Suggest);
    if (whole < far) near = {static_cast<int>(part.wanted.size()), whole, 0};
    near.extra = std::max(0, static_cast<int>(name.words.size()) - near.words);
    return near;
}

}  // namespace

// Up to three labels of the entries whose names have, or nearly have, the most of the part's
// words, nearest first; a name that shares no word with it, only letters, is never one, and
// with byLetters false neither is one near it only in letters: what has no entry is not
// offered one that is only spelt alike ("oregano", "Oregon Grape").
std::vector<std::string_view> nearestLabels(const Part& part, std::span<const NamedEntry> entries,
                                            const std::vector<Name>& names, bool byLetters) {
    std::vector<Scored> nearInAll;
    if (byLetters) nearInAll = misspeltNames(part, names, Slips::Suggest);
    std::vector<std::pair<Nearness, const NamedEntry*>> ranked;
    for (const Name& name : names) {
        const bool inAll = std::any_of(nearInAll.begin(), nearInAll.end(),
                                       [&](const Scored& scored) { return scored.name == &name; });
        const std::optional<Nearness> near = nearness(part, name, inAll);
        if (!near) continue;
        for (int number : name.numbers) {
            const NamedEntry* entry = &entries[static_cast<std::size_t>(number - 1)];
            auto known = std::find_if(ranked.begin(), ranked.end(),
                                      [&](auto& r) { return r.second == entry; });
            if (known == ranked.end())
                ranked.emplace_back(*near, entry);
            else if (near->key() < known->first.key())
                known->first = *near;
        }
    }
    const auto order = [](const auto& r) {
        return std::tuple_cat(r.first.key(), std::tuple(r.second->number));
    };
    std::sort(ranked.begin(), ranked.end(),
              [&](const auto& a, const auto& b) { return order(a) < order(b); });
    std::vector<std::string_view> labels;
    for (const auto& [near, entry] : ranked) {
        if (labels.size() == 3) break;
        labels.push_back(trimBlanks(entry->label));
    }
    return labels;
}

}  // namespace thymewise::matching
