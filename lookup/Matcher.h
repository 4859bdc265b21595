#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "kit/Finder.h"

namespace thymewise {

// A part of the query that was found only by a guess, what it was taken for, and the word of
// it that the guess left out (empty when none was).
struct Guess {
    std::string_view typed;
    std::vector<int> numbers;
    std::string_view leftOut;

    bool operator==(const Guess&) const = default;
};

enum class Miss {
    None,
    Name,      // no name is meant, or two are equally near
    Unlisted,  // it names something the finder has no entry for
    Range,     // a number, but no entry has it
    Fraction,  // a number that is not a whole one
    NoWord,    // neither a word nor a number, only punctuation
};

struct Matches {
    std::vector<int> numbers;    // the entries found, in number order
    std::vector<Guess> guesses;  // each distinct guess once, in the query's order
    Miss miss = Miss::None;
    std::string_view missed;                // the part of the query that found nothing
    std::vector<std::string_view> nearest;  // then up to three labels near it, nearest first
};

// Finds the entries a query means. The query is split at commas, "and", "or" and "&", and
// every part must find something. A part is a number, read as the number prompt reads one;
// else, in this order, the first rule that finds something:
// - a name given whole (blanks aside, its words in any of their forms: "pains" is Pain);
// - a name that holds the part as whole words, or that has a word beginning with it when the
//   part is at least four letters long;
// - a name that has each of the part's words, in any order, in any of their forms, words for
//   a part of a plant or a form it is bought in ("root", "tea", "capsules") aside;
// - a name that has a word beginning with a shorter part;
// then the part is refused if it names something the finder knows it has no entry for
// ("oregano"); else
// - each of its words a name on its own ("cold flu"): all of them;
// - a name whose words are all of the part's but one: a guess, that word left out;
// - the one name nearest allowing for a small misspelling of each word: a guess;
// - the one name whose words sound like the part's: a guess.
// A guess is refused when something with no entry is as near. Costs time in proportion to
// the query's length, times the number of names.
Matches matchQuery(std::string_view query, std::span<const NamedEntry> entries,
                   std::span<const OtherName> otherNames);

}  // namespace thymewise
