#include <benchmark/benchmark.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <thread>

#include "console/display/Display.h"
#include "console/display/Placement.h"
#include "console/unix/CursesScreen.h"
#include "harness/pty/PtyChild.h"

namespace {

using thymewise::CursesScreen;
using thymewise::Display;

// A pseudo-terminal whose other side is read and thrown away by a thread, counting the
// bytes, so that presenting never blocks on a full terminal.
class DrainedPty {
public:
    DrainedPty() {
        const thymewise::pty::PtyPair pair =
            thymewise::pty::openPtyPair(Display::rows, Display::columns);
        master_ = pair.master;
        out_ = fdopen(pair.slave, "w");
        // The slave is duplicated so that each stream owns a descriptor of its own; otherwise the
        // two fclose calls in the destructor would close the same one twice.
        in_ = fdopen(dup(pair.slave), "r");
        if (out_ == nullptr || in_ == nullptr) throw std::runtime_error("fdopen");
        // Started in the constructor's body, when stop_ and bytes_ are already initialised
        // although they are declared after drain_.
        drain_ = std::thread([this] { drain(); });
    }
    ~DrainedPty() {
        // The streams go first, so that what they still buffer is flushed while the thread is
        // reading. The master is closed only after the join, because the thread polls it.
        std::fclose(out_);
        std::fclose(in_);
        stop_ = true;
        drain_.join();
        close(master_);
    }
    DrainedPty(const DrainedPty&) = delete;
    DrainedPty& operator=(const DrainedPty&) = delete;

    std::FILE* out() const { return out_; }
    std::FILE* in() const { return in_; }
    long long bytes() const { return bytes_.load(); }

private:
    void drain() {
        char buffer[16384];
        while (!stop_) {
            pollfd fd{master_, POLLIN, 0};
            // The 20 ms limit lets the loop look at stop_ even when nothing arrives.
            if (poll(&fd, 1, 20) <= 0) continue;
            ssize_t n = read(master_, buffer, sizeof buffer);
            if (n > 0) bytes_ += n;
            // After a hangup poll returns at once, so without this pause the loop would spin.
            if (n <= 0 && (fd.revents & POLLHUP) != 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    int master_ = -1;
    std::FILE* out_ = nullptr;
    std::FILE* in_ = nullptr;
    std::thread drain_;
    std::atomic<bool> stop_{false};
    std::atomic<long long> bytes_{0};
};

// Rows of text such as the finders' lists show, shifted so that no cell matches the
// other display's.
Display filled(char first) {
    Display display;
    for (int row = 1; row <= Display::rows; ++row) {
        for (int column = 1; column <= Display::columns; ++column) {
            // Row 1, column 1 gives (7 + 1 + 0) % 26 = 8, an 'I', when first is 0, and 21, a 'V',
            // when it is 13. Any two values of first that are not a multiple of 26 apart differ in
            // every cell.
            auto code = static_cast<std::uint8_t>('A' + (row * 7 + column + first) % 26);
            display.setCell(row, column, code);
        }
    }
    return display;
}

// Waits until the drain has taken what was presented, so that it is counted.
void settle(const DrainedPty& pty) {
    // No count is -1, so at least one pause is made; the loop ends once a whole pause brings no
    // new bytes.
    long long seen = -1;
    while (seen != pty.bytes()) {
        seen = pty.bytes();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
}

// An update as the console composes it for the pseudo-terminal's window, which it fits.
void present(CursesScreen& screen, const Display& display) {
    thymewise::WindowSize size = screen.size();
    const thymewise::ScreenControls none;  // a terminal shows the display alone
    screen.present({display, thymewise::placeDisplay(size.rows, size.columns), {}, none});
}

void reportBytes(benchmark::State& state, const DrainedPty& pty, long long before) {
    settle(pty);
    state.counters["bytes/present"] = benchmark::Counter(static_cast<double>(pty.bytes() - before),
                                                         benchmark::Counter::kAvgIterations);
}

void BM_PresentFullScreen(benchmark::State& state) {
    DrainedPty pty;
    CursesScreen screen(pty.out(), pty.in());
    const Display a = filled(0);
    const Display b = filled(13);
    present(screen, a);
    settle(pty);
    long long before = pty.bytes();
    bool flip = false;
    for (auto _ : state) {
        // The first pass presents b over the a already shown, and the two alternate from there, so
        // every pass changes every cell.
        present(screen, flip ? a : b);
        flip = !flip;
    }
    reportBytes(state, pty, before);
}
BENCHMARK(BM_PresentFullScreen);

void BM_PresentOneCellChange(benchmark::State& state) {
    DrainedPty pty;
    CursesScreen screen(pty.out(), pty.in());
    Display display = filled(0);
    display.showCursor(true);
    present(screen, display);
    settle(pty);
    long long before = pty.bytes();
    bool flip = false;
    for (auto _ : state) {
        // The cell starts as the 'Z' that filled(0) puts there, becomes '2' on the first pass and
        // then alternates, so no pass finds it unchanged.
        display.setCell(22, 53, flip ? '1' : '2');
        display.locate(22, 54);
        present(screen, display);
        flip = !flip;
    }
    reportBytes(state, pty, before);
}
BENCHMARK(BM_PresentOneCellChange);

void BM_PresentUnchanged(benchmark::State& state) {
    DrainedPty pty;
    CursesScreen screen(pty.out(), pty.in());
    const Display display = filled(0);
    present(screen, display);
    settle(pty);
    long long before = pty.bytes();
    for (auto _ : state) present(screen, display);
    reportBytes(state, pty, before);
}
BENCHMARK(BM_PresentUnchanged);

}  // namespace
