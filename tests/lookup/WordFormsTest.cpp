#include <gtest/gtest.h>

#include <string>

#include "lookup/WordForms.h"

namespace thymewise {
namespace {

// Words people type and the words of the names they mean share a stem; words that mean
// something else, or a misspelling, do not.
TEST(WordStem, IsTheSameForTheFormsOfAWordOnly) {
    struct Case {
        std::string_view typed, named;
        bool same;
    };
    for (const Case& c : {
             Case{"coughing", "coughs", true},
             Case{"sleeping", "sleep", true},
             Case{"nauseous", "nausea", true},
             Case{"obese", "obesity", true},
             Case{"colicky", "colic", true},
             Case{"diabetic", "diabetes", true},
             Case{"kidney", "kidneys", true},
             Case{"berries", "berry", true},
             Case{"aches", "ache", true},
             Case{"aching", "ache", true},
             Case{"bloated", "bloating", true},
             Case{"constipated", "constipation", true},
             Case{"painful", "pain", true},
             Case{"pains", "pain", true},
             Case{"itchy", "itch", true},
             Case{"ulcers", "ulcer", true},
             Case{"stressed", "stress", true},
             Case{"circulatory", "circulation", true},
             Case{"queasiness", "queasy", true},
             Case{"purifier", "purify", true},
             Case{"sexual", "sex", true},
             Case{"flus", "flu", true},
             Case{"rheumatic", "rheumatism", true},
             Case{"arthritic", "arthritis", true},
             Case{"hepatitis", "hepatic", true},
             // Words of one meaning: a pain, the organ and its medical adjective.
             Case{"aching", "pain", true},
             Case{"hurts", "pain", true},
             Case{"sore", "pain", true},
             Case{"tummies", "stomach", true},
             Case{"belly", "stomach", true},
             Case{"renal", "kidneys", true},
             Case{"cardiac", "heart", true},
             Case{"bell", "stomach", false},
             Case{"barbery", "barberry", false},
             Case{"living", "liver", false},
             // Not other forms: misspellings stay guesses, other words other words.
             Case{"chamomille", "chamomile", false},
             Case{"echinacia", "echinacea", false},
             Case{"arthritus", "arthritis", false},
             Case{"diarhea", "diarrhea", false},
             Case{"cold", "colic", false},
             Case{"red", "reed", false},
             Case{"sinus", "sine", false},
             Case{"gas", "ga", false},
             // An ending is cut only where what is left is still the word.
             Case{"holly", "holy", false},
             Case{"nasea", "nasal", false},
             Case{"kidny", "kidneys", false},
             Case{"kidnies", "kidneys", false},
             Case{"parsly", "parsley", false},
             Case{"aniseed", "anise", false},
             Case{"chickweed", "chickw", false},
         }) {
        EXPECT_EQ(wordStem(c.typed) == wordStem(c.named), c.same)
            << c.typed << " -> " << wordStem(c.typed) << ", " << c.named << " -> "
            << wordStem(c.named);
    }
    // A short word is left as it is.
    for (std::string_view word : {"flu", "tea", "red", "bay"}) EXPECT_EQ(wordStem(word), word);
}

TEST(SoundKey, IsTheSameForWordsThatSoundAlike) {
    struct Case {
        std::string_view a, b;
        bool same;
    };
    for (const Case& c : {
             Case{"time", "thyme", true},
             Case{"dioreah", "diarrhea", true},
             Case{"ulser", "ulcer", true},
             Case{"soar", "sore", true},
             Case{"migrane", "migraine", true},
             Case{"fenel", "fennel", true},
             Case{"kamomile", "chamomile", true},
             Case{"sage", "sake", false},
             Case{"mint", "maint", true},
             Case{"ulcers", "ulser", true},
             Case{"window", "wind", false},
             Case{"music", "mays", false},
             Case{"potato", "pot", false},
             Case{"mint", "mind", false},
             Case{"cold", "gold", false},
             // The sound a word begins with, however it is spelt, and silent letters.
             Case{"soriasis", "psoriasis", true},
             Case{"konstipation", "constipation", true},
             Case{"yukalyptus", "eucalyptus", true},
             Case{"asma", "asthma", true},
             Case{"jinseng", "ginseng", true},
             Case{"warts", "heart", false},
         }) {
        EXPECT_EQ(soundKey(c.a) == soundKey(c.b), c.same)
            << c.a << " -> " << soundKey(c.a) << ", " << c.b << " -> " << soundKey(c.b);
    }
}

}  // namespace
}  // namespace thymewise
