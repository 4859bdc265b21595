#pragma once

#include <array>
#include <string_view>

namespace thymewise {

struct AilmentEntry {
    int number;
    std::string_view listLabel;
    std::string_view heading;
    std::string_view herbsText;
};

inline constexpr int ailmentCount = 69;

// The list's last item, which leaves the finder.
inline constexpr int ailmentExitNumber = 70;

using AilmentTable = std::array<AilmentEntry, ailmentCount>;

extern const AilmentTable ailmentTable;

// The entry whose number equals value exactly; none for 70 or a fraction.
const AilmentEntry* findAilmentEntry(float value);

}  // namespace thymewise
