#pragma once

#include <array>
#include <span>
#include <string_view>

namespace thymewise {

// A herb that the remedies or the herb pages name and that is now held unsafe, or unsafe for
// some, with the caution a reader should meet wherever a remedy names it, and on the herb's
// own page when it has one. A caution is shown whole, one to a row: it is one sentence,
// beginning "Caution: " and the herb's name (or "products sold as" and the name), of at most
// 72 characters, the width of a remedy page's caution row. README and the manual page list
// the herbs by those names.
struct HerbCaution {
    std::array<std::string_view, 3>
        spellings;  // every way the ailment table writes it, or the herb page's name; unused empty
    std::string_view text;
};

extern const std::span<const HerbCaution> herbCautions;

}  // namespace thymewise
