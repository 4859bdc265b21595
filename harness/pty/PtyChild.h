#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace thymewise::pty {

using Clock = std::chrono::steady_clock;

struct ExitResult {
    bool exited;  // true: normal exit with status; false: killed by signal
    int status;
    int signal;
};

// How a program has its terminal. Kept: the terminal stays open on our side too, as the shell
// that started a program keeps it: what the program leaves unread is there for the next, and
// the terminal never hangs up. Not controlling: the program leads a session without a
// controlling terminal, as setsid or su -c start it, so that no window change or hang-up is
// signalled to it.
struct ChildTerminal {
    bool kept = false;
    bool controlling = true;
};

// A program started in a pseudo-terminal of its own, as a terminal window starts a shell:
// it leads a new session with the terminal as its controlling one (unless told otherwise),
// every signal at its default and none blocked, and the environment terminalEnvironment(env)
// gives. argv[0] is looked up in PATH; a program that cannot run says why and ends with
// status 127.
class PtyChild {
public:
    PtyChild(const std::vector<std::string>& argv, int rows, int columns,
             const std::vector<std::string>& env = {}, ChildTerminal terminal = {});
    ~PtyChild();  // kills the program and its process group if it still runs
    PtyChild(const PtyChild&) = delete;
    PtyChild& operator=(const PtyChild&) = delete;

    pid_t pid() const { return pid_; }
    int master() const { return master_; }                  // -1 once closed
    int pidFd() const { return pidFd_; }                    // readable once the program has ended
    Clock::time_point started() const { return started_; }  // taken just before fork

    // Writes every byte within timeout; while the terminal is full, whileFull is called
    // whenever there is output to read, so that a program busy writing cannot block us.
    void send(std::string_view bytes, const std::function<void()>& whileFull = {},
              std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
    // Reads what is there without waiting and appends it to out: the count, 0 when
    // nothing is there, -1 once the terminal has been closed by every program on it.
    long readAvailable(std::string& out);
    bool hungUp() const { return master_ < 0 || hungUp_; }

    bool reap();  // true once the program has ended; collects it
    const std::optional<ExitResult>& exitResult() const { return exit_; }
    void kill();
    void signal(int sig);
    void stop();                          // SIGSTOP, returning once the program has stopped
    void resize(int rows, int columns);   // the kernel tells the program with SIGWINCH
    void closeMaster();                   // the terminal going away: the program sees a hangup
    std::string termiosSnapshot() const;  // the terminal's modes, comparable as a string
    // True while the terminal neither echoes nor edits lines: the modes of a program that
    // reads each key as it comes.
    bool readsKeysRaw() const;
    unsigned long long bytesReadByChild() const;  // taken with read(2) and the like

    // Fills the terminal's buffers, as a link that has stopped carrying anything leaves them
    // once they are full: until the terminal reads again, a write of the program's waits (or
    // finds no room), and only a tcflush(TCOFLUSH) of the program's makes room at once. The
    // filler is bytes a terminal ignores.
    void fillOutput();
    // With the terminal kept: every byte sent to the program and not read by it, as the
    // next program on the terminal would read them.
    std::string unreadInput();
    // With the terminal kept: writes marker as a program on it would, after whatever the
    // program wrote; while the terminal is full, whileFull is called, to read its output.
    void writeAsProgram(std::string_view marker, const std::function<void()>& whileFull = {});

private:
    int openTerminalSide() const;

    int master_ = -1;
    int slave_ = -1;  // kept open on our side, or -1
    int pidFd_ = -1;
    pid_t pid_ = -1;
    bool hungUp_ = false;
    std::optional<ExitResult> exit_;
    Clock::time_point started_;
};

// A pair of terminal ends with no program on them, the slave side given the window size.
struct PtyPair {
    int master = -1;
    int slave = -1;
};
PtyPair openPtyPair(int rows, int columns);

}  // namespace thymewise::pty
