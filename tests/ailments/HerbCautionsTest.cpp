/*
 * Tests how cautions are found in a remedy's herbs text and how they are then laid out in lines.
 * The matching cases name herbs by spelling and fetch the expected text through cautionOf, so
 * rewording a caution doesn't break them. The layout cases use short made-up sentences and a width
 * of 20, independent of the real cautions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ailments/HerbCautions.h"

namespace thymewise {
namespace {

// The caution of the row that spells a herb so.
std::string_view cautionOf(std::string_view spelling) {
    for (const HerbCaution& caution : herbCautions)
        for (std::string_view each : caution.spellings)
            if (each == spelling) return caution.text;
    // The failure is non-fatal because a function that returns a value can't use FAIL().
    ADD_FAILURE() << "no caution spells " << spelling;
    return {};
}

TEST(HerbCautions, AHerbIsNamedByWholeWordsOnceInTheOrderTheTextNamesIt) {
    struct Case {
        std::string_view herbsText;
        std::vector<std::string_view> spellings;
    };
    // Herbs without a caution are skipped, repeats count once at their first place, and case is
    // ignored. "Kelpie" must not match "Kelp", though "Comfrey Root" does match "Comfrey".
    for (const Case& c : {
             Case{"Uva Ursi, Dandelion, Yellow Dock, Blue Cohosh, Hops",
                  {"Uva Ursi", "Blue Cohosh"}},
             Case{"Black Cohosh, Rosemary", {"Black Cohosh"}},
             Case{"Comfrey Root, Golden Seal, Comfrey", {"Comfrey", "Golden Seal"}},
             Case{"Kelp, Chapparral, Misletoe", {"Kelp", "Chapparral", "Misletoe"}},
             Case{"comfrey root and LOBELLA", {"Comfrey", "Lobella"}},
             Case{"Licorice Root.", {"Licorice"}},
             Case{"Gotu Kola, Fo-Ti-Teng", {"Fo-Ti-Teng"}},
             Case{"Kelpie, Garlicky Catnips, Sassafrasses", {}},
             Case{"Juice from Red Potatoes", {}},
         }) {
        std::vector<std::string_view> expected;
        for (std::string_view spelling : c.spellings) expected.push_back(cautionOf(spelling));
        EXPECT_EQ(cautionsNamedIn(c.herbsText), expected) << c.herbsText;
    }
}

TEST(HerbCautions, EveryCautionIsOneSentenceThatSaysSo) {
    for (const HerbCaution& caution : herbCautions) {
        EXPECT_TRUE(caution.text.starts_with("Caution: ")) << caution.text;
        EXPECT_TRUE(caution.text.ends_with(".")) << caution.text;
        EXPECT_FALSE(caution.spellings.front().empty()) << caution.text;
    }
}

TEST(HerbCautions, EachBeginsALineOrSharesOneWhenItFitsAndRunsOnWhenTheyWouldNot) {
    struct Case {
        std::vector<std::string_view> cautions;
        std::size_t maxLines;
        std::vector<std::string> lines;
    };
    // With width 20, 8 + 2 spaces + 4 fits on one line, while 12 + 2 + 10 = 24 starts a new one.
    // Two 22-character cautions would need four lines if each began its own, so with three allowed
    // the second runs on after a single space. With two allowed, the remaining words are cut.
    for (const Case& c : {
             Case{{}, 3, {}},
             Case{{"aaa bbb.", "ccc."}, 3, {"aaa bbb.  ccc."}},
             Case{{"aaa bbb ccc.", "dddd eeee."}, 3, {"aaa bbb ccc.", "dddd eeee."}},
             Case{{"aaaa bbbb cccc dddd e.", "ff."}, 3, {"aaaa bbbb cccc dddd", "e.  ff."}},
             Case{{"aaaa bbbb cccc dddd e.", "ffff gggg hhhh iiii j."},
                  3,
                  {"aaaa bbbb cccc dddd", "e. ffff gggg hhhh", "iiii j."}},
             Case{{"aaaa bbbb cccc dddd e.", "ffff gggg hhhh iiii j."},
                  2,
                  {"aaaa bbbb cccc dddd", "e. ffff gggg hhhh"}},
         }) {
        EXPECT_EQ(cautionLines(c.cautions, 20, c.maxLines), c.lines) << c.cautions.size();
    }
}

}  // namespace
}  // namespace thymewise
