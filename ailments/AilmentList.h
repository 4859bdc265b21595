#pragma once

#include <string>
#include <vector>

#include "console/Console.h"
#include "kit/ScreenId.h"

namespace thymewise {

// The 18 lines of the numbered list, built from the table and its exit item.
std::vector<std::string> ailmentListLines();

// The list screen around its lines, with its rules and heading; the prompt comes after.
void drawAilmentList(Console& console, const std::vector<std::string>& lines);

// The list and its prompt; a chosen ailment's page, or back to the menu on the exit item.
ScreenId showAilmentList(Console& console);

}  // namespace thymewise
