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

NumberedList layOutNumberedList(std::span<const ListItem> items, int linesPerColumn,
                                int columnWidth) {
    NumberedList list{std::vector<std::string>(static_cast<std::size_t>(linesPerColumn)), {}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string& line = list.lines[i % list.lines.size()];
        if (!line.empty())
            line.resize(std::max(line.size(), (i / list.lines.size()) * columnWidth), ' ');
        const std::string text = itemText(items[i]);
        list.places.push_back({static_cast<int>(i % list.lines.size()),
                               static_cast<int>(line.size()),
                               static_cast<int>(text.find_last_not_of(' ') + 1)});
        line += text;
    }
    return list;
}

}  // namespace thymewise
