#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "harness/pty/PtySession.h"
#include "harness/screens/AilmentScreens.h"
#include "harness/screens/FlowScreens.h"
#include "harness/screens/ScreenRows.h"
#include "tests/support/ScratchDir.h"

// The real program driven in a pseudo-terminal: how it is started, walked to its screens
// and checked.
namespace thymewise::e2e {

using pty::ExitResult;
using pty::PtySession;

inline const std::string program = THYMEWISE_PROGRAM;
inline const std::string shellLine = "the shell was here";

// A way for the program to be ended from outside: a signal, named for the tests' output.
struct Ending {
    const char* name;
    int signal;
};

inline void PrintTo(const Ending& ending, std::ostream* os) { *os << ending.name; }

// Signals and faults sent on purpose need leave no core files behind.
inline void leaveNoCoreFiles() {
    rlimit core{};
    getrlimit(RLIMIT_CORE, &core);
    core.rlim_cur = 0;
    setrlimit(RLIMIT_CORE, &core);
}

// The program started from a shell that printed a line first, so that the screen it
// came from can be seen again once it ends.
inline PtySession start(PtySession::Options options = {}) {
    return PtySession({"/bin/sh", "-c", "echo '" + shellLine + "'; exec " + program},
                      std::move(options));
}

// Whether terminfo, looked up with these changes to the environment (NAME=VALUE each),
// describes the terminal type.
inline bool describedHere(const std::string& type, const std::vector<std::string>& env = {}) {
    std::string command;
    for (const std::string& variable : env) command += variable + " ";
    command += "infocmp " + type + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// The terminal modes of a pseudo-terminal nobody has touched.
inline std::string untouchedModes() {
    PtySession idle({"/bin/sleep", "10"});
    return idle.termiosSnapshot();
}

// Waits until the terminal shows the expected rows, every cell.
inline ::testing::AssertionResult showsScreen(
    PtySession& session, const std::vector<std::string>& expected,
    PtySession::Millis timeout = PtySession::defaultTimeout) {
    const auto same = [&] { return testing::rowDifferences(session.rows(), expected).empty(); };
    if (session.waitFor(same, timeout)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << testing::rowDifferences(session.rows(), expected);
}

// Waits until the row starts with text.
inline ::testing::AssertionResult showsRow(PtySession& session, int row, const std::string& text) {
    if (session.waitFor([&] { return session.row(row).starts_with(text); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "row " << row << " is [" << session.row(row) << "], not [" << text << "]";
}

// A window's size and where the screen's top-left cell lands in it (0-based offsets).
struct Window {
    int rows;
    int columns;
    int top;
    int left;
};

inline void PrintTo(const Window& window, std::ostream* os) {
    *os << window.columns << " x " << window.rows;
}

inline PtySession::Options sized(const Window& window) {
    return {.rows = window.rows, .cols = window.columns, .env = {}};
}

// The 25 rows of a screen as the window shows them: moved to its place, rows below the
// window's bottom left out, the rest blank.
inline std::vector<std::string> placed(const std::vector<std::string>& screen,
                                       const Window& window) {
    std::vector<std::string> rows(static_cast<std::size_t>(window.rows));
    for (std::size_t row = 0; row < screen.size(); ++row) {
        std::size_t at = row + static_cast<std::size_t>(window.top);
        if (at < rows.size() && !screen[row].empty())
            rows[at] = std::string(static_cast<std::size_t>(window.left), ' ') + screen[row];
    }
    return rows;
}

// The screen's cursor cell as the window shows it.
inline std::pair<int, int> placed(std::pair<int, int> cursor, const Window& window) {
    return {cursor.first + window.top, cursor.second + window.left};
}

// What a window of 60 x 20 shows instead of the screen.
inline const std::vector<std::string> tooSmallNotice60x20 = {
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "         Please make this window at least 80 x 24;",
    "                     it is 60 x 20 now.",
    "                       Ctrl-C quits.",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};

// The steps to a screen, each checked where it is taken: ASSERT_TRUE(toMainMenu(session)), so
// that a step that fails ends its test before the test types into a program that is elsewhere.
inline ::testing::AssertionResult reached(PtySession& session,
                                          const std::vector<std::string>& screen,
                                          const char* name) {
    ::testing::AssertionResult shown = showsScreen(session, screen);
    if (shown) return shown;
    return ::testing::AssertionFailure() << "not at " << name << ":" << shown.message();
}

[[nodiscard]] inline ::testing::AssertionResult toMainMenu(PtySession& session) {
    if (!session.waitForText("Press Any Key To Continue"))
        return ::testing::AssertionFailure() << "no opening screen:\n" << session.screen();
    session.send("xx");
    return reached(session, testing::mainMenuScreen, "the main menu");
}

[[nodiscard]] inline ::testing::AssertionResult toAilmentPrompt(PtySession& session) {
    if (::testing::AssertionResult there = toMainMenu(session); !there) return there;
    session.send("a");
    return reached(session, testing::ailmentListScreen, "the ailment prompt");
}

// A screen's rows with each character of a pair's first in the pair's second.
inline std::vector<std::string> replaced(
    const std::vector<std::string>& screen,
    const std::vector<std::pair<std::string, std::string>>& characters) {
    std::vector<std::string> rows;
    for (std::string row : screen) {
        for (const auto& [from, to] : characters) {
            for (auto at = row.find(from); at != std::string::npos; at = row.find(from))
                row.replace(at, from.size(), to);
        }
        rows.push_back(row);
    }
    return rows;
}

// A screen's rows with the frame in single lines, as a terminal's line-drawing set shows it.
inline std::vector<std::string> singleLined(const std::vector<std::string>& screen) {
    return replaced(screen,
                    {{"═", "─"}, {"║", "│"}, {"╔", "┌"}, {"╗", "┐"}, {"╚", "└"}, {"╝", "┘"}});
}

// A screen's rows with the frame in ASCII.
inline std::vector<std::string> asciiLined(const std::vector<std::string>& screen) {
    return replaced(screen,
                    {{"═", "="}, {"║", "|"}, {"╔", "+"}, {"╗", "+"}, {"╚", "+"}, {"╝", "+"}});
}

// A terminfo directory inside scratch holding the descriptions of source (terminfo source
// text), compiled with tic, extensions kept; empty when tic fails.
inline std::string compiledTerminfo(const testing::ScratchDir& scratch, const std::string& source) {
    const std::string dir = (scratch.path() / "terminfo").string();
    const std::string file = (scratch.path() / "descriptions.src").string();
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr) return "";
    std::fputs(source.c_str(), out);
    std::fclose(out);
    const std::string command = "tic -x -o " + dir + " " + file + " 2>/dev/null";
    return std::system(command.c_str()) == 0 ? dir : "";
}

// After the program has ended: the terminal as it was found.
inline void expectTerminalRestored(PtySession& session, const std::string& modes) {
    EXPECT_EQ(session.termiosSnapshot(), modes);
    EXPECT_TRUE(session.cursorVisible());
    EXPECT_FALSE(session.altScreen());
    EXPECT_EQ(session.row(1), shellLine) << session.screen();
}

// Escape at the main menu: the program ends with status 0, the terminal as it was found.
inline void expectEscapeEndsIt(PtySession& session, const std::string& modes) {
    session.send("\x1b");
    auto result = session.waitForExit();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->exited);
    EXPECT_EQ(result->status, 0);
    expectTerminalRestored(session, modes);
}

}  // namespace thymewise::e2e
