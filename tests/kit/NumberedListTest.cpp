#include <gtest/gtest.h>

#include "kit/NumberedList.h"

namespace thymewise {
namespace {

TEST(NumberedList, ColumnsRunDownAndOnlyTheLastItemOfALineIsUnpadded) {
    const ListItem items[] = {{1, "Ab"}, {2, "Cde"}, {3, "F"}, {9, "Gh "}, {10, "I"}};
    EXPECT_EQ(numberedListLines(items, 2, 8), (std::vector<std::string>{
                                                  " 1.Ab    3.F    10.I",
                                                  " 2.Cde   9.Gh ",
                                              }));
}

}  // namespace
}  // namespace thymewise
