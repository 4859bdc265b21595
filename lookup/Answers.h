#pragma once

#include <string>

#include "kit/Finder.h"

namespace thymewise {

// Every entry of a finder, one a line: its number, a full stop and its name.
std::string listAnswer(const Finder& finder);

}  // namespace thymewise
