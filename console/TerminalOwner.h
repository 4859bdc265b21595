#pragma once

#include <functional>
#include <vector>

namespace thymewise {

// The one owner of the terminal. Each step that changes it is recorded with the step that
// undoes it, and giving the terminal back undoes them, the last first: on destruction, on
// an exception out of the constructor of whoever owns it, and, through the crash restore of
// each backend's own, from a fault. Only one owner exists at a time.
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

private:
    std::vector<std::function<void()>> undo_;
};

}  // namespace thymewise
