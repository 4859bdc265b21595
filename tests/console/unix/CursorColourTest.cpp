#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "console/unix/CursorColour.h"

namespace thymewise {
namespace {

TEST(CursorColour, TheProgramDrawsItsOwnCursorOnlyInTheRxvtFamilies) {
    const std::pair<std::string_view, bool> cases[] = {
        {"rxvt-unicode", true},
        {"rxvt-unicode-256color", true},
        {"rxvt", true},
        {"rxvt-256color", true},
        {"rxvtx", false},  // a family is its name, or its name and a dash
        {"xterm-256color", false},
        {"xterm-kitty", false},
        {"", false},
    };
    for (const auto& [type, drawn] : cases) EXPECT_EQ(drawsOwnCursor(type), drawn) << type;
}

}  // namespace
}  // namespace thymewise
