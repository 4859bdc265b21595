#pragma once

#include <string>
#include <string_view>

namespace thymewise {

// The stem of a lower-case word, the same for its everyday forms: plurals ("coughs"), verb
// forms ("coughing", "bloated"), and the adjectives and nouns made from it ("nauseous" and
// "nausea", "obese" and "obesity", "colicky" and "colic", "diabetic" and "diabetes"); words of
// one meaning share it too ("ache", "hurts" and "pain", "tummy" and "stomach", "renal" and
// "kidney"). An ending is cut only where what is left is still the word: "holly" is not
// "holy", "nasea" not "nasal". Plain ASCII rules, the same on every platform; a stem is a key
// to compare, not a word to show.
std::string wordStem(std::string_view word);

// True when two words that share a stem share it only by a slip: one is the other, or the
// word of one meaning it stands for, with a letter added, dropped or changed, other than a
// closing "s" or "d" ("headach" and "headache", "stomache" and "tummy", "anemea" and
// "anemia", not "coughs" and "cough"), or with a closing "e" where the other has a "y"
// ("kidnee" and "kidney"). The look-up takes those for a misspelling.
bool sharesStemBySlip(std::string_view typed, std::string_view named);

// A key for how a lower-case word sounds, the same for the usual misspellings of it ("time"
// and "thyme", "dioreah" and "diarrhea", "ulser" and "ulcers", "kamomile" and "chamomile",
// "asma" and "asthma"): the sound it begins with, then its consonants as they sound, a doubled
// one once, and how many syllables it has; a plural is keyed as its singular.
std::string soundKey(std::string_view word);

// What a sound key begins with for a word that begins with a vowel.
inline constexpr char startingVowel = 'a';

}  // namespace thymewise
