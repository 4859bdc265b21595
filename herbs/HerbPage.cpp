#include "herbs/HerbPage.h"

#include "herbs/RemedyReading.h"
#include "kit/Frame.h"
#include "kit/Pause.h"
#include "kit/PrintAt.h"

namespace thymewise {

void showHerbPage(Console& console, const HerbEntry& entry) {
    drawFrame(console);
    printLineAt(console, 3, entry.titleColumn, entry.title);
    for (const NoteLine& line : entry.noteLines())
        printLineAt(console, line.row, line.column, line.text);
    // Cautions start at row 13 however short the note is; the longest notes end at row 11, which
    // leaves a blank row between. Nothing here stops at herbCautionLastRow, so there is room for
    // seven, rows 13 to 19.
    int row = herbCautionFirstRow;
    for (std::string_view caution : herbPageCautions(entry))
        printLineAt(console, row++, herbCautionColumn, caution);
    waitForAnyKey(console, 20);
}

}  // namespace thymewise
