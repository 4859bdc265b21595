#pragma once

#include <string>
#include <vector>

#include "console/Console.h"

namespace thymewise {

// Where the list's first line stands.
inline constexpr int herbListRow = 3;
inline constexpr int herbListColumn = 6;

// The framed list screen around its lines, with its heading; the prompt comes after.
void drawHerbList(Console& console, const std::vector<std::string>& lines);

}  // namespace thymewise
