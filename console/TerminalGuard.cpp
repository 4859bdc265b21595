#include "console/TerminalGuard.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <exception>
#include <iterator>
#include <string>

#include "console/Terminfo.h"

namespace thymewise {

namespace {

// Everything here is written before the program takes the terminal and only read by
// the handlers, which may run at any moment.
termios foundModes{};
char undoBytes[256];
std::size_t undoLength = 0;
volatile std::sig_atomic_t armed = 0;
std::terminate_handler previousTerminate = nullptr;

// Raised by a fault of the program's own, which cannot go on: the terminal is given back at once.
constexpr int fatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
struct sigaction foundActions[std::size(fatalSignals)];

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

void saveUndoBytes() {
    // An update cut short must not leave the terminal holding back what it shows.
    std::string bytes = syncMarks().end;
    for (const char* capability : {"sgr0", "cnorm", "rmcup"}) {
        if (auto value = terminfoString(capability)) bytes += *value;
    }
    undoLength = std::min(bytes.size(), sizeof undoBytes);
    std::memcpy(undoBytes, bytes.data(), undoLength);
}

}  // namespace

void rememberFoundModes() { tcgetattr(STDIN_FILENO, &foundModes); }

void armTerminalGuard() {
    saveUndoBytes();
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

void disarmTerminalGuard() {
    armed = 0;
    for (std::size_t i = 0; i < std::size(fatalSignals); ++i)
        sigaction(fatalSignals[i], &foundActions[i], nullptr);
    std::set_terminate(previousTerminate);
}

void restoreTerminalNow() {
    if (armed == 0) return;
    armed = 0;
    [[maybe_unused]] auto written = write(STDOUT_FILENO, undoBytes, undoLength);
    tcsetattr(STDIN_FILENO, TCSANOW, &foundModes);
}

}  // namespace thymewise
