#pragma once

#include <string>
#include <string_view>

#include "ailments/AilmentTable.h"
#include "herbs/HerbTable.h"

namespace thymewise {

// The advice notice's first sentence, which ends every look-up.
inline constexpr std::string_view physicianNotice =
    "This program is not intended to replace the services of a physician.";

// A remedy: its heading, its herbs as the table has them, the herbs that have a page and the
// cautions of the herbs it names, one paragraph each.
std::string ailmentAnswer(const AilmentEntry& ailment, int width);

// A herb: its title and its note as one paragraph set to width.
std::string herbAnswer(const HerbEntry& herb, int width);

// Every entry, one a line: its number, a full stop and its name.
std::string ailmentListAnswer();
std::string herbListAnswer();

}  // namespace thymewise
