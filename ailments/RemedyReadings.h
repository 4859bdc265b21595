#pragma once

#include "ailments/AilmentTable.h"
#include "herbs/RemedyReading.h"

namespace thymewise {

// The reading of a remedy's herbs text (its herb pages and cautions), as readRemedy makes it,
// from the table of every remedy's: the tables are constant, so all are read once, together,
// when a page first asks, and a remedy page shown again costs nothing.
const RemedyReading& remedyReadingOf(const AilmentEntry& remedy);

}  // namespace thymewise
