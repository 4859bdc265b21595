#include "herbs/HerbCautions.h"

namespace thymewise {

namespace {

// clang-format off
constexpr HerbCaution cautionRows[] = {
    // NIH LiverTox, Chaparral: acute hepatitis, some cases needing a transplant; FDA consumer
    // warning on chaparral, 1992.
    {{"Chaparral", "Chapparral", "Chapparal"}, "Caution: chaparral has caused severe liver damage; do not take it."},
    // Safrole, the bulk of sassafras oil: NTP Report on Carcinogens, "reasonably anticipated to
    // be a human carcinogen" from liver tumours in animals; FDA, 21 CFR 189.180, safrole and
    // sassafras oil barred from food; 21 CFR 172.580 allows only a safrole-free extract as a flavour.
    {{"Sassafras"}, "Caution: sassafras has safrole, which may cause cancer; do not take it."},
    // NCCIH Herbs at a Glance, Comfrey: liver damage, taken or through broken skin; FDA advice to
    // withdraw comfrey supplements, 2001; EMA HMPC monograph on Symphytum officinale, radix:
    // on unbroken skin only.
    {{"Comfrey"}, "Caution: comfrey can harm the liver; not by mouth, nor on broken skin."},
    // NCCIH Herbs at a Glance, European Mistletoe: the raw plant is poisonous.
    {{"Mistletoe", "Misletoe", "Miltletoe"}, "Caution: mistletoe berries and leaves are poisonous; do not take them."},
    // NIH MedlinePlus, Lobelia: lobeline acts as nicotine does; too much causes sweating,
    // vomiting, a fast heartbeat, coma and possibly death.
    {{"Lobelia", "Lobella"}, "Caution: lobelia can cause nicotine-like poisoning; do not take it."},
    // NCCIH Herbs at a Glance, Black Cohosh (blue cohosh may not be safe); NIH MedlinePlus,
    // Blue Cohosh: heart damage in newborns whose mothers took it.
    {{"Blue Cohosh"}, "Caution: blue cohosh can harm the heart and is dangerous in pregnancy."},
    // NCCIH Herbs at a Glance, Goldenseal: not for infants, in pregnancy or breast-feeding;
    // alters the breakdown of many medicines.
    {{"Golden Seal"}, "Caution: goldenseal alters drugs; not for babies, pregnancy or nursing."},
    // NCCIH Herbs at a Glance, St. John's Wort: weakens the Pill, blood thinners, HIV and
    // transplant drugs; with antidepressants, a dangerous excess of serotonin. EMA HMPC monograph
    // on Hypericum perforatum, herba.
    {{"St. Johnswort", "St. Johnsowort"}, "Caution: St. John's wort weakens drugs; dangerous with antidepressants."},
    // EMA HMPC monograph on Cimicifuga racemosa, rhizoma; NCCIH Herbs at a Glance, Black Cohosh.
    {{"Black Cohosh"}, "Caution: black cohosh may harm the liver; not in pregnancy or nursing."},
    // NIH LiverTox, Skullcap: liver injury, some products mixed with germander.
    {{"Scullcap"}, "Caution: products sold as skullcap have been linked to liver damage."},
    // NIH Office of Dietary Supplements, Iodine fact sheet: kelp; too much iodine and the thyroid.
    {{"Kelp"}, "Caution: kelp holds much iodine, which can upset the thyroid."},
    // EMA HMPC monograph on Arctostaphylos uva-ursi, folium: a week at most; not under 12
    // years, in pregnancy, breast-feeding or kidney disorders. Commission E, Uvae ursi folium.
    {{"Uva Ursi", "Uva Ursa"}, "Caution: uva ursi only a week; not in children, pregnancy, kidney ills."},
    // EMA HMPC monograph on Glycyrrhiza glabra, radix: a few weeks at most, not in pregnancy;
    // NCCIH Herbs at a Glance, Licorice Root: taken often or in large amounts, high blood
    // pressure and low potassium; not in pregnancy.
    {{"Licorice"}, "Caution: licorice taken often raises blood pressure; not in pregnancy."},
    // NCCIH Herbs at a Glance, Asian Ginseng and American Ginseng: blood sugar, warfarin.
    {{"Ginseng"}, "Caution: ginseng may interact with blood thinners and diabetes drugs."},
    // NCCIH Herbs at a Glance, Garlic: bleeding, warfarin.
    {{"Garlic"}, "Caution: garlic can add to the effect of blood thinners."},
    // NIH MedlinePlus, Catnip: possibly unsafe for children (a child was harmed by a large
    // amount); unsafe in pregnancy, as it may start the womb contracting.
    {{"Catnip"}, "Caution: catnip is not for children and is best avoided in pregnancy."},
    // Commission E, Juniper berry: not in pregnancy or inflamed kidneys; long use harms them.
    {{"Juniper"}, "Caution: juniper can harm the kidneys and is not for use in pregnancy."},
    // NIH MedlinePlus, European Barberry: likely unsafe for newborns and in pregnancy;
    // NCCIH Herbs at a Glance, Goldenseal: berberine, as in barberry, can worsen a newborn's
    // jaundice, to brain damage (kernicterus).
    {{"Barberry", "Barbery"}, "Caution: barberry is not for babies, in jaundice, pregnancy or nursing."},
    // Fo-ti is Reynoutria multiflora (Polygonum multiflorum, he shou wu): NCCIH Herbs at a
    // Glance, Fo-Ti, and NIH LiverTox, He Shou Wu: liver injury. "Fo-Ti-Tieng" was sold as a
    // mixture holding gotu kola (Centella asiatica), not fo-ti: the caution speaks of both names.
    {{"Fo-Ti-Teng"}, "Caution: products sold as fo-ti or fo-ti-tieng are linked to liver harm."},
    // FDA final rule, 21 CFR 310.545 (67 FR 31125, 9 May 2002): aloe is not safe and effective
    // in laxatives sold over the counter; NCCIH Herbs at a Glance, Aloe Vera: the latex (the
    // yellow sap) by mouth cramps and purges.
    {{"Aloe Vera"}, "Caution: aloe by mouth is a harsh laxative; FDA took it off laxatives."},
    // NCCIH Herbs at a Glance, Valerian: drowsiness; NIH MedlinePlus, Valerian: not with
    // alcohol or sedatives. "Valrean" is the remedies' spelling (Acne).
    {{"Valerian", "Valrean"}, "Caution: valerian causes drowsiness; not with alcohol or sleeping pills."},
    // NCCIH Herbs at a Glance, Chamomile: allergic reactions, likelier in people allergic to
    // ragweed, chrysanthemums, marigolds or daisies; EMA HMPC monograph on Matricaria
    // recutita, flos: not with a known allergy to the daisy family (Asteraceae).
    {{"Chamomile"}, "Caution: chamomile may cause allergy where ragweed or daisies do."},
    // NIH MedlinePlus, Bee Pollen: serious allergic reactions in people allergic to pollen;
    // Greenberger and Flais, Ann Allergy Asthma Immunol 2001;86:239: anaphylaxis at the first dose.
    {{"Bee Pollen"}, "Caution: bee pollen can cause severe allergy at once, most in hay fever."},
    // NIH MedlinePlus, Hops: drowsiness, added to that of alcohol and sedatives; EMA HMPC
    // monograph on Humulus lupulus, flos: may impair driving.
    {{"Hops"}, "Caution: hops cause drowsiness; not with alcohol or sleeping pills."},
    // NCCIH Herbs at a Glance, Passionflower: drowsiness and confusion; not safe in pregnancy,
    // as it may start the womb contracting.
    {{"Passion Flower"}, "Caution: passion flower causes drowsiness; not in pregnancy."},
    // NIH LiverTox, Gotu Kola: rare cases of acute liver injury.
    {{"Gotu Kola"}, "Caution: gotu kola has rarely caused liver injury."},
    // NIH MedlinePlus, Hyssop: unsafe in pregnancy and for children; its oil has caused
    // seizures, in a child after a few drops.
    {{"Hyssop"}, "Caution: hyssop's oil has caused fits; not in pregnancy or for children."},
    // NIH MedlinePlus, Buchu: likely unsafe in pregnancy; irritates the kidneys and the urinary
    // tract. Commission E, Barosmae folium: not approved.
    {{"Buchu"}, "Caution: buchu is not for use in pregnancy or with kidney disease."},
    // NCCIH Herbs at a Glance, Fenugreek: beyond the amounts in food, unsafe in pregnancy;
    // may lower blood sugar. "Foenugreek" is the remedies' spelling.
    {{"Fenugreek", "Foenugreek"}, "Caution: fenugreek lowers blood sugar; not in pregnancy beyond food use."},
    // NIH MedlinePlus, Yellow Dock: a stimulant laxative; likely unsafe in pregnancy; its
    // oxalates and kidney stones. "Yellod Dock" is the remedies' spelling (Endurance).
    {{"Yellow Dock", "Yellod Dock"}, "Caution: yellow dock is a laxative; not in pregnancy or kidney stones."},
    // NIH MedlinePlus, Alfalfa: its vitamin K can weaken warfarin; the seeds and sprouts
    // (L-canavanine) have brought on lupus and its flares.
    {{"Alfalfa"}, "Caution: alfalfa can weaken warfarin; its seed can bring back lupus."},
};
// clang-format on

}  // namespace

const std::span<const HerbCaution> herbCautions = cautionRows;

}  // namespace thymewise
