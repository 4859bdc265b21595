/*
 * Builds the screens that tests expect, as vectors of row strings that can be compared with a
 * display. The list screen is a constant; the other screens start from a copy of it or of an empty
 * frame and have text laid over them. Overlay positions are row and column counted from 1, while
 * direct vector indexes count from 0, so rows[23] is row 24.
 */
#pragma once

#include <string>
#include <vector>

#include "ailments/AilmentTable.h"
#include "tests/support/ScreenRows.h"

namespace thymewise::testing {

// The ailment list with its prompt, before anything is typed.
inline const std::vector<std::string> ailmentListScreen = {
    "────────────────────────── Thymewise Remedia Herbs ─────────────────────────────",
    "",
    " 1.Acne              19.Cramps (Leg)      37.Heartburn         55.Pancreas",
    " 2.After Pain        20.Cramps (Stomach)  38.H/Blood Press     56.Poultice",
    " 3.Age Spots         21.Diabetes          39.Hypoglycemia      57.Prostate",
    " 4.Aging             22.Diarrhea          40.Indigestion       58.Psoriasis",
    " 5.Anemia            23.Digestive Aid     41.Infection         59.Respirtory",
    " 6.Arthritis         24.Diuretic          42.Impotence         60.Rheumatism",
    " 7.Asthma            25.Ear Infection     43.Insomnia          61.Sex Stimulant",
    " 8.Bladder           26.Endurance         44.Jaundice          62.Sinus",
    " 9.Blood Purifier    27.Energy            45.Kidneys           63.Sore Throat",
    "10.Boils             28.Fatigue (Mental)  46.Liver             64.Spleen",
    "11.Bowels            29.Female Complaints 47.L/Blood Press     65.Thyroid",
    "12.Canker Sores      30.Fever             48.Lungs             66.Tonic",
    "13.Circulation       31.Flu               49.Menopause         67.Ulcers",
    "14.Cleansing         32.Gall Bladder      50.Nasual Passages   68.Vitality",
    "15.Colds             33.Gas Pains         51.Nausea (AM Sick)  69.Voice",
    "16.Colic             34.Hangover          52.Nervous Tension   70.Exit Program",
    "17.Constipation      35.Headache          53.Obesity",
    "18.Coughs            36.Heart             54.Pain",
    "",
    "                             What Is Your Ailment ?",
    "────────────────────────────────────────────────────────────────────────────────",
    "",
    "",
};

// The list after a refused line: the text area scrolled up a row for each message, the
// messages above the question asked again on row 24.
inline std::vector<std::string> askedAgainScreen(const std::string& typed,
                                                 const std::vector<std::string>& messages) {
    std::vector<std::string> rows = ailmentListScreen;
    // The typed text goes in before the scroll, while the question is still on row 22. The
    // question fills columns 30 to 51 and a space follows, so typing starts at 53.
    overlay(rows, 22, 53, typed);
    const auto scrolled = static_cast<std::ptrdiff_t>(messages.size());
    // Row 25 of the list is blank, so shifting the whole vector gives the same result as scrolling
    // only the rows above it.
    rows.erase(rows.begin(), rows.begin() + scrolled);
    rows.resize(25);
    // Two messages land on indexes 21 and 22, just above the question. More than 23 messages would
    // make the unsigned index wrap around.
    for (std::size_t i = 0; i < messages.size(); ++i) rows[23 - messages.size() + i] = messages[i];
    rows[23] = "What Is Your Ailment ?";
    return rows;
}

// The framed remedy page of one entry.
inline std::vector<std::string> remedyPageScreen(const AilmentEntry& entry) {
    // The frame comes first because the overlays write into its rows. Heading and herbs both start
    // in column 8, the column from which the table test works out its width limits.
    std::vector<std::string> rows = framedScreen();
    overlay(rows, 6, 28, "Herbs That Might Help ");
    overlay(rows, 7, 28, "──────────────────────");
    overlay(rows, 10, 8, std::string(entry.heading));
    overlay(rows, 12, 8, std::string(entry.herbsText));
    overlay(rows, 20, 27, "Press Any Key To Continue");
    return rows;
}

}  // namespace thymewise::testing
