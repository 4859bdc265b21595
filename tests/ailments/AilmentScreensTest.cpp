#include <gtest/gtest.h>

#include "ailments/AilmentList.h"
#include "ailments/AilmentTable.h"
#include "ailments/RemedyPage.h"
#include "console/ScriptedTerminal.h"
#include "tests/ailments/Screens.h"
#include "tests/support/ScreenMatch.h"

namespace thymewise {
namespace {

using testing::screenIs;

struct AilmentScreensTest : ::testing::Test {
    ScriptedTerminal terminal;
    Console console{terminal};
};

TEST_F(AilmentScreensTest, ListAsksForTheAilmentFromColumn53) {
    terminal.pause().type("70\n");
    EXPECT_EQ(showAilmentList(console), ScreenId::MainMenu);
    EXPECT_TRUE(screenIs(terminal.shown().front(), testing::ailmentListScreen));
    EXPECT_EQ(terminal.shown().front().cursorRow(), 22);
    EXPECT_EQ(terminal.shown().front().cursorColumn(), 53);
    EXPECT_EQ(terminal.bells(), 0);
}

TEST_F(AilmentScreensTest, RemedyPageOfTheFirstEntry) {
    terminal.pause().type(" ");
    showRemedyPage(console, *findAilmentEntry(1));
    EXPECT_TRUE(screenIs(terminal.shown().front(), testing::remedyPageScreen(ailmentTable[0])));
    EXPECT_EQ(terminal.shown().front().rowText(10).substr(7, 5), "ACNE:");
    EXPECT_EQ(terminal.shown().front().rowText(12).substr(7, 44),
              "Chaparral, Sassafras, Dandelion, and Valrean");
}

TEST_F(AilmentScreensTest, NumberShowsItsPageThenTheListComesBackWhole) {
    for (int number : {1, 2, 47, 51, 63, 69}) {
        terminal.pause().type(std::to_string(number) + "\n").pause().type("x");
        std::size_t before = terminal.shown().size();
        EXPECT_EQ(showAilmentList(console), ScreenId::AilmentList);
        ASSERT_EQ(terminal.shown().size(), before + 2);
        EXPECT_TRUE(
            screenIs(terminal.shown().back(), testing::remedyPageScreen(ailmentTable[number - 1])))
            << number;
    }
    terminal.pause().type("70\n");
    EXPECT_EQ(showAilmentList(console), ScreenId::MainMenu);
    EXPECT_TRUE(screenIs(terminal.shown().back(), testing::ailmentListScreen));
}

TEST_F(AilmentScreensTest, RefusalsBeepOnceEachAndLeaveTheListInPlace) {
    for (const char* refused : {"0", "71", "0.99", "70.01", "2.5"}) {
        terminal.type(std::string(refused) + "\n").pause();
    }
    terminal.type("10.0\n").pause().type("x");
    EXPECT_EQ(showAilmentList(console), ScreenId::AilmentList);
    EXPECT_EQ(terminal.bells(), 5);
    // Each refusal asked again in place, its answer blanked and nothing else changed: the
    // list as it was drawn.
    const std::vector<Display>& shown = terminal.shown();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_TRUE(screenIs(shown[4], testing::ailmentListScreen));
    EXPECT_TRUE(screenIs(shown[5], testing::remedyPageScreen(ailmentTable[9])));
}

}  // namespace
}  // namespace thymewise
