#pragma once

#include <cstdint>
#include <optional>

namespace thymewise {

// How a code page 437 code is shown: its Unicode character; the VT100 line-drawing
// character (the letter a terminal's alternate set draws it with), or 0 for none; and a
// printable ASCII character close to the glyph, for terminals that can show neither.
struct Cp437Forms {
    char32_t unicode;
    char lineDrawing;
    char ascii;
};

Cp437Forms cp437Forms(std::uint8_t code);

// The Unicode character that shows a code page 437 code's glyph.
inline char32_t cp437ToUnicode(std::uint8_t code) { return cp437Forms(code).unicode; }

// The code page 437 code for a typed Unicode character, if it has one.
std::optional<std::uint8_t> unicodeToCp437(char32_t codePoint);

// Code page 437 codes of the box characters the screens draw with.
namespace box {
inline constexpr std::uint8_t doubleVertical = 186;
inline constexpr std::uint8_t doubleTopRight = 187;
inline constexpr std::uint8_t doubleBottomRight = 188;
inline constexpr std::uint8_t singleHorizontal = 196;
inline constexpr std::uint8_t doubleBottomLeft = 200;
inline constexpr std::uint8_t doubleTopLeft = 201;
inline constexpr std::uint8_t doubleHorizontal = 205;
}  // namespace box

}  // namespace thymewise
