#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace thymewise {

// How many characters of a text from outside the program a message shows.
inline constexpr std::size_t safeTextLength = 40;

// A text from the environment or the command line as a message may show it: printable ASCII
// as it is, every other character (a UTF-8 sequence, or a byte that is not part of one) as
// one "?", so that nothing reaches the terminal as a control; beyond maxLength characters
// the rest is left out and "..." follows.
std::string safeText(std::string_view text, std::size_t maxLength = safeTextLength);

}  // namespace thymewise
