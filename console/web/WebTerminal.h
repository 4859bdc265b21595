#pragma once

#include <optional>

#include "console/Terminal.h"
#include "console/TerminalOwner.h"

namespace thymewise {

// The terminal of a web page: the display drawn as the page's grid of text, keys from the
// page's keyboard events. The grid always holds the whole display, scaled to the window.
// Waiting for a key gives the page back its thread until one comes. Giving the terminal back
// is the page saying that the program has ended.
class WebTerminal : public Terminal {
public:
    WebTerminal();  // throws StartupError while another terminal is owned
    ~WebTerminal() override = default;
    WebTerminal(const WebTerminal&) = delete;
    WebTerminal& operator=(const WebTerminal&) = delete;

    WindowSize size() override { return {Display::rows, Display::columns}; }
    std::optional<Key> readKey() override;
    void present(const Frame& frame) override;
    void waitForInput() override;
    void bell() override { ++bells_; }
    bool suspend() override { return false; }  // Ctrl-Z is a key here

    // A page has no standard output that is a terminal.
    static std::optional<int> outputColumns() { return std::nullopt; }

private:
    int bells_ = 0;  // asked for since the last update
    TerminalOwner owner_;
};

}  // namespace thymewise
