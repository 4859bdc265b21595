#pragma once

#include <span>
#include <vector>

#include "kit/Finder.h"
#include "lookup/MatchNames.h"
#include "lookup/Ranking.h"

namespace thymewise::matching {

// Up to three entries whose names have, or nearly have, the most of the part's words, nearest
// first: those that share a word with it, or are near it in every word, allowing any slip of
// the typing a message may suggest; never one that shares only letters with it, nor one with a
// word of opposite meaning ("hard stools" is not offered loose stools).
std::vector<int> nearestLabels(const PartWords& part, std::span<const NamedEntry> entries,
                               const std::vector<Name>& names);

}  // namespace thymewise::matching
