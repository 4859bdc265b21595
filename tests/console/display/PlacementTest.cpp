#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "console/display/Placement.h"

namespace thymewise {
namespace {

struct Window {
    int rows;
    int columns;
    Placement expected;
};

void PrintTo(const Window& window, std::ostream* os) {
    *os << window.columns << " x " << window.rows;
}

class PlacementTest : public ::testing::TestWithParam<Window> {};

TEST_P(PlacementTest, DisplaySitsWhereTheWindowShowsIt) {
    const Window& window = GetParam();
    Placement placement = placeDisplay(window.rows, window.columns);
    EXPECT_EQ(placement.top, window.expected.top);
    EXPECT_EQ(placement.left, window.expected.left);
    EXPECT_EQ(placement.rowsShown, window.expected.rowsShown);
    EXPECT_EQ(placement.fits, window.expected.fits);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PlacementTest,
    ::testing::Values(Window{25, 80, {0, 0, 25, true}}, Window{24, 80, {0, 0, 24, true}},
                      Window{26, 81, {0, 0, 25, true}}, Window{40, 120, {7, 20, 25, true}},
                      Window{50, 200, {12, 60, 25, true}}, Window{23, 80, {0, 0, 23, false}},
                      Window{30, 79, {2, 0, 25, false}}));

struct NoticeCase {
    int rows;
    int columns;
    std::vector<NoticeLine> expected;
};

void PrintTo(const NoticeCase& notice, std::ostream* os) {
    *os << notice.columns << " x " << notice.rows;
}

class TooSmallNoticeTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(TooSmallNoticeTest, CentredLinesCutToTheWindow) {
    std::vector<NoticeLine> notice = tooSmallNotice(GetParam().rows, GetParam().columns);
    const std::vector<NoticeLine>& expected = GetParam().expected;
    ASSERT_EQ(notice.size(), expected.size());
    for (std::size_t i = 0; i < notice.size(); ++i) {
        EXPECT_EQ(notice[i].row, expected[i].row) << i;
        EXPECT_EQ(notice[i].column, expected[i].column) << i;
        EXPECT_EQ(notice[i].text, expected[i].text) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TooSmallNoticeTest,
    ::testing::Values(
        NoticeCase{20,
                   60,
                   {{8, 9, "Please make this window at least 80 x 24;"},
                    {9, 21, "it is 60 x 20 now."},
                    {10, 23, "Ctrl-C quits."}}},
        NoticeCase{2, 10, {{0, 0, "Please mak"}, {1, 0, "it is 10 x"}, {2, 0, "Ctrl-C qui"}}}));

}  // namespace
}  // namespace thymewise
