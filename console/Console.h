#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/Terminal.h"
#include "console/display/Display.h"
#include "console/input/LineView.h"

namespace thymewise {

// Thrown out of any wait for a key when the user opens an address (a link, a bookmark, Back
// or Forward, where the terminal has addresses): the screen loop goes where it says.
struct AddressOpened {
    std::string address;
};

// The text display and the keyboard, as every screen uses them. Rows and columns are
// 1-based; texts are code page 437 bytes.
class Console {
public:
    explicit Console(Terminal& terminal) : terminal_(terminal) {}

    // Blanks the display and takes back the keys the screen before offered.
    void clearScreen();
    void locate(int row, int column);
    void printText(std::string_view text);
    void printLine(std::string_view text);
    void beep();

    // The keys this screen offers to a pointer or a finger, until the screen is cleared.
    void offerKeys(std::vector<KeyOffer> keys);
    // The address of the screen shown, after those of the screens above it; empty for none.
    void showAddress(std::vector<std::string> address);
    // Notes to read beside the screen, UTF-8, until others are shown; empty for none.
    void showNotes(std::vector<std::string> notes);
    // The address the user opened and the program has not gone to yet, if any.
    std::optional<std::string> takeOpenedAddress() { return terminal_.takeAddress(); }

    // One pending key without waiting; none when nothing was typed. Ctrl-Break is dropped.
    // Every wait for a key throws AddressOpened when an address comes first.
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
    std::string readLine(std::string_view prompt);
    std::optional<Key> takeKey();  // Ctrl-Break too
    Key waitForKeyOrBreak();       // Ctrl-Break too
    bool windowFits();
    [[noreturn]] void breakOut();

    Terminal& terminal_;
    Display display_;
    std::optional<TypedCells> lastAnswer_;
    ScreenControls controls_;
};

}  // namespace thymewise
