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
        const LookupResult result = runCommandLine(args, {.width = 80});
        EXPECT_EQ(result.status, 0) << named.name;
        EXPECT_EQ(result.errors, "") << named.name;
        EXPECT_TRUE(result.output.starts_with(std::string(named.title) + "\n")) << result.output;
    }
}

// On a narrow terminal every paragraph of a remedy is set to its width, its herbs too; the
// cautions that follow, whatever they say, and the closing lines as well.
TEST(Lookup, ARemedyIsSetToTheTerminalsWidth) {
    const std::string_view args[] = {"ailment", "6"};
    const LookupResult result = runCommandLine(args, {.width = 30});
    EXPECT_TRUE(
        result.output.starts_with("ARTHRITIS:\n"
                                  "Chapparral, Yucca, Aloe Vera,\n"
                                  "Alfalfa, Black Cohosh,\n"
                                  "Valerian\n"
                                  "Herb pages: Aloe (18), Alfalfa\n"
                                  "(1)\n"
                                  "Caution: "))
        << result.output;
    EXPECT_TRUE(
        result.output.ends_with("\n"
                                "This program is not intended\n"
                                "to replace the services of a\n"
                                "physician.\n"
                                "Some herbs here can harm: read\n"
                                "each caution; ask a doctor or\n"
                                "pharmacist first.\n"))
        << result.output;
    std::size_t start = 0;
    for (auto end = result.output.find('\n'); end != std::string::npos;
         start = end + 1, end = result.output.find('\n', start))
        EXPECT_LE(end - start, 30u) << result.output.substr(start, end - start);
}

}  // namespace
}  // namespace thymewise
