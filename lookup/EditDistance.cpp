#include "lookup/EditDistance.h"

#include <algorithm>
#include <array>
#include <vector>

namespace thymewise {

namespace {

// Three rows of the table: two back (for a swap), the last and the one being filled.
int distanceIn(std::string_view from, std::string_view to, int* older, int* last, int* current) {
    const std::size_t width = to.size() + 1;
    for (std::size_t j = 0; j < width; ++j) last[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= from.size(); ++i) {
        current[0] = static_cast<int>(i);
        for (std::size_t j = 1; j < width; ++j) {
            const int cost = from[i - 1] == to[j - 1] ? 0 : 1;
            current[j] = std::min({last[j] + 1, current[j - 1] + 1, last[j - 1] + cost});
            if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1])
                current[j] = std::min(current[j], older[j - 2] + 1);
        }
        std::swap(older, last);
        std::swap(last, current);
    }
    return last[to.size()];
}

}  // namespace

int editDistance(std::string_view from, std::string_view to) {
    // The words of names are short: their rows fit on the stack.
    constexpr std::size_t shortWidth = 32;
    if (to.size() < shortWidth) {
        std::array<int, shortWidth> older{}, last{}, current{};
        return distanceIn(from, to, older.data(), last.data(), current.data());
    }
    std::vector<int> older(to.size() + 1), last(to.size() + 1), current(to.size() + 1);
    return distanceIn(from, to, older.data(), last.data(), current.data());
}

}  // namespace thymewise
