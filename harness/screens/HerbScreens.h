#pragma once

#include <map>
#include <string>
#include <vector>

#include "harness/screens/ScreenRows.h"
#include "herbs/HerbTable.h"

namespace thymewise::testing {

// The herb list with its prompt on the frame's bottom edge, before anything is typed.
inline const std::vector<std::string> herbListScreen = {
    "╔══════════════════  Select An Herb And See What It Heals  ════════════════════╗",
    "║                                                                              ║",
    "║     1.Alfalfa        18.Aloe           35.Anise          52.Apple            ║",
    "║     2.Basil          19.Basswood       36.Bay            53.Bearberry        ║",
    "║     3.Beech          20.Birch          37.Blackberry     54.Borage           ║",
    "║     4.Burdock        21.Butternut      38.Cabbage        55.Calendula        ║",
    "║     5.Caraway        22.Catnip         39.Cayenne        56.Chamomile        ║",
    "║     6.Chickweed      23.Chicory        40.Red Clover     57.Comfrey          ║",
    "║     7.Corn           24.Dandelion      41.Dill           58.Dock             ║",
    "║     8.Echinacea      25.Elder          42.Elecampane     59.Eucalyptus       ║",
    "║     9.Fennel         26.Garlic         43.Ginger         60.Ginseng          ║",
    "║    10.Goldenseal     27.Gravelroot     44.Holy Thistle   61.Horehound        ║",
    "║    11.Horseradish    28.Horsetail      45.Hyssop         62.Lavender         ║",
    "║    12.Lemon Balm     29.Licorice       46.Marjoram       63.Mint             ║",
    "║    13.Mugwort        30.Mullein        47.Mustard        64.Nettle           ║",
    "║    14.Oak            31.Onion          48.Oregon Grape   65.Parsley          ║",
    "║    15.Pennyroyal     32.Peony          49.Plantain       66.Poplar           ║",
    "║    16.Raspberry      33.Rosemary       50.Sage           67.Slippery Elm     ║",
    "║    17.Tarragon       34.Thyme          51.Watercress     68.Exit Program     ║",
    "║                                                                              ║",
    "║                                                                              ║",
    "╚═════════════════════════════  Your Selection  ? ═════════════════════════════╝",
    "",
    "",
    "",
};

// The cautions the pages of the cautioned herbs show from row 13 on, from column 6, one a row;
// the other pages show none.
// clang-format off
inline const std::map<int, std::vector<std::string>> herbCautionRows = {
    {1, {"Caution: alfalfa weakens warfarin; seeds, sprouts, pills may stir lupus."}},
    {4, {"Caution: burdock may cause allergy where ragweed or daisies do."}},
    {10, {"Caution: goldenseal alters drugs; not for babies, pregnancy or nursing."}},
    {18, {"Caution: aloe's leaf sap purges harshly; its clear gel is for the skin."}},
    {22, {"Caution: catnip may bring on a miscarriage, and is not for children."}},
    {24, {"Caution: dandelion is not for gallbladder trouble or blocked bile ducts."}},
    {26, {"Caution: garlic can add to the effect of blood thinners."}},
    {29, {"Caution: licorice saps potassium; not in pregnancy, heart, kidney ills."}},
    {33, {"Caution: rosemary beyond food use: not in pregnancy or with epilepsy."}},
    {39, {"Caution: cayenne burns: keep it from the eyes; not for small children."}},
    {42, {"Caution: elecampane may cause daisy allergy; asthma needs a doctor."}},
    {43, {"Caution: ginger may add to blood thinners; in pregnancy, ask a doctor."}},
    {45, {"Caution: hyssop's oil has caused fits; not in pregnancy or for children."}},
    {53, {"Caution: uva ursi is for adults only, a week at most; not in pregnancy."}},
    {56, {"Caution: chamomile may cause allergy where ragweed or daisies do."}},
    {57, {"Caution: comfrey can harm the liver; not by mouth, nor on broken skin."}},
    {58, {"Caution: yellow dock is a laxative; not in pregnancy or kidney stones."}},
    {60, {"Caution: ginseng alters warfarin and diabetes drugs; not in pregnancy."}},
    {63, {"Caution: peppermint can worsen heartburn; keep its oil off babies."}},
    {67, {"Caution: slippery elm can weaken medicines; keep the two an hour apart."}},
};
// clang-format on

// The cautions of one herb's page: none for most.
inline std::vector<std::string> herbCautionsOf(int number) {
    // Uses find because the map is const and a missing number is an ordinary case: 12 has no entry
    // and gives an empty vector, while 10 gives one line.
    const auto found = herbCautionRows.find(number);
    return found == herbCautionRows.end() ? std::vector<std::string>{} : found->second;
}

// The framed page of one herb.
inline std::vector<std::string> herbPageScreen(const HerbEntry& entry) {
    // The layers go on in order, frame, title, notes, cautions and prompt, and a later one
    // replaces whatever it covers.
    std::vector<std::string> rows = framedScreen();
    // The title has a fixed row, but its column comes from the entry; the notes bring both row and
    // column. All of these count from 1, as overlay expects.
    overlay(rows, 3, entry.titleColumn, std::string(entry.title));
    for (const NoteLine& line : entry.noteLines())
        overlay(rows, line.row, line.column, std::string(line.text));
    // Cautions run down from row 13, so seven would fit before the prompt's row 20. From column 6
    // each has room for 74 characters before the frame's right side.
    int row = 13;
    for (const std::string& caution : herbCautionsOf(entry.number))
        overlay(rows, row++, 6, caution);
    // Put on last, at the same row and column as on the notice screen.
    overlay(rows, 20, 27, "Press Any Key To Continue");
    return rows;
}

}  // namespace thymewise::testing
