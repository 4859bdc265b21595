#pragma once

namespace thymewise {

// Ends the program from deep inside the console. The entry point catches it after the
// terminal has been restored.
struct ProgramEnd {
    enum class Reason { Break, TerminalLost, Signal };

    Reason reason;
    int signal = 0;  // for Reason::Signal: the signal to end by once restored
};

}  // namespace thymewise
