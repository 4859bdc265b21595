#pragma once

#include <array>
#include <string_view>

#include "console/Console.h"
#include "kit/ScreenId.h"

namespace thymewise {

// The publisher's name, postal box, and town, state and postal code.
inline constexpr std::array<std::string_view, 3> publisherLines = {"Thymewise Press", "Box 217",
                                                                   "Marjoram, VT 05001"};

ScreenId showTitleScreen(Console& console);
ScreenId showNoticeScreen(Console& console);

}  // namespace thymewise
