#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "ailments/AilmentTable.h"
#include "harness/screens/AilmentScreens.h"
#include "harness/screens/FlowScreens.h"
#include "tests/e2e/ProgramSteps.h"

// The program on a terminal that answers as one does over a slow link: late, split, after
// the program has gone; or on one that stops reading altogether.
namespace thymewise::e2e {
namespace {

using namespace std::chrono_literals;

// A terminal whose answers come delay after each question, perhaps the rest of them splitGap
// after their first splitAfter bytes; kept open as the shell keeps it, where asked.
PtySession::Options overSlowLink(PtySession::Millis delay, bool keepTerminal = false,
                                 std::size_t splitAfter = 0, PtySession::Millis splitGap = 0ms) {
    PtySession::Options options;
    options.link.delay = delay;
    options.link.splitAfter = splitAfter;
    options.link.splitGap = splitGap;
    options.keepTerminal = keepTerminal;
    return options;
}

// The terminal once the program has ended: the shell's line and nothing the program asked for.
std::vector<std::string> shellScreen() {
    std::vector<std::string> rows = testing::blankScreen();
    testing::overlay(rows, 1, 1, shellLine);
    return rows;
}

// Each way out while the answers to the first screen's questions are still to come. Keys
// the program read before they came were typed to it and go with it; keys that come after
// the last answer, while it waits for them, are the shell's.
struct WayOut {
    const char* name;
    std::string keys;    // sent at the title; or none, and
    int signal;          // sent instead
    std::string behind;  // keys typed just after the answers
};

void PrintTo(const WayOut& way, std::ostream* os) { *os << way.name; }

class LateAnswers : public ::testing::TestWithParam<WayOut> {};

TEST_P(LateAnswers, AreWaitedForOnEveryWayOutAndNeverReachTheShell) {
    const WayOut& way = GetParam();
    const std::string modes = untouchedModes();
    PtySession session = start(overSlowLink(300ms, true));
    ASSERT_TRUE(showsScreen(session, testing::titleScreen));
    ASSERT_TRUE(session.answersOnTheirWay());
    if (way.signal != 0) {
        session.signal(way.signal);
    } else {
        session.send(way.keys);
    }
    session.sendBehindAnswers(way.behind);
    auto result = session.waitForExit();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->exited, way.signal == 0);
    EXPECT_EQ(result->signal, way.signal);
    EXPECT_EQ(session.unreadInput(), way.behind);
    expectTerminalRestored(session, modes);
    EXPECT_TRUE(showsScreen(session, shellScreen()));
}

// Escape alone waits for the answers, which might be the start of one: the keys behind them
// may come with them, to the program, which takes them until Escape is decided.
INSTANTIATE_TEST_SUITE_P(
    Program, LateAnswers,
    ::testing::Values(WayOut{"escape_at_the_menu", "xx\x1b", 0, ""},
                      WayOut{"ctrl_c_at_a_prompt", "xxa\x03xearly", 0, "late\r"},
                      WayOut{"term", "", SIGTERM, "late\r"}, WayOut{"hup", "", SIGHUP, "late\r"},
                      WayOut{"int", "", SIGINT, "late\r"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string endingName(const ::testing::TestParamInfo<Ending>& info) { return info.param.name; }

class UnreadAnswer : public ::testing::TestWithParam<Ending> {
protected:
    static void SetUpTestSuite() { leaveNoCoreFiles(); }
};

// Stopped, the program can read neither the answers that come meanwhile nor the signal:
// once continued, it finds both waiting. Given back by its owner or by a fault's restore,
// the terminal holds nothing of them for the shell.
TEST_P(UnreadAnswer, WhenASignalEndsTheProgramIsNotLeftForTheShell) {
    const std::string modes = untouchedModes();
    PtySession session = start(overSlowLink(1h, true));
    ASSERT_TRUE(showsScreen(session, testing::titleScreen));
    session.stop();
    session.deliverAnswersNow();
    session.signal(GetParam().signal);
    session.signal(SIGCONT);
    auto result = session.waitForExit();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->exited);
    EXPECT_EQ(result->signal, GetParam().signal);
    EXPECT_EQ(session.unreadInput(), "");
    expectTerminalRestored(session, modes);
    EXPECT_TRUE(showsScreen(session, shellScreen()));
}

INSTANTIATE_TEST_SUITE_P(Program, UnreadAnswer,
                         ::testing::Values(Ending{"term", SIGTERM}, Ending{"segv", SIGSEGV}),
                         endingName);

enum class Place { Title, Prompt };

void PrintTo(Place place, std::ostream* os) { *os << (place == Place::Title ? "title" : "prompt"); }

class SplitAnswer : public ::testing::TestWithParam<Place> {};

// The answers come in two pieces, "ESC [ 2 ;" and 200 ms later the rest: taken as keys, the
// rest would pass the title and the notice, or stand in the typed number.
TEST_P(SplitAnswer, IsNoKeys) {
    PtySession session = start(overSlowLink(300ms, false, 4, 200ms));
    ASSERT_TRUE(showsScreen(session, testing::titleScreen));
    if (GetParam() == Place::Title) {
        ASSERT_TRUE(session.waitFor([&] { return !session.answersOnTheirWay(); }));
        session.send("x");
        EXPECT_TRUE(showsScreen(session, testing::noticeScreen));
    } else {
        session.send("xxa");
        ASSERT_TRUE(showsScreen(session, testing::ailmentListScreen));
        ASSERT_TRUE(session.waitFor([&] { return !session.answersOnTheirWay(); }));
        session.send("6\r");
        EXPECT_TRUE(showsScreen(session, testing::remedyPageScreen(*findAilmentEntry(6))));
    }
}

INSTANTIATE_TEST_SUITE_P(Program, SplitAnswer, ::testing::Values(Place::Title, Place::Prompt),
                         [](const auto& info) {
                             return std::string(info.param == Place::Title ? "at_the_title"
                                                                           : "at_a_prompt");
                         });

TEST(Terminal, KeysFromDevTtyAndTheScreenOnTheSameTerminalAreOneTerminal) {
    const std::string modes = untouchedModes();
    PtySession session(
        {"/bin/sh", "-c", "echo '" + shellLine + "'; exec " + program + " </dev/tty"});
    ASSERT_TRUE(toMainMenu(session));
    ASSERT_NO_FATAL_FAILURE(expectEscapeEndsIt(session, modes));
}

class StalledTerminal : public ::testing::TestWithParam<Ending> {};

// The terminal stops reading while the program draws: an ending signal still ends it, the
// terminal's modes given back though the screen's last bytes cannot be.
TEST_P(StalledTerminal, CannotHoldTheProgramPastAnEndingSignal) {
    const std::string modes = untouchedModes();
    PtySession session = start();
    ASSERT_TRUE(showsScreen(session, testing::titleScreen));
    session.holdOutput(true);
    ASSERT_TRUE(session.sendAndWaitUntilRead("x"));  // the notice cannot be shown
    session.signal(GetParam().signal);
    // Far longer than the program takes; a program held by the terminal never ends.
    auto result = session.waitForExit(20s);
    ASSERT_TRUE(result) << "still running while the terminal reads nothing";
    EXPECT_FALSE(result->exited);
    EXPECT_EQ(result->signal, GetParam().signal);
    EXPECT_EQ(session.termiosSnapshot(), modes);
}

INSTANTIATE_TEST_SUITE_P(Program, StalledTerminal,
                         ::testing::Values(Ending{"term", SIGTERM}, Ending{"hup", SIGHUP}),
                         endingName);

}  // namespace
}  // namespace thymewise::e2e
