#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace thymewise {

// The words of a text, one blank between them, set in lines of at most width characters;
// a word longer than the width stands alone on its line. No words, no lines.
std::vector<std::string> wrapWords(std::string_view text, std::size_t width);

// The same lines as one text, each ending in a newline.
std::string wrapText(std::string_view text, int width);

}  // namespace thymewise
