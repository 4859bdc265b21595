#include <gtest/gtest.h>

#include <array>

#include "kit/NumberedList.h"

namespace thymewise {
namespace {

TEST(NumberedList, ColumnsRunDownAndOnlyTheLastItemOfALineIsUnpadded) {
    const ListItem items[] = {{1, "Ab"}, {2, "Cde"}, {3, "F"}, {9, "Gh "}, {10, "I"}};
    const NumberedList list = layOutNumberedList(items, 2, 8);
    EXPECT_EQ(list.lines, (std::vector<std::string>{
                              " 1.Ab    3.F    10.I",
                              " 2.Cde   9.Gh ",
                          }));
    // Where each item's text stands (line, offset, length), a label's own trailing blank
    // left out.
    const std::vector<std::array<int, 3>> places = {
        {0, 0, 5}, {1, 0, 6}, {0, 8, 4}, {1, 8, 5}, {0, 16, 4}};
    ASSERT_EQ(list.places.size(), places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const ListPlace& place = list.places[i];
        EXPECT_EQ((std::array<int, 3>{place.line, place.offset, place.length}), places[i]) << i;
    }
}

}  // namespace
}  // namespace thymewise
