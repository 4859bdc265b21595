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
    // NCCIH Herbs at a Glance, St. John's Wort: weakens the Pill (birth control pills), blood
    // thinners, HIV and transplant drugs; with antidepressants, a dangerous excess of
    // serotonin. EMA HMPC monograph on Hypericum perforatum, herba. Readers seldom count the
    // Pill as a drug, so the caution names it.
    {{"St. Johnswort", "St. Johnsowort"}, "Caution: St. John's wort weakens the Pill; not with any other drug."},
    // EMA HMPC monograph on Cimicifuga racemosa, rhizoma; NCCIH Herbs at a Glance, Black Cohosh.
    {{"Black Cohosh"}, "Caution: black cohosh may harm the liver; not in pregnancy or nursing."},
    // NIH LiverTox, Skullcap: liver injury, some products mixed with germander.
    {{"Scullcap"}, "Caution: products sold as skullcap have been linked to liver damage."},
    // NIH Office of Dietary Supplements, Iodine fact sheet: kelp; too much iodine and the thyroid.
    {{"Kelp"}, "Caution: kelp holds much iodine, which can upset the thyroid."},
    // EMA HMPC European Union herbal monograph on Arctostaphylos uva-ursi, folium
    // (EMA/HMPC/750269/2016, 2018): for adults only (women), a week at most; not in
    // pregnancy, breast-feeding or kidney disorders. Commission E, Uvae ursi folium.
    {{"Uva Ursi", "Uva Ursa"}, "Caution: uva ursi is for adults only, a week at most; not in pregnancy."},
    // EMA HMPC monograph on Glycyrrhiza glabra, radix: a few weeks at most; not with high blood
    // pressure, heart, kidney or liver disease or low potassium, nor in pregnancy; NCCIH Herbs
    // at a Glance, Licorice Root: taken often or in large amounts, high blood pressure and low
    // potassium, which can upset the heartbeat.
    {{"Licorice"}, "Caution: licorice saps potassium; not in pregnancy, heart, kidney ills."},
    // NCCIH Herbs at a Glance, Asian Ginseng and American Ginseng: it lowers blood sugar and
    // changes warfarin's effect; a compound of Asian ginseng caused birth defects in animals,
    // and it may not be safe in pregnancy. EMA HMPC monograph on Panax ginseng, radix: not
    // recommended in pregnancy.
    {{"Ginseng"}, "Caution: ginseng alters warfarin and diabetes drugs; not in pregnancy."},
    // NCCIH Herbs at a Glance, Garlic: bleeding, warfarin.
    {{"Garlic"}, "Caution: garlic can add to the effect of blood thinners."},
    // NIH MedlinePlus, Catnip: likely unsafe in pregnancy, as it may start the womb contracting
    // and so bring on a miscarriage; possibly unsafe for children (a child was harmed by a
    // large amount).
    {{"Catnip"}, "Caution: catnip may bring on a miscarriage, and is not for children."},
    // Commission E, Juniper berry: not in pregnancy or inflamed kidneys; used for long or in
    // too large amounts, it harms the kidneys.
    {{"Juniper"}, "Caution: juniper used long or too much harms kidneys; not in pregnancy."},
    // NIH MedlinePlus, European Barberry: likely unsafe for newborns and in pregnancy;
    // NCCIH Herbs at a Glance, Goldenseal: berberine, as in barberry, can worsen a newborn's
    // jaundice, to brain damage (kernicterus).
    {{"Barberry", "Barbery"}, "Caution: barberry is not for babies, in jaundice, pregnancy or nursing."},
    // Fo-ti is Reynoutria multiflora (Polygonum multiflorum, he shou wu): NCCIH Herbs at a
    // Glance, Fo-Ti, and NIH LiverTox, He Shou Wu: liver injury. "Fo-Ti-Tieng" was sold as a
    // mixture holding gotu kola (Centella asiatica), not fo-ti: the caution speaks of both names.
    {{"Fo-Ti-Teng"}, "Caution: products sold as fo-ti or fo-ti-tieng are linked to liver harm."},
    // NCCIH Herbs at a Glance, Aloe Vera: the latex (the yellow sap under the leaf's skin) by
    // mouth cramps and purges; the clear gel is used on the skin. FDA final rule, 21 CFR
    // 310.545 (67 FR 31125, 9 May 2002): aloe is not safe and effective in laxatives sold over
    // the counter.
    {{"Aloe Vera"}, "Caution: aloe's leaf sap purges harshly; its clear gel is for the skin."},
    // NCCIH Herbs at a Glance, Valerian: drowsiness; NIH MedlinePlus, Valerian: not with
    // alcohol or sedatives. "Valrean" is the remedies' spelling (Acne).
    {{"Valerian", "Valrean"}, "Caution: valerian causes drowsiness; not with alcohol or sleeping pills."},
    // NCCIH Herbs at a Glance, Chamomile: allergic reactions, likelier in people allergic to
    // ragweed, chrysanthemums, marigolds or daisies; EMA HMPC monograph on Matricaria
    // recutita, flos: not with a known allergy to the daisy family (Asteraceae).
    {{"Chamomile"}, "Caution: chamomile may cause allergy where ragweed or daisies do."},
    // NIH MedlinePlus, Bee Pollen: serious allergic reactions in people allergic to pollen;
    // Greenberger and Flais, Ann Allergy Asthma Immunol 2001;86:239: anaphylaxis at the first dose.
    {{"Bee Pollen"}, "Caution: bee pollen can cause severe allergy in people with hay fever."},
    // NIH MedlinePlus, Hops: drowsiness, added to that of alcohol and sedatives; EMA HMPC
    // monograph on Humulus lupulus, flos: may impair driving.
    {{"Hops"}, "Caution: hops cause drowsiness; not with alcohol or sleeping pills."},
    // NCCIH Herbs at a Glance, Passionflower: drowsiness and confusion; not safe in pregnancy,
    // as it may start the womb contracting. EMA HMPC monograph on Passiflora incarnata, herba:
    // may impair driving; not with other sedatives, as alcohol is one.
    {{"Passion Flower"}, "Caution: passion flower is sedating; not with alcohol or in pregnancy."},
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
    // NIH MedlinePlus, Alfalfa: its vitamin K can weaken warfarin; the seeds, the sprouts and
    // the tablets made from them (L-canavanine) have brought on lupus and its flares.
    {{"Alfalfa"}, "Caution: alfalfa weakens warfarin; seeds, sprouts, pills may stir lupus."},
    // NCCIH Herbs at a Glance, Dandelion: not with an inflamed or infected gallbladder, or
    // blocked bile ducts; Commission E, Taraxaci radix cum herba: not with blocked bile ducts,
    // pus in the gallbladder or a blocked bowel, and with gallstones only after a doctor.
    {{"Dandelion"}, "Caution: dandelion is not for gallbladder trouble or blocked bile ducts."},
    // NCCIH Herbs at a Glance, Flaxseed and Flaxseed Oil: with plenty of water, or it may worsen
    // constipation or, rarely, block the bowel; EMA HMPC monograph on Linum usitatissimum,
    // semen: not with a blocked bowel, and too little fluid can block the throat or the bowel.
    {{"Flaxseed"}, "Caution: flaxseed needs plenty of water, or it can block the bowel."},
    // EMA HMPC monograph on Commiphora molmol, gummi-resina: a tincture for the mouth's lining
    // or the skin only, over 12 years; safety in pregnancy not shown. NIH MedlinePlus, Myrrh:
    // by mouth in pregnancy likely unsafe, as it can start the womb contracting.
    {{"Myrrh"}, "Caution: myrrh is for the mouth or skin; never swallow it in pregnancy."},
    // PDR for Herbal Medicines, Celery: the seed not in pregnancy, nor with kidney
    // inflammation, which its oil irritates; NIH MedlinePlus, Celery: the seed and oil in
    // medicinal amounts likely unsafe in pregnancy (the womb may contract). Commission E,
    // Apium graveolens (1991): not approved; allergy up to anaphylactic shock.
    {{"Celery Seed"}, "Caution: celery seed is not for use in pregnancy or with kidney disease."},
    // NIH MedlinePlus, Rosemary: beyond food amounts possibly unsafe in pregnancy, as it may
    // bring on a miscarriage; it may make seizure disorders worse. EMA HMPC monograph on
    // Rosmarinus officinalis, folium: not recommended in pregnancy.
    {{"Rosemary"}, "Caution: rosemary beyond food use: not in pregnancy or with epilepsy."},
    // EMA HMPC monograph on Mentha x piperita, folium: with gastro-oesophageal reflux,
    // heartburn may get worse; EMA HMPC monograph on Mentha x piperita, aetheroleum: not under
    // two years, as menthol can stop a baby's breathing (reflex apnoea, laryngospasm), and
    // never on the face of a baby or a young child. NCCIH, Peppermint Oil: heartburn.
    {{"Peppermint"}, "Caution: peppermint can worsen heartburn; keep its oil off babies."},
    // NIH MedlinePlus, Ginger: may slow blood clotting, adding to warfarin and other blood
    // thinners; EMA HMPC monograph on Zingiber officinale, rhizoma: safety in pregnancy not
    // shown, not recommended. NCCIH, Ginger: ask a health care provider in pregnancy.
    {{"Ginger"}, "Caution: ginger may add to blood thinners; in pregnancy, ask a doctor."},
    // EMA HMPC monograph on Capsicum annuum var. minimum and Capsicum frutescens, fructus
    // (2015): on the skin, for adults only; not on broken skin; keep it from the eyes and the
    // mucous membranes, which it burns.
    {{"Capsicum", "Cayenne"}, "Caution: cayenne burns: keep it from the eyes; not for small children."},
    // NIH MedlinePlus, Slippery Elm: its mucilage may lessen how much of a medicine taken by
    // mouth the body takes up; take it at least an hour after such medicines.
    {{"Slippery Elm", "Slipery Elm"}, "Caution: slippery elm can weaken medicines; keep the two an hour apart."},
    // NIH MedlinePlus, Saw Palmetto: possibly unsafe by mouth in pregnancy, as it acts like a
    // hormone; Merck Manual, Saw Palmetto: its hormonal effects rule it out in pregnancy.
    {{"Saw Palmetto"}, "Caution: saw palmetto acts on hormones; not for use in pregnancy."},
    // NIH MedlinePlus Medical Encyclopedia, Potato plant poisoning, green tubers and sprouts:
    // solanine, most in green skin and sprouts; EFSA CONTAM Panel, glycoalkaloids in food
    // (2020). The remedies' juice is of raw potatoes.
    {{"Red Potatoes"}, "Caution: potato juice of green or sprouted potatoes is poisonous."},
    // NIH MedlinePlus, Burdock: allergic reactions in people sensitive to ragweed and its kin,
    // the daisy family (chrysanthemums, marigolds, daisies); Sasaki and others, Int J Dermatol
    // 2003;42:472, anaphylaxis after eating burdock.
    {{"Burdock"}, "Caution: burdock may cause allergy where ragweed or daisies do."},
    // Commission E, Helenii radix (1988): not approved, as its use is not shown and its
    // sesquiterpene lactones (alantolactone) sensitise, causing allergy; large amounts bring on
    // vomiting, diarrhoea and cramps. NIH MedlinePlus, Asthma: asthma needs a doctor's care.
    // No remedy names it: the caution stands under its quoted note, which calls it "a soothing
    // treatment for asthma".
    {{"Elecampane"}, "Caution: elecampane may cause daisy allergy; asthma needs a doctor."},
};
// clang-format on

}  // namespace

const std::span<const HerbCaution> herbCautions = cautionRows;

}  // namespace thymewise
