#pragma once

#include <string>

#include "console/TerminalOwner.h"

namespace thymewise {

// The modes the terminal is in now, set again when the owner gives it back.
void rememberModes(TerminalOwner& owner);

// A fault (a fatal signal, std::terminate) writes undoBytes to outputFd, which end full-screen
// mode, and sets the remembered modes: async-signal-safe, as the handler must be. The owner
// undoes the guard when it gives the terminal back.
void guardAgainstCrashes(TerminalOwner& owner, const std::string& undoBytes, int outputFd);

// Whether answers the terminal was asked for may still come, to be thrown away with whatever
// else is unread should a fault end the program.
void crashFlushesInput(bool flush);

}  // namespace thymewise
