/*
 * Feeds a program keys from a queue and records what it presents. Typing appends at the back,
 * reading takes from the front, and a wait on an empty queue asks the refill for more before it
 * throws.
 */
#include "tests/support/ScriptedTerminal.h"

namespace thymewise {

ScriptedTerminal& ScriptedTerminal::type(Key key) {
    script_.push_back(key);
    return *this;
}

ScriptedTerminal& ScriptedTerminal::type(std::string_view ascii) {
    for (char c : ascii) {
        auto code = static_cast<unsigned char>(c);
        script_.push_back(c == '\n' ? Key::character(keycode::enter) : Key::character(code));
    }
    return *this;
}

ScriptedTerminal& ScriptedTerminal::pause() {
    script_.push_back(std::nullopt);
    return *this;
}

void ScriptedTerminal::present(const Frame& frame) {
    shown_.push_back(frame.display);
    notice_ = frame.notice;
}

std::optional<Key> ScriptedTerminal::readKey() {
    if (script_.empty()) return std::nullopt;
    std::optional<Key> key = script_.front();
    script_.pop_front();
    return key;
}

void ScriptedTerminal::waitForInput() {
    // A queued pause counts as input here: the wait returns, and the next readKey takes the pause
    // and yields no key.
    if (script_.empty() && refill_) refill_(shown_.empty() ? Display{} : shown_.back());
    if (script_.empty()) throw ScriptEnd{};
}

}  // namespace thymewise
