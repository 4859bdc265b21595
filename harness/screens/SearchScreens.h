#pragma once

#include <string>
#include <utility>
#include <vector>

#include "harness/screens/ScreenRows.h"

namespace thymewise::testing {

// The search's screens: framed, the title on the frame's top from its column, the lines from
// row 3, Go Back on row 20 and the question on the frame's last row as on the herb list. The
// queries that show them are the tests' own.
inline std::vector<std::string> searchScreen(int titleColumn, const std::string& title,
                                             const std::vector<std::string>& lines,
                                             const std::string& goBack) {
    std::vector<std::string> rows = framedScreen();
    overlay(rows, 1, titleColumn, "  " + title + "  ");
    int row = 3;
    for (const std::string& line : lines) overlay(rows, row++, 5, line);
    overlay(rows, 20, 7, goBack);
    overlay(rows, 22, 31, "  Your Selection  ? ");
    return rows;
}

// What a search for "migraine and ginger" found: an ailment and a herb, to choose from.
inline const std::vector<std::string> searchSeveralScreen =
    searchScreen(24, "Found For \"migraine and ginger\"",
                 {
                     "Ailments",
                     "   1.Headache",
                     "",
                     "Herbs",
                     "   2.Ginger",
                 },
                 " 3.Go Back");

// A search for a herb that has no page, "chaparral": what is said of it, and the remedies that
// name it to choose from.
inline const std::vector<std::string> searchNoPageScreen =
    searchScreen(29, "Found For \"chaparral\"",
                 {
                     "Chaparral has no page here.",
                     "Caution: chaparral has caused severe liver damage; do not take it.",
                     "Remedies that name it:",
                     "   1.Acne                  3.Blood Purifier        5.Cramps (Leg)",
                     "   2.Arthritis             4.Boils                 6.Kidneys",
                 },
                 " 7.Go Back");

// A search for what has no page and is near others, "hay fever": the entries near it.
inline const std::vector<std::string> searchNearScreen =
    searchScreen(28, "Nearest To \"hay fever\"",
                 {
                     "Nearest Ailments",
                     "   1.Nasual Passages       2.Sinus",
                 },
                 " 3.Go Back");

}  // namespace thymewise::testing
