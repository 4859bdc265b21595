#include "lookup/Matcher.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "console/input/NumberReader.h"
#include "kit/Names.h"
#include "lookup/EditDistance.h"

namespace thymewise {

namespace {

// Words that say which part of a plant is meant, or in what form: a name needs none of them.
constexpr std::array<std::string_view, 11> partWords = {
    "root", "leaf", "leaves", "bark", "berry", "berries", "seed", "flower", "vera", "tea", "oil"};

// Words that join two things asked for at once.
constexpr std::array<std::string_view, 3> joiningWords = {"and", "or", "&"};

constexpr int far = INT_MAX / 4;  // not near at all; a sum of a few stays far

struct Name {
    std::string folded;
    std::vector<std::string> words;
    std::string squeezed;  // the words run together
    std::vector<int> numbers;
};

Name makeName(std::string_view text, std::vector<int> numbers) {
    Name name{foldName(text), {}, {}, std::move(numbers)};
    for (std::string_view word : nameWords(name.folded)) {
        name.words.emplace_back(word);
        name.squeezed += word;
    }
    return name;
}

std::vector<Name> allNames(std::span<const NamedEntry> entries,
                           std::span<const OtherName> otherNames) {
    std::vector<Name> names;
    for (const NamedEntry& entry : entries)
        for (std::string_view text : entry.names) names.push_back(makeName(text, {entry.number}));
    for (const OtherName& other : otherNames) {
        std::vector<int> numbers;
        for (int number : other.numbers)
            if (number != 0) numbers.push_back(number);
        names.push_back(makeName(other.name, numbers));
    }
    return names;
}

// True when plural is word with "s" or "es" added, or with "y" turned into "ies".
bool isPluralOf(std::string_view plural, std::string_view word) {
    if (plural.ends_with('s') && plural.substr(0, plural.size() - 1) == word) return true;
    if (plural.ends_with("es") && plural.substr(0, plural.size() - 2) == word) return true;
    return plural.ends_with("ies") && word.ends_with('y') &&
           plural.substr(0, plural.size() - 3) == word.substr(0, word.size() - 1);
}

bool isSameWord(std::string_view a, std::string_view b) {
    return a == b || isPluralOf(a, b) || isPluralOf(b, a);
}

bool isPartWord(std::string_view word) {
    return std::any_of(partWords.begin(), partWords.end(),
                       [&](auto part) { return isSameWord(word, part); });
}

// A longer word may be further off and still be meant.
int allowedDistance(std::size_t length) {
    if (length < 4) return 0;
    if (length < 6) return 1;
    if (length < 10) return 2;
    return 3;
}

// How far a typed text is from a name's text, when within the misspelling allowance (or
// within limit, when that is less).
int nearDistance(std::string_view typed, std::string_view text, int limit = INT_MAX) {
    const int allowed = std::min(allowedDistance(typed.size()), limit);
    const auto apart =
        typed.size() > text.size() ? typed.size() - text.size() : text.size() - typed.size();
    if (allowed == 0 || apart > static_cast<std::size_t>(allowed)) return far;
    const int distance = editDistance(typed, text);
    return distance <= allowed ? distance : far;
}

// How far a part's words run together are from a name's: one slip at most, since the words
// no longer show where it lies ("golden sael" for "goldenseal", not "milk" for "holy").
int squeezedDistance(const std::string& typed, const std::string& squeezed) {
    return nearDistance(typed, squeezed, 1);
}

int wordDistance(std::string_view typed, std::string_view word, bool misspelt) {
    if (isSameWord(typed, word)) return 0;
    return misspelt ? nearDistance(typed, word) : far;
}

int distanceToWords(std::string_view typed, const Name& name, bool misspelt) {
    int best = far;
    for (const std::string& word : name.words)
        best = std::min(best, wordDistance(typed, word, misspelt));
    return best;
}

bool isWordEdge(const std::string& text, std::size_t at) {
    if (at == 0 || at >= text.size()) return true;
    return !isNameCharacter(text[at - 1]) || !isNameCharacter(text[at]);
}

bool holdsAsWholeWords(const std::string& name, const std::string& part) {
    for (auto at = name.find(part); at != std::string::npos; at = name.find(part, at + 1)) {
        if (isWordEdge(name, at) && isWordEdge(name, at + part.size())) return true;
    }
    return false;
}

// A part of the query as the rules see it.
struct Part {
    std::string_view typed;
    Name name;                             // folded, in words, run together
    std::vector<std::string_view> wanted;  // its words that a name must have: not part words
};

Part makePart(std::string_view typed) {
    Part part{typed, makeName(typed, {}), {}};
    for (const std::string& word : part.name.words)
        if (!isPartWord(word)) part.wanted.push_back(word);
    return part;
}

struct Scored {
    const Name* name;
    int distance;
};

// The names that have every wanted word, each with the sum of how far its words are from
// them. A word leaves only the names still in the running to be compared with the next one.
std::vector<Scored> byWords(const Part& part, const std::vector<Name>& names, bool misspelt) {
    std::vector<Scored> running;
    if (part.wanted.empty()) return running;
    for (const Name& name : names) running.push_back({&name, 0});
    for (std::string_view word : part.wanted) {
        for (Scored& scored : running)
            scored.distance += distanceToWords(word, *scored.name, misspelt);
        std::erase_if(running, [](const Scored& scored) { return scored.distance >= far; });
        if (running.empty()) break;
    }
    return running;
}

// As byWords allowing for misspellings, and also the names whose words run together are
// near the part's ("golden sael" for "goldenseal").
std::vector<Scored> misspeltNames(const Part& part, const std::vector<Name>& names) {
    std::vector<Scored> found = byWords(part, names, true);
    if (part.wanted.empty()) return found;
    for (const Name& name : names) {
        const int distance = squeezedDistance(part.name.squeezed, name.squeezed);
        if (distance >= far) continue;
        auto same = std::find_if(found.begin(), found.end(),
                                 [&](const Scored& scored) { return scored.name == &name; });
        if (same == found.end())
            found.push_back({&name, distance});
        else
            same->distance = std::min(same->distance, distance);
    }
    return found;
}

void addNumbers(std::vector<int>& into, const std::vector<int>& numbers) {
    for (int number : numbers)
        if (std::find(into.begin(), into.end(), number) == into.end()) into.push_back(number);
}

template <typename Holds>
std::vector<int> numbersWhere(const std::vector<Name>& names, Holds holds) {
    std::vector<int> numbers;
    for (const Name& name : names)
        if (holds(name)) addNumbers(numbers, name.numbers);
    return numbers;
}

struct PartMatch {
    Miss miss = Miss::None;
    std::vector<int> numbers;
    bool guessed = false;
};

std::optional<PartMatch> byNumber(const Part& part, std::span<const NamedEntry> entries) {
    const NumberReading reading = readNumber(part.name.folded);
    if (reading.status == NumberStatus::RedoFromStart) return std::nullopt;
    if (reading.status == NumberStatus::Overflow) return PartMatch{Miss::Range, {}, false};
    if (reading.value != std::trunc(reading.value)) return PartMatch{Miss::Fraction, {}, false};
    for (const NamedEntry& entry : entries)
        if (static_cast<float>(entry.number) == reading.value)
            return PartMatch{Miss::None, {entry.number}, false};
    return PartMatch{Miss::Range, {}, false};
}

PartMatch matchPart(const Part& part, std::span<const NamedEntry> entries,
                    const std::vector<Name>& names) {
    if (auto numbered = byNumber(part, entries)) return *numbered;
    const std::string& folded = part.name.folded;
    const std::string& squeezed = part.name.squeezed;
    std::vector<int> found = numbersWhere(names, [&](const Name& name) {
        return name.folded == folded || (!squeezed.empty() && name.squeezed == squeezed);
    });
    if (found.empty()) {
        found = numbersWhere(names, [&](const Name& name) {
            return name.folded.starts_with(folded) || holdsAsWholeWords(name.folded, folded);
        });
    }
    if (found.empty()) {
        for (const Scored& scored : byWords(part, names, false))
            addNumbers(found, scored.name->numbers);
    }
    if (!found.empty()) return {Miss::None, found, false};
    const std::vector<Scored> near = misspeltNames(part, names);
    if (near.empty()) return {Miss::Name, {}, false};
    const int closest =
        std::min_element(near.begin(), near.end(), [](const Scored& a, const Scored& b) {
            return a.distance < b.distance;
        })->distance;
    const std::vector<int>* meant = nullptr;
    for (const Scored& scored : near) {
        if (scored.distance != closest) continue;
        if (meant && *meant != scored.name->numbers)
            return {Miss::Name, {}, false};  // two equally near
        meant = &scored.name->numbers;
    }
    return {Miss::None, *meant, true};
}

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
    const bool sharesAWord =
        std::any_of(part.wanted.begin(), part.wanted.end(),
                    [&](std::string_view word) { return distanceToWords(word, name, false) == 0; });
    if (!sharesAWord && !nearInAll) return std::nullopt;
    Nearness near;
    for (std::string_view word : part.wanted) {
        const int distance = distanceToWords(word, name, true);
        if (distance < far) near = {near.words + 1, near.distance + distance, 0};
    }
    const int whole = squeezedDistance(part.name.squeezed, name.squeezed);
    if (whole < far) near = {static_cast<int>(part.wanted.size()), whole, 0};
    near.extra = std::max(0, static_cast<int>(name.words.size()) - near.words);
    return near;
}

// Up to three labels of the entries whose names have, or nearly have, the most of the part's
// words, nearest first; a name that shares no word with it, only letters, is never one.
std::vector<std::string_view> nearestLabels(const Part& part, std::span<const NamedEntry> entries,
                                            const std::vector<Name>& names) {
    const std::vector<Scored> nearInAll = misspeltNames(part, names);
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

bool isJoiningWord(std::string_view token) {
    const std::string folded = foldName(token);
    return std::find(joiningWords.begin(), joiningWords.end(), folded) != joiningWords.end();
}

// The query split at commas and at joining words; the whole query when that leaves nothing.
std::vector<std::string_view> queryParts(std::string_view query) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    const auto close = [&](std::size_t end) {
        const std::string_view part = trimBlanks(query.substr(start, end - start));
        if (!part.empty()) parts.push_back(part);
    };
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    std::size_t i = 0;
    while (i < query.size()) {
        if (query[i] == ',') {
            close(i);
            start = ++i;
        } else if (isBlank(query[i])) {
            ++i;
        } else {
            const std::size_t tokenStart = i;
            while (i < query.size() && !isBlank(query[i]) && query[i] != ',') ++i;
            if (isJoiningWord(query.substr(tokenStart, i - tokenStart))) {
                close(tokenStart);
                start = i;
            }
        }
    }
    close(query.size());
    if (parts.empty()) parts.push_back(trimBlanks(query));
    return parts;
}

}  // namespace

Matches matchQuery(std::string_view query, std::span<const NamedEntry> entries,
                   std::span<const OtherName> otherNames) {
    const std::vector<Name> names = allNames(entries, otherNames);
    Matches matches;
    for (std::string_view typed : queryParts(query)) {
        const Part part = makePart(typed);
        PartMatch found = matchPart(part, entries, names);
        if (found.miss != Miss::None) {
            matches = {{}, {}, found.miss, typed, {}};
            if (found.miss == Miss::Name) matches.nearest = nearestLabels(part, entries, names);
            return matches;
        }
        std::sort(found.numbers.begin(), found.numbers.end());
        if (found.guessed) matches.guesses.push_back({typed, found.numbers});
        addNumbers(matches.numbers, found.numbers);
    }
    std::sort(matches.numbers.begin(), matches.numbers.end());
    return matches;
}

}  // namespace thymewise
