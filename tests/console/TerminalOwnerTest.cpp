#include <gtest/gtest.h>

#include <vector>

#include "console/StartupError.h"
#include "console/TerminalOwner.h"

namespace thymewise {
namespace {

TEST(TerminalOwner, UndoesItsStepsLastFirstAndIsTheOnlyOwner) {
    std::vector<int> undone;
    {
        TerminalOwner owner;
        EXPECT_THROW(TerminalOwner{}, StartupError);
        for (int step : {1, 2, 3}) owner.record([&undone, step] { undone.push_back(step); });
        owner.giveBack();
        EXPECT_EQ(undone, (std::vector{3, 2, 1}));
        owner.giveBack();  // each step is undone once
        owner.record([&undone] { undone.push_back(4); });
    }
    EXPECT_EQ(undone, (std::vector{3, 2, 1, 4}));
    TerminalOwner next;  // free again once the owner has gone
}

// Takes two steps, then fails as a terminal that cannot be driven would.
struct FailingTakeOver {
    explicit FailingTakeOver(std::vector<int>& undone) {
        owner.record([&undone] { undone.push_back(1); });
        owner.record([&undone] { undone.push_back(2); });
        throw StartupError("cannot drive this terminal");
    }
    TerminalOwner owner;
};

TEST(TerminalOwner, GivesBackWhatWasTakenWhenTakingOverFails) {
    std::vector<int> undone;
    EXPECT_THROW(FailingTakeOver{undone}, StartupError);
    EXPECT_EQ(undone, (std::vector{2, 1}));
}

}  // namespace
}  // namespace thymewise
