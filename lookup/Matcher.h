#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "lookup/OtherNames.h"

namespace thymewise {

// An entry as a query sees it: its number, the name the list shows, and the names it answers to.
struct NamedEntry {
    int number;
    std::string_view label;
    std::array<std::string_view, 2> names;
};

// A part of the query found only by allowing for a misspelling, and what it was taken for.
struct Guess {
    std::string_view typed;
    std::vector<int> numbers;
};

enum class Miss {
    None,
    Name,      // no name is meant, or two are equally near
    Range,     // a number, but no entry has it
    Fraction,  // a number that is not a whole one
};

struct Matches {
    std::vector<int> numbers;  // the entries found, in number order
    std::vector<Guess> guesses;
    Miss miss = Miss::None;
    std::string_view missed;                // the part of the query that found nothing
    std::vector<std::string_view> nearest;  // then up to three labels near it, nearest first
};

// Finds the entries a query means. The query is split at commas, "and", "or" and "&", and
// every part must find something. A part is a number, read as the number prompt reads one;
// else a name or an other name given exactly (blanks aside); else every name that begins
// with it or holds it as whole words; else every name that has each of its words, in any
// order, singular or plural, words for a part of a plant ("root", "leaves", "tea") aside;
// else, the same allowing for a small misspelling of each word, the one nearest name. Costs
// time in proportion to the query's length, times the number of names.
Matches matchQuery(std::string_view query, std::span<const NamedEntry> entries,
                   std::span<const OtherName> otherNames);

}  // namespace thymewise
