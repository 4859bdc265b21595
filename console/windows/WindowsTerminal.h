#pragma once

#include <windows.h>

#include <deque>
#include <memory>

#include "console/StartupError.h"
#include "console/Terminal.h"
#include "console/TerminalOwner.h"
#include "console/keys/ConsoleKeyEvents.h"
#include "console/windows/WindowsScreen.h"

namespace thymewise {

// The Windows console: a screen buffer of the program's own made active while it runs, keys
// from the console's input events, Ctrl-Break and the window closing from its control
// handler. Building one takes the console over, each step recorded with its owner;
// destroying it, or a fault, gives back the user's buffer and input mode as they were found.
class WindowsTerminal : public Terminal {
public:
    WindowsTerminal();  // throws StartupError
    ~WindowsTerminal() override;
    WindowsTerminal(const WindowsTerminal&) = delete;
    WindowsTerminal& operator=(const WindowsTerminal&) = delete;

    std::optional<Key> readKey() override;
    void show(const Display& display) override;
    void waitForInput(const Display& display) override;
    void bell() override { screen_->bell(); }

private:
    bool takeInput();
    bool take(const INPUT_RECORD& record);
    void takeKey(const Key& key);
    void takeControlEvents();

    HANDLE input_ = INVALID_HANDLE_VALUE;
    std::unique_ptr<WindowsScreen> screen_;
    ConsoleKeyTranslator translator_;
    std::deque<Key> keys_;
    // Last, so that it gives the console back before the members its steps use are gone.
    TerminalOwner owner_;
};

}  // namespace thymewise
