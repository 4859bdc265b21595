#include <gtest/gtest.h>

#include <set>
#include <string>

#include "finders/Finders.h"

namespace thymewise {
namespace {

// A finder that shares a word, a key or a screen with another is never reached: the first
// one in the list takes it.
TEST(Finders, EachHasItsOwnWordMenuKeyAndListScreen) {
    std::set<std::string_view> words;
    std::set<char> keys;
    std::set<ScreenId> screens;
    for (const Finder* finder : finders()) {
        EXPECT_TRUE(words.insert(finder->word).second) << finder->word;
        EXPECT_TRUE(keys.insert(finder->menuKey).second) << finder->word;
        EXPECT_TRUE(screens.insert(finder->listScreen).second) << finder->word;
        EXPECT_TRUE(finder->menuKey >= 'A' && finder->menuKey <= 'Z') << finder->word;
    }
}

// The exit item follows the last entry, so that the prompt's range takes in every entry.
TEST(Finders, TheExitNumberFollowsTheLastEntry) {
    for (const Finder* finder : finders())
        EXPECT_EQ(finder->entries().back().number + 1, finder->exitNumber) << finder->word;
}

}  // namespace
}  // namespace thymewise
