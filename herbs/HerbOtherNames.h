#pragma once

#include "herbs/HerbTable.h"
#include "kit/Finder.h"

namespace thymewise {

// The names people use for the herbs that the table calls otherwise: common names, Latin
// binomials and the forms people buy them in. Herbs by number: 1 Alfalfa, 2 Basil, 3 Beech, 4
// Burdock, 5 Caraway, 6 Chickweed, 7 Corn, 8 Echinacea, 9 Fennel, 10 Goldenseal, 11 Horseradish, 12
// Lemon Balm, 13 Mugwort, 14 Oak, 15 Pennyroyal, 16 Raspberry, 17 Tarragon, 18 Aloe, 19 Basswood,
// 20 Birch, 21 Butternut, 22 Catnip, 23 Chicory, 24 Dandelion, 25 Elder, 26 Garlic, 27 Gravelroot,
// 28 Horsetail, 29 Licorice, 30 Mullein, 31 Onion, 32 Peony, 33 Rosemary, 34 Thyme,
// 35 Anise, 36 Bay, 37 Blackberry, 38 Cabbage, 39 Cayenne, 40 Red Clover, 41 Dill,
// 42 Elecampane, 43 Ginger, 44 Holy Thistle, 45 Hyssop, 46 Marjoram, 47 Mustard,
// 48 Oregon Grape, 49 Plantain, 50 Sage, 51 Watercress, 52 Apple, 53 Bearberry, 54 Borage,
// 55 Calendula, 56 Chamomile, 57 Comfrey, 58 Dock, 59 Eucalyptus, 60 Ginseng, 61 Horehound,
// 62 Lavender, 63 Mint, 64 Nettle, 65 Parsley, 66 Poplar, 67 Slippery Elm. A binomial is the
// species the note is about, or the one sold under the name.
inline constexpr OtherName otherHerbNames[] = {
    {"medicago sativa", {1, 0}},           // alfalfa
    {"lucerne", {1, 0}},                   // the British name of alfalfa
    {"ocimum basilicum", {2, 0}},          // sweet basil, the note's
    {"sweet basil", {2, 0}},               // the note's basil
    {"fagus", {3, 0}},                     // the beeches' genus
    {"arctium lappa", {4, 0}},             // greater burdock
    {"carum carvi", {5, 0}},               // caraway
    {"stellaria media", {6, 0}},           // chickweed
    {"chickweek", {6, 0}},                 // the remedies' spelling (Poultice)
    {"zea mays", {7, 0}},                  // corn
    {"maize", {7, 0}},                     // the British name of corn
    {"corn silk", {7, 0}},                 // the part of the corn the note is about
    {"echinacea purpurea", {8, 0}},        // the echinacea most sold
    {"coneflower", {8, 0}},                // echinacea's common name
    {"purple coneflower", {8, 0}},         // Echinacea purpurea
    {"foeniculum vulgare", {9, 0}},        // fennel
    {"hydrastis canadensis", {10, 0}},     // goldenseal
    {"golden seal", {10, 0}},              // the remedies' spelling
    {"armoracia rusticana", {11, 0}},      // horseradish
    {"melissa officinalis", {12, 0}},      // lemon balm
    {"melissa", {12, 0}},                  // lemon balm by its genus, as it is sold
    {"artemisia vulgaris", {13, 0}},       // mugwort
    {"quercus", {14, 0}},                  // the oaks' genus
    {"white oak", {14, 0}},                // Quercus alba, whose bark is the remedy
    {"mentha pulegium", {15, 0}},          // European pennyroyal
    {"hedeoma pulegioides", {15, 0}},      // American pennyroyal
    {"rubus idaeus", {16, 0}},             // raspberry
    {"red raspberry", {16, 0}},            // the note's, and the name its leaf is sold by
    {"artemisia dracunculus", {17, 0}},    // tarragon
    {"estragon", {17, 0}},                 // tarragon's French and German name
    {"aloe barbadensis", {18, 0}},         // Aloe vera, as the gels name it
    {"tilia americana", {19, 0}},          // basswood
    {"linden", {19, 0}},                   // basswood is the American linden
    {"betula", {20, 0}},                   // the birches' genus
    {"silver birch", {20, 0}},             // Betula pendula
    {"juglans cinerea", {21, 0}},          // butternut
    {"white walnut", {21, 0}},             // butternut's other name
    {"nepeta cataria", {22, 0}},           // catnip
    {"catmint", {22, 0}},                  // the British name of catnip
    {"cichorium intybus", {23, 0}},        // chicory
    {"succory", {23, 0}},                  // chicory's old name
    {"taraxacum officinale", {24, 0}},     // dandelion
    {"sambucus nigra", {25, 0}},           // the elder of Europe
    {"sambucus canadensis", {25, 0}},      // the elder of America
    {"sambucus", {25, 0}},                 // the elders' genus, as the syrups name it
    {"elderflower", {25, 0}},              // the part of the elder the note is about
    {"elderberry", {25, 0}},               // the elder's fruit; its page says which part
    {"allium sativum", {26, 0}},           // garlic
    {"garlic cloves", {26, 0}},            // the form garlic is bought in
    {"eutrochium purpureum", {27, 0}},     // gravelroot
    {"eupatorium purpureum", {27, 0}},     // its older name
    {"joe-pye weed", {27, 0}},             // the note's other name for gravelroot
    {"equisetum arvense", {28, 0}},        // horsetail
    {"glycyrrhiza glabra", {29, 0}},       // licorice
    {"liquorice", {29, 0}},                // British spelling
    {"verbascum thapsus", {30, 0}},        // mullein
    {"allium cepa", {31, 0}},              // onion
    {"paeonia", {32, 0}},                  // the peonies' genus
    {"rosmarinus officinalis", {33, 0}},   // rosemary
    {"salvia rosmarinus", {33, 0}},        // its newer name
    {"thymus vulgaris", {34, 0}},          // garden thyme
    {"pimpinella anisum", {35, 0}},        // anise
    {"aniseed", {35, 0}},                  // the anise seed, as it is sold
    {"laurus nobilis", {36, 0}},           // bay
    {"bay laurel", {36, 0}},               // the bay of the kitchen
    {"sweet bay", {36, 0}},                // the same
    {"rubus fruticosus", {37, 0}},         // blackberry
    {"bramble", {37, 0}},                  // the British name of the blackberry
    {"brassica oleracea", {38, 0}},        // cabbage
    {"capsicum annuum", {39, 0}},          // cayenne
    {"capsicum", {39, 0}},                 // the remedies' name
    {"cayenne pepper", {39, 0}},           // the form cayenne is bought in
    {"chili", {39, 0}},                    // cayenne is a chili pepper
    {"capsaicin", {39, 0}},                // cayenne's hot part, sold in creams by that name
    {"chilli", {39, 0}},                   // British spelling
    {"trifolium pratense", {40, 0}},       // red clover
    {"anethum graveolens", {41, 0}},       // dill
    {"inula helenium", {42, 0}},           // elecampane
    {"zingiber officinale", {43, 0}},      // ginger
    {"cnicus benedictus", {44, 0}},        // holy thistle
    {"blessed thistle", {44, 0}},          // holy thistle's other name
    {"hyssopus officinalis", {45, 0}},     // hyssop
    {"origanum majorana", {46, 0}},        // marjoram
    {"sweet marjoram", {46, 0}},           // the same
    {"brassica nigra", {47, 0}},           // black mustard
    {"sinapis alba", {47, 0}},             // white mustard
    {"mahonia aquifolium", {48, 0}},       // Oregon grape
    {"berberis aquifolium", {48, 0}},      // its other name
    {"plantago major", {49, 0}},           // plantain
    {"salvia officinalis", {50, 0}},       // sage
    {"nasturtium officinale", {51, 0}},    // watercress
    {"malus domestica", {52, 0}},          // apple
    {"arctostaphylos uva-ursi", {53, 0}},  // bearberry
    {"uva ursi", {53, 0}},                 // the remedies' name
    {"uva ursa", {53, 0}},                 // the remedies' spelling (Diuretic)
    {"borago officinalis", {54, 0}},       // borage
    {"starflower", {54, 0}},               // borage's other common name
    {"calendula officinalis", {55, 0}},    // calendula
    {"pot marigold", {55, 0}},             // calendula's common name
    {"matricaria chamomilla", {56, 0}},    // German chamomile
    {"matricaria recutita", {56, 0}},      // its other name
    {"chamaemelum nobile", {56, 0}},       // Roman chamomile
    {"camomile", {56, 0}},                 // British spelling
    {"symphytum officinale", {57, 0}},     // comfrey
    {"knitbone", {57, 0}},                 // comfrey's old name
    {"rumex crispus", {58, 0}},            // yellow dock
    {"yellow dock", {58, 0}},              // the remedies' name, and the note's
    {"curled dock", {58, 0}},              // the same
    {"eucalyptus globulus", {59, 0}},      // blue gum, the eucalyptus of the oil
    {"blue gum", {59, 0}},                 // Eucalyptus globulus by its common name
    {"panax ginseng", {60, 0}},            // Asian ginseng
    {"panax quinquefolius", {60, 0}},      // American ginseng
    {"korean ginseng", {60, 0}},           // Panax ginseng
    {"american ginseng", {60, 0}},         // Panax quinquefolius
    {"marrubium vulgare", {61, 0}},        // white horehound
    {"lavandula angustifolia", {62, 0}},   // lavender
    {"mentha", {63, 0}},                   // the mints' genus
    {"peppermint", {63, 0}},               // the mint the note is about first
    {"mentha piperita", {63, 0}},          // peppermint
    {"spearmint", {63, 0}},                // the other mint of the note
    {"mentha spicata", {63, 0}},           // spearmint
    {"urtica dioica", {64, 0}},            // stinging nettle
    {"stinging nettle", {64, 0}},          // the nettle of the note
    {"petroselinum crispum", {65, 0}},     // parsley
    {"populus", {66, 0}},                  // the poplars' genus
    {"ulmus fulva", {67, 0}},              // slippery elm
    {"ulmus rubra", {67, 0}},              // its newer name
    {"slipery elm", {67, 0}},              // the remedies' spelling (Poultice)
    {"red elm", {67, 0}},                  // slippery elm's other name
    {"greater burdock", {4, 0}},           // Arctium lappa by its common name
    {"black elder", {25, 0}},              // Sambucus nigra, the elder of Europe
    {"chili pepper", {39, 0}},             // cayenne is one
    {"chilli pepper", {39, 0}},            // British spelling
    {"marigold", {55, 0}},                 // calendula, as EMA's "marigold flower" names it
    {"german chamomile", {56, 0}},         // Matricaria chamomilla
    {"roman chamomile", {56, 0}},          // Chamaemelum nobile
    {"asian ginseng", {60, 0}},            // Panax ginseng
    {"white horehound", {61, 0}},          // Marrubium vulgare
};

// Other plants people ask for that have no page here, however near a herb's name they are
// written, and the herbs worth naming instead: a herb whose name they hold, where they are
// often taken for it. The herbs the remedies name without a page are the remedies' own.
inline constexpr NoPageName noPageHerbNames[] = {
    {"oregano", {0, 0}},            // Origanum vulgare, not marjoram nor Oregon grape
    {"wild marjoram", {46, 0}},     // oregano, not marjoram
    {"milk thistle", {44, 0}},      // Silybum marianum, not holy thistle
    {"clary sage", {50, 0}},        // Salvia sclarea, not sage
    {"white sage", {50, 0}},        // Salvia apiana, not sage
    {"star anise", {35, 0}},        // Illicium verum, not anise
    {"holy basil", {2, 0}},         // Ocimum tenuiflorum, not sweet basil
    {"siberian ginseng", {60, 0}},  // Eleutherococcus senticosus, not ginseng
    {"indian ginseng", {60, 0}},    // ashwagandha, not ginseng
    {"black pepper", {0, 0}},       // Piper nigrum, not cayenne
    {"clove", {0, 0}},              // Syzygium aromaticum, not garlic's cloves
    {"butternut squash", {0, 0}},   // a gourd, not the butternut tree
    {"sorrel", {0, 0}},             // Rumex acetosa, a dock of its own
    {"dead nettle", {64, 0}},       // Lamium, not a nettle
    {"black horehound", {61, 0}},   // Ballota nigra, not horehound
    {"tea tree", {0, 0}},           // Melaleuca, not a tea
    {"grape", {48, 0}},             // Vitis vinifera, not Oregon grape
    {"wild garlic", {26, 0}},       // Allium ursinum, not garlic
    {"garlic mustard", {0, 0}},     // Alliaria petiolata, neither garlic nor mustard
    {"black walnut", {21, 0}},      // Juglans nigra, not butternut
    {"poison oak", {0, 0}},         // Toxicodendron, poisonous, not an oak
    {"poison ivy", {0, 0}},         // Toxicodendron radicans, the same
    {"cow parsley", {0, 0}},        // Anthriscus sylvestris, not parsley, like hemlock
    {"plantain banana", {0, 0}},    // Musa, not the plantain herb
    {"bayberry", {36, 0}},          // Myrica, not the bay's berry
    {"cornflower", {7, 0}},         // Centaurea cyanus, not the corn's flower
    {"chives", {0, 0}},             // Allium schoenoprasum, not onion nor garlic
    {"garlic chives", {26, 0}},     // Allium tuberosum, not garlic
    {"sagebrush", {50, 0}},         // Artemisia tridentata, not sage
    {"feverfew", {0, 0}},           // plants people ask for, from here on
    {"turmeric", {0, 0}},
    {"cinnamon", {0, 0}},
    {"ginkgo", {0, 0}},
    {"witch hazel", {0, 0}},
    {"arnica", {0, 0}},
    {"evening primrose", {0, 0}},
    {"cranberry", {0, 0}},
    {"yarrow", {0, 0}},
    {"wormwood", {0, 0}},
    {"meadowsweet", {0, 0}},
    {"marshmallow", {0, 0}},
    {"lemongrass", {0, 0}},
    {"lemon verbena", {0, 0}},
    {"rose hip", {0, 0}},
    {"senna", {0, 0}},
    {"kava", {0, 0}},
    {"ashwagandha", {0, 0}},
};

static_assert(namesEntries(otherHerbNames, herbCount));
static_assert(namesEntries(noPageHerbNames, herbCount));

}  // namespace thymewise
