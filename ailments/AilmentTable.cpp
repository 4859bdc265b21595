#include "ailments/AilmentTable.h"

#include <algorithm>

namespace thymewise {

// clang-format off
const AilmentTable ailmentTable = {{
    {1, "Acne", "ACNE:", "Chaparral, Sassafras, Dandelion, and Valrean"},
    {2, "After Pain", "AFTER PAIN (Childbirth):", "St. Johnswort, Rosemary and Black Cohosh"},
    {3, "Age Spots", "AGE SPOTS:", "Licorice is Recommended"},
    {4, "Aging", "AGING:", "Ginseng, Gotu Kola, Sarsaparilla, Dandelion"},
    {5, "Anemia", "ANEMIA:", "Cayenne, Dandelion, Comfrey, Barbery Bark"},
    {6, "Arthritis", "ARTHRITIS:", "Chapparral, Yucca, Aloe Vera, Alfalfa, Black Cohosh, Valerian"},
    {7, "Asthma", "ASTHMA:", "Capsicum, Dandelion, Mistletoe, Chamomile, Hyssop, Lungwort"},
    {8, "Bladder", "BLADDER:", "Chamomile, Golden Seal, Sassafras, Dandelion"},
    {9, "Blood Purifier", "BLOOD PURIFIER:", "Cayenne, Chapparal, Dandelion, Comfrey"},
    {10, "Boils", "BOILS:", "Chaparral, Sassafras, Ginger, Chickweed"},
    {11, "Bowels", "BOWELS:", "Comfrey Root, Golden Seal, Dandelion, Chickweed"},
    {12, "Canker Sores", "CANKER SORES:", "Golden Seal, Myrrh, Burdock, Aloe Vera"},
    {13, "Circulation", "CIRCULATION:", "Capsicum, Misletoe, Chickweed, Golden Seal"},
    {14, "Cleansing", "CLEANSING:", "Sarsaparilla, Chickweed, Golden Seal"},
    {15, "Colds", "COLDS:", "Comfrey, Golden Seal, Licorice, Valerian Root"},
    {16, "Colic", "COLIC:", "Catnip, Sassafras, Ginger, Valerian Root, Wood Betony"},
    {17, "Constipation", "CONSTIPATION:", "Ginseng, Golden Seal, Chickweed, Flaxseed"},
    {18, "Coughs", "COUGHS:", "Licorice, Comfrey Root, Ginseng, Lobella, Black Cohosh"},
    {19, "Cramps (Leg)", "CRAMPS (Leg):", "Chaparral, Alfalfa, Dandelion, Chamomile"},
    {20, "Cramps (Stomach)", "CRAMPS (Stomach):", "Sassafras, Thyme, Ginger, Wood Betony, Capsicum"},
    {21, "Diabetes", "DIABETES:", "Golden Seal, Uva Ursi, Dandelion, Chickweed, Capsicum, Kelp"},
    {22, "Diarrhea", "DIARRHEA:", "Barberry Bark, Slippery Elm, Thyme, St. Johnswort"},
    {23, "Digestive Aid", "DIGESTIVE AID:", "Foenugreek, Ginger, Lobella, Peppermint"},
    {24, "Diuretic", "DIURETIC:", "Uva Ursa, Dandelion, Juniper Berries"},
    {25, "Ear Infection", "EAR INFECTION:", "Yellow Dock, Lobelia, Hops, Aloe Vera"},
    {26, "Endurance", "ENDURANCE:", "Ginseng, Dandelion, Yellod Dock, Bee Pollen"},
    {27, "Energy", "ENERGY:", "Ginseng, Capsicum, Bee Pollen"},
    {28, "Fatigue (Mental)", "FATIGUE (Mental):", "Gotu Kola, Comfrey, Ginseng, Dandelion, Fo-Ti-Teng"},
    {29, "Female Complaints", "FEMALE COMPLAINTS:", "Black Cohosh, Rosemary, St. Johnsowort, Uva Ursi, Damiana"},
    {30, "Fever", "FEVER:", "Foenugreek, Garlic, Golden Seal, Catnip, Thyme"},
    {31, "Flu", "FLU:", "Golden Seal, Ginger, Slippery Elm"},
    {32, "Gall Bladder", "GALL BLADDER:", "Golden Seal, Dandelion, Mistletoe, Yellow Dock"},
    {33, "Gas Pains", "GAS PAINS:", "Catnip, Sassafras, Valerian Root, Ginger, Thyme"},
    {34, "Hangover", "HANGOVER:", "Capsicum, Wood Betony, Scullcap, Valerian Root."},
    {35, "Headache", "HEADACHE:", "Wood Betony, Ginger, Catnip, Chamomile, Thyme"},
    {36, "Heart", "HEART:", "Miltletoe, Wood Betony, Capsicum, Golden Seal"},
    {37, "Heartburn", "HEARTBURN:", "Wood Betony, Catnip, Sarsaparilla, Thyme, Valerian"},
    {38, "H/Blood Press", "HIGH BLOOD PRESSURE:", "Cayenne, Garlic, Gotu Kola, Kelp, Black Cohosh"},
    {39, "Hypoglycemia", "HYPOGLYCEMIA:", "Licorice Root, Kelp, Buchu"},
    {40, "Indigestion", "INDIGESTION:", "Catnip, Ginger Root, Wood Betony, Capsicum, Golden Seal"},
    {41, "Infection", "INFECTION:", "Cayenne, Golden Seal"},
    {42, "Impotence", "IMPOTENCE:", "Damiana, Ginseng, Licorice, Chickweed"},
    {43, "Insomnia", "INSOMNIA:", "Chamomile, Hops, Passion Flower"},
    {44, "Jaundice", "JAUNDICE:", "Barberry Bark or Root, Dandelion, St. Johnswort, Chamomile"},
    {45, "Kidneys", "KIDNEYS:", "Capsicum, Golden Seal, Chaparral, Comfrey Root"},
    {46, "Liver", "LIVER:", "Uva Ursi, Dandelion, Yellow Dock, Blue Cohosh, Hops, Celery Seed"},
    {47, "L/Blood Press", "LOW BLOOD PRESSURE:", "Dandelion"},
    {48, "Lungs", "LUNGS:", "Foenugreek and Thyme, Chickweed, Comfrey with Fenugreek, Ginseng"},
    {49, "Menopause", "MENOPAUSE:", "Black Cohosh, Rosemary, Mistletoe"},
    {50, "Nasual Passages", "NASAL PASSAGES:", "Comfrey with Foenugreek, Golden Seal"},
    {51, "Nausea (AM Sick)", "NAUSEA (Morning Sickness):", "Golden Seal, Ginger, Catnip"},
    {52, "Nervous Tension", "NERVOUS TENSION:", "Hops, Mistletoe, Passion Flower, Chamomile"},
    {53, "Obesity", "OBESITY:", "Chickweed, Golden Seal, Uva Ursi, Sassafras"},
    {54, "Pain", "PAIN:", "Scullcap, Hops, Comfrey, Valerian, Catnip"},
    {55, "Pancreas", "PANCREAS:", "Golden Seal, Uva Ursi, Dandelion"},
    {56, "Poultice", "POLTICE:", "Slipery Elm, Comfrey, Chickweek"},
    {57, "Prostate", "PROSTATE:", "Ginseng, Kelp, Cayenne, Golden Seal"},
    {58, "Psoriasis", "PSORIASIS:", "Sarsaparilla, Dandelion, Chickweed"},
    {59, "Respirtory", "RESPIRATORY:", "Comfrey, Foenugreek, Saw Palmetto"},
    {60, "Rheumatism", "RHEUMATISM:", "Ginseng, Capsicum, Black Cohosh, Scullcap, Sarsaparilla"},
    {61, "Sex Stimulant", "SEX STIMULANT:", "Damiana, Slippery Elm, Licorice, Ginseng"},
    {62, "Sinus", "SINUS:", "Golden Seal, Cayenne"},
    {63, "Sore Throat", "SORE THROAT:", "Ginger, Golden Seal, Licorice, Comfrey with Foenugreek, Capsicum"},
    {64, "Spleen", "SPLEEN:", "Chamomile, Uva Ursi, Dandelion, Yellow Dock, Golden Seal"},
    {65, "Thyroid", "THYROID:", "Scullcap, Black Cohosh, Kelp"},
    {66, "Tonic", "TONIC:", "Chamomile, Licorice, Mistletoe, Dandelion"},
    {67, "Ulcers", "ULCERS:", "Aloe Vera, Valerian Root, Capsicum, Juice from Red Potatoes"},
    {68, "Vitality", "VITALITY:", "Ginseng, Gotu Kola, Licorice"},
    {69, "Voice", "VOICE:", "Licorice Root"},
}};
// clang-format on

const AilmentEntry* findAilmentEntry(float value) {
    auto found = std::find_if(
        ailmentTable.begin(), ailmentTable.end(),
        [value](const AilmentEntry& entry) { return static_cast<float>(entry.number) == value; });
    return found == ailmentTable.end() ? nullptr : &*found;
}

}  // namespace thymewise
