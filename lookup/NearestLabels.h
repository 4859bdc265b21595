#pragma once

#include <span>
#include <vector>

#include "kit/Finder.h"
#include "lookup/MatchNames.h"
#include "lookup/Ranking.h"

namespace thymewise::matching {

// Up to three entries whose names are near the part, nearest first: near in meaning or in
// spelling by the rules a guess follows (compareWords: the same word, another form, one of one
// meaning, its start, a slip or a sound-alike), a word that names something in common, or
// every word of the name ("hurts" is near Pain); never a name that shares with it only where,
// what is felt, how or which kind ("hair loss" is not near weight loss, nor "skin rash" yellow
// skin), nor one with a word of opposite meaning ("hard stools" is not offered loose stools).
std::vector<int> nearestLabels(const PartWords& part, std::span<const NamedEntry> entries,
                               const std::vector<Name>& names);

}  // namespace thymewise::matching
