#pragma once

#include <cstdint>

namespace thymewise::box {

// Code page 437 codes of the box characters the screens draw with.
inline constexpr std::uint8_t doubleVertical = 186;
inline constexpr std::uint8_t doubleTopRight = 187;
inline constexpr std::uint8_t doubleBottomRight = 188;
inline constexpr std::uint8_t singleHorizontal = 196;
inline constexpr std::uint8_t doubleBottomLeft = 200;
inline constexpr std::uint8_t doubleTopLeft = 201;
inline constexpr std::uint8_t doubleHorizontal = 205;

}  // namespace thymewise::box
