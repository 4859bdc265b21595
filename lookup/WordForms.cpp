#include "lookup/WordForms.h"

#include <array>
#include <utility>
#include <vector>

#include "lookup/EditDistance.h"
#include "text/Ascii.h"

namespace thymewise {

namespace {

// A stem keeps at least this many letters: "red" and "bed" are not cut.
constexpr std::size_t shortestStem = 3;
// Endings that make too many words alike on a short stem keep four: "holly" is not "holy",
// "nasea" is not "nasal".
constexpr std::size_t shortestStemOfShortEnding = 4;

bool isVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

// Replaces the ending when the word has it and keeps enough letters before it.
bool replaceEnding(std::string& word, std::string_view ending, std::string_view replacement,
                   std::size_t shortest = shortestStem) {
    if (!word.ends_with(ending) || word.size() - ending.size() < shortest) return false;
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
struct Derivation {
    std::string_view ending, replacement;
    std::size_t shortest = shortestStem;
};
constexpr Derivation derivations[] = {
    {"ically", ""},
    {"atory", "ation"},
    {"iness", "y"},
    {"ness", ""},
    {"ical", ""},
    {"itis", ""},
    {"itic", ""},
    {"ing", ""},
    {"ion", ""},
    {"ity", ""},
    {"ism", ""},
    {"ous", ""},
    {"ful", ""},
    {"ish", ""},
    {"ive", ""},
    {"less", ""},
    {"cky", "c"},
    {"ier", "y"},
    {"ual", ""},
    {"ic", "", shortestStemOfShortEnding},
    {"ed", ""},
    {"ly", "", shortestStemOfShortEnding},
    {"al", "", shortestStemOfShortEnding},
    {"ea", "", shortestStemOfShortEnding},
};

bool dropDerivation(std::string& word) {
    for (const Derivation& derivation : derivations) {
        // "seed", "weed" and "bleed" end in "eed", not in a past.
        if (derivation.ending == "ed" && word.ends_with("eed")) continue;
        if (replaceEnding(word, derivation.ending, derivation.replacement, derivation.shortest))
            return true;
    }
    return false;
}

// Words of one meaning, keyed alike: the first of each row stands for the others ("tummy
// ache" is "stomach pain", "smelly breath" is "bad breath").
constexpr std::pair<std::string_view, std::string_view> sameMeanings[] = {
    {"pain", "ache"},     {"pain", "hurt"},       {"pain", "sore"},     {"stomach", "tummy"},
    {"stomach", "belly"}, {"stomach", "gastric"}, {"heart", "cardiac"}, {"liver", "hepatic"},
    {"kidney", "renal"},  {"lung", "pulmonary"},  {"st", "saint"},      {"pee", "wee"},
    {"bad", "smelly"},    {"bad", "stinky"},      {"bad", "foul"},      {"bad", "terrible"},
    {"bad", "awful"},     {"bad", "horrible"},    {"bad", "nasty"},     {"menstrual", "period"},
};

// The stem of a word's forms, before words of one meaning are keyed alike.
std::string formStem(std::string_view word) {
    std::string stem(word);
    dropPlural(stem);
    for (int i = 0; i < 3 && dropDerivation(stem); ++i) {
    }
    // A closing "y" is dropped from five letters on ("holy" stays), else a closing "e" from
    // four ("sage"): not both, so that "kidney" keeps its "e" and "kidny" is a slip of it.
    if (stem.size() > shortestStemOfShortEnding && stem.back() == 'y')
        stem.pop_back();
    else if (stem.size() > shortestStem && stem.back() == 'e')
        stem.pop_back();
    return stem;
}

}  // namespace

std::string wordStem(std::string_view word) {
    std::string stem = formStem(word);
    // A shorter word is another word ("bell" is not "belly").
    struct Keyed {
        std::string other, meaning;
        std::size_t shortest;
    };
    static const std::vector<Keyed> keyed = [] {
        std::vector<Keyed> all;
        for (const auto& [meaning, other] : sameMeanings)
            all.push_back({formStem(other), formStem(meaning), other.size()});
        return all;
    }();
    for (const Keyed& same : keyed)
        if (word.size() >= same.shortest && stem == same.other) return same.meaning;
    return stem;
}

namespace {

// One letter apart, other than by a closing "s" or "d" (a plural, a past).
bool oneLetterApart(std::string_view a, std::string_view b) {
    if (a.size() < b.size()) std::swap(a, b);
    if (a.size() == b.size() + 1 && a.starts_with(b) && (a.back() == 's' || a.back() == 'd'))
        return false;
    return editDistance(a, b) == 1;
}

}  // namespace

bool sharesStemBySlip(std::string_view typed, std::string_view named) {
    const std::string typedStem = formStem(typed);
    const bool sameForms = typedStem == formStem(named);
    if (!sameForms && oneLetterApart(typed, wordStem(typed))) return true;
    // A closing "e" dropped from one and a "y" from the other: "kidnee" is not "kidney".
    const std::size_t cut = typedStem.size();
    if (sameForms && typed.size() > cut && named.size() > cut) {
        const char a = typed[cut], b = named[cut];
        if (a != b && (a == 'e' || a == 'y') && (b == 'e' || b == 'y')) return true;
    }
    return oneLetterApart(typed, named);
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

// Letters at the start of a word that sound as one: "psoriasis" begins as "soriasis",
// "knee" as "nee"; every vowel, "y" too, sounds alike there ("eucalyptus", "yukalyptus").
constexpr std::pair<std::string_view, std::string_view> startSounds[] = {
    {"ps", "s"}, {"pn", "n"}, {"kn", "n"}, {"gn", "n"}, {"wr", "r"}, {"wh", "w"},
};

// True when the "t" at i is not sounded: between "s" and "l", "m" or "n" ("asthma",
// "castle", "christmas").
bool isSilentT(std::string_view word, std::size_t i) {
    if (i == 0 || word[i] != 't' || word[i - 1] != 's') return false;
    std::size_t next = i + 1;
    if (next < word.size() && word[next] == 'h') ++next;
    return next < word.size() && (word[next] == 'l' || word[next] == 'm' || word[next] == 'n');
}

// The consonants as they sound, a doubled one once, after the sound the word begins with.
std::string consonantSounds(std::string_view word) {
    std::string key;
    for (const auto& [letters, sound] : startSounds) {
        if (!word.starts_with(letters)) continue;
        key = sound;
        word.remove_prefix(letters.size());
        break;
    }
    if (key.empty() && !word.empty() &&
        (isVowel(word.front()) || word.front() == 'h' || word.front() == 'w')) {
        key = isVowel(word.front()) ? startingVowel : word.front();
        word.remove_prefix(1);
    }
    const auto at = [&](std::size_t i) { return i < word.size() ? word[i] : '\0'; };
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        std::string_view sound;
        if (isSilentT(word, i)) {
            if (at(i + 1) == 'h') ++i;
        } else if ((c == 'p' && at(i + 1) == 'h') ||
                   (c == 'g' && at(i + 1) == 'h' && i + 2 == word.size())) {
            sound = "f";
            ++i;
        } else if (c == 'c') {
            sound = at(i + 1) == 'e' || at(i + 1) == 'i' || at(i + 1) == 'y' ? "s" : "k";
        } else if (c == 'g' && (at(i + 1) == 'e' || at(i + 1) == 'i' || at(i + 1) == 'y')) {
            sound = "j";  // "ginseng" as "jinseng"
        } else if (c == 'q') {
            sound = "k";
        } else if (c == 'x') {
            sound = "ks";
        } else if (c == 'z') {
            sound = "s";
        } else if (isAsciiLower(c) && c != 'h' && c != 'w' && !isVowel(c)) {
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
