// The Windows program under wine, in wine's own console inside a pseudo-terminal (no X),
// started by the console host as from a shell. Run by `make windows-test`, which names the
// Windows build in THYMEWISE_WINDOWS_BUILD and has made its wine prefix.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ailments/AilmentTable.h"
#include "harness/pty/PtySession.h"
#include "harness/screens/AilmentScreens.h"
#include "harness/screens/FlowScreens.h"
#include "harness/screens/HerbScreens.h"
#include "herbs/HerbTable.h"
#include "tests/e2e/ProgramSteps.h"
#include "tests/lookup/ProgramRun.h"

namespace thymewise::e2e {
namespace {

using namespace std::chrono_literals;

// wine's first start in a prefix takes long, and a loaded machine slows every start.
constexpr PtySession::Millis startLimit = 180s;
constexpr PtySession::Millis stepLimit = 60s;

std::string windowsBuild() {
    const char* build = std::getenv("THYMEWISE_WINDOWS_BUILD");
    return build == nullptr ? "" : build;
}

// wine finds the Unix root on drive Z:.
std::string windowsPath(const std::string& unixPath) {
    std::string path = "Z:" + unixPath;
    for (char& c : path) c = c == '/' ? '\\' : c;
    return path;
}

// The program in a console of the window's size, its screens expected in their place there.
struct WineSession {
    Window window;
    PtySession session;

    explicit WineSession(const Window& shape)
        : window(shape),
          session({"wine", windowsBuild() + "/tests/windows/console_host.exe",
                   windowsPath(windowsBuild() + "/thymewise.exe")},
                  {.rows = shape.rows,
                   .cols = shape.columns,
                   .env = {"WINEPREFIX=" + windowsBuild() + "/wineprefix", "WINEDEBUG=-all",
                           "DISPLAY", "WAYLAND_DISPLAY"}}) {}

    ::testing::AssertionResult shows(const std::vector<std::string>& screen,
                                     PtySession::Millis limit = stepLimit) {
        return showsScreen(session, placed(screen, window), limit);
    }

    // wine's console shows the cursor always, hidden or not: only its place can be seen.
    void cursorAt(std::pair<int, int> cell) {
        EXPECT_TRUE(
            session.waitFor([&] { return session.cursor() == placed(cell, window); }, stepLimit))
            << session.cursor().first << ", " << session.cursor().second;
    }

    // The host's status is the program's, or 70 when the console was not given back.
    void endsWithStatusZero() {
        auto result = session.waitForExit(stepLimit);
        ASSERT_TRUE(result) << session.screen();
        EXPECT_TRUE(result->exited);
        EXPECT_EQ(result->status, 0) << session.screen();
    }
};

std::string rule(int fromColumn) {
    std::string text;
    for (int column = fromColumn; column <= Display::columns; ++column) text += "─";
    return text;
}

class WineJourney : public ::testing::TestWithParam<Window> {
protected:
    void SetUp() override {
        ASSERT_FALSE(windowsBuild().empty()) << "THYMEWISE_WINDOWS_BUILD names no build";
    }
};

TEST_P(WineJourney, ThroughBothFindersAndOutWithEscape) {
    WineSession wine(GetParam());
    PtySession& session = wine.session;
    ASSERT_TRUE(wine.shows(testing::titleScreen, startLimit));
    session.send("x");
    ASSERT_TRUE(wine.shows(testing::noticeScreen));
    session.send("\x1b[A");  // an arrow is a key too
    ASSERT_TRUE(wine.shows(testing::mainMenuScreen));
    session.send("a");
    ASSERT_TRUE(wine.shows(testing::ailmentListScreen));
    wine.cursorAt({22, 53});
    session.send("6\r");
    ASSERT_TRUE(wine.shows(testing::remedyPageScreen(*findAilmentEntry(6))));
    session.send(" ");
    ASSERT_TRUE(wine.shows(testing::ailmentListScreen));
    session.send("7abc\r");
    ASSERT_TRUE(wine.shows(testing::askedAgainScreen("7abc", {"Redo from start"})));
    wine.cursorAt({24, 24});
    session.send("70\rh");
    ASSERT_TRUE(wine.shows(testing::herbListScreen));
    wine.cursorAt({22, 51});
    session.send("35\r");
    ASSERT_TRUE(wine.shows(testing::herbPageScreen(*findHerbEntry(35))));
    session.send("\x1bOP");  // F1 dismisses the page like any key
    ASSERT_TRUE(wine.shows(testing::herbListScreen));
    session.send("68\r");
    ASSERT_TRUE(wine.shows(testing::mainMenuScreen));
    session.send("\x1b");
    ASSERT_NO_FATAL_FAILURE(wine.endsWithStatusZero());
    // wine shows the console's own buffer again, with the line the host wrote first.
    EXPECT_TRUE(showsRow(session, 1, "the shell was here"));
}

TEST_P(WineJourney, CtrlBreakWhileTypingEndsAfterAKey) {
    WineSession wine(GetParam());
    PtySession& session = wine.session;
    ASSERT_TRUE(wine.shows(testing::titleScreen, startLimit));
    session.send("xxa");
    ASSERT_TRUE(wine.shows(testing::ailmentListScreen));
    session.send("12");
    std::vector<std::string> typed = testing::ailmentListScreen;
    testing::overlay(typed, 22, 53, "12");
    ASSERT_TRUE(wine.shows(typed));
    session.signal(SIGINT);  // the host types Ctrl-Break
    std::vector<std::string> broken = typed;
    testing::overlay(broken, 22, 55, "*Break*");
    broken[22] = "Hit any key to return to system" + rule(32);
    ASSERT_TRUE(wine.shows(broken));
    EXPECT_FALSE(session.waitForExit(0ms));
    session.send("z");
    ASSERT_NO_FATAL_FAILURE(wine.endsWithStatusZero());
}

INSTANTIATE_TEST_SUITE_P(Windows, WineJourney,
                         ::testing::Values(Window{25, 80, 0, 0}, Window{24, 80, 0, 0},
                                           Window{30, 100, 2, 10}),
                         [](const auto& info) {
                             return std::to_string(info.param.columns) + "x" +
                                    std::to_string(info.param.rows);
                         });

TEST(WineWindow, TooSmallShowsTheNoticeAndTakesNoKeys) {
    ASSERT_FALSE(windowsBuild().empty()) << "THYMEWISE_WINDOWS_BUILD names no build";
    WineSession wine(Window{20, 60, 0, 0});
    ASSERT_TRUE(showsScreen(wine.session, tooSmallNotice60x20, startLimit));
    wine.session.send("xxa");
    // Dropped keys show nothing, and wine's console reads them in a process of its own, so
    // neither the screen nor the program's reads can say they have been taken: only quiet.
    EXPECT_TRUE(wine.session.waitForStable());
    EXPECT_EQ(wine.session.rows(), tooSmallNotice60x20);
    EXPECT_FALSE(wine.session.waitForExit(0ms));
}

// An interrupt from outside is Ctrl-C sent as a signal, not typed: it ends the program, which
// gives the console back first (msvcrt's status for SIGINT is 3).
TEST(WineConsole, AnInterruptFromOutsideEndsTheProgram) {
    ASSERT_FALSE(windowsBuild().empty()) << "THYMEWISE_WINDOWS_BUILD names no build";
    PtySession session({"wine", windowsBuild() + "/thymewise.exe"},
                       {.rows = 25,
                        .cols = 80,
                        .env = {"WINEPREFIX=" + windowsBuild() + "/wineprefix", "WINEDEBUG=-all",
                                "DISPLAY", "WAYLAND_DISPLAY"}});
    ASSERT_TRUE(showsScreen(session, testing::titleScreen, startLimit));
    session.signal(SIGINT);
    auto result = session.waitForExit(stepLimit);
    ASSERT_TRUE(result) << session.screen();
    EXPECT_TRUE(result->exited);
    EXPECT_EQ(result->status, 3);
}

// The backend's own tests need a console: they run in wine's, their report kept in a file.
TEST(WineConsole, TheBackendsTestsPass) {
    ASSERT_FALSE(windowsBuild().empty()) << "THYMEWISE_WINDOWS_BUILD names no build";
    const std::string report = windowsBuild() + "/windows_terminal_test.log";
    PtySession session({"/bin/sh", "-c",
                        "exec wine '" + windowsBuild() +
                            "/tests/windows/windows_terminal_test.exe' >'" + report + "' 2>&1"},
                       {.rows = 25,
                        .cols = 80,
                        .env = {"WINEPREFIX=" + windowsBuild() + "/wineprefix", "WINEDEBUG=-all",
                                "DISPLAY", "WAYLAND_DISPLAY"}});
    auto result = session.waitForExit(startLimit);
    std::stringstream text;
    text << std::ifstream(report).rdbuf();
    ASSERT_TRUE(result) << text.str();
    EXPECT_TRUE(result->exited);
    EXPECT_EQ(result->status, 0) << text.str();
}

// Windows ends its lines with CR LF.
std::string unixLines(std::string text) {
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    return text;
}

class WineLookup : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(WineLookup, AnswersAsOnLinux) {
    ASSERT_FALSE(windowsBuild().empty()) << "THYMEWISE_WINDOWS_BUILD names no build";
    std::vector<std::string> linux{THYMEWISE_PROGRAM};
    std::vector<std::string> windows{"/usr/bin/env", "wine", windowsBuild() + "/thymewise.exe"};
    for (const std::string& arg : GetParam()) {
        linux.push_back(arg);
        windows.push_back(arg);
    }
    testing::ProgramRun expected = testing::runProgram(linux);
    testing::ProgramRun got =
        testing::runProgram(windows, {.env = {"WINEPREFIX=" + windowsBuild() + "/wineprefix",
                                              "WINEDEBUG=-all", "DISPLAY", "WAYLAND_DISPLAY"},
                                      .outputClosed = false});
    ASSERT_TRUE(got.exited);
    EXPECT_EQ(got.status, expected.status);
    EXPECT_EQ(unixLines(got.output), expected.output);
    EXPECT_EQ(unixLines(got.errors), expected.errors);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WineLookup,
    ::testing::Values(
        std::vector<std::string>{"herb", "35"}, std::vector<std::string>{"ailment", "arthritis"},
        std::vector<std::string>{"herb"}, std::vector<std::string>{"herb", "no such herb"},
        std::vector<std::string>{"herb", "1", "2"}, std::vector<std::string>{"ailment", "-1"},
        std::vector<std::string>{"herb", "("}, std::vector<std::string>{"ailment", "coughing"},
        std::vector<std::string>{"ailment", "nauseous"},
        std::vector<std::string>{"herb", "gingerroot"},
        std::vector<std::string>{"ailment", "a", "cold"},
        std::vector<std::string>{"ailment", "cold/flu"},
        std::vector<std::string>{"herb", "oregano"}, std::vector<std::string>{"ailment", "dioreah"},
        std::vector<std::string>{"herb", "time"},
        std::vector<std::string>{"herb", "Zingiber officinale"},
        std::vector<std::string>{"ailment", "upset tummy"},
        std::vector<std::string>{"ailment", "sore throat cough"},
        std::vector<std::string>{"ailment", "circulatory problems"},
        std::vector<std::string>{"ailment", "ulsers"}, std::vector<std::string>{"herb", "bayberry"},
        std::vector<std::string>{"herb", "#26"}, std::vector<std::string>{"herb", "--names"},
        std::vector<std::string>{"herb", "Chapparral"},
        std::vector<std::string>{"ailment", "heart attak"},
        std::vector<std::string>{"ailment", "fever and chills"},
        std::vector<std::string>{"--version"}, std::vector<std::string>{"nothing-here"}));

}  // namespace
}  // namespace thymewise::e2e
