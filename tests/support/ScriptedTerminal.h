#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "console/Terminal.h"

namespace thymewise {

// A terminal for tests: keys come from a script, and every display it was asked to
// show is kept. A pause in the script makes the program wait, as a user's pause would.
class ScriptedTerminal : public Terminal {
public:
    // Thrown when the program waits for a key and the script has none left.
    struct ScriptEnd {};

    ScriptedTerminal& type(Key key);
    ScriptedTerminal& type(std::string_view ascii);  // each byte one key
    ScriptedTerminal& pause();
    // Called when the program waits and the script is used up, with what it shows;
    // it may type more. Without it, or if it types nothing, the script ends.
    void whenUsedUp(std::function<void(const Display&)> refill) { refill_ = std::move(refill); }

    // A window of the display's own size, with no job control.
    WindowSize size() override { return {Display::rows, Display::columns}; }
    std::optional<Key> readKey() override;
    void present(const Frame& frame) override { shown_.push_back(frame.display); }
    void waitForInput() override;
    void bell() override { ++bells_; }
    bool suspend() override { return false; }

    int bells() const { return bells_; }
    const std::vector<Display>& shown() const { return shown_; }
    bool scriptDone() const { return script_.empty(); }

private:
    std::deque<std::optional<Key>> script_;  // nullopt: no key pending at that moment
    std::vector<Display> shown_;
    std::function<void(const Display&)> refill_;
    int bells_ = 0;
};

}  // namespace thymewise
