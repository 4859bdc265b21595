/*
 * Runs a program as a child process under a deadline and collects what it writes. runProgram makes
 * the pipes and forks; the child redirects its standard streams and executes the program, while
 * the parent hands the read ends and a pidfd to drain. drain only waits and reads, so runProgram
 * afterwards kills a late child, closes what is left open and reaps it for its status.
 */
#include "tests/lookup/ProgramRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>

#include "harness/pty/ChildEnvironment.h"

namespace thymewise::testing {

namespace {

using Clock = std::chrono::steady_clock;

// The pointers lead into the strings' own buffers, so the vector must outlive them unchanged;
// execve needs the closing null.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// Rounds up, so 0.4 ms left waits 1 ms instead of spinning on 0; a passed deadline gives 0, since
// poll takes a negative timeout as no limit.
int millisUntil(Clock::time_point deadline) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, INT_MAX));
}

// Reads both pipes until each reports its end, so that neither can fill and stall the child,
// and watches for the child's end; false when the deadline comes first. A pipe read to its
// end is closed and its descriptor set to -1.
bool drain(std::array<int, 2>& pipes, int pidFd, Clock::time_point deadline, ProgramRun& run) {
    std::array<std::string*, 2> into = {&run.output, &run.errors};
    bool ended = false;
    while (pipes[0] >= 0 || pipes[1] >= 0 || !ended) {
        // poll skips negative descriptors, so a finished source drops out without shifting the
        // others; an ended child's pidfd would otherwise stay readable and wake every round.
        std::array<pollfd, 3> fds = {
            {{pipes[0], POLLIN, 0}, {pipes[1], POLLIN, 0}, {ended ? -1 : pidFd, POLLIN, 0}}};
        const int ready = poll(fds.data(), fds.size(), millisUntil(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        if (fds[2].revents != 0) ended = true;
        for (std::size_t i = 0; i < pipes.size(); ++i) {
            if (pipes[i] < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = read(pipes[i], buffer, sizeof buffer);
            if (got > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                close(pipes[i]);
                pipes[i] = -1;
            }
        }
    }
    return true;
}

}  // namespace

ProgramRun runProgram(const std::vector<std::string>& argv, const RunOptions& options) {
    ProgramRun run;
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return run;
    // With the only read end gone before the fork, the child's writes to standard output fail with
    // EPIPE or raise SIGPIPE.
    if (options.outputClosed) {
        close(out[0]);
        out[0] = -1;
    }
    std::vector<std::string> args = argv;
    std::vector<std::string> env = pty::terminalEnvironment(options.env);
    std::vector<char*> argp = pointers(args);
    std::vector<char*> envp = pointers(env);
    const auto deadline = Clock::now() + options.deadline;
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);  // its own group, so that a helper it starts is ended with it
        const int in = open("/dev/null", O_RDONLY);
        // dup2's copies do not carry O_CLOEXEC, so they survive execve while the original pipe
        // ends close.
        if (in < 0 || dup2(in, STDIN_FILENO) < 0 || dup2(out[1], STDOUT_FILENO) < 0 ||
            dup2(err[1], STDERR_FILENO) < 0)
            _exit(126);
        execve(argp[0], argp.data(), envp.data());
        _exit(127);
    }
    // While the parent held a write end, read would never report the end of that pipe.
    close(out[1]);
    close(err[1]);
    const int pidFd = pid < 0 ? -1 : static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pid < 0 || pidFd < 0) {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (out[0] >= 0) close(out[0]);
        close(err[0]);
        ADD_FAILURE() << "cannot start " << argv[0];
        return run;
    }
    std::array<int, 2> pipes = {out[0], err[0]};
    run.inTime = drain(pipes, pidFd, deadline, run);
    if (!run.inTime) {
        // The second kill covers a child that has not yet reached setpgid; the pid cannot have
        // been reused, as it is reaped only below.
        kill(-pid, SIGKILL);
        kill(pid, SIGKILL);
        ADD_FAILURE() << argv[0] << " did not end within " << options.deadline.count()
                      << " ms, and was killed; its output was [" << run.output
                      << "] and its errors [" << run.errors << "]";
    }
    for (int fd : pipes)
        if (fd >= 0) close(fd);
    close(pidFd);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace thymewise::testing
