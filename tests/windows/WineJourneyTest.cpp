// The Windows program under wine, in wine's own console inside a pseudo-terminal (no X),
// started by the console host as from a shell. Run by `make windows-test`, which names the
// Windows build in THYMEWISE_WINDOWS_BUILD and has made its wine prefix.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "ailments/AilmentTable.h"
#include "herbs/HerbTable.h"
#include "tests/ailments/Screens.h"
#include "tests/e2e/ProgramSession.h"
#include "tests/e2e/PtySession.h"
#include "tests/flow/Screens.h"
#include "tests/herbs/Screens.h"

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

struct WineSession {
    PtySession session;

    WineSession()
        : session({"wine", windowsBuild() + "/tests/windows/console_host.exe",
                   windowsPath(windowsBuild() + "/thymewise.exe")},
                  {.rows = 25,
                   .cols = 80,
                   .env = {"WINEPREFIX=" + windowsBuild() + "/wineprefix", "WINEDEBUG=-all",
                           "DISPLAY", "WAYLAND_DISPLAY"}}) {}

    ::testing::AssertionResult shows(const std::vector<std::string>& rows,
                                     PtySession::Millis limit = stepLimit) {
        return showsScreen(session, rows, limit);
    }
};

std::vector<std::string> withRow(std::vector<std::string> rows, int row, std::string text) {
    rows[static_cast<std::size_t>(row - 1)] = std::move(text);
    return rows;
}

// The list after "7abc" was typed at its prompt on row 22: the message on row 24 scrolled the
// text area up one row, and the prompt asks again below it.
std::vector<std::string> redoScreen() {
    const std::vector<std::string>& list = testing::ailmentListScreen;
    std::vector<std::string> rows(list.begin() + 1, list.begin() + 22);
    rows.back() += " 7abc";
    rows.push_back(list[22]);
    rows.push_back("Redo from start");
    rows.push_back("What Is Your Ailment ?");
    rows.push_back("");
    return rows;
}

std::string rule(int from) {
    std::string text;
    for (int column = from; column <= 80; ++column) text += "─";
    return text;
}

const AilmentEntry& ailment(int number) { return ailmentTable[number - 1]; }
const HerbEntry& herb(int number) { return herbTable[number - 1]; }

class WineJourney : public ::testing::Test {
protected:
    void SetUp() override {
        if (windowsBuild().empty()) GTEST_FAIL() << "THYMEWISE_WINDOWS_BUILD names no build";
    }
};

TEST_F(WineJourney, ThroughBothFindersAndOutWithEscape) {
    WineSession wine;
    PtySession& session = wine.session;
    ASSERT_TRUE(wine.shows(testing::titleScreen, startLimit));
    session.send("x");
    ASSERT_TRUE(wine.shows(testing::noticeScreen));
    session.send("\x1b[A");  // an arrow is a key too
    ASSERT_TRUE(wine.shows(testing::mainMenuScreen));
    session.send("a");
    ASSERT_TRUE(wine.shows(testing::ailmentListScreen));
    session.send("6\r");
    ASSERT_TRUE(wine.shows(testing::remedyPageScreen(ailment(6))));
    session.send(" ");
    ASSERT_TRUE(wine.shows(testing::ailmentListScreen));
    session.send("7abc\r");
    ASSERT_TRUE(wine.shows(redoScreen()));
    session.send("70\r");
    ASSERT_TRUE(wine.shows(testing::mainMenuScreen));
    session.send("h");
    ASSERT_TRUE(wine.shows(testing::herbListScreen));
    session.send("35\r");
    ASSERT_TRUE(wine.shows(testing::herbPageScreen(herb(35))));
    session.send("\x1bOP");  // F1 dismisses the page like any key
    ASSERT_TRUE(wine.shows(testing::herbListScreen));
    session.send("68\r");
    ASSERT_TRUE(wine.shows(testing::mainMenuScreen));
    session.send("\x1b");
    auto result = session.waitForExit(stepLimit);
    ASSERT_TRUE(result) << session.screen();
    EXPECT_TRUE(result->exited);
    EXPECT_EQ(result->status, 0) << session.screen();  // 70: the console was not given back
    EXPECT_EQ(session.row(1), "the shell was here") << session.screen();
}

TEST_F(WineJourney, CtrlBreakWhileTypingEndsAfterAKey) {
    WineSession wine;
    PtySession& session = wine.session;
    ASSERT_TRUE(wine.shows(testing::titleScreen, startLimit));
    session.send("xxa");
    ASSERT_TRUE(wine.shows(testing::ailmentListScreen));
    session.send("12");
    const std::string prompt = testing::ailmentListScreen[21];
    ASSERT_TRUE(wine.shows(withRow(testing::ailmentListScreen, 22, prompt + " 12")));
    session.signal(SIGINT);  // the host types Ctrl-Break
    std::vector<std::string> broken =
        withRow(testing::ailmentListScreen, 22, prompt + " 12*Break*");
    broken = withRow(broken, 23, "Hit any key to return to system" + rule(32));
    ASSERT_TRUE(wine.shows(broken));
    session.send("z");
    auto result = session.waitForExit(stepLimit);
    ASSERT_TRUE(result) << session.screen();
    EXPECT_TRUE(result->exited);
    EXPECT_EQ(result->status, 0) << session.screen();
}

}  // namespace
}  // namespace thymewise::e2e
