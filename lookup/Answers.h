#pragma once

#include <string>
#include <string_view>

#include "kit/Finder.h"

namespace thymewise {

// The advice notice's first sentence, which ends every look-up.
inline constexpr std::string_view physicianNotice =
    "This program is not intended to replace the services of a physician.";

// The herbs that a remedy's text names and that have a page, as one paragraph set to width:
// "Herb pages: Alfalfa (1), Cayenne (39)"; nothing when it names none.
std::string herbPagesNamedIn(std::string_view text, int width);

// Every entry of a finder, one a line: its number, a full stop and its name.
std::string listAnswer(const Finder& finder);

}  // namespace thymewise
