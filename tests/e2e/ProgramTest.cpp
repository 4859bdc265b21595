#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/ailments/Screens.h"
#include "tests/e2e/ProgramSession.h"
#include "tests/e2e/PtySession.h"
#include "tests/flow/Screens.h"
#include "tests/herbs/Screens.h"

namespace thymewise::e2e {
namespace {

TEST(Program, ShowsTheOpeningScreensAndTheMenuAsTheirRowsSay) {
    PtySession session = start();
    ASSERT_TRUE(showsScreen(session, testing::titleScreen));
    EXPECT_FALSE(session.cursorVisible());
    EXPECT_TRUE(session.altScreen());
    session.send("x");
    ASSERT_TRUE(showsScreen(session, testing::noticeScreen));
    session.send("\x1b[A");  // an arrow is a key too
    ASSERT_TRUE(showsScreen(session, testing::mainMenuScreen));
    EXPECT_FALSE(session.cursorVisible());
}

TEST(Program, KeysTypedAheadAreKeptForTheNextScreen) {
    PtySession session = start();
    session.send("xya");  // dismisses both opening screens, then opens the ailment finder
    EXPECT_TRUE(showsScreen(session, testing::ailmentListScreen));
}

TEST(Program, CtrlCAtTheMenuIsJustAKey) {
    PtySession session = start();
    toMainMenu(session);
    session.send("\x03");
    session.waitForStable();
    EXPECT_FALSE(session.waitForExit(std::chrono::milliseconds(200)));
    session.send("h");
    EXPECT_TRUE(showsScreen(session, testing::herbListScreen));
}

TEST(Program, FindsAnAilmentAndComesBackThroughTheMenu) {
    PtySession session = start();
    toAilmentPrompt(session);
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
    toMainMenu(session);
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
    PtySession session = start();
    toAilmentPrompt(session);
    session.send("12\x1b[");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    session.send("D9\r");  // Left, then 9 over the 2: "19"
    EXPECT_TRUE(session.waitForText("CRAMPS (Leg):")) << session.screen();
}

TEST(Program, RedoFromStartLandsBelowThePrompt) {
    PtySession session = start();
    toAilmentPrompt(session);
    session.send("7abc\r");
    ASSERT_TRUE(session.waitForText("Redo from start"));
    session.waitForStable();
    EXPECT_EQ(session.row(21), std::string(29, ' ') + "What Is Your Ailment ? 7abc");
    EXPECT_EQ(session.row(23), "Redo from start");
    EXPECT_EQ(session.row(24), "What Is Your Ailment ?");
    EXPECT_EQ(session.cursor(), std::make_pair(24, 24));
}

struct ExitPath {
    const char* name;
    void (*leave)(PtySession&);
    bool exited;  // else killed by the signal
    int statusOrSignal;
};

void PrintTo(const ExitPath& path, std::ostream* os) { *os << path.name; }

class ExitPaths : public ::testing::TestWithParam<ExitPath> {};

TEST_P(ExitPaths, RestoreTheTerminal) {
    const std::string modes = untouchedModes();
    PtySession session = start();
    toMainMenu(session);
    GetParam().leave(session);
    auto result = session.waitForExit();
    ASSERT_TRUE(result) << session.screen();
    EXPECT_EQ(result->exited, GetParam().exited);
    EXPECT_EQ(result->exited ? result->status : result->signal, GetParam().statusOrSignal);
    expectTerminalRestored(session, modes);
}

INSTANTIATE_TEST_SUITE_P(
    Program, ExitPaths,
    ::testing::Values(ExitPath{"escape", [](PtySession& s) { s.send("\x1b"); }, true, 0},
                      ExitPath{"break",
                               [](PtySession& s) {
                                   s.send("a");
                                   ASSERT_TRUE(s.waitForText("What Is Your Ailment ?"));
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
    toMainMenu(session);
    session.send("\x1b");
    auto result = session.waitForExit();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 0);
    EXPECT_EQ(session.rows(), std::vector<std::string>(25)) << session.screen();
}

TEST(Program, EndsWhenTheTerminalGoesAway) {
    PtySession session = start();
    toMainMenu(session);
    session.closeMaster();
    EXPECT_TRUE(session.waitForExit());
}

TEST(Program, WithoutATerminalSaysSoAndFails) {
    std::string command = program + " </dev/null >/dev/null 2>" + ::testing::TempDir() + "/stderr";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
}  // namespace thymewise::e2e
