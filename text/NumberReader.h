#pragma once

#include <string_view>

namespace thymewise {

enum class NumberStatus { Ok, RedoFromStart, Overflow };

struct NumberReading {
    NumberStatus status;
    float value;  // 0 unless status is Ok
};

// Reads a typed decimal number: sign, digits, point, and an exponent after E or D.
// Blanks anywhere are ignored and a blank line reads 0; the value is rounded to
// single precision once, from the text itself.
NumberReading readNumber(std::string_view typed);

}  // namespace thymewise
