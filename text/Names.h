#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/Ascii.h"

namespace thymewise {

// A name as the look-up compares it: lower case, blanks collapsed to one, no blank at either
// end, and a heading's closing colon dropped ("HIGH BLOOD PRESSURE:" -> "high blood pressure").
std::string foldName(std::string_view text);

// The runs of letters and digits in a text, in order ("h/blood press" -> h, blood, press).
std::vector<std::string_view> nameWords(std::string_view text);

// A letter or digit of plain ASCII: what names are made of.
// Inline: the matching of names asks it of every character it compares.
constexpr bool isNameCharacter(char c) {
    return isAsciiLower(c) || isAsciiUpper(c) || isAsciiDigit(c);
}

// The comparisons below are noexcept: in the web page a call to a function that may throw
// goes out through the page's script and back, and a remedy page makes thousands of them.

// True when the text's first words or its last words, without case or blanks, are the name:
// "Comfrey Root" and "Aloe Vera" by their first word, "Golden Seal" as one, "Yellow Dock" by
// its last.
bool namedAtEitherEnd(std::string_view text, std::string_view name) noexcept;

// A blank between words: a space, a tab or a line's end.
constexpr bool isBlank(char c) noexcept { return c == ' ' || c == '\t' || c == '\n'; }

// The text without blanks at either end.
std::string_view trimBlanks(std::string_view text) noexcept;

}  // namespace thymewise
