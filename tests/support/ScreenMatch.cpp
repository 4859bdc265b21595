/*
 * Makes one string serve as both verdict and failure message: an empty list of differences means
 * the rows match, and a display is turned into rows first so that both checks share this path.
 */
#include "tests/support/ScreenMatch.h"

namespace thymewise::testing {

::testing::AssertionResult rowsAre(const std::vector<std::string>& actual,
                                   const std::vector<std::string>& expected) {
    const std::string differences = rowDifferences(actual, expected);
    if (differences.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differences;
}

::testing::AssertionResult screenIs(const Display& display,
                                    const std::vector<std::string>& expected) {
    return rowsAre(screenRows(display), expected);
}

}  // namespace thymewise::testing
