#include "text/SafeText.h"

#include "text/Utf8.h"

namespace thymewise {

namespace {

// A sequence cut short at the end counts as one byte, like any stray byte.
Utf8Step nextCharacter(std::string_view text) {
    return decodeUtf8(text).value_or(Utf8Step{0xFFFD, 1});
}

// A character beyond ASCII that shows as itself: not a control of the C1 set, nor one that
// is invisible or turns the direction of the text that follows.
bool isPrintableBeyondAscii(char32_t c) {
    if (c < 0xA0 || c == 0xAD) return false;
    if ((c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E)) return false;
    if ((c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB)) return false;
    return c < 0xE000 || c > 0xF8FF;  // nor one of private use
}

}  // namespace

std::string safeText(std::string_view text, std::size_t maxLength, bool keepUtf8) {
    std::string shown;
    for (std::size_t characters = 0; !text.empty(); ++characters) {
        if (characters == maxLength) return shown + "...";
        const char first = text.front();
        const Utf8Step step = nextCharacter(text);
        if (first >= ' ' && first <= '~')
            shown += first;
        else if (keepUtf8 && step.length > 1 && isPrintableBeyondAscii(step.codePoint))
            shown.append(text.substr(0, step.length));
        else
            shown += '?';
        text.remove_prefix(step.length);
    }
    return shown;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) text.remove_prefix(nextCharacter(text).length);
    return count;
}

}  // namespace thymewise
