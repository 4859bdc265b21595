#include "console/CursesTerminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "console/ProgramEnd.h"
#include "console/TerminalGuard.h"
#include "console/Terminfo.h"

namespace thymewise {

namespace {

// Long enough for the bytes of one key sent in pieces, short enough to feel instant.
constexpr int escapeDelayMs = 25;
constexpr char ctrlC = 3;
constexpr char32_t ctrlZ = 26;
// Window changes and job control are events.
constexpr int eventSignals[] = {SIGWINCH, SIGTSTP, SIGCONT};
// Each signal whose default action ends the process, but those a fault raises (the guard's):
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

bool ignoredAtStart(int signal) {
    return saved[signal].taken && saved[signal].action.sa_handler == SIG_IGN;
}

void setHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

void takeSignal(int signal) {
    saved[signal].taken = sigaction(signal, nullptr, &saved[signal].action) == 0;
    // A signal ignored by whoever started us stays ignored.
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

void openSignalPipe() {
    if (pipe(signalPipe) != 0) throw StartupError("cannot create a pipe for signals");
    for (int fd : signalPipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    takeSignals();
}

void closeSignalPipe() {
    giveSignalsBack();
    for (int& fd : signalPipe) {
        close(fd);
        fd = -1;
    }
}

[[noreturn]] void terminalLost() { throw ProgramEnd{ProgramEnd::Reason::TerminalLost}; }

// Some of the bytes typed; none (0) when a signal broke in or nothing was there yet.
std::size_t readInput(char* bytes, std::size_t size) {
    ssize_t count = read(STDIN_FILENO, bytes, size);
    if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) terminalLost();
    return count < 0 ? 0 : static_cast<std::size_t>(count);
}

// Keys are read from standard input and the modes set through standard output: both must
// be the one terminal.
bool oneTerminal() {
    struct stat in {};
    struct stat out {};
    return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && fstat(STDIN_FILENO, &in) == 0 &&
           fstat(STDOUT_FILENO, &out) == 0 && in.st_rdev == out.st_rdev;
}

}  // namespace

CursesTerminal::CursesTerminal() {
    if (!oneTerminal()) throw StartupError("standard input and output must be one terminal");
    std::setlocale(LC_CTYPE, "");
    choice_ = checkTerminalType();
    rememberFoundModes();
    openSignalPipe();
    try {
        screen_ = std::make_unique<CursesScreen>(stdout, stdin, choice_.type.c_str());
    } catch (...) {
        closeSignalPipe();
        throw;
    }
    armTerminalGuard();
    bool utf8 = std::string(nl_langinfo(CODESET)) == "UTF-8";
    decoder_ = KeyDecoder(utf8 ? KeyDecoder::Encoding::Utf8 : KeyDecoder::Encoding::Latin1);
    decoder_.addTerminfoKeys([](const std::string& name) { return terminfoString(name.c_str()); });
}

CursesTerminal::~CursesTerminal() {
    screen_.reset();
    disarmTerminalGuard();
    closeSignalPipe();
    // Said once the screen is gone, where the user can read it.
    if (!choice_.note.empty()) std::fprintf(stderr, "thymewise: %s\n", choice_.note.c_str());
}

std::optional<Key> CursesTerminal::readKey() {
    handleSignals();
    // While the window is too small the screen cannot be seen: no key is taken.
    if (suspendPending_ || !screen_->fits()) return std::nullopt;
    for (;;) {
        std::optional<Key> key = decoder_.next();
        if (!key && readAvailable()) continue;
        if (key && key->isChar(ctrlZ)) {
            suspendPending_ = true;
            return std::nullopt;
        }
        return key;
    }
}

void CursesTerminal::show(const Display& display) {
    if (suspendPending_) suspend();
    screen_->present(display);
}

void CursesTerminal::waitForInput(const Display& display) {
    show(display);
    for (;;) {
        bool taking = screen_->fits();
        pollfd fds[] = {{STDIN_FILENO, POLLIN, 0}, {signalPipe[0], POLLIN, 0}};
        int ready = poll(fds, 2, taking && decoder_.holding() ? escapeDelayMs : -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) terminalLost();
        if (ready == 0) {
            decoder_.flush();
            return;
        }
        if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 &&
            (fds[0].revents & POLLIN) == 0)
            terminalLost();
        if (fds[1].revents != 0) {
            handleSignals();
            show(display);
            if (screen_->fits() && decoder_.holding()) return;
        }
        if ((fds[0].revents & POLLIN) == 0) continue;
        if (screen_->fits()) return;
        dropHiddenKeys();
    }
}

// The notice hides the screen, so keys typed now cannot be meant for it: only Ctrl-C,
// which the notice offers, is taken.
void CursesTerminal::dropHiddenKeys() {
    char bytes[512];
    std::size_t count = readInput(bytes, sizeof bytes);
    if (std::memchr(bytes, ctrlC, count) != nullptr) throw ProgramEnd{ProgramEnd::Reason::Break};
}

bool CursesTerminal::readAvailable() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0 || input.revents == 0) return false;
    char bytes[512];
    std::size_t count = readInput(bytes, sizeof bytes);
    if (count == 0) return false;
    decoder_.feed(std::string_view(bytes, count));
    return true;
}

void CursesTerminal::handleSignals() {
    unsigned char signals[16];
    ssize_t count;
    while ((count = read(signalPipe[0], signals, sizeof signals)) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            switch (signals[i]) {
                case SIGWINCH: screen_->resize(); break;
                case SIGCONT: screen_->resize(); break;  // whatever happened meanwhile, draw anew
                case SIGTSTP: suspendPending_ = true; break;
                default: throw ProgramEnd{ProgramEnd::Reason::Signal, signals[i]};
            }
        }
    }
}

// Job control: the terminal as it was found while stopped, the screen back after.
void CursesTerminal::suspend() {
    suspendPending_ = false;
    if (ignoredAtStart(SIGTSTP)) return;  // no job control here: nobody could continue us
    screen_->leave();
    setHandler(SIGTSTP, SIG_DFL);
    kill(0, SIGTSTP);  // the whole job stops, as on the terminal's own Ctrl-Z
    setHandler(SIGTSTP, noteSignal);
    screen_->resize();
}

}  // namespace thymewise
