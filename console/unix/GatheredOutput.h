#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace thymewise {

// ncurses' output gathered in memory, so that each update reaches the terminal in one
// write(). ncurses writes to a descriptor of its own: a memory file while it draws, the
// terminal itself only while it changes the terminal's modes (those need a terminal).
class GatheredOutput {
public:
    explicit GatheredOutput(int terminalFd);  // throws StartupError
    ~GatheredOutput();
    GatheredOutput(const GatheredOutput&) = delete;
    GatheredOutput& operator=(const GatheredOutput&) = delete;

    std::FILE* file() const { return file_; }  // for newterm; the descriptor stays ours
    bool gathering() const { return gathering_; }
    // Where ncurses' descriptor points: memory (when there is a memory file) or the terminal.
    void toMemory();
    void toTerminal();
    // What ncurses wrote since the last send, between before and after, in one write().
    void send(std::string_view before, std::string_view after);
    void discard();                    // what ncurses wrote since the last send
    void add(std::string_view bytes);  // after what ncurses wrote so far

private:
    void point(int fd);

    int terminalFd_;
    int ncursesFd_ = -1;
    int memoryFd_ = -1;
    std::FILE* file_ = nullptr;
    bool gathering_ = false;
    std::string bytes_;  // kept between updates so that sending allocates nothing
};

}  // namespace thymewise
