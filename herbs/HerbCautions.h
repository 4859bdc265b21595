#pragma once

#include <array>
#include <span>
#include <string_view>

namespace thymewise {

// A herb that the remedies name and that is now held unsafe, or unsafe for some, with the
// caution a reader should meet wherever a remedy names it.
struct HerbCaution {
    std::array<std::string_view, 3> spellings;  // as the ailment table writes it; unused ones empty
    std::string_view text;                      // one sentence, beginning "Caution: "
};

extern const std::span<const HerbCaution> herbCautions;

}  // namespace thymewise
