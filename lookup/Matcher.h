#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "kit/Finder.h"
#include "lookup/MatchNames.h"

namespace thymewise::matching {

// A part of the query answered only by a guess.
struct Guess {
    std::string_view typed;                 // the part, in the query's text
    const Name* takenFor = nullptr;         // the one name it was taken for; none for several
    std::vector<int> numbers;               // the entries it gave, in number order
    std::vector<int> things;                // or the mentioned things without a page
    std::vector<std::string_view> leftOut;  // the words it left out, each run of them

    bool operator==(const Guess& other) const {
        return typed == other.typed && numbers == other.numbers && things == other.things;
    }
};

enum class Miss {
    Name,      // no name is meant, or two are equally near
    NoPage,    // it names something the finder has no page for
    Range,     // a number, but no entry has it
    Fraction,  // a number that is not a whole one
    NoWord,    // neither a word nor a number, only punctuation
};

struct PartMiss {
    Miss miss;
    std::string_view typed;        // the part that found nothing, in the query's text
    const Name* noPage = nullptr;  // for NoPage, the name that has none
    std::vector<int> nearest;      // entries worth naming instead, nearest first, at most three
};

struct Matches {
    std::vector<int> numbers;      // the entries found, in number order
    std::vector<int> things;       // the mentioned things without a page found, in order
    std::vector<Guess> guesses;    // each distinct guess once, in the query's order
    std::vector<PartMiss> misses;  // the parts that found nothing, in the query's order
    bool emergency = false;        // it names an emergency: nothing else is answered
    bool partial = false;          // found by names it holds only some words of
};

// Finds what a query means among a finder's names. The query is split at commas,
// "and", "or" and "&"; a part that is a number is the entry of that number ("#15" too). A
// part of words is answered by the one ranking of every name (rankNames), and what the best
// names give:
// - an emergency's name, given whole, that no other name leaves fewer words unaccounted for
//   than: the whole query is answered by the emergency alone;
// - the best leaves words unaccounted for: it is answered beside the name the rest gives
//   whole, as written or in other forms of its words ("cold flu", "headache sneezing"); else
//   nothing is;
// - the best and every name as good (its tier): found; a guess where they are misspelt, begun
//   or leave words out. A misspelling must be of a whole name, the one thing that near, and
//   no name without a page, given whole, may be as near as a guess;
// - a name without a page in the tier: refused, naming what its row names when it is the one
//   thing there ("hay fever"), else the near ones ("thistle": holy or milk?).
// A part that finds nothing leaves the others found. Costs time in proportion to the query's
// length, times the number of names.
Matches matchQuery(std::string_view query, FinderNames& names);

}  // namespace thymewise::matching
