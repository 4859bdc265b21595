#include "console/KeyDecoder.h"

#include <array>
#include <charconv>

#include "console/AltKey.h"
#include "console/Cp437.h"
#include "console/Utf8.h"

namespace thymewise {

namespace {

using Found = KeyDecoder::Found;
using Step = KeyDecoder::Step;

constexpr char esc = '\x1b';
constexpr std::size_t longestSequence = 64;  // longer runs of parameters are garbage

Step key(std::size_t length, Key k) { return {Found::Key, length, k}; }
Step nothing(std::size_t length) { return {Found::Nothing, length, {}}; }
constexpr Step incomplete{Found::Incomplete, 0, {}};

std::optional<Key> cursorKey(char final) {
    switch (final) {
        case 'A': return Key::scanCode(scan::up);
        case 'B': return Key::scanCode(scan::down);
        case 'C': return Key::scanCode(scan::right);
        case 'D': return Key::scanCode(scan::left);
        case 'H': return Key::scanCode(scan::home);
        case 'F': return Key::scanCode(scan::end);
        case 'P':
        case 'Q':
        case 'R':
        case 'S': return Key::scanCode(static_cast<std::uint8_t>(scan::f1 + (final - 'P')));
        case 'Z': return Key::scanCode(15);  // Shift-Tab
        default: return std::nullopt;
    }
}

// The keys of "ESC [ n ~", by n.
std::optional<Key> tildeKey(int n) {
    switch (n) {
        case 1:
        case 7: return Key::scanCode(scan::home);
        case 2: return Key::scanCode(scan::insert);
        case 3: return Key::scanCode(scan::del);
        case 4:
        case 8: return Key::scanCode(scan::end);
        case 5: return Key::scanCode(scan::pageUp);
        case 6: return Key::scanCode(scan::pageDown);
        case 23: return Key::scanCode(scan::f11);
        case 24: return Key::scanCode(scan::f12);
        default: break;
    }
    if (n >= 11 && n <= 15) return Key::scanCode(static_cast<std::uint8_t>(scan::f1 + n - 11));
    if (n >= 17 && n <= 21) return Key::scanCode(static_cast<std::uint8_t>(scan::f1 + 5 + n - 17));
    return std::nullopt;
}

// ESC [ params intermediates final; anything it does not know is dropped whole.
Step scanCsi(std::string_view bytes) {
    if (bytes.size() > 2 && bytes[2] == '[') {  // the Linux console's F1-F5: ESC [ [ A-E
        if (bytes.size() < 4) return incomplete;
        char f = bytes[3];
        if (f >= 'A' && f <= 'E')
            return key(4, Key::scanCode(static_cast<std::uint8_t>(scan::f1 + f - 'A')));
        return nothing(4);
    }
    if (bytes.size() > 2 && bytes[2] == 'M') {  // an X10 mouse report carries three raw bytes
        return bytes.size() < 6 ? incomplete : nothing(6);
    }
    std::size_t i = 2;
    while (i < bytes.size() && i < longestSequence) {
        auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x40 && b <= 0x7E) break;
        if (b < 0x20 || b > 0x3F) return nothing(i);  // not a sequence after all
        ++i;
    }
    if (i >= longestSequence) return nothing(i);
    if (i >= bytes.size()) return incomplete;
    char final = bytes[i];
    std::string_view params = bytes.substr(2, i - 2);
    std::optional<Key> k;
    if (final == '~') {
        int n = 0;
        std::from_chars(params.data(), params.data() + params.size(), n);
        k = tildeKey(n);
    } else if (params.empty() || params.front() != '<') {
        k = cursorKey(final);
    }
    return k ? key(i + 1, *k) : nothing(i + 1);
}

bool isParameter(char b) { return b >= 0x30 && b <= 0x3F; }
bool isFinal(char b) { return b >= 0x40 && b <= 0x7E; }

// ESC O, a modifier perhaps (ESC O 2 P is Shift-F1), and a final byte.
Step scanSs3(std::string_view bytes) {
    std::size_t i = 2;
    while (i < bytes.size() && i < longestSequence && isParameter(bytes[i])) ++i;
    if (i >= longestSequence) return nothing(i);
    if (i >= bytes.size()) return incomplete;
    char f = bytes[i];
    if (!isFinal(f)) return nothing(i);  // not a sequence after all
    if (auto k = cursorKey(f)) return key(i + 1, *k);
    // The numeric keypad in application mode.
    if (f == 'M') return key(i + 1, Key::character(keycode::enter));
    constexpr std::string_view keypad = "*+,-./0123456789";
    if (f >= 'j' && f <= 'y')
        return key(i + 1, Key::character(static_cast<char32_t>(keypad[f - 'j'])));
    return nothing(i + 1);
}

// ESC ] (OSC), ESC P (DCS), ESC _ (APC), ESC ^ (PM) and ESC X (SOS) open a control string.
bool opensString(char b) { return b == ']' || b == 'P' || b == '_' || b == '^' || b == 'X'; }

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

void KeyDecoder::addSequence(std::string sequence, Key k) {
    if (sequence.size() > 1 && sequence.front() == esc)
        sequences_.push_back({std::move(sequence), k});
}

void KeyDecoder::feed(std::string_view bytes) {
    buffer_.append(bytes);
    flushing_ = false;
}

std::optional<Key> KeyDecoder::next() {
    for (;;) {
        if (inString_ && !skipString()) return std::nullopt;
        if (buffer_.empty()) break;
        Step step = scan(buffer_);
        if (step.found == Found::Incomplete) {
            if (!flushing_) return std::nullopt;
            step = nothing(buffer_.size());  // nothing more came: the fragment is dropped
        }
        buffer_.erase(0, step.length);
        inString_ = step.found == Found::String;
        if (step.found == Found::Key) return step.key;
    }
    flushing_ = false;
    return std::nullopt;
}

// Drops what has come of a control string; true once it has ended. BEL or ESC \ ends it, and
// so does any other Escape, which starts what comes next; so does the wait running out.
bool KeyDecoder::skipString() {
    std::size_t end = buffer_.find_first_of("\a\x1b");
    // A last Escape may be the first half of ESC \.
    bool ended = end != std::string::npos && (buffer_[end] == '\a' || end + 1 < buffer_.size());
    if (!ended) {
        buffer_.erase(0, end);
        if (!flushing_) return false;
        buffer_.clear();
    } else if (buffer_[end] == '\a') {
        buffer_.erase(0, end + 1);
    } else {
        buffer_.erase(0, buffer_[end + 1] == '\\' ? end + 2 : end);
    }
    inString_ = false;
    return true;
}

Step KeyDecoder::scan(std::string_view bytes, bool altAllowed) const {
    if (bytes.front() != esc) return scanText(bytes);
    if (auto known = scanKnownSequence(bytes)) return *known;
    return scanEscape(bytes, altAllowed);
}

std::optional<Step> KeyDecoder::scanKnownSequence(std::string_view bytes) const {
    bool prefix = false;
    for (const Sequence& s : sequences_) {
        if (startsWith(bytes, s.bytes)) return key(s.bytes.size(), s.key);
        prefix = prefix || startsWith(s.bytes, bytes);
    }
    if (prefix && !flushing_) return incomplete;
    return std::nullopt;
}

Step KeyDecoder::scanEscape(std::string_view bytes, bool altAllowed) const {
    // Nothing more came: Escape alone is the key.
    if (bytes.size() < 2) return flushing_ ? key(1, Key::character(keycode::escape)) : incomplete;
    if (bytes[1] == '[') return scanCsi(bytes);
    if (bytes[1] == 'O') return scanSs3(bytes);
    if (opensString(bytes[1])) return {Found::String, 2, {}};
    return altAllowed ? scanAlt(bytes) : key(1, Key::character(keycode::escape));
}

// Escape and a key that came with it: terminals send Alt with a key that way, in one write.
Step KeyDecoder::scanAlt(std::string_view bytes) const {
    Step held = scan(bytes.substr(1), false);
    switch (held.found) {
        case Found::Key: return key(1 + held.length, altKey(held.key));
        case Found::Nothing: return nothing(1 + held.length);
        case Found::String: return nothing(1);  // the string is dropped next
        case Found::Incomplete: break;
    }
    return incomplete;
}

Step KeyDecoder::scanText(std::string_view bytes) const {
    auto b = static_cast<unsigned char>(bytes.front());
    if (b == 0) return key(1, Key::scanCode(scan::ctrlAt));
    if (b == 0x7F) return key(1, Key::character(keycode::backspace));
    if (b < 0x80) return key(1, Key::character(b));
    char32_t cp = b;
    std::size_t length = 1;
    if (encoding_ == Encoding::Utf8) {
        auto step = decodeUtf8(bytes);
        if (!step) return incomplete;
        cp = step->codePoint;
        length = step->length;
    }
    if (cp >= 0x80 && cp < 0xA0) return nothing(length);  // C1 controls
    if (auto code = unicodeToCp437(cp)) return key(length, Key::character(*code));
    return key(length, Key::foreign(cp));
}

}  // namespace thymewise
