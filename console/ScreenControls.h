#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys/Key.h"

namespace thymewise {

// A key a screen offers to a pointer or a finger: a button beside the display, or a place
// on it (an entry of a list), and the keys it types, in turn, as the keyboard would. Its
// texts are the program's constants.
struct KeyOffer {
    static constexpr std::size_t maxKeys = 6;

    std::string_view label;  // as the button shows it, UTF-8: "Herbs", "Continue", "7"
    std::string_view name;   // what it does, where the label is a sign: "Backspace"
    std::array<Key, maxKeys> keys{};
    std::size_t keyCount = 0;
    // A place on the display (1-based) rather than a button: its row, first column and
    // number of cells.
    int row = 0;
    int column = 0;
    int width = 0;

    static constexpr KeyOffer button(std::string_view label, Key key, std::string_view name = {}) {
        KeyOffer offer{label, name, {}, 0, 0, 0, 0};
        offer.add(key);
        return offer;
    }
    static KeyOffer place(int row, int column, int width, std::string_view label) {
        return {label, {}, {}, 0, row, column, width};
    }
    // A key more to type; beyond maxKeys, none.
    constexpr void add(Key key) {
        if (keyCount < maxKeys) keys[keyCount++] = key;
    }

    bool onDisplay() const { return row != 0; }
    std::span<const Key> typed() const { return {keys.data(), keyCount}; }
    friend bool operator==(const KeyOffer&, const KeyOffer&) = default;
};

// The line being typed at a number prompt: its prompt, what is typed (code page 437) and
// the cell where typing began.
struct Answering {
    std::string_view prompt;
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
    // What the program says of the screen shown, to read beside it, a line each, UTF-8: what
    // a search found and did not. Empty for most screens.
    std::vector<std::string> notes;
    // Counts the changes to the above, so that a terminal can tell whether it has shown them.
    std::uint64_t changes = 0;
};

}  // namespace thymewise
