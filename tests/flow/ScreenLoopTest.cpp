#include <gtest/gtest.h>

#include "flow/ScreenLoop.h"
#include "harness/screens/AilmentScreens.h"
#include "harness/screens/FlowScreens.h"
#include "harness/screens/HerbScreens.h"
#include "tests/support/ScreenMatch.h"
#include "tests/support/ScriptedTerminal.h"

namespace thymewise {
namespace {

using testing::screenIs;

struct ScreenLoopTest : ::testing::Test {
    ScriptedTerminal terminal;
    Console console{terminal};

    // Runs the whole program on the script; true when it ended by itself.
    bool run() {
        try {
            runScreenLoop(console);
            return true;
        } catch (const ScriptedTerminal::ScriptEnd&) {
            return false;
        }
    }
};

TEST_F(ScreenLoopTest, OpeningScreensThenTheMenuThenEscapeEnds) {
    terminal.pause().type("x").pause().type("y").pause().type("\x1b");
    EXPECT_TRUE(run());
    const std::vector<Display>& shown = terminal.shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(screenIs(shown[0], testing::titleScreen));
    EXPECT_TRUE(screenIs(shown[1], testing::noticeScreen));
    EXPECT_TRUE(screenIs(shown[2], testing::mainMenuScreen));
    EXPECT_TRUE(screenIs(console.display(), testing::blankScreen()));
}

TEST_F(ScreenLoopTest, TwoKeysTypedAheadDismissBothOpeningScreens) {
    terminal.type("xy").pause().type("\x1b");
    EXPECT_TRUE(run());
    ASSERT_EQ(terminal.shown().size(), 1u);
    EXPECT_TRUE(screenIs(terminal.shown()[0], testing::mainMenuScreen));
}

TEST_F(ScreenLoopTest, KeyTypedAheadOnTheNoticeIsTakenByTheMenu) {
    terminal.type("x").pause().type("ya");
    EXPECT_FALSE(run());
    ASSERT_EQ(terminal.shown().size(), 2u);
    EXPECT_TRUE(screenIs(terminal.shown()[1], testing::ailmentListScreen));
}

TEST_F(ScreenLoopTest, FindersReturnToAFreshMenuAnyNumberOfTimes) {
    terminal.type("xy");
    for (int pass = 0; pass < 3; ++pass) {
        terminal.pause().type("a").pause().type("6\n").pause().type("k").pause().type("70\n");
        terminal.pause().type("H").pause().type("40\n").pause().type("k").pause().type("68\n");
    }
    terminal.pause().type("\x1b");
    EXPECT_TRUE(run());
    const std::vector<Display>& shown = terminal.shown();
    ASSERT_EQ(shown.size(), 1u + 3 * 8);
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        auto at = [&](int i) { return shown[static_cast<std::size_t>(1 + pass * 8 + i)]; };
        EXPECT_TRUE(screenIs(at(0), testing::ailmentListScreen));
        EXPECT_EQ(at(1).rowText(10).substr(7, 10), "ARTHRITIS:");
        EXPECT_TRUE(screenIs(at(2), testing::ailmentListScreen));
        EXPECT_TRUE(screenIs(at(3), testing::mainMenuScreen));
        EXPECT_TRUE(screenIs(at(4), testing::herbListScreen));
        EXPECT_EQ(at(5).rowText(3).substr(34, 10), "RED CLOVER");
        EXPECT_TRUE(screenIs(at(6), testing::herbListScreen));
        EXPECT_TRUE(screenIs(at(7), testing::mainMenuScreen));
    }
    EXPECT_EQ(terminal.bells(), 0);
}

}  // namespace
}  // namespace thymewise
