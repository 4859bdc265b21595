#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kit/Finder.h"
#include "lookup/Query.h"

namespace thymewise {

// How a message shows what the user typed: in quotes, at most safeTextLength characters, a
// control as "?", and where the output takes UTF-8 a printable character beyond ASCII as
// itself, else as "?".
struct Quoting {
    bool utf8 = false;

    std::string operator()(std::string_view typed) const;
};

// The notes that go with an answer, each one line without the program's name, in the order
// they are shown, before its pages: the call for help; or the guesses, each with what it took
// the words for, then the parts not found, each with why and what is near; or why the query
// was too long. None for an empty query, nor when everything was found as written.
std::vector<std::string> answerNotes(const Finder& finder, const QueryAnswer& answer,
                                     const Quoting& quote);

// The first line of a thing found that has no page here: "Chaparral has no page here."
std::string noPageHere(std::string_view name);

// The pages that name a thing, as one paragraph: "Remedies that name it: Acne (1), Boils
// (10)"; empty when none does.
std::string namedByText(const NamedBy& named);

}  // namespace thymewise
