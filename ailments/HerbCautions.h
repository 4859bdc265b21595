#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace thymewise {

// A herb that the remedies name and that is now held unsafe, or unsafe for some, with the
// caution a reader should meet wherever a remedy names it.
struct HerbCaution {
    std::array<std::string_view, 3> spellings;  // as the ailment table writes it; unused ones empty
    std::string_view text;                      // one sentence, beginning "Caution: "
};

extern const std::span<const HerbCaution> herbCautions;

// The cautions of the herbs that a remedy's herbs text names, in the order it first names
// them, each once. A spelling counts only as whole words, in any case: "Comfrey" in
// "Comfrey Root", not "Kelp" in "Kelpie".
std::vector<std::string_view> cautionsNamedIn(std::string_view herbsText);

// The cautions set in at most maxLines lines of width characters: each begins a line, or
// follows the one before on its last line, two blanks after it, when it fits there whole.
// When that takes too many lines they run on as one paragraph; lines beyond maxLines are left out.
std::vector<std::string> cautionLines(std::span<const std::string_view> cautions, std::size_t width,
                                      std::size_t maxLines);

}  // namespace thymewise
