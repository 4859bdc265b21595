/*
 * Gives the program's screens a text display and a keyboard on top of a Terminal. Printing changes
 * only display_; the terminal sees it when present() runs, which waitForInput() does before it
 * blocks. Keys come up through takeKey(), then either pollKey() and waitForKey(), which drop
 * Ctrl-Break, or waitForAnyKey(), which lets the line editor see it. A break while typing leaves
 * as a thrown ProgramEnd.
 */
#include "console/Console.h"

#include "console/ProgramEnd.h"
#include "console/display/Placement.h"
#include "console/input/LineEditor.h"
#include "console/input/LineView.h"
#include "console/input/NumberReader.h"

namespace thymewise {

void Console::clearScreen() {
    display_.clear();
    // The cells it names have been cleared, so a later eraseLastAnswer() must not blank what is
    // printed there next.
    lastAnswer_.reset();
}

void Console::locate(int row, int column) { display_.locate(row, column); }

void Console::printText(std::string_view text) { display_.write(text); }

void Console::printLine(std::string_view text) {
    display_.write(text);
    display_.newline();
}

void Console::beep() { terminal_.bell(); }

void Console::present() {
    WindowSize size = terminal_.size();
    Frame frame{display_, placeDisplay(size.rows, size.columns), {}};
    if (!frame.placement.fits) frame.notice = tooSmallNotice(size.rows, size.columns);
    terminal_.present(frame);
}

void Console::waitForInput() {
    present();
    terminal_.waitForInput();
}

float Console::inputNumber(std::string_view prompt) {
    for (;;) {
        printText(prompt);
        printText("? ");
        std::string typed = readLine();
        display_.newline();
        NumberReading reading = readNumber(typed);
        if (reading.status == NumberStatus::Ok) return reading.value;
        if (reading.status == NumberStatus::Overflow) {
            // The cursor is already on a fresh line, so this leaves one blank line before the
            // message. For a reading that is not an overflow, the newline below does the same.
            display_.newline();
            printText("Overflow");
        }
        display_.newline();
        printText("Redo from start");
        display_.newline();
    }
}

void Console::eraseLastAnswer() {
    if (lastAnswer_) blankTypedCells(display_, *lastAnswer_);
    lastAnswer_.reset();
}

std::string Console::readLine() {
    LineEditor editor;
    LineView view(display_);
    for (;;) {
        display_.showCursor(true, editor.inserting());
        // The wait presents the display, so the cursor has to be set before it. The editor needs
        // Ctrl-Break, which waitForKey() would swallow.
        EditResult result = editor.apply(waitForAnyKey());
        view.show(editor);
        if (result == EditResult::Bell) beep();
        if (result == EditResult::Done || result == EditResult::Break) {
            display_.showCursor(false);
            view.placeCursorAtEnd(editor);
            // Does not return, so lastAnswer_ is set only for a line ended normally.
            if (result == EditResult::Break) breakOut();
            lastAnswer_ = view.cells();
            return editor.text();
        }
    }
}

bool Console::windowFits() {
    WindowSize size = terminal_.size();
    return placeDisplay(size.rows, size.columns).fits;
}

// Every key the terminal gives passes here. The notice of a window too small hides the
// screen, so keys typed meanwhile cannot be meant for it: they are dropped, but Ctrl-C,
// which the notice offers, ends the program. Ctrl-Z stops it where the terminal can.
std::optional<Key> Console::takeKey() {
    for (;;) {
        std::optional<Key> key = terminal_.readKey();
        if (!key) return key;
        if (!windowFits()) {
            if (*key == keys::ctrlC) throw ProgramEnd{ProgramEnd::Reason::Break};
            continue;
        }
        // When suspend() returns false, the key goes on to the caller like any other.
        if (key->isChar(keycode::ctrlZ) && terminal_.suspend()) continue;
        return key;
    }
}

std::optional<Key> Console::pollKey() {
    for (;;) {
        std::optional<Key> key = takeKey();
        if (!key || *key != keys::ctrlBreak) return key;
    }
}

Key Console::waitForKey() {
    for (;;) {
        if (auto key = pollKey()) return *key;
        // May return without a key, as when the window changes size; the next turn then draws the
        // display anew.
        waitForInput();
    }
}

Key Console::waitForAnyKey() {
    for (;;) {
        if (auto key = takeKey()) return *key;
        waitForInput();
    }
}

void Console::breakOut() {
    printText("*Break*");
    display_.newline();
    printText("Hit any key to return to system");
    // Ctrl-Break is dropped here, so pressing it again does not count as the key asked for.
    waitForKey();
    throw ProgramEnd{ProgramEnd::Reason::Break};
}

}  // namespace thymewise
