#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/Finder.h"

// The names a query is compared with, and how one typed word is compared with one word of a
// name, for the ranking.
namespace thymewise::matching {

inline constexpr int far = INT_MAX / 4;  // not near at all; a sum of a few stays far

// One flag for each word of a name or a query. Bytes rather than bits: their code is less.
using WordFlags = std::vector<char>;

struct Word {
    std::string_view typed;  // as it stands in the query or the table
    std::string text;        // in lower case
    std::string stem;
    std::string sound;
    std::uint32_t opposite = 0;  // oppositeSides
};

// The words of a text as the look-up sees them: runs of letters and digits, a character
// beyond ASCII a letter, an apostrophe inside a word dropped ("can't" is "cant"), and a word
// ending in "ache" two ("headache" is "head" and "ache"). Views into text.
std::vector<Word> wordsOf(std::string_view text);

enum class NameKind {
    Page,       // an entry's own name or another name for it
    NoPage,     // something the finder has no page for
    Mentioned,  // a thing without a page that another finder's pages name
    Emergency,  // an emergency: no page, a call for help
};

struct Name {
    std::string_view written;  // as the table writes it
    std::vector<Word> words;
    WordFlags needed;     // per word: false for a word a name may go without ("root", "of")
    WordFlags bracketed;  // per word: it says which of its kind ("Cramps (Leg)")
    // A word in brackets says which part of the body it is about ("Cramps (Leg)"): another
    // part is not left out beside it.
    bool saysWhere = false;
    std::string squeezed;     // its words run together
    std::vector<Word> pairs;  // each word run together with the next ("gall bladder")
    NameKind kind;
    std::vector<int> numbers;  // a page's entries; for no page, the entries worth naming instead
    int index = 0;             // which no-page row, mentioned thing or emergency row
    // A query may give only some of its words: an entry's own name ("cramps", "blood") or one
    // that has no page ("thistle" is holy or milk), not the other names nor an emergency.
    bool byItsWords = false;
};

Name makeName(std::string_view written, NameKind kind, std::vector<int> numbers, int index);

// A word as the look-up compares it.
Word makeWord(std::string_view typed, std::string text);

// A thing a finder has no page for that other finders' pages name: its name and its caution,
// and the pages that name it.
struct MentionedThing {
    std::string_view name;
    std::string_view caution;
    const Finder* by;
    std::vector<int> pages;  // of by, in number order
};

// The mentions of the other finders that are about the finder's entries or its things
// without a page, the things grouped by name.
std::vector<MentionedThing> mentionedThings(const Finder& finder);

// Every name of a finder a query is compared with: its entries' names and other names, its
// names without a page, the names other finders' pages give its entries and its things (in
// the order of things), and the emergencies.
std::vector<Name> allNames(const Finder& finder, std::span<const NamedEntry> entries,
                           const std::vector<MentionedThing>& things);

// A finder's entries, and its things and names as the look-up compares them, worked out when
// first asked for: a query of numbers needs none.
class FinderNames {
public:
    explicit FinderNames(const Finder& finder);

    const Finder& finder() const { return finder_; }
    const std::vector<NamedEntry>& entries() const { return entries_; }
    const std::vector<MentionedThing>& things();
    const std::vector<Name>& names();

private:
    const Finder& finder_;
    std::vector<NamedEntry> entries_;
    std::optional<std::vector<MentionedThing>> things_;
    std::optional<std::vector<Name>> names_;
};

// How near a typed word is to a word of a name.
struct WordMatch {
    int cost = far;         // 0 the same word; a start 1; a slip or a sound-alike its letters
    bool written = false;   // the same as written, not another form of it
    bool compound = false;  // the word run together with a part word ("gingerroot")

    bool found() const { return cost < far; }
};

// True when the word is one the names of a finder, the emergencies or the query's own words
// hold ("heart", "long", "root"): a query's word spelt so is that word, never a slip of another.
bool isKnownWord(const Word& word);

// True when the word, or another form of it, is a name of one word by itself ("sneezing",
// "bloated", "nauseous"): a thing of its own, not a word that only describes, whatever its
// ending ("blocked" sinuses, "running" a fever).
bool isThingWord(const Word& word);

// Compares a word of the query with a word of a name: the same, another form or of one
// meaning, run together with a word for a part of a plant, the start of it, a slip of the
// typing or a word that sounds alike. A word the query spells as a known word is never a slip
// of another (known), and a slip never turns a word into its opposite.
WordMatch compareWords(const Word& typed, const Word& named, bool known);

// How far a whole part run together is from a whole name run together: one slip at most,
// since the words no longer show where it lies ("golden sael" for "goldenseal").
int squeezedDistance(const std::string& typed, const std::string& squeezed);

// True when the name has a word of opposite meaning to one of the typed words (areOpposites).
bool holdsOpposite(const std::vector<Word>& typed, const Name& name);

void addNumbers(std::vector<int>& into, const std::vector<int>& numbers);

}  // namespace thymewise::matching
