#pragma once

#include <functional>
#include <string>
#include <vector>

namespace thymewise {

// The one owner of the terminal. Each step that changes it is recorded with the step that
// undoes it, and giving the terminal back undoes them, the last first: on destruction, on
// an exception out of the constructor of whoever owns it, and, through guardAgainstCrashes,
// from a fault. Only one owner exists at a time.
class TerminalOwner {
public:
    TerminalOwner();  // throws StartupError while another owner exists
    ~TerminalOwner();
    TerminalOwner(const TerminalOwner&) = delete;
    TerminalOwner& operator=(const TerminalOwner&) = delete;

    // After a step that changed the terminal: what undoes it.
    void record(std::function<void()> undo);
    // Undoes every recorded step, the last first.
    void giveBack();

#ifdef _WIN32
    // A fault (an unhandled exception, std::terminate) calls giveBackNow, which sets the
    // console back as it was found.
    void guardAgainstCrashes(void (*giveBackNow)());
#else
    // The modes the terminal is in now, set again when it is given back.
    void rememberModes();
    // A fault (a fatal signal, std::terminate) writes undoBytes, which end full-screen mode,
    // and sets the remembered modes: async-signal-safe, as the handler must be.
    void guardAgainstCrashes(const std::string& undoBytes);
#endif

private:
    std::vector<std::function<void()>> undo_;
};

}  // namespace thymewise
