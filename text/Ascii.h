#pragma once

namespace thymewise {

// The letters and digits of plain ASCII, whatever the locale: the program's names, keys and
// commands are compared by these, for a char or a char32_t alike.

template <typename Char>
constexpr bool isAsciiUpper(Char c) noexcept {
    return c >= 'A' && c <= 'Z';
}

template <typename Char>
constexpr bool isAsciiLower(Char c) noexcept {
    return c >= 'a' && c <= 'z';
}

template <typename Char>
constexpr bool isAsciiDigit(Char c) noexcept {
    return c >= '0' && c <= '9';
}

// A capital letter of ASCII in small; any other character as it is.
template <typename Char>
constexpr Char asciiLower(Char c) noexcept {
    return isAsciiUpper(c) ? static_cast<Char>(c - 'A' + 'a') : c;
}

}  // namespace thymewise
