/*
 * Fills lines greedily, word by word; only spaces separate words, so a newline stays inside its
 * word.
 */
#include "kit/TextWrap.h"

namespace thymewise {

std::vector<std::string> wrapWords(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i == start) break;
        const std::string_view word = text.substr(start, i - start);
        // At width 10, "yellow" and "dock" need 6 + 1 + 4 = 11, so "dock" starts a new line.
        if (lines.empty() || lines.back().size() + 1 + word.size() > width) {
            lines.emplace_back(word);
        } else {
            lines.back() += ' ';
            lines.back() += word;
        }
    }
    return lines;
}

}  // namespace thymewise
