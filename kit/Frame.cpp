/*
 * Draws box characters through the console, placing cells by row and column counted from 1.
 * Corners and edges of the frame go down one cell at a time.
 */
#include "kit/Frame.h"

#include <string>

#include "console/display/Cp437.h"

namespace thymewise {

namespace {

constexpr int frameBottom = 22;
constexpr int frameRight = 80;

void putBox(Console& console, int row, int column, std::uint8_t code) {
    console.locate(row, column);
    // Codes such as 186 may turn negative in a signed char, but the byte stays the same.
    console.printLine(std::string(1, static_cast<char>(code)));
}

}  // namespace

void drawFrame(Console& console) {
    console.clearScreen();
    for (int row = 2; row <= frameBottom; ++row) {
        putBox(console, row, 1, box::doubleVertical);
        putBox(console, row, frameRight, box::doubleVertical);
    }
    // The bottom corners replace the verticals of the last row.
    putBox(console, 1, 1, box::doubleTopLeft);
    putBox(console, 1, frameRight, box::doubleTopRight);
    putBox(console, frameBottom, 1, box::doubleBottomLeft);
    putBox(console, frameBottom, frameRight, box::doubleBottomRight);
    // Runs over columns 2 to 79, so the corners at 1 and 80 are not overwritten.
    for (int column = 2; column < frameRight; ++column) {
        putBox(console, 1, column, box::doubleHorizontal);
        putBox(console, frameBottom, column, box::doubleHorizontal);
    }
}

void drawRule(Console& console, int row, int column, std::uint8_t code, int count) {
    // Located once: each print must leave the cursor after its character. A count of 0 prints
    // nothing.
    console.locate(row, column);
    const std::string character(1, static_cast<char>(code));
    for (int i = 0; i < count; ++i) console.printText(character);
}

}  // namespace thymewise
