#pragma once

#include <string>
#include <string_view>

#include "herbs/HerbTable.h"

namespace thymewise {

// A herb's note as one paragraph: its lines joined by one blank, without the blanks at their ends.
std::string noteParagraph(const HerbEntry& herb);

// The words of a text set in lines of at most width characters, each line ending in a newline;
// a word longer than the width stands alone on its line.
std::string wrapText(std::string_view text, int width);

}  // namespace thymewise
