#include "lookup/Matcher.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "console/input/NumberReader.h"
#include "kit/Names.h"
#include "lookup/EditDistance.h"
#include "lookup/WordForms.h"

namespace thymewise {

namespace {

// Words that say which part of a plant is meant, or the form it is bought in: a name needs
// none of them.
constexpr std::array<std::string_view, 19> partWords = {
    "root", "leaf", "leaves", "bark",  "berry",  "seed",    "flower", "petal",    "vera",   "tea",
    "oil",  "gel",  "syrup",  "candy", "powder", "capsule", "tablet", "tincture", "extract"};

// Words that join two things asked for at once.
constexpr std::array<std::string_view, 3> joiningWords = {"and", "or", "&"};

// A part shorter than this finds the names that begin with it only when nothing holds it.
constexpr std::size_t shortestStart = 4;

// A word compared by sound is at least this long: shorter ones sound like too much.
constexpr std::size_t shortestSounded = 4;

constexpr int far = INT_MAX / 4;  // not near at all; a sum of a few stays far

struct Word {
    std::string_view typed;  // as it stands in the query or the name
    std::string text;        // in lower case
    std::string stem;
    std::string sound;
    bool isPart = false;  // a part of a plant or a form of it
};

struct Name {
    std::string folded;
    std::vector<Word> words;
    std::string squeezed;      // the words run together
    std::vector<int> numbers;  // none: something people name that has no entry
};

bool isPartText(std::string_view text) {
    const std::string stem = wordStem(text);
    return std::any_of(partWords.begin(), partWords.end(),
                       [&](std::string_view part) { return wordStem(part) == stem; });
}

Word makeWord(std::string_view typed) {
    Word word{typed, foldName(typed), {}, {}, false};
    word.stem = wordStem(word.text);
    word.sound = soundKey(word.stem);
    word.isPart = isPartText(word.text);
    return word;
}

Name makeName(std::string_view text, std::vector<int> numbers) {
    Name name{foldName(text), {}, {}, std::move(numbers)};
    for (std::string_view word : nameWords(text)) {
        name.words.push_back(makeWord(word));
        name.squeezed += name.words.back().text;
    }
    return name;
}

struct NameLists {
    std::vector<Name> entries;   // the entries' own names and the other names they have
    std::vector<Name> unlisted;  // names of things that have no entry
};

NameLists allNames(std::span<const NamedEntry> entries, std::span<const OtherName> otherNames) {
    NameLists names;
    for (const NamedEntry& entry : entries)
        for (std::string_view text : entry.names)
            names.entries.push_back(makeName(text, {entry.number}));
    for (const OtherName& other : otherNames) {
        std::vector<int> numbers;
        for (int number : other.numbers)
            if (number != 0) numbers.push_back(number);
        (numbers.empty() ? names.unlisted : names.entries).push_back(makeName(other.name, numbers));
    }
    return names;
}

// The same word in another form, or run together with a word for a part ("gingerroot").
bool isSameWord(const Word& typed, const Word& word) {
    if (typed.stem == word.stem) return true;
    const std::string_view text = typed.text;
    return word.text.size() >= 3 && text.size() > word.text.size() && text.starts_with(word.text) &&
           isPartText(text.substr(word.text.size()));
}

bool hasWord(const Name& name, const Word& typed) {
    return std::any_of(name.words.begin(), name.words.end(),
                       [&](const Word& word) { return isSameWord(typed, word); });
}

// Which slips of the typing a comparison allows: none, those a guess may take, or any, for
// the names a message suggests. A guess keeps the first letter: a slip there makes another
// word too often ("bleeding" is not "sleeping").
enum class Slips { None, Guess, Suggest };

// How many slips a typed word of this length may have: a longer word may be further off
// and still be meant. A guess allows fewer, since two slips in a short word make another
// ("weeping", "wheezing").
int allowedDistance(std::size_t length, Slips slips) {
    const std::size_t twoFrom = slips == Slips::Guess ? 8 : 6;
    const std::size_t threeFrom = slips == Slips::Guess ? 12 : 10;
    if (length < 4) return 0;
    if (length < twoFrom) return 1;
    if (length < threeFrom) return 2;
    return 3;
}

// How far a typed text is from a name's text, when within the misspelling allowance (or
// within limit, when that is less).
int nearDistance(std::string_view typed, std::string_view text, Slips slips, int limit = INT_MAX) {
    if (slips == Slips::None || typed.empty() || text.empty()) return far;
    if (slips == Slips::Guess && typed.front() != text.front()) return far;
    const int allowed = std::min(allowedDistance(typed.size(), slips), limit);
    const auto apart =
        typed.size() > text.size() ? typed.size() - text.size() : text.size() - typed.size();
    if (allowed == 0 || apart > static_cast<std::size_t>(allowed)) return far;
    const int distance = editDistance(typed, text);
    return distance <= allowed ? distance : far;
}

// How far a part's words run together are from a name's: one slip at most, since the words
// no longer show where it lies ("golden sael" for "goldenseal", not "milk" for "holy").
int squeezedDistance(const std::string& typed, const std::string& squeezed, Slips slips) {
    return nearDistance(typed, squeezed, slips, 1);
}

int distanceToWords(const Word& typed, const Name& name, Slips slips) {
    int best = far;
    for (const Word& word : name.words) {
        if (isSameWord(typed, word)) return 0;
        best = std::min(best, nearDistance(typed.text, word.text, slips));
    }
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

// True when a word of the name begins with the part.
bool startsAWord(const std::string& name, const std::string& part) {
    for (auto at = name.find(part); at != std::string::npos; at = name.find(part, at + 1))
        if (isWordEdge(name, at)) return true;
    return false;
}

// A part of the query as the rules see it.
struct Part {
    std::string_view typed;
    Name name;                        // folded, in words, run together
    std::vector<const Word*> wanted;  // its words that a name must have: not part words
};

Part makePart(std::string_view typed) {
    Part part{typed, makeName(typed, {}), {}};
    for (const Word& word : part.name.words)
        if (!word.isPart) part.wanted.push_back(&word);
    return part;
}

// The name given whole: the same text, the same words run together, or the same words in
// the same order in any of their forms.
bool isWhole(const Part& part, const Name& name) {
    if (name.folded == part.name.folded) return true;
    if (!name.squeezed.empty() && name.squeezed == part.name.squeezed) return true;
    const std::vector<Word>& typed = part.name.words;
    if (typed.empty() || typed.size() != name.words.size()) return false;
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (!isSameWord(typed[i], name.words[i])) return false;
    return true;
}

bool hasEveryWord(const Part& part, const Name& name) {
    return !part.wanted.empty() &&
           std::all_of(part.wanted.begin(), part.wanted.end(),
                       [&](const Word* word) { return hasWord(name, *word); });
}

// True when each of the name's words, part words aside, is one of the part's.
bool isWithin(const Name& name, const Part& part) {
    bool any = false;
    for (const Word& word : name.words) {
        if (word.isPart) continue;
        any = true;
        const bool typed = std::any_of(part.wanted.begin(), part.wanted.end(),
                                       [&](const Word* typed) { return isSameWord(*typed, word); });
        if (!typed) return false;
    }
    return any;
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
    std::string_view leftOut;
};

PartMatch found(std::vector<int> numbers) { return {Miss::None, std::move(numbers), false, {}}; }
PartMatch guessed(std::vector<int> numbers, std::string_view leftOut = {}) {
    return {Miss::None, std::move(numbers), true, leftOut};
}
constexpr PartMatch missed(Miss miss = Miss::Name) { return {miss, {}, false, {}}; }

std::optional<PartMatch> byNumber(const Part& part, std::span<const NamedEntry> entries) {
    const NumberReading reading = readNumber(part.name.folded);
    if (reading.status == NumberStatus::RedoFromStart) return std::nullopt;
    if (part.name.words.empty()) return std::nullopt;  // a blank reads 0, a "." too
    if (reading.status == NumberStatus::Overflow) return missed(Miss::Range);
    if (reading.value != std::trunc(reading.value)) return missed(Miss::Fraction);
    for (const NamedEntry& entry : entries)
        if (static_cast<float>(entry.number) == reading.value) return found({entry.number});
    return missed(Miss::Range);
}

// True when each of the name's words, part words too, is one of the part's ("tea tree oil").
bool holdsEveryWord(const Part& part, const Name& name) {
    return std::all_of(name.words.begin(), name.words.end(), [&](const Word& word) {
        return std::any_of(part.name.words.begin(), part.name.words.end(),
                           [&](const Word& typed) { return isSameWord(typed, word); });
    });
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
    if (std::vector<int> numbers = numbersWhere(names.entries, whole); !numbers.empty())
        return found(numbers);
    if (anyOf(names.unlisted, whole)) return missed(Miss::Unlisted);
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

// Each word of the part a name of its own, given whole ("cold flu", "cold/flu").
std::vector<int> eachWordAName(const Part& part, const std::vector<Name>& names) {
    std::vector<int> numbers;
    if (part.wanted.size() < 2) return numbers;
    for (const Word* word : part.wanted) {
        const Part alone = makePart(word->typed);
        const std::vector<int> found =
            numbersWhere(names, [&](const Name& name) { return isWhole(alone, name); });
        if (found.empty()) return {};
        addNumbers(numbers, found);
    }
    return numbers;
}

// The names whose words are all of the part's but one, when they leave out the same one.
std::optional<PartMatch> allButOneWord(const Part& part, const std::vector<Name>& names) {
    std::vector<int> numbers;
    const Word* leftOut = nullptr;
    for (const Name& name : names) {
        if (!isWithin(name, part)) continue;
        std::vector<const Word*> extra;
        for (const Word* word : part.wanted)
            if (!hasWord(name, *word)) extra.push_back(word);
        if (extra.size() != 1) continue;
        if (leftOut && leftOut != extra.front()) return missed();  // which is left out?
        leftOut = extra.front();
        addNumbers(numbers, name.numbers);
    }
    if (!leftOut) return std::nullopt;
    return guessed(numbers, leftOut->typed);
}

struct Scored {
    const Name* name;
    int distance;
};

// The names that have every wanted word or nearly, each with the sum of how far its words
// are from them, and the names whose words run together are near the part's ("golden sael"
// for "goldenseal").
std::vector<Scored> misspeltNames(const Part& part, const std::vector<Name>& names,
                                  Slips slips = Slips::Guess) {
    std::vector<Scored> near;
    if (part.wanted.empty()) return near;
    for (const Name& name : names) {
        int distance = squeezedDistance(part.name.squeezed, name.squeezed, slips);
        int words = 0;
        for (const Word* word : part.wanted) {
            words += distanceToWords(*word, name, slips);
            if (words >= far) break;
        }
        distance = std::min(distance, words);
        if (distance < far) near.push_back({&name, distance});
    }
    return near;
}

// Words that begin with the same letter and sound alike, the typed one long enough for its
// sound to tell ("time" for "thyme").
bool soundsAlike(const Word& typed, const Word& word) {
    return typed.text.size() >= shortestSounded && typed.sound.size() >= 2 &&
           typed.text.front() == word.text.front() && typed.sound == word.sound;
}

// How many of the name's words are not the part's, when each of the part's words sounds like
// one of the name's; far when one does not.
int soundDistance(const Part& part, const Name& name) {
    if (part.wanted.empty()) return far;
    for (const Word* typed : part.wanted) {
        const bool sounds = std::any_of(name.words.begin(), name.words.end(), [&](const Word& w) {
            return isSameWord(*typed, w) || soundsAlike(*typed, w);
        });
        if (!sounds) return far;
    }
    return std::max(0, static_cast<int>(name.words.size()) - static_cast<int>(part.wanted.size()));
}

std::vector<Scored> soundingNames(const Part& part, const std::vector<Name>& names) {
    std::vector<Scored> near;
    for (const Name& name : names) {
        const int distance = soundDistance(part, name);
        if (distance < far) near.push_back({&name, distance});
    }
    return near;
}

std::size_t wantedCount(const Name& name) {
    return static_cast<std::size_t>(std::count_if(name.words.begin(), name.words.end(),
                                                  [](const Word& word) { return !word.isPart; }));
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
    const std::vector<int>* meant = nullptr;
    for (const Scored& scored : near) {
        if (scored.distance != closest) continue;
        if (meant && *meant != scored.name->numbers) return missed();  // two equally near
        meant = &scored.name->numbers;
    }
    return guessed(*meant);
}

PartMatch matchPart(const Part& part, std::span<const NamedEntry> entries, const NameLists& names) {
    if (auto numbered = byNumber(part, entries)) return *numbered;
    if (part.name.words.empty()) return missed(Miss::NoWord);
    if (auto named = byName(part, names)) return *named;
    if (std::vector<int> numbers = eachWordAName(part, names.entries); !numbers.empty())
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
