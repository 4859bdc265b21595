#pragma once

namespace thymewise {

// Ends the program from deep inside the console. The entry point catches it after the
// terminal has been restored.
struct ProgramEnd {
    enum class Reason { Break, TerminalLost, Signal };

    Reason reason;
    // The signal to end by once restored: the one that came (Reason::Signal), or the hang-up
    // when the terminal went away, where the platform has one.
    int signal = 0;
};

}  // namespace thymewise
