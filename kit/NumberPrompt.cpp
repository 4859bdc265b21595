#include "kit/NumberPrompt.h"

#include <cmath>
#include <string>

namespace thymewise {

namespace {

// A refused answer rings the bell and is erased, so that the question asked again in its
// place never shows digits it will not read.
void refuse(Console& console) {
    console.beep();
    console.eraseLastAnswer();
}

}  // namespace

std::span<const KeyOffer> numberPadKeys() {
    using digit = Key;
    static constexpr KeyOffer pad[] = {
        KeyOffer::button("7", digit::character('7')),
        KeyOffer::button("8", digit::character('8')),
        KeyOffer::button("9", digit::character('9')),
        KeyOffer::button("4", digit::character('4')),
        KeyOffer::button("5", digit::character('5')),
        KeyOffer::button("6", digit::character('6')),
        KeyOffer::button("1", digit::character('1')),
        KeyOffer::button("2", digit::character('2')),
        KeyOffer::button("3", digit::character('3')),
        KeyOffer::button("Esc", keys::escape),
        KeyOffer::button("0", digit::character('0')),
        KeyOffer::button("\u232b", keys::backspace, "Backspace"),
        KeyOffer::button(".", digit::character('.'), "Point"),
        KeyOffer::button("Enter", keys::enter),
    };
    return pad;
}

void addItemOffers(std::vector<KeyOffer>& offers, int row, int column,
                   std::span<const ListItem> items, const NumberedList& list) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ListPlace& place = list.places[i];
        const std::string_view label = items[i].label;
        KeyOffer offer = KeyOffer::place(row + place.line, column + place.offset, place.length,
                                         label.substr(0, label.find_last_not_of(' ') + 1));
        offer.add(keys::escape);
        for (char digit : std::to_string(items[i].number))
            offer.add(Key::character(static_cast<unsigned char>(digit)));
        offer.add(keys::enter);
        offers.push_back(offer);
    }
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
