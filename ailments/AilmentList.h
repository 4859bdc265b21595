#pragma once

#include <string>
#include <vector>

#include "console/Console.h"

namespace thymewise {

// Where the list's first line stands.
inline constexpr int ailmentListRow = 3;
inline constexpr int ailmentListColumn = 1;

// The list screen around its lines, with its rules and heading; the prompt comes after.
void drawAilmentList(Console& console, const std::vector<std::string>& lines);

}  // namespace thymewise
