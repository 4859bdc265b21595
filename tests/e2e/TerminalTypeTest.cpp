#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/ProgramSteps.h"
#include "tests/support/ScratchDir.h"

namespace thymewise::e2e {
namespace {

// Terminfo looks in TERMINFO, ~/.terminfo and TERMINFO_DIRS before the system's own
// directories: pointed at an empty one, the child sees only what every Debian system has.
std::vector<std::string> systemDescriptionsOnly(const testing::ScratchDir& empty) {
    const std::string dir = empty.path().string();
    return {"TERMINFO=" + dir, "TERMINFO_DIRS=" + dir, "HOME=" + dir};
}

struct Unknown {
    const char* name;
    const char* term;  // as PtySession takes it: NAME=VALUE, or a bare TERM to unset it
    const char* note;
};

void PrintTo(const Unknown& unknown, std::ostream* os) { *os << unknown.name; }

class UnknownTerminal : public ::testing::TestWithParam<Unknown> {};

TEST_P(UnknownTerminal, DrawsWithTheClosestDescriptionAndSaysWhichAfterwards) {
    const testing::ScratchDir empty;
    std::vector<std::string> env = systemDescriptionsOnly(empty);
    const std::string term = GetParam().term;
    if (term.starts_with("TERM=") && describedHere(term.substr(5), env))
        GTEST_SKIP() << "this machine's own terminfo describes " << term.substr(5);
    env.push_back(term);
    const std::string modes = untouchedModes();
    PtySession session = start({.env = env});
    ASSERT_TRUE(toMainMenu(session));
    ASSERT_NO_FATAL_FAILURE(expectEscapeEndsIt(session, modes));
    std::vector<std::string> after(25);
    after[0] = shellLine;
    after[1] = GetParam().note;
    EXPECT_EQ(session.rows(), after) << session.screen();
}

INSTANTIATE_TEST_SUITE_P(
    Program, UnknownTerminal,
    ::testing::Values(
        Unknown{"unset", "TERM", "thymewise: TERM is not set; drew with xterm-256color"},
        Unknown{"kitty", "TERM=xterm-kitty",
                "thymewise: TERM xterm-kitty is unknown here; drew with xterm-256color"},
        // A name no machine describes, so that the fallback is tested where kitty's is installed.
        Unknown{"invented", "TERM=herbal-tea-9000",
                "thymewise: TERM herbal-tea-9000 is unknown here; drew with xterm-256color"},
        // Raw, the escape would clear the screen, the shell's line with it.
        Unknown{"escape", "TERM=x\x1b[2J",
                "thymewise: TERM x?[2J is unknown here; drew with xterm-256color"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Program, OnATerminalThatCannotMoveTheCursorSaysSoAndLeavesItAlone) {
    const std::string modes = untouchedModes();
    PtySession session({program}, {.env = {"TERM=dumb"}});
    auto result = session.waitForExit();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->exited);
    EXPECT_EQ(result->status, 1);
    EXPECT_EQ(session.row(1), "thymewise: terminal type 'dumb' cannot move the cursor");
    EXPECT_EQ(session.row(2), "");
    EXPECT_FALSE(session.altScreen());
    EXPECT_EQ(session.termiosSnapshot(), modes);
}

}  // namespace
}  // namespace thymewise::e2e
