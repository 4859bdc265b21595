#include "text/Utf8.h"

namespace thymewise {

namespace {
constexpr char32_t replacement = 0xFFFD;

std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}
}  // namespace

void appendUtf8(std::string& out, char32_t cp) {
    auto add = [&out](char32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (cp < 0x80) {
        add(cp);
    } else if (cp < 0x800) {
        add(0xC0 | (cp >> 6));
        add(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        add(0xE0 | (cp >> 12));
        add(0x80 | ((cp >> 6) & 0x3F));
        add(0x80 | (cp & 0x3F));
    } else {
        add(0xF0 | (cp >> 18));
        add(0x80 | ((cp >> 12) & 0x3F));
        add(0x80 | ((cp >> 6) & 0x3F));
        add(0x80 | (cp & 0x3F));
    }
}

std::optional<Utf8Step> decodeUtf8(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = sequenceLength(lead);
    if (length == 0) return Utf8Step{replacement, 1};
    if (length == 1) return Utf8Step{lead, 1};
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size()) return std::nullopt;
        auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) return Utf8Step{replacement, 1};
        cp = (cp << 6) | (next & 0x3F);
    }
    bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    bool invalid = overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
    if (invalid) return Utf8Step{replacement, 1};
    return Utf8Step{cp, length};
}

}  // namespace thymewise
