#include "lookup/Paragraph.h"

#include "lookup/Names.h"

namespace thymewise {

std::string noteParagraph(const HerbEntry& herb) {
    std::string paragraph;
    for (const NoteLine& line : herb.noteLines()) {
        if (!paragraph.empty()) paragraph += ' ';
        paragraph += trimBlanks(line.text);
    }
    return paragraph;
}

std::string wrapText(std::string_view text, int width) {
    std::string wrapped;
    std::size_t lineLength = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i == start) break;
        const std::size_t length = i - start;
        if (lineLength > 0 && lineLength + 1 + length > static_cast<std::size_t>(width)) {
            wrapped += '\n';
            lineLength = 0;
        }
        if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += text.substr(start, length);
        lineLength += length;
    }
    if (!wrapped.empty()) wrapped += '\n';
    return wrapped;
}

}  // namespace thymewise
