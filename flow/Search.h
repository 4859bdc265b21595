#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/Finder.h"
#include "kit/ScreenId.h"

namespace thymewise {

// A search, as a page's search field asks it: what is typed is asked of every finder, as the
// look-up from the shell asks one, and what each answers is shown. Where one finder found all
// of it as written, only such finders are shown; else those that found any of it; where none
// did, each says why. A part that another finder found is not said to be missing.

// An entry to choose: its finder and its number there.
struct SearchChoice {
    const Finder* finder;
    int number;
    friend bool operator==(const SearchChoice&, const SearchChoice&) = default;
};

// A part of the answer's screen: lines of text (a thing that has no page, and its caution),
// then a heading and the entries under it. Near ones are those a part not found is near.
struct SearchGroup {
    std::vector<std::string> text;
    std::string heading;
    std::vector<SearchChoice> choices;
    bool near = false;
};

struct SearchAnswer {
    // The look-up's notes, in its own words (Messages.h), UTF-8: the call for help, the guesses,
    // the parts not found and why.
    std::vector<std::string> notes;
    std::vector<SearchGroup> groups;  // empty when there is nothing to show or choose
};

// Answers a query of UTF-8 from every finder.
SearchAnswer answerSearch(std::string_view query);

// The page the answer opens at once, with nothing else to choose: the one entry it found.
std::optional<Place> onlyPage(const SearchAnswer& answer);

// Shows what was found for the query to choose from, and returns the chosen entry's page, or
// back for the last item, Go Back.
Place showSearchAnswer(Console& console, const SearchAnswer& answer, std::string_view query,
                       const Place& back);

}  // namespace thymewise
