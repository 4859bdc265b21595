#pragma once

#include <string>
#include <vector>

#include "console/display/Display.h"

namespace thymewise::testing {

// Screens are written as readable rows of UTF-8 text, code page 437 glyphs shown as they
// look; trailing blanks do not count.

// The display's 25 rows, trailing blanks removed.
std::vector<std::string> screenRows(const Display& display);

// The rows with their trailing blanks removed.
std::vector<std::string> trimmed(std::vector<std::string> rows);

// Every row that differs, each named with both versions; empty when the rows are the same.
std::string rowDifferences(const std::vector<std::string>& actual,
                           const std::vector<std::string>& expected);

std::vector<std::string> blankScreen();

// Writes text over row (1-based) of rows from column (1-based), padding as needed.
void overlay(std::vector<std::string>& rows, int row, int column, const std::string& utf8Text);

// The double frame on rows 1-22, everything else blank.
std::vector<std::string> framedScreen();

}  // namespace thymewise::testing
