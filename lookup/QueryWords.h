#pragma once

#include <cstdint>
#include <string_view>

// The words of a query that name no entry: the words people ask with, the words that say how,
// when or where, the words for a part of a plant, and the words of opposite meaning. Each
// takes a lower-case word, ASCII, as the look-up splits a query into words, and its stem
// (wordStem): a list's word in any of its forms is that word.
namespace thymewise::matching {

// A word for a part of a plant or the form it is bought in ("root", "tea", "capsules"): a
// name needs none of them.
bool isPartWord(std::string_view word, std::string_view stem);

// A word of the way people ask, and of the words around a need ("what", "helps", "i",
// "have", "remedy", "for", "symptoms"): a name needs none, and a query's are left out freely.
bool isAskingWord(std::string_view word, std::string_view stem);

// A small word that ties a word to a name ("at" night, "lack of"): left out freely, and
// shown with the word it ties when that is left out.
bool isTyingWord(std::string_view word);

// A word of asking, a tying word or a word for a part of a plant: a query's is left out freely,
// and names nothing of its own.
bool isFreeWord(std::string_view word, std::string_view stem);

// A word that says how bad, how long, when, for whom, in what state or which kind ("severe",
// "chronic", "night", "child", "dried", "no", "red", "wild"): a guess may leave it out, and
// says so; a name is not given by such words alone ("red root" is not Red Clover).
bool isModifier(std::string_view word, std::string_view stem);

// A word shaped as one that describes, by its ending ("chesty", "trapped", "racing",
// "restless", "general"), five letters or more: beside a name a guess may leave it out.
bool isDescribingWord(std::string_view word);

// A word shaped as an adjective made from a noun, five letters or more ("bronchial", "renal",
// "urinary", "rheumatoid", "allergic"): before another word it says which kind, as a medical
// name's first word does ("bronchial asthma" is asthma).
bool isAdjective(std::string_view word);

// A word for what is felt or wrong ("pain", "aches", "sore", "infection"): beside a name
// that says where, a guess may leave it out.
bool isConditionWord(std::string_view word, std::string_view stem);

// A part of the body, or a wound ("neck", "knee", "cut"): beside a word for what is felt
// or wrong, a guess may leave it out.
bool isPlaceWord(std::string_view word, std::string_view stem);

// A word that a number beside it measures or counts ("type" 2, 24 "hour"): the two say what
// kind, and a guess may leave them out.
bool isUnitWord(std::string_view word, std::string_view stem);

// Which sides of the pairs of opposite meaning a word, or its beginning, stands on: "high"
// and "low", "hyper" and "hypo" ("hyperglycemia", "hypoglycemia"), "over" and "under"; not
// "lower", which may bring down what is high. Two
// words mean the opposite of each other when areOpposites of their sides.
std::uint32_t oppositeSides(std::string_view word);
bool areOpposites(std::uint32_t a, std::uint32_t b);

}  // namespace thymewise::matching
