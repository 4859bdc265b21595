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
