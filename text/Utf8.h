#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace thymewise {

void appendUtf8(std::string& out, char32_t codePoint);

// The code point that starts bytes, and how many bytes it takes; none while the
// sequence is still incomplete. A malformed sequence decodes as U+FFFD over one byte.
struct Utf8Step {
    char32_t codePoint;
    std::size_t length;
};
std::optional<Utf8Step> decodeUtf8(std::string_view bytes);

}  // namespace thymewise
