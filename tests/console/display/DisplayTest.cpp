#include <gtest/gtest.h>

#include <string>

#include "console/display/Display.h"

namespace thymewise {
namespace {

std::string repeat(char c, int count) { return std::string(static_cast<std::size_t>(count), c); }

TEST(Display, CharacterPastTheEndWrapsToTheNextRowFirst) {
    Display display;
    display.locate(5, 79);
    display.write("abc");
    EXPECT_EQ(display.rowText(5), repeat(' ', 78) + "ab");
    EXPECT_EQ(display.rowText(6), "c");
    EXPECT_EQ(display.cursorRow(), 6);
    EXPECT_EQ(display.cursorColumn(), 2);
}

TEST(Display, CursorStandsPastTheEndAfterColumn80) {
    Display display;
    display.locate(3, 1);
    display.write(repeat('x', 80));
    EXPECT_EQ(display.cursorRow(), 3);
    EXPECT_EQ(display.cursorColumn(), 81);
    display.newline();  // moves one row, not two
    EXPECT_EQ(display.cursorRow(), 4);
    EXPECT_EQ(display.cursorColumn(), 1);
}

TEST(Display, EightyCharactersFromRow23ScrollNothing) {
    Display display;
    display.locate(1, 1);
    display.write("top");
    display.locate(23, 1);
    display.write(repeat('y', 80));
    EXPECT_EQ(display.rowText(1), "top");
    EXPECT_EQ(display.rowText(23), repeat('y', 80));
    EXPECT_EQ(display.rowText(24), "");
}

TEST(Display, NewlineOnRow24ScrollsRows1To24AndLeavesRow25) {
    Display display;
    for (int row = 1; row <= Display::rows; ++row) {
        display.locate(row, 1);
        display.write("row " + std::to_string(row));
    }
    display.locate(24, 10);
    display.newline();
    EXPECT_EQ(display.rowText(1), "row 2");
    EXPECT_EQ(display.rowText(23), "row 24");
    EXPECT_EQ(display.rowText(24), "");
    EXPECT_EQ(display.rowText(25), "row 25");
    EXPECT_EQ(display.cursorRow(), 24);
    EXPECT_EQ(display.cursorColumn(), 1);
}

TEST(Display, WrapFromTheEndOfRow24Scrolls) {
    Display display;
    display.locate(24, 80);
    display.write("ab");
    EXPECT_EQ(display.rowText(23), repeat(' ', 79) + "a");
    EXPECT_EQ(display.rowText(24), "b");
}

TEST(Display, ClearBlanksEveryRowAndHomesTheCursor) {
    Display display;
    display.locate(25, 1);
    display.write("bottom");
    display.clear();
    for (int row = 1; row <= Display::rows; ++row) EXPECT_EQ(display.rowText(row), "");
    EXPECT_EQ(display.cursorRow(), 1);
    EXPECT_EQ(display.cursorColumn(), 1);
}

TEST(Display, KeepsEveryCodeFrom32To255) {
    Display display;
    for (int code = 32; code < 256; ++code) display.put(static_cast<std::uint8_t>(code));
    for (int code = 32; code < 256; ++code) {
        int offset = code - 32;
        EXPECT_EQ(display.cell(offset / 80 + 1, offset % 80 + 1), code);
    }
}

}  // namespace
}  // namespace thymewise
