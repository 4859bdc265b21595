#include "herbs/HerbFinder.h"

#include "herbs/HerbList.h"
#include "herbs/HerbOtherNames.h"
#include "herbs/HerbPage.h"
#include "herbs/RemedyReading.h"
#include "text/Names.h"
#include "text/TextWrap.h"

namespace thymewise {

namespace {

// Gives each herb two names to be found by, its list label and its page title, as "Red Clover" and
// "RED CLOVER" for number 40. Further spellings belong in otherHerbNames, which refers to the same
// numbers.
std::vector<NamedEntry> namedHerbs() {
    std::vector<NamedEntry> entries;
    for (const HerbEntry& entry : herbTable)
        entries.push_back({entry.number, entry.listLabel, {entry.listLabel, entry.title}});
    return entries;
}

void showHerbPageOf(Console& console, int number) {
    // The finder hands over a whole number while the look-up takes a float; numbers as small as
    // these convert exactly. The result is dereferenced at once, so the number must be one that
    // herbTable holds.
    showHerbPage(console, *findHerbEntry(static_cast<float>(number)));
}

// A herb: its title, its note as one paragraph set to the width, and its cautions, one
// paragraph each, as its page shows them.
std::string herbAnswer(int number, const AnswerStyle& style) {
    // Herb numbers start at 1 and array positions at 0, so herb 63, Mint, is at position 62. The
    // index is not checked: number must lie from 1 to 67, and the table must stay in number order
    // without gaps.
    const HerbEntry& herb = herbTable[static_cast<std::size_t>(number - 1)];
    std::string answer =
        std::string(herb.title) + '\n' + wrapText(noteParagraph(herb), style.width);
    for (std::string_view caution : herbPageCautions(herb))
        answer += wrapText(caution, style.width);
    return answer;
}

}  // namespace

std::string noteParagraph(const HerbEntry& herb) {
    std::string paragraph;
    for (const NoteLine& line : herb.noteLines()) {
        if (!paragraph.empty()) paragraph += ' ';
        paragraph += trimBlanks(line.text);
    }
    return paragraph;
}

const Finder herbFinder{
    .word = "herb",
    .summary = "what a herb is used for",
    .menuKey = 'H',
    .menuLine = "Press <H> for Herbs",
    .banner = {"----- HERBS -----", "and", "The Ailments They Cure"},
    .menuPlace = 0,
    .menuName = "Herbs",
    .exitNumber = herbExitNumber,
    .layout = {.firstRow = herbListRow,
               .firstColumn = herbListColumn,
               .linesPerColumn = 17,
               .columnWidth = 18,
               .promptRow = 22,
               .promptColumn = 31,
               .prompt = "  Your Selection  "},
    .entries = namedHerbs,
    .otherNames = otherHerbNames,
    .noPageNames = noPageHerbNames,
    .drawList = drawHerbList,
    .showPage = showHerbPageOf,
    .answer = herbAnswer,
};

}  // namespace thymewise
