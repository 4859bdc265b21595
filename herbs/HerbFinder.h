#pragma once

#include <string>

#include "herbs/HerbTable.h"
#include "kit/Finder.h"

namespace thymewise {

// The herbs: their list, their pages and their look-up.
extern const Finder herbFinder;

// A herb's note as one paragraph: its lines joined by one blank, without the blanks at their ends.
std::string noteParagraph(const HerbEntry& herb);

}  // namespace thymewise
