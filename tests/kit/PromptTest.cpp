#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kit/NumberPrompt.h"
#include "kit/Pause.h"
#include "tests/support/ScreenMatch.h"
#include "tests/support/ScriptedTerminal.h"

namespace thymewise {
namespace {

struct PromptTest : ::testing::Test {
    ScriptedTerminal terminal;
    Console console{terminal};

    float ask(float maximum) {
        return promptForNumber(console, 22, 30, "What Is Your Ailment ", maximum);
    }
};

TEST_F(PromptTest, PauseWithAKeyPendingReturnsAtOnceAndLeavesTheNext) {
    terminal.type("ab");
    waitForAnyKey(console, 20);
    EXPECT_EQ(console.display().rowText(20), std::string(26, ' ') + "Press Any Key To Continue");
    EXPECT_TRUE(terminal.shown().empty());  // never had to wait
    EXPECT_EQ(console.pollKey(), Key::character('b'));
}

TEST_F(PromptTest, PauseWaitsAndEndsOnAnyKeyAFunctionKeyToo) {
    terminal.pause().type(keys::f1).type("x");
    waitForAnyKey(console, 22);
    EXPECT_EQ(terminal.shown().size(), 1u);
    // One key offered while it waits, for a pointer or a finger.
    ASSERT_EQ(terminal.controls().back().keys.size(), 1u);
    EXPECT_EQ(terminal.controls().back().keys[0].label, "Continue");
    EXPECT_EQ(console.pollKey(), Key::character('x'));
}

TEST_F(PromptTest, BoundsAreInclusiveAndFractionsPass) {
    for (auto [typed, value] : {std::pair{"1", 1.0f}, {"70", 70.0f}, {"1.5", 1.5f}}) {
        terminal.type(std::string(typed) + "\n");
        EXPECT_EQ(ask(70), value) << typed;
    }
    EXPECT_EQ(terminal.bells(), 0);
}

TEST_F(PromptTest, OutOfRangeBeepsOnceAndAsksAgainInPlaceWithoutRedrawing) {
    for (const char* refused : {"0", "-3", "70.5", "", "71"}) {
        console.clearScreen();
        console.locate(3, 1);
        console.printText("the list");
        ScriptedTerminal& t = terminal.type(std::string(refused) + "\n").type("2\n");
        int bellsBefore = t.bells();
        EXPECT_EQ(ask(70), 2) << refused;
        EXPECT_EQ(terminal.bells() - bellsBefore, 1) << refused;
        EXPECT_EQ(console.display().rowText(3), "the list") << refused;
        // The prompt came again over itself, the refused answer gone.
        EXPECT_EQ(console.display().rowText(22), std::string(29, ' ') + "What Is Your Ailment ? 2")
            << refused;
        EXPECT_EQ(console.display().rowText(23), "") << refused;
    }
}

TEST_F(PromptTest, RefusedAnswerIsBlankedWhereverItStandsWhenAskedAgain) {
    struct Case {
        const char* name;
        int row;
        std::string refused;
        std::vector<std::pair<int, std::string>> rows;  // (row, text from column 1)
    };
    const std::string question = std::string(29, ' ') + "What Is Your Ailment ?";
    for (const Case& c : {
             Case{"shorter answer after", 22, "500", {{22, question + " 7"}}},
             Case{"refused answer wrapped onto the next row",
                  22,
                  std::string(38, '0') + "99",
                  {{22, question + " 7"}}},
             // Each Enter on row 24 scrolls the text area: the refused answer is blanked a
             // row above the question asked again.
             Case{"refused answer scrolled up", 24, "99", {{22, question}, {23, question + " 7"}}},
         }) {
        console.clearScreen();
        terminal.type(c.refused + "\n").type("7\n");
        EXPECT_EQ(promptForNumber(console, c.row, 30, "What Is Your Ailment ", 70), 7) << c.name;
        std::vector<std::string> expected = testing::blankScreen();
        for (const auto& [row, text] : c.rows) testing::overlay(expected, row, 1, text);
        EXPECT_TRUE(testing::screenIs(console.display(), expected)) << c.name;
    }
}

TEST_F(PromptTest, MaximumOf68RefusesItsNeighbours) {
    terminal.type("69\n70\n68\n");
    EXPECT_EQ(ask(68), 68);
    EXPECT_EQ(terminal.bells(), 2);
}

TEST_F(PromptTest, AfterRedoAnOutOfRangeNumberReturnsToTheOwnCell) {
    terminal.type("abc\n0\n5\n");
    EXPECT_EQ(ask(70), 5);
    EXPECT_EQ(terminal.bells(), 1);
    // The redo and the answer after it each scrolled the text area once.
    const Display& d = console.display();
    EXPECT_EQ(d.rowText(20), std::string(29, ' ') + "What Is Your Ailment ? abc");
    EXPECT_EQ(d.rowText(22), "Redo from start" + std::string(14, ' ') + "What Is Your Ailment ? 5");
    EXPECT_EQ(d.rowText(23), "What Is Your Ailment ?");  // the refused 0 blanked
}

TEST_F(PromptTest, ChoiceRefusesFractionsLikeOutOfRange) {
    terminal.type("2.5\n69.9\n10.0\n");
    EXPECT_EQ(promptForChoice(console, 22, 30, "What Is Your Ailment ", 70), 10);
    EXPECT_EQ(terminal.bells(), 2);
}

}  // namespace
}  // namespace thymewise
