#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "tests/ailments/Screens.h"
#include "tests/e2e/ProgramSession.h"
#include "tests/flow/Screens.h"

namespace thymewise::e2e {
namespace {

TEST(Resize, LargerCentresTheScreenSmallerAsksForRoomAndBackRedrawsWhole) {
    PtySession session = start();
    toMainMenu(session);
    session.resize(40, 120);
    ASSERT_TRUE(showsScreen(session, placed(testing::mainMenuScreen, {40, 120, 7, 20})));

    session.resize(20, 60);
    ASSERT_TRUE(showsScreen(session, tooSmallNotice60x20));
    // Unseen, none of these is acted on: no finder, no end, no stop.
    ASSERT_TRUE(session.sendAndWaitUntilRead("a\x1b\x1a"));

    session.resize(1, 1);
    session.waitForStable();
    session.resize(25, 80);
    ASSERT_TRUE(showsScreen(session, testing::mainMenuScreen));
    session.send("a");
    EXPECT_TRUE(showsScreen(session, testing::ailmentListScreen));
}

TEST(JobControl, CtrlZStopsWithTheTerminalGivenBackAndFgRedraws) {
    // A shell with job control, as a user's would be: it waits for a line, then fg.
    PtySession session({"/bin/bash", "--norc", "--noprofile", "-c",
                        "set -m; echo '" + shellLine + "'; " + program + "; read line; fg"});
    toMainMenu(session);
    session.send("a");
    ASSERT_TRUE(showsScreen(session, testing::ailmentListScreen));
    const std::string modesWhileRunning = session.termiosSnapshot();
    session.send("\x1a");
    ASSERT_TRUE(session.waitFor([&] {
        return !session.altScreen() && session.contains("Stopped");
    })) << session.screen();
    EXPECT_TRUE(session.cursorVisible());
    EXPECT_EQ(session.row(1), shellLine);
    EXPECT_NE(session.termiosSnapshot(), modesWhileRunning);  // no longer raw
    session.send("\r");                                       // the shell's read, then fg
    EXPECT_TRUE(showsScreen(session, testing::ailmentListScreen));
    session.send("3\r");
    EXPECT_TRUE(session.waitForText("AGE SPOTS:"));
}

struct Ending {
    const char* name;
    int signal;
};

class EndsBySignal : public ::testing::TestWithParam<Ending> {};

TEST_P(EndsBySignal, AfterGivingTheTerminalBack) {
    const std::string modes = untouchedModes();
    PtySession session = start();
    toAilmentPrompt(session);
    session.send("4");  // the cursor is showing
    ASSERT_TRUE(session.waitForText("Ailment ? 4"));
    session.signal(GetParam().signal);
    auto result = session.waitForExit();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->exited);
    EXPECT_EQ(result->signal, GetParam().signal);
    expectTerminalRestored(session, modes);
}

INSTANTIATE_TEST_SUITE_P(Program, EndsBySignal,
                         ::testing::Values(Ending{"quit", SIGQUIT}, Ending{"interrupt", SIGINT},
                                           Ending{"segv", SIGSEGV}, Ending{"abort", SIGABRT}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TerminalGone, ClosedWithHangupsIgnoredStillEnds) {
    PtySession session({"/bin/sh", "-c", "trap '' HUP; exec " + program});
    toMainMenu(session);
    session.closeMaster();
    auto result = session.waitForExit();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->exited);
    EXPECT_EQ(result->status, 1);
}

TEST(Locale, WithoutUtf8FramesAreLineDrawingAndTextsLegible) {
    // libvterm 0.1.4 misplaces the cursor after a repeat (REP) that reaches the last
    // column, which ncurses uses for line drawing in this locale; xterm-color has no REP.
    PtySession session = start({.env = {"LANG=C", "LC_ALL=C", "TERM=xterm-color"}});
    ASSERT_TRUE(session.waitForText("Press Any Key To Continue"));
    session.send("x");
    ASSERT_TRUE(session.waitForText("services of a physician."));
    session.waitForStable();
    EXPECT_EQ(
        session.row(1), "┌" + [] {
            std::string line;
            for (int i = 0; i < 78; ++i) line += "─";
            return line;
        }() + "┐");
    EXPECT_EQ(session.row(5),
              "│ services.                                                                    │");
    EXPECT_EQ(session.row(22).substr(0, 3), "└");
}

TEST(Input, TerminalReportsAndForeignCharactersNeverReachTheScreen) {
    PtySession session = start();
    toAilmentPrompt(session);
    session.send("\x1b[200~1\x1b[201~\x1b[<0;5;5M\x1b[M !!\x1b[I\xe4\xb8\xad\x1b[99;99z2");
    ASSERT_TRUE(session.waitForText("What Is Your Ailment ? 12")) << session.screen();
    session.waitForStable();
    EXPECT_EQ(session.row(22), std::string(29, ' ') + "What Is Your Ailment ? 12");
    session.send("\r");
    EXPECT_TRUE(session.waitForText("CANKER SORES:"));
}

TEST(Input, AVeryLongPasteStopsAt255CharactersWithABell) {
    PtySession session = start();
    toAilmentPrompt(session);
    session.send(std::string(5000, '9'));
    ASSERT_TRUE(session.waitFor([&] { return session.bells() > 0; }));
    session.waitForStable();
    session.send(
        "\x1b"
        "5\r");  // Escape erases the line
    EXPECT_TRUE(session.waitForText("ANEMIA:")) << session.screen();
}

struct Editing {
    const char* name;
    std::string keys;
    const char* heading;
};

class EditingKeys : public ::testing::TestWithParam<Editing> {};

// The keys as xterm sends them, in both cursor-key modes.
TEST_P(EditingKeys, EditTheNumberBeforeEnter) {
    PtySession session = start();
    toAilmentPrompt(session);
    session.send(GetParam().keys + "\r");
    EXPECT_TRUE(session.waitForText(GetParam().heading)) << session.screen();
}

INSTANTIATE_TEST_SUITE_P(Program, EditingKeys,
                         ::testing::Values(Editing{"left",
                                                   "12\x1b[D"
                                                   "9",
                                                   "CRAMPS (Leg):"},
                                           Editing{"application_left",
                                                   "12\x1bOD"
                                                   "9",
                                                   "CRAMPS (Leg):"},
                                           Editing{"home_overwrite",
                                                   "9\x1bOH"
                                                   "1\x1bOF"
                                                   "0",
                                                   "BOILS:"},
                                           Editing{"insert",
                                                   "3\x1b[H\x1b[2~"
                                                   "1",
                                                   "CIRCULATION:"},
                                           Editing{"delete", "45\x1b[1~\x1b[3~", "ANEMIA:"},
                                           Editing{"backspace", "123\x7f\x7f", "ACNE:"},
                                           Editing{"escape_typed_ahead",
                                                   "12\x1b"
                                                   "5",
                                                   "ANEMIA:"},
                                           Editing{"right_end",
                                                   "1\x1b[H\x1b[C"
                                                   "6\x1b[4~",
                                                   "COLIC:"},
                                           Editing{"vertical_keys_only_ring",
                                                   "1\x1b[A\x1b[B\x1b[5~\x1b[6~"
                                                   "4",
                                                   "CLEANSING:"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Messages, OverflowThenRedoScrollTheTextArea) {
    PtySession session = start();
    toAilmentPrompt(session);
    session.send("1E39\r");
    ASSERT_TRUE(session.waitForText("Redo from start"));
    session.waitForStable();
    EXPECT_EQ(session.row(20), std::string(29, ' ') + "What Is Your Ailment ? 1E39");
    EXPECT_EQ(session.row(22), "Overflow");
    EXPECT_EQ(session.row(23), "Redo from start");
    EXPECT_EQ(session.row(24), "What Is Your Ailment ?");
    session.send("9\r");
    EXPECT_TRUE(session.waitForText("BLOOD PURIFIER:"));
}

}  // namespace
}  // namespace thymewise::e2e
