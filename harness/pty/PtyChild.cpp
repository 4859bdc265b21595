#include "harness/pty/PtyChild.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "harness/pty/ChildEnvironment.h"

namespace thymewise::pty {

namespace {

std::system_error systemError(const char* what) {
    return std::system_error(errno, std::generic_category(), what);
}

winsize windowSize(int rows, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    return size;
}

// The result points into strings, which must outlive it unchanged. exec finds the end of each list
// by the closing null.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

void writeStderr(const char* text) {
    if (write(STDERR_FILENO, text, std::strlen(text)) < 0) return;
}

// Between fork and exec: async-signal-safe calls only.
[[noreturn]] void becomeProgram(int slave, bool controlling, char* const* argv, char* const* envp) {
    setsid();
    if (controlling) ioctl(slave, TIOCSCTTY, 0);
    for (int fd = 0; fd < 3; ++fd) dup2(slave, fd);
    close_range(3, ~0U, 0);
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (int sig = 1; sig < NSIG; ++sig) sigaction(sig, &byDefault, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execvpe(argv[0], argv, envp);
    const int error = errno;
    writeStderr("cannot run ");
    writeStderr(argv[0]);
    writeStderr(": ");
    writeStderr(strerrordesc_np(error));
    writeStderr("\n");
    _exit(127);
}

}  // namespace

PtyPair openPtyPair(int rows, int columns) {
    PtyPair pair;
    // Setting the size at creation lets the program find it at its first query.
    winsize size = windowSize(rows, columns);
    if (openpty(&pair.master, &pair.slave, nullptr, nullptr, &size) != 0)
        throw systemError("openpty");
    fcntl(pair.master, F_SETFD, FD_CLOEXEC);
    fcntl(pair.slave, F_SETFD, FD_CLOEXEC);
    return pair;
}

PtyChild::PtyChild(const std::vector<std::string>& argv, int rows, int columns,
                   const std::vector<std::string>& env, ChildTerminal terminal) {
    if (argv.empty()) throw std::invalid_argument("PtyChild: no program");
    // Everything the child needs is built before fork: after it, no allocation.
    std::vector<std::string> args = argv;
    std::vector<std::string> environment = terminalEnvironment(env);
    std::vector<char*> argp = pointers(args);
    std::vector<char*> envp = pointers(environment);
    const PtyPair pair = openPtyPair(rows, columns);
    master_ = pair.master;
    started_ = Clock::now();
    pid_ = fork();
    if (pid_ < 0) {
        close(pair.slave);
        close(master_);
        throw systemError("fork");
    }
    if (pid_ == 0) becomeProgram(pair.slave, terminal.controlling, argp.data(), envp.data());
    if (terminal.kept) {
        slave_ = pair.slave;
    } else {
        close(pair.slave);
    }
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    pidFd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    if (pidFd_ < 0) {
        auto error = systemError("pidfd_open");
        kill();
        close(master_);
        throw error;
    }
    fcntl(pidFd_, F_SETFD, FD_CLOEXEC);
}

PtyChild::~PtyChild() {
    kill();
    if (slave_ >= 0) close(slave_);
    if (pidFd_ >= 0) close(pidFd_);
    if (master_ >= 0) close(master_);
}

void PtyChild::kill() {
    // A pid_ of 0 or -1 must not get through: kill() takes these as a whole group or every process
    // it may signal.
    if (pid_ <= 0 || exit_) return;
    ::kill(-pid_, SIGKILL);  // the program leads its own process group; take its helpers too
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    exit_ = ExitResult{false, 0, SIGKILL};
}

bool PtyChild::reap() {
    if (exit_) return true;
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r < 0 && errno != EINTR) throw systemError("waitpid");
    // r is 0 while the program runs and -1 after an interrupted call; both mean not yet.
    if (r != pid_) return false;
    if (WIFEXITED(status)) {
        exit_ = ExitResult{true, WEXITSTATUS(status), 0};
    } else {
        exit_ = ExitResult{false, 0, WTERMSIG(status)};
    }
    return true;
}

void PtyChild::signal(int sig) {
    if (exit_) return;
    if (::kill(pid_, sig) != 0) throw systemError("kill");
}

void PtyChild::stop() {
    signal(SIGSTOP);
    int status = 0;
    // WUNTRACED makes waitpid return for a stop too; without it this would block until the program
    // ended.
    while (waitpid(pid_, &status, WUNTRACED) < 0) {
        if (errno != EINTR) throw systemError("waitpid");
    }
    if (!WIFSTOPPED(status)) {  // it ended first: keep what it ended with for reap()
        exit_ = WIFEXITED(status) ? ExitResult{true, WEXITSTATUS(status), 0}
                                  : ExitResult{false, 0, WTERMSIG(status)};
    }
}

void PtyChild::send(std::string_view bytes, const std::function<void()>& whileFull,
                    std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!bytes.empty()) {
        if (master_ < 0) throw std::logic_error("PtyChild: the terminal is closed");
        const ssize_t n = write(master_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) throw systemError("write to the terminal");
        if (Clock::now() >= deadline) throw std::runtime_error("PtyChild: input not read");
        // POLLIN is requested only when whileFull can consume the output. Otherwise unread output
        // would make each poll return at once and the loop spin.
        pollfd fd{master_, static_cast<short>(whileFull ? POLLIN | POLLOUT : POLLOUT), 0};
        poll(&fd, 1, 10);
        if ((fd.revents & POLLIN) != 0 && whileFull) whileFull();
    }
}

// Returns after one successful read of at most 16384 bytes, so a positive count does not mean the
// terminal is empty; callers repeat until 0 or -1.
long PtyChild::readAvailable(std::string& out) {
    if (hungUp()) return -1;
    char buffer[16384];
    for (;;) {
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
            return n;
        }
        // Linux says EIO once nobody holds the terminal's other side any more.
        if (n == 0 || errno == EIO) {
            hungUp_ = true;
            return -1;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN) return 0;
        throw systemError("read the terminal");
    }
}

void PtyChild::resize(int rows, int columns) {
    if (master_ < 0) return;
    winsize size = windowSize(rows, columns);
    if (ioctl(master_, TIOCSWINSZ, &size) != 0) throw systemError("TIOCSWINSZ");
}

void PtyChild::closeMaster() {
    if (master_ < 0) return;
    close(master_);
    // The -1 makes later reads report a hangup and keeps the destructor from closing a number that
    // may be in use again.
    master_ = -1;
}

std::string PtyChild::termiosSnapshot() const {
    termios modes{};
    if (master_ < 0 || tcgetattr(master_, &modes) != 0) throw systemError("tcgetattr");
    char buffer[96];
    std::snprintf(buffer, sizeof buffer,
                  "iflag=%#o oflag=%#o cflag=%#o lflag=%#o cc=", modes.c_iflag, modes.c_oflag,
                  modes.c_cflag, modes.c_lflag);
    std::string text = buffer;
    for (cc_t c : modes.c_cc) {
        // A byte of 3 becomes 03 and a space; the space after the last byte is popped below.
        std::snprintf(buffer, sizeof buffer, "%02x ", static_cast<unsigned>(c));
        text += buffer;
    }
    text.pop_back();
    return text;
}

bool PtyChild::readsKeysRaw() const {
    termios modes{};
    // On Linux, asking the master gives the modes of the program's side.
    if (master_ < 0 || tcgetattr(master_, &modes) != 0) throw systemError("tcgetattr");
    return (modes.c_lflag & (ECHO | ICANON)) == 0;
}

// The kernel's count in /proc/PID/io.
unsigned long long PtyChild::bytesReadByChild() const {
    std::ifstream io("/proc/" + std::to_string(pid_) + "/io");
    std::string field;
    unsigned long long count = 0;
    // Each line is a name and a number, so rchar: 4096 gives 4096.
    while (io >> field >> count) {
        if (field == "rchar:") return count;
    }
    throw std::runtime_error("PtyChild: cannot read /proc/" + std::to_string(pid_) + "/io");
}

// A descriptor of the program's side of the terminal, opened by name and never blocking, so
// that the program's own descriptors stay as they were.
int PtyChild::openTerminalSide() const {
    if (master_ < 0) throw std::logic_error("PtyChild: the terminal is closed");
    const int fd = open(ptsname(master_), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw systemError("open the terminal's other side");
    return fd;
}

// The kernel keeps the terminal's output in two places: buffers it fills at once, and the
// line discipline of our side, which it moves them into a little later, up to 4095 bytes (its
// 4096, less one), freeing each buffer it has emptied. Full once the discipline is and a few
// rounds in a row have found no room freed.
void PtyChild::fillOutput() {
    constexpr int disciplineHolds = 4095;
    constexpr int quietRounds = 3;
    const int fd = openTerminalSide();
    const char filler[4096] = {};  // NUL, which a terminal ignores
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    for (int quiet = 0; quiet < quietRounds; poll(nullptr, 0, 1)) {
        bool took = false;
        while (write(fd, filler, sizeof filler) > 0) took = true;
        int held = 0;
        const bool full = ioctl(master_, FIONREAD, &held) == 0 && held >= disciplineHolds;
        quiet = full && !took ? quiet + 1 : 0;
        if (Clock::now() >= deadline) {
            close(fd);
            throw std::runtime_error("PtyChild: the terminal's buffers never filled");
        }
    }
    close(fd);
}

// Reading consumes: the bytes returned are gone from the terminal, so a second call gives only
// what was sent since.
std::string PtyChild::unreadInput() {
    if (slave_ < 0) throw std::logic_error("PtyChild: the terminal was not kept");
    // Every byte readable as it came, none echoed or taken as a signal, for the marker's sake.
    termios found{};
    if (tcgetattr(slave_, &found) != 0) throw systemError("tcgetattr");
    termios raw = found;
    cfmakeraw(&raw);
    // With both at 0, read returns at once even when nothing is there, leaving the waiting to poll
    // and the deadline to the loop.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    tcsetattr(slave_, TCSANOW, &raw);
    // What was sent before the marker has reached the terminal once the marker has.
    const std::string marker = "\x01unread-end\x01";
    send(marker);
    std::string unread;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    // Comparing the end of everything gathered finds the marker even when it arrives in pieces.
    // The marker is 12 bytes, so with two unread bytes the loop ends at 14 and the resize leaves
    // 2.
    while (unread.size() < marker.size() ||
           unread.compare(unread.size() - marker.size(), marker.size(), marker) != 0) {
        if (Clock::now() >= deadline) throw std::runtime_error("PtyChild: the marker never came");
        pollfd fd{slave_, POLLIN, 0};
        poll(&fd, 1, 10);
        char buffer[256];
        const ssize_t n = read(slave_, buffer, sizeof buffer);
        if (n > 0) unread.append(buffer, static_cast<std::size_t>(n));
    }
    // The next program must find the modes as they were before the call.
    tcsetattr(slave_, TCSANOW, &found);
    unread.resize(unread.size() - marker.size());
    return unread;
}

void PtyChild::writeAsProgram(std::string_view marker, const std::function<void()>& whileFull) {
    if (slave_ < 0) throw std::logic_error("PtyChild: the terminal was not kept");
    const int fd = openTerminalSide();
    while (!marker.empty()) {
        const ssize_t n = write(fd, marker.data(), marker.size());
        if (n > 0) {
            marker.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            close(fd);
            throw systemError("write as the program");
        }
        pollfd room{fd, POLLOUT, 0};
        poll(&room, 1, 10);
        if (whileFull) whileFull();
    }
    close(fd);
}

}  // namespace thymewise::pty
