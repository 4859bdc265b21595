#include "ailments/AilmentFinder.h"

#include "ailments/AilmentList.h"
#include "ailments/AilmentOtherNames.h"
#include "ailments/AilmentTable.h"
#include "ailments/HerbCautions.h"
#include "ailments/RemedyPage.h"
#include "kit/TextWrap.h"

namespace thymewise {

namespace {

std::vector<NamedEntry> namedAilments() {
    std::vector<NamedEntry> entries;
    for (const AilmentEntry& entry : ailmentTable)
        entries.push_back({entry.number, entry.listLabel, {entry.listLabel, entry.heading}});
    return entries;
}

void showRemedyPageOf(Console& console, int number) {
    showRemedyPage(console, *findAilmentEntry(static_cast<float>(number)));
}

// A remedy: its heading, its herbs as the table has them set to the width, the herbs that have a
// page and the cautions of the herbs it names, one paragraph each.
std::string ailmentAnswer(int number, const AnswerStyle& style) {
    const AilmentEntry& ailment = ailmentTable[static_cast<std::size_t>(number - 1)];
    std::string answer =
        std::string(ailment.heading) + '\n' + wrapText(ailment.herbsText, style.width);
    answer += style.pagesNamedIn(ailment.herbsText, style.width);
    for (std::string_view caution : cautionsNamedIn(ailment.herbsText))
        answer += wrapText(caution, style.width);
    return answer;
}

}  // namespace

const Finder ailmentFinder{
    .word = "ailment",
    .summary = "the herbs that might help with an ailment",
    .menuKey = 'A',
    .listScreen = ScreenId::AilmentList,
    .exitNumber = ailmentExitNumber,
    .layout = {.linesPerColumn = 18,
               .columnWidth = 21,
               .promptRow = 22,
               .promptColumn = 30,
               .prompt = "What Is Your Ailment "},
    .entries = namedAilments,
    .otherNames = otherAilmentNames,
    .drawList = drawAilmentList,
    .showPage = showRemedyPageOf,
    .answer = ailmentAnswer,
};

}  // namespace thymewise
