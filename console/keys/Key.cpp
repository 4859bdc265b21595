#include "console/keys/Key.h"

#include "console/display/Utf8.h"

namespace thymewise {

std::string Key::pcCodes() const {
    std::string text;
    switch (kind) {
        case Kind::Char: text.push_back(static_cast<char>(value)); break;
        case Kind::Scan:
            text.push_back('\0');
            text.push_back(static_cast<char>(value));
            break;
        case Kind::Foreign: appendUtf8(text, value); break;
        case Kind::Break: break;
    }
    return text;
}

}  // namespace thymewise
