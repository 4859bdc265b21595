#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "herbs/HerbTable.h"

namespace {

using thymewise::findHerbEntry;
using thymewise::HerbEntry;
using thymewise::herbTable;
using thymewise::NoteLine;

struct ExpectedLine {
    int row;
    int column;
    std::string_view text;
};

const HerbEntry& entry(int number) { return herbTable.at(static_cast<size_t>(number - 1)); }

std::vector<int> rowsOf(const HerbEntry& herb) {
    std::vector<int> rows;
    for (const NoteLine& line : herb.noteLines()) rows.push_back(line.row);
    return rows;
}

TEST(HerbTable, HoldsEntriesOneToSixtySevenInListOrder) {
    ASSERT_EQ(herbTable.size(), 67u);
    for (size_t i = 0; i < herbTable.size(); ++i) {
        EXPECT_EQ(herbTable[i].number, static_cast<int>(i) + 1);
    }
}

TEST(HerbTable, TitleIsListLabelInCapitals) {
    for (const HerbEntry& herb : herbTable) {
        SCOPED_TRACE(herb.number);
        std::string label(herb.listLabel);
        while (!label.empty() && label.back() == ' ') label.pop_back();
        std::ranges::transform(label, label.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        EXPECT_EQ(herb.title, label);
        EXPECT_GE(herb.title.size(), 3u);
        EXPECT_LE(herb.listLabel.size(), 12u);
        EXPECT_GE(herb.titleColumn, 30);
        EXPECT_LE(herb.titleColumn, 38);
    }
}

TEST(HerbTable, KeepsLabelsAndTitleColumnsAsListed) {
    struct Case {
        int number;
        std::string_view listLabel;
        int titleColumn;
    };
    const Case cases[] = {
        {1, "Alfalfa", 36},   {9, "Fennel", 35},        {13, "Mugwort", 32},
        {22, "Catnip", 34},   {40, "Red Clover", 35},   {56, "Chamomile", 30},
        {57, "Comfrey ", 36}, {61, "Horehound", 34},    {62, "Lavender ", 36},
        {63, "Mint ", 38},    {67, "Slippery Elm", 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(entry(c.number).listLabel, c.listLabel);
        EXPECT_EQ(entry(c.number).titleColumn, c.titleColumn);
    }
}

TEST(HerbTable, NoteLengthsAddUpToOneHundredTwentySevenLines) {
    std::map<size_t, int> notesByLineCount;
    size_t totalLines = 0;
    for (const HerbEntry& herb : herbTable) {
        const size_t lines = herb.noteLines().size();
        ++notesByLineCount[lines];
        totalLines += lines;
    }
    const std::map<size_t, int> expected = {{1, 18}, {2, 40}, {3, 7}, {4, 2}};
    EXPECT_EQ(notesByLineCount, expected);
    EXPECT_EQ(totalLines, 127u);
}

TEST(HerbTable, NoteLinesAreTheSlotsBeforeTheFirstUnusedOne) {
    for (const HerbEntry& herb : herbTable) {
        SCOPED_TRACE(herb.number);
        const auto used = herb.noteLines();
        EXPECT_EQ(used.data(), herb.noteSlots.data());
        for (size_t i = 0; i < herb.noteSlots.size(); ++i) {
            const NoteLine& slot = herb.noteSlots[i];
            if (i < used.size()) {
                EXPECT_NE(slot.row, 0);
            } else {
                EXPECT_EQ(slot.row, 0);
                EXPECT_TRUE(slot.text.empty());
            }
        }
    }
}

TEST(HerbTable, NoteLinesFitTheirColumnsAndTheFrame) {
    for (const HerbEntry& herb : herbTable) {
        SCOPED_TRACE(herb.number);
        const auto lines = herb.noteLines();
        for (const NoteLine& line : lines) {
            SCOPED_TRACE(line.text);
            if (lines.size() > 1) {
                EXPECT_EQ(line.column, 6);
            } else {
                EXPECT_TRUE(line.column == 6 || line.column == 10 || line.column == 12 ||
                            line.column == 15 || line.column == 20);
            }
            EXPECT_GE(line.text.size(), 6u);
            EXPECT_LE(line.text.size(), 74u);
            EXPECT_LE(line.column + static_cast<int>(line.text.size()) - 1, 79);
            EXPECT_TRUE(
                std::ranges::all_of(line.text, [](char c) { return c >= ' ' && c <= '~'; }));
            EXPECT_FALSE(line.text.ends_with(' '));
        }
    }
}

// Where each note line stands and how long it is: (row, column, length).
struct Placed {
    int row;
    int column;
    std::size_t length;
};
struct Layout {
    int number;
    std::vector<Placed> lines;
};

// clang-format off
const Layout layouts[] = {
        {1, {{8, 6, 70}, {9, 6, 53}}},
        {2, {{8, 6, 72}, {9, 6, 29}}},
        {3, {{8, 6, 71}, {9, 6, 7}}},
        {4, {{8, 6, 72}, {9, 6, 66}, {10, 6, 33}}},
        {5, {{8, 6, 72}, {9, 6, 38}}},
        {6, {{8, 6, 67}, {9, 6, 64}, {10, 6, 67}, {11, 6, 21}}},
        {7, {{8, 6, 66}, {9, 6, 23}}},
        {8, {{8, 6, 70}, {9, 6, 63}}},
        {9, {{8, 6, 69}, {9, 6, 74}}},
        {10, {{8, 6, 74}}},
        {11, {{8, 6, 65}, {9, 6, 38}}},
        {12, {{8, 6, 68}, {9, 6, 58}}},
        {13, {{8, 6, 66}}},
        {14, {{8, 6, 66}, {9, 6, 69}, {10, 6, 11}}},
        {15, {{8, 6, 71}, {9, 6, 21}}},
        {16, {{8, 6, 66}, {9, 6, 29}}},
        {17, {{8, 6, 68}, {9, 6, 35}}},
        {18, {{8, 6, 68}, {9, 6, 14}}},
        {19, {{8, 6, 69}, {9, 6, 23}}},
        {20, {{8, 6, 71}, {9, 6, 10}}},
        {21, {{8, 6, 70}, {9, 6, 32}}},
        {22, {{8, 6, 67}, {9, 6, 19}}},
        {23, {{8, 6, 70}, {9, 6, 71}, {10, 6, 14}}},
        {24, {{8, 6, 72}, {9, 6, 71}, {10, 6, 9}}},
        {25, {{8, 6, 68}, {9, 6, 30}}},
        {26, {{8, 6, 66}, {9, 6, 66}, {10, 6, 14}}},
        {27, {{8, 6, 69}, {9, 6, 11}}},
        {28, {{8, 6, 69}, {9, 6, 24}}},
        {29, {{8, 6, 71}, {9, 6, 27}}},
        {30, {{8, 6, 68}, {9, 6, 68}, {10, 6, 48}}},
        {31, {{8, 15, 54}}},
        {32, {{8, 6, 69}, {9, 6, 72}, {10, 6, 69}, {11, 6, 15}}},
        {33, {{8, 6, 69}, {9, 6, 59}}},
        {34, {{8, 6, 65}}},
        {35, {{8, 20, 40}}},
        {36, {{8, 6, 71}, {9, 6, 21}}},
        {37, {{8, 6, 72}}},
        {38, {{8, 12, 61}}},
        {39, {{8, 6, 70}, {9, 6, 43}}},
        {40, {{8, 6, 69}, {9, 6, 6}}},
        {41, {{8, 6, 73}, {9, 6, 15}}},
        {42, {{8, 6, 72}, {9, 6, 35}}},
        {43, {{8, 6, 70}, {9, 6, 25}}},
        {44, {{8, 10, 56}}},
        {45, {{8, 6, 74}}},
        {46, {{8, 6, 69}, {9, 6, 54}}},
        {47, {{8, 6, 69}, {9, 6, 52}}},
        {48, {{8, 6, 71}, {9, 6, 13}}},
        {49, {{8, 10, 59}}},
        {50, {{8, 6, 70}, {9, 6, 8}}},
        {51, {{8, 6, 66}, {9, 6, 44}}},
        {52, {{8, 6, 67}, {9, 6, 32}}},
        {53, {{8, 6, 68}}},
        {54, {{8, 10, 58}}},
        {55, {{8, 6, 67}, {9, 6, 7}}},
        {56, {{8, 10, 58}}},
        {57, {{8, 6, 71}, {9, 6, 30}}},
        {58, {{8, 6, 66}}},
        {59, {{8, 6, 71}, {9, 6, 22}}},
        {60, {{8, 12, 53}}},
        {61, {{8, 10, 57}}},
        {62, {{8, 6, 74}, {9, 6, 57}}},
        {63, {{8, 6, 70}, {9, 6, 22}, {11, 6, 60}}},
        {64, {{8, 10, 60}}},
        {65, {{8, 12, 49}}},
        {66, {{8, 6, 70}, {9, 6, 14}}},
        {67, {{8, 6, 69}, {9, 6, 38}}},
};
// clang-format on

// The notes not quoted anywhere may differ from their planned lengths by up to three characters,
// room for a caution; the lines that reach column 79 must do so exactly.
TEST(HerbTable, EveryNoteLineStandsWhereItsLayoutSaysAndIsOfItsLength) {
    ASSERT_EQ(std::size(layouts), herbTable.size());
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.number);
        std::span<const NoteLine> lines = entry(layout.number).noteLines();
        ASSERT_EQ(lines.size(), layout.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Placed& want = layout.lines[i];
            EXPECT_EQ(lines[i].row, want.row);
            EXPECT_EQ(lines[i].column, want.column);
            std::size_t slack = want.column + want.length - 1 == 79 ? 0 : 3;
            EXPECT_LE(lines[i].text.size(), want.length + slack) << lines[i].text;
            EXPECT_GE(lines[i].text.size() + slack, want.length) << lines[i].text;
        }
    }
}

TEST(HerbTable, OnlyElecampaneStartsALineWithABlank) {
    for (const HerbEntry& herb : herbTable) {
        for (const NoteLine& line : herb.noteLines()) {
            const bool leadingBlank = line.text.starts_with(' ');
            EXPECT_EQ(leadingBlank, herb.number == 42 && line.row == 8) << herb.number;
        }
    }
}

TEST(HerbTable, NotesRunDownFromRowEightAndOnlyMintSkipsARow) {
    for (const HerbEntry& herb : herbTable) {
        SCOPED_TRACE(herb.number);
        const std::vector<int> rows = rowsOf(herb);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front(), 8);
        EXPECT_LE(rows.back(), 11);
        EXPECT_EQ(std::ranges::adjacent_find(rows, std::ranges::greater_equal{}), rows.end());
        if (herb.number != 63) {
            EXPECT_EQ(rows.back() - rows.front() + 1, static_cast<int>(rows.size()));
        }
    }
    EXPECT_EQ(rowsOf(entry(63)), (std::vector<int>{8, 9, 11}));
}

TEST(HerbTable, KeepsTheQuotedNotesToTheLetter) {
    struct Case {
        int number;
        std::vector<ExpectedLine> lines;
    };
    const Case cases[] = {
        {1,
         {{8, 6, "The flowering top and leaves of the alfalfa plant, which are dried and"},
          {9, 6, "made into a tea, have long been used to treat ulcers."}}},
        {10,
         {{8, 6, "A tea made with the root cleansed skin conditions such as acne and eczema."}}},
        {32,
         {{8, 6, "Place 1/2 cup of fresh, macerated peony petals in 1 cup of cold water"},
          {9, 6, "in a pyrex pot. Steep mixture 30 minutes, then gently heat it 10 minutes"},
          {10, 6, "Remove from heat, strain off petals, refrigerate and use as a face or"},
          {11, 6, "body refresher."}}},
        {35, {{8, 20, "Anise can be used to sweeten the breath."}}},
        {42,
         {{8, 6, " In the form of syrup, lozenges, or candy, elecampane root is a soothing"},
          {9, 6, "treatment for asthma and bronchits."}}},
        {63,
         {{8, 6, "Peppermint tea is a soothing treatment for dry coughs, fever and other"},
          {9, 6, "cold related symptoms."},
          {11, 6, "Spearmint is best known for its role in calming the stomach."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const auto lines = entry(c.number).noteLines();
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].row, c.lines[i].row);
            EXPECT_EQ(lines[i].column, c.lines[i].column);
            EXPECT_EQ(lines[i].text, c.lines[i].text);
        }
    }
}

TEST(FindHerbEntry, FindsOnlyWholeNumbersOfTheTable) {
    struct Case {
        float value;
        int number;  // 0: no entry
        std::string_view title;
    };
    const Case cases[] = {
        {1.0f, 1, "ALFALFA"},
        {67.0f, 67, "SLIPPERY ELM"},
        {40.0f, 40, "RED CLOVER"},
        {7.0f, 7, "CORN"},
        {0.0f, 0, ""},
        {68.0f, 0, ""},
        {2.5f, 0, ""},
        {67.5f, 0, ""},
        {-1.0f, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const HerbEntry* found = findHerbEntry(c.value);
        if (c.number == 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found, &entry(c.number));
            EXPECT_EQ(found->title, c.title);
        }
    }
}

}  // namespace
