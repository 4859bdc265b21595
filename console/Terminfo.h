#pragma once

#include <optional>
#include <string>

#include "console/TerminalChoice.h"

namespace thymewise {

// The description to draw with: TERM's own, or the closest this machine has (see
// chooseTerminal). Throws StartupError when there is none that can move the cursor.
TerminalChoice checkTerminalType();

// A string capability of the current terminal, if it has one.
std::optional<std::string> terminfoString(const char* capability);

}  // namespace thymewise
