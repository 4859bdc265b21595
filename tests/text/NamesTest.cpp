#include <gtest/gtest.h>

#include <string_view>

#include "text/Names.h"

namespace thymewise {
namespace {

// A name is found at either end of a text by whole words, without case, blanks or marks.
TEST(Names, AreFoundAtEitherEndOfATextByWholeWords) {
    struct Case {
        std::string_view text, name;
        bool named;
    };
    for (const Case& c : {
             Case{"Comfrey Root", "Comfrey", true},
             Case{"Aloe Vera", "aloe", true},
             Case{"Golden Seal", "Goldenseal", true},
             Case{"Yellow Dock", "Dock", true},
             Case{"Uva Ursi", "uva-ursi", true},
             Case{"St. Johnswort", "st johnswort", true},
             Case{"Juice from Red Potatoes", "red potatoes", true},
             Case{"Juice from Red Potatoes", "Juice", true},
             // Not in the middle, not part of a word, not more than the text.
             Case{"Juice from Red Potatoes", "from", false},
             Case{"Barberry Bark", "Berry", false},
             Case{"Peppermint", "Pepper", false},
             Case{"Peppermint", "mint", false},
             Case{"Mint", "Mint Tea", false},
             Case{"Golden Seal", "Golden Seals", false},
             Case{"", "Mint", false},
             Case{"Mint", "", false},
             Case{"Mint", "--", false},
         }) {
        EXPECT_EQ(namedAtEitherEnd(c.text, c.name), c.named) << c.text << " / " << c.name;
    }
}

}  // namespace
}  // namespace thymewise
