#include "kit/Names.h"

#include <span>

namespace thymewise {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string squeezed(std::span<const std::string_view> words) {
    std::string joined;
    for (std::string_view word : words)
        for (char c : word) joined += lower(c);
    return joined;
}

}  // namespace

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string foldName(std::string_view text) {
    text = trimBlanks(text);
    if (!text.empty() && text.back() == ':') text = trimBlanks(text.substr(0, text.size() - 1));
    std::string folded;
    for (char c : text) {
        // The trimmed text starts with a non-blank, so folded is never empty when back() is read.
        if (!isBlank(c))
            folded += lower(c);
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
        // Separators at the end of the text leave an empty run, which is not a word.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

bool namedAtEitherEnd(std::string_view text, std::string_view name) {
    const std::vector<std::string_view> words = nameWords(text);
    const std::string wanted = squeezed(nameWords(name));
    const std::span<const std::string_view> all(words);
    for (std::size_t count = 1; count <= all.size(); ++count) {
        if (squeezed(all.first(count)) == wanted || squeezed(all.last(count)) == wanted)
            return true;
    }
    return false;
}

}  // namespace thymewise
