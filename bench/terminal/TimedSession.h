#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/terminal/ProcStats.h"
#include "harness/output/ByteBound.h"
#include "harness/output/WriteCounts.h"
#include "harness/pty/PtyChild.h"
#include "harness/pty/VtScreen.h"

namespace thymewise::bench {

using pty::Clock;
using pty::PtyChild;
using pty::ScreenShot;
using pty::VtScreen;
using testing::ByteBound;
using testing::WriteCounts;

using Millis = std::chrono::milliseconds;

// What one screen change cost: the time to its last byte and the bytes themselves.
struct Change {
    bool ok = false;     // false: the screen never came, or the program ended first
    double ms = 0;       // from the key (or the start) to the last byte of the answer
    double firstMs = 0;  // to its first byte
    std::size_t bytes = 0;
    long writes = -1;       // write() calls that reached the terminal, -1 uncounted
    long otherWrites = -1;  // write() calls on anything else, the signal pipe's taken out
    ByteBound bound;        // from the screen before and after
    std::string raw;
};

// Tells whether the screen shows what the change should end in.
using ScreenTest = std::function<bool(const VtScreen&)>;

// The terminal description a session's program is told of, and whether its writes are
// counted (the counter is then preloaded into it).
struct SessionTerminal {
    std::string type = "xterm-256color";
    bool countWrites = false;
};

// A program on an emulated terminal, with each answer timed at the byte.
//
// An answer is complete once the screen passes its test and then no byte has come for
// the quiet gap; its time is that of its last byte, the gap itself not counted.
class TimedSession {
public:
    struct Timing {
        Millis quiet{30};
        Millis timeout{5000};
    };
    using Terminal = SessionTerminal;
    TimedSession(const std::vector<std::string>& argv, Timing timing,
                 const Terminal& terminal = {});

    // The way to drive many sessions at once: begin, send, then take output whenever the
    // terminal is readable until state() is no longer Waiting.
    enum class State { Waiting, Done, Failed };
    void begin(Clock::time_point from, ScreenTest done);
    void restart(Clock::time_point from) {
        from_ = last_ = from;
    }              // the key went later than begin()
    void take() {  // reads everything there is now, without waiting, and looks at it
        receive();
        absorb();
    }
    // The two halves of take(): the bytes stamped as they arrive, then shown on the
    // screen, so that many sessions can all be read before any is looked at.
    void receive();
    void absorb();
    State state(Clock::time_point now) const;
    Clock::time_point wakeAt() const;  // when state() may change with no more output
    // Output has come and then paused for the quiet gap (or the wait is over), screen unseen.
    bool heardOut(Clock::time_point now) const;
    Clock::time_point hearingEndsAt() const;
    Change result() const;

    // One session alone.
    Change firstScreen(const ScreenTest& done);  // timed from the start
    Change press(std::string_view key, const ScreenTest& done);
    Change signal(int sig, const ScreenTest& done);
    Change pressToExit(std::string_view key);  // timed to the program's end
    void settle(Millis quiet);                 // reads until nothing comes for quiet

    void send(std::string_view key) { child_.send(key); }
    const VtScreen& screen() const { return *screen_; }
    PtyChild& child() { return child_; }
    ProcSample sample() const { return sampleProcess(child_.pid()); }

private:
    Change await();
    struct Written {
        long terminal = 0;
        long other = 0;
    };
    Written written() const;
    Change counted(Change change, Written before, long signals) const;

    Timing timing_;
    std::unique_ptr<WriteCounts> counts_;
    PtyChild child_;
    std::unique_ptr<VtScreen> screen_;
    // The change under way.
    ScreenTest done_;
    ScreenShot before_;
    Clock::time_point from_;
    Clock::time_point last_;
    Clock::time_point firstByte_;
    std::size_t bytes_ = 0;
    std::string raw_;
    std::string pending_;  // received, not yet shown
    bool passed_ = false;
};

// Waits for every session's answer at once; each one's time counts from its own begin().
void awaitAll(const std::vector<TimedSession*>& sessions);

}  // namespace thymewise::bench
