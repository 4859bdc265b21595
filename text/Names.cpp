#include "text/Names.h"

#include "text/Ascii.h"

namespace thymewise {

std::string_view trimBlanks(std::string_view text) noexcept {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string foldName(std::string_view text) {
    text = trimBlanks(text);
    if (!text.empty() && text.back() == ':') text = trimBlanks(text.substr(0, text.size() - 1));
    std::string folded;
    for (char c : text) {
        if (!isBlank(c))
            folded += asciiLower(c);
        else if (folded.back() != ' ')
            folded += ' ';
    }
    return folded;
}

std::vector<std::string_view> nameWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !isNameCharacter(text[i])) ++i;
        std::size_t start = i;
        while (i < text.size() && isNameCharacter(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

namespace {

// True when the text's words, taken from one end (front or back), are each the next piece of
// the name, without case or blanks, until they make all of it. Nothing is copied.
template <bool fromFront>
bool namedAtEnd(std::string_view text, std::string_view name) noexcept {
    const auto edge = [](std::string_view s) { return fromFront ? s.front() : s.back(); };
    const auto drop = [](std::string_view& s) {
        if (fromFront)
            s.remove_prefix(1);
        else
            s.remove_suffix(1);
    };
    const auto skipOthers = [&](std::string_view& s) {
        while (!s.empty() && !isNameCharacter(edge(s))) drop(s);
    };
    skipOthers(name);
    if (name.empty()) return false;
    for (skipOthers(text); !text.empty(); skipOthers(text)) {
        for (; !text.empty() && isNameCharacter(edge(text)); drop(text)) {
            skipOthers(name);
            if (name.empty() || asciiLower(edge(text)) != asciiLower(edge(name))) return false;
            drop(name);
        }
        skipOthers(name);
        if (name.empty()) return true;  // a whole word ended where the name does
    }
    return false;
}

}  // namespace

bool namedAtEitherEnd(std::string_view text, std::string_view name) noexcept {
    return namedAtEnd<true>(text, name) || namedAtEnd<false>(text, name);
}

}  // namespace thymewise
