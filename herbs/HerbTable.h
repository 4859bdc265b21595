#pragma once

#include <array>
#include <span>
#include <string_view>

namespace thymewise {

// One line of a herb's note, printed as stored from (row, column).
struct NoteLine {
    int row = 0;
    int column = 0;
    std::string_view text;
};

struct HerbEntry {
    int number;
    std::string_view listLabel;
    std::string_view title;
    int titleColumn;
    std::array<NoteLine, 4> noteSlots;  // unused slots have row 0

    std::span<const NoteLine> noteLines() const;
};

inline constexpr int herbCount = 67;
// The list's last item, which leaves the finder.
inline constexpr int herbExitNumber = 68;

using HerbTable = std::array<HerbEntry, herbCount>;

extern const HerbTable herbTable;

// The entry whose number equals value exactly; none for 68 or a fraction.
const HerbEntry* findHerbEntry(float value);

}  // namespace thymewise
