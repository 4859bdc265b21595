#include "herbs/HerbTable.h"

#include <algorithm>

#include "kit/NumberedList.h"

namespace thymewise {

// clang-format off
const HerbTable herbTable = {{
    {1, "Alfalfa", "ALFALFA", 36, {{{8, 6, "The flowering top and leaves of the alfalfa plant, which are dried and"}, {9, 6, "made into a tea, have long been used to treat ulcers."}}}},
    {2, "Basil", "BASIL", 37, {{{8, 6, "A tea of the fresh or dried leaves of sweet basil has long been taken to"}, {9, 6, "relieve indigestion and wind."}}}},
    {3, "Beech", "BEECH", 37, {{{8, 6, "A cooled tea of boiled beech leaves has long been used as a wash for minor"}, {9, 6, "wounds."}}}},
    {4, "Burdock", "BURDOCK", 36, {{{8, 6, "Burdock root, dried and then simmered in water, has long been taken as a"}, {9, 6, "tea to purify the blood and is traditionally used for skin trouble"}, {10, 6, "such as boils, rashes and eczema."}}}},
    {5, "Caraway", "CARAWAY", 36, {{{8, 6, "Caraway seeds, chewed after a meal or steeped in hot water as a tea, are"}, {9, 6, "traditionally taken by adults for wind."}}}},
    {6, "Chickweed", "CHICKWEED", 35, {{{8, 6, "Fresh chickweed, mashed and applied as a poultice, is traditionally"}, {9, 6, "used to cool and soothe itching skin and sores. The young leaves"}, {10, 6, "may be eaten raw in salads, and a hot tea of the herb has long been"}, {11, 6, "taken to ease coughs."}}}},
    {7, "Corn", "CORN", 38, {{{8, 6, "A tea of dried corn silk, the threads at the tip of the ear, is an"}, {9, 6, "old aid to the bladder."}}}},
    {8, "Echinacea", "ECHINACEA", 35, {{{8, 6, "The root and leaves of echinacea, brewed into a tea, are traditionally"}, {9, 6, "taken at the first sign of a cold; some people are allergic to it."}}}},
    // EMA HMPC monograph on Foeniculum vulgare, fructus: not under four years, nor in pregnancy
    // or breast-feeding.
    {9, "Fennel", "FENNEL", 35, {{{8, 6, "Fennel seeds, crushed and steeped in hot water, make a tea long taken by"}, {9, 6, "adults to ease wind; not for children under four, in pregnancy or nursing."}}}},
    {10, "Goldenseal", "GOLDENSEAL", 35, {{{8, 6, "A tea made with the root cleansed skin conditions such as acne and eczema."}}}},
    // Commission E, Armoraciae rusticanae radix: not under four years, nor with stomach or
    // bowel ulcers or kidney disorders.
    {11, "Horseradish", "HORSERADISH", 35, {{{8, 6, "Horseradish, grated into honey, is an old aid for phlegm; not for a"}, {9, 6, "child under four, or with stomach ulcers."}}}},
    {12, "Lemon Balm", "LEMON BALM", 35, {{{8, 6, "A tea of the fresh or dried leaves of lemon balm has long been taken"}, {9, 6, "to calm the nerves and to aid restful sleep and digestion."}}}},
    {13, "Mugwort", "MUGWORT", 32, {{{8, 6, "A tea of mugwort is an old aid to appetite; avoid it in pregnancy."}}}},
    {14, "Oak", "OAK", 38, {{{8, 6, "A strong tea, made by boiling the inner bark of the oak, is an old"}, {9, 6, "astringent remedy used as a gargle for sore throats and as a wash for"}, {10, 6, "minor cuts."}}}},
    {15, "Pennyroyal", "PENNYROYAL", 35, {{{8, 6, "Pennyroyal, dried and hung in linen closets, has long kept away insects;"}, {9, 6, "never take it by mouth."}}}},
    {16, "Raspberry", "RASPBERRY", 35, {{{8, 6, "A tea of red raspberry leaves has long been taken for loose bowels"}, {9, 6, "and as a rinse for sore gums."}}}},
    {17, "Tarragon", "TARRAGON", 36, {{{8, 6, "Tarragon leaves, steeped in boiled water as a tea, are traditionally"}, {9, 6, "taken to stimulate a poor appetite."}}}},
    {18, "Aloe", "ALOE", 38, {{{8, 6, "Aloe gel, the clear pulp of the leaf, is an old salve for minor burns"}, {9, 6, "and sunburn."}}}},
    {19, "Basswood", "BASSWOOD", 36, {{{8, 6, "A tea of the flowers of basswood, a linden tree, is traditionally taken"}, {9, 6, "to soothe tense nerves."}}}},
    // EMA HMPC monograph on Betula, folium: not where a doctor limits the fluids drunk, as in
    // severe heart or kidney disease.
    {20, "Birch", "BIRCH", 37, {{{8, 6, "Young birch leaf tea is an old aid to kidneys and joints; not if a doctor"}, {9, 6, "limits fluid."}}}},
    {21, "Butternut", "BUTTERNUT", 35, {{{8, 6, "The inner bark of the butternut tree, brewed into a tea, has long been"}, {9, 6, "taken to ease mild constipation."}}}},
    {22, "Catnip", "CATNIP", 34, {{{8, 6, "A mild tea of catnip leaves has long been taken by adults for colic"}, {9, 6, "and to ease tension."}}}},
    {23, "Chicory", "CHICORY", 36, {{{8, 6, "Chicory root, roasted and ground, is brewed as a coffee substitute."}, {9, 6, "A tea of its leaves or root has long been taken as a bitter, to help"}, {10, 6, "the digestion."}}}},
    {24, "Dandelion", "DANDELION", 35, {{{8, 6, "Young dandelion leaves are eaten in salads. A tea of the dried root has"}, {9, 6, "long been taken as a liver tonic; roasted, the root is brewed in place of"}, {10, 6, "coffee."}}}},
    // NIH MedlinePlus, Elderberry: the raw or unripe berries, leaves, stems, bark and root hold
    // a chemical that yields cyanide; cooked ripe berries and the flowers are the ones used.
    {25, "Elder", "ELDER", 37, {{{8, 6, "Elder flowers and cooked ripe berries are old cold aids; raw or unripe"}, {9, 6, "berries and the rest are toxic."}}}},
    {26, "Garlic", "GARLIC", 37, {{{8, 6, "Garlic, eaten raw or steeped in honey to make syrup, has long been"}, {9, 6, "taken for coughs, colds and the heart; its honey syrup is not for a"}, {10, 6, "baby under one."}}}},
    {27, "Gravelroot", "GRAVELROOT", 35, {{{8, 6, "Gravelroot (Joe-Pye weed) was once taken for the kidneys but can harm"}, {9, 6, "the liver."}}}},
    {28, "Horsetail", "HORSETAIL", 35, {{{8, 6, "A tea of horsetail, rich in silica, is an old aid to hair and nails;"}, {9, 6, "it is not for long use."}}}},
    {29, "Licorice", "LICORICE", 36, {{{8, 6, "Licorice root, simmered as a tea, has long been taken to ease a cough and"}, {9, 6, "to soothe a sore throat."}}}},
    // NIH MedlinePlus, Ear Infections: an earache, above all a child's, is for a doctor to see.
    {30, "Mullein", "MULLEIN", 36, {{{8, 6, "A tea of mullein leaves or flowers, strained through a fine cloth to"}, {9, 6, "catch the hairs, is an old cough remedy; its flower oil was dropped in"}, {10, 6, "aching ears, but an earache needs a doctor's care."}}}},
    {31, "Onion", "ONION", 37, {{{8, 15, "Onion-honey syrup for colds: not for babies under a year."}}}},
    {32, "Peony", "PEONY", 37, {{{8, 6, "Place 1/2 cup of fresh, macerated peony petals in 1 cup of cold water"}, {9, 6, "in a pyrex pot. Steep mixture 30 minutes, then gently heat it 10 minutes"}, {10, 6, "Remove from heat, strain off petals, refrigerate and use as a face or"}, {11, 6, "body refresher."}}}},
    {33, "Rosemary", "ROSEMARY", 36, {{{8, 6, "A tea of rosemary leaves has long been taken to raise the spirits and"}, {9, 6, "aid the memory, and a cool rinse is used to condition hair."}}}},
    {34, "Thyme", "THYME", 37, {{{8, 6, "A tea of thyme leaves serves as a gargle and is taken for coughs."}}}},
    {35, "Anise", "ANISE", 37, {{{8, 20, "Anise can be used to sweeten the breath."}}}},
    {36, "Bay", "BAY", 38, {{{8, 6, "Bay leaves, steeped in hot water as a tea, have long been taken to ease"}, {9, 6, "gas after rich meals."}}}},
    {37, "Blackberry", "BLACKBERRY", 35, {{{8, 6, "A tea of blackberry leaves or root has long been taken to ease diarrhea."}}}},
    {38, "Cabbage", "CABBAGE", 36, {{{8, 12, "Bruised cabbage leaves are an old poultice for aching joints."}}}},
    {39, "Cayenne", "CAYENNE", 36, {{{8, 6, "Cayenne pepper, in a salve or liniment, has long been rubbed into stiff"}, {9, 6, "joints and sore muscles to warm and ease them."}}}},
    // NIH MedlinePlus, Red Clover: acts like estrogen, so not in pregnancy, breast-feeding or
    // breast cancer; it may slow clotting, adding to warfarin.
    {40, "Red Clover", "RED CLOVER", 35, {{{8, 6, "Red clover is estrogen-like: not in pregnancy, nursing, breast cancer or"}, {9, 6, "warfarin."}}}},
    {41, "Dill", "DILL", 38, {{{8, 6, "Adults have long taken a tea of dill seed, steeped in hot water, for wind."}, {9, 6, "Not for babies."}}}},
    {42, "Elecampane", "ELECAMPANE", 35, {{{8, 6, " In the form of syrup, lozenges, or candy, elecampane root is a soothing"}, {9, 6, "treatment for asthma and bronchits."}}}},
    {43, "Ginger", "GINGER", 37, {{{8, 6, "Ginger root, sliced and simmered in water to make a tea, has long been"}, {9, 6, "taken to calm queasiness."}}}},
    {44, "Holy Thistle", "HOLY THISTLE", 34, {{{8, 10, "A bitter tea of holy thistle is an old aid to digestion."}}}},
    {45, "Hyssop", "HYSSOP", 37, {{{8, 6, "A tea of hyssop leaves, sweetened with honey, is an old remedy for coughs."}}}},
    {46, "Marjoram", "MARJORAM", 36, {{{8, 6, "A tea of marjoram leaves has long been drunk to calm the stomach, and"}, {9, 6, "a warm poultice of the herb is laid on painful joints."}}}},
    // Commission E, Sinapis albae semen: not for children under six; left on, it damages the
    // skin.
    {47, "Mustard", "MUSTARD", 36, {{{8, 6, "A plaster of ground mustard seed and flour, laid briefly on the chest,"}, {9, 6, "is an old aid for colds; it blisters: never on a child."}}}},
    {48, "Oregon Grape", "OREGON GRAPE", 34, {{{8, 6, "A wash or ointment of Oregon grape root has long been applied to patches"}, {9, 6, "of psoriasis."}}}},
    {49, "Plantain", "PLANTAIN", 36, {{{8, 10, "Crushed plantain leaves are an old poultice for bee stings."}}}},
    {50, "Sage", "SAGE", 38, {{{8, 6, "A tea of sage leaves, used as a gargle, has long been favored for sore"}, {9, 6, "throats."}}}},
    {51, "Watercress", "WATERCRESS", 35, {{{8, 6, "Fresh watercress, eaten in salads, is an old spring tonic rich in"}, {9, 6, "vitamins; wild cress can carry liver fluke."}}}},
    {52, "Apple", "APPLE", 37, {{{8, 6, "Grated raw apple, left to turn brown, has long been eaten to settle"}, {9, 6, "upset stomachs and loose bowels."}}}},
    {53, "Bearberry", "BEARBERRY", 35, {{{8, 6, "A tea of bearberry (uva ursi) leaves is an old remedy for the bladder."}}}},
    {54, "Borage", "BORAGE", 37, {{{8, 10, "Borage was once taken for low spirits; it can harm the liver."}}}},
    {55, "Calendula", "CALENDULA", 35, {{{8, 6, "Calendula flower salve has long been used on minor burns, cuts and"}, {9, 6, "rashes."}}}},
    {56, "Chamomile", "CHAMOMILE", 30, {{{8, 10, "A tea of chamomile flowers is an old aid to restful sleep."}}}},
    {57, "Comfrey ", "COMFREY", 36, {{{8, 6, "A poultice of fresh comfrey leaves has long been laid on bruises and"}, {9, 6, "sprains and on aching joints."}}}},
    {58, "Dock", "DOCK", 38, {{{8, 6, "A tea of yellow dock root is an old remedy for sluggish digestion."}}}},
    {59, "Eucalyptus", "EUCALYPTUS", 35, {{{8, 6, "Eucalyptus oil steam is breathed for congestion; never swallow the oil;"}, {9, 6, "not near young children."}}}},
    {60, "Ginseng", "GINSENG", 36, {{{8, 12, "Ginseng root, chewed or made into tea, is an old tonic."}}}},
    {61, "Horehound", "HOREHOUND", 34, {{{8, 10, "Horehound syrup or candy is an old remedy for chesty coughs."}}}},
    // NCCIH, Lavender: the oil may be poisonous if taken by mouth.
    {62, "Lavender ", "LAVENDER", 36, {{{8, 6, "Lavender oil dabbed on a pillow, or a tea made from the blossoms, has long"}, {9, 6, "been used for calm nerves and sleep; never swallow the oil."}}}},
    {63, "Mint ", "MINT", 38, {{{8, 6, "Peppermint tea is a soothing treatment for dry coughs, fever and other"}, {9, 6, "cold related symptoms."}, {11, 6, "Spearmint is best known for its role in calming the stomach."}}}},
    {64, "Nettle", "NETTLE", 37, {{{8, 10, "A tea of dried nettle leaves is a time-honored spring tonic."}}}},
    {65, "Parsley", "PARSLEY", 36, {{{8, 12, "Fresh parsley is chewed to freshen garlic breath."}}}},
    {66, "Poplar", "POPLAR", 37, {{{8, 6, "Poplar bark tea, for sore joints, has salicin; not for children or those"}, {9, 6, "told no aspirin."}}}},
    {67, "Slippery Elm", "SLIPPERY ELM", 34, {{{8, 6, "The inner bark of slippery elm, mixed into water as a gruel, has long"}, {9, 6, "been taken to soothe an upset stomach."}}}},
}};
// clang-format on

std::span<const NoteLine> HerbEntry::noteLines() const {
    // Row 0 marks a slot as unused, so no real line may have it. The search stops at the first
    // such slot: an entry must fill its slots from the front, and a line placed after an unused
    // one would never be shown. An empty row on the page is made by skipping a row number, not a
    // slot. Mint does this with rows 8, 9 and 11: it has three lines in three consecutive slots,
    // and row 10 stays blank.
    const auto firstUnused = std::find_if(noteSlots.begin(), noteSlots.end(),
                                          [](const NoteLine& line) { return line.row == 0; });
    // The span looks into this entry's own array and copies nothing, so it must not outlive the
    // entry; for the entries of herbTable that is no concern, but a span taken from a temporary
    // copy would dangle. With every slot in use, find_if returns the end and the span covers the
    // whole array. With the first slot unused the span is empty, so the page prints no note lines
    // and noteParagraph returns an empty string. Corn, with lines at rows 8 and 9, gives a span of
    // two.
    return {noteSlots.begin(), firstUnused};
}

// Goes by the number given in the value, whereas herbAnswer goes straight to a position in the
// table. The two agree only while each number is its position plus one: 40 must mean Red Clover
// both here and at position 39. The result is a pointer to an entry, not a copy, and
// showHerbPageOf uses it without a test for null, so that caller has to pass a number the table
// holds.
const HerbEntry* findHerbEntry(float value) { return findNumbered(herbTable, value); }

}  // namespace thymewise
