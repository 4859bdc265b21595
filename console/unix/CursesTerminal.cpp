#include "console/unix/CursesTerminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/ProgramEnd.h"
#include "console/unix/TerminalOwnerUnix.h"
#include "console/unix/Terminfo.h"

namespace thymewise {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Long enough for the bytes of one key sent in pieces, short enough to feel instant.
constexpr int escapeDelayMs = 25;
// How often the window's size is looked at where no signal tells of a change: a few times a
// second, which costs nothing that can be measured.
constexpr int sizeLookMs = 250;

int millisUntil(Clock::time_point until) {
    auto left = std::chrono::ceil<milliseconds>(until - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60000));
}

// The terminal went away: the program ends as a hang-up would end it.
[[noreturn]] void terminalLost() { throw ProgramEnd{ProgramEnd::Reason::TerminalLost, SIGHUP}; }

// What a fault must write to leave full-screen mode: an update cut short must not leave
// the terminal holding back what it shows; then the attributes, the cursor, the screen and
// the cursor's colour given back.
std::string crashUndoBytes(const std::string& cursorColourReset) {
    std::string bytes = syncMarks().end;
    for (const char* capability : {"sgr0", "cnorm", "rmcup"}) {
        if (auto value = terminfoString(capability)) bytes += *value;
    }
    return bytes + cursorColourReset;
}

// Some of the bytes typed; none (0) when a signal broke in or nothing was there yet.
std::size_t readInput(char* bytes, std::size_t size) {
    ssize_t count = read(STDIN_FILENO, bytes, size);
    if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) terminalLost();
    return count < 0 ? 0 : static_cast<std::size_t>(count);
}

// Whether fd is the terminal that controls this program's session, by whatever name it was
// opened (/dev/tty among them).
bool controllingTerminal(int fd) {
    pid_t session = 0;
    return ioctl(fd, TIOCGSID, &session) == 0 && session == getsid(0);
}

// Keys are read from standard input and the modes set through standard output: both must
// be the one terminal, the same device or, by any names, the controlling terminal.
bool oneTerminal() {
    struct stat in {};
    struct stat out {};
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || fstat(STDIN_FILENO, &in) != 0 ||
        fstat(STDOUT_FILENO, &out) != 0)
        return false;
    return in.st_rdev == out.st_rdev ||
           (controllingTerminal(STDIN_FILENO) && controllingTerminal(STDOUT_FILENO));
}

}  // namespace

CursesTerminal::CursesTerminal() {
    if (!oneTerminal()) throw StartupError("standard input and output must be one terminal");
    // Started without it as the controlling terminal (setsid, su -c), the program is told of
    // no change of the window's size.
    sizeSignalled_ = controllingTerminal(STDOUT_FILENO);
    std::setlocale(LC_CTYPE, "");
    Encoding encoding = localeEncoding();
    rememberModes(owner_);
    signals_.emplace(owner_);
    screen_ = openScreen(encoding);
    screen_->watch(signals_->fd(), [this] { return signals_->endingCame(); });
    owner_.record([this] {
        screen_->givingBack();
        screen_->leave();
        // Keys typed to a terminal that had stopped reading were never read: they go with us.
        bool stalled = screen_->stalled();
        screen_.reset();
        if (stalled) tcflush(STDIN_FILENO, TCIFLUSH);
    });
    guardAgainstCrashes(owner_, crashUndoBytes(screen_->cursorColourReset()), screen_->outputFd());
    // Before the modes are given back, while the terminal would not show them.
    owner_.record([this] { collectOwedAnswers(); });
    decoder_ = KeyDecoder(encoding);
    decoder_.addTerminfoKeys([](const std::string& name) { return terminfoString(name.c_str()); });
}

// TERM's own description, read once, by ncurses itself; only when it cannot be used are
// this machine's descriptions looked through for the closest.
std::unique_ptr<CursesScreen> CursesTerminal::openScreen(Encoding encoding) {
    const char* term = std::getenv("TERM");
    if (term != nullptr && *term != '\0') {
        try {
            choice_ = {term, ""};
            return std::make_unique<CursesScreen>(stdout, stdin, term, encoding);
        } catch (const StartupError&) {
        }
    }
    choice_ = checkTerminalType();
    return std::make_unique<CursesScreen>(stdout, stdin, choice_.type.c_str(), encoding);
}

CursesTerminal::~CursesTerminal() {
    owner_.giveBack();
    // Said once the screen is gone, where the user can read it.
    if (!choice_.note.empty()) std::fprintf(stderr, "thymewise: %s\n", choice_.note.c_str());
}

std::optional<int> CursesTerminal::outputColumns() {
    winsize size{};
    if (isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return std::nullopt;
}

void CursesTerminal::present(const ScreenUpdate& update) {
    bool whole = screen_->present(update);
    if (screen_->answersOwed()) patience_.asked(Clock::now());  // the first update's questions
    crashFlushesInput(answersAwaitedUntil().has_value());
    // Given up on a terminal that took nothing: the signal that came ends the program.
    if (!whole) handleSignals();
}

std::optional<Key> CursesTerminal::readKey() {
    handleSignals();
    for (;;) {
        std::optional<Key> key = decoder_.next();
        takePositionReports();
        if (!key && readAvailable()) continue;
        return key;
    }
}

void CursesTerminal::takePositionReports() {
    for (auto report : decoder_.takePositionReports()) {
        patience_.heard(Clock::now(), true);
        screen_->positionReported(report.row, report.column);
    }
    crashFlushesInput(answersAwaitedUntil().has_value());
}

// The answers to the first update's questions are awaited until the link is taken not to
// bring them (AnswerPatience): until then, a report begun is held for its end, and the program
// waits for them on its way out, so that no answer is left for the shell to read.
std::optional<Clock::time_point> CursesTerminal::answersAwaitedUntil() const {
    if (!screen_->answersOwed()) return std::nullopt;
    Clock::time_point until = patience_.until();
    if (Clock::now() >= until) return std::nullopt;
    return until;
}

// How long the wait for input may last: for ever when nothing is held; a moment for the rest
// of a key; until the answers are given up on for the rest of a report.
int CursesTerminal::inputWaitMs() const {
    if (!decoder_.holding()) return -1;
    if (decoder_.holdsReportStart()) {
        if (auto until = answersAwaitedUntil()) return std::max(millisUntil(*until), escapeDelayMs);
    }
    return escapeDelayMs;
}

// On the way out, the answers still owed are read, byte by byte so that nothing after the
// last one is taken: keys typed after it are left for whoever reads the terminal next, and
// those typed before it, which came to this program, go with it. A report begun is read to
// its end, however late it was; the wait never lasts longer than a link is ever given. Should
// the answers not come in time, what came meanwhile is thrown away with them.
void CursesTerminal::collectOwedAnswers() {
    // A terminal that stopped reading is given back at once: no answer comes over its link.
    if (!screen_->answersOwed() || screen_->stalled()) return;
    const Clock::time_point leaving = Clock::now();
    Clock::time_point lastByte = leaving;
    bool awaited = false;  // else what is still to be read is the next program's
    dropHeldKeys();        // the answers may have come already, behind the last key taken
    for (;;) {
        std::optional<Clock::time_point> reportByte;
        if (decoder_.holdsReportStart()) reportByte = lastByte;
        Clock::time_point until = patience_.leaveBy(leaving, reportByte);
        if (!screen_->answersOwed() || Clock::now() >= until) break;
        awaited = true;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        int ready = poll(&input, 1, millisUntil(until));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || (input.revents & POLLIN) == 0) break;
        char byte = 0;
        ssize_t count = read(STDIN_FILENO, &byte, 1);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (count <= 0) break;
        lastByte = Clock::now();
        decoder_.feed(std::string_view(&byte, 1));
        dropHeldKeys();
    }
    if (awaited && screen_->answersOwed()) tcflush(STDIN_FILENO, TCIFLUSH);
    crashFlushesInput(false);
}

// Keys read but not taken, which nobody will take now, and the reports among them.
void CursesTerminal::dropHeldKeys() {
    while (decoder_.next()) {
    }
    takePositionReports();
}

void CursesTerminal::waitForInput() {
    for (;;) {
        int keyWait = inputWaitMs();
        int wait = keyWait;
        if (!sizeSignalled_ && (wait < 0 || wait > sizeLookMs)) wait = sizeLookMs;
        pollfd fds[] = {{STDIN_FILENO, POLLIN, 0}, {signals_->fd(), POLLIN, 0}};
        int ready = poll(fds, 2, wait);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) terminalLost();
        if (ready == 0 && wait == keyWait) {
            decoder_.flush();
            return;
        }
        if (ready == 0) {
            if (!screen_->sizeChanged()) continue;
            screen_->resize();
            return;
        }
        if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 &&
            (fds[0].revents & POLLIN) == 0)
            terminalLost();
        if (fds[1].revents != 0) {
            handleSignals();
            return;
        }
        if ((fds[0].revents & POLLIN) != 0) return;
    }
}

bool CursesTerminal::readAvailable() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0 || input.revents == 0) return false;
    char bytes[512];
    std::size_t count = readInput(bytes, sizeof bytes);
    if (count == 0) return false;
    patience_.heard(Clock::now(), false);
    decoder_.feed(std::string_view(bytes, count));
    return true;
}

void CursesTerminal::handleSignals() {
    unsigned char signals[16];
    std::size_t count;
    while ((count = signals_->take(signals, sizeof signals)) > 0) {
        for (std::size_t i = 0; i < count; ++i) {
            switch (signals[i]) {
                case SIGWINCH: screen_->resize(); break;
                case SIGCONT: screen_->resize(); break;  // whatever happened meanwhile, draw anew
                case SIGTSTP: suspend(); break;
                default: throw ProgramEnd{ProgramEnd::Reason::Signal, signals[i]};
            }
        }
    }
}

// Job control: the terminal as it was found while stopped, the screen back after.
bool CursesTerminal::suspend() {
    if (!signals_->jobControl()) return true;  // nobody could continue us
    screen_->leave();
    signals_->stopJob();
    screen_->resize();
    return true;
}

}  // namespace thymewise
