#pragma once

#include <cstddef>

#include "harness/pty/VtScreen.h"

namespace thymewise::testing {

using pty::ScreenShot;

// The bytes a screen change needs at least, in a simple model of the terminal: every cell
// whose text or look (colours, attributes) changed is written as its UTF-8 bytes, in reading
// order, and the cursor is moved to it by CUP (ESC [ row ; column H) unless it is there
// already; on the same row, writing the unchanged cells between again is used instead when
// that is shorter. A visible cursor is moved where it ends; showing or hiding it costs its
// six bytes and a bell one.
struct ByteBound {
    std::size_t cells = 0;   // cells whose text or look changed
    std::size_t text = 0;    // their UTF-8 bytes
    std::size_t moves = 0;   // cursor moves between them
    std::size_t cursor = 0;  // the cursor's last move, showing or hiding it, bells
    std::size_t total() const { return text + moves + cursor; }
};

ByteBound lowerBound(const ScreenShot& before, const ScreenShot& after);

// The length of ESC [ row ; column H.
std::size_t cupBytes(int row, int column);

}  // namespace thymewise::testing
