#pragma once

#include <cstdint>

namespace thymewise {

// PC keyboard scan codes, as keys without a character code report them.
namespace scan {
inline constexpr std::uint8_t ctrlAt = 3;
inline constexpr std::uint8_t backTab = 15;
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
inline constexpr char32_t tab = 9;
inline constexpr char32_t lineFeed = 10;
inline constexpr char32_t enter = 13;
inline constexpr char32_t escape = 27;
inline constexpr char32_t ctrlZ = 26;
}  // namespace keycode

// One key press. Char carries a code page 437 code (1-255); Scan a PC scan code;
// Foreign a typed Unicode character that code page 437 has no glyph for; Break is
// Ctrl-Break, which only the Windows console delivers.
struct Key {
    enum class Kind : std::uint8_t { Char, Scan, Foreign, Break };

    Kind kind = Kind::Char;
    char32_t value = 0;

    static constexpr Key character(char32_t code) { return {Kind::Char, code}; }
    static constexpr Key scanCode(std::uint8_t code) { return {Kind::Scan, code}; }
    static constexpr Key foreign(char32_t codePoint) { return {Kind::Foreign, codePoint}; }
    static constexpr Key ctrlBreak() { return {Kind::Break, 0}; }

    constexpr bool isChar(char32_t code) const { return kind == Kind::Char && value == code; }
    constexpr bool isScan(std::uint8_t code) const { return kind == Kind::Scan && value == code; }
    friend constexpr bool operator==(const Key&, const Key&) = default;
};

// The keys the program names.
namespace keys {
inline constexpr Key enter = Key::character(keycode::enter);
inline constexpr Key escape = Key::character(keycode::escape);
inline constexpr Key backspace = Key::character(keycode::backspace);
inline constexpr Key ctrlC = Key::character(keycode::ctrlC);
inline constexpr Key ctrlBreak = Key::ctrlBreak();
inline constexpr Key up = Key::scanCode(scan::up);
inline constexpr Key down = Key::scanCode(scan::down);
inline constexpr Key left = Key::scanCode(scan::left);
inline constexpr Key right = Key::scanCode(scan::right);
inline constexpr Key home = Key::scanCode(scan::home);
inline constexpr Key end = Key::scanCode(scan::end);
inline constexpr Key pageUp = Key::scanCode(scan::pageUp);
inline constexpr Key pageDown = Key::scanCode(scan::pageDown);
inline constexpr Key insert = Key::scanCode(scan::insert);
inline constexpr Key del = Key::scanCode(scan::del);
inline constexpr Key f1 = Key::scanCode(scan::f1);
inline constexpr Key f12 = Key::scanCode(scan::f12);
}  // namespace keys

}  // namespace thymewise
