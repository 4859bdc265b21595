#include "kit/NumberPrompt.h"

#include <cmath>

namespace thymewise {

namespace {

// A refused answer rings the bell and is erased, so that the question asked again in its
// place never shows digits it will not read.
void refuse(Console& console) {
    console.beep();
    console.eraseLastAnswer();
}

}  // namespace

std::vector<KeyOffer> numberPadKeys() {
    std::vector<KeyOffer> pad;
    for (char digit : std::string_view("789456123"))
        pad.push_back(KeyOffer::button(std::string(1, digit), {Key::character(digit)}));
    pad.push_back(KeyOffer::button("Esc", {keys::escape}));
    pad.push_back(KeyOffer::button("0", {Key::character('0')}));
    pad.push_back(KeyOffer::button("\u232b", {keys::backspace}, "Backspace"));
    pad.push_back(KeyOffer::button(".", {Key::character('.')}, "Point"));
    pad.push_back(KeyOffer::button("Enter", {keys::enter}));
    return pad;
}

float promptForNumber(Console& console, int row, int column, std::string_view prompt,
                      float maximum) {
    for (;;) {
        console.locate(row, column);
        float value = console.inputNumber(prompt);
        if (value >= 1 && value <= maximum) return value;
        refuse(console);
    }
}

int promptForChoice(Console& console, int row, int column, std::string_view prompt, int maximum) {
    for (;;) {
        float value = promptForNumber(console, row, column, prompt, static_cast<float>(maximum));
        if (value == std::trunc(value)) return static_cast<int>(value);
        refuse(console);
    }
}

}  // namespace thymewise
