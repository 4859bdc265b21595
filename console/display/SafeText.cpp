#include "console/display/SafeText.h"

#include "console/display/Utf8.h"

namespace thymewise {

std::string safeText(std::string_view text, std::size_t maxLength) {
    std::string shown;
    for (std::size_t characters = 0; !text.empty(); ++characters) {
        if (characters == maxLength) return shown + "...";
        const char first = text.front();
        // A sequence cut short at the end counts as one byte, like any stray byte.
        const std::size_t length = decodeUtf8(text).value_or(Utf8Step{0, 1}).length;
        shown += first >= ' ' && first <= '~' ? first : '?';
        text.remove_prefix(length);
    }
    return shown;
}

}  // namespace thymewise
