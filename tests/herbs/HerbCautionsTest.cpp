#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "herbs/HerbCautions.h"
#include "herbs/RemedyReading.h"

namespace thymewise {
namespace {

// The caution of the row that spells a herb so.
std::string_view cautionOf(std::string_view spelling) {
    for (const HerbCaution& caution : herbCautions)
        for (std::string_view each : caution.spellings)
            if (each == spelling) return caution.text;
    ADD_FAILURE() << "no caution spells " << spelling;
    return {};
}

TEST(HerbCautions, AHerbIsNamedByWholeWordsOnceInTheOrderTheTextNamesIt) {
    struct Case {
        std::string_view herbsText;
        std::vector<std::string_view> spellings;
    };
    for (const Case& c : {
             Case{"Uva Ursi, Dandelion, Yellow Dock, Blue Cohosh, Hops",
                  {"Uva Ursi", "Dandelion", "Yellow Dock", "Blue Cohosh", "Hops"}},
             Case{"Black Cohosh, Rosemary", {"Black Cohosh", "Rosemary"}},
             Case{"Comfrey Root, Golden Seal, Comfrey", {"Comfrey", "Golden Seal"}},
             Case{"Kelp, Chapparral, Misletoe", {"Kelp", "Chapparral", "Misletoe"}},
             Case{"comfrey root and LOBELLA", {"Comfrey", "Lobella"}},
             Case{"Licorice Root.", {"Licorice"}},
             Case{"Gotu Kola, Fo-Ti-Teng", {"Gotu Kola", "Fo-Ti-Teng"}},
             Case{"Chamomile, Hops, Passion Flower", {"Chamomile", "Hops", "Passion Flower"}},
             Case{"Dandelion, and Valrean", {"Dandelion", "Valrean"}},
             Case{"Foenugreek and Thyme, Comfrey with Fenugreek", {"Foenugreek", "Comfrey"}},
             Case{"Ginseng, Yellod Dock, Bee Pollen", {"Ginseng", "Yellod Dock", "Bee Pollen"}},
             Case{"Kelpie, Garlicky Catnips, Sassafrasses", {}},
             Case{"Hopscotch, Aloe, Bee Pollens, Valerians", {}},
             Case{"Aloe Vera, Juice from Red Potatoes, Sweet Potatoes",
                  {"Aloe Vera", "Red Potatoes"}},
             Case{"Capsicum, Ginger Root, Cayenne, Slipery Elm",
                  {"Capsicum", "Ginger", "Slipery Elm"}},
         }) {
        std::vector<std::string_view> expected;
        for (std::string_view spelling : c.spellings) expected.push_back(cautionOf(spelling));
        EXPECT_EQ(readRemedy(c.herbsText).cautions, expected) << c.herbsText;
    }
}

TEST(HerbCautions, EveryCautionIsOneSentenceThatSaysSo) {
    for (const HerbCaution& caution : herbCautions) {
        EXPECT_TRUE(caution.text.starts_with("Caution: ")) << caution.text;
        EXPECT_TRUE(caution.text.ends_with(".")) << caution.text;
        EXPECT_FALSE(caution.spellings.front().empty()) << caution.text;
    }
}

}  // namespace
}  // namespace thymewise
