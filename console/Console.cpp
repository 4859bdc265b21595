#include "console/Console.h"

#include "console/ProgramEnd.h"
#include "console/display/Placement.h"
#include "console/input/LineEditor.h"
#include "console/input/LineView.h"
#include "text/NumberReader.h"

namespace thymewise {

void Console::clearScreen() {
    display_.clear();
    lastAnswer_.reset();
    if (!controls_.keys.empty()) offerKeys({});
}

void Console::offerKeys(std::vector<KeyOffer> keys) {
    controls_.keys = std::move(keys);
    ++controls_.changes;
}

void Console::showAddress(std::vector<std::string> address) {
    controls_.address = std::move(address);
    ++controls_.changes;
}

void Console::showNotes(std::vector<std::string> notes) {
    if (notes == controls_.notes) return;
    controls_.notes = std::move(notes);
    ++controls_.changes;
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
    ScreenUpdate update{display_, placeDisplay(size.rows, size.columns), {}, controls_};
    if (!update.placement.fits) update.notice = tooSmallNotice(size.rows, size.columns);
    terminal_.present(update);
}

void Console::waitForInput() {
    present();
    terminal_.waitForInput();
}

float Console::inputNumber(std::string_view prompt) {
    for (;;) {
        printText(prompt);
        printText("? ");
        std::string typed = readLine(prompt);
        display_.newline();
        NumberReading reading = readNumber(typed);
        if (reading.status == NumberStatus::Ok) return reading.value;
        if (reading.status == NumberStatus::Overflow) {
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

namespace {

// The line being typed, for as long as it is: its cursor shown, and its question and text
// offered to the terminal, until it ends in any way (an address opened, too).
class TypingLine {
public:
    TypingLine(Display& display, ScreenControls& controls, std::string_view prompt)
        : display_(display), view_(display), controls_(controls) {
        const TypedCells start = view_.cells();
        controls_.answering = Answering{prompt, "", start.start / Display::columns + 1,
                                        start.start % Display::columns + 1};
        ++controls_.changes;
    }
    ~TypingLine() {
        display_.showCursor(false);
        end();
    }
    TypingLine(const TypingLine&) = delete;
    TypingLine& operator=(const TypingLine&) = delete;

    void show() {
        view_.show(editor);
        if (controls_.answering) controls_.answering->typed = editor.text();
        ++controls_.changes;
    }
    void end() {
        if (!controls_.answering) return;
        controls_.answering.reset();
        ++controls_.changes;
    }

    LineEditor editor;
    LineView& view() { return view_; }

private:
    Display& display_;
    LineView view_;
    ScreenControls& controls_;
};

}  // namespace

std::string Console::readLine(std::string_view prompt) {
    TypingLine line(display_, controls_, prompt);
    for (;;) {
        display_.showCursor(true, line.editor.inserting());
        EditResult result = line.editor.apply(waitForKeyOrBreak());
        line.show();
        if (result == EditResult::Bell) beep();
        if (result == EditResult::Done || result == EditResult::Break) {
            display_.showCursor(false);
            line.end();
            line.view().placeCursorAtEnd(line.editor);
            if (result == EditResult::Break) breakOut();
            lastAnswer_ = line.view().cells();
            return line.editor.text();
        }
    }
}

bool Console::windowFits() {
    WindowSize size = terminal_.size();
    return placeDisplay(size.rows, size.columns).fits;
}

// Every key the terminal gives passes here, and an address opened ends the wait. The notice of a
// window too small hides the screen, so keys typed meanwhile cannot be meant for it: they are
// dropped, but Ctrl-C, which the notice offers, ends the program. Ctrl-Z stops it where the
// terminal can.
std::optional<Key> Console::takeKey() {
    for (;;) {
        if (std::optional<std::string> address = terminal_.takeAddress())
            throw AddressOpened{std::move(*address)};
        std::optional<Key> key = terminal_.readKey();
        if (!key) return key;
        if (!windowFits()) {
            if (*key == keys::ctrlC) throw ProgramEnd{ProgramEnd::Reason::Break};
            continue;
        }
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

Key Console::waitForKeyOrBreak() {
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
