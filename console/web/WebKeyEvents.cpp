#include "console/web/WebKeyEvents.h"

#include <array>
#include <charconv>

#include "console/display/Cp437.h"
#include "console/keys/AltKey.h"
#include "text/Ascii.h"
#include "text/Utf8.h"

namespace thymewise {

namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

// The keys the page names that give no character, or whose character is a control code.
// clang-format off
constexpr std::array namedKeys = {
    NamedKey{"Enter", keys::enter},
    NamedKey{"Escape", keys::escape},
    NamedKey{"Backspace", keys::backspace},
    NamedKey{"Tab", Key::character(keycode::tab)},
    NamedKey{"ArrowUp", keys::up},
    NamedKey{"ArrowDown", keys::down},
    NamedKey{"ArrowLeft", keys::left},
    NamedKey{"ArrowRight", keys::right},
    NamedKey{"Home", keys::home},
    NamedKey{"End", keys::end},
    NamedKey{"PageUp", keys::pageUp},
    NamedKey{"PageDown", keys::pageDown},
    NamedKey{"Insert", keys::insert},
    NamedKey{"Delete", keys::del},
    NamedKey{"Cancel", keys::ctrlBreak},  // Ctrl with Pause/Break
};
// clang-format on

// F1-F10 are scan codes 59-68; F11 and F12 the PC keyboard's own.
std::optional<Key> functionKey(std::string_view name) {
    if (name.size() < 2 || name.front() != 'F') return std::nullopt;
    int number = 0;
    const char* end = name.data() + name.size();
    auto [stop, error] = std::from_chars(name.data() + 1, end, number);
    if (error != std::errc() || stop != end || number < 1 || number > 12) return std::nullopt;
    if (number == 11) return Key::scanCode(scan::f11);
    if (number == 12) return keys::f12;
    return Key::scanCode(static_cast<std::uint8_t>(scan::f1 + number - 1));
}

std::optional<Key> namedKey(std::string_view name) {
    for (const NamedKey& named : namedKeys)
        if (named.name == name) return named.key;
    return functionKey(name);
}

// The one character a key value holds, or none when it names a key instead.
std::optional<char32_t> singleCharacter(std::string_view key) {
    std::optional<Utf8Step> step = decodeUtf8(key);
    if (!step || step->length != key.size()) return std::nullopt;
    return step->codePoint;
}

std::optional<Key> characterKey(const WebKeyEvent& event, char32_t character) {
    if (event.ctrl && !event.altGraph) {
        const char32_t letter = asciiLower(character);
        if (isAsciiLower(letter)) return Key::character(letter - 'a' + 1);
        return std::nullopt;
    }
    std::optional<std::uint8_t> code = unicodeToCp437(character);
    if (!code) return Key::foreign(character);
    return Key::character(*code);
}

// The letter or digit a key has on a US keyboard, from its place: "KeyH" is h.
std::optional<char32_t> keyOfPlace(std::string_view code) {
    if (code.size() == 4 && code.starts_with("Key") && isAsciiUpper(code[3]))
        return static_cast<char32_t>(asciiLower(code[3]));
    if (code.size() == 6 && code.starts_with("Digit") && isAsciiDigit(code[5]))
        return static_cast<char32_t>(code[5]);
    return std::nullopt;
}

}  // namespace

std::optional<Key> translateWebKey(const WebKeyEvent& event) {
    const bool altAlone = event.alt && !event.ctrl && !event.altGraph;
    if (altAlone) {
        if (std::optional<char32_t> place = keyOfPlace(event.code))
            return altKey(Key::character(*place));
    }
    std::optional<Key> key;
    if (std::optional<char32_t> character = singleCharacter(event.key))
        key = characterKey(event, *character);
    else if (event.key == "Tab" && event.shift)
        key = Key::scanCode(scan::backTab);
    else
        key = namedKey(event.key);
    const bool plainKey = key && (key->kind == Key::Kind::Char || key->kind == Key::Kind::Scan);
    if (!plainKey || !altAlone) return key;
    return altKey(*key);
}

}  // namespace thymewise
