/*
 * Joins a herb's note into running text and breaks text into newline-ended lines.
 */
#include "lookup/Paragraph.h"

#include "kit/TextWrap.h"
#include "lookup/Names.h"

namespace thymewise {

std::string noteParagraph(const HerbEntry& herb) {
    std::string paragraph;
    for (const NoteLine& line : herb.noteLines()) {
        // Blank opening lines leave the paragraph empty, so no separator leads it.
        if (!paragraph.empty()) paragraph += ' ';
        paragraph += trimBlanks(line.text);
    }
    return paragraph;
}

std::string wrapText(std::string_view text, int width) {
    std::string wrapped;
    // A negative width would turn into a huge one here.
    for (const std::string& line : wrapWords(text, static_cast<std::size_t>(width)))
        wrapped += line + '\n';
    return wrapped;
}

}  // namespace thymewise
