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
// every part must find something. A part of punctuation alone is refused. A part is a
// number, read as the number prompt reads one ("#15" too); else, in this order, the first
// rule that decides:
// - a name given whole (blanks aside, its words in any of their forms: "pains" is Pain);
//   the whole name of something the finder has no entry for ("oregano") refuses it;
// - a name given whole once words for a part of a plant or a form it is bought in are set
//   aside ("indigestion tablets"), unless it names something without an entry ("clove oil");
// - a name that holds the part as whole words, unless a name without an entry holds it too
//   ("thistle": holy or milk?);
// - a name that has each of the part's words, in any order, in any of their forms, words for
//   a part of a plant or a form it is bought in ("root", "tea", "capsules") aside;
// - the part names something without an entry by its words ("milk thistle capsules"): refused;
// - a name with a word that begins with the part, of four letters or more; then shorter;
// - its words in runs, each a name on its own ("cold flu", "sore throat cough"): all of them;
// - a name whose words are all of the part's but one, or but a word and a small word tying
//   it on ("coughs at night"): a guess, those words left out;
// - the one name nearest allowing for a small misspelling of each word, its first letter
//   kept: a guess;
// - the one name whose words sound like the part's: a guess.
// Of names equally near a guess takes the one with fewest words. A guess is refused when two
// entries are as near, or something without an entry is. Costs time in proportion to the
// query's length, times the number of names.
Matches matchQuery(std::string_view query, std::span<const NamedEntry> entries,
                   std::span<const OtherName> otherNames);

}  // namespace thymewise
