#pragma once

#include <vterm.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace thymewise::bench {

// What a terminal shows at one moment: each cell's text in UTF-8 (a blank is " ") and its
// look (colours and attributes), the cursor and the bells rung so far.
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

// The terminal the program draws on, emulated by libvterm as an xterm.
class VtScreen {
public:
    VtScreen(int rows, int columns);
    VtScreen(const VtScreen&) = delete;
    VtScreen& operator=(const VtScreen&) = delete;

    void feed(std::string_view bytes);
    // What the terminal would answer to queries in the output, to go back as input.
    std::string takeAnswers();

    ScreenShot shot() const;
    std::string row(int row) const;  // 1-based, UTF-8, trailing blanks trimmed
    bool contains(std::string_view text) const;
    int bells() const { return bells_; }
    bool cursorVisible() const { return cursorVisible_; }

private:
    struct Free {
        void operator()(VTerm* vt) const { vterm_free(vt); }
    };
    std::string cellText(int row0, int column0) const;
    std::uint64_t cellLook(int row0, int column0) const;
    static int onTermProp(VTermProp prop, VTermValue* value, void* user);
    static int onBell(void* user);
    static void onOutput(const char* bytes, std::size_t length, void* user);

    std::unique_ptr<VTerm, Free> vt_;
    VTermScreen* screen_ = nullptr;
    VTermScreenCallbacks callbacks_{};
    int rows_;
    int columns_;
    int bells_ = 0;
    bool cursorVisible_ = true;
    std::string answers_;
};

}  // namespace thymewise::bench
