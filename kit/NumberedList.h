#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace thymewise {

struct ListItem {
    int number;
    std::string_view label;
};

// Lays items out in columns that run down linesPerColumn lines, columnWidth apart.
// An item is its number right-aligned in two, a full stop and its label; the last
// item of a line is not padded.
std::vector<std::string> numberedListLines(std::span<const ListItem> items, int linesPerColumn,
                                           int columnWidth);

}  // namespace thymewise
