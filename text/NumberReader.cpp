#include "text/NumberReader.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "text/Ascii.h"

namespace thymewise {

namespace {

constexpr int exponentLimit = 99999;  // far beyond any float, small enough to add safely

struct Parts {
    bool negative = false;
    std::string integer;
    std::string fraction;
    int exponent = 0;
};

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}
    bool accept(char c) {
        if (at_ == text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    bool acceptAny(std::string_view set) {
        return std::any_of(set.begin(), set.end(), [this](char c) { return accept(c); });
    }
    std::string digits() {
        std::size_t start = at_;
        while (at_ < text_.size() && isAsciiDigit(text_[at_])) ++at_;
        return std::string(text_.substr(start, at_ - start));
    }
    bool done() const { return at_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

int exponentValue(const std::string& digits, bool negative) {
    int value = 0;
    for (char c : digits) value = std::min(value * 10 + (c - '0'), exponentLimit);
    return negative ? -value : value;
}

// Whether the number's first significant digit lies left of the point (a large value).
bool isLarge(const Parts& parts) {
    std::string all = parts.integer + parts.fraction;
    auto first = static_cast<int>(all.find_first_not_of('0'));
    return static_cast<int>(parts.integer.size()) - first + parts.exponent > 0;
}

// The digits as a whole number and a power of ten, with no decimal point, so that the C
// library reads them the same in every locale; it rounds once, to single precision.
NumberReading convert(const Parts& parts) {
    std::string digits = parts.integer + parts.fraction;
    std::string text = parts.negative ? "-" : "";
    text += digits.empty() ? "0" : digits;
    text += 'e' + std::to_string(parts.exponent - static_cast<int>(parts.fraction.size()));
    errno = 0;
    const float value = std::strtof(text.c_str(), nullptr);
    if (errno == ERANGE && isLarge(parts)) return {NumberStatus::Overflow, 0};
    if (value == 0) return {NumberStatus::Ok, 0};  // too small to hold: reads as nothing
    return {NumberStatus::Ok, value};
}

}  // namespace

NumberReading readNumber(std::string_view typed) {
    std::string text(typed);
    std::erase(text, ' ');
    Scanner scan(text);
    Parts parts;
    parts.negative = scan.accept('-');
    if (!parts.negative) scan.accept('+');
    parts.integer = scan.digits();
    bool point = scan.accept('.');
    if (point) parts.fraction = scan.digits();
    bool hasDigits = !parts.integer.empty() || !parts.fraction.empty();
    if (hasDigits && scan.acceptAny("EeDd")) {
        bool negative = scan.accept('-');
        if (!negative) scan.accept('+');
        parts.exponent = exponentValue(scan.digits(), negative);
    }
    if (!scan.done()) return {NumberStatus::RedoFromStart, 0};
    return convert(parts);
}

}  // namespace thymewise
