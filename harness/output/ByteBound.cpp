/*
 * Adds up the fewest bytes that turn one screen shot into another under the model in the header.
 * It walks the later shot in reading order and follows where each write leaves the cursor, so
 * neighbouring changes share one move. The later shot sets the range, so the earlier one must
 * cover it.
 */
#include "harness/output/ByteBound.h"

#include <algorithm>
#include <string>

namespace thymewise::testing {

namespace {

std::size_t digits(int n) { return std::to_string(n).size(); }

constexpr std::size_t showOrHideBytes = 6;  // ESC [ ? 2 5 h or l

}  // namespace

// The 4 are ESC, the bracket, the semicolon and the H: row 5, column 12 takes 4 + 1 + 2 = 7.
std::size_t cupBytes(int row, int column) { return 4 + digits(row) + digits(column); }

ByteBound lowerBound(const ScreenShot& before, const ScreenShot& after) {
    ByteBound bound;
    int cursorRow = before.cursorRow;
    int cursorColumn = before.cursorColumn;
    for (int row = 1; row <= after.rows; ++row) {
        for (int column = 1; column <= after.columns; ++column) {
            const std::string& now = after.cell(row, column);
            bool same = now == before.cell(row, column) &&
                        after.look(row, column) == before.look(row, column);
            if (now.empty() || same) continue;  // "" is a wide glyph's right half
            ++bound.cells;
            bound.text += now.size();
            if (cursorRow != row || cursorColumn != column) {
                std::size_t move = cupBytes(row, column);
                if (cursorRow == row && cursorColumn < column) {
                    // With the cursor at column 10 and the change at 12, two one-byte cells cost 2
                    // bytes where the move costs 7.
                    std::size_t again = 0;
                    for (int c = cursorColumn; c < column; ++c) again += after.cell(row, c).size();
                    move = std::min(move, again);
                }
                bound.moves += move;
            }
            cursorRow = row;
            // After a wide glyph this is its empty right half. A change just behind it still moves
            // for nothing, since writing the empty cell again adds 0 bytes.
            cursorColumn = column + 1;
        }
    }
    if (after.cursorVisible &&
        (after.cursorRow != cursorRow || after.cursorColumn != cursorColumn)) {
        bound.cursor += cupBytes(after.cursorRow, after.cursorColumn);
    }
    if (after.cursorVisible != before.cursorVisible) bound.cursor += showOrHideBytes;
    bound.cursor += static_cast<std::size_t>(std::max(0, after.bells - before.bells));
    return bound;
}

}  // namespace thymewise::testing
