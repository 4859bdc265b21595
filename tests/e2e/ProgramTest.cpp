#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "harness/screens/AilmentScreens.h"
#include "harness/screens/FlowScreens.h"
#include "harness/screens/HerbScreens.h"
#include "tests/e2e/ProgramSteps.h"
#include "tests/support/ScratchDir.h"

namespace thymewise::e2e {
namespace {

TEST(Program, ShowsTheOpeningScreensAndTheMenuAsTheirRowsSay) {
    PtySession session = start();
    ASSERT_TRUE(showsScreen(session, testing::titleScreen));
    EXPECT_FALSE(session.cursorVisible());
    EXPECT_TRUE(session.altScreen());
    session.send("x");
    ASSERT_TRUE(showsScreen(session, testing::noticeScreen));
    // The arrow is three bytes but has to count as one key: any bytes left over would go on to the
    // menu as keys of their own.
    session.send("\x1b[A");  // an arrow is a key too
    ASSERT_TRUE(showsScreen(session, testing::mainMenuScreen));
    EXPECT_FALSE(session.cursorVisible());
}

TEST(Program, KeysTypedAheadAreKeptForTheNextScreen) {
    PtySession session = start();
    // Sent without waiting for a screen, so the bytes sit in the terminal's input queue.
    // Discarding pending input while setting up the terminal or changing screens would lose them.
    session.send("xya");  // dismisses both opening screens, then opens the ailment finder
    EXPECT_TRUE(showsScreen(session, testing::ailmentListScreen));
}

TEST(Program, CtrlCAtTheMenuIsJustAKey) {
    PtySession session = start();
    ASSERT_TRUE(toMainMenu(session));
    ASSERT_TRUE(session.sendAndWaitUntilRead("\x03"));
    EXPECT_FALSE(session.waitForExit(std::chrono::milliseconds(200)));
    session.send("h");
    EXPECT_TRUE(showsScreen(session, testing::herbListScreen));
}

TEST(Program, FindsAnAilmentAndComesBackThroughTheMenu) {
    PtySession session = start();
    ASSERT_TRUE(toAilmentPrompt(session));
    EXPECT_TRUE(session.waitFor([&] { return session.cursorVisible(); }));
    EXPECT_EQ(session.cursor(), std::make_pair(22, 53));
    session.send("6\r");
    ASSERT_TRUE(showsRow(session, 10, "║      ARTHRITIS:"));
    ASSERT_TRUE(showsRow(
        session, 12,
        "║      Chapparral, Yucca, Aloe Vera, Alfalfa, Black Cohosh, Valerian           ║"));
    EXPECT_TRUE(session.waitFor([&] { return !session.cursorVisible(); }));
    session.send(" ");
    ASSERT_TRUE(showsScreen(session, testing::ailmentListScreen));
    session.send("0\r71\r0.5\r");  // typed ahead, each refused with its own bell
    EXPECT_TRUE(session.waitFor([&] { return session.bells() == 3; })) << session.bells();
    session.send("70\r");
    EXPECT_TRUE(showsScreen(session, testing::mainMenuScreen));
}

TEST(Program, FindsAHerbAndComesBackThroughTheMenu) {
    PtySession session = start();
    ASSERT_TRUE(toMainMenu(session));
    session.send("H");
    ASSERT_TRUE(showsScreen(session, testing::herbListScreen));
    EXPECT_EQ(session.cursor(), std::make_pair(22, 51));
    session.send("35\r");
    ASSERT_TRUE(showsRow(session, 3, "║                                   ANISE"));
    ASSERT_TRUE(showsRow(
        session, 8,
        "║                  Anise can be used to sweeten the breath.                    ║"));
    session.send("\x1bOP");  // F1 dismisses the page like any key
    ASSERT_TRUE(showsScreen(session, testing::herbListScreen));
    session.send("68\r");
    EXPECT_TRUE(showsScreen(session, testing::mainMenuScreen));
}

TEST(Program, EditingKeysArriveWholeEvenWhenTheirBytesAreSplit) {
    // The program waits 25 ms for the rest of a sequence. The gap between the halves is
    // measured: one that overran 20 ms on a busy machine proves nothing, and is tried again.
    using namespace std::chrono;
    constexpr auto wanted = milliseconds(10);
    constexpr auto longest = milliseconds(20);
    for (int attempt = 1; attempt <= 20; ++attempt) {
        SCOPED_TRACE(attempt);
        PtySession session = start();
        ASSERT_TRUE(toAilmentPrompt(session));
        const auto before = steady_clock::now();
        session.send("12\x1b[");
        std::this_thread::sleep_for(wanted);  // the gap under test, not a wait for the program
        session.send("D9\r");                 // Left, then 9 over the 2: "19"
        if (steady_clock::now() - before > longest) continue;  // at most this long apart
        EXPECT_TRUE(session.waitForText("CRAMPS (Leg):")) << session.screen();
        return;
    }
    FAIL() << "no gap under " << longest.count() << " ms in 20 attempts";
}

TEST(Program, RedoFromStartLandsBelowThePrompt) {
    PtySession session = start();
    ASSERT_TRUE(toAilmentPrompt(session));
    session.send("7abc\r");
    ASSERT_TRUE(showsScreen(session, testing::askedAgainScreen("7abc", {"Redo from start"})));
    EXPECT_EQ(session.row(21), std::string(29, ' ') + "What Is Your Ailment ? 7abc");
    EXPECT_TRUE(session.waitFor([&] { return session.cursor() == std::make_pair(24, 24); }));
}

TEST(Program, ARefusedNumberIsErasedSoTheRowShowsWhatIsRead) {
    PtySession session = start();
    ASSERT_TRUE(toAilmentPrompt(session));
    session.send("99\r");
    ASSERT_TRUE(session.waitFor([&] { return session.bells() == 1; })) << session.bells();
    ASSERT_TRUE(showsScreen(session, testing::ailmentListScreen));
    session.send("1");
    std::vector<std::string> typed = testing::ailmentListScreen;
    testing::overlay(typed, 22, 53, "1");
    ASSERT_TRUE(showsScreen(session, typed));
    session.send("\r");
    EXPECT_TRUE(showsScreen(session, testing::remedyPageScreen(ailmentTable[0])));
}

// One way to end the program and the result it must give. The last field is an exit status when
// exited is true, otherwise a signal number.
struct ExitPath {
    const char* name;
    void (*leave)(PtySession&);
    bool exited;  // else killed by the signal
    int statusOrSignal;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const ExitPath& path, std::ostream* os) { *os << path.name; }

class ExitPaths : public ::testing::TestWithParam<ExitPath> {};

TEST_P(ExitPaths, RestoreTheTerminal) {
    const std::string modes = untouchedModes();
    PtySession session = start();
    ASSERT_TRUE(toMainMenu(session));
    ASSERT_NO_FATAL_FAILURE(GetParam().leave(session));
    auto result = session.waitForExit();
    ASSERT_TRUE(result) << session.screen();
    EXPECT_EQ(result->exited, GetParam().exited);
    EXPECT_EQ(result->exited ? result->status : result->signal, GetParam().statusOrSignal);
    expectTerminalRestored(session, modes);
}

// A terminal that shows each update whole between DEC mode 2026's set and reset, as
// terminfo's Sync extension tells.
std::string syncTerminfo() {
    // Static, so the directory outlasts this call: programs started later still have to find the
    // compiled description in it.
    static const testing::ScratchDir scratch;  // each test process its own
    return compiledTerminfo(scratch,
                            "xterm-sync|xterm with synchronized output,\n"
                            "\tSync=\\E[?2026%?%p1%{1}%-%tl%eh%;,\n\tuse=xterm-256color,\n");
}

TEST_P(ExitPaths, NeverLeaveTheTerminalHoldingItsScreenBack) {
    static const std::string terminfo = syncTerminfo();
    ASSERT_FALSE(terminfo.empty()) << "tic could not compile the description";
    PtySession session = start({.env = {"TERMINFO=" + terminfo, "TERM=xterm-sync"}});
    ASSERT_TRUE(toMainMenu(session));
    ASSERT_NO_FATAL_FAILURE(GetParam().leave(session));
    ASSERT_TRUE(session.waitForExit()) << session.screen();
    // Every set is reset before the next, and the last mark is a reset.
    const std::string& bytes = session.output();
    const std::string set = "\x1b[?2026h";
    const std::string reset = "\x1b[?2026l";
    int sets = 0;
    bool held = false;
    for (std::size_t at = bytes.find("\x1b[?2026"); at != std::string::npos;
         at = bytes.find("\x1b[?2026", at + 1)) {
        bool isSet = bytes.compare(at, set.size(), set) == 0;
        ASSERT_TRUE(isSet || bytes.compare(at, reset.size(), reset) == 0) << at;
        ASSERT_FALSE(isSet && held) << "set twice at byte " << at;
        sets += isSet;
        held = isSet;
    }
    EXPECT_GE(sets, 2);  // the title and the menu at least
    EXPECT_FALSE(held);
}

// The lambdas capture nothing, so they convert to the plain function pointer in ExitPath. The
// names become part of the test names, where GoogleTest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Program, ExitPaths,
    ::testing::Values(ExitPath{"escape", [](PtySession& s) { s.send("\x1b"); }, true, 0},
                      ExitPath{"break",
                               [](PtySession& s) {
                                   s.send("a");
                                   ASSERT_TRUE(s.waitForText("What Is Your Ailment ?"));
                                   // At the prompt Ctrl-C breaks off the input, unlike at the
                                   // menu, and the program still ends with status 0 once a key is
                                   // pressed.
                                   s.send("12\x03");
                                   ASSERT_TRUE(s.waitForText("Hit any key to return to system"));
                                   EXPECT_EQ(s.row(22), std::string(29, ' ') +
                                                            "What Is Your Ailment ? 12*Break*");
                                   s.send("z");
                               },
                               true, 0},
                      ExitPath{"sigterm", [](PtySession& s) { s.signal(SIGTERM); }, false, SIGTERM},
                      ExitPath{"sighup", [](PtySession& s) { s.signal(SIGHUP); }, false, SIGHUP}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Program, EscapeLeavesTheScreenClearedWhereThereIsNoAlternateScreen) {
    PtySession session = start({.env = {"TERM=vt100"}});
    ASSERT_TRUE(toMainMenu(session));
    session.send("\x1b");
    auto result = session.waitForExit();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 0);
    EXPECT_EQ(session.rows(), std::vector<std::string>(25)) << session.screen();
}

TEST(Program, EndsWhenTheTerminalGoesAway) {
    PtySession session = start();
    ASSERT_TRUE(toMainMenu(session));
    session.closeMaster();
    EXPECT_TRUE(session.waitForExit());
}

TEST(Program, WithoutATerminalSaysSoAndFails) {
    const testing::ScratchDir scratch;
    const std::filesystem::path errors = scratch.path() / "stderr";
    std::string command = program + " </dev/null >/dev/null 2>" + errors.string();
    // The shell hands on the program's status. A program that could not be found would give 127,
    // so the 1 has to come from the program itself.
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream said(errors);
    std::string line;
    std::getline(said, line);
    EXPECT_NE(line.find("terminal"), std::string::npos) << line;
}

}  // namespace
}  // namespace thymewise::e2e
