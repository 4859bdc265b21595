#include "lookup/MatchNames.h"

#include <algorithm>
#include <array>

#include "kit/Names.h"
#include "lookup/EditDistance.h"
#include "lookup/WordForms.h"

namespace thymewise::matching {

namespace {

// Words that say which part of a plant is meant, or the form it is bought in: a name needs
// none of them.
constexpr std::array<std::string_view, 19> partWords = {
    "root", "leaf", "leaves", "bark",  "berry",  "seed",    "flower", "petal",    "vera",   "tea",
    "oil",  "gel",  "syrup",  "candy", "powder", "capsule", "tablet", "tincture", "extract"};

// A word compared by sound is at least this long: shorter ones sound like too much.
constexpr std::size_t shortestSounded = 4;

// The part words' stems, worked out once: every word of every name is compared with them.
const std::vector<std::string>& partStems() {
    static const std::vector<std::string> stems = [] {
        std::vector<std::string> all;
        for (std::string_view part : partWords) all.push_back(wordStem(part));
        return all;
    }();
    return stems;
}

bool isPartText(std::string_view text) {
    const std::vector<std::string>& stems = partStems();
    return std::find(stems.begin(), stems.end(), wordStem(text)) != stems.end();
}

Word makeWord(std::string_view typed) {
    Word word{typed, foldName(typed), {}, {}, false};
    word.stem = wordStem(word.text);
    word.sound = soundKey(word.text);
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

bool isWordEdge(const std::string& text, std::size_t at) {
    if (at == 0 || at >= text.size()) return true;
    return !isNameCharacter(text[at - 1]) || !isNameCharacter(text[at]);
}

// Words that begin with the same letter and sound alike, the typed one long enough for its
// sound to tell ("time" for "thyme").
bool soundsAlike(const Word& typed, const Word& word) {
    if (typed.text.size() < shortestSounded || typed.sound != word.sound) return false;
    if (typed.text.front() != word.text.front()) return false;
    // Two sounds at least, and no more slips than half the word: "cocoa" has one sound,
    // "slow" is not "seal".
    const std::size_t sounds = static_cast<std::size_t>(
        std::count_if(typed.sound.begin(), typed.sound.end(), [](char c) { return c > '9'; }));
    const std::size_t longer = std::max(typed.text.size(), word.text.size());
    return sounds >= 2 &&
           2 * static_cast<std::size_t>(editDistance(typed.text, word.text)) <= longer;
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

}  // namespace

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

bool isWholeAsidePartWords(const Part& part, const Name& name) {
    std::size_t at = 0;
    for (const Word& word : name.words) {
        if (word.isPart) continue;
        if (at == part.wanted.size() || !isSameWord(*part.wanted[at], word)) return false;
        ++at;
    }
    return at != 0 && at == part.wanted.size();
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

// True when each of the name's words, part words too, is one of the part's ("tea tree oil").
bool holdsEveryWord(const Part& part, const Name& name) {
    return std::all_of(name.words.begin(), name.words.end(), [&](const Word& word) {
        return std::any_of(part.name.words.begin(), part.name.words.end(),
                           [&](const Word& typed) { return isSameWord(typed, word); });
    });
}

// The names that have every wanted word or nearly, each with the sum of how far its words
// are from them, and the names whose words run together are near the part's ("golden sael"
// for "goldenseal").
std::vector<Scored> misspeltNames(const Part& part, const std::vector<Name>& names, Slips slips) {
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

void addNumbers(std::vector<int>& into, const std::vector<int>& numbers) {
    for (int number : numbers)
        if (std::find(into.begin(), into.end(), number) == into.end()) into.push_back(number);
}

}  // namespace thymewise::matching
