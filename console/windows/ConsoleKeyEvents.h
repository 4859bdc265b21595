#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "console/keys/Key.h"

namespace thymewise {

// A key event as the Windows console reports it (its KEY_EVENT_RECORD), with the same
// numbers, so that the translation runs and is tested anywhere.
struct ConsoleKeyEvent {
    bool keyDown = true;
    std::uint16_t repeatCount = 1;
    std::uint16_t virtualKey = 0;
    std::uint16_t scanCode = 0;
    char16_t character = 0;  // one UTF-16 unit, 0 for none
    std::uint32_t controlKeys = 0;
};

// The console's control key states, as dwControlKeyState gives them.
namespace controlKey {
inline constexpr std::uint32_t rightAlt = 0x0001;
inline constexpr std::uint32_t leftAlt = 0x0002;
inline constexpr std::uint32_t rightCtrl = 0x0004;
inline constexpr std::uint32_t leftCtrl = 0x0008;
inline constexpr std::uint32_t shift = 0x0010;
inline constexpr std::uint32_t numLock = 0x0020;
inline constexpr std::uint32_t enhanced = 0x0100;
}  // namespace controlKey

// The virtual keys the translation names.
namespace virtualKey {
inline constexpr std::uint16_t cancel = 0x03;  // Ctrl-Break
inline constexpr std::uint16_t backspace = 0x08;
inline constexpr std::uint16_t tab = 0x09;
inline constexpr std::uint16_t enter = 0x0D;
inline constexpr std::uint16_t shift = 0x10;
inline constexpr std::uint16_t control = 0x11;
inline constexpr std::uint16_t menu = 0x12;  // Alt
inline constexpr std::uint16_t pause = 0x13;
inline constexpr std::uint16_t capsLock = 0x14;
inline constexpr std::uint16_t escape = 0x1B;
inline constexpr std::uint16_t leftWindows = 0x5B;
inline constexpr std::uint16_t rightWindows = 0x5C;
inline constexpr std::uint16_t numLock = 0x90;
inline constexpr std::uint16_t scrollLock = 0x91;
inline constexpr std::uint16_t leftShift = 0xA0;  // to 0xA5, right Alt
inline constexpr std::uint16_t rightAlt = 0xA5;
}  // namespace virtualKey

// Turns console key events into the console's keys: characters through code page 437, keys
// without one as their scan codes as they come (F11 and F12 as the PC keyboard reports them),
// Alt with a key as the PC keyboard's Alt codes, Ctrl-Break as the break. Modifier keys alone
// and key releases give nothing, except the release of Alt after a code typed on the keypad.
class ConsoleKeyTranslator {
public:
    // The keys an event gives: a held key's once for each repeat.
    std::vector<Key> translate(const ConsoleKeyEvent& event);

private:
    std::optional<Key> keyOf(const ConsoleKeyEvent& event);
    std::optional<Key> character(const ConsoleKeyEvent& event);

    char16_t highSurrogate_ = 0;  // the first half of a character beyond the 16-bit range
};

}  // namespace thymewise
