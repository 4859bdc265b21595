#pragma once

#include <optional>
#include <string>

namespace thymewise {

// Throws StartupError unless TERM names a terminal that terminfo knows and that can
// move the cursor.
void checkTerminalType();

// A string capability of the current terminal, if it has one.
std::optional<std::string> terminfoString(const char* capability);

}  // namespace thymewise
