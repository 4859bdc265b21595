#include "flow/OpeningScreens.h"

#include "console/display/Cp437.h"
#include "kit/Frame.h"
#include "kit/Pause.h"
#include "kit/PrintAt.h"
#include "thymewise/Notice.h"

namespace thymewise {

namespace {

// The notice was written long before some of these herbs were found to do harm: what a reader
// should know today stands under it, one thought a row, inside the frame.
constexpr std::array<std::string_view, 4> safetyLines = {
    "The remedies were written long ago: they are not medical advice today.",
    "A herb with no caution here is not for that reason safe.",
    "Pregnant, nursing, for a child or on medicine? Ask a doctor or pharmacist.",
    "No herb and no honey for a baby under one year old.",
};
constexpr int safetyFirstRow = 16;

// Each line centred.
void printPublisher(Console& console, int firstRow) {
    for (std::string_view line : publisherLines) printCentredAt(console, firstRow++, line);
}

}  // namespace

ScreenId showTitleScreen(Console& console) {
    console.clearScreen();
    drawRule(console, 8, 16, box::doubleHorizontal, 50);
    printLineAt(console, 9, 32, "Thymewise Remedia");
    printLineAt(console, 10, 32, "----- HERBS -----");
    drawRule(console, 11, 16, box::doubleHorizontal, 50);
    printPublisher(console, 13);
    waitForAnyKey(console, 22);
    return ScreenId::Notice;
}

ScreenId showNoticeScreen(Console& console) {
    drawFrame(console);
    printLineAt(console, 3, 3, physicianNotice);
    printLineAt(console, 4, 3,
                "A physician should be consulted when an ailment logically requires his");
    printLineAt(console, 5, 3, "services.");
    printLineAt(console, 7, 3,
                "These herbs can be purchased at any natural food store or health food store");
    printLineAt(console, 8, 3,
                "and anyone with an ailment would do well to use some of the herbs mentioned.");
    printLineAt(console, 10, 3,
                "If this program is helpful to you, any donation sent will be appreciated.");
    printPublisher(console, 12);
    int row = safetyFirstRow;
    for (std::string_view line : safetyLines) printLineAt(console, row++, 3, line);
    waitForAnyKey(console, 20);
    return ScreenId::MainMenu;
}

}  // namespace thymewise
