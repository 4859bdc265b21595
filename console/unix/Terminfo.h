#pragma once

#include <optional>
#include <string>

#include "console/unix/CursorColour.h"
#include "console/unix/TerminalChoice.h"

namespace thymewise {

// The description to draw with: TERM's own, or the closest this machine has (see
// chooseTerminal). Throws StartupError when there is none that can move the cursor.
TerminalChoice checkTerminalType();

// A string capability of the current terminal, if it has one.
std::optional<std::string> terminfoString(const char* capability);

// A boolean capability of the current terminal.
bool terminfoFlag(const char* capability);

// The marks the terminal takes around an update to show it whole (the Sync extension:
// 1 begins, 2 ends), or empty ones when it has none.
struct SyncMarks {
    std::string begin;
    std::string end;
};
SyncMarks syncMarks();

// How the current terminal's cursor is given its colour and the terminal's own back: as its
// description says (Cs and Cr), else as its family is known to take.
CursorColour cursorColour();

}  // namespace thymewise
