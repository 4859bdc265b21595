#pragma once

#include <cstdint>
#include <optional>

namespace thymewise {

// The Unicode character that shows a code page 437 code's glyph.
char32_t cp437ToUnicode(std::uint8_t code);

// The code page 437 code for a typed Unicode character, if it has one.
std::optional<std::uint8_t> unicodeToCp437(char32_t codePoint);

// A printable ASCII character close to the glyph, for terminals that cannot show it.
char cp437AsciiStandIn(std::uint8_t code);

}  // namespace thymewise
