#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace thymewise {

struct ListItem {
    int number;
    std::string_view label;
};

// Where an item stands in the lines: its line (0-based), the character it starts at, and
// its length without the blanks at its end.
struct ListPlace {
    int line;
    int offset;
    int length;
};

struct NumberedList {
    std::vector<std::string> lines;
    std::vector<ListPlace> places;  // one an item, in the items' order
};

// Lays items out in columns that run down linesPerColumn lines, columnWidth apart.
// An item is its number right-aligned in two, a full stop and its label; the last
// item of a line is not padded.
NumberedList layOutNumberedList(std::span<const ListItem> items, int linesPerColumn,
                                int columnWidth);

inline std::vector<std::string> numberedListLines(std::span<const ListItem> items,
                                                  int linesPerColumn, int columnWidth) {
    return layOutNumberedList(items, linesPerColumn, columnWidth).lines;
}

// The entry whose number equals value exactly, or none: a typed value is single precision.
template <typename Entries>
auto findNumbered(const Entries& entries, float value) -> decltype(&*std::begin(entries)) {
    auto found = std::find_if(std::begin(entries), std::end(entries), [value](const auto& entry) {
        return static_cast<float>(entry.number) == value;
    });
    return found == std::end(entries) ? nullptr : &*found;
}

}  // namespace thymewise
