#pragma once

#include <string_view>

namespace thymewise {

// The fewest single-character insertions, deletions, substitutions and swaps of two
// neighbours that turn one text into the other ("insomina" -> "insomnia" is one).
int editDistance(std::string_view from, std::string_view to);

}  // namespace thymewise
