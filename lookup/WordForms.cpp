#include "lookup/WordForms.h"

#include <array>
#include <utility>

namespace thymewise {

namespace {

// A stem keeps at least this many letters: "red" and "bed" are not cut.
constexpr std::size_t shortestStem = 3;

bool isVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

// Replaces the ending when the word has it and keeps enough letters before it.
bool replaceEnding(std::string& word, std::string_view ending, std::string_view replacement) {
    if (!word.ends_with(ending) || word.size() - ending.size() < shortestStem) return false;
    word.resize(word.size() - ending.size());
    word += replacement;
    return true;
}

void dropPlural(std::string& word) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> endings = {
        {{"ies", "y"}, {"sses", "ss"}, {"ches", "ch"}, {"shes", "sh"}, {"xes", "x"}}};
    for (const auto& [ending, replacement] : endings)
        if (replaceEnding(word, ending, replacement)) return;
    // "sinus" is one, but "flus" are more than one.
    if (word.ends_with("ss") || (word.ends_with("us") && word.size() > 4) || word.ends_with("is"))
        return;
    replaceEnding(word, "s", "");
}

// Endings that make other words of a stem, longest first where one ends another.
// "atory" becomes "ation" ("circulatory", "circulation"), "iness" and "ier" a "y"
// ("queasiness", "purifier").
constexpr std::pair<std::string_view, std::string_view> derivations[] = {
    {"ically", ""}, {"atory", "ation"}, {"iness", "y"}, {"ness", ""}, {"ical", ""}, {"ing", ""},
    {"ion", ""},    {"ity", ""},        {"ous", ""},    {"ful", ""},  {"ish", ""},  {"ive", ""},
    {"less", ""},   {"cky", "c"},       {"ier", "y"},   {"ual", ""},  {"ic", ""},   {"ed", ""},
    {"ly", ""},     {"al", ""},         {"ea", ""},
};

bool dropDerivation(std::string& word) {
    for (const auto& [ending, replacement] : derivations)
        if (replaceEnding(word, ending, replacement)) return true;
    return false;
}

// Words of one meaning, keyed alike: the first of each row stands for the others ("tummy
// ache" is "stomach pain").
constexpr std::pair<std::string_view, std::string_view> sameMeanings[] = {
    {"pain", "ache"},
    {"stomach", "tummy"},
    {"stomach", "belly"},
};

// The stem of a word's forms, before words of one meaning are keyed alike.
std::string formStem(std::string_view word) {
    std::string stem(word);
    dropPlural(stem);
    for (int i = 0; i < 3 && dropDerivation(stem); ++i) {
    }
    for (char vowel : {'y', 'e'})
        if (stem.size() > shortestStem && stem.back() == vowel) stem.pop_back();
    return stem;
}

}  // namespace

std::string wordStem(std::string_view word) {
    std::string stem = formStem(word);
    // A shorter word is another word ("bell" is not "belly").
    for (const auto& [meaning, other] : sameMeanings)
        if (word.size() >= other.size() && stem == formStem(other)) return formStem(meaning);
    return stem;
}

namespace {

// How many runs of vowels the word has, a closing silent "e" aside: its syllables, near
// enough ("thyme" and "time" one, "diarrhea" and "dioreah" two).
int vowelRuns(std::string_view word) {
    if (word.size() > 3 && word.back() == 'e' && !isVowel(word[word.size() - 2]))
        word.remove_suffix(1);
    int runs = 0;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (isVowel(word[i]) && (i == 0 || !isVowel(word[i - 1]))) ++runs;
    return runs;
}

// The consonants as they sound, after the first letter, a doubled one once.
std::string consonantSounds(std::string_view word) {
    std::string key;
    const auto at = [&](std::size_t i) { return i < word.size() ? word[i] : '\0'; };
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        std::string_view sound;
        if ((c == 'p' && at(i + 1) == 'h') ||
            (c == 'g' && at(i + 1) == 'h' && i + 2 == word.size())) {
            sound = "f";
            ++i;
        } else if (c == 'c') {
            sound = at(i + 1) == 'e' || at(i + 1) == 'i' || at(i + 1) == 'y' ? "s" : "k";
        } else if (c == 'q') {
            sound = "k";
        } else if (c == 'x') {
            sound = "ks";
        } else if (c == 'z') {
            sound = "s";
        } else if (c >= 'a' && c <= 'z' && c != 'h' && c != 'w' && (key.empty() || !isVowel(c))) {
            sound = std::string_view(&word[i], 1);
        }
        for (char s : sound)
            if (key.empty() || key.back() != s) key += s;
    }
    return key;
}

}  // namespace

std::string soundKey(std::string_view word) {
    std::string singular(word);
    dropPlural(singular);
    return consonantSounds(singular) + std::to_string(vowelRuns(singular));
}

}  // namespace thymewise
