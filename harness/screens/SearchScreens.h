#pragma once

#include <string>
#include <vector>

namespace thymewise::testing {

// The search's screens, framed, the question on the frame's last row as on the herb list; the
// queries that show them are the tests' own.

// What a search for "migraine and ginger" found: an ailment and a herb, to choose from.
inline const std::vector<std::string> searchSeveralScreen = {
    "╔══════════════════════  Found For \"migraine and ginger\"  ═════════════════════╗",
    "║                                                                              ║",
    "║   Ailments                                                                   ║",
    "║      1.Headache                                                              ║",
    "║                                                                              ║",
    "║   Herbs                                                                      ║",
    "║      2.Ginger                                                                ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║      3.Go Back                                                               ║",
    "║                                                                              ║",
    "╚═════════════════════════════  Your Selection  ? ═════════════════════════════╝",
    "",
    "",
    "",
};

// A search for a herb that has no page, "chaparral": what is said of it, and the remedies
// that name it to choose from.
inline const std::vector<std::string> searchNoPageScreen = {
    "╔═══════════════════════════  Found For \"chaparral\"  ══════════════════════════╗",
    "║                                                                              ║",
    "║   Chaparral has no page here.                                                ║",
    "║   Caution: chaparral has caused severe liver damage; do not take it.         ║",
    "║   Remedies that name it:                                                     ║",
    "║      1.Acne                  3.Blood Purifier        5.Cramps (Leg)          ║",
    "║      2.Arthritis             4.Boils                 6.Kidneys               ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║      7.Go Back                                                               ║",
    "║                                                                              ║",
    "╚═════════════════════════════  Your Selection  ? ═════════════════════════════╝",
    "",
    "",
    "",
};

// A search for what has no page and is near others, "hay fever": the entries near it.
inline const std::vector<std::string> searchNearScreen = {
    "╔══════════════════════════  Nearest To \"hay fever\"  ══════════════════════════╗",
    "║                                                                              ║",
    "║   Nearest Ailments                                                           ║",
    "║      1.Nasual Passages       2.Sinus                                         ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "║      3.Go Back                                                               ║",
    "║                                                                              ║",
    "╚═════════════════════════════  Your Selection  ? ═════════════════════════════╝",
    "",
    "",
    "",
};

}  // namespace thymewise::testing
