#include "text/TextWrap.h"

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
        if (lines.empty() || lines.back().size() + 1 + word.size() > width) {
            lines.emplace_back(word);
        } else {
            lines.back() += ' ';
            lines.back() += word;
        }
    }
    return lines;
}

std::string wrapText(std::string_view text, int width) {
    std::string wrapped;
    for (const std::string& line : wrapWords(text, static_cast<std::size_t>(width)))
        wrapped += line + '\n';
    return wrapped;
}

}  // namespace thymewise
