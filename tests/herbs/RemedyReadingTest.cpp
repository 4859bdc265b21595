#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "herbs/RemedyReading.h"

namespace thymewise {
namespace {

TEST(RemedyReading, ItemsSplitAtCommasAndJoiningWordsOnly) {
    struct Split {
        std::string_view text;
        std::vector<std::string_view> items;
    };
    for (const Split& split : {
             Split{"Chaparral, Sassafras, Dandelion, and Valrean",
                   {"Chaparral", "Sassafras", "Dandelion", "Valrean"}},
             Split{"Barberry Bark or Root, Dandelion", {"Barberry Bark", "Root", "Dandelion"}},
             Split{"Capsicum, Scullcap, Valerian Root.", {"Capsicum", "Scullcap", "Valerian Root"}},
             Split{"Juice from Red Potatoes, Borage, Orris",
                   {"Juice from Red Potatoes", "Borage", "Orris"}},
         }) {
        EXPECT_EQ(readRemedy(split.text).items, split.items) << split.text;
    }
}

}  // namespace
}  // namespace thymewise
