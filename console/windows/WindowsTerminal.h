#pragma once

#include <windows.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "console/StartupError.h"
#include "console/Terminal.h"
#include "console/TerminalOwner.h"
#include "console/windows/ConsoleKeyEvents.h"
#include "console/windows/TerminalOwnerWindows.h"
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

    WindowSize size() override { return screen_->size(); }
    std::optional<Key> readKey() override;
    void present(const ScreenUpdate& update) override;
    void waitForInput() override;
    void bell() override { screen_->bell(); }
    bool suspend() override { return false; }  // Ctrl-Z is a key here
    // A terminal has no addresses: nothing is ever opened.
    std::optional<std::string> takeAddress() override { return std::nullopt; }

    // The width of standard output when it is a console.
    static std::optional<int> outputColumns();
    static constexpr bool hasCommandLine = true;

private:
    void takeInput();
    void take(const INPUT_RECORD& record);
    void takeControlEvents();

    HANDLE input_ = INVALID_HANDLE_VALUE;
    std::unique_ptr<WindowsScreen> screen_;
    ConsoleKeyTranslator translator_;
    // Keys in the order typed, and between them, where the window may have changed its size
    // (none): each key is taken, or not, by the size the window had when it was typed.
    std::deque<std::optional<Key>> events_;
    WindowSize presented_;  // the window's size at the last update
    // Last, so that it gives the console back before the members its steps use are gone.
    TerminalOwner owner_;
};

}  // namespace thymewise
