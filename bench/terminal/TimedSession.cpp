/*
 * Runs a program on a pseudo-terminal and times how long its output takes to bring the screen to a
 * wanted state. A change opens with begin(), which fixes the start time and the test; receive()
 * then moves bytes from the child into pending_ and stamps them, and absorb() feeds them to the
 * emulated screen and runs the test. state() weighs stamps, test and hang-up to say whether to go
 * on waiting, and result() turns them into a Change. awaitAll() drives many sessions through the
 * same halves, reading all before it looks at one.
 */
#include "bench/terminal/TimedSession.h"

#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <climits>

namespace thymewise::bench {

namespace {

constexpr int rows = 25;
constexpr int columns = 80;

// Rounds up, so that poll() does not wake just short of the moment: 0.4 ms left gives 1, where
// rounding down would give 0 and a busy loop. A moment already past gives 0, since a negative
// timeout would make poll() wait for ever.
int millisUntil(Clock::time_point when) {
    auto left = std::chrono::ceil<Millis>(when - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

double millisBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

std::unique_ptr<WriteCounts> countsFor(const TimedSession::Terminal& terminal) {
    return terminal.countWrites ? std::make_unique<WriteCounts>() : nullptr;
}

std::vector<std::string> environmentFor(const TimedSession::Terminal& terminal,
                                        const WriteCounts* counts) {
    std::vector<std::string> env = {"TERM=" + terminal.type};
    if (counts != nullptr) {
        for (std::string& variable : counts->environment()) env.push_back(std::move(variable));
    }
    return env;
}

}  // namespace

TimedSession::TimedSession(const std::vector<std::string>& argv, Timing timing,
                           const Terminal& terminal)
    : timing_(timing),
      counts_(countsFor(terminal)),
      child_(argv, rows, columns, environmentFor(terminal, counts_.get())),
      screen_(std::make_unique<VtScreen>(rows, columns)) {
    before_ = screen_->shot();
}

void TimedSession::begin(Clock::time_point from, ScreenTest done) {
    absorb();  // what came before belongs to the change before
    done_ = std::move(done);
    before_ = screen_->shot();
    from_ = from;
    last_ = from;
    bytes_ = 0;
    raw_.clear();
    // The test runs only in absorb(), so a screen that already satisfies it does not pass until
    // new output has come.
    passed_ = false;
}

void TimedSession::receive() {
    std::size_t had = pending_.size();
    while (child_.readAvailable(pending_) > 0) {
    }
    if (pending_.size() == had) return;
    last_ = Clock::now();
    // Set once per change: bytes_ counts what was absorbed and had what was already pending, so
    // both are zero only for the first batch after begin().
    if (bytes_ == 0 && had == 0) firstByte_ = last_;
}

void TimedSession::absorb() {
    if (pending_.empty()) return;
    bytes_ += pending_.size();
    raw_ += pending_;
    screen_->feed(pending_);
    pending_.clear();
    std::string answers = screen_->takeAnswers();
    if (!answers.empty() && !child_.hungUp()) child_.send(answers);
    // Judged afresh after each batch, so a screen that passed and was then drawn over counts as
    // not passed again.
    passed_ = done_ && done_(*screen_);
}

TimedSession::State TimedSession::state(Clock::time_point now) const {
    // Tested before failure, so a program that shows its screen and then ends is still Done. With
    // a quiet gap of 30 ms and the last byte at 12 ms, Done comes at 42 ms.
    if (passed_ && (now >= last_ + timing_.quiet || child_.hungUp())) return State::Done;
    if (child_.hungUp() || now >= from_ + timing_.timeout) return State::Failed;
    return State::Waiting;
}

Clock::time_point TimedSession::wakeAt() const {
    return passed_ ? last_ + timing_.quiet : from_ + timing_.timeout;
}

bool TimedSession::heardOut(Clock::time_point now) const {
    return child_.hungUp() || now >= hearingEndsAt();
}

Clock::time_point TimedSession::hearingEndsAt() const {
    // Pending bytes count too, because awaitAll() asks this before anything is absorbed. While
    // nothing has come last_ equals from_, so the quiet gap would run out before the program had
    // answered; only the timeout applies then.
    bool heard = bytes_ + pending_.size() > 0;
    return heard ? std::min(last_ + timing_.quiet, from_ + timing_.timeout)
                 : from_ + timing_.timeout;
}

Change TimedSession::result() const {
    Change change;
    change.ok = passed_;
    change.ms = millisBetween(from_, last_);
    // begin() leaves firstByte_ alone, so without output it would still hold the stamp of an
    // earlier change.
    change.firstMs = bytes_ + pending_.size() > 0 ? millisBetween(from_, firstByte_) : 0;
    change.bytes = bytes_;
    change.bound = testing::lowerBound(before_, screen_->shot());
    change.raw = raw_;
    return change;
}

Change TimedSession::await() {
    while (state(Clock::now()) == State::Waiting) {
        pollfd fd{child_.master(), POLLIN, 0};
        poll(&fd, 1, millisUntil(wakeAt()));
        take();
    }
    return result();
}

TimedSession::Written TimedSession::written() const {
    if (!counts_) return {};
    return {static_cast<long>(counts_->terminal()), static_cast<long>(counts_->other())};
}

// Takes the counts as they stood before the key or signal and leaves both fields at -1 when
// nothing is counted. If other goes from 4 to 7 across one signal, otherWrites is 7 - 4 - 1 = 2.
Change TimedSession::counted(Change change, Written before, long signals) const {
    if (!counts_) return change;
    Written after = written();
    change.writes = after.terminal - before.terminal;
    // Each signal's handler writes its number into the program's own pipe.
    change.otherWrites = std::max(0L, after.other - before.other - signals);
    return change;
}

Change TimedSession::firstScreen(const ScreenTest& done) {
    // Timed from the child's start, not from this call, so the time spent between the two is
    // included.
    begin(child_.started(), done);
    return counted(await(), {}, 0);
}

Change TimedSession::press(std::string_view key, const ScreenTest& done) {
    begin(Clock::now(), done);
    Written before = written();
    child_.send(key);
    return counted(await(), before, 0);
}

Change TimedSession::signal(int sig, const ScreenTest& done) {
    begin(Clock::now(), done);
    Written before = written();
    kill(child_.pid(), sig);
    return counted(await(), before, 1);
}

Change TimedSession::pressToExit(std::string_view key) {
    begin(Clock::now(), nullptr);
    child_.send(key);
    const Clock::time_point deadline = from_ + timing_.timeout;
    Clock::time_point ended{};
    bool exited = false;
    while (!exited && Clock::now() < deadline) {
        // poll() skips a negative descriptor. A terminal that has hung up would otherwise be
        // reported at once on each turn, and the loop would spin until the process ended.
        pollfd fds[] = {{child_.hungUp() ? -1 : child_.master(), POLLIN, 0},
                        {child_.pidFd(), POLLIN, 0}};
        poll(fds, 2, millisUntil(deadline));
        if ((fds[1].revents & POLLIN) != 0) {
            // Stamped before the remaining output is read, so that reading does not lengthen the
            // time.
            ended = Clock::now();
            exited = true;
        }
        if (fds[0].revents != 0) take();
    }
    // What it wrote last may still be in the terminal.
    while (exited && !child_.hungUp()) {
        pollfd fd{child_.master(), POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(timing_.quiet.count())) <= 0) break;
        take();
    }
    child_.reap();
    Change change = result();
    // There is no screen test here, so passed_ stays false; the exit itself decides ok, and its
    // stamp replaces that of the last byte.
    change.ok = exited;
    change.ms = exited ? millisBetween(from_, ended) : 0;
    return change;
}

void TimedSession::settle(Millis quiet) {
    for (;;) {
        pollfd fd{child_.master(), POLLIN, 0};
        if (child_.hungUp() || poll(&fd, 1, static_cast<int>(quiet.count())) <= 0) return;
        take();
    }
}

void awaitAll(const std::vector<TimedSession*>& sessions) {
    std::vector<TimedSession*> waiting = sessions;
    std::vector<pollfd> fds;
    auto pollWaiting = [&](Clock::time_point wake) {
        fds.clear();
        for (TimedSession* s : waiting) fds.push_back({s->child().master(), POLLIN, 0});
        poll(fds.data(), fds.size(), millisUntil(wake));
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].revents != 0) waiting[i]->receive();
        }
    };
    // First the bytes are only read and stamped, until each session has paused: looking
    // at one's screen meanwhile would make the stamps of the others late.
    while (!waiting.empty()) {
        Clock::time_point now = Clock::now();
        // Sessions leave before the poll, those hung up among them, whose descriptors would make
        // it return at once. It also keeps waiting in step with fds, which pollWaiting() rebuilds
        // in the same order and matches by index.
        std::erase_if(waiting, [now](TimedSession* s) { return s->heardOut(now); });
        if (waiting.empty()) break;
        Clock::time_point wake = waiting.front()->hearingEndsAt();
        for (TimedSession* s : waiting) wake = std::min(wake, s->hearingEndsAt());
        pollWaiting(wake);
    }
    // Then each screen is looked at, and any not complete yet waited for as one alone.
    waiting = sessions;
    for (TimedSession* s : waiting) s->absorb();
    while (!waiting.empty()) {
        Clock::time_point now = Clock::now();
        std::erase_if(waiting, [now](TimedSession* s) {
            return s->state(now) != TimedSession::State::Waiting;
        });
        if (waiting.empty()) break;
        Clock::time_point wake = waiting.front()->wakeAt();
        for (TimedSession* s : waiting) wake = std::min(wake, s->wakeAt());
        pollWaiting(wake);
        for (TimedSession* s : waiting) s->absorb();
    }
}

}  // namespace thymewise::bench
