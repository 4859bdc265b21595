#include "console/unix/TerminalOwnerUnix.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <exception>
#include <iterator>

namespace thymewise {

namespace {

// Written before a fault can need them and only read by the handlers, which may run at any
// moment.
termios foundModes{};
bool modesFound = false;
char undoBytes[256];
std::size_t undoLength = 0;
int undoFd = STDOUT_FILENO;
volatile std::sig_atomic_t armed = 0;
volatile std::sig_atomic_t flushInput = 0;
std::terminate_handler previousTerminate = nullptr;

// Raised by a fault of the program's own, which cannot go on: the terminal is given back at once.
constexpr int fatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
struct sigaction foundActions[std::size(fatalSignals)];

// Async-signal-safe: writes the saved bytes and sets the saved modes, once.
void restoreTerminalNow() {
    if (armed == 0) return;
    armed = 0;
    auto whole = static_cast<ssize_t>(undoLength);
    bool stalled = write(undoFd, undoBytes, undoLength) != whole;
    // A terminal that stopped reading: what it has not taken is thrown away to make room for
    // the undo, and the keys typed to it meanwhile, never read, with it.
    if (stalled && tcflush(undoFd, TCOFLUSH) == 0) {
        [[maybe_unused]] auto again = write(undoFd, undoBytes, undoLength);
    }
    if (flushInput != 0 || stalled) tcflush(STDIN_FILENO, TCIFLUSH);
    if (modesFound) tcsetattr(STDIN_FILENO, TCSANOW, &foundModes);
}

void onFatalSignal(int signal) {
    restoreTerminalNow();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

[[noreturn]] void onTerminate() {
    restoreTerminalNow();
    if (previousTerminate != nullptr) previousTerminate();
    std::abort();
}

void arm() {
    armed = 1;
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(fatalSignals); ++i) {
        sigaction(fatalSignals[i], nullptr, &foundActions[i]);
        // A signal ignored by whoever started us stays ignored.
        if (foundActions[i].sa_handler != SIG_IGN) sigaction(fatalSignals[i], &action, nullptr);
    }
    previousTerminate = std::set_terminate(onTerminate);
}

void disarm() {
    armed = 0;
    for (std::size_t i = 0; i < std::size(fatalSignals); ++i)
        sigaction(fatalSignals[i], &foundActions[i], nullptr);
    std::set_terminate(previousTerminate);
}

}  // namespace

void crashFlushesInput(bool flush) { flushInput = flush ? 1 : 0; }

void rememberModes(TerminalOwner& owner) {
    if (tcgetattr(STDIN_FILENO, &foundModes) != 0) return;
    modesFound = true;
    owner.record([] {
        tcsetattr(STDIN_FILENO, TCSANOW, &foundModes);
        modesFound = false;
    });
}

void guardAgainstCrashes(TerminalOwner& owner, const std::string& bytes, int outputFd) {
    undoFd = outputFd;
    undoLength = std::min(bytes.size(), sizeof undoBytes);
    std::memcpy(undoBytes, bytes.data(), undoLength);
    arm();
    owner.record(disarm);
}

}  // namespace thymewise
