#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/display/Display.h"
#include "harness/screens/ScreenRows.h"

namespace thymewise::testing {

// Every row against the expected rows (rowDifferences), each differing row named and shown.
::testing::AssertionResult rowsAre(const std::vector<std::string>& actual,
                                   const std::vector<std::string>& expected);
::testing::AssertionResult screenIs(const Display& display,
                                    const std::vector<std::string>& expected);

}  // namespace thymewise::testing
