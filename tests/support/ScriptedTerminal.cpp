#include "tests/support/ScriptedTerminal.h"

namespace thymewise {

ScriptedTerminal& ScriptedTerminal::type(Key key) {
    script_.push_back({key, std::nullopt});
    return *this;
}

ScriptedTerminal& ScriptedTerminal::type(std::string_view ascii) {
    for (char c : ascii) {
        auto code = static_cast<unsigned char>(c);
        script_.push_back(
            {c == '\n' ? Key::character(keycode::enter) : Key::character(code), std::nullopt});
    }
    return *this;
}

ScriptedTerminal& ScriptedTerminal::pause() {
    script_.push_back({});
    return *this;
}

ScriptedTerminal& ScriptedTerminal::open(std::string_view address) {
    script_.push_back({std::nullopt, std::string(address)});
    return *this;
}

void ScriptedTerminal::present(const ScreenUpdate& update) {
    shown_.push_back(update.display);
    controls_.push_back(update.controls);
    notice_ = update.notice;
}

std::optional<Key> ScriptedTerminal::readKey() {
    if (script_.empty() || script_.front().address) return std::nullopt;
    std::optional<Key> key = script_.front().key;
    script_.pop_front();
    return key;
}

std::optional<std::string> ScriptedTerminal::takeAddress() {
    if (script_.empty() || !script_.front().address) return std::nullopt;
    std::optional<std::string> address = std::move(script_.front().address);
    script_.pop_front();
    return address;
}

void ScriptedTerminal::waitForInput() {
    // A queued pause counts as input here: the wait returns, and the next readKey takes the pause
    // and yields no key.
    if (script_.empty() && refill_) refill_(shown_.empty() ? Display{} : shown_.back());
    if (script_.empty()) throw ScriptEnd{};
}

}  // namespace thymewise
