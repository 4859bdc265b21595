#include "kit/NumberPrompt.h"

#include <cmath>

namespace thymewise {

float promptForNumber(Console& console, int row, int column, std::string_view prompt,
                      float maximum) {
    for (;;) {
        console.locate(row, column);
        float value = console.inputNumber(prompt);
        if (value >= 1 && value <= maximum) return value;
        console.beep();
    }
}

int promptForChoice(Console& console, int row, int column, std::string_view prompt, int maximum) {
    for (;;) {
        float value = promptForNumber(console, row, column, prompt, static_cast<float>(maximum));
        if (value == std::trunc(value)) return static_cast<int>(value);
        console.beep();
    }
}

}  // namespace thymewise
