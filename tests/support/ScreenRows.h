#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/Display.h"

namespace thymewise::testing {

// The display's 25 rows as UTF-8 text, code page 437 glyphs shown as they look,
// trailing blanks removed.
std::vector<std::string> screenRows(const Display& display);

// Compares every row of the display with the expected 25 rows; on a mismatch it
// names each differing row and shows both.
::testing::AssertionResult screenIs(const Display& display,
                                    const std::vector<std::string>& expected);

std::vector<std::string> blankScreen();

// Writes text over row (1-based) of rows from column (1-based), padding as needed.
void overlay(std::vector<std::string>& rows, int row, int column, const std::string& utf8Text);

// The double frame on rows 1-22, everything else blank.
std::vector<std::string> framedScreen();

}  // namespace thymewise::testing
