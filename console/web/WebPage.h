#pragma once

#include <optional>
#include <string>

#include "console/web/WebKeyEvents.h"

namespace thymewise::webPage {

// The calls into the page (page.js), which knows nothing of the program's types: rows of
// text, a cursor, keys as the browser names them.

enum class CursorForm { Hidden = 0, Line = 1, Block = 2 };

// Shows 25 rows of UTF-8 text, each ended by a newline, and the cursor at a cell (1-based).
void showRows(const std::string& rows, int cursorRow, int cursorColumn, CursorForm cursor);

// A key pressed and not taken yet, with the names it came with.
struct PressedKey {
    std::string key;
    std::string code;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool altGraph = false;

    WebKeyEvent event() const;  // refers to this key's names
};
std::optional<PressedKey> takeKey();

// Gives the page its thread until a key is pressed, or returns at once if one is waiting.
void waitForKey();

// Gives the page its thread for one turn of its loop, in which it paints, though keys wait.
void giveTurn();
// Milliseconds on the page's steady clock.
double now();

// Flashes the grid for the bells rung (the page counts them), with a tone where it may.
void flash(int bells);
// Says under the grid that the program has ended, and offers to start it again.
void sayEnded();

}  // namespace thymewise::webPage
