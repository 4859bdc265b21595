#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ailments/Screens.h"
#include "tests/e2e/PtySession.h"
#include "tests/flow/Screens.h"

namespace thymewise::e2e {

inline const std::string program = THYMEWISE_PROGRAM;
inline const std::string shellLine = "the shell was here";

// The program started from a shell that printed a line first, so that the screen it
// came from can be seen again once it ends.
inline PtySession start(PtySession::Options options = {}) {
    return PtySession({"/bin/sh", "-c", "echo '" + shellLine + "'; exec " + program},
                      std::move(options));
}

// The terminal modes of a pseudo-terminal nobody has touched.
inline std::string untouchedModes() {
    PtySession idle({"/bin/sleep", "10"});
    return idle.termiosSnapshot();
}

inline ::testing::AssertionResult showsScreen(PtySession& session,
                                              const std::vector<std::string>& expected) {
    std::vector<std::string> want;
    for (std::string row : expected) want.push_back(row.erase(row.find_last_not_of(' ') + 1));
    if (session.waitFor([&] { return session.rows() == want; }))
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "the screen is\n"
                                                 << session.screen() << "\nnot";
    for (const std::string& row : want) failure << "\n" << row;
    return failure;
}

// Waits until the row starts with text.
inline ::testing::AssertionResult showsRow(PtySession& session, int row, const std::string& text) {
    if (session.waitFor([&] { return session.row(row).starts_with(text); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "row " << row << " is [" << session.row(row) << "], not [" << text << "]";
}

inline void toMainMenu(PtySession& session) {
    ASSERT_TRUE(session.waitForText("Press Any Key To Continue"));
    session.send("xx");
    ASSERT_TRUE(showsScreen(session, testing::mainMenuScreen));
}

inline void toAilmentPrompt(PtySession& session) {
    toMainMenu(session);
    session.send("a");
    ASSERT_TRUE(showsScreen(session, testing::ailmentListScreen));
}

// After the program has ended: the terminal as it was found.
inline void expectTerminalRestored(PtySession& session, const std::string& modes) {
    EXPECT_EQ(session.termiosSnapshot(), modes);
    EXPECT_TRUE(session.cursorVisible());
    EXPECT_FALSE(session.altScreen());
    EXPECT_EQ(session.row(1), shellLine) << session.screen();
}

}  // namespace thymewise::e2e
