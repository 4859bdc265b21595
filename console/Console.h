#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/Terminal.h"
#include "console/display/Display.h"
#include "console/input/LineView.h"

namespace thymewise {

// The text display and the keyboard, as every screen uses them. Rows and columns are
// 1-based; texts are code page 437 bytes.
class Console {
public:
    explicit Console(Terminal& terminal) : terminal_(terminal) {}

    void clearScreen();
    void locate(int row, int column);
    void printText(std::string_view text);
    void printLine(std::string_view text);
    void beep();

    // One pending key without waiting; none when nothing was typed. Ctrl-Break is dropped.
    std::optional<Key> pollKey();
    // The next key, showing the display while it waits. Ctrl-Break is dropped.
    Key waitForKey();
    // Blocks until a key may be pending or the window's size may have changed, showing the
    // display first.
    void waitForInput();
    // Shows the display now, as when the program ends; in a window too small for it, the
    // notice that says so.
    void present();

    // Asks with prompt and "? " until a number is typed and ended with Enter.
    // Ctrl-C or Ctrl-Break while typing ends the program (throws ProgramEnd).
    float inputNumber(std::string_view prompt);
    // Blanks the cells of the answer inputNumber last read, wherever scrolling has taken
    // them, and nothing else: for a refused answer, before the question is asked again.
    void eraseLastAnswer();

    const Display& display() const { return display_; }

private:
    std::string readLine();
    std::optional<Key> takeKey();  // Ctrl-Break too
    Key waitForAnyKey();           // Ctrl-Break too
    bool windowFits();
    [[noreturn]] void breakOut();

    Terminal& terminal_;
    Display display_;
    std::optional<TypedCells> lastAnswer_;
};

}  // namespace thymewise
