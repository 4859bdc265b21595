/*
 * Checks the line layout of cautions through the remedy page's header, with the same cases as the
 * herb cautions test, so a change in layout has to be made in both tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ailments/RemedyPage.h"

namespace thymewise {
namespace {

TEST(RemedyPage, EachBeginsALineOrSharesOneWhenItFitsAndRunsOnWhenTheyWouldNot) {
    struct Case {
        std::vector<std::string_view> cautions;
        std::size_t maxLines;
        std::vector<std::string> lines;
    };
    // The fourth case wraps a 22-character caution after "dddd"; its remainder "e." leaves room
    // for "ff.", which joins it after two spaces.
    for (const Case& c : {
             Case{{}, 3, {}},
             Case{{"aaa bbb.", "ccc."}, 3, {"aaa bbb.  ccc."}},
             Case{{"aaa bbb ccc.", "dddd eeee."}, 3, {"aaa bbb ccc.", "dddd eeee."}},
             Case{{"aaaa bbbb cccc dddd e.", "ff."}, 3, {"aaaa bbbb cccc dddd", "e.  ff."}},
             Case{{"aaaa bbbb cccc dddd e.", "ffff gggg hhhh iiii j."},
                  3,
                  {"aaaa bbbb cccc dddd", "e. ffff gggg hhhh", "iiii j."}},
             Case{{"aaaa bbbb cccc dddd e.", "ffff gggg hhhh iiii j."},
                  2,
                  {"aaaa bbbb cccc dddd", "e. ffff gggg hhhh"}},
         }) {
        EXPECT_EQ(cautionLines(c.cautions, 20, c.maxLines), c.lines) << c.cautions.size();
    }
}

}  // namespace
}  // namespace thymewise
