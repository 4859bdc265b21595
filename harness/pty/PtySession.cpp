#include "harness/pty/PtySession.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace thymewise::pty {

namespace {

int millisUntil(Clock::time_point deadline) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, INT_MAX));
}

std::vector<std::string> checked(std::vector<std::string> argv) {
    if (argv.empty()) throw std::invalid_argument("PtySession: no program");
    return argv;
}

}  // namespace

PtySession::PtySession(std::vector<std::string> argv) : PtySession(std::move(argv), Options{}) {}

PtySession::PtySession(std::vector<std::string> argv, Options options)
    : screen_(options.rows, options.cols),
      child_(checked(std::move(argv)), options.rows, options.cols, options.env,
             {.kept = options.keepTerminal, .controlling = options.controllingTerminal}),
      awaitsRawModes_(options.firstKeyWaitsForRawModes),
      readyLimit_(options.readyLimit),
      link_(options.link),
      keepsTerminal_(options.keepTerminal) {
    screen_.answerPositions(options.positions);
}

void PtySession::send(std::string_view bytes) {
    if (awaitsRawModes_) awaitRawModes();
    awaitsRawModes_ = false;
    writeAll(bytes);
    flushAnswers();
}

// A change of modes makes no output, so the modes are looked at each slice.
void PtySession::awaitRawModes() {
    const auto deadline = Clock::now() + readyLimit_;
    while (!child_.readsKeysRaw()) {
        if (child_.hungUp() || Clock::now() >= deadline)
            throw std::runtime_error(
                "PtySession: the terminal still echoes or edits lines, so the program is not "
                "ready for keys; it shows:\n" +
                screen());
        waitSlice(deadline);
    }
}

void PtySession::writeAll(std::string_view bytes) {
    child_.send(bytes, [this] { readChunk(Clock::now()); });
}

bool PtySession::sendAndWaitUntilRead(std::string_view bytes, Millis timeout) {
    const unsigned long long wanted = child_.bytesReadByChild() + bytes.size();
    send(bytes);
    const auto deadline = Clock::now() + timeout;
    while (child_.bytesReadByChild() < wanted) {
        if (Clock::now() >= deadline) return false;
        waitSlice(deadline);  // whatever it shows meanwhile is taken in
    }
    return true;
}

void PtySession::waitSlice(Clock::time_point deadline) {
    const auto slice = std::min(Clock::now() + Millis(10), deadline);
    if (child_.hungUp()) {
        std::this_thread::sleep_until(slice);
        deliveries_.clear();  // nobody to answer
    } else {
        readAndAnswer(slice);
    }
}

void PtySession::flushAnswers() {
    const bool atOnce = link_.delay == Millis(0) && link_.pieceSize == 0;
    for (std::string pending = screen_.takeAnswers(); !pending.empty();
         pending = screen_.takeAnswers()) {
        if (child_.hungUp()) return;
        if (atOnce && deliveries_.empty()) {
            writeAll(pending);
            continue;
        }
        const std::size_t size = link_.pieceSize == 0 ? pending.size() : link_.pieceSize;
        auto due = Clock::now() + link_.delay;
        for (std::size_t at = 0; at < pending.size(); at += size, due += link_.pieceGap)
            schedule(pending.substr(at, size), due);
    }
    deliverDue();
}

void PtySession::schedule(std::string bytes, Clock::time_point due) {
    if (!deliveries_.empty()) due = std::max(due, deliveries_.back().due);
    deliveries_.push_back({due, std::move(bytes)});
}

// What is due goes in one write, so that keys behind an answer reach the terminal with it,
// as one packet of a link brings them, and never after the program has acted on the answer.
void PtySession::deliverDue() {
    std::string bytes;
    while (!deliveries_.empty() && deliveries_.front().due <= Clock::now()) {
        bytes += deliveries_.front().bytes;
        deliveries_.pop_front();
    }
    if (!bytes.empty() && !child_.hungUp()) writeAll(bytes);
}

void PtySession::sendBehindAnswers(std::string_view bytes) {
    schedule(std::string(bytes), Clock::now());
    deliverDue();
}

void PtySession::deliverAnswersNow() {
    for (Delivery& delivery : deliveries_) delivery.due = Clock::now();
    deliverDue();
}

// The reading stops in time for the next answer due.
Clock::time_point PtySession::nextDue(Clock::time_point deadline) const {
    return deliveries_.empty() ? deadline : std::min(deadline, deliveries_.front().due);
}

// Output until the deadline; the program's end ends the wait too. While the output is held,
// nothing is read.
std::size_t PtySession::readChunk(Clock::time_point deadline) {
    while (!child_.hungUp()) {
        pollfd fds[] = {{outputHeld_ ? -1 : child_.master(), POLLIN, 0},
                        {child_.exitResult() ? -1 : child_.pidFd(), POLLIN, 0}};
        const int ready = poll(fds, 2, millisUntil(deadline));
        if (ready < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "poll the terminal");
        if (ready > 0 && fds[0].revents != 0) {
            const std::size_t had = output_.size();
            if (child_.readAvailable(output_) > 0) {
                const std::string_view fresh = std::string_view(output_).substr(had);
                screen_.feed(fresh);
                return fresh.size();
            }
        }
        if (ready > 0 && fds[1].revents != 0 && child_.reap()) return 0;
        if (Clock::now() >= deadline) break;
    }
    return 0;
}

std::size_t PtySession::readAndAnswer(Clock::time_point deadline) {
    const std::size_t n = readChunk(nextDue(deadline));
    flushAnswers();
    return n;
}

bool PtySession::waitFor(const std::function<bool()>& done, Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!done()) {
        if (child_.hungUp() || Clock::now() >= deadline) return false;
        // In slices, for conditions that no output of the program's marks.
        readAndAnswer(std::min(deadline, Clock::now() + Millis(10)));
    }
    return true;
}

bool PtySession::waitForText(std::string_view text, Millis timeout) {
    return waitFor([&] { return contains(text); }, timeout);
}

bool PtySession::waitForStable(Millis quiet, Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!child_.hungUp()) {
        const auto quietEnd = Clock::now() + quiet;
        if (quietEnd > deadline) return false;
        if (readAndAnswer(quietEnd) == 0) return true;
    }
    return true;
}

std::optional<ExitResult> PtySession::waitForExit(Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!child_.reap()) {
        if (Clock::now() >= deadline) return std::nullopt;
        waitSlice(deadline);
    }
    holdOutput(false);
    // What the child wrote last may still be on its way; the terminal hangs up once it has
    // been read and nobody holds the other side.
    if (keepsTerminal_) {
        drainKeptTerminal();
        return child_.exitResult();
    }
    const auto drainEnd = Clock::now() + defaultTimeout;
    while (!child_.hungUp() && Clock::now() < drainEnd) readAndAnswer(drainEnd);
    return child_.exitResult();
}

// A kept terminal never hangs up: what the program wrote last has been read once a marker
// written after it has. The marker is a control string the terminal ignores.
void PtySession::drainKeptTerminal() {
    const std::string marker = "\x1b]5379;drained\x07";
    const std::size_t from = output_.size();
    child_.writeAsProgram(marker, [this] { readChunk(Clock::now()); });
    const auto drainEnd = Clock::now() + defaultTimeout;
    std::size_t at = std::string::npos;
    while ((at = output_.find(marker, from)) == std::string::npos && Clock::now() < drainEnd)
        readAndAnswer(drainEnd);
    if (at != std::string::npos) output_.erase(at, marker.size());
}

void PtySession::resize(int rows, int cols) {
    screen_.resize(rows, cols);
    child_.resize(rows, cols);
}

}  // namespace thymewise::pty
