#pragma once

#include "console/Console.h"
#include "herbs/HerbTable.h"

namespace thymewise {

// The framed page of one herb: its title and note; returns after a key.
void showHerbPage(Console& console, const HerbEntry& entry);

}  // namespace thymewise
