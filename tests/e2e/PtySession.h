#pragma once

#include <sys/types.h>
#include <vterm.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace thymewise::e2e {

struct ExitResult {
    bool exited;  // true: normal exit with status; false: killed by signal
    int status;
    int signal;
};

// A program running in a pseudo-terminal, its output shown on an emulated screen (libvterm).
class PtySession {
public:
    using Millis = std::chrono::milliseconds;
    static constexpr Millis defaultTimeout{5000};
    static constexpr Millis defaultQuiet{100};

    struct Options {
        int rows = 25;
        int cols = 80;
        // NAME=VALUE sets or overrides a variable; a bare NAME removes it.
        std::vector<std::string> env;
    };

    // argv[0] is looked up in PATH. The child gets TERM=xterm-256color and LANG=C.UTF-8, and
    // loses LC_ALL, LC_CTYPE, LINES and COLUMNS, unless options.env says otherwise.
    explicit PtySession(std::vector<std::string> argv);
    PtySession(std::vector<std::string> argv, Options options);
    ~PtySession();

    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    // Writes everything, reading output meanwhile so that a child busy writing cannot block us.
    void send(std::string_view bytes);
    // Sends, then waits until the child has read every byte: for keys that show nothing.
    bool sendAndWaitUntilRead(std::string_view bytes, Millis timeout = defaultTimeout);
    void pump(Millis timeout);  // feeds the screen with whatever arrives within timeout
    bool waitFor(const std::function<bool()>& done, Millis timeout = defaultTimeout);
    bool waitForText(std::string_view text, Millis timeout = defaultTimeout);  // within one row
    // True once no output has arrived for quiet (or none can arrive any more).
    bool waitForStable(Millis quiet = defaultQuiet, Millis timeout = defaultTimeout);

    std::vector<std::string> rows() const;  // UTF-8, trailing blanks trimmed
    std::string row(int row) const;         // 1-based
    std::string screen() const;             // the rows joined by newlines, for failure messages
    bool contains(std::string_view text) const;
    std::pair<int, int> cursor() const;  // 1-based row, column
    // Cells not drawn in these palette colours (the terminal's default colours are neither).
    int cellsNotIn(int foreground, int background) const;
    bool cursorVisible() const { return cursorVisible_; }
    int bells() const { return bells_; }
    bool altScreen() const { return altScreen_; }
    std::size_t bytesReceived() const { return bytesReceived_; }
    const std::string& output() const { return output_; }  // every byte the child wrote

    // Reaps the child, then reads what it left behind; nullopt if it is still running.
    std::optional<ExitResult> waitForExit(Millis timeout = defaultTimeout);
    void resize(int rows, int cols);  // the kernel tells the child with SIGWINCH
    void closeMaster();               // the terminal going away: the child sees a hangup
    void signal(int sig);
    pid_t pid() const { return pid_; }
    std::string termiosSnapshot() const;  // the slave's modes, comparable as a string

private:
    struct VTermDeleter {
        void operator()(VTerm* vt) const { vterm_free(vt); }
    };
    using Clock = std::chrono::steady_clock;

    void startTerminal(int rows, int cols);
    void startChild(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                    int rows, int cols);
    std::size_t readChunk(Clock::time_point deadline);
    std::size_t readAndAnswer(Clock::time_point deadline);
    void writeAll(std::string_view bytes);
    void flushAnswers();
    bool outputEnded() const { return master_ < 0 || hungUp_; }
    bool reap();
    std::string rowText(int row0) const;
    unsigned long long bytesReadByChild() const;

    static void onOutput(const char* bytes, std::size_t len, void* user);
    static int onTermProp(VTermProp prop, VTermValue* value, void* user);
    static int onBell(void* user);

    std::unique_ptr<VTerm, VTermDeleter> vt_;
    VTermScreen* screen_ = nullptr;
    VTermScreenCallbacks callbacks_{};
    int master_ = -1;
    pid_t pid_ = -1;
    bool hungUp_ = false;
    std::optional<ExitResult> exit_;
    std::string answers_;  // terminal replies to queries, waiting to go to the child
    std::size_t bytesReceived_ = 0;
    std::string output_;
    int bells_ = 0;
    bool cursorVisible_ = true;
    bool altScreen_ = false;
};

}  // namespace thymewise::e2e
