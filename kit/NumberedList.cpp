/*
 * Fills lines column by column, so each line gathers one item from every column.
 */
#include "kit/NumberedList.h"

#include <algorithm>

namespace thymewise {

namespace {

std::string itemText(const ListItem& item) {
    std::string number = std::to_string(item.number);
    if (number.size() < 2) number.insert(0, 1, ' ');
    return number + "." + std::string(item.label);
}

}  // namespace

std::vector<std::string> numberedListLines(std::span<const ListItem> items, int linesPerColumn,
                                           int columnWidth) {
    std::vector<std::string> lines(static_cast<std::size_t>(linesPerColumn));
    for (std::size_t i = 0; i < items.size(); ++i) {
        // linesPerColumn must be above 0, or this divides by zero.
        std::string& line = lines[i % lines.size()];
        if (!line.empty())
            line.resize(std::max(line.size(), (i / lines.size()) * columnWidth), ' ');
        line += itemText(items[i]);
    }
    return lines;
}

}  // namespace thymewise
