#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console/Terminal.h"
#include "console/TerminalOwner.h"

namespace thymewise {

// The terminal of a web page: the display drawn as the page's grid of text, keys from the
// page's keyboard events, and what a screen offers beside it (keys to tap, the answer
// being typed, its address) given to the page, which gives back the addresses opened. The grid
// always holds the whole display, scaled to the window. Waiting for a key gives the page back its
// thread until one comes; while keys wait (a long paste), reading them gives it a turn every
// turnInterval, showing the display as it stands, so that the page goes on painting. Giving the
// terminal back is the page saying that the program has ended.
class WebTerminal : public Terminal {
public:
    WebTerminal();  // throws StartupError while another terminal is owned
    ~WebTerminal() override = default;
    WebTerminal(const WebTerminal&) = delete;
    WebTerminal& operator=(const WebTerminal&) = delete;

    WindowSize size() override { return {Display::rows, Display::columns}; }
    std::optional<Key> readKey() override;
    void present(const ScreenUpdate& update) override;
    void waitForInput() override;
    std::optional<std::string> takeAddress() override;
    void bell() override { ++bells_; }
    bool suspend() override { return false; }  // Ctrl-Z is a key here

    // A page has no standard output that is a terminal, and no command line: nothing gives
    // the program arguments.
    static std::optional<int> outputColumns() { return std::nullopt; }
    static constexpr bool hasCommandLine = false;

    // A third of the longest time the page may go without painting: a turn also waits for
    // the next frame, and on a loaded machine its keys may take longer.
    static constexpr double turnInterval = 33;  // ms

private:
    void show(const Display& display);
    void giveTurn();

    int bells_ = 0;  // asked for since the last update
    // The console's display and controls as last presented: the console outlives its reads
    // of keys.
    const Display* shown_ = nullptr;
    const ScreenControls* controls_ = nullptr;
    std::uint64_t controlsShown_ = 0;  // the changes the page was last given them after
    double lastTurn_ = 0;              // when the page last had its thread
    bool addressWaits_ = true;         // as the page last said; the page's own at the start
    TerminalOwner owner_;
};

}  // namespace thymewise
