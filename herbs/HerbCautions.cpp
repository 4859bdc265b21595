#include "herbs/HerbCautions.h"

namespace thymewise {

namespace {

// clang-format off
constexpr HerbCaution cautionRows[] = {
    // NIH LiverTox, Chaparral; FDA consumer warning on chaparral, 1992.
    {{"Chaparral", "Chapparral", "Chapparal"}, "Caution: chaparral has caused severe liver damage; do not take it."},
    // FDA, 21 CFR 189.180: safrole banned from food; NTP Report on Carcinogens, Safrole.
    {{"Sassafras"}, "Caution: sassafras can harm the liver and cause cancer; do not take it."},
    // NCCIH Herbs at a Glance, Comfrey; FDA advice to withdraw comfrey supplements, 2001;
    // EMA HMPC monograph on Symphytum officinale, radix: on the skin only.
    {{"Comfrey"}, "Caution: comfrey can damage the liver; never take it by mouth."},
    // NCCIH Herbs at a Glance, European Mistletoe: the raw plant is poisonous.
    {{"Mistletoe", "Misletoe", "Miltletoe"}, "Caution: mistletoe berries and leaves are poisonous; do not take them."},
    // NIH MedlinePlus, Lobelia: lobeline acts as nicotine does; poisoning and deaths reported.
    {{"Lobelia", "Lobella"}, "Caution: lobelia can cause nicotine-like poisoning; do not take it."},
    // NCCIH Herbs at a Glance, Black Cohosh (blue cohosh may not be safe); NIH MedlinePlus,
    // Blue Cohosh: heart damage in newborns whose mothers took it.
    {{"Blue Cohosh"}, "Caution: blue cohosh can harm the heart and is dangerous in pregnancy."},
    // NCCIH Herbs at a Glance, Goldenseal: not for infants, in pregnancy or breast-feeding;
    // alters the breakdown of many medicines.
    {{"Golden Seal"}, "Caution: goldenseal changes how many medicines act; not in pregnancy, nursing or for babies."},
    // NCCIH Herbs at a Glance, St. John's Wort; EMA HMPC monograph on Hypericum perforatum, herba.
    {{"St. Johnswort", "St. Johnsowort"}, "Caution: St. John's wort weakens many medicines: the Pill, blood thinners, antidepressants, HIV and transplant drugs."},
    // EMA HMPC monograph on Cimicifuga racemosa, rhizoma; NCCIH Herbs at a Glance, Black Cohosh.
    {{"Black Cohosh"}, "Caution: black cohosh may harm the liver; not in pregnancy or nursing."},
    // NIH LiverTox, Skullcap: liver injury, some products mixed with germander.
    {{"Scullcap"}, "Caution: products sold as skullcap have been linked to liver damage."},
    // NIH Office of Dietary Supplements, Iodine fact sheet: kelp; too much iodine and the thyroid.
    {{"Kelp"}, "Caution: kelp holds much iodine, which can upset the thyroid."},
    // EMA HMPC monograph on Arctostaphylos uva-ursi, folium: a week at most; not in
    // pregnancy, breast-feeding or kidney disorders. Commission E, Uvae ursi folium.
    {{"Uva Ursi", "Uva Ursa"}, "Caution: uva ursi only for a week; not in pregnancy or kidney disease."},
    // EMA HMPC monograph on Glycyrrhiza glabra, radix; NCCIH Herbs at a Glance, Licorice Root.
    {{"Licorice"}, "Caution: licorice taken for long can raise the blood pressure."},
    // NCCIH Herbs at a Glance, Asian Ginseng and American Ginseng: blood sugar, warfarin.
    {{"Ginseng"}, "Caution: ginseng may interact with blood thinners and diabetes drugs."},
    // NCCIH Herbs at a Glance, Garlic: bleeding, warfarin.
    {{"Garlic"}, "Caution: garlic can add to the effect of blood thinners."},
    // NIH MedlinePlus, Catnip: unsafe in pregnancy, as it may start the womb contracting.
    {{"Catnip"}, "Caution: catnip is best avoided in pregnancy."},
    // Commission E, Juniper berry: not in pregnancy or inflamed kidneys; long use harms them.
    {{"Juniper"}, "Caution: juniper can harm the kidneys and is not for use in pregnancy."},
    // NIH MedlinePlus, European Barberry; NCCIH Herbs at a Glance, Goldenseal: berberine
    // harms the unborn and newborn.
    {{"Barberry", "Barbery"}, "Caution: barberry is not for use in pregnancy or nursing."},
    // NCCIH Herbs at a Glance, Fo-Ti: liver damage reported.
    {{"Fo-Ti-Teng"}, "Caution: fo-ti has been linked to liver damage."},
};
// clang-format on

}  // namespace

const std::span<const HerbCaution> herbCautions = cautionRows;

}  // namespace thymewise
