#pragma once

#include <string>
#include <vector>

#include "console/Console.h"
#include "kit/ScreenId.h"

namespace thymewise {

// The 17 lines of the numbered list, built from the table's labels and the exit item.
std::vector<std::string> herbListLines();

// The framed list screen around its lines, with its heading; the prompt comes after.
void drawHerbList(Console& console, const std::vector<std::string>& lines);

// The framed list and its prompt; a chosen herb's page, or back to the menu on 68.
ScreenId showHerbList(Console& console);

}  // namespace thymewise
