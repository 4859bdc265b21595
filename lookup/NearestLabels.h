#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "kit/Finder.h"
#include "lookup/MatchNames.h"

namespace thymewise::matching {

// Up to three labels of the entries whose names have, or nearly have, the most of the part's
// words, nearest first; a name that shares no word with it, only letters, is never one, and
// with byLetters false neither is one near it only in letters: what has no entry is not
// offered one that is only spelt alike ("oregano", "Oregon Grape").
std::vector<std::string_view> nearestLabels(const Part& part, std::span<const NamedEntry> entries,
                                            const std::vector<Name>& names, bool byLetters);

}  // namespace thymewise::matching
