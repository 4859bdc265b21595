#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace thymewise {

// How many characters of a text from outside the program a message shows.
inline constexpr std::size_t safeTextLength = 40;

// A text from the environment or the command line as a message may show it: printable ASCII
// as it is, and with keepUtf8 a printable character of UTF-8 too; every other character (a
// control, a mark that turns or hides text, a byte that is not part of a sequence) as one
// "?", so that nothing reaches the terminal as a control; beyond maxLength characters the
// rest is left out and "..." follows.
std::string safeText(std::string_view text, std::size_t maxLength = safeTextLength,
                     bool keepUtf8 = false);

// How many characters a text of UTF-8 has, a byte that is not part of a sequence one.
std::size_t characterCount(std::string_view text);

}  // namespace thymewise
