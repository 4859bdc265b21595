#include "ailments/RemedyPage.h"

#include "console/display/Cp437.h"
#include "herbs/RemedyHerbs.h"
#include "kit/Frame.h"
#include "kit/Pause.h"
#include "kit/PrintAt.h"
#include "kit/TextWrap.h"

namespace thymewise {

namespace {

// The cautions stand in the free rows above the continue line, under the heading's column
// and ending inside the frame.
constexpr int cautionRow = 14;
constexpr int cautionColumn = 8;
constexpr std::size_t cautionRows = 5;
constexpr std::size_t cautionWidth = 79 - cautionColumn + 1;

std::vector<std::string> eachOnItsOwn(std::span<const std::string_view> cautions,
                                      std::size_t width) {
    std::vector<std::string> lines;
    for (std::string_view caution : cautions) {
        std::vector<std::string> set = wrapWords(caution, width);
        if (set.size() == 1 && !lines.empty() &&
            lines.back().size() + 2 + set.front().size() <= width) {
            lines.back() += "  " + set.front();
        } else {
            lines.insert(lines.end(), set.begin(), set.end());
        }
    }
    return lines;
}

}  // namespace

std::vector<std::string> cautionLines(std::span<const std::string_view> cautions, std::size_t width,
                                      std::size_t maxLines) {
    std::vector<std::string> lines = eachOnItsOwn(cautions, width);
    if (lines.size() > maxLines) {
        std::string paragraph;
        for (std::string_view caution : cautions) paragraph += std::string(caution) + ' ';
        lines = wrapWords(paragraph, width);
    }
    if (lines.size() > maxLines) lines.resize(maxLines);
    return lines;
}

void showRemedyPage(Console& console, const AilmentEntry& entry) {
    drawFrame(console);
    printLineAt(console, 6, 28, "Herbs That Might Help ");
    drawRule(console, 7, 28, box::singleHorizontal, 22);
    printLineAt(console, 10, 8, entry.heading);
    printLineAt(console, 12, 8, entry.herbsText);
    const std::vector<std::string_view> cautions = remedyHerbs(entry.herbsText).cautions;
    int row = cautionRow;
    for (const std::string& line : cautionLines(cautions, cautionWidth, cautionRows))
        printLineAt(console, row++, cautionColumn, line);
    waitForAnyKey(console, 20);
}

}  // namespace thymewise
