#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace thymewise {

// A name as the look-up compares it: lower case, blanks collapsed to one, no blank at either
// end, and a heading's closing colon dropped ("HIGH BLOOD PRESSURE:" -> "high blood pressure").
std::string foldName(std::string_view text);

// The runs of letters and digits in a text, in order ("h/blood press" -> h, blood, press).
std::vector<std::string_view> nameWords(std::string_view text);

// A letter or digit of plain ASCII: what names are made of.
bool isNameCharacter(char c);

// The text without blanks at either end.
std::string_view trimBlanks(std::string_view text);

}  // namespace thymewise
