#include "console/keys/AltKey.h"

#include <optional>
#include <string_view>

namespace thymewise {

namespace {

constexpr std::uint8_t altAlone = 56;

// The main block of a US keyboard, row by row: the characters of its keys, plain and shifted,
// and the scan code Alt gives with the row's first key.
struct KeyRow {
    std::string_view plain;
    std::string_view shifted;
    std::uint8_t firstScanCode;
};

constexpr KeyRow keyRows[] = {
    {"1234567890-=", "!@#$%^&*()_+", 120}, {"qwertyuiop[]", "QWERTYUIOP{}", 16},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 30}, {"\\", "|", 43},
    {"zxcvbnm,./", "ZXCVBNM<>?", 44},      {" ", " ", 57},
};

std::optional<std::uint8_t> altOfCharacter(char32_t code) {
    switch (code) {
        case keycode::backspace: return 14;
        case '\t': return 165;
        case keycode::enter: return 28;
        case keycode::escape: return 1;
        default: break;
    }
    if (code >= 1 && code <= 26) code += 'a' - 1;  // Ctrl with a letter: that letter's key
    if (code >= 128) return std::nullopt;
    for (const KeyRow& row : keyRows) {
        for (std::string_view keys : {row.plain, row.shifted}) {
            auto at = keys.find(static_cast<char>(code));
            if (at != std::string_view::npos)
                return static_cast<std::uint8_t>(row.firstScanCode + at);
        }
    }
    return std::nullopt;
}

std::optional<std::uint8_t> altOfScanCode(std::uint8_t code) {
    if (code >= scan::f1 && code < scan::f1 + 10)
        return static_cast<std::uint8_t>(code + 45);  // Alt-F1 is 104
    switch (code) {
        case scan::f11: return 139;
        case scan::f12: return 140;
        case scan::home:
        case scan::up:
        case scan::pageUp:
        case scan::left:
        case scan::right:
        case scan::end:
        case scan::down:
        case scan::pageDown:
        case scan::insert:
        case scan::del: return static_cast<std::uint8_t>(code + 80);  // Alt-Home is 151
        default: return std::nullopt;
    }
}

}  // namespace

Key altKey(const Key& key) {
    std::optional<std::uint8_t> code;
    if (key.kind == Key::Kind::Char) code = altOfCharacter(key.value);
    if (key.kind == Key::Kind::Scan) code = altOfScanCode(static_cast<std::uint8_t>(key.value));
    return Key::scanCode(code.value_or(altAlone));
}

}  // namespace thymewise
