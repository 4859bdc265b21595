#include <gtest/gtest.h>

#include "console/display/Cp437.h"
#include "kit/Frame.h"
#include "tests/support/ScreenMatch.h"
#include "tests/support/ScriptedTerminal.h"

namespace thymewise {
namespace {

using testing::screenIs;

struct FrameTest : ::testing::Test {
    ScriptedTerminal terminal;
    Console console{terminal};

    void fillScreen() {
        for (int row = 1; row <= 25; ++row) {
            console.locate(row, 1);
            console.printText(std::string(row == 25 ? 79 : 80, 'x'));
        }
    }
};

TEST_F(FrameTest, FrameOnAFullScreenLeavesOnlyTheFrame) {
    fillScreen();
    drawFrame(console);
    EXPECT_TRUE(screenIs(console.display(), testing::framedScreen()));
}

TEST_F(FrameTest, RuleFillsItsRunAndNothingElse) {
    drawRule(console, 23, 1, box::singleHorizontal, 80);
    drawRule(console, 7, 28, box::singleHorizontal, 22);
    std::vector<std::string> expected = testing::blankScreen();
    expected[6] = std::string(27, ' ');
    for (int i = 0; i < 22; ++i) expected[6] += "─";
    for (int i = 0; i < 80; ++i) expected[22] += "─";
    EXPECT_TRUE(screenIs(console.display(), expected));
}

}  // namespace
}  // namespace thymewise
