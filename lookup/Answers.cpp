#include "lookup/Answers.h"

#include "ailments/HerbCautions.h"
#include "lookup/HerbLinks.h"
#include "lookup/Names.h"
#include "lookup/Paragraph.h"

namespace thymewise {

namespace {

std::string line(std::string_view text) { return std::string(text) + '\n'; }

template <typename Entries>
std::string listAnswer(const Entries& entries) {
    std::string list;
    for (const auto& entry : entries) {
        const std::string number = std::to_string(entry.number);
        list += std::string(number.size() < 2 ? 1 : 0, ' ') + number + ". ";
        list += line(trimBlanks(entry.listLabel));
    }
    return list;
}

}  // namespace

std::string ailmentAnswer(const AilmentEntry& ailment, int width) {
    std::string answer = line(ailment.heading) + line(ailment.herbsText);
    std::string pages;
    for (const HerbEntry* herb : linkedHerbs(ailment.herbsText)) {
        pages += pages.empty() ? "Herb pages: " : ", ";
        pages +=
            std::string(trimBlanks(herb->listLabel)) + " (" + std::to_string(herb->number) + ")";
    }
    answer += wrapText(pages, width);
    for (std::string_view caution : cautionsNamedIn(ailment.herbsText))
        answer += wrapText(caution, width);
    return answer;
}

std::string herbAnswer(const HerbEntry& herb, int width) {
    return line(herb.title) + wrapText(noteParagraph(herb), width);
}

std::string ailmentListAnswer() { return listAnswer(ailmentTable); }

std::string herbListAnswer() { return listAnswer(herbTable); }

}  // namespace thymewise
