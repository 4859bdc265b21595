#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/ScreenControls.h"
#include "console/web/WebKeyEvents.h"

namespace thymewise::webPage {

// The calls into the page (page.js), which knows nothing of the program's types: rows of
// text, a cursor, keys as the browser names them; and the keys a screen offers, which the
// page gives back untouched when they are tapped, as numbers it does not read.

enum class CursorForm { Hidden = 0, Line = 1, Block = 2 };

// Shows 25 rows of UTF-8 text, each ended by a newline, and the cursor at a cell (1-based);
// with the controls given since the last call, if any were.
void showRows(const std::string& rows, int cursorRow, int cursorColumn, CursorForm cursor,
              bool newControls);

// What a screen offers beside its rows, given to the page piece by piece, texts in UTF-8,
// before the rows they go with.
void beginControls();
void offerKey(const KeyOffer& offer);
void askFor(const std::string& prompt, const std::string& typed, int row, int column);
void addAddress(std::string_view part);
void addNote(std::string_view note);

// A key pressed and not taken yet, with the names it came with; or one the screen offered,
// as it was offered.
struct PressedKey {
    std::string key;
    std::string code;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool altGraph = false;
    std::optional<Key> offered;

    WebKeyEvent event() const;  // refers to this key's names
};
// None when no key is pending, or when an address opened waits before them (addressWaits).
std::optional<PressedKey> takeKey(bool& addressWaits);

// An address the user opened on the page and the program has not taken yet (the URL's
// fragment, without its #), if any.
std::optional<std::string> takeAddress();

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
