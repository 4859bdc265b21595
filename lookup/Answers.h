#pragma once

#include <string>

#include "kit/Finder.h"

namespace thymewise {

// Every entry of a finder, one a line: its number, a full stop and its name.
std::string listAnswer(const Finder& finder);

// Every name a query of the finder may give, one a line, for the shell's completion: the
// list's names in number order, then the pages' titles where they say more ("High Blood
// Pressure" for "H/Blood Press"), then the other names people use, then the things other
// finders' pages name that have no page here (the remedies' "Chaparral"); each once, whatever
// its case.
std::string namesAnswer(const Finder& finder);

}  // namespace thymewise
