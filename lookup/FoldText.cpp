#include "lookup/FoldText.h"

#include <array>
#include <utility>

namespace thymewise {

namespace {

// U+00C0 to U+00FF, each the letters it folds to; a blank where it is not a letter.
constexpr std::array<std::string_view, 64> latin1 = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
    "D", "N", "O", "O", "O", "O", "O",  " ", "O", "U", "U", "U", "U", "Y", "TH", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  " ", "o", "u", "u", "u", "u", "y", "th", "y",
};

// U+0100 to U+017F: the plain letter of each, "*" for the two-letter ones below.
constexpr std::string_view latinExtendedA =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi**JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo**RrRrRr"
    "SsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
constexpr std::pair<char32_t, std::string_view> twoLetters[] = {
    {0x132, "IJ"}, {0x133, "ij"}, {0x152, "OE"}, {0x153, "oe"}};

// U+FF01 to U+FF5E, full-width forms of ASCII.
constexpr std::string_view printable =
    "!\"#$%&'()*+,-./"
    "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

// U+FB00 to U+FB06.
constexpr std::array<std::string_view, 7> ligatures = {"ff", "fi", "fl", "ffi", "ffl", "st", "st"};

// What a byte that begins no character of UTF-8 is decoded as: kept as it is.
constexpr char32_t notACharacter = 0x110000;

// One character of UTF-8 at the start of text and how many bytes it takes; a byte that begins
// no character is one of its own.
std::pair<char32_t, std::size_t> decode(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0x80       ? 1
                               : lead >> 5 == 6  ? 2
                               : lead >> 4 == 14 ? 3
                               : lead >> 3 == 30 ? 4
                                                 : 0;
    if (length == 0 || length > text.size()) return {notACharacter, 1};
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (byte(i) >> 6 != 2) return {notACharacter, 1};
        code = code << 6 | (byte(i) & 0x3F);
    }
    return {code, length};
}

// What a character folds to; itself (as typed) when it is kept.
std::string_view folded(char32_t code, std::string_view asTyped) {
    if (code < 0x80 || code == notACharacter) return asTyped;
    if (code >= 0x300 && code <= 0x36F) return {};  // a combining mark
    if (code < 0xC0) return " ";                    // Latin-1's punctuation and spaces
    if (code < 0x100) return latin1[code - 0xC0];
    for (const auto& [letter, letters] : twoLetters)
        if (code == letter) return letters;
    if (code < 0x180) return latinExtendedA.substr(code - 0x100, 1);
    if (code == 0x2018 || code == 0x2019 || code == 0x201B || code == 0x2BC) return "'";
    if (code == 0x201C || code == 0x201D) return "\"";
    if (code >= 0x2010 && code <= 0x2015) return "-";
    if (code >= 0x2000 && code <= 0x206F) return " ";  // general punctuation and spaces
    if (code == 0x3000) return " ";
    if (code >= 0xFB00 && code <= 0xFB06) return ligatures[code - 0xFB00];
    if (code >= 0xFF01 && code <= 0xFF5E) return printable.substr(code - 0xFF01, 1);
    return asTyped;
}

}  // namespace

std::string_view FoldedText::typedOf(std::string_view part) const {
    if (part.empty()) return {};
    const auto first = static_cast<std::size_t>(part.data() - text.data());
    const std::size_t last = first + part.size() - 1;
    return typed.substr(from[first], to[last] - from[first]);
}

FoldedText foldText(std::string_view typed) {
    FoldedText result{{}, typed, {}, {}};
    for (std::size_t at = 0; at < typed.size();) {
        const auto [code, length] = decode(typed.substr(at));
        for (char c : folded(code, typed.substr(at, length))) {
            result.text += c;
            result.from.push_back(at);
            result.to.push_back(at + length);
        }
        at += length;
    }
    return result;
}

}  // namespace thymewise
