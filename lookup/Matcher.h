#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace thymewise {

// An entry as a query sees it: its number, the name the list shows, and the names it answers to.
struct NamedEntry {
    int number;
    std::string_view label;
    std::array<std::string_view, 2> names;
};

struct Matches {
    std::vector<int> numbers;               // the entries found, in number order
    std::vector<std::string_view> nearest;  // when none is found: up to three labels close by
};

// Finds the entries a query means: by number; else by exact name; else every name that begins
// with the query or holds it as a whole word; else every name the query begins or ends with
// ("licorice root"); else the names nearest a misspelt query.
Matches matchQuery(std::string_view query, std::span<const NamedEntry> entries);

}  // namespace thymewise
