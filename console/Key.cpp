/*
 * Encodes a key as bytes, a leading zero marking a scan code; Ctrl-Break yields an empty string.
 */
#include "console/Key.h"

#include "console/Utf8.h"

namespace thymewise {

std::string keyText(const Key& key) {
    std::string text;
    switch (key.kind) {
        case Key::Kind::Char: text.push_back(static_cast<char>(key.value)); break;
        case Key::Kind::Scan:
            // F1 becomes the two bytes 0 and 59.
            text.push_back('\0');
            text.push_back(static_cast<char>(key.value));
            break;
        case Key::Kind::Foreign: appendUtf8(text, key.value); break;
        case Key::Kind::Break: break;
    }
    return text;
}

}  // namespace thymewise
