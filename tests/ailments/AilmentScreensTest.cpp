#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ailments/AilmentFinder.h"
#include "ailments/AilmentTable.h"
#include "ailments/RemedyPage.h"
#include "harness/screens/AilmentScreens.h"
#include "herbs/HerbCautions.h"
#include "herbs/RemedyReading.h"
#include "tests/support/ScreenMatch.h"
#include "tests/support/ScriptedTerminal.h"

namespace thymewise {
namespace {

using testing::screenIs;

struct AilmentScreensTest : ::testing::Test {
    ScriptedTerminal terminal;
    Console console{terminal};
};

TEST_F(AilmentScreensTest, ListAsksForTheAilmentFromColumn53) {
    terminal.pause().type("70\n");
    EXPECT_EQ(showFinderList(console, ailmentFinder), Place{ScreenId::MainMenu});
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
        EXPECT_EQ(showFinderList(console, ailmentFinder), Place::pageOf(ailmentFinder, number));
        EXPECT_EQ(showFinderPage(console, ailmentFinder, number), Place::listOf(ailmentFinder));
        ASSERT_EQ(terminal.shown().size(), before + 2);
        EXPECT_TRUE(
            screenIs(terminal.shown().back(), testing::remedyPageScreen(ailmentTable[number - 1])))
            << number;
    }
    terminal.pause().type("70\n");
    EXPECT_EQ(showFinderList(console, ailmentFinder), Place{ScreenId::MainMenu});
    EXPECT_TRUE(screenIs(terminal.shown().back(), testing::ailmentListScreen));
}

TEST_F(AilmentScreensTest, RefusalsBeepOnceEachAndLeaveTheListInPlace) {
    for (const char* refused : {"0", "71", "0.99", "70.01", "2.5"}) {
        terminal.type(std::string(refused) + "\n").pause();
    }
    terminal.type("10.0\n").pause().type("x");
    EXPECT_EQ(showFinderList(console, ailmentFinder), Place::pageOf(ailmentFinder, 10));
    showFinderPage(console, ailmentFinder, 10);
    EXPECT_EQ(terminal.bells(), 5);
    // Each refusal asked again in place, its answer blanked and nothing else changed: the
    // list as it was drawn.
    const std::vector<Display>& shown = terminal.shown();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_TRUE(screenIs(shown[4], testing::ailmentListScreen));
    EXPECT_TRUE(screenIs(shown[5], testing::remedyPageScreen(ailmentTable[9])));
}

// Every page shows the cautions written for it whole, one a row from row 14, inside the frame
// and under the heading, and nothing else changes: a page that names none of those herbs is as
// it always was.
TEST_F(AilmentScreensTest, EveryRemedyPageShowsTheCautionsOfTheHerbsItNames) {
    ASSERT_EQ(testing::remedyCautionRows.size(), std::size_t(ailmentCount));
    for (const AilmentEntry& entry : ailmentTable) {
        SCOPED_TRACE(entry.number);
        const std::vector<std::string>& cautions = testing::remedyCautionRows.at(entry.number);
        EXPECT_LE(cautions.size(), 6u);  // rows 14 to 19
        for (const std::string& line : cautions) EXPECT_LE(8 + line.size() - 1, 79u) << line;
        terminal.pause().type(" ");
        showRemedyPage(console, entry);
        EXPECT_TRUE(screenIs(terminal.shown().back(), testing::remedyPageScreen(entry)));
    }
}

// The pages whose cautions name each of these herbs, as the remedies name them under whatever
// spelling: dandelion on twenty, cayenne as capsicum too.
TEST(RemedyCautions, ReachEveryPageThatNamesTheirHerb) {
    struct Herb {
        std::string caution;
        std::set<int> pages;
    };
    for (const Herb& herb : {
             Herb{"Caution: chaparral", {1, 6, 9, 10, 19, 45}},
             Herb{"Caution: sassafras", {1, 8, 10, 16, 20, 33, 53}},
             Herb{"Caution: comfrey", {5, 9, 11, 15, 18, 28, 45, 48, 50, 54, 56, 59, 63}},
             Herb{"Caution: mistletoe", {7, 13, 32, 36, 49, 52, 66}},
             Herb{"Caution: lobelia", {18, 23, 25}},
             Herb{"Caution: blue cohosh", {46}},
             Herb{"Caution: goldenseal", {8,  11, 12, 13, 14, 15, 17, 21, 30, 31, 32, 36,
                                          40, 41, 45, 50, 51, 53, 55, 57, 62, 63, 64}},
             Herb{"Caution: St. John's wort", {2, 22, 29, 44}},
             Herb{"Caution: aloe", {6, 12, 25, 67}},
             Herb{"Caution: valerian", {1, 6, 15, 16, 33, 34, 37, 54, 67}},
             Herb{"Caution: chamomile", {7, 8, 19, 35, 43, 44, 52, 64, 66}},
             Herb{"Caution: bee pollen", {26, 27}},
             Herb{"Caution: hops", {25, 43, 46, 52, 54}},
             Herb{"Caution: passion flower", {43, 52}},
             Herb{"Caution: gotu kola", {4, 28, 38, 68}},
             Herb{"Caution: hyssop", {7}},
             Herb{"Caution: buchu", {39}},
             Herb{"Caution: fenugreek", {23, 30, 48, 50, 59, 63}},
             Herb{"Caution: yellow dock", {25, 26, 32, 46, 64}},
             Herb{"Caution: alfalfa", {6, 19}},
             Herb{"Caution: barberry", {5, 22, 44}},
             Herb{"Caution: catnip", {16, 30, 33, 35, 37, 40, 51, 54}},
             Herb{"Caution: uva ursi", {21, 24, 29, 46, 53, 55, 64}},
             Herb{"Caution: products sold as fo-ti", {28}},
             Herb{"Caution: dandelion",
                  {1, 4, 5, 7, 8, 9, 11, 19, 21, 24, 26, 28, 32, 44, 46, 47, 55, 58, 64, 66}},
             Herb{"Caution: flaxseed", {17}},
             Herb{"Caution: myrrh", {12}},
             Herb{"Caution: celery seed", {46}},
             Herb{"Caution: rosemary", {2, 29, 49}},
             Herb{"Caution: peppermint", {23}},
             Herb{"Caution: ginger", {10, 16, 20, 23, 31, 33, 35, 40, 51, 63}},
             Herb{"Caution: cayenne",
                  {5, 7, 9, 13, 20, 21, 27, 34, 36, 38, 40, 41, 45, 57, 60, 62, 63, 67}},
             Herb{"Caution: slippery elm", {22, 31, 56, 61}},
             Herb{"Caution: saw palmetto", {59}},
             Herb{"Caution: potato juice", {67}},
             Herb{"Caution: burdock", {12}},
         }) {
        std::set<int> pages;
        for (const auto& [number, rows] : testing::remedyCautionRows)
            for (const std::string& row : rows)
                if (row.find(herb.caution) != std::string::npos) pages.insert(number);
        EXPECT_EQ(pages, herb.pages) << herb.caution;
    }
}

// Nothing is ever cut: whatever the cautions table says, each caution fits one caution row of
// a remedy page whole, and every remedy's cautions fit the rows between its herbs and the
// continue line.
TEST(RemedyCautions, EveryCautionOfEveryRemedyFitsItsPageWhole) {
    for (const HerbCaution& caution : herbCautions)
        EXPECT_LE(caution.text.size(), std::size_t(remedyCautionWidth)) << caution.text;
    constexpr auto rows = std::size_t(remedyCautionLastRow - remedyCautionFirstRow + 1);
    EXPECT_GT(remedyCautionFirstRow, 12);  // below the herbs
    EXPECT_LT(remedyCautionLastRow, 20);   // above the continue line
    EXPECT_EQ(remedyCautionColumn + remedyCautionWidth - 1, 79);
    for (const AilmentEntry& entry : ailmentTable)
        EXPECT_LE(readRemedy(entry.herbsText).cautions.size(), rows) << entry.herbsText;
}

}  // namespace
}  // namespace thymewise
