#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace thymewise::bench {

using Clock = std::chrono::steady_clock;

// A program started in a pseudo-terminal of its own, as a terminal window starts a
// shell: the program leads a new session with the terminal as its controlling one,
// and gets TERM=xterm-256color and the C.UTF-8 locale, unless env (NAME=VALUE) says
// otherwise.
class PtyChild {
public:
    PtyChild(const std::vector<std::string>& argv, int rows, int columns,
             const std::vector<std::string>& env = {});
    ~PtyChild();  // kills the program if it still runs
    PtyChild(const PtyChild&) = delete;
    PtyChild& operator=(const PtyChild&) = delete;

    pid_t pid() const { return pid_; }
    int master() const { return master_; }
    int pidFd() const { return pidFd_; }                    // readable once the program has ended
    Clock::time_point started() const { return started_; }  // taken just before fork

    // Writes every byte; the caller's reading is never needed for a key or two.
    void send(std::string_view bytes);
    // Reads what is there without waiting and appends it to out: the count, 0 when
    // nothing is there, -1 once the terminal has been closed by every program on it.
    long readAvailable(std::string& out);
    bool reap();  // true once the program has ended; collects it
    void kill();
    bool closed() const { return closed_; }

private:
    int master_ = -1;
    int pidFd_ = -1;
    pid_t pid_ = -1;
    bool reaped_ = false;
    bool closed_ = false;
    Clock::time_point started_;
};

// A program's path: a name with a slash as it is, any other looked up in PATH; empty
// when there is no such program.
std::string findProgram(const std::string& name);

}  // namespace thymewise::bench
