#pragma once

#include <vterm.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace thymewise::pty {

// What a terminal shows at one moment: each cell's text in UTF-8 (a blank is " ", the right
// half of a wide glyph "") and its look (colours and attributes), the cursor and the bells
// rung so far.
struct ScreenShot {
    int rows = 0;
    int columns = 0;
    std::vector<std::string> cells;  // row-major
    std::vector<std::uint64_t> looks;
    int cursorRow = 1;  // 1-based
    int cursorColumn = 1;
    bool cursorVisible = true;
    int bells = 0;

    const std::string& cell(int row, int column) const {
        return cells[static_cast<std::size_t>((row - 1) * columns + (column - 1))];
    }
    std::uint64_t look(int row, int column) const {
        return looks[static_cast<std::size_t>((row - 1) * columns + (column - 1))];
    }
};

// How the terminal answers a cursor position query (ESC [ 6 n): as libvterm does, as a
// terminal that draws East Asian ambiguous-width characters (box drawing among them) two
// cells wide would, or not at all.
enum class PositionAnswers { Narrow, WideAmbiguous, None };

// A terminal emulated by libvterm as an xterm, with its alternate screen: bytes in, what
// it shows and what it answers to queries out.
class VtScreen {
public:
    VtScreen(int rows, int columns);
    VtScreen(const VtScreen&) = delete;
    VtScreen& operator=(const VtScreen&) = delete;

    void feed(std::string_view bytes);
    // What the terminal answers to queries in the output, to go back as input.
    std::string takeAnswers();
    void resize(int rows, int columns);
    void answerPositions(PositionAnswers how) { positionAnswers_ = how; }

    int rowCount() const { return rows_; }
    std::vector<std::string> rows() const;       // UTF-8, trailing blanks trimmed
    std::string row(int row) const;              // 1-based
    std::string text() const;                    // the rows, each ended by a newline
    bool contains(std::string_view text) const;  // within one row
    std::pair<int, int> cursor() const;          // 1-based row, column
    // Cells not drawn in these palette colours (the terminal's default colours are neither).
    int cellsNotIn(int foreground, int background) const;
    std::vector<std::pair<int, int>> reversedCells() const;  // 1-based, in reverse video
    ScreenShot shot() const;
    bool cursorVisible() const { return cursorVisible_; }
    bool altScreen() const { return altScreen_; }
    int bells() const { return bells_; }

private:
    struct Free {
        void operator()(VTerm* vt) const { vterm_free(vt); }
    };
    VTermScreenCell cellAt(int row0, int column0) const;
    std::string cellText(int row0, int column0) const;
    std::uint64_t cellLook(int row0, int column0) const;
    static int onTermProp(VTermProp prop, VTermValue* value, void* user);
    static int onBell(void* user);
    static void onOutput(const char* bytes, std::size_t length, void* user);
    void answerPositionAsAsked();

    std::unique_ptr<VTerm, Free> vt_;
    VTermScreen* screen_ = nullptr;
    VTermScreenCallbacks callbacks_{};
    int rows_;
    int columns_;
    int bells_ = 0;
    bool cursorVisible_ = true;
    bool altScreen_ = false;
    std::string answers_;
    PositionAnswers positionAnswers_ = PositionAnswers::Narrow;
};

}  // namespace thymewise::pty
