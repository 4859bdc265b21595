#include "lookup/Matcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "console/input/NumberReader.h"
#include "kit/Names.h"
#include "lookup/MatchNames.h"
#include "lookup/NearestLabels.h"

namespace thymewise {

namespace {

using namespace matching;

// Words that join two things asked for at once.
constexpr std::array<std::string_view, 3> joiningWords = {"and", "or", "&"};

// A part shorter than this finds the names that begin with it only when nothing holds it.
constexpr std::size_t shortestStart = 4;

struct PartMatch {
    Miss miss = Miss::None;
    std::vector<int> numbers;
    bool guessed = false;
    std::string_view leftOut;
};

PartMatch found(std::vector<int> numbers) { return {Miss::None, std::move(numbers), false, {}}; }
PartMatch guessed(std::vector<int> numbers, std::string_view leftOut = {}) {
    return {Miss::None, std::move(numbers), true, leftOut};
}
PartMatch missed(Miss miss = Miss::Name) { return {miss, {}, false, {}}; }

std::optional<PartMatch> byNumber(const Part& part, std::span<const NamedEntry> entries) {
    // "#15" is numbered as 15 is.
    std::string_view text = part.name.folded;
    if (text.starts_with('#')) text.remove_prefix(1);
    const NumberReading reading = readNumber(text);
    if (reading.status == NumberStatus::RedoFromStart) return std::nullopt;
    if (part.name.words.empty()) return std::nullopt;  // a blank reads 0, a "." too
    if (reading.status == NumberStatus::Overflow) return missed(Miss::Range);
    if (reading.value != std::trunc(reading.value)) return missed(Miss::Fraction);
    for (const NamedEntry& entry : entries)
        if (static_cast<float>(entry.number) == reading.value) return found({entry.number});
    return missed(Miss::Range);
}

// True when the part names something that has no entry: as a whole, by its words, or by
// holding its name ("milk thistle capsules").
bool namesUnlisted(const Part& part, const std::vector<Name>& unlisted) {
    return std::any_of(unlisted.begin(), unlisted.end(), [&](const Name& name) {
        return isWhole(part, name) || hasEveryWord(part, name) || holdsEveryWord(part, name);
    });
}

// The rules that find a name as typed, in order, and between them the things without an
// entry that the part may name, which refuse it; nothing when no rule decides.
std::optional<PartMatch> byName(const Part& part, const NameLists& names) {
    const std::string& folded = part.name.folded;
    const auto anyOf = [](const std::vector<Name>& list, const auto& holds) {
        return std::any_of(list.begin(), list.end(), holds);
    };
    const auto whole = [&](const Name& name) { return isWhole(part, name); };
    const auto holds = [&](const Name& name) { return holdsAsWholeWords(name.folded, folded); };
    const auto every = [&](const Name& name) { return hasEveryWord(part, name); };
    const auto longStart = [&](const Name& name) {
        return folded.size() >= shortestStart && startsAWord(name.folded, folded);
    };
    const auto start = [&](const Name& name) { return startsAWord(name.folded, folded); };
    // Written as something without an entry is named, it is that, before any form of an
    // entry's name ("bayberry" is not the bay's berry).
    const auto exactly = [&](const Name& name) {
        return name.folded == folded || name.squeezed == part.name.squeezed;
    };
    if (anyOf(names.unlisted, exactly)) return missed(Miss::Unlisted);
    if (std::vector<int> numbers = numbersWhere(names.entries, whole); !numbers.empty())
        return found(numbers);
    if (anyOf(names.unlisted, whole)) return missed(Miss::Unlisted);
    const auto core = [&](const Name& name) { return isWholeAsidePartWords(part, name); };
    if (anyOf(names.unlisted, core)) return missed(Miss::Unlisted);
    if (std::vector<int> numbers = numbersWhere(names.entries, core); !numbers.empty())
        return found(numbers);
    // Held by a name without an entry too, it is not known which is meant ("thistle").
    if (std::vector<int> numbers = numbersWhere(names.entries, holds); !numbers.empty())
        return anyOf(names.unlisted, holds) ? missed(Miss::Unlisted) : found(numbers);
    if (std::vector<int> numbers = numbersWhere(names.entries, every); !numbers.empty())
        return found(numbers);
    if (namesUnlisted(part, names.unlisted)) return missed(Miss::Unlisted);
    if (std::vector<int> numbers = numbersWhere(names.entries, longStart); !numbers.empty())
        return found(numbers);
    if (std::vector<int> numbers = numbersWhere(names.entries, start); !numbers.empty())
        return found(numbers);
    return std::nullopt;
}

// The longest name given whole that the words from the first on make, as typed, and how
// many words it takes; 0 when none does.
std::size_t wholeNameAt(const Part& part, std::size_t first, std::size_t longest,
                        const std::vector<Name>& names, std::vector<int>& numbers) {
    const std::vector<Word>& words = part.name.words;
    for (std::size_t count = std::min(longest, words.size() - first); count > 0; --count) {
        const std::string_view from = words[first].typed;
        const std::string_view to = words[first + count - 1].typed;
        const Part run =
            makePart(std::string_view(from.data(), to.data() + to.size() - from.data()));
        numbers = numbersWhere(names, [&](const Name& name) {
            return isWhole(run, name) || isWholeAsidePartWords(run, name);
        });
        if (!numbers.empty()) return count;
    }
    return 0;
}

// The part's words in runs, each a name given whole ("cold flu", "cold/flu", "sore throat
// cough"), taking the longest name first from the left; a word for a part of a plant alone
// is passed over. Nothing unless there are two names at least.
std::vector<int> eachRunAName(const Part& part, const std::vector<Name>& names) {
    std::size_t longest = 0;
    for (const Name& name : names) longest = std::max(longest, name.words.size());
    std::vector<int> numbers;
    std::size_t runs = 0;
    const std::vector<Word>& words = part.name.words;
    for (std::size_t first = 0; first < words.size();) {
        std::vector<int> found;
        const std::size_t count = wholeNameAt(part, first, longest, names, found);
        if (count == 0 && !words[first].isPart) return {};
        first += std::max<std::size_t>(count, 1);
        runs += count == 0 ? 0 : 1;
        addNumbers(numbers, found);
    }
    return runs < 2 ? std::vector<int>{} : numbers;
}

bool isNumberWord(const Word& word) {
    return std::any_of(word.text.begin(), word.text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Small words that tie a word to a name ("coughs at night", "lack of energy").
constexpr std::array<std::string_view, 8> tyingWords = {"at", "in",   "for",  "of",
                                                        "on", "with", "from", "my"};

bool isTyingWord(const Word& word) {
    return std::find(tyingWords.begin(), tyingWords.end(), word.text) != tyingWords.end();
}

// The words a name leaves out of the part, as typed, when they are one word, or a word and a
// small word tying it on beside it; empty when they are not.
std::string_view leftOutWords(const std::vector<const Word*>& extra) {
    if (extra.size() == 1) return extra.front()->typed;
    if (extra.size() != 2 || extra[1] != extra[0] + 1) return {};
    if (!isTyingWord(*extra[0]) && !isTyingWord(*extra[1])) return {};
    const std::string_view from = extra[0]->typed;
    const std::string_view to = extra[1]->typed;
    return {from.data(), static_cast<std::size_t>(to.data() + to.size() - from.data())};
}

// The names whose words are all of the part's but those it leaves out, when they leave out
// the same.
std::optional<PartMatch> allButOneWord(const Part& part, const std::vector<Name>& names) {
    std::vector<int> numbers;
    std::string_view leftOut;
    for (const Name& name : names) {
        if (!isWithin(name, part)) continue;
        std::vector<const Word*> extra;
        for (const Word* word : part.wanted)
            if (!hasWord(name, *word)) extra.push_back(word);
        const std::string_view left = leftOutWords(extra);
        if (left.empty()) continue;
        if (std::any_of(extra.begin(), extra.end(), [](const Word* w) { return isNumberWord(*w); }))
            return missed();  // "acne 5": a page, not a slip
        if (!leftOut.empty() && (leftOut.data() != left.data() || leftOut.size() != left.size()))
            return missed();  // which is left out?
        leftOut = left;
        addNumbers(numbers, name.numbers);
    }
    if (leftOut.empty()) return std::nullopt;
    return guessed(numbers, leftOut);
}

// The one entry nearest, unless two are equally near or something without an entry is as
// near (the unlisted scored alike).
std::optional<PartMatch> nearestGuess(const Part& part, const std::vector<Scored>& near,
                                      std::vector<Scored> unlisted) {
    if (near.empty()) return std::nullopt;
    // Only a thing named in no more words than the part is meant rather than the entry.
    std::erase_if(unlisted, [&](const Scored& scored) {
        return wantedCount(*scored.name) > part.wanted.size();
    });
    const auto byDistance = [](const Scored& a, const Scored& b) {
        return a.distance < b.distance;
    };
    const int closest = std::min_element(near.begin(), near.end(), byDistance)->distance;
    if (!unlisted.empty() &&
        std::min_element(unlisted.begin(), unlisted.end(), byDistance)->distance <= closest)
        return missed();
    // Of names equally near, the one with fewest words of its own: "ulsers" is Ulcers, not
    // Mouth Ulcers.
    std::size_t fewest = SIZE_MAX;
    for (const Scored& scored : near)
        if (scored.distance == closest) fewest = std::min(fewest, wantedCount(*scored.name));
    const std::vector<int>* meant = nullptr;
    for (const Scored& scored : near) {
        if (scored.distance != closest || wantedCount(*scored.name) != fewest) continue;
        if (meant && *meant != scored.name->numbers) return missed();  // two equally near
        meant = &scored.name->numbers;
    }
    return guessed(*meant);
}

PartMatch matchPart(const Part& part, std::span<const NamedEntry> entries, const NameLists& names) {
    if (auto numbered = byNumber(part, entries)) return *numbered;
    if (part.name.words.empty()) return missed(Miss::NoWord);
    if (auto named = byName(part, names)) return *named;
    if (std::vector<int> numbers = eachRunAName(part, names.entries); !numbers.empty())
        return found(numbers);
    if (auto guess = allButOneWord(part, names.entries)) return *guess;
    if (auto guess = nearestGuess(part, misspeltNames(part, names.entries),
                                  misspeltNames(part, names.unlisted)))
        return *guess;
    if (auto guess = nearestGuess(part, soundingNames(part, names.entries),
                                  soundingNames(part, names.unlisted)))
        return *guess;
    return missed();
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
    const NameLists names = allNames(entries, otherNames);
    Matches matches;
    for (std::string_view typed : queryParts(query)) {
        const Part part = makePart(typed);
        PartMatch found = matchPart(part, entries, names);
        if (found.miss != Miss::None) {
            matches = {{}, {}, found.miss, typed, {}};
            if (found.miss == Miss::Name || found.miss == Miss::Unlisted)
                matches.nearest =
                    nearestLabels(part, entries, names.entries, found.miss == Miss::Name);
            return matches;
        }
        std::sort(found.numbers.begin(), found.numbers.end());
        const Guess guess{typed, found.numbers, found.leftOut};
        if (found.guessed && std::find(matches.guesses.begin(), matches.guesses.end(), guess) ==
                                 matches.guesses.end())
            matches.guesses.push_back(guess);
        addNumbers(matches.numbers, found.numbers);
    }
    std::sort(matches.numbers.begin(), matches.numbers.end());
    return matches;
}

}  // namespace thymewise
