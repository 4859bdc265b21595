#include "lookup/QueryWords.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "lookup/WordForms.h"

namespace thymewise::matching {

namespace {

// clang-format off
constexpr std::string_view partWords[] = {
    "root", "leaf", "leaves", "bark", "berry", "seed", "flower", "petal", "vera", "bulb", "stem",
    "sprout", "tea", "oil", "gel", "syrup", "candy", "powder", "capsule", "tablet", "tincture",
    "extract", "juice", "cream", "ointment", "salve", "lozenge", "drops", "cordial", "bud",
    "greens", "infusion", "decoction", "compress", "plant", "tree", "weed", "blossom", "plaster",
};

constexpr std::string_view askingWords[] = {
    "what", "whats", "which", "how", "is", "are", "was", "there", "any", "anything", "something",
    "some", "good", "best", "better", "natural", "home", "herbal", "herb", "herbs", "remedy",
    "remedies", "cure", "cures", "treat", "treatment", "treatments", "medicine", "medication",
    "supplement", "supplements", "relief", "relieve", "help", "helps", "helping", "i", "im",
    "ive", "me", "my", "we", "our", "you", "your", "he", "she", "his", "her", "it", "its",
    "they", "their", "have", "has", "had", "having", "got", "get", "getting", "gets", "do",
    "does", "can", "could", "would", "should", "will", "take", "taking", "use", "using", "uses",
    "give", "tell", "about", "a", "an", "the", "to", "please", "need", "want", "like", "am",
    "be", "feel", "feeling", "suffer", "suffering", "think", "thinking", "keep", "keeps",
    "symptoms", "symptom", "problem", "problems", "trouble", "issue", "issues", "condition",
    "safe", "benefits", "when", "while", "so", "that", "this", "all", "being", "rid", "stop",
    "prevent", "ease", "soothe", "calm", "disease", "disorder", "syndrome", "illness", "up",
    "out", "down", "off", "away", "go", "going", "wont", "anti", "against", "health",
    "healthy",
};

// Endings of words that describe; not "-ic", whose words name kinds of their own ("allergic"
// rhinitis is hay fever, "rheumatic" fever a disease of its own: the tables name those).
constexpr std::string_view describingEndings[] = {
    "y", "ed", "ing", "ful", "less", "ous", "al", "ive", "able", "ible", "ary", "ish",
};

// Endings of the adjectives made from a noun, the medical ones among them ("bronchial",
// "renal", "urinary", "rheumatoid", "gastric").
constexpr std::string_view adjectiveEndings[] = {"al", "ary", "ic", "ous", "oid", "ive"};

constexpr std::string_view tyingWords[] = {"at", "in", "of", "on", "with", "from", "for", "during"};

constexpr std::string_view modifiers[] = {
    // how bad
    "too", "quite", "rather", "bad", "severe", "mild", "slight", "terrible", "awful", "horrible", "nasty", "really",
    "very", "extreme", "constant", "persistent", "chronic", "acute", "recurring", "frequent",
    "occasional", "sudden", "little", "minor", "serious", "sharp", "dull", "throbbing",
    "pounding", "splitting", "stabbing", "heavy", "irregular", "lingering", "morbid",
    // which part
    "lower", "upper", "left", "right",
    // how long and when
    "night", "nightly", "morning", "evening", "daily", "day", "week", "month", "year", "long",
    "lasting", "always", "often", "every", "again",
    // in what state
    "dry", "dried", "fresh", "raw", "organic", "ground", "whole", "common", "garden",
    "overactive", "underactive", "enlarged", "swollen", "inflamed", "infected", "irritated",
    "weak", "stiff", "itchy", "upset", "poor", "lack", "loss", "lost", "losing", "no", "not",
    "without",
    // which kind, by its colour or where it grows
    "red", "white", "black", "yellow", "blue", "green", "purple", "golden", "silver", "pink",
    "brown", "grey", "gray", "wild", "sweet",
    // wanting more
    "more", "boost", "build", "improve", "increase",
    // how long and when, beside what
    "after", "before",
    // for whom
    "child", "children", "kid", "baby", "infant", "toddler", "newborn", "teen", "teenage",
    "teenager", "adult", "elderly", "old", "woman", "women", "man", "men", "husband", "wife",
    "son", "daughter", "mother", "father", "mum", "mom", "dad", "boy", "girl", "pregnant",
    "pregnancy",
};

constexpr std::string_view conditionWords[] = {
    "pain", "ache", "hurt", "sore", "painful", "aching", "infection", "inflammation",
    "swelling", "bloating", "itching",
};

constexpr std::string_view placeWords[] = {
    "head", "face", "eye", "ear", "nose", "mouth", "jaw", "tooth", "teeth", "gum", "tongue",
    "lip", "neck", "shoulder", "arm", "elbow", "wrist", "hand", "finger", "thumb", "chest",
    "breast", "rib", "back", "side", "hip", "leg", "knee", "ankle", "foot", "feet", "toe",
    "heel", "calf", "calve", "thigh", "joint", "muscle", "bone", "skin", "stomach", "abdomen",
    "groin", "body", "belly", "tummy", "wound", "cut", "graze",
};

constexpr std::string_view unitWords[] = {"type", "hour", "day", "week", "month", "year", "stage"};

// Words, or the beginnings of words, of opposite meaning.
constexpr std::pair<std::string_view, std::string_view> opposites[] = {
    {"hyper", "hypo"}, {"over", "under"}, {"high", "low"},  {"hard", "loose"}, {"hard", "soft"},
    {"gain", "loss"},  {"gain", "lose"},  {"more", "less"}, {"fast", "slow"},  {"hot", "cold"},
    {"increase", "decrease"},
};
// clang-format on

// A list's words by their stems, and the words themselves by themselves, sorted.
using Keys = std::vector<std::pair<std::string, std::string_view>>;

Keys keysOf(std::span<const std::string_view> list) {
    Keys keys;
    for (std::string_view word : list) {
        keys.emplace_back(word, word);
        keys.emplace_back(wordStem(word), word);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

enum class List { Part, Asking, Modifier, Condition, Place, Unit };

// The word is one of the list's, or a form of one ("capsules", "aches", "knees"); not one
// misspelt into sharing its stem ("stomache"). Each list's keys are worked out once.
bool listHas(List list, std::string_view word, std::string_view stem) {
    static const std::array<Keys, 6> lists = {keysOf(partWords),  keysOf(askingWords),
                                              keysOf(modifiers),  keysOf(conditionWords),
                                              keysOf(placeWords), keysOf(unitWords)};
    const Keys& keys = lists[static_cast<std::size_t>(list)];
    const auto byKey = [](const auto& entry, std::string_view key) { return entry.first < key; };
    const auto at = std::lower_bound(keys.begin(), keys.end(), word, byKey);
    if (at != keys.end() && at->first == word) return true;
    for (auto same = std::lower_bound(keys.begin(), keys.end(), stem, byKey);
         same != keys.end() && same->first == stem; ++same)
        if (!sharesStemBySlip(word, same->second)) return true;
    return false;
}

}  // namespace

bool isPartWord(std::string_view word, std::string_view stem) {
    return listHas(List::Part, word, stem);
}

bool isAskingWord(std::string_view word, std::string_view stem) {
    return listHas(List::Asking, word, stem);
}

bool isTyingWord(std::string_view word) {
    return std::find(std::begin(tyingWords), std::end(tyingWords), word) != std::end(tyingWords);
}

bool isFreeWord(std::string_view word, std::string_view stem) {
    return isAskingWord(word, stem) || isTyingWord(word) || isPartWord(word, stem);
}

bool isModifier(std::string_view word, std::string_view stem) {
    return listHas(List::Modifier, word, stem);
}

bool isDescribingWord(std::string_view word) {
    return word.size() >= 5 &&
           std::any_of(std::begin(describingEndings), std::end(describingEndings),
                       [&](std::string_view ending) { return word.ends_with(ending); });
}

bool isAdjective(std::string_view word) {
    return word.size() >= 5 &&
           std::any_of(std::begin(adjectiveEndings), std::end(adjectiveEndings),
                       [&](std::string_view ending) { return word.ends_with(ending); });
}

bool isConditionWord(std::string_view word, std::string_view stem) {
    return listHas(List::Condition, word, stem);
}

bool isPlaceWord(std::string_view word, std::string_view stem) {
    return listHas(List::Place, word, stem);
}

bool isUnitWord(std::string_view word, std::string_view stem) {
    return listHas(List::Unit, word, stem);
}

std::uint32_t oppositeSides(std::string_view word) {
    // "Lower" may be the verb, which brings down what is high: on neither side.
    if (word.starts_with("lower")) return 0;
    std::uint32_t sides = 0;
    for (std::size_t i = 0; i < std::size(opposites); ++i) {
        const auto& [one, other] = opposites[i];
        if (word.starts_with(one)) sides |= 1u << (2 * i);
        if (word.starts_with(other)) sides |= 2u << (2 * i);
    }
    return sides;
}

bool areOpposites(std::uint32_t a, std::uint32_t b) {
    // Each pair's two bits swapped: one side against the other.
    constexpr std::uint32_t ones = 0x55555555;
    const std::uint32_t swapped = ((b & ones) << 1) | ((b >> 1) & ones);
    return (a & swapped) != 0;
}

}  // namespace thymewise::matching
