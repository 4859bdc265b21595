#pragma once

#include "console/TerminalOwner.h"

namespace thymewise {

// A fault (an unhandled exception, std::terminate) calls giveBackNow, which sets the console
// back as it was found. The owner undoes the guard when it gives the console back.
void guardAgainstCrashes(TerminalOwner& owner, void (*giveBackNow)());

}  // namespace thymewise
