#pragma once

#include <string>
#include <vector>

#include "console/Console.h"

namespace thymewise {

// The framed list screen around its lines, with its heading; the prompt comes after.
void drawHerbList(Console& console, const std::vector<std::string>& lines);

}  // namespace thymewise
