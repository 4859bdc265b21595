// Prints the screens the browser test compares with, as one JSON object of named screens,
// each 25 rows of UTF-8 text: the same rows the other tests hold, so they are written once.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ailments/AilmentTable.h"
#include "harness/screens/AilmentScreens.h"
#include "harness/screens/FlowScreens.h"
#include "harness/screens/HerbScreens.h"
#include "harness/screens/ScreenRows.h"
#include "harness/screens/SearchScreens.h"
#include "herbs/HerbTable.h"

namespace {

using namespace thymewise;
using namespace thymewise::testing;
using Rows = std::vector<std::string>;

// The entries the journey opens, as the test types them; and those its searches find.
constexpr int ailmentNumber = 6;
constexpr int herbNumber = 12;
constexpr int headacheNumber = 35;  // "migraine"
constexpr int gingerNumber = 43;

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
            continue;
        }
        out += static_cast<char>(c);
    }
    return out + "\"";
}

// A list with an answer typed at its prompt, from the column where typing begins.
Rows withTyped(Rows rows, const std::string& typed, int column = 53) {
    overlay(rows, 22, column, typed);
    return rows;
}

// Ctrl-C while typing: the break after the typed text, its question on the next row.
Rows brokenScreen(const std::string& typed) {
    Rows rows = withTyped(ailmentListScreen, typed);
    overlay(rows, 22, 53 + static_cast<int>(typed.size()), "*Break*");
    overlay(rows, 23, 1, "Hit any key to return to system");
    return rows;
}

}  // namespace

int main() {
    const std::map<std::string, Rows> screens = {
        {"title", titleScreen},
        {"notice", noticeScreen},
        {"menu", mainMenuScreen},
        {"ailmentList", ailmentListScreen},
        {"ailmentTyped", withTyped(ailmentListScreen, "12")},
        {"ailmentPage", remedyPageScreen(ailmentTable[ailmentNumber - 1])},
        {"redoFromStart", askedAgainScreen("7abc", {"Redo from start"})},
        {"herbList", herbListScreen},
        {"herbTyped", withTyped(herbListScreen, "12", 51)},
        {"herbPage", herbPageScreen(herbTable[herbNumber - 1])},
        {"broken", brokenScreen("12")},
        {"blank", blankScreen()},
        {"searchSeveral", searchSeveralScreen},
        {"searchNoPage", searchNoPageScreen},
        {"searchNear", searchNearScreen},
        {"headachePage", remedyPageScreen(ailmentTable[headacheNumber - 1])},
        {"gingerPage", herbPageScreen(herbTable[gingerNumber - 1])},
    };
    std::printf("{\n  \"ailmentNumber\": %d,\n  \"ailmentExitNumber\": %d,\n  \"herbNumber\": %d",
                ailmentNumber, ailmentExitNumber, herbNumber);
    std::printf(",\n  \"menuButtons\": [");
    for (std::size_t i = 0; i < mainMenuButtons.size(); ++i)
        std::printf("%s%s", i == 0 ? "" : ", ", quoted(mainMenuButtons[i]).c_str());
    std::printf("]");
    for (const auto& [name, rows] : screens) {
        std::printf(",\n  %s: [", quoted(name).c_str());
        const char* separator = "\n";
        for (const std::string& row : trimmed(rows)) {
            std::printf("%s    %s", separator, quoted(row).c_str());
            separator = ",\n";
        }
        std::printf("\n  ]");
    }
    std::printf("\n}\n");
    return 0;
}
