#pragma once

#include <cstdint>
#include <string>

namespace thymewise {

// PC keyboard scan codes, as keys without a character code report them.
namespace scan {
inline constexpr std::uint8_t ctrlAt = 3;
inline constexpr std::uint8_t f1 = 59;  // F1-F10 are 59-68
inline constexpr std::uint8_t home = 71;
inline constexpr std::uint8_t up = 72;
inline constexpr std::uint8_t pageUp = 73;
inline constexpr std::uint8_t left = 75;
inline constexpr std::uint8_t right = 77;
inline constexpr std::uint8_t end = 79;
inline constexpr std::uint8_t down = 80;
inline constexpr std::uint8_t pageDown = 81;
inline constexpr std::uint8_t insert = 82;
inline constexpr std::uint8_t del = 83;
inline constexpr std::uint8_t f11 = 133;
inline constexpr std::uint8_t f12 = 134;
}  // namespace scan

namespace keycode {
inline constexpr char32_t ctrlC = 3;
inline constexpr char32_t backspace = 8;
inline constexpr char32_t lineFeed = 10;
inline constexpr char32_t enter = 13;
inline constexpr char32_t escape = 27;
}  // namespace keycode

// One key press. Char carries a code page 437 code (1-255); Scan a PC scan code;
// Foreign a typed Unicode character that code page 437 has no glyph for.
struct Key {
    enum class Kind : std::uint8_t { Char, Scan, Foreign, Break };

    Kind kind = Kind::Char;
    char32_t value = 0;

    static Key character(char32_t code) { return {Kind::Char, code}; }
    static Key scanCode(std::uint8_t code) { return {Kind::Scan, code}; }
    static Key foreign(char32_t codePoint) { return {Kind::Foreign, codePoint}; }
    static Key ctrlBreak() { return {Kind::Break, 0}; }

    bool isChar(char32_t code) const { return kind == Kind::Char && value == code; }
    bool isScan(std::uint8_t code) const { return kind == Kind::Scan && value == code; }
    friend bool operator==(const Key&, const Key&) = default;
};

// The key as the console's key poll gives it: one character, or code 0 and the scan
// code; a foreign character as its UTF-8 text; empty for Ctrl-Break, which is dropped.
std::string keyText(const Key& key);

}  // namespace thymewise
