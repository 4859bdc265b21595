/*
 * Checks the remedy table's numbering, text widths and exact wording, then the two things built on
 * it: lookup by typed number and the lines of the ailment list. Entry numbers start at 1 and match
 * table order, which the later tests rely on when they turn a number into an index. The list test
 * compares against the shared screen rows, so table and screen have to change together.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "ailments/AilmentList.h"
#include "ailments/AilmentTable.h"
#include "harness/screens/AilmentScreens.h"

namespace thymewise {
namespace {

TEST(AilmentTable, EntriesAreNumberedInOrderAndFitTheirPage) {
    for (std::size_t i = 0; i < ailmentTable.size(); ++i) {
        const AilmentEntry& entry = ailmentTable[i];
        SCOPED_TRACE(entry.number);
        EXPECT_EQ(entry.number, static_cast<int>(i) + 1);
        EXPECT_GE(entry.listLabel.size(), 3u);
        EXPECT_LE(entry.listLabel.size(), 17u);
        EXPECT_GE(entry.heading.size(), 4u);
        // Text starts in column 8, so its last column is 8 + size - 1. "NAUSEA (Morning
        // Sickness):" has 26 characters and ends exactly on 33.
        EXPECT_LE(8 + entry.heading.size() - 1, 33u);  // the heading ends by column 33
        EXPECT_GE(entry.herbsText.size(), 9u);
        EXPECT_LE(8 + entry.herbsText.size() - 1, 71u);  // the herbs by column 71
        EXPECT_EQ(entry.heading.back(), ':');
        for (char c : std::string(entry.listLabel) + std::string(entry.heading) +
                          std::string(entry.herbsText))
            EXPECT_TRUE(c >= 32 && c < 127) << "not printable ASCII: " << int(c);
    }
}

TEST(AilmentTable, KeepsItsTextsAsWritten) {
    struct Row {
        int number;
        const char* label;
        const char* heading;
        const char* herbs;
    };
    // Spellings such as "POLTICE:" and "Chickweek" are compared literally, so changing one in the
    // table fails here.
    for (const Row& row : {
             Row{2, "After Pain",
                 "AFTER PAIN (Childbirth):", "St. Johnswort, Rosemary and Black Cohosh"},
             Row{34, "Hangover", "HANGOVER:", "Capsicum, Wood Betony, Scullcap, Valerian Root."},
             Row{41, "Infection", "INFECTION:", "Cayenne, Golden Seal"},
             Row{42, "Impotence", "IMPOTENCE:", "Damiana, Ginseng, Licorice, Chickweed"},
             Row{47, "L/Blood Press", "LOW BLOOD PRESSURE:", "Dandelion"},
             Row{51, "Nausea (AM Sick)",
                 "NAUSEA (Morning Sickness):", "Golden Seal, Ginger, Catnip"},
             Row{56, "Poultice", "POLTICE:", "Slipery Elm, Comfrey, Chickweek"},
             Row{59, "Respirtory", "RESPIRATORY:", "Comfrey, Foenugreek, Saw Palmetto"},
             Row{69, "Voice", "VOICE:", "Licorice Root"},
         }) {
        const AilmentEntry& entry = ailmentTable[static_cast<std::size_t>(row.number - 1)];
        EXPECT_EQ(entry.listLabel, row.label);
        EXPECT_EQ(entry.heading, row.heading);
        EXPECT_EQ(entry.herbsText, row.herbs);
    }
}

// 1.0000001f rounds to the next float above 1, so a lookup that truncated or allowed a tolerance
// would fail.
TEST(AilmentTable, FindsOnlyExactWholeNumbers) {
    EXPECT_EQ(findAilmentEntry(1)->heading, "ACNE:");
    EXPECT_EQ(findAilmentEntry(69)->heading, "VOICE:");
    EXPECT_EQ(findAilmentEntry(10.0f)->number, 10);
    for (float value : {0.0f, 70.0f, 2.5f, 69.9f, -1.0f, 1.0000001f})
        EXPECT_EQ(findAilmentEntry(value), nullptr) << value;
}

TEST(AilmentList, LinesBuiltFromTheTableAreTheListsRows) {
    const std::vector<std::string>& screen = testing::ailmentListScreen;
    // The half-open range takes screen rows 3 to 20, leaving out the title, the question and the
    // rules.
    EXPECT_EQ(ailmentListLines(),
              std::vector<std::string>(screen.begin() + 2, screen.begin() + 20));
}

}  // namespace
}  // namespace thymewise
