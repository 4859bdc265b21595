#include <gtest/gtest.h>

#include <string>

#include "lookup/CommandLine.h"

namespace thymewise {
namespace {

// The names the remedies give herbs that have a page under another name are names the look-up
// finds those pages by.
TEST(Lookup, TheRemediesNamesForAHerbFindItsPage) {
    struct Named {
        std::string_view name;
        std::string_view title;
    };
    for (const Named& named : {
             Named{"Capsicum", "CAYENNE"},
             Named{"Uva Ursi", "BEARBERRY"},
             Named{"Uva Ursa", "BEARBERRY"},
             Named{"Peppermint", "MINT"},
             Named{"Slipery Elm", "SLIPPERY ELM"},
             Named{"Chickweek", "CHICKWEED"},
             Named{"Golden Seal", "GOLDENSEAL"},
             Named{"Yellow Dock", "DOCK"},
         }) {
        const std::string_view args[] = {"herb", named.name};
        const LookupResult result = runCommandLine(args, 80);
        EXPECT_EQ(result.status, 0) << named.name;
        EXPECT_EQ(result.errors, "") << named.name;
        EXPECT_TRUE(result.output.starts_with(std::string(named.title) + "\n")) << result.output;
    }
}

}  // namespace
}  // namespace thymewise
