#include "console/KeyDecoder.h"

#include <array>
#include <charconv>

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

Step scanSs3(std::string_view bytes) {
    if (bytes.size() < 3) return incomplete;
    char f = bytes[2];
    if (auto k = cursorKey(f)) return key(3, *k);
    // The numeric keypad in application mode.
    if (f == 'M') return key(3, Key::character(keycode::enter));
    constexpr std::string_view keypad = "*+,-./0123456789";
    if (f >= 'j' && f <= 'y') return key(3, Key::character(static_cast<char32_t>(keypad[f - 'j'])));
    return nothing(3);
}

Step scanEscape(std::string_view bytes) {
    if (bytes.size() < 2) return incomplete;
    if (bytes[1] == '[') return scanCsi(bytes);
    if (bytes[1] == 'O') return scanSs3(bytes);
    // Anything else after it is a key of its own: Escape typed ahead of it, as often as
    // Alt with it, and Alt has no use here.
    return key(1, Key::character(keycode::escape));
}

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
    while (!buffer_.empty()) {
        Step step = scan(buffer_);
        if (step.found == Found::Incomplete) {
            if (!flushing_) return std::nullopt;
            // Nothing more came: a lone Escape is the key, any other fragment is dropped.
            step = buffer_ == "\x1b" ? key(1, Key::character(keycode::escape))
                                     : nothing(buffer_.size());
        }
        buffer_.erase(0, step.length);
        if (step.found == Found::Key) return step.key;
    }
    flushing_ = false;
    return std::nullopt;
}

Step KeyDecoder::scan(std::string_view bytes) const {
    if (bytes.front() != esc) return scanText(bytes);
    if (auto known = scanKnownSequence(bytes)) return *known;
    return scanEscape(bytes);
}

std::optional<Step> KeyDecoder::scanKnownSequence(std::string_view bytes) const {
    bool prefix = false;
    for (const Sequence& s : sequences_) {
        if (startsWith(bytes, s.bytes)) return key(s.bytes.size(), s.key);
        prefix = prefix || startsWith(s.bytes, bytes);
    }
    if (prefix) return incomplete;
    return std::nullopt;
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
