#pragma once

#include "ailments/AilmentTable.h"
#include "console/Console.h"

namespace thymewise {

// The framed page of herbs that might help with one ailment; returns after a key.
void showRemedyPage(Console& console, const AilmentEntry& entry);

}  // namespace thymewise
