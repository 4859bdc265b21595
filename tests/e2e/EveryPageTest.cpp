#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ailments/AilmentTable.h"
#include "harness/screens/AilmentScreens.h"
#include "harness/screens/FlowScreens.h"
#include "harness/screens/HerbScreens.h"
#include "herbs/HerbTable.h"
#include "tests/e2e/ProgramSteps.h"

namespace thymewise::e2e {
namespace {

constexpr int lightGrey = 7;
constexpr int black = 0;

// Types each number at the list, checks the whole page, every cell light grey on black,
// and comes back to the list.
template <typename Table, typename Page>
void visitEveryPage(PtySession& session, const Table& table, Page page,
                    const std::vector<std::string>& list) {
    for (const auto& entry : table) {
        SCOPED_TRACE(entry.number);
        session.send(std::to_string(entry.number) + "\r");
        // The page must be up before the next key goes out; on a mismatch the helper stops, as
        // later keys would reach the wrong screen.
        ASSERT_TRUE(showsScreen(session, page(entry)));
        EXPECT_EQ(session.cellsNotIn(lightGrey, black), 0);
        session.send(" ");
        ASSERT_TRUE(showsScreen(session, list));
        EXPECT_EQ(session.cellsNotIn(lightGrey, black), 0);
    }
}

// With and without back-colour erase: without it the screen is never cleared, only changed.
class EveryPage : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryPage, OfBothFindersShowsAsItsTableSays) {
    PtySession session({program}, {.env = {std::string("TERM=") + GetParam()}});
    session.send("xya");
    ASSERT_TRUE(showsScreen(session, testing::ailmentListScreen));
    ASSERT_NO_FATAL_FAILURE(visitEveryPage(session, ailmentTable, testing::remedyPageScreen,
                                           testing::ailmentListScreen));
    session.send("70\rh");
    ASSERT_TRUE(showsScreen(session, testing::herbListScreen));
    ASSERT_NO_FATAL_FAILURE(
        visitEveryPage(session, herbTable, testing::herbPageScreen, testing::herbListScreen));
    session.send("68\r\x1b");
    auto result = session.waitForExit();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 0);
}

INSTANTIATE_TEST_SUITE_P(Descriptions, EveryPage,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen"),
                         [](const auto& info) {
                             // gtest does not accept a dash in a test name, so xterm-256color
                             // becomes xterm256color.
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace thymewise::e2e
