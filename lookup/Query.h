#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/Finder.h"

namespace thymewise {

// A query is at most this many characters: no name comes near a longer one.
inline constexpr std::size_t longestQuery = 500;

// The pages of another finder that name a thing: "the remedies that name chamomile".
struct NamedBy {
    const Finder* finder = nullptr;  // none when no page names it
    std::vector<int> pages;          // that finder's entries, in number order
};

// What a query asks a finder, answered as plain values, the same for the shell, which prints
// it (runCommandLine), and for a page that shows it beside its own screens. Messages.h makes
// its notes into words.
struct QueryAnswer {
    enum class Status {
        Answered,   // all of it was found, some of it by a guess perhaps
        Partly,     // some was found; the misses say what was not
        NotFound,   // nothing was found; the misses say why
        Emergency,  // it names an emergency: it is answered by nothing but the call for help
        Empty,      // it holds nothing but blanks
        TooLong,    // it is longer than longestQuery characters (length says how long)
    };

    // An entry found, and the pages of another finder that name it.
    struct Entry {
        int number;
        NamedBy namedBy;
    };

    // Something found that the finder has no page for, which another finder's pages name: a
    // herb a remedy names. Its caution is empty when it has none.
    struct Unpaged {
        std::string_view name;
        std::string_view caution;
        NamedBy namedBy;
    };

    // A part of the query that was found only by a guess: the words as typed, the name it was
    // taken for (empty when the guess gave several names), what it gave, and the words left
    // out as typed.
    struct Guess {
        std::string typed;
        std::string_view takenFor;
        std::vector<int> numbers;
        std::vector<std::string_view> unpaged;
        std::vector<std::string> leftOut;
    };

    enum class MissKind {
        Name,      // no name is meant, or two are as near as each other
        NoPage,    // it names something the finder has no page for (noPage)
        Range,     // a number that no entry has
        Fraction,  // a number that is not a whole one
        NoWord,    // neither a word nor a number, only punctuation
    };

    // A part of the query that found nothing, as typed, with the entries worth naming instead,
    // nearest first, and the other finder that has it when one does ("ailment chamomile"),
    // with its guess when it finds it only by one ("ailment kamomile").
    struct Miss {
        MissKind kind;
        std::string typed;
        std::string_view noPage;
        std::vector<int> nearest;
        const Finder* otherFinder = nullptr;
        std::optional<Guess> otherGuess;
    };

    Status status = Status::NotFound;
    std::string query;             // as typed
    std::vector<Entry> entries;    // in number order
    std::vector<Unpaged> unpaged;  // in the query's order
    std::vector<Guess> guesses;    // each once, in the query's order
    std::vector<Miss> misses;      // in the query's order
    std::size_t length = 0;        // the query's characters

    // 0 when everything was found, 2 for an empty or long query, else 1.
    int exitStatus() const;
};

// Answers a query, as typed, of UTF-8, for a finder: split at commas, "and", "or" and "&",
// each part a number or words that every name of the finder is ranked by; its letters beyond
// ASCII folded to plain ones.
QueryAnswer answerQuery(const Finder& finder, std::string_view query);

// The pages of the other finders that name an entry of the finder.
NamedBy pagesNaming(const Finder& finder, int number);

}  // namespace thymewise
