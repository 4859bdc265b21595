#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/ScreenControls.h"
#include "console/display/Display.h"
#include "console/display/Placement.h"
#include "console/keys/Key.h"

namespace thymewise {

// Each bell asked for rings with the next update, but a long paste beyond the line's end
// rings only a few.
inline constexpr int maxBellsPerUpdate = 8;

// The window the terminal shows, in cells.
struct WindowSize {
    int rows = 0;
    int columns = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// One update as the console composes it: the display where the placement puts it; in a
// window too small for it, the notice instead, with no cursor; and what the screen offers
// beside it.
struct ScreenUpdate {
    const Display& display;
    Placement placement;
    std::vector<NoticeLine> notice;  // empty while the display fits
    const ScreenControls& controls;
};

// The one interface below the console. Every backend implements it whole; the policies are
// above it, once: where the display sits (placeDisplay), what a window too small shows and
// which keys it takes (the Console), which keys a screen offers and what an address means
// (the screens). A backend only carries the offers and the addresses.
//
// A backend is a folder of its own, console/<platform>/, holding all of that platform:
//   - a class implementing Terminal; building it takes the terminal over, each step
//     recorded with a TerminalOwner, and destroying it, or a crash, gives the terminal back
//     (the crash restore is the backend's own: only it knows what its platform must undo);
//     with `static std::optional<int> outputColumns()`, the width of standard output when
//     it is such a terminal, for text printed without taking the terminal over, and
//     `static constexpr bool hasCommandLine`, whether the program can be given arguments
//     there (the look-up from the shell is left out where it cannot);
//   - PlatformTerminal.h, naming that class PlatformTerminal for the program's entry;
//   - a CMakeLists.txt that builds the library console_terminal, its folder the library's
//     include folder (so that the entry's "PlatformTerminal.h" is this backend's);
// and it is chosen for its platform by one branch in console/CMakeLists.txt, which alone
// adds a backend's folder. A test double (tests/support/ScriptedTerminal.h) implements
// Terminal too.
class Terminal {
public:
    virtual ~Terminal() = default;

    // The window's size as last learnt: a change is learnt while reading keys or waiting.
    virtual WindowSize size() = 0;
    // A key already typed, without waiting; none when nothing is pending.
    virtual std::optional<Key> readKey() = 0;
    // Shows the update, with the bells asked for since the last.
    virtual void present(const ScreenUpdate& update) = 0;
    // Blocks until a key or an address may be pending or the window's size may have changed.
    virtual void waitForInput() = 0;
    // An address the user opened (a link, a bookmark, Back or Forward) and not taken yet,
    // where the platform has addresses (a web page's); none elsewhere.
    virtual std::optional<std::string> takeAddress() = 0;
    // Rings with the next update.
    virtual void bell() = 0;
    // Ctrl-Z was typed: where the platform has job control, gives the terminal back and
    // stops the program until it is continued, the next update drawing everything anew, and
    // returns true. False where it has none, and Ctrl-Z is a key like any other.
    virtual bool suspend() = 0;
};

}  // namespace thymewise
