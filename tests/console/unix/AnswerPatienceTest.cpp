#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "console/unix/AnswerPatience.h"

namespace thymewise {
namespace {

using Clock = AnswerPatience::Clock;
using std::chrono::milliseconds;

const Clock::time_point asked = Clock::time_point{} + std::chrono::hours(1);

Clock::time_point at(int ms) { return asked + milliseconds(ms); }

struct Heard {
    int ms;  // after the questions
    bool answer;
};

AnswerPatience after(const std::vector<Heard>& heard) {
    AnswerPatience patience;
    patience.asked(asked);
    for (Heard h : heard) patience.heard(at(h.ms), h.answer);
    return patience;
}

TEST(AnswerPatience, LastsTwiceTheTimeTheLinkHasShownWithinItsBounds) {
    struct Case {
        const char* name;
        std::vector<Heard> heard;
        int untilMs;
    };
    const Case cases[] = {
        {"nothing heard yet", {}, 8000},
        {"only keys typed ahead", {{5, false}, {499, false}}, 8000},
        {"a key in reply", {{1500, false}}, 3000},
        {"a quick key in reply", {{600, false}}, 2000},
        {"a slow key in reply", {{5000, false}}, 8000},
        {"an answer at once", {{3, true}}, 2000},
        {"an answer over a slow link", {{2400, true}}, 4800},
        {"keys ahead, then the answer", {{10, false}, {2400, true}}, 4800},
        {"the first that shows counts", {{1500, false}, {3000, true}}, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(after(c.heard).until(), at(c.untilMs));
    }
}

TEST(AnswerPatience, CountsFromTheFirstQuestionsAndNothingHeardBefore) {
    AnswerPatience patience;
    patience.heard(asked - milliseconds(100), true);
    patience.asked(asked);
    patience.asked(at(1000));
    EXPECT_FALSE(patience.linkTime());
    EXPECT_EQ(patience.until(), at(8000));
    patience.heard(at(1200), false);
    EXPECT_EQ(patience.linkTime(), milliseconds(1200));
    EXPECT_EQ(patience.until(), at(2400));
}

TEST(AnswerPatience, OnTheWayOutReadsAReportBegunToItsEndWithinTheMostALinkIsGiven) {
    struct Case {
        const char* name;
        std::vector<Heard> heard;
        int leavingMs;
        std::optional<int> reportByteMs;
        int byMs;
    };
    const Case cases[] = {
        {"leaving early", {}, 50, std::nullopt, 8000},
        {"leaving after the answers are given up", {{1000, false}}, 3000, std::nullopt, 2000},
        {"a report begun after they are given up", {{1000, false}}, 3000, 3500, 5500},
        {"a report begun while they are awaited", {}, 50, 300, 8000},
        {"a report begun late, leaving late", {{5000, false}}, 9000, 9500, 11500},
        {"a report that never ends", {{1000, false}}, 3000, 10000, 11000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Clock::time_point> reportByte;
        if (c.reportByteMs) reportByte = at(*c.reportByteMs);
        EXPECT_EQ(after(c.heard).leaveBy(at(c.leavingMs), reportByte), at(c.byMs));
    }
}

}  // namespace
}  // namespace thymewise
