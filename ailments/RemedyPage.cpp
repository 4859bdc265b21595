#include "ailments/RemedyPage.h"

#include "ailments/RemedyReadings.h"
#include "console/display/Cp437.h"
#include "kit/Frame.h"
#include "kit/Pause.h"
#include "kit/PrintAt.h"

namespace thymewise {

void showRemedyPage(Console& console, const AilmentEntry& entry) {
    drawFrame(console);
    printLineAt(console, 6, 28, "Herbs That Might Help ");
    drawRule(console, 7, 28, box::singleHorizontal, 22);
    printLineAt(console, 10, 8, entry.heading);
    printLineAt(console, 12, 8, entry.herbsText);
    int row = remedyCautionFirstRow;
    for (std::string_view caution : remedyReadingOf(entry).cautions)
        printLineAt(console, row++, remedyCautionColumn, caution);
    waitForAnyKey(console, 20);
}

}  // namespace thymewise
