#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ailments/AilmentTable.h"
#include "harness/output/ByteBound.h"
#include "harness/output/WriteCounts.h"
#include "harness/screens/AilmentScreens.h"
#include "harness/screens/FlowScreens.h"
#include "harness/screens/HerbScreens.h"
#include "herbs/HerbTable.h"
#include "tests/e2e/ProgramSteps.h"

// What the program sends its terminal for each screen change, counted from inside it: one
// write() a change, never much more than the change needs.
namespace thymewise::e2e {
namespace {

using pty::ScreenShot;
using testing::WriteCounts;

constexpr double boundShare = 1.25;     // a screen change's bytes, at most, over its bound
constexpr std::size_t digitBytes = 16;  // a digit typed at a prompt, at most

// What a step's bytes are held to, beside its one write().
enum class Held {
    Bound,      // within boundShare of its lower bound: a screen for another, a refusal
    Digit,      // at most digitBytes
    WriteOnly,  // the screen drawn again as it is: nothing to bound
};

// One step of a walk through the program and the screen it ends on.
struct Step {
    std::string name;
    std::string key;  // empty: a window-size signal instead (the first step sends nothing)
    std::vector<std::string> rows;
    Held held = Held::Bound;
    bool rings = false;  // the terminal's bell rings too
};

std::vector<std::string> typedAt(std::vector<std::string> rows, int column, std::string typed) {
    testing::overlay(rows, 22, column, typed);
    return rows;
}

// The program's journeys through both finders, every kind of change on the way: a screen
// for another, a digit typed, a number refused, a list drawn afresh.
std::vector<Step> walk() {
    constexpr int ailmentPrompt = 53;
    constexpr int herbPrompt = 51;
    const auto& ailments = testing::ailmentListScreen;
    const auto& herbs = testing::herbListScreen;
    const auto& menu = testing::mainMenuScreen;
    return {
        {"start -> title", "", testing::titleScreen},
        {"title -> notice", "x", testing::noticeScreen},
        {"notice -> menu", "x", menu},
        {"menu -> ailment list", "a", ailments},
        {"1 typed", "1", typedAt(ailments, ailmentPrompt, "1"), Held::Digit},
        {"ailment list -> remedy page", "\r", testing::remedyPageScreen(ailmentTable[0])},
        {"remedy page -> ailment list", "x", ailments},
        {"ailment list afresh", "", ailments, Held::WriteOnly},
        {"0 typed", "0", typedAt(ailments, ailmentPrompt, "0"), Held::Digit},
        {"0 refused", "\r", ailments, Held::Bound, true},
        {"7 typed", "7", typedAt(ailments, ailmentPrompt, "7"), Held::Digit},
        {"70 typed", "0", typedAt(ailments, ailmentPrompt, "70"), Held::Digit},
        {"ailment list -> menu", "\r", menu},
        {"menu -> herb list", "h", herbs},
        {"1 typed at herbs", "1", typedAt(herbs, herbPrompt, "1"), Held::Digit},
        {"herb list -> herb page", "\r", testing::herbPageScreen(herbTable[0])},
        {"herb page -> herb list", "x", herbs},
        {"herb list afresh", "", herbs, Held::WriteOnly},
        {"6 typed at herbs", "6", typedAt(herbs, herbPrompt, "6"), Held::Digit},
        {"68 typed at herbs", "8", typedAt(herbs, herbPrompt, "68"), Held::Digit},
        {"herb list -> menu", "\r", menu},
    };
}

// What one change cost.
struct Cost {
    bool answered = false;  // the screen came and the program waits for a key again
    std::uint64_t writes = 0;
    std::size_t bytes = 0;
    std::size_t bound = 0;
};

std::string figures(const Cost& cost) {
    return std::to_string(cost.writes) + " write(s), " + std::to_string(cost.bytes) +
           " bytes, bound " + std::to_string(cost.bound);
}

// The program on a terminal of one type, its writes counted. A change is over once the
// program waits for a key again, every byte it wrote has come and the screen shows what
// it should; it is measured from where the change before ended.
class CountedProgram {
public:
    explicit CountedProgram(const std::string& type)
        : session_({program}, {.rows = 25, .cols = 80, .env = environment(type)}),
          last_{.shot = session_.terminal().shot()} {}

    // Sends the step's key or signal and takes its cost; the first step is the start.
    Cost take(const Step& step) {
        if (!started_) {
            started_ = true;
        } else if (step.key.empty()) {
            session_.signal(SIGWINCH);
        } else {
            session_.send(step.key);
        }
        Cost cost;
        cost.answered = waitUntil([&] {
            return counts_.waits() > last_.waits &&
                   session_.bytesReceived() == counts_.terminalBytes() && shows(step);
        });
        const Mark now = mark();
        cost.writes = now.writes - last_.writes;
        cost.bytes = now.bytes - last_.bytes;
        cost.bound = testing::lowerBound(last_.shot, now.shot).total();
        last_ = now;
        return cost;
    }

    std::string differences(const Step& step) const {
        return testing::rowDifferences(session_.rows(), step.rows) + "bells " +
               std::to_string(session_.bells()) + ", waits " + std::to_string(counts_.waits()) +
               ", bytes " + std::to_string(session_.bytesReceived()) + " of " +
               std::to_string(counts_.terminalBytes()) + " written";
    }

private:
    // The counts and the screen at the end of a change.
    struct Mark {
        std::uint64_t writes = 0;
        std::uint64_t waits = 0;
        std::size_t bytes = 0;
        ScreenShot shot;
    };

    Mark mark() const {
        return {counts_.terminal(), counts_.waits(), session_.bytesReceived(),
                session_.terminal().shot()};
    }

    std::vector<std::string> environment(const std::string& type) const {
        std::vector<std::string> env = counts_.environment();
        env.push_back("TERM=" + type);
        return env;
    }

    bool shows(const Step& step) const {
        return testing::rowDifferences(session_.rows(), step.rows).empty() &&
               (!step.rings || session_.bells() > last_.shot.bells);
    }

    // The counts change with no output to wake on, so they are looked at again every few
    // milliseconds until the deadline.
    bool waitUntil(const std::function<bool()>& done) {
        const auto deadline = pty::Clock::now() + PtySession::defaultTimeout;
        while (!session_.waitFor(done, PtySession::Millis(10))) {
            if (pty::Clock::now() >= deadline) return false;
        }
        return true;
    }

    WriteCounts counts_;
    PtySession session_;
    Mark last_;  // where the change before ended: nothing yet, before the start
    bool started_ = false;
};

class OutputUnder : public ::testing::TestWithParam<const char*> {};

TEST_P(OutputUnder, EachScreenChangeIsOneWriteNearTheFewestBytesItNeeds) {
    const std::string type = GetParam();
    if (!describedHere(type))
        GTEST_SKIP() << "this machine has no terminfo description of " << type
                     << " (tmux-256color comes with ncurses-term)";
    CountedProgram counted(type);
    for (const Step& step : walk()) {
        SCOPED_TRACE(type + ", " + step.name);
        const Cost cost = counted.take(step);
        ASSERT_TRUE(cost.answered) << counted.differences(step);
        RecordProperty(step.name, figures(cost));  // in --gtest_output=xml
        EXPECT_EQ(cost.writes, 1u) << figures(cost);
        if (step.held == Held::Bound) {
            EXPECT_LE(static_cast<double>(cost.bytes), boundShare * static_cast<double>(cost.bound))
                << figures(cost);
        } else if (step.held == Held::Digit) {
            EXPECT_LE(cost.bytes, digitBytes) << figures(cost);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Program, OutputUnder,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace thymewise::e2e
