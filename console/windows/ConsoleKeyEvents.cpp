#include "console/windows/ConsoleKeyEvents.h"

#include <algorithm>

#include "console/display/Cp437.h"
#include "console/keys/AltKey.h"

namespace thymewise {

namespace {

// What the PC keyboard reports for F11 and F12, whose scan codes are 87 and 88.
constexpr std::uint8_t scanF11 = 87;
constexpr std::uint8_t scanF12 = 88;
constexpr char16_t deleteCode = 127;

bool isModifierOrLock(std::uint16_t key) {
    switch (key) {
        case virtualKey::shift:
        case virtualKey::control:
        case virtualKey::menu:
        case virtualKey::pause:
        case virtualKey::capsLock:
        case virtualKey::leftWindows:
        case virtualKey::rightWindows:
        case virtualKey::numLock:
        case virtualKey::scrollLock: return true;
        default: return key >= virtualKey::leftShift && key <= virtualKey::rightAlt;
    }
}

// Alt alone with the key; with Ctrl too (AltGr) the key is the character it types.
bool altHeld(std::uint32_t state) {
    return (state & (controlKey::leftAlt | controlKey::rightAlt)) != 0 &&
           (state & (controlKey::leftCtrl | controlKey::rightCtrl)) == 0;
}

// A digit key of the keypad (not the grey keys beside it) while Alt types a code there.
bool composingOnKeypad(const ConsoleKeyEvent& event) {
    bool keypadDigit = event.scanCode >= scan::home && event.scanCode <= scan::del &&
                       event.scanCode != 74 && event.scanCode != 78;  // keypad - and +
    return altHeld(event.controlKeys) && keypadDigit &&
           (event.controlKeys & controlKey::enhanced) == 0;
}

// The character of a key that always has one, for consoles that leave it out (wine's gives
// Escape none).
char16_t characterOfKey(std::uint16_t key) {
    switch (key) {
        case virtualKey::backspace: return keycode::backspace;
        case virtualKey::tab: return keycode::tab;
        case virtualKey::enter: return keycode::enter;
        case virtualKey::escape: return keycode::escape;
        default: return 0;
    }
}

Key withAlt(const ConsoleKeyEvent& event, Key key) {
    return altHeld(event.controlKeys) ? altKey(key) : key;
}

}  // namespace

std::vector<Key> ConsoleKeyTranslator::translate(const ConsoleKeyEvent& event) {
    std::optional<Key> key = keyOf(event);
    if (!key) return {};
    return std::vector<Key>(std::max<std::size_t>(event.repeatCount, 1), *key);
}

std::optional<Key> ConsoleKeyTranslator::keyOf(const ConsoleKeyEvent& event) {
    if (event.virtualKey == virtualKey::cancel) {
        if (event.keyDown) return keys::ctrlBreak;
        return std::nullopt;
    }
    if (!event.keyDown) {
        // The code typed on the keypad while Alt was held comes with Alt's release.
        if (event.virtualKey == virtualKey::menu && event.character != 0) {
            ConsoleKeyEvent typed = event;
            typed.controlKeys &= ~(controlKey::leftAlt | controlKey::rightAlt);
            return character(typed);
        }
        return std::nullopt;
    }
    if (isModifierOrLock(event.virtualKey) || composingOnKeypad(event)) return std::nullopt;
    if (event.character != 0) return character(event);
    if (char16_t code = characterOfKey(event.virtualKey); code != 0) {
        ConsoleKeyEvent typed = event;
        typed.character = code;
        return character(typed);
    }
    if (event.scanCode == 0 || event.scanCode > 0xFF) return std::nullopt;
    auto code = static_cast<std::uint8_t>(event.scanCode);
    if (code == scanF11) code = scan::f11;
    if (code == scanF12) code = scan::f12;
    return withAlt(event, Key::scanCode(code));
}

std::optional<Key> ConsoleKeyTranslator::character(const ConsoleKeyEvent& event) {
    char16_t unit = event.character;
    if (unit >= 0xD800 && unit < 0xDC00) {
        highSurrogate_ = unit;
        return std::nullopt;
    }
    if (unit >= 0xDC00 && unit < 0xE000) {
        char16_t high = highSurrogate_;
        highSurrogate_ = 0;
        if (high == 0) return std::nullopt;  // half a character
        return Key::foreign(0x10000 + ((char32_t{high} - 0xD800) << 10) + (unit - 0xDC00));
    }
    highSurrogate_ = 0;
    if (unit == keycode::tab && (event.controlKeys & controlKey::shift) != 0)
        return withAlt(event, Key::scanCode(scan::backTab));
    if (unit < 32 || unit == deleteCode) return withAlt(event, Key::character(unit));
    std::optional<std::uint8_t> code = unicodeToCp437(unit);
    if (!code) return Key::foreign(unit);
    return withAlt(event, Key::character(*code));
}

}  // namespace thymewise
