#pragma once

#include <cstddef>
#include <string>

#include "console/TerminalOwner.h"

namespace thymewise {

// Signals taken as events: a handler only writes the signal's number into a pipe, which the
// wait for input polls beside the keyboard. Each signal whose default action ends the
// process is taken, and the window and job control ones; a signal ignored by whoever started
// us stays ignored.
class SignalEvents {
public:
    // Opens the pipe and takes the signals, recording with owner how to give them back.
    explicit SignalEvents(TerminalOwner& owner);  // throws StartupError

    int fd() const;  // readable when a signal came
    // The numbers of the signals that came since the last call, at most size of them.
    std::size_t take(unsigned char* signals, std::size_t size);
    // Whether a signal that ends the program has come and is still to be taken. Whatever came
    // is kept for take(), so that the pipe is readable again only for a new signal.
    bool endingCame();

    // Whether someone could continue us once stopped: job control was not ignored at start.
    bool jobControl() const;
    // Stops the whole job, as the terminal's own Ctrl-Z would; returns once continued.
    void stopJob();

private:
    std::string held_;  // read from the pipe by endingCame(), not yet taken
};

}  // namespace thymewise
