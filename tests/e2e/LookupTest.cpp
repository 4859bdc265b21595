#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "herbs/HerbFinder.h"
#include "herbs/HerbTable.h"
#include "lookup/Answers.h"
#include "tests/e2e/ProgramSteps.h"
#include "text/TextWrap.h"
#include "thymewise/Notice.h"

namespace thymewise::e2e {
namespace {

// The text must be empty or end in a newline: the loop stops when start, one past the last
// newline, reaches the text's size. "a\nb\n" gives a and b, with no empty line after them.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

struct Width {
    int columns;
    std::string term;
};

void PrintTo(const Width& width, std::ostream* os) {
    *os << width.columns << "_columns_" << width.term;
}

class LookupInATerminal : public ::testing::TestWithParam<Width> {};

// In a terminal the note takes the terminal's width; nothing of the terminal is changed.
TEST_P(LookupInATerminal, SetsTheNoteToTheTerminalsWidthAndLeavesItAlone) {
    const Width width = GetParam();
    const HerbEntry& herb = herbTable[8];  // a note of two long lines
    const std::string modes = untouchedModes();
    PtySession session({program, "herb", std::to_string(herb.number)},
                       {.rows = 25, .cols = width.columns, .env = {width.term}});
    auto result = session.waitForExit();
    ASSERT_TRUE(result) << session.screen();
    EXPECT_TRUE(result->exited);
    EXPECT_EQ(result->status, 0);

    std::vector<std::string> expected = {std::string(herb.title)};
    for (const std::string& line : lines(wrapText(noteParagraph(herb), width.columns)))
        expected.push_back(line);
    expected.push_back("");
    for (std::string_view closing : {physicianNotice, safetyLine})
        for (const std::string& line : lines(wrapText(closing, width.columns)))
            expected.push_back(line);
    std::vector<std::string> rows = session.rows();
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    EXPECT_EQ(rows, expected) << session.screen();
    for (const std::string& row : rows) EXPECT_LE(row.size(), std::size_t(width.columns)) << row;
    EXPECT_EQ(session.termiosSnapshot(), modes);
    EXPECT_FALSE(session.altScreen());
    EXPECT_TRUE(session.cursorVisible());
}

// In a terminal, where both go to one screen, a guess's line comes before the page it shows.
TEST(LookupOnOneScreen, SaysAGuessBeforeItsPage) {
    PtySession session({program, "herb", "chamomille"}, {.rows = 25, .cols = 80, .env = {"TERM"}});
    auto result = session.waitForExit();
    ASSERT_TRUE(result) << session.screen();
    EXPECT_EQ(result->status, 0);
    const std::vector<std::string> rows = session.rows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "thymewise: guessing that \"chamomille\" means Chamomile")
        << session.screen();
    EXPECT_EQ(rows[1], "CHAMOMILE") << session.screen();
}

// The widths lie below, at and above 80 columns. A dumb terminal, which the full-screen program
// refuses because it cannot move the cursor, must still get its answer here.
INSTANTIATE_TEST_SUITE_P(Lookup, LookupInATerminal,
                         ::testing::Values(Width{50, "TERM=xterm-256color"},
                                           Width{120, "TERM=dumb"}, Width{80, "TERM"}));

}  // namespace
}  // namespace thymewise::e2e
