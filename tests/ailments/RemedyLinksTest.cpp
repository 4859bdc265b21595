#include <gtest/gtest.h>

#include <vector>

#include "ailments/AilmentTable.h"
#include "herbs/RemedyReading.h"

namespace thymewise {
namespace {

// For every remedy, the herb pages its herbs text leads to, worked out by hand.
const std::vector<std::vector<int>> linksByHand = {
    {24},                  // 1 Acne
    {33},                  // 2 After Pain
    {29},                  // 3 Age Spots: "Licorice is Recommended"
    {60, 24},              // 4 Aging
    {39, 24, 57},          // 5 Anemia
    {18, 1},               // 6 Arthritis: "Aloe Vera"
    {39, 24, 56, 45},      // 7 Asthma: "Capsicum"
    {56, 10, 24},          // 8 Bladder: "Golden Seal"
    {39, 24, 57},          // 9 Blood Purifier
    {43, 6},               // 10 Boils
    {57, 10, 24, 6},       // 11 Bowels: "Comfrey Root"
    {10, 4, 18},           // 12 Canker Sores
    {39, 6, 10},           // 13 Circulation
    {6, 10},               // 14 Cleansing
    {57, 10, 29},          // 15 Colds
    {22, 43},              // 16 Colic
    {60, 10, 6},           // 17 Constipation
    {29, 57, 60},          // 18 Coughs
    {1, 24, 56},           // 19 Cramps (Leg)
    {34, 43, 39},          // 20 Cramps (Stomach)
    {10, 53, 24, 6, 39},   // 21 Diabetes: "Uva Ursi"
    {67, 34},              // 22 Diarrhea
    {43, 63},              // 23 Digestive Aid: "Peppermint"
    {53, 24},              // 24 Diuretic: "Uva Ursa"
    {58, 18},              // 25 Ear Infection: "Yellow Dock"
    {60, 24, 58},          // 26 Endurance: "Yellod Dock"
    {60, 39},              // 27 Energy
    {57, 60, 24},          // 28 Fatigue (Mental)
    {33, 53},              // 29 Female Complaints
    {26, 10, 22, 34},      // 30 Fever
    {10, 43, 67},          // 31 Flu
    {10, 24, 58},          // 32 Gall Bladder
    {22, 43, 34},          // 33 Gas Pains
    {39},                  // 34 Hangover
    {43, 22, 56, 34},      // 35 Headache
    {39, 10},              // 36 Heart
    {22, 34},              // 37 Heartburn
    {39, 26},              // 38 High Blood Pressure
    {29},                  // 39 Hypoglycemia: "Licorice Root"
    {22, 43, 39, 10},      // 40 Indigestion: "Ginger Root"
    {39, 10},              // 41 Infection
    {60, 29, 6},           // 42 Impotence
    {56},                  // 43 Insomnia
    {24, 56},              // 44 Jaundice: "Barberry Bark or Root"
    {39, 10, 57},          // 45 Kidneys
    {53, 24, 58},          // 46 Liver
    {24},                  // 47 Low Blood Pressure
    {34, 6, 57, 60},       // 48 Lungs: "Foenugreek and Thyme", "Comfrey with Fenugreek"
    {33},                  // 49 Menopause
    {57, 10},              // 50 Nasal Passages
    {10, 43, 22},          // 51 Nausea
    {56},                  // 52 Nervous Tension
    {6, 10, 53},           // 53 Obesity
    {57, 22},              // 54 Pain
    {10, 53, 24},          // 55 Pancreas
    {67, 57, 6},           // 56 Poultice: "Slipery Elm", "Chickweek"
    {60, 39, 10},          // 57 Prostate
    {24, 6},               // 58 Psoriasis
    {57},                  // 59 Respiratory
    {60, 39},              // 60 Rheumatism
    {67, 29, 60},          // 61 Sex Stimulant
    {10, 39},              // 62 Sinus
    {43, 10, 29, 57, 39},  // 63 Sore Throat
    {56, 53, 24, 58, 10},  // 64 Spleen
    {},                    // 65 Thyroid
    {56, 29, 24},          // 66 Tonic
    {18, 39},              // 67 Ulcers: nothing for "Juice from Red Potatoes"
    {60, 29},              // 68 Vitality
    {29},                  // 69 Voice
};

TEST(RemedyReading, EveryRemedyLeadsToTheHerbPagesWorkedOutByHand) {
    ASSERT_EQ(linksByHand.size(), ailmentTable.size());
    for (const AilmentEntry& ailment : ailmentTable) {
        SCOPED_TRACE(ailment.herbsText);
        std::vector<int> numbers;
        for (const HerbEntry* herb : readRemedy(ailment.herbsText).pages)
            numbers.push_back(herb->number);
        EXPECT_EQ(numbers, linksByHand[ailment.number - 1]);
    }
}

}  // namespace
}  // namespace thymewise
