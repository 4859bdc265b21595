#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace thymewise {

// The 25 x 80 text display as the program sees it: code page 437 cells and a cursor.
// It knows nothing of terminals; a backend shows it.
class Display {
public:
    static constexpr int rows = 25;
    static constexpr int columns = 80;
    static constexpr int textRows = 24;  // rows 1-24 scroll; row 25 is only cleared

    Display();

    void clear();
    // Column 81 stands past the end of the row, where the next character wraps.
    void locate(int row, int column);
    void put(std::uint8_t code);  // writes at the cursor, wrapping first when past the row's end
    void newline();
    void write(std::string_view text);

    std::uint8_t cell(int row, int column) const { return cells_[index(row, column)]; }
    void setCell(int row, int column, std::uint8_t code) { cells_[index(row, column)] = code; }
    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }  // 81 when past the end of the row
    bool cursorShown() const { return cursorShown_; }
    bool cursorLarge() const { return cursorLarge_; }
    void showCursor(bool shown, bool large = false) {
        cursorShown_ = shown;
        cursorLarge_ = large;
    }

    // Moves rows 2-24 up one row and blanks row 24.
    void scrollUp();
    // How often the text area has scrolled since the display was made.
    std::uint64_t scrolls() const { return scrolls_; }

    // The row as code page 437 bytes, trailing blanks removed.
    std::string rowText(int row) const;

private:
    static int index(int row, int column) { return (row - 1) * columns + (column - 1); }
    std::array<std::uint8_t, rows * columns> cells_{};
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    bool cursorShown_ = false;
    bool cursorLarge_ = false;
    std::uint64_t scrolls_ = 0;
};

}  // namespace thymewise
