#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ailments/AilmentTable.h"
#include "harness/screens/AilmentScreens.h"
#include "harness/screens/FlowScreens.h"
#include "harness/screens/HerbScreens.h"
#include "herbs/HerbTable.h"
#include "tests/e2e/ProgramSteps.h"

namespace thymewise::e2e {
namespace {

class WindowSizes : public ::testing::TestWithParam<Window> {};

// Every kind of screen, the cursor at both prompts and the scroll after "Redo from start".
TEST_P(WindowSizes, ShowEveryScreenInItsPlaceWithTheRestBlank) {
    const Window window = GetParam();
    const std::string modes = untouchedModes();
    PtySession session = start(sized(window));
    auto shows = [&](const std::vector<std::string>& screen) {
        return showsScreen(session, placed(screen, window));
    };
    auto cursorAt = [&](std::pair<int, int> cell) {
        EXPECT_TRUE(session.waitFor([&] { return session.cursorVisible(); }));
        EXPECT_EQ(session.cursor(), placed(cell, window));
    };
    ASSERT_TRUE(shows(testing::titleScreen));
    session.send("x");
    ASSERT_TRUE(shows(testing::noticeScreen));
    session.send("x");
    ASSERT_TRUE(shows(testing::mainMenuScreen));
    session.send("a");
    ASSERT_TRUE(shows(testing::ailmentListScreen));
    cursorAt({22, 53});
    session.send("7abc\r");
    ASSERT_TRUE(shows(testing::askedAgainScreen("7abc", {"Redo from start"})));
    cursorAt({24, 24});
    session.send("6\r");
    ASSERT_TRUE(shows(testing::remedyPageScreen(*findAilmentEntry(6))));
    session.send(" ");
    ASSERT_TRUE(shows(testing::ailmentListScreen));
    session.send("70\rh");
    ASSERT_TRUE(shows(testing::herbListScreen));
    cursorAt({22, 51});
    session.send("35\r");
    ASSERT_TRUE(shows(testing::herbPageScreen(*findHerbEntry(35))));
    session.send(" 68\r");
    ASSERT_TRUE(shows(testing::mainMenuScreen));
    ASSERT_NO_FATAL_FAILURE(expectEscapeEndsIt(session, modes));
}

// The last two numbers are the top and left offsets, half the room beyond 25 rows and 80 columns,
// rounded down: 60 by 200 gives 17 and 60, and 26 by 81 gives 0 and 0. With 24 rows there is
// nothing to spare, so the top is 0.
INSTANTIATE_TEST_SUITE_P(Program, WindowSizes,
                         ::testing::Values(Window{24, 80, 0, 0}, Window{30, 100, 2, 10},
                                           Window{26, 81, 0, 0}, Window{60, 200, 17, 60},
                                           Window{24, 120, 0, 20}),
                         [](const auto& info) {
                             return std::to_string(info.param.columns) + "x" +
                                    std::to_string(info.param.rows);
                         });

TEST(Resize, AtAPromptMovesTheWholeScreenKeepingWhatWasTyped) {
    PtySession session = start();
    ASSERT_TRUE(toAilmentPrompt(session));
    session.send("12");
    std::vector<std::string> typed = testing::ailmentListScreen;
    testing::overlay(typed, 22, 53, "12");
    ASSERT_TRUE(showsScreen(session, typed));
    for (const Window& window : {Window{30, 100, 2, 10}, Window{24, 80, 0, 0}, Window{20, 60, 0, 0},
                                 Window{43, 132, 9, 26}, Window{25, 80, 0, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(window));
        session.resize(window.rows, window.columns);
        if (window.columns < 80) {
            ASSERT_TRUE(showsScreen(session, tooSmallNotice60x20));
            ASSERT_TRUE(session.sendAndWaitUntilRead("3"));  // not seen, so not taken
            continue;
        }
        ASSERT_TRUE(showsScreen(session, placed(typed, window)));
        EXPECT_TRUE(session.cursorVisible());
        EXPECT_EQ(session.cursor(), placed({22, 55}, window));
    }
    session.send("\r");
    EXPECT_TRUE(session.waitForText("CANKER SORES:"));
}

TEST(TooSmall, CtrlCEndsTheProgramAtOnceWithTheTerminalRestored) {
    const std::string modes = untouchedModes();
    PtySession session = start(sized({20, 60, 0, 0}));
    ASSERT_TRUE(showsScreen(session, tooSmallNotice60x20));
    // Ctrl-C goes in as the byte 3, and the program must end by a normal exit with status 0.
    session.send("\x03");
    auto result = session.waitForExit();
    ASSERT_TRUE(result) << session.screen();
    EXPECT_TRUE(result->exited);
    EXPECT_EQ(result->status, 0);
    expectTerminalRestored(session, modes);
}

}  // namespace
}  // namespace thymewise::e2e
