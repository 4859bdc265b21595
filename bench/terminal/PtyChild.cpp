/*
 * Runs a program on a fresh pseudo-terminal and lets the caller drive it through the master side.
 * The constructor builds the argument and environment arrays, opens the pair, forks, and keeps the
 * non-blocking master and a pidfd in the parent. Bytes then flow through send and readAvailable,
 * and the latter sets closed_ when the far side is gone. kill and reap share reaped_, so the
 * process is collected once and its pid is not used afterwards.
 */
#include "bench/terminal/PtyChild.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace thymewise::bench {

namespace {

std::system_error systemError(const char* what) {
    return std::system_error(errno, std::generic_category(), what);
}

// The variables a terminal window sets; LINES and COLUMNS would override the window size.
std::vector<std::string> terminalEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string_view text(*entry);
        std::string_view name = text.substr(0, text.find('='));
        if (name == "TERM" || name == "LANG" || name.starts_with("LC_") || name == "LINES" ||
            name == "COLUMNS")
            continue;
        env.emplace_back(text);
    }
    env.emplace_back("TERM=xterm-256color");
    env.emplace_back("LANG=C.UTF-8");
    // The name keeps its '=' so that only the exact variable is replaced: TERM=screen drops
    // TERM=xterm-256color but leaves TERMINFO=... alone.
    for (const std::string& entry : extra) {
        std::string_view name = std::string_view(entry).substr(0, entry.find('=') + 1);
        std::erase_if(env, [name](const std::string& e) { return e.starts_with(name); });
        env.push_back(entry);
    }
    return env;
}

// The result points into the strings, so they must outlive it unchanged. execve needs the closing
// null.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// Between fork and exec: async-signal-safe calls only.
[[noreturn]] void becomeProgram(int slave, char* const* argv, char* const* envp) {
    // Order matters: only a session leader can take a controlling terminal, and the slave must be
    // copied to 0, 1 and 2 before everything from 3 up is closed.
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    for (int fd = 0; fd < 3; ++fd) dup2(slave, fd);
    close_range(3, ~0U, 0);
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    // Ignored signals and the signal mask survive execve, so both are reset. The calls for SIGKILL
    // and SIGSTOP fail harmlessly.
    for (int sig = 1; sig < NSIG; ++sig) sigaction(sig, &byDefault, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(argv[0], argv, envp);
    _exit(127);
}

}  // namespace

std::string findProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : "";
    const char* path = std::getenv("PATH");
    std::string_view dirs = path != nullptr ? path : "/usr/bin:/bin";
    while (!dirs.empty()) {
        std::string_view dir = dirs.substr(0, dirs.find(':'));
        // The last directory has no colon after it, so the length is capped: "/usr/bin:/bin" loses
        // 9 characters, then 4 rather than 5.
        dirs.remove_prefix(std::min(dirs.size(), dir.size() + 1));
        std::string candidate = std::string(dir) + "/" + name;
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

PtyChild::PtyChild(const std::vector<std::string>& argv, int rows, int columns,
                   const std::vector<std::string>& env) {
    if (argv.empty()) throw std::invalid_argument("PtyChild: no program");
    // All allocation happens before fork, because the child may not allocate between fork and
    // exec.
    std::vector<std::string> args = argv;
    std::vector<std::string> environment = terminalEnvironment(env);
    std::vector<char*> argp = pointers(args);
    std::vector<char*> envp = pointers(environment);
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    int slave = -1;
    if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) throw systemError("openpty");
    started_ = Clock::now();
    pid_ = fork();
    if (pid_ < 0) {
        close(slave);
        close(master_);
        throw systemError("fork");
    }
    if (pid_ == 0) becomeProgram(slave, argp.data(), envp.data());
    // While the parent held the slave open, reading the master would not report the end of the
    // program's side.
    close(slave);
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    pidFd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    if (pidFd_ < 0) {
        // The error is built first because kill and close may overwrite errno. Cleanup is by hand,
        // as a throwing constructor runs no destructor.
        auto error = systemError("pidfd_open");
        kill();
        close(master_);
        throw error;
    }
    fcntl(pidFd_, F_SETFD, FD_CLOEXEC);
}

PtyChild::~PtyChild() {
    kill();
    if (pidFd_ >= 0) close(pidFd_);
    if (master_ >= 0) close(master_);
}

void PtyChild::kill() {
    // Once collected, the pid may belong to another process, so it must not be signalled again.
    if (pid_ <= 0 || reaped_) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
}

bool PtyChild::reap() {
    if (reaped_) return true;
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) reaped_ = true;
    return reaped_;
}

void PtyChild::send(std::string_view bytes) {
    int tries = 0;
    while (!bytes.empty()) {
        ssize_t n = write(master_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) throw systemError("write to the terminal");
        // tries covers the whole call and is not reset by progress: 500 waits of 10 ms allow about
        // five seconds.
        if (++tries > 500) throw std::runtime_error("the program reads no input");
        pollfd fd{master_, POLLOUT, 0};
        poll(&fd, 1, 10);
    }
}

long PtyChild::readAvailable(std::string& out) {
    if (closed_) return -1;
    char buffer[16384];
    for (;;) {
        ssize_t n = read(master_, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
            return n;
        }
        // Linux says EIO once nobody holds the terminal's other side any more.
        if (n == 0 || errno == EIO) {
            closed_ = true;
            return -1;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN) return 0;
        throw systemError("read the terminal");
    }
}

}  // namespace thymewise::bench
