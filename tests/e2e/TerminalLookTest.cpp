#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "harness/screens/FlowScreens.h"
#include "tests/e2e/ProgramSteps.h"
#include "tests/support/ScratchDir.h"

namespace thymewise::e2e {
namespace {

using pty::PositionAnswers;

// Two xterms: one whose description says how to colour the cursor (its strings ended with
// ST, unlike xterm's own, so that they are told apart), one whose description does not.
std::string cursorTerminfo() {
    static const testing::ScratchDir scratch;  // each test process its own
    return compiledTerminfo(scratch,
                            "xterm-cursor|xterm colouring its cursor,\n"
                            "\tCs=\\E]12;%p1%s\\E\\\\,\n\tCr=\\E]112\\E\\\\,\n"
                            "\tuse=xterm-256color,\n"
                            "xterm-plain|xterm saying nothing of its cursor colour,\n"
                            "\tCs@,\n\tCr@,\n\tuse=xterm-256color,\n");
}

struct WayOut {
    const char* name;
    std::function<void(PtySession&)> leave;
};

void PrintTo(const WayOut& way, std::ostream* os) { *os << way.name; }

class CursorColour : public ::testing::TestWithParam<WayOut> {
protected:
    // The program's bytes from start to end on the terminal type, left the parameter's way.
    void runOn(const std::string& type, std::string& bytes) {
        const std::string terminfo = cursorTerminfo();
        EXPECT_FALSE(terminfo.empty()) << "tic could not compile the descriptions";
        PtySession session = start({.env = {"TERMINFO=" + terminfo, "TERM=" + type}});
        ASSERT_TRUE(toMainMenu(session));
        ASSERT_NO_FATAL_FAILURE(GetParam().leave(session));
        EXPECT_TRUE(session.waitForExit()) << session.screen();
        bytes = session.output();
    }
};

TEST_P(CursorColour, IsLightGreyFromTheFirstScreenAndGivenBackAfterTheLast) {
    std::string bytes;
    ASSERT_NO_FATAL_FAILURE(runOn("xterm-cursor", bytes));
    const std::string set = "\x1b]12;rgb:c0/c0/c0\x1b\\";
    const std::string reset = "\x1b]112\x1b\\";
    const std::size_t setAt = bytes.find(set);
    ASSERT_NE(setAt, std::string::npos);
    EXPECT_LT(setAt, bytes.find("Thymewise Remedia"));
    const std::size_t resetAt = bytes.rfind(reset);
    ASSERT_NE(resetAt, std::string::npos);
    EXPECT_GT(resetAt, bytes.rfind(set));
    EXPECT_GT(resetAt, bytes.rfind("\x1b[?1049l"));  // once the screen is given back
}

TEST_P(CursorColour, IsLeftAloneWhereTheDescriptionDoesNotSayHow) {
    std::string bytes;
    ASSERT_NO_FATAL_FAILURE(runOn("xterm-plain", bytes));
    EXPECT_EQ(bytes.find("\x1b]12;"), std::string::npos);
    EXPECT_EQ(bytes.find("\x1b]112"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Program, CursorColour,
    ::testing::Values(WayOut{"escape", [](PtySession& s) { s.send("\x1b"); }},
                      WayOut{"sigterm", [](PtySession& s) { s.signal(SIGTERM); }},
                      WayOut{"crash", [](PtySession& s) { s.signal(SIGSEGV); }},
                      WayOut{"after_a_suspension",
                             [](PtySession& s) {
                                 // Nobody here could continue a stopped job: the program
                                 // gives the terminal back and takes it again at once.
                                 s.send("\x1a");
                                 ASSERT_TRUE(s.waitFor([&] {
                                     return s.output().find("\x1b[?1049l") != std::string::npos;
                                 }));
                                 ASSERT_TRUE(showsScreen(s, testing::mainMenuScreen));
                                 s.send("\x1b");
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineWidth, WhereLineCharactersTakeTwoCellsTheFramesAreDrawnInAscii) {
    // xterm-color: libvterm 0.1.4 misplaces the cursor after a repeat (REP) that reaches
    // the last column, which ncurses uses for line drawing; xterm-color has no REP. Its
    // line-drawing set is measured as wide as Unicode's, as xterm -cjk_width draws it.
    PtySession session =
        start({.env = {"TERM=xterm-color"}, .positions = PositionAnswers::WideAmbiguous});
    ASSERT_TRUE(showsScreen(session, asciiLined(testing::titleScreen)));
    // The terminal's answers were no keys: the title screen still waits for one.
    ASSERT_TRUE(session.waitForStable());
    ASSERT_TRUE(showsScreen(session, asciiLined(testing::titleScreen)));
    session.send("x");
    EXPECT_TRUE(showsScreen(session, asciiLined(testing::noticeScreen)));
}

TEST(LineWidth, ATerminalThatNeverAnswersHasItsFirstScreenAtOnceInDoubleLines) {
    PtySession session = start({.env = {}, .positions = PositionAnswers::None});
    ASSERT_TRUE(showsScreen(session, testing::titleScreen));
    session.send("x");
    EXPECT_TRUE(showsScreen(session, testing::noticeScreen));
}

TEST(Cursor, HiddenItRestsAtTheScreensTopLeft) {
    const Window window{30, 100, 2, 10};
    PtySession session = start(sized(window));
    ASSERT_TRUE(showsScreen(session, placed(testing::titleScreen, window)));
    EXPECT_FALSE(session.cursorVisible());
    EXPECT_TRUE(session.waitFor([&] {
        return session.cursor() == placed({1, 1}, window);
    })) << session.cursor().first
        << "," << session.cursor().second;
}

// Where the terminal's cursor would vanish on the black cells (rxvt-unicode draws it in its
// own foreground colour, black by default, and cannot be given its colour back), the program
// hides it and shows its own: the cell under it reversed. Elsewhere the terminal's shows.
struct PromptCursor {
    const char* type;
    bool drawnByTheProgram;
};

void PrintTo(const PromptCursor& terminal, std::ostream* os) { *os << terminal.type; }

class CursorAtThePrompt : public ::testing::TestWithParam<PromptCursor> {};

TEST_P(CursorAtThePrompt, ShowsWhereTypingGoesAndGoesWithThePrompt) {
    const PromptCursor& terminal = GetParam();
    if (!describedHere(terminal.type))
        GTEST_SKIP() << "no " << terminal.type << " description here (ncurses-base, ncurses-term)";
    PtySession session = start({.env = {std::string("TERM=") + terminal.type}});
    ASSERT_TRUE(toAilmentPrompt(session));
    using Cells = std::vector<std::pair<int, int>>;
    // The cursor where each update leaves it: the terminal's own or the reversed cell.
    const auto cursorAt = [&](int row, int column) {
        if (terminal.drawnByTheProgram)
            return session.reversedCells() == Cells{{row, column}} && !session.cursorVisible();
        return session.reversedCells().empty() && session.cursorVisible() &&
               session.cursor() == std::make_pair(row, column);
    };
    EXPECT_TRUE(session.waitFor([&] { return cursorAt(22, 53); })) << session.screen();
    session.send("6");
    EXPECT_TRUE(session.waitFor([&] { return cursorAt(22, 54); })) << session.screen();
    EXPECT_TRUE(showsRow(session, 22, "                             What Is Your Ailment ? 6"));
    session.send("\r");
    ASSERT_TRUE(showsRow(session, 10, "║      ARTHRITIS:"));
    EXPECT_TRUE(session.reversedCells().empty());
    EXPECT_FALSE(session.cursorVisible());
}

INSTANTIATE_TEST_SUITE_P(Program, CursorAtThePrompt,
                         ::testing::Values(PromptCursor{"rxvt-unicode-256color", true},
                                           PromptCursor{"rxvt-unicode", true},
                                           PromptCursor{"xterm-256color", false}),
                         [](const auto& info) {
                             std::string name = info.param.type;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace thymewise::e2e
