#include "console/unix/SignalEvents.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iterator>

#include "console/StartupError.h"

namespace thymewise {

namespace {

// Window changes and job control are events.
constexpr int eventSignals[] = {SIGWINCH, SIGTSTP, SIGCONT};
// Each signal whose default action ends the process, but those a fault raises (the owner's):
// the terminal is given back, then the program ends by it.
constexpr int endingSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGUSR1, SIGUSR2,   SIGPIPE,
    SIGALRM,   SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

// Signal handlers only write the signal's number here; the wait reads it.
int signalPipe[2] = {-1, -1};

// What each signal taken did before we came, given back when we go.
struct Saved {
    bool taken;
    struct sigaction action;
};
Saved saved[NSIG];

void noteSignal(int signal) {
    int savedErrno = errno;
    auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] auto written = write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

void setHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

void takeSignal(int signal) {
    saved[signal].taken = sigaction(signal, nullptr, &saved[signal].action) == 0;
    if (saved[signal].taken && saved[signal].action.sa_handler != SIG_IGN)
        setHandler(signal, noteSignal);
}

void takeSignals() {
    for (int signal : eventSignals) takeSignal(signal);
    for (int signal : endingSignals) takeSignal(signal);
    // The real-time signals end the process too.
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) takeSignal(signal);
}

void giveSignalsBack() {
    for (int signal = 1; signal < NSIG; ++signal) {
        if (saved[signal].taken) sigaction(signal, &saved[signal].action, nullptr);
        saved[signal].taken = false;
    }
}

void closePipe() {
    for (int& fd : signalPipe) {
        close(fd);
        fd = -1;
    }
}

}  // namespace

SignalEvents::SignalEvents(TerminalOwner& owner) {
    if (pipe(signalPipe) != 0) throw StartupError("cannot create a pipe for signals");
    owner.record(closePipe);
    for (int fd : signalPipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    takeSignals();
    owner.record(giveSignalsBack);
}

int SignalEvents::fd() const { return signalPipe[0]; }

std::size_t SignalEvents::take(unsigned char* signals, std::size_t size) {
    if (!held_.empty()) {
        std::size_t count = held_.copy(reinterpret_cast<char*>(signals), size);
        held_.erase(0, count);
        return count;
    }
    ssize_t count = read(signalPipe[0], signals, size);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

bool SignalEvents::endingCame() {
    char signals[16];
    ssize_t count;
    while ((count = read(signalPipe[0], signals, sizeof signals)) > 0)
        held_.append(signals, static_cast<std::size_t>(count));
    return std::any_of(held_.begin(), held_.end(), [](char signal) {
        return std::find(std::begin(eventSignals), std::end(eventSignals),
                         static_cast<unsigned char>(signal)) == std::end(eventSignals);
    });
}

bool SignalEvents::jobControl() const {
    return !(saved[SIGTSTP].taken && saved[SIGTSTP].action.sa_handler == SIG_IGN);
}

void SignalEvents::stopJob() {
    setHandler(SIGTSTP, SIG_DFL);
    kill(0, SIGTSTP);
    setHandler(SIGTSTP, noteSignal);
}

}  // namespace thymewise
