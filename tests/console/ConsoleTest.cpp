/*
 * Drives the console with a scripted terminal and checks both what it returns and what it leaves
 * on the display. A test queues keys first, then calls the console, which consumes them; each
 * pause in a script records the display as it stood at that moment, for inspection through
 * shown(). Rows 1 to 24 scroll as the text area and row 25 stays put, which explains most of the
 * row numbers expected here. Ending the program is reported by a ProgramEnd exception, so tests of
 * a break catch it.
 */
#include <gtest/gtest.h>

#include "console/Console.h"
#include "console/ProgramEnd.h"
#include "console/display/Placement.h"
#include "tests/support/ScreenMatch.h"
#include "tests/support/ScriptedTerminal.h"

namespace thymewise {
namespace {

using testing::screenIs;

struct ConsoleTest : ::testing::Test {
    // Declared before the console that uses it, so it is constructed first and destroyed last.
    ScriptedTerminal terminal;
    Console console{terminal};

    // The console adds "? " to the prompt, so typing starts nine columns to the right of the given
    // column.
    float ask(int row, int column) {
        console.locate(row, column);
        return console.inputNumber("Number ");
    }
};

TEST_F(ConsoleTest, PollKeyGivesPendingKeysWithoutWaiting) {
    terminal.type("a").type(keys::up).type(keys::ctrlBreak).type(keys::escape);
    EXPECT_EQ(console.pollKey(), Key::character('a'));
    EXPECT_EQ(console.pollKey(), keys::up);  // Ctrl-Break is dropped
    EXPECT_EQ(console.pollKey(), keys::escape);
    EXPECT_EQ(console.pollKey(), std::nullopt);
    // No display was recorded, so none of the polls turned into a wait, not even the one that
    // found no key.
    EXPECT_TRUE(terminal.shown().empty());
}

// A window too small hides the screen: the notice shows instead, the keys typed meanwhile
// are dropped, Ctrl-Break too, and Ctrl-C, which the notice offers, ends the program.
TEST_F(ConsoleTest, AWindowTooSmallShowsTheNoticeAndTakesOnlyCtrlC) {
    // One row short, one column short, and short both ways.
    const WindowSize tooSmall[] = {{23, 80}, {25, 79}, {10, 40}};
    for (WindowSize window : tooSmall) {
        ScriptedTerminal small;
        Console hidden(small);
        small.resize(window);
        small.type("1").type(keys::ctrlBreak).type(keys::enter).type(keys::ctrlC).type("2");
        try {
            hidden.waitForKey();
            ADD_FAILURE() << "Ctrl-C did not end the program";
        } catch (const ProgramEnd& end) {
            EXPECT_EQ(end.reason, ProgramEnd::Reason::Break);
        }
        EXPECT_FALSE(small.scriptDone());  // the key after Ctrl-C is still there
        hidden.present();
        const std::vector<NoticeLine> expected = tooSmallNotice(window.rows, window.columns);
        // Sizes are asserted first because the loop indexes both lists.
        ASSERT_EQ(small.notice().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(small.notice()[i].row, expected[i].row);
            EXPECT_EQ(small.notice()[i].column, expected[i].column);
            EXPECT_EQ(small.notice()[i].text, expected[i].text);
        }
    }
}

TEST_F(ConsoleTest, AWindowOfTwentyFourRowsFitsAndTakesEveryKey) {
    // The display has 25 rows, yet 24 are enough for the notice to stay away. Ctrl-C is then
    // returned as an ordinary key instead of ending the program.
    terminal.resize({24, 80});
    terminal.type("1").type(keys::ctrlC);
    EXPECT_EQ(console.waitForKey(), Key::character('1'));
    EXPECT_EQ(console.waitForKey(), keys::ctrlC);
    console.present();
    EXPECT_TRUE(terminal.notice().empty());
}

TEST_F(ConsoleTest, NumberIsTypedAfterThePromptAndTheCursorMovesOn) {
    terminal.type("42\n");
    EXPECT_EQ(ask(5, 10), 42);
    EXPECT_EQ(console.display().rowText(5), std::string(9, ' ') + "Number ? 42");
    EXPECT_EQ(console.display().cursorRow(), 6);
    EXPECT_EQ(console.display().cursorColumn(), 1);
    EXPECT_FALSE(console.display().cursorShown());
}

TEST_F(ConsoleTest, CursorShowsOnlyWhileANumberIsTyped) {
    // The pauses catch the display before any key, after the digit and after Insert. "Number ? "
    // fills columns 1 to 9, so the cursor goes from column 10 to 11.
    terminal.pause().type("1").pause().type(Key::scanCode(scan::insert)).pause().type("\n");
    ask(1, 1);
    const std::vector<Display>& shown = terminal.shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0].cursorShown());
    EXPECT_EQ(shown[0].cursorColumn(), 10);
    EXPECT_FALSE(shown[1].cursorLarge());  // overwriting
    EXPECT_EQ(shown[1].cursorColumn(), 11);
    EXPECT_TRUE(shown[2].cursorLarge());  // inserting
    EXPECT_FALSE(console.display().cursorShown());
}

TEST_F(ConsoleTest, OlderTextRightOfTheTypingStaysUntilTypedOver) {
    console.locate(3, 1);
    console.printText("Number ? 12345");
    terminal.type("9\n");
    EXPECT_EQ(ask(3, 1), 9);  // only what was typed counts
    EXPECT_EQ(console.display().rowText(3), "Number ? 92345");
}

TEST_F(ConsoleTest, DeletedTypingIsErasedFromTheDisplay) {
    // Backspace removes the 3 and Escape clears the remaining 12, so only the 7 counts and no old
    // digit is left on the row.
    terminal.type("123")
        .type(Key::character(keycode::backspace))
        .type(Key::character(keycode::escape))
        .type("7\n");
    EXPECT_EQ(ask(3, 1), 7);
    EXPECT_EQ(console.display().rowText(3), "Number ? 7");
}

TEST_F(ConsoleTest, NotANumberAsksAgainTwoRowsBelow) {
    // Enter moves to row 11 and the message appears one row further down, which leaves row 11
    // blank. The question is then repeated from column 1.
    terminal.type("7abc\n5\n");
    EXPECT_EQ(ask(10, 1), 5);
    EXPECT_EQ(console.display().rowText(10), "Number ? 7abc");
    EXPECT_EQ(console.display().rowText(11), "");
    EXPECT_EQ(console.display().rowText(12), "Redo from start");
    EXPECT_EQ(console.display().rowText(13), "Number ? 5");
}

TEST_F(ConsoleTest, OverflowComesBeforeRedo) {
    // 1E39 is above the largest float, about 3.4E38. The extra message pushes the repeated
    // question to row 14, one lower than for plain bad input.
    terminal.type("1E39\n5\n");
    EXPECT_EQ(ask(10, 1), 5);
    EXPECT_EQ(console.display().rowText(12), "Overflow");
    EXPECT_EQ(console.display().rowText(13), "Redo from start");
    EXPECT_EQ(console.display().rowText(14), "Number ? 5");
}

TEST_F(ConsoleTest, RedoFromRow22ScrollsTheTextAreaButNotRow25) {
    console.locate(1, 1);
    console.printText("top line");
    console.locate(25, 1);
    console.printText("status");
    terminal.type("x\n3\n");
    EXPECT_EQ(ask(22, 30), 3);
    // The message lands on row 24 and scrolls; the answer below it scrolls again.
    const Display& d = console.display();
    EXPECT_EQ(d.rowText(1), "");  // "top line" scrolled away
    EXPECT_EQ(d.rowText(20), std::string(29, ' ') + "Number ? x");
    EXPECT_EQ(d.rowText(21), "");
    EXPECT_EQ(d.rowText(22), "Redo from start");
    EXPECT_EQ(d.rowText(23), "Number ? 3");
    EXPECT_EQ(d.rowText(24), "");
    EXPECT_EQ(d.rowText(25), "status");
}

TEST_F(ConsoleTest, LongTypingWrapsAndScrollsPastRow24) {
    // 28 cells are left on row 22 and 80 on each of rows 23 and 24: the 189th scrolls.
    std::string typed = std::string(199, '0') + "7";
    // The 200 digits fill 28 + 80 + 80 cells and leave 12 for a fourth row. Leading zeros keep the
    // value at 7 however long the typing gets.
    terminal.type(typed + "\n");
    EXPECT_EQ(ask(22, 44), 7);
    const Display& d = console.display();  // scrolled once for the typing, once for Enter
    EXPECT_EQ(d.rowText(20), std::string(43, ' ') + "Number ? " + std::string(28, '0'));
    EXPECT_EQ(d.rowText(21), std::string(80, '0'));
    EXPECT_EQ(d.rowText(22), std::string(80, '0'));
    EXPECT_EQ(d.rowText(23), std::string(11, '0') + "7");
    EXPECT_EQ(d.cursorRow(), 24);
}

TEST_F(ConsoleTest, TypingOnRow25StaysOnRow25AndIsCutAtItsEnd) {
    console.locate(24, 1);
    console.printText("above");
    terminal.type("12345").pause().type("00000000").pause().type("\n");
    // Typing starts in column 69, so 12 cells are left for 13 digits. The last zero isn't shown
    // but still counts in the result.
    EXPECT_EQ(ask(25, 60), 1234500000000.0f);
    const std::vector<Display>& shown = terminal.shown();
    ASSERT_EQ(shown.size(), 2u);
    std::vector<std::string> typing = testing::blankScreen();
    testing::overlay(typing, 24, 1, "above");
    testing::overlay(typing, 25, 60, "Number ? 12345");
    EXPECT_TRUE(screenIs(shown[0], typing));
    EXPECT_EQ(shown[0].cursorRow(), 25);
    EXPECT_EQ(shown[0].cursorColumn(), 74);
    // Past the row's end nothing shows and the cursor waits there.
    testing::overlay(typing, 25, 60, "Number ? 123450000000");
    EXPECT_TRUE(screenIs(shown[1], typing));
    EXPECT_EQ(shown[1].cursorRow(), 25);
    // Column 81 is one past the end of the row, the resting place of the cursor once the row is
    // full.
    EXPECT_EQ(shown[1].cursorColumn(), 81);
    // Enter scrolls rows 1-24, as a new line on row 25 does.
    std::vector<std::string> after = testing::blankScreen();
    testing::overlay(after, 23, 1, "above");
    testing::overlay(after, 25, 60, "Number ? 123450000000");
    EXPECT_TRUE(screenIs(console.display(), after));
    EXPECT_EQ(console.display().cursorRow(), 25);
    EXPECT_EQ(console.display().cursorColumn(), 1);
}

TEST_F(ConsoleTest, EmptyAnswerAfterAPromptEndingInColumn80MovesOneRow) {
    terminal.type("\n\n");
    // Filling column 80 must not move the cursor down by itself; otherwise Enter would end on row
    // 12 instead of 11. An empty answer counts as 0.
    EXPECT_EQ(ask(10, 72), 0);  // "Number ? " fills columns 72-80
    EXPECT_EQ(console.display().cursorRow(), 11);
    EXPECT_EQ(console.display().cursorColumn(), 1);
    EXPECT_EQ(ask(24, 72), 0);
    EXPECT_EQ(console.display().cursorRow(), 24);
    // The expected text ends at the question mark because rowText leaves off trailing blanks. From
    // row 24, Enter scrolls once, so the prompt is found on row 23.
    EXPECT_EQ(console.display().rowText(23), std::string(71, ' ') + "Number ?");
}

// Ctrl-C and Ctrl-Break both break the typing; a Ctrl-Break at the last pause is no key.
class ConsoleBreakTest : public ConsoleTest, public ::testing::WithParamInterface<Key> {};

TEST_P(ConsoleBreakTest, BreakPrintsAfterTheTypedTextAndEndsAfterAKey) {
    // Home puts the cursor back on the 1, which shows that the break text goes after the whole
    // input and not at the cursor. The final "z" is the key that ends the wait.
    terminal.type("12")
        .type(Key::scanCode(scan::home))
        .type(GetParam())
        .pause()
        .type(keys::ctrlBreak)
        .pause()
        .type("z");
    try {
        ask(5, 1);
        FAIL() << "the break did not end the program";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.reason, ProgramEnd::Reason::Break);
    }
    EXPECT_EQ(console.display().rowText(5), "Number ? 12*Break*");
    EXPECT_EQ(console.display().rowText(6), "Hit any key to return to system");
    EXPECT_TRUE(terminal.scriptDone());  // the key was waited for
    EXPECT_EQ(terminal.shown().back().rowText(6), "Hit any key to return to system");
}

INSTANTIATE_TEST_SUITE_P(CtrlCAndCtrlBreak, ConsoleBreakTest,
                         ::testing::Values(keys::ctrlC, keys::ctrlBreak));

TEST_F(ConsoleTest, BellForEachRefusedKey) {
    // Keys that number input has no use for ring once each; the digit and Enter add no bell.
    terminal.type(Key::scanCode(scan::up)).type(Key::scanCode(scan::pageDown)).type("1\n");
    ask(1, 1);
    EXPECT_EQ(terminal.bells(), 2);
}

}  // namespace
}  // namespace thymewise
