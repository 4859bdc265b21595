#include <gtest/gtest.h>

#include <string>

#include "harness/screens/FlowScreens.h"
#include "lookup/Answers.h"
#include "lookup/EditDistance.h"
#include "thymewise/Notice.h"

namespace thymewise {
namespace {

TEST(EditDistance, CountsASwapOfNeighboursAsOne) {
    struct Case {
        std::string_view from, to;
        int distance;
    };
    for (const Case& c : {
             // Turning ca into abc costs 3, not 2, because a swapped pair may not be split by a
             // later insertion.
             Case{"insomina", "insomnia", 1},
             Case{"chamomille", "chamomile", 1},
             Case{"kitten", "sitting", 3},
             Case{"", "sage", 4},
             Case{"ca", "abc", 3},
         }) {
        EXPECT_EQ(editDistance(c.from, c.to), c.distance) << c.from << " " << c.to;
        EXPECT_EQ(editDistance(c.to, c.from), c.distance) << c.to << " " << c.from;
    }
}

// The closing line is the advice notice's first sentence as the full-screen program shows it.
TEST(Answers, EndWithTheNoticesFirstSentence) {
    EXPECT_NE(testing::noticeScreen[2].find(std::string(physicianNotice)), std::string::npos);
}

}  // namespace
}  // namespace thymewise
