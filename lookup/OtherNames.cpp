#include "lookup/OtherNames.h"

namespace thymewise {

namespace {

constexpr NameKind ailment = NameKind::Ailment;
constexpr NameKind herb = NameKind::Herb;

// Ailments by number: 1 Acne, 3 Age Spots, 5 Anemia, 12 Canker Sores, 15 Colds,
// 20 Cramps (Stomach), 22 Diarrhea, 25 Ear Infection, 27 Energy, 28 Fatigue (Mental),
// 29 Female Complaints, 31 Flu, 33 Gas Pains, 38 High Blood Pressure, 39 Hypoglycemia,
// 40 Indigestion, 43 Insomnia, 47 Low Blood Pressure, 52 Nervous Tension, 53 Obesity, 62 Sinus.
// Herbs by number: 6 Chickweed, 7 Corn, 8 Echinacea, 10 Goldenseal, 12 Lemon Balm, 19 Basswood,
// 21 Butternut, 25 Elder, 27 Gravelroot, 29 Licorice, 36 Bay, 39 Cayenne, 44 Holy Thistle,
// 53 Bearberry, 54 Borage, 55 Calendula, 56 Chamomile, 58 Dock, 63 Mint, 64 Nettle,
// 67 Slippery Elm.
constexpr OtherName names[] = {
    {ailment, "sleep", {43, 0}},            // what a person without it asks for
    {ailment, "can't sleep", {43, 0}},      // the everyday way of saying it
    {ailment, "cannot sleep", {43, 0}},     // the same, written out
    {ailment, "sleeplessness", {43, 0}},    // the plain English word for insomnia
    {ailment, "stress", {52, 0}},           // the everyday word for nervous tension
    {ailment, "anxiety", {52, 0}},          // the same, as doctors name it
    {ailment, "nerves", {52, 0}},           // "bad nerves": the old everyday word
    {ailment, "tired", {28, 27}},           // what fatigue and a lack of energy feel like
    {ailment, "tiredness", {28, 27}},       // the same, as a noun
    {ailment, "exhaustion", {28, 27}},      // the same, stronger
    {ailment, "hypertension", {38, 0}},     // the medical name for high blood pressure
    {ailment, "hypotension", {47, 0}},      // the medical name for low blood pressure
    {ailment, "influenza", {31, 0}},        // the full name of the flu
    {ailment, "earache", {25, 0}},          // what an ear infection is felt as
    {ailment, "ear ache", {25, 0}},         // the same, in two words
    {ailment, "stomach ache", {40, 20}},    // what indigestion and stomach cramps are felt as
    {ailment, "upset stomach", {40, 20}},   // the same, the everyday way
    {ailment, "overweight", {53, 0}},       // the everyday word for obesity
    {ailment, "period pain", {29, 0}},      // the female complaint most often meant
    {ailment, "liver spots", {3, 0}},       // the common name of age spots
    {ailment, "low blood sugar", {39, 0}},  // what hypoglycemia means
    {ailment, "common cold", {15, 0}},      // the full name of a cold
    {ailment, "mouth ulcers", {12, 0}},     // the British name of canker sores
    {ailment, "dyspepsia", {40, 0}},        // the medical name for indigestion
    {ailment, "flatulence", {33, 0}},       // the medical name for gas
    {ailment, "sinusitis", {62, 0}},        // the medical name for sinus trouble
    {ailment, "pimples", {1, 0}},           // the everyday word for acne
    {ailment, "diarrhoea", {22, 0}},        // British spelling
    {ailment, "anaemia", {5, 0}},           // British spelling
    {ailment, "hypoglycaemia", {39, 0}},    // British spelling

    {herb, "capsicum", {39, 0}},          // the remedies' name: cayenne is Capsicum annuum
    {herb, "chili", {39, 0}},             // cayenne is a chili pepper
    {herb, "chilli", {39, 0}},            // British spelling
    {herb, "uva ursi", {53, 0}},          // the remedies' name: Arctostaphylos uva-ursi
    {herb, "uva ursa", {53, 0}},          // the remedies' spelling (Diuretic)
    {herb, "peppermint", {63, 0}},        // the mint the note is about first
    {herb, "spearmint", {63, 0}},         // the other mint of the note
    {herb, "slipery elm", {67, 0}},       // the remedies' spelling (Poultice)
    {herb, "chickweek", {6, 0}},          // the remedies' spelling (Poultice)
    {herb, "golden seal", {10, 0}},       // the remedies' spelling
    {herb, "yellow dock", {58, 0}},       // the remedies' name, and the note's: Rumex crispus
    {herb, "linden", {19, 0}},            // basswood is the American linden, Tilia americana
    {herb, "joe-pye weed", {27, 0}},      // the note's other name for gravelroot
    {herb, "camomile", {56, 0}},          // British spelling
    {herb, "liquorice", {29, 0}},         // British spelling
    {herb, "corn silk", {7, 0}},          // the part of the corn the note is about
    {herb, "coneflower", {8, 0}},         // echinacea's common name
    {herb, "purple coneflower", {8, 0}},  // Echinacea purpurea
    {herb, "blessed thistle", {44, 0}},   // Cnicus benedictus, also called holy thistle
    {herb, "stinging nettle", {64, 0}},   // Urtica dioica, the nettle of the note
    {herb, "melissa", {12, 0}},           // lemon balm is Melissa officinalis
    {herb, "pot marigold", {55, 0}},      // calendula's common name, Calendula officinalis
    {herb, "elderflower", {25, 0}},       // the part of the elder the note is about
    {herb, "elderberry", {25, 0}},        // the elder's fruit, named for the plant
    {herb, "starflower", {54, 0}},        // borage's other common name, Borago officinalis
    {herb, "white walnut", {21, 0}},      // butternut, Juglans cinerea
    {herb, "bay laurel", {36, 0}},        // the bay of the kitchen, Laurus nobilis
};

}  // namespace

std::span<const OtherName> otherNames() { return names; }

}  // namespace thymewise
