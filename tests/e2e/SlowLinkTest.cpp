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

// A terminal whose answers travel over the link; kept open as the shell keeps it, where asked.
PtySession::Options overSlowLink(PtySession::Link link, bool keepTerminal = false) {
    PtySession::Options options;
    options.link = link;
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
    std::string keys;    // typed at the title, before the screen could be read; or none, and
    int signal;          // sent instead
    std::string behind;  // keys typed just after the answers
};

// Escape alone waits for the answers, which might be the start of one: the keys behind them
// may come with them, to the program, which takes them until Escape is decided.
const WayOut escapeAtTheMenu{"xx\x1b", 0, ""};
const WayOut ctrlCAtAPrompt{"xxa\x03xearly", 0, "late\r"};
const WayOut term{"", SIGTERM, "late\r"};

struct LateCase {
    const char* name;
    PtySession::Link link;
    WayOut way;
};

void PrintTo(const LateCase& late, std::ostream* os) { *os << late.name; }

class LateAnswers : public ::testing::TestWithParam<LateCase> {};

TEST_P(LateAnswers, AreWaitedForOnEveryWayOutAndNeverReachTheShell) {
    const LateCase& late = GetParam();
    const WayOut& way = late.way;
    const std::string modes = untouchedModes();
    PtySession session = start(overSlowLink(late.link, true));
    ASSERT_TRUE(showsScreen(session, testing::titleScreen));
    ASSERT_TRUE(session.answersOnTheirWay());
    if (way.signal != 0) {
        session.signal(way.signal);
    } else {
        session.send(way.keys);
    }
    session.sendBehindAnswers(way.behind);
    auto result = session.waitForExit(late.link.delay + 10s);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->exited, way.signal == 0);
    EXPECT_EQ(result->signal, way.signal);
    // Whatever the link still carries has come before the shell would read.
    ASSERT_TRUE(session.waitFor([&] { return !session.answersOnTheirWay(); }, late.link.delay));
    EXPECT_EQ(session.unreadInput(), way.behind);
    expectTerminalRestored(session, modes);
    EXPECT_TRUE(showsScreen(session, shellScreen()));
}

// A link across the world; one twice as slow; one that brings a byte each 30 ms, so that the
// way out comes while an answer is half there; one starved, its answers 6 s late, past the
// first two seconds' patience.
constexpr PtySession::Link acrossTheWorld{.delay = 300ms};
constexpr PtySession::Link slower{.delay = 800ms};
constexpr PtySession::Link byteByByte{.delay = 300ms, .pieceSize = 1, .pieceGap = 30ms};
constexpr PtySession::Link starved{.delay = 6s};

INSTANTIATE_TEST_SUITE_P(
    Program, LateAnswers,
    ::testing::Values(LateCase{"escape_at_the_menu", acrossTheWorld, escapeAtTheMenu},
                      LateCase{"ctrl_c_at_a_prompt", acrossTheWorld, ctrlCAtAPrompt},
                      LateCase{"term", acrossTheWorld, term},
                      LateCase{"hup", acrossTheWorld, {"", SIGHUP, "late\r"}},
                      LateCase{"int", acrossTheWorld, {"", SIGINT, "late\r"}},
                      LateCase{"term_over_a_slower_link", slower, term},
                      LateCase{"term_a_byte_at_a_time", byteByByte, term},
                      LateCase{"term_starved", starved, term},
                      LateCase{"escape_at_the_menu_starved", starved, escapeAtTheMenu},
                      LateCase{"ctrl_c_at_a_prompt_starved", starved, ctrlCAtAPrompt}),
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
    PtySession session = start(overSlowLink({.delay = 1h}, true));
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

// The answers come in pieces of four bytes, 200 ms apart, "ESC [ 2 ;" first: taken as keys,
// the rest would pass the title and the notice, or stand in the typed number.
TEST_P(SplitAnswer, IsNoKeys) {
    PtySession session = start(overSlowLink({.delay = 300ms, .pieceSize = 4, .pieceGap = 200ms}));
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

class StalledTerminal : public ::testing::TestWithParam<Ending> {
protected:
    static void SetUpTestSuite() { leaveNoCoreFiles(); }
};

// The terminal stops reading while the program draws, and keys are typed meanwhile: an ending
// signal, or a fault, still ends it. Once the terminal reads again, it is back on its own
// screen with the cursor shown, and the keys, which the program never read, have gone with it.
TEST_P(StalledTerminal, EndsOnASignalAndTheTerminalIsGivenBackWhenItReadsAgain) {
    const std::string modes = untouchedModes();
    PtySession session = start(overSlowLink({}, true));
    ASSERT_TRUE(showsScreen(session, testing::titleScreen));
    session.holdOutput(true);
    ASSERT_TRUE(session.sendAndWaitUntilRead("x"));  // the notice cannot be shown
    session.send("x1x1x1x1x1x1x1x1");
    session.signal(GetParam().signal);
    // Far longer than the program takes; a program held by the terminal never ends.
    auto result = session.waitForExit(20s);
    ASSERT_TRUE(result) << "still running while the terminal reads nothing";
    EXPECT_FALSE(result->exited);
    EXPECT_EQ(result->signal, GetParam().signal);
    EXPECT_EQ(session.unreadInput(), "");
    expectTerminalRestored(session, modes);
    EXPECT_TRUE(showsScreen(session, shellScreen()));
}

INSTANTIATE_TEST_SUITE_P(Program, StalledTerminal,
                         ::testing::Values(Ending{"term", SIGTERM}, Ending{"hup", SIGHUP},
                                           Ending{"segv", SIGSEGV}),
                         endingName);

}  // namespace
}  // namespace thymewise::e2e
