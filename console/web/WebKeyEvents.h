#pragma once

#include <optional>
#include <string_view>

#include "console/keys/Key.h"

namespace thymewise {

// A key press as a web page's keyboard event reports it: its key value ("a", "Enter",
// "ArrowUp", "F5"), the place of the key on the keyboard ("KeyA", "Digit1") and the
// modifiers held.
struct WebKeyEvent {
    std::string_view key = {};
    std::string_view code = {};
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool altGraph = false;  // the key types a character of a second layer (AltGr)
};

// The console's key for a page's key press, as the Windows console would give it: characters
// through code page 437, keys without one as their scan codes, Ctrl with a letter as its
// control code (Ctrl-C 3), Alt with a key as the PC keyboard's Alt codes (by the key's place,
// as a Mac's Option key types another character). Modifier keys
// alone, dead keys and keys the keyboard cannot name give nothing.
std::optional<Key> translateWebKey(const WebKeyEvent& event);

}  // namespace thymewise
