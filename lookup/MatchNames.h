#pragma once

#include <climits>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/Finder.h"

// The names a query is compared with, and the ways of comparing a part of the query with
// them, for the matcher's rules.
namespace thymewise::matching {

inline constexpr int far = INT_MAX / 4;  // not near at all; a sum of a few stays far

struct Word {
    std::string_view typed;  // as it stands in the query or the name
    std::string text;        // in lower case
    std::string stem;
    std::string sound;
    bool isPart = false;  // a word for a part of a plant or a form it is bought in
};

struct Name {
    std::string folded;
    std::vector<Word> words;
    std::string squeezed;      // the words run together
    std::vector<int> numbers;  // none: something people name that has no entry
};

struct NameLists {
    std::vector<Name> entries;   // the entries' own names and the other names they have
    std::vector<Name> unlisted;  // names of things that have no entry
};

NameLists allNames(std::span<const NamedEntry> entries, std::span<const OtherName> otherNames);

// A part of the query as the rules see it.
struct Part {
    std::string_view typed;
    Name name;                        // folded, in words, run together
    std::vector<const Word*> wanted;  // its words that a name must have: not part words
};

Part makePart(std::string_view typed);

// Which slips of the typing a comparison allows: none, those a guess may take, or any, for
// the names a message suggests. A guess keeps the first letter: a slip there makes another
// word too often ("bleeding" is not "sleeping").
enum class Slips { None, Guess, Suggest };

// The same word in another form, or run together with a word for a part ("gingerroot").
bool isSameWord(const Word& typed, const Word& word);
bool hasWord(const Name& name, const Word& typed);

// How far a part's words run together are from a name's: one slip at most, since the words
// no longer show where it lies ("golden sael" for "goldenseal", not "milk" for "holy").
int squeezedDistance(const std::string& typed, const std::string& squeezed, Slips slips);

// How far the typed word is from the nearest of the name's words; 0 for the same word.
int distanceToWords(const Word& typed, const Name& name, Slips slips);

bool holdsAsWholeWords(const std::string& name, const std::string& part);

// True when a word of the name begins with the part.
bool startsAWord(const std::string& name, const std::string& part);

// The name given whole: the same text, the same words run together, or the same words in
// the same order in any of their forms.
bool isWhole(const Part& part, const Name& name);

// The name given whole once the words for a part of a plant are set aside on both sides
// ("indigestion tablets" is Indigestion, not every name holding the word).
bool isWholeAsidePartWords(const Part& part, const Name& name);

// True when the name has each word the part wants.
bool hasEveryWord(const Part& part, const Name& name);

// True when each of the name's words, part words aside, is one of the part's.
bool isWithin(const Name& name, const Part& part);

// True when each of the name's words, part words too, is one of the part's ("tea tree oil").
bool holdsEveryWord(const Part& part, const Name& name);

// How many of the name's words are not words for a part of a plant.
std::size_t wantedCount(const Name& name);

struct Scored {
    const Name* name;
    int distance;
};

// The names that have every wanted word or nearly, each with the sum of how far its words
// are from them, and the names whose words run together are near the part's ("golden sael"
// for "goldenseal").
std::vector<Scored> misspeltNames(const Part& part, const std::vector<Name>& names,
                                  Slips slips = Slips::Guess);

// The names each of whose words sound like one of the part's, beginning with the same
// letter ("time" for "thyme"), each with how many words of its own it has beside them.
std::vector<Scored> soundingNames(const Part& part, const std::vector<Name>& names);

void addNumbers(std::vector<int>& into, const std::vector<int>& numbers);

// The numbers of the names that hold, each once.
template <typename Holds>
std::vector<int> numbersWhere(const std::vector<Name>& names, Holds holds) {
    std::vector<int> numbers;
    for (const Name& name : names)
        if (holds(name)) addNumbers(numbers, name.numbers);
    return numbers;
}

}  // namespace thymewise::matching
