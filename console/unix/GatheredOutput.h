#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace thymewise {

// ncurses' output gathered in memory, so that each update reaches the terminal in one
// write(). ncurses writes to a descriptor of its own: a memory file while it draws, the
// terminal itself only while it changes the terminal's modes (those need a terminal).
//
// The updates go out through a descriptor of their own that never blocks, opened anew on
// the terminal so that the shell's stays as it was. While the terminal takes nothing (a
// frozen link), the wait for it watches the signals too, and an update is given up once a
// signal comes that ends the program.
class GatheredOutput {
public:
    explicit GatheredOutput(int terminalFd);  // throws StartupError
    ~GatheredOutput();
    GatheredOutput(const GatheredOutput&) = delete;
    GatheredOutput& operator=(const GatheredOutput&) = delete;

    std::FILE* file() const { return file_; }  // for newterm; the descriptor stays ours
    int writeFd() const { return writeFd_; }   // where the updates go
    bool gathering() const { return gathering_; }
    // Where ncurses' descriptor points: memory (when there is a memory file) or the terminal.
    void toMemory();
    void toTerminal();
    // What ncurses wrote since the last send, between before and after, in one write().
    // False when the terminal did not take all of it.
    bool send(std::string_view before, std::string_view after);
    void discard();                    // what ncurses wrote since the last send
    void add(std::string_view bytes);  // after what ncurses wrote so far

    // While the terminal takes nothing, also waits for fd to be readable; then, once
    // ending() is true, the update is given up.
    void watch(int fd, std::function<bool()> ending);
    // Giving the terminal back: from now on a terminal that takes nothing for a moment is
    // given up on, what it has not taken thrown away, and what gives it back sent once more,
    // so that it is all the terminal shows once it reads again.
    void givingBack() { givingBack_ = true; }
    // Whether an update was cut short: the terminal had stopped taking what it was sent.
    bool stalled() const { return stalled_; }

private:
    void point(int fd);
    bool writeAll(std::string_view bytes);
    bool awaitRoom();

    int terminalFd_;
    int writeFd_;  // the terminal, never blocking where it could be opened so
    int ncursesFd_ = -1;
    int memoryFd_ = -1;
    std::FILE* file_ = nullptr;
    bool gathering_ = false;
    std::string bytes_;     // kept between updates so that sending allocates nothing
    std::string closeCut_;  // what ends an update cut short, sent first with the next
    int watchFd_ = -1;
    std::function<bool()> ending_;
    bool givingBack_ = false;
    bool gaveUp_ = false;  // the terminal took nothing while it was given back
    bool stalled_ = false;
};

}  // namespace thymewise
