#include "flow/Search.h"

#include <algorithm>

#include "finders/Finders.h"
#include "lookup/Messages.h"
#include "lookup/Query.h"
#include "text/Names.h"

namespace thymewise {

namespace {

using Status = QueryAnswer::Status;

// How well a finder answered: all of it found as written, some of it found, or nothing.
enum class Found { Nothing, Some, All };

Found foundBy(const QueryAnswer& answer) {
    if (answer.entries.empty() && answer.unpaged.empty()) return Found::Nothing;
    return answer.status == Status::Answered && answer.guesses.empty() ? Found::All : Found::Some;
}

void addNotes(std::vector<std::string>& notes, const std::vector<std::string>& more) {
    for (const std::string& note : more)
        if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
}

std::vector<SearchChoice> choicesOf(const Finder& finder, const std::vector<int>& numbers) {
    std::vector<SearchChoice> choices;
    for (int number : numbers) {
        const SearchChoice choice{&finder, number};
        if (std::find(choices.begin(), choices.end(), choice) == choices.end())
            choices.push_back(choice);
    }
    return choices;
}

// What one finder answered: its entries, the things it names that have no page, each with
// the pages that name it, and the entries near the parts it did not find.
void addGroups(std::vector<SearchGroup>& groups, const Finder& finder, const QueryAnswer& answer) {
    std::vector<int> found, near;
    for (const QueryAnswer::Entry& entry : answer.entries) found.push_back(entry.number);
    if (!found.empty())
        groups.push_back({{}, std::string(finder.menuName), choicesOf(finder, found)});
    for (const QueryAnswer::Unpaged& thing : answer.unpaged) {
        SearchGroup group{{noPageHere(thing.name)}, {}, {}};
        if (!thing.caution.empty()) group.text.emplace_back(thing.caution);
        if (const Finder* by = thing.namedBy.finder) {
            group.heading = trimBlanks(by->mentionsLead);
            group.choices = choicesOf(*by, thing.namedBy.pages);
        }
        groups.push_back(std::move(group));
    }
    for (const QueryAnswer::Miss& miss : answer.misses)
        near.insert(near.end(), miss.nearest.begin(), miss.nearest.end());
    if (!near.empty())
        groups.push_back(
            {{}, "Nearest " + std::string(finder.menuName), choicesOf(finder, near), true});
}

}  // namespace

SearchAnswer answerSearch(std::string_view query) {
    std::vector<QueryAnswer> answers;
    Found best = Found::Nothing;
    for (const Finder* finder : finders()) {
        answers.push_back(answerQuery(*finder, query));
        best = std::max(best, foundBy(answers.back()));
    }
    SearchAnswer search;
    const Quoting quote{.utf8 = true};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        QueryAnswer& answer = answers[i];
        const Finder& finder = *finders()[i];
        // The call for help, or why the query was refused, is all that is said.
        if (answer.status == Status::Emergency || answer.status == Status::TooLong)
            return {answerNotes(finder, answer, quote), {}};
        if (foundBy(answer) != best) continue;
        // A part another finder found is answered there.
        std::erase_if(answer.misses, [](const auto& miss) { return miss.otherFinder != nullptr; });
        addNotes(search.notes, answerNotes(finder, answer, quote));
        addGroups(search.groups, finder, answer);
    }
    return search;
}

std::optional<Place> onlyPage(const SearchAnswer& answer) {
    if (answer.groups.size() != 1) return std::nullopt;
    const SearchGroup& group = answer.groups.front();
    if (group.near || !group.text.empty() || group.choices.size() != 1) return std::nullopt;
    const SearchChoice& choice = group.choices.front();
    return Place::pageOf(*choice.finder, choice.number);
}

}  // namespace thymewise
