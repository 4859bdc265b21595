#include "ailments/AilmentFinder.h"

#include "ailments/AilmentList.h"
#include "ailments/AilmentOtherNames.h"
#include "ailments/AilmentTable.h"
#include "ailments/RemedyPage.h"
#include "ailments/RemedyReadings.h"
#include "herbs/HerbFinder.h"
#include "herbs/RemedyReading.h"
#include "text/Names.h"
#include "text/TextWrap.h"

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

// The herbs that have a page, as one paragraph: "Herb pages: Alfalfa (1), Cayenne (39)";
// nothing when there are none.
std::string herbPagesParagraph(const std::vector<const HerbEntry*>& pages, int width) {
    std::string paragraph;
    for (const HerbEntry* herb : pages) {
        paragraph += paragraph.empty() ? "Herb pages: " : ", ";
        paragraph +=
            std::string(trimBlanks(herb->listLabel)) + " (" + std::to_string(herb->number) + ")";
    }
    return wrapText(paragraph, width);
}

// A remedy: its heading, its herbs as the table has them set to the width, the herbs that have a
// page and the cautions of the herbs it names, one paragraph each.
std::string ailmentAnswer(int number, const AnswerStyle& style) {
    const AilmentEntry& ailment = ailmentTable[static_cast<std::size_t>(number - 1)];
    const RemedyReading reading = readRemedy(ailment.herbsText);  // a look-up answers few
    std::string answer =
        std::string(ailment.heading) + '\n' + wrapText(ailment.herbsText, style.width);
    answer += herbPagesParagraph(reading.pages, style.width);
    for (std::string_view caution : reading.cautions) answer += wrapText(caution, style.width);
    return answer;
}

// Every herb the remedies name, remedy by remedy, worked out once.
std::span<const Mention> remedyMentions() {
    static const std::vector<Mention> mentions = [] {
        std::vector<Mention> all;
        for (const AilmentEntry& entry : ailmentTable)
            for (const NamedHerb& herb : remedyReadingOf(entry).named)
                all.push_back({herbFinder.word, herb.name, herb.written,
                               herb.page == nullptr ? 0 : herb.page->number, herb.caution,
                               entry.number});
        return all;
    }();
    return mentions;
}

}  // namespace

const Finder ailmentFinder{
    .word = "ailment",
    .summary = "the herbs that might help with an ailment",
    .menuKey = 'A',
    .menuLine = "Press <A> for Ailments",
    .banner = {"----- AILMENTS -----", "and", "The Herbs To Cure Them"},
    .menuPlace = 1,
    .menuName = "Ailments",
    .exitNumber = ailmentExitNumber,
    .layout = {.firstRow = ailmentListRow,
               .firstColumn = ailmentListColumn,
               .linesPerColumn = 18,
               .columnWidth = 21,
               .promptRow = 22,
               .promptColumn = 30,
               .prompt = "What Is Your Ailment "},
    .entries = namedAilments,
    .otherNames = otherAilmentNames,
    .noPageNames = noPageAilmentNames,
    .drawList = drawAilmentList,
    .showPage = showRemedyPageOf,
    .answer = ailmentAnswer,
    .mentions = remedyMentions,
    .mentionsLead = "Remedies that name it: ",
};

}  // namespace thymewise
