#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ailments/AilmentTable.h"
#include "console/Console.h"

namespace thymewise {

// The framed page of herbs that might help with one ailment; returns after a key.
void showRemedyPage(Console& console, const AilmentEntry& entry);

// The cautions set in at most maxLines lines of width characters: each begins a line, or
// follows the one before on its last line, two blanks after it, when it fits there whole.
// When that takes too many lines they run on as one paragraph; lines beyond maxLines are left out.
std::vector<std::string> cautionLines(std::span<const std::string_view> cautions, std::size_t width,
                                      std::size_t maxLines);

}  // namespace thymewise
