#pragma once

#include "ailments/AilmentTable.h"
#include "herbs/RemedyHerbs.h"

namespace thymewise {

// What a remedy's herbs text names (its herb pages and cautions), as remedyHerbs finds it. The
// tables are constant, so every remedy's is worked out once, all together, when a page first asks:
// a remedy page shown again costs nothing.
const RemedyHerbs& remedyHerbsOf(const AilmentEntry& entry);

}  // namespace thymewise
