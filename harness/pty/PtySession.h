#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "harness/pty/PtyChild.h"
#include "harness/pty/VtScreen.h"

namespace thymewise::pty {

// A program on its pseudo-terminal with the terminal emulated, driven by waiting for
// what the screen shows.
class PtySession {
public:
    using Millis = std::chrono::milliseconds;
    static constexpr Millis defaultTimeout{5000};
    static constexpr Millis defaultQuiet{100};

    // How the terminal's answers to queries travel back to the program: at once, as a local
    // terminal's do, or as over a slow link, each batch delay after the question was read,
    // perhaps in pieces of pieceSize bytes, each pieceGap after the one before (pieces of one
    // byte: a link that carries a byte at a time). Keys sent are not delayed. The answers go
    // out while the session waits for anything.
    struct Link {
        Millis delay{0};
        std::size_t pieceSize = 0;  // 0: in one piece
        Millis pieceGap{0};
    };

    struct Options {
        int rows = 25;
        int cols = 80;
        // Changes to terminalEnvironment(): NAME=VALUE sets a variable; a bare NAME removes it.
        std::vector<std::string> env;
        // The first key waits, up to readyLimit, until the program has turned the terminal's
        // echo and line editing off, as a program that reads keys does before it takes one:
        // a key sent sooner is echoed by the terminal itself. Off for programs that read lines.
        bool firstKeyWaitsForRawModes = true;
        Millis readyLimit{60000};
        PositionAnswers positions = PositionAnswers::Narrow;
        Link link{};
        // The terminal stays open on our side too, as the shell that started the program
        // keeps it (see PtyChild): unreadInput() then tells what is left for the next program.
        bool keepTerminal = false;
        // False: the program has no controlling terminal, as under setsid or su -c (PtyChild).
        bool controllingTerminal = true;
    };

    explicit PtySession(std::vector<std::string> argv);
    PtySession(std::vector<std::string> argv, Options options);

    // Writes everything, reading output meanwhile so that a child busy writing cannot block us.
    // The first key waits for the program's modes (see Options); it throws when they never come.
    void send(std::string_view bytes);
    // Sends bytes once every answer still on its way has gone: keys typed just after them.
    void sendBehindAnswers(std::string_view bytes);
    bool answersOnTheirWay() const { return !deliveries_.empty(); }
    void deliverAnswersNow();  // every answer on its way, whatever its time
    // Sends, then waits until the child has read every byte: for keys that show nothing.
    bool sendAndWaitUntilRead(std::string_view bytes, Millis timeout = defaultTimeout);
    bool waitFor(const std::function<bool()>& done, Millis timeout = defaultTimeout);
    bool waitForText(std::string_view text, Millis timeout = defaultTimeout);  // within one row
    // True once no output has arrived for quiet (or none can arrive any more): only where
    // nothing the program shows can say it is done, as each use says.
    bool waitForStable(Millis quiet = defaultQuiet, Millis timeout = defaultTimeout);

    const VtScreen& terminal() const { return screen_; }
    std::vector<std::string> rows() const { return screen_.rows(); }
    std::string row(int row) const { return screen_.row(row); }
    std::string screen() const { return screen_.text(); }  // for failure messages
    bool contains(std::string_view text) const { return screen_.contains(text); }
    std::pair<int, int> cursor() const { return screen_.cursor(); }
    int cellsNotIn(int foreground, int background) const {
        return screen_.cellsNotIn(foreground, background);
    }
    std::vector<std::pair<int, int>> reversedCells() const { return screen_.reversedCells(); }
    bool cursorVisible() const { return screen_.cursorVisible(); }
    int bells() const { return screen_.bells(); }
    bool altScreen() const { return screen_.altScreen(); }
    std::size_t bytesReceived() const { return output_.size(); }
    const std::string& output() const { return output_; }  // every byte the child wrote

    // Reaps the child as soon as it ends, then reads what it left behind until the terminal
    // hangs up (or, when a helper that outlived it holds the terminal, for at most
    // defaultTimeout); nullopt if it is still running.
    std::optional<ExitResult> waitForExit(Millis timeout = defaultTimeout);
    bool ended() { return child_.reap(); }  // without waiting or reading what it left
    void resize(int rows, int cols);
    void closeMaster() { child_.closeMaster(); }
    void signal(int sig) { child_.signal(sig); }
    void stop() { child_.stop(); }  // returns once the program has stopped
    pid_t pid() const { return child_.pid(); }
    std::string termiosSnapshot() const { return child_.termiosSnapshot(); }
    // The terminal stops reading the program's output, its buffers full (PtyChild::fillOutput),
    // or reads it again; it does once the program has ended.
    void holdOutput(bool held) {
        if (held && !outputHeld_) child_.fillOutput();
        outputHeld_ = held;
    }
    // With keepTerminal: what the program left unread, as the next program would read it.
    std::string unreadInput() { return child_.unreadInput(); }

private:
    struct Delivery {
        Clock::time_point due;
        std::string bytes;
    };
    void schedule(std::string bytes, Clock::time_point due);
    void deliverDue();
    Clock::time_point nextDue(Clock::time_point deadline) const;
    void drainKeptTerminal();

    std::size_t readChunk(Clock::time_point deadline);
    std::size_t readAndAnswer(Clock::time_point deadline);
    void writeAll(std::string_view bytes);
    void flushAnswers();
    void awaitRawModes();
    // Reads output for a slice, or only lets the slice pass once none can come.
    void waitSlice(Clock::time_point deadline);

    VtScreen screen_;
    PtyChild child_;
    std::string output_;
    bool awaitsRawModes_;
    Millis readyLimit_;
    Link link_;
    bool keepsTerminal_;
    bool outputHeld_ = false;
    std::deque<Delivery> deliveries_;  // in order, each due after the one before
};

}  // namespace thymewise::pty
