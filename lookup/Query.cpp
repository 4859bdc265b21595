#include "lookup/Query.h"

#include <algorithm>

#include "finders/Finders.h"
#include "lookup/FoldText.h"
#include "lookup/Matcher.h"
#include "lookup/QueryWords.h"
#include "text/Names.h"
#include "text/SafeText.h"

namespace thymewise {

namespace {

using namespace matching;

QueryAnswer::MissKind missKind(Miss miss) {
    switch (miss) {
        case Miss::Name: return QueryAnswer::MissKind::Name;
        case Miss::NoPage: return QueryAnswer::MissKind::NoPage;
        case Miss::Range: return QueryAnswer::MissKind::Range;
        case Miss::Fraction: return QueryAnswer::MissKind::Fraction;
        case Miss::NoWord: break;
    }
    return QueryAnswer::MissKind::NoWord;
}

QueryAnswer::Guess guessOf(const Guess& guess, FinderNames& names, const FoldedText& folded);

// How another finder finds all the part names: as written or in other forms of its words, or
// by one guess, which a message says is one; nothing when it does not.
struct OtherFind {
    const Finder* finder = nullptr;
    std::optional<QueryAnswer::Guess> guess;
};

// True when every word of the part may be a word of a name: none of asking, tying or a part.
// Only such a part is taken for a misspelt name of another finder: a lay phrase may be the
// finder's own words said otherwise ("getting older" is not the elder).
bool isNamesOnly(std::string_view part) {
    const std::vector<Word> words = wordsOf(part);
    return std::none_of(words.begin(), words.end(),
                        [](const Word& word) { return isFreeWord(word.text, word.stem); });
}

OtherFind findsIn(FinderNames& other, std::string_view part, const FoldedText& folded) {
    const Matches matches = matchQuery(part, other);
    if (matches.emergency || !matches.misses.empty() || matches.guesses.size() > 1 ||
        (matches.numbers.empty() && matches.things.empty()))
        return {};
    OtherFind found{&other.finder(), {}};
    if (matches.guesses.empty()) return found;
    const Guess& guess = matches.guesses.front();
    if (!guess.leftOut.empty() || !isNamesOnly(part)) return {};
    found.guess = guessOf(guess, other, folded);
    return found;
}

// The finders other than the one asked, their names worked out once, when a part it misses
// first needs them, for every part it misses.
class OtherFinders {
public:
    explicit OtherFinders(const Finder& asked) : asked_(asked) {}

    std::vector<FinderNames>& names() {
        if (!names_) {
            names_.emplace();
            for (const Finder* other : finders())
                if (other != &asked_) names_->emplace_back(*other);
        }
        return *names_;
    }

private:
    const Finder& asked_;
    std::optional<std::vector<FinderNames>> names_;
};

// The other finder that has what a part names, when one does: by a guess only where the
// finder asked has nothing near it.
OtherFind otherFinderOf(OtherFinders& others, const PartMiss& miss, const FoldedText& folded) {
    for (FinderNames& other : others.names()) {
        OtherFind found = findsIn(other, miss.typed, folded);
        if (found.finder != nullptr && (!found.guess || miss.nearest.empty())) return found;
    }
    return {};
}

QueryAnswer::Miss missOf(OtherFinders& others, const PartMiss& miss, const FoldedText& folded) {
    QueryAnswer::Miss answer{missKind(miss.miss),
                             std::string(folded.typedOf(miss.typed)),
                             {},
                             miss.nearest,
                             nullptr,
                             {}};
    if (miss.noPage != nullptr) answer.noPage = miss.noPage->written;
    if (miss.miss == Miss::Name) {
        OtherFind other = otherFinderOf(others, miss, folded);
        answer.otherFinder = other.finder;
        answer.otherGuess = std::move(other.guess);
    }
    return answer;
}

QueryAnswer::Guess guessOf(const Guess& guess, FinderNames& names, const FoldedText& folded) {
    QueryAnswer::Guess answer{std::string(folded.typedOf(guess.typed)), {}, guess.numbers, {}, {}};
    if (guess.takenFor != nullptr) answer.takenFor = guess.takenFor->written;
    for (int thing : guess.things)
        answer.unpaged.push_back(names.things()[static_cast<std::size_t>(thing)].name);
    for (std::string_view words : guess.leftOut) answer.leftOut.emplace_back(folded.typedOf(words));
    return answer;
}

QueryAnswer::Status statusOf(const QueryAnswer& answer) {
    const bool found = !answer.entries.empty() || !answer.unpaged.empty();
    if (!found) return QueryAnswer::Status::NotFound;
    return answer.misses.empty() ? QueryAnswer::Status::Answered : QueryAnswer::Status::Partly;
}

}  // namespace

int QueryAnswer::exitStatus() const {
    switch (status) {
        case Status::Answered: return 0;
        case Status::Empty:
        case Status::TooLong: return 2;
        default: return 1;
    }
}

NamedBy pagesNaming(const Finder& finder, int number) {
    NamedBy named;
    for (const Finder* by : finders()) {
        if (by == &finder || by->mentions == nullptr) continue;
        for (const Mention& mention : by->mentions()) {
            if (mention.finder != finder.word || mention.number != number) continue;
            named.finder = by;
            addNumbers(named.pages, {mention.namedBy});
        }
    }
    std::sort(named.pages.begin(), named.pages.end());
    return named;
}

QueryAnswer answerQuery(const Finder& finder, std::string_view query) {
    QueryAnswer answer;
    answer.query = query;
    answer.length = characterCount(query);
    if (answer.length > longestQuery) {
        answer.status = QueryAnswer::Status::TooLong;
        return answer;
    }
    if (trimBlanks(query).empty()) {
        answer.status = QueryAnswer::Status::Empty;
        return answer;
    }
    const FoldedText folded = foldText(query);
    FinderNames names(finder);
    const Matches matches = matchQuery(folded.text, names);
    if (matches.emergency) {
        answer.status = QueryAnswer::Status::Emergency;
        return answer;
    }
    for (int number : matches.numbers)
        answer.entries.push_back({number, pagesNaming(finder, number)});
    for (int index : matches.things) {
        const MentionedThing& thing = names.things()[static_cast<std::size_t>(index)];
        answer.unpaged.push_back({thing.name, thing.caution, {thing.by, thing.pages}});
    }
    for (const Guess& guess : matches.guesses)
        answer.guesses.push_back(guessOf(guess, names, folded));
    OtherFinders others(finder);
    for (const PartMiss& miss : matches.misses)
        answer.misses.push_back(missOf(others, miss, folded));
    answer.status = statusOf(answer);
    return answer;
}

}  // namespace thymewise
