#include <gtest/gtest.h>

#include "flow/OpeningScreens.h"
#include "harness/screens/FlowScreens.h"
#include "tests/support/ScreenMatch.h"
#include "tests/support/ScriptedTerminal.h"

namespace thymewise {
namespace {

using testing::screenIs;

TEST(OpeningScreens, PublisherLinesHaveTheirShippedLengths) {
    EXPECT_EQ(publisherLines[0].size(), 15u);
    EXPECT_EQ(publisherLines[1].size(), 7u);
    EXPECT_EQ(publisherLines[2].size(), 18u);
}

TEST(OpeningScreens, TitleScreenWaitsForAKeyThenNamesTheNotice) {
    ScriptedTerminal terminal;
    Console console(terminal);
    terminal.pause().type("x");
    EXPECT_EQ(showTitleScreen(console), ScreenId::Notice);
    ASSERT_EQ(terminal.shown().size(), 1u);
    EXPECT_TRUE(screenIs(terminal.shown()[0], testing::titleScreen));
    EXPECT_FALSE(terminal.shown()[0].cursorShown());
}

TEST(OpeningScreens, NoticeScreenWaitsForAKeyThenNamesTheMenu) {
    ScriptedTerminal terminal;
    Console console(terminal);
    console.printText("left over from before");
    terminal.pause().type(Key::scanCode(scan::down));
    EXPECT_EQ(showNoticeScreen(console), ScreenId::MainMenu);
    ASSERT_EQ(terminal.shown().size(), 1u);
    EXPECT_TRUE(screenIs(terminal.shown()[0], testing::noticeScreen));
}

}  // namespace
}  // namespace thymewise
