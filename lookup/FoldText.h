#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace thymewise {

// A query with its letters beyond ASCII folded to plain ones, and where each of its bytes came
// from in the text as typed, so that a part of it can be shown as the user typed it.
struct FoldedText {
    std::string text;
    std::string_view typed;
    // For each byte of text, where the character it came from begins and ends in typed.
    std::vector<std::size_t> from, to;

    // A part of text (a view into it) as it was typed.
    std::string_view typedOf(std::string_view part) const;
};

// Folds a text of UTF-8: accented letters to their plain ones ("échinacea", "ñ", "ß" to
// "ss"), full-width forms to ASCII ("Ｈｅａｄ"), ligatures to their letters ("œ", "ﬂ"),
// combining marks away, curly quotes and dashes to "'", "\"" and "-", other punctuation and
// spaces to a blank. Any other character is kept as it is, and the look-up takes it for a
// letter: a query of letters is never one of punctuation alone.
FoldedText foldText(std::string_view typed);

}  // namespace thymewise
