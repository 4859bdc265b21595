#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/keys/Key.h"

namespace thymewise {

// A key a screen offers to a pointer or a finger: a button beside the display, or a place
// on it (an entry of a list), and the keys it types, in turn, as the keyboard would.
struct KeyOffer {
    std::string label;  // as the button shows it, UTF-8: "H", "Continue", "7"
    std::string name;   // what it does, when the label alone does not say: "Herbs"
    std::vector<Key> keys;
    // A place on the display (1-based) rather than a button: its row, first column and
    // number of cells.
    int row = 0;
    int column = 0;
    int width = 0;

    static KeyOffer button(std::string label, std::vector<Key> keys, std::string name = {}) {
        return {std::move(label), std::move(name), std::move(keys), 0, 0, 0};
    }
    static KeyOffer place(int row, int column, int width, std::string label,
                          std::vector<Key> keys) {
        return {std::move(label), {}, std::move(keys), row, column, width};
    }

    bool onDisplay() const { return row != 0; }
    friend bool operator==(const KeyOffer&, const KeyOffer&) = default;
};

// The line being typed at a number prompt: its question, what is typed (code page 437)
// and the cell where typing began.
struct Answering {
    std::string question;
    std::string typed;
    int row = 0;
    int column = 0;
    friend bool operator==(const Answering&, const Answering&) = default;
};

// What a screen offers beside its cells, for a terminal that can show more than a grid of
// text (a web page); a text terminal shows the display alone and lets the rest be.
struct ScreenControls {
    std::vector<KeyOffer> keys;
    std::optional<Answering> answering;
    // The address of the screen shown, after those of the screens above it (the menu, then
    // a list, then its page); empty for a screen that has none.
    std::vector<std::string> address;
    friend bool operator==(const ScreenControls&, const ScreenControls&) = default;
};

}  // namespace thymewise
