#pragma once

#include <optional>

#include "console/display/Display.h"
#include "console/keys/Key.h"

namespace thymewise {

// Each bell asked for rings with the next update, but a long paste beyond the line's end
// rings only a few.
inline constexpr int maxBellsPerUpdate = 8;

// What the console needs of a terminal: a real one, or a scripted one in tests.
class Terminal {
public:
    virtual ~Terminal() = default;

    // A key already typed, without waiting.
    virtual std::optional<Key> readKey() = 0;
    // Shows the display as one update.
    virtual void show(const Display& display) = 0;
    // Shows the display, then blocks until input may have come.
    virtual void waitForInput(const Display& display) = 0;
    virtual void bell() = 0;
};

}  // namespace thymewise
