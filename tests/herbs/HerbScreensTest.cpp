#include <gtest/gtest.h>

#include "harness/screens/HerbScreens.h"
#include "herbs/HerbFinder.h"
#include "herbs/HerbPage.h"
#include "herbs/HerbTable.h"
#include "herbs/RemedyReading.h"
#include "tests/support/ScreenMatch.h"
#include "tests/support/ScriptedTerminal.h"

namespace thymewise {
namespace {

using testing::screenIs;

struct HerbScreensTest : ::testing::Test {
    ScriptedTerminal terminal;
    Console console{terminal};
};

TEST(HerbList, LinesBuiltFromTheLabelsAreTheList) {
    EXPECT_EQ(finderListLines(herbFinder),
              (std::vector<std::string>{
                  " 1.Alfalfa        18.Aloe           35.Anise          52.Apple",
                  " 2.Basil          19.Basswood       36.Bay            53.Bearberry",
                  " 3.Beech          20.Birch          37.Blackberry     54.Borage",
                  " 4.Burdock        21.Butternut      38.Cabbage        55.Calendula",
                  " 5.Caraway        22.Catnip         39.Cayenne        56.Chamomile",
                  " 6.Chickweed      23.Chicory        40.Red Clover     57.Comfrey ",
                  " 7.Corn           24.Dandelion      41.Dill           58.Dock",
                  " 8.Echinacea      25.Elder          42.Elecampane     59.Eucalyptus",
                  " 9.Fennel         26.Garlic         43.Ginger         60.Ginseng",
                  "10.Goldenseal     27.Gravelroot     44.Holy Thistle   61.Horehound",
                  "11.Horseradish    28.Horsetail      45.Hyssop         62.Lavender ",
                  "12.Lemon Balm     29.Licorice       46.Marjoram       63.Mint ",
                  "13.Mugwort        30.Mullein        47.Mustard        64.Nettle",
                  "14.Oak            31.Onion          48.Oregon Grape   65.Parsley",
                  "15.Pennyroyal     32.Peony          49.Plantain       66.Poplar",
                  "16.Raspberry      33.Rosemary       50.Sage           67.Slippery Elm",
                  "17.Tarragon       34.Thyme          51.Watercress     68.Exit Program",
              }));
}

TEST_F(HerbScreensTest, ListAsksOnTheFramesBottomEdgeFromColumn51) {
    terminal.pause().type("68\n");
    EXPECT_EQ(showFinderList(console, herbFinder), Place{ScreenId::MainMenu});
    EXPECT_TRUE(screenIs(terminal.shown().front(), testing::herbListScreen));
    EXPECT_EQ(terminal.shown().front().cursorRow(), 22);
    EXPECT_EQ(terminal.shown().front().cursorColumn(), 51);
}

TEST_F(HerbScreensTest, PageOfMintLeavesRow10Blank) {
    terminal.pause().type(" ");
    showHerbPage(console, *findHerbEntry(63));
    const Display& page = terminal.shown().front();
    EXPECT_TRUE(screenIs(page, testing::herbPageScreen(*findHerbEntry(63))));
    EXPECT_EQ(page.rowText(3).substr(37, 4), "MINT");
    EXPECT_EQ(page.rowText(9).substr(5, 22), "cold related symptoms.");
    EXPECT_EQ(testing::screenRows(page)[9], "║" + std::string(78, ' ') + "║");
    EXPECT_EQ(page.rowText(11).substr(5, 9), "Spearmint");
}

TEST_F(HerbScreensTest, NumberShowsItsPageThenTheListComesBackWhole) {
    for (int number : {1, 10, 35, 42, 56, 63, 67}) {
        terminal.pause().type(std::to_string(number) + "\n").pause().type("x");
        EXPECT_EQ(showFinderList(console, herbFinder), Place::pageOf(herbFinder, number));
        EXPECT_EQ(showFinderPage(console, herbFinder, number), Place::listOf(herbFinder));
        EXPECT_TRUE(
            screenIs(terminal.shown().back(), testing::herbPageScreen(herbTable[number - 1])))
            << number;
    }
    terminal.pause().type("68.0\n");
    EXPECT_EQ(showFinderList(console, herbFinder), Place{ScreenId::MainMenu});
    EXPECT_TRUE(screenIs(terminal.shown().back(), testing::herbListScreen));
    EXPECT_EQ(terminal.bells(), 0);
}

TEST_F(HerbScreensTest, RefusalsBeepOnceEachAndLeaveTheListInPlace) {
    for (const char* refused : {"0", "69", "68.01", "2.5"})
        terminal.type(std::string(refused) + "\n").pause();
    terminal.type("40\n").pause().type("x");
    EXPECT_EQ(showFinderList(console, herbFinder), Place::pageOf(herbFinder, 40));
    showFinderPage(console, herbFinder, 40);
    EXPECT_EQ(terminal.bells(), 4);
    const std::vector<Display>& shown = terminal.shown();
    ASSERT_EQ(shown.size(), 5u);
    std::vector<std::string> afterRefusals = testing::herbListScreen;
    // Each refused answer blanked, as typing over the frame's row left it: blanks where the
    // longest, "68.01", stood, and nothing else changed.
    testing::overlay(afterRefusals, 22, 51, "     ");
    EXPECT_TRUE(screenIs(shown[3], afterRefusals));
    EXPECT_TRUE(screenIs(shown[4], testing::herbPageScreen(herbTable[39])));
    EXPECT_EQ(shown[4].rowText(3).substr(34, 10), "RED CLOVER");
}

// Every page is its note and, for a herb the cautions table names, that caution whole below
// it, where the note leaves room and above the continue line.
TEST_F(HerbScreensTest, EveryPageShowsItsNoteAndItsHerbsCautions) {
    for (const HerbEntry& herb : herbTable) {
        SCOPED_TRACE(herb.number);
        const std::vector<std::string_view> cautions = herbPageCautions(herb);
        EXPECT_LE(herbCautionFirstRow + static_cast<int>(cautions.size()) - 1, herbCautionLastRow);
        for (std::string_view caution : cautions)
            EXPECT_LE(herbCautionColumn + static_cast<int>(caution.size()) - 1, 79) << caution;
        for (const NoteLine& line : herb.noteLines()) EXPECT_LT(line.row, herbCautionFirstRow);
        terminal.pause().type(" ");
        showHerbPage(console, herb);
        EXPECT_TRUE(screenIs(terminal.shown().back(), testing::herbPageScreen(herb)));
    }
}

}  // namespace
}  // namespace thymewise
