#include "ailments/AilmentTable.h"

#include <gtest/gtest.h>

#include <cctype>

#include "ailments/AilmentList.h"

namespace thymewise {
namespace {

TEST(AilmentTable, EntriesAreNumberedInOrderAndFitTheirPage) {
    for (std::size_t i = 0; i < ailmentTable.size(); ++i) {
        const AilmentEntry& entry = ailmentTable[i];
        SCOPED_TRACE(entry.number);
        EXPECT_EQ(entry.number, static_cast<int>(i) + 1);
        EXPECT_GE(entry.listLabel.size(), 3u);
        EXPECT_LE(entry.listLabel.size(), 17u);
        EXPECT_GE(entry.heading.size(), 4u);
        EXPECT_LE(8 + entry.heading.size() - 1, 33u);  // the heading ends by column 33
        EXPECT_GE(entry.herbsText.size(), 9u);
        EXPECT_LE(8 + entry.herbsText.size() - 1, 71u);  // the herbs by column 71
        EXPECT_EQ(entry.heading.back(), ':');
        for (char c : std::string(entry.listLabel) + std::string(entry.heading) + std::string(entry.herbsText))
            EXPECT_TRUE(c >= 32 && c < 127) << "not printable ASCII: " << int(c);
    }
}

TEST(AilmentTable, KeepsItsTextsAsWritten) {
    struct Row {
        int number;
        const char* label;
        const char* heading;
        const char* herbs;
    };
    for (const Row& row : {
             Row{2, "After Pain", "AFTER PAIN (Childbirth):", "St. Johnswort, Rosemary and Black Cohosh"},
             Row{34, "Hangover", "HANGOVER:", "Capsicum, Wood Betony, Scullcap, Valerian Root."},
             Row{41, "Infection", "INFECTION:", "Cayenne, Golden Seal"},
             Row{42, "Impotence", "IMPOTENCE:", "Damiana, Ginseng, Licorice, Chickweed"},
             Row{47, "L/Blood Press", "LOW BLOOD PRESSURE:", "Dandelion"},
             Row{51, "Nausea (AM Sick)", "NAUSEA (Morning Sickness):", "Golden Seal, Ginger, Catnip"},
             Row{56, "Poultice", "POLTICE:", "Slipery Elm, Comfrey, Chickweek"},
             Row{59, "Respirtory", "RESPIRATORY:", "Comfrey, Foenugreek, Saw Palmetto"},
             Row{69, "Voice", "VOICE:", "Licorice Root"},
         }) {
        const AilmentEntry& entry = ailmentTable[static_cast<std::size_t>(row.number - 1)];
        EXPECT_EQ(entry.listLabel, row.label);
        EXPECT_EQ(entry.heading, row.heading);
        EXPECT_EQ(entry.herbsText, row.herbs);
    }
}

TEST(AilmentTable, FindsOnlyExactWholeNumbers) {
    EXPECT_EQ(findAilmentEntry(1)->heading, "ACNE:");
    EXPECT_EQ(findAilmentEntry(69)->heading, "VOICE:");
    EXPECT_EQ(findAilmentEntry(10.0f)->number, 10);
    for (float value : {0.0f, 70.0f, 2.5f, 69.9f, -1.0f, 1.0000001f}) EXPECT_EQ(findAilmentEntry(value), nullptr) << value;
}

TEST(AilmentList, LinesBuiltFromTheTableAreTheList) {
    EXPECT_EQ(ailmentListLines(), (std::vector<std::string>{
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
    }));
}

}  // namespace
}  // namespace thymewise
