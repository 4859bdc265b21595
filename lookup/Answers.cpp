#include "lookup/Answers.h"

#include "kit/TextWrap.h"
#include "lookup/HerbLinks.h"
#include "lookup/Names.h"

namespace thymewise {

std::string herbPagesNamedIn(std::string_view text, int width) {
    std::string pages;
    for (const HerbEntry* herb : linkedHerbs(text)) {
        pages += pages.empty() ? "Herb pages: " : ", ";
        pages +=
            std::string(trimBlanks(herb->listLabel)) + " (" + std::to_string(herb->number) + ")";
    }
    return wrapText(pages, width);
}

std::string listAnswer(const Finder& finder) {
    std::string list;
    for (const NamedEntry& entry : finder.entries()) {
        const std::string number = std::to_string(entry.number);
        list += std::string(number.size() < 2 ? 1 : 0, ' ') + number + ". ";
        list += std::string(trimBlanks(entry.label)) + '\n';
    }
    return list;
}

}  // namespace thymewise
