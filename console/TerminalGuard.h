#pragma once

namespace thymewise {

// What the process needs to give the terminal back from anywhere, even from a fatal
// signal: the modes it was found in and the bytes that undo full-screen mode.
void rememberFoundModes();  // before the terminal is taken over
void armTerminalGuard();    // once it has been
void disarmTerminalGuard();

// Async-signal-safe: writes the saved bytes and sets the saved modes, once.
void restoreTerminalNow();

}  // namespace thymewise
