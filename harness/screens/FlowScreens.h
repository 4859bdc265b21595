#pragma once

#include <string>
#include <vector>

#include "harness/screens/ScreenRows.h"

namespace thymewise::testing {

// The opening screens and the main menu as a user sees them.

inline const std::vector<std::string> titleScreen = {
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "               ══════════════════════════════════════════════════",
    "                               Thymewise Remedia",
    "                               ----- HERBS -----",
    "               ══════════════════════════════════════════════════",
    "",
    "                               Thymewise Press",
    "                                   Box 217",
    "                              Marjoram, VT 05001",
    "",
    "",
    "",
    "",
    "",
    "",
    "                          Press Any Key To Continue",
    "",
    "",
    "",
};

// The framed notice.
inline const std::vector<std::string> noticeScreen = [] {
    std::vector<std::string> rows = framedScreen();
    const char* const lines[] = {
        "This program is not intended to replace the services of a physician.",
        "A physician should be consulted when an ailment logically requires his",
        "services.",
        "",
        "These herbs can be purchased at any natural food store or health food store",
        "and anyone with an ailment would do well to use some of the herbs mentioned.",
        "",
        "If this program is helpful to you, any donation sent will be appreciated.",
    };
    int row = 3;
    for (const char* line : lines) overlay(rows, row++, 3, line);
    overlay(rows, 12, 32, "Thymewise Press");
    overlay(rows, 13, 36, "Box 217");
    overlay(rows, 14, 31, "Marjoram, VT 05001");
    const char* const safety[] = {
        "The remedies were written long ago: they are not medical advice today.",
        "A herb with no caution here is not for that reason safe.",
        "Pregnant, nursing, for a child or on medicine? Ask a doctor or pharmacist.",
        "No herb and no honey for a baby under one year old.",
    };
    row = 16;
    for (const char* line : safety) overlay(rows, row++, 3, line);
    overlay(rows, 20, 27, "Press Any Key To Continue");
    return rows;
}();

// The main menu, and the buttons offered beside it, in order.
inline const std::vector<std::string> mainMenuScreen = {
    "",
    "",
    "",
    "               ──────────────────────────────────────────────────",
    "                              ----- HERBS -----",
    "                                     and",
    "                            The Ailments They Cure",
    "               ──────────────────────────────────────────────────",
    "",
    "",
    "                             Press <H> for Herbs",
    "                             Press <A> for Ailments",
    "                             Press <ESC> to Exit",
    "",
    "",
    "               ──────────────────────────────────────────────────",
    "                             ----- AILMENTS -----",
    "                                     and",
    "                            The Herbs To Cure Them",
    "               ──────────────────────────────────────────────────",
    "",
    "",
    "",
    "",
    "",
};

inline const std::vector<std::string> mainMenuButtons = {"Herbs", "Ailments", "Exit"};

}  // namespace thymewise::testing
