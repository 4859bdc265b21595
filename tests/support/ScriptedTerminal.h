#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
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
    // The user opens an address: it is taken before the keys after it.
    ScriptedTerminal& open(std::string_view address);
    // Called when the program waits and the script is used up, with what it shows;
    // it may type more. Without it, or if it types nothing, the script ends.
    void whenUsedUp(std::function<void(const Display&)> refill) { refill_ = std::move(refill); }

    // The window, of the display's own size until resized; no job control.
    void resize(WindowSize window) { window_ = window; }
    WindowSize size() override { return window_; }
    std::optional<Key> readKey() override;
    void present(const ScreenUpdate& update) override;
    void waitForInput() override;
    std::optional<std::string> takeAddress() override;
    void bell() override { ++bells_; }
    bool suspend() override { return false; }

    int bells() const { return bells_; }
    const std::vector<Display>& shown() const { return shown_; }
    // What the screen offered beside each display shown.
    const std::vector<ScreenControls>& controls() const { return controls_; }
    // What the last update showed instead of the display; empty when the display fitted.
    const std::vector<NoticeLine>& notice() const { return notice_; }
    bool scriptDone() const { return script_.empty(); }

private:
    // A key, an address opened, or (neither) no key pending at that moment.
    struct Step {
        std::optional<Key> key;
        std::optional<std::string> address;
    };
    std::deque<Step> script_;
    WindowSize window_{Display::rows, Display::columns};
    std::vector<Display> shown_;
    std::vector<ScreenControls> controls_;
    std::vector<NoticeLine> notice_;
    std::function<void(const Display&)> refill_;
    int bells_ = 0;
};

}  // namespace thymewise
