#pragma once

#include "ailments/AilmentTable.h"
#include "kit/Finder.h"

namespace thymewise {

// The names people use for ailments, lay and medical, that the table calls otherwise; then
// things people ask for that have no page here, so that a query naming one is never taken for
// a page it is near. Ailments by number: 1 Acne, 2 After Pain, 3 Age Spots, 4 Aging,
// 5 Anemia, 6 Arthritis, 7 Asthma, 8 Bladder, 9 Blood Purifier, 10 Boils, 11 Bowels,
// 12 Canker Sores, 13 Circulation, 14 Cleansing, 15 Colds, 16 Colic, 17 Constipation,
// 18 Coughs, 19 Cramps (Leg), 20 Cramps (Stomach), 21 Diabetes, 22 Diarrhea, 23 Digestive Aid,
// 24 Diuretic, 25 Ear Infection, 26 Endurance, 27 Energy, 28 Fatigue (Mental),
// 29 Female Complaints, 30 Fever, 31 Flu, 32 Gall Bladder, 33 Gas Pains, 34 Hangover,
// 35 Headache, 36 Heart, 37 Heartburn, 38 High Blood Pressure, 39 Hypoglycemia,
// 40 Indigestion, 41 Infection, 42 Impotence, 43 Insomnia, 44 Jaundice, 45 Kidneys, 46 Liver,
// 47 Low Blood Pressure, 48 Lungs, 49 Menopause, 50 Nasal Passages, 51 Nausea,
// 52 Nervous Tension, 53 Obesity, 54 Pain, 55 Pancreas, 56 Poultice, 57 Prostate,
// 58 Psoriasis, 59 Respiratory, 60 Rheumatism, 61 Sex Stimulant, 62 Sinus, 63 Sore Throat,
// 64 Spleen, 65 Thyroid, 66 Tonic, 67 Ulcers, 68 Vitality, 69 Voice.
inline constexpr OtherName otherAilmentNames[] = {
    {"sleep", {43, 0}},                   // what a person without it asks for
    {"can't sleep", {43, 0}},             // the everyday way of saying it
    {"cannot sleep", {43, 0}},            // the same, written out
    {"trouble sleeping", {43, 0}},        // the same
    {"sleeplessness", {43, 0}},           // the plain English word for insomnia
    {"insomniac", {43, 0}},               // one who has it
    {"stress", {52, 0}},                  // the everyday word for nervous tension
    {"anxiety", {52, 0}},                 // the same, as doctors name it
    {"anxious", {52, 0}},                 // one who has it
    {"nerves", {52, 0}},                  // "bad nerves": the old everyday word
    {"tired", {28, 27}},                  // what fatigue and a lack of energy feel like
    {"tiredness", {28, 27}},              // the same, as a noun
    {"exhaustion", {28, 27}},             // the same, stronger
    {"lethargy", {28, 27}},               // the same, as doctors name it
    {"low energy", {27, 28}},             // the same, the everyday way
    {"stamina", {26, 0}},                 // the everyday word for endurance
    {"hypertension", {38, 0}},            // the medical name for high blood pressure
    {"hypotension", {47, 0}},             // the medical name for low blood pressure
    {"influenza", {31, 0}},               // the full name of the flu
    {"common cold", {15, 0}},             // the full name of a cold
    {"earache", {25, 0}},                 // what an ear infection is felt as
    {"ear ache", {25, 0}},                // the same, in two words
    {"otitis", {25, 0}},                  // the medical name for an ear infection
    {"stomach ache", {40, 20}},           // what indigestion and stomach cramps are felt as
    {"upset stomach", {40, 20}},          // the same, the everyday way
    {"tummy ache", {40, 20}},             // the same, as a child says it
    {"dyspepsia", {40, 0}},               // the medical name for indigestion
    {"bloating", {33, 40}},               // what gas and indigestion are felt as
    {"wind", {33, 0}},                    // the British word for gas
    {"flatulence", {33, 0}},              // the medical name for gas
    {"acid reflux", {37, 0}},             // what causes heartburn, as people name it
    {"reflux", {37, 0}},                  // the same, in short
    {"gerd", {37, 0}},                    // gastro-oesophageal reflux disease
    {"acid indigestion", {37, 40}},       // heartburn as the adverts name it
    {"the runs", {22, 0}},                // the everyday words for diarrhea
    {"loose stools", {22, 0}},            // the same, as a doctor asks it
    {"diarrhoea", {22, 0}},               // British spelling
    {"vomiting", {51, 0}},                // what nausea leads to
    {"throwing up", {51, 0}},             // the same, the everyday way
    {"stomach flu", {22, 51}},            // gastroenteritis, not influenza: runs and vomiting
    {"stomach bug", {22, 51}},            // the same
    {"tummy bug", {22, 51}},              // the same
    {"queasy", {51, 0}},                  // what nausea feels like
    {"motion sickness", {51, 0}},         // nausea on a journey; the page is nausea's
    {"migraine", {35, 0}},                // the headache people name most
    {"hot flushes", {49, 0}},             // the best-known sign of the menopause (British)
    {"hot flashes", {49, 0}},             // the same (American)
    {"night sweats", {49, 0}},            // another sign of it
    {"change of life", {49, 0}},          // the old everyday name of the menopause
    {"period pain", {29, 0}},             // the female complaint most often meant
    {"menstrual cramps", {29, 0}},        // the same, as doctors name it
    {"dysmenorrhea", {29, 0}},            // the medical name for period pain
    {"pms", {29, 0}},                     // premenstrual syndrome
    {"pmt", {29, 0}},                     // premenstrual tension, its British name
    {"uti", {8, 0}},                      // a urinary tract infection: of the bladder
    {"urinary tract infection", {8, 0}},  // the same, written out
    {"cystitis", {8, 0}},                 // the medical name for a bladder infection
    {"bladder infection", {8, 0}},        // the same, the everyday way
    {"kidney stones", {45, 0}},           // the kidneys' best-known trouble
    {"gallstones", {32, 0}},              // the gall bladder's best-known trouble
    {"water retention", {24, 0}},         // what a diuretic is taken for
    {"fluid retention", {24, 0}},         // the same
    {"bronchitis", {48, 59}},             // an infection of the airways of the lungs
    {"chest infection", {48, 59}},        // the same, the everyday way
    {"wheezing", {7, 0}},                 // what asthma sounds like
    {"asthmatic", {7, 0}},                // one who has it
    {"breathing", {59, 0}},               // what the respiratory page is about
    {"laryngitis", {69, 63}},             // a lost voice and a sore throat, by its cause
    {"hoarseness", {69, 0}},              // what a strained voice sounds like
    {"pharyngitis", {63, 0}},             // the medical name for a sore throat
    {"tonsillitis", {63, 41}},            // a sore throat from an infection
    {"sinusitis", {62, 0}},               // the medical name for sinus trouble
    {"blocked nose", {50, 62}},           // a stuffed nose: the nasal passages and sinus
    {"stuffy nose", {50, 62}},            // the same
    {"nasal congestion", {50, 62}},       // the same, as the chemist says it
    {"catarrh", {50, 62}},                // the same, the old word
    {"runny nose", {50, 15}},             // of the nasal passages, with a cold
    {"toothache", {54, 0}},               // a pain; there is no page for teeth
    {"tooth ache", {54, 0}},              // the same, in two words
    {"backache", {54, 0}},                // a pain; there is no page for the back
    {"back ache", {54, 0}},               // the same, in two words
    {"back pain", {54, 0}},               // the same
    {"bad back", {54, 0}},                // the same
    {"joint pain", {6, 60}},              // what arthritis and rheumatism are felt as
    {"sore joints", {6, 60}},             // the same
    {"gout", {6, 60}},                    // an arthritis of the joints, of old a rheumatism
    {"osteoarthritis", {6, 0}},           // the commonest arthritis
    {"charley horse", {19, 0}},           // the American name for a leg cramp
    {"muscle cramps", {19, 0}},           // cramps of the muscles, the legs' most often
    {"night cramps", {19, 0}},            // cramps of the legs at night
    {"cold hands", {13, 0}},              // a sign of poor circulation, not of a cold
    {"cold feet", {13, 0}},               // the same
    {"poor circulation", {13, 0}},        // what the circulation page is for
    {"detox", {14, 9}},                   // what cleansing and a blood purifier are sold as
    {"detoxification", {14, 9}},          // the same, written out
    {"weight loss", {53, 0}},             // what a person with obesity looks for
    {"lose weight", {53, 0}},             // the same
    {"overweight", {53, 0}},              // the everyday word for obesity
    {"fat", {53, 0}},                     // body fat: what obesity is
    {"high blood sugar", {21, 0}},        // what diabetes is
    {"low blood sugar", {39, 0}},         // what hypoglycemia means
    {"hypoglycaemia", {39, 0}},           // British spelling
    {"liver spots", {3, 0}},              // the common name of age spots
    {"ageing", {4, 0}},                   // British spelling
    {"anaemia", {5, 0}},                  // British spelling
    {"pimples", {1, 0}},                  // the everyday word for acne
    {"spots", {1, 3}},                    // the British word for pimples, and age spots
    {"zits", {1, 0}},                     // the same, slang
    {"furuncle", {10, 0}},                // the medical name for a boil
    {"abscess", {10, 0}},                 // a boil deeper down
    {"mouth ulcers", {12, 0}},            // the British name of canker sores
    {"aphthous ulcers", {12, 0}},         // the medical name of canker sores
    {"stomach ulcer", {67, 0}},           // the ulcer most often meant
    {"peptic ulcer", {67, 0}},            // the same, as doctors name it
    {"afterpains", {2, 0}},               // the after pain of childbirth, one word
    {"hung over", {34, 0}},               // the everyday way of saying it
    {"erectile dysfunction", {42, 0}},    // the medical name for impotence
    {"aphrodisiac", {61, 0}},             // what a sex stimulant is
    {"low libido", {61, 0}},              // what it is taken for
    {"goitre", {65, 0}},                  // a swollen thyroid (British)
    {"goiter", {65, 0}},                  // the same (American)
    {"pancreatitis", {55, 0}},            // an inflamed pancreas
    {"enlarged prostate", {57, 0}},       // the prostate's commonest trouble
    {"pyrexia", {30, 0}},                 // the medical name for a fever
    {"temperature", {30, 0}},             // "running a temperature": a fever
    {"cephalalgia", {35, 0}},             // the medical name for a headache
    {"the trots", {22, 0}},               // the everyday words for diarrhea, like the runs
    {"loose bowels", {22, 0}},            // the same; not the bowels' page
    {"gastroenteritis", {22, 51}},        // the medical name of a stomach bug
    {"sniffles", {15, 0}},                // the everyday word for a mild cold
    {"fatigue", {28, 0}},                 // the page's word alone: "chronic fatigue" a guess
    {"sick", {51, 0}},                    // the same: "feeling sick", British for nausea
    {"sea sickness", {51, 0}},            // nausea on a journey, as motion sickness
    {"travel sickness", {51, 0}},         // the same
    {"car sickness", {51, 0}},            // the same
    {"puke", {51, 0}},                    // slang for vomiting
    {"bellyache", {40, 20}},              // a stomach ache, one word
    {"menstrual pain", {29, 0}},          // period pain, as doctors name it
    {"premenstrual syndrome", {29, 0}},   // PMS written out
    {"perimenopause", {49, 0}},           // the years leading to the menopause
    {"urine infection", {8, 0}},          // a bladder infection, the British way
    {"water infection", {8, 0}},          // the same
    {"throat infection", {63, 0}},        // a sore throat from an infection
    {"incontinence", {8, 0}},             // the bladder's commonest trouble
    {"bronchial", {48, 59}},              // of the airways of the lungs
    {"edema", {24, 0}},                   // water retention, as doctors name it
    {"oedema", {24, 0}},                  // British spelling
    {"hypothyroidism", {65, 0}},          // an underactive thyroid
    {"hyperthyroidism", {65, 0}},         // an overactive thyroid
    {"prostatitis", {57, 0}},             // an inflamed prostate
    {"sex drive", {61, 0}},               // what a sex stimulant is taken for
    {"brain fog", {28, 0}},               // the everyday words for mental fatigue
    {"worn out", {27, 28}},               // tired, the everyday way
    {"lumbago", {54, 0}},                 // pain of the lower back; no page for the back
    {"sore back", {54, 0}},               // the same as back ache
    {"sore muscles", {54, 0}},            // a pain; cramps have pages of their own
    {"stiff joints", {6, 60}},            // as joint pain
    {"carbuncle", {10, 0}},               // boils run together
    {"mouth sores", {12, 0}},             // canker sores, the everyday way
    {"iron deficiency", {5, 0}},          // the commonest anemia
    {"low iron", {5, 0}},                 // the same, the everyday way
    {"ibs", {11, 0}},                     // irritable bowel syndrome
    {"nauseated", {51, 0}},               // feeling nausea
    {"pancreatic", {55, 0}},              // of the pancreas
    {"slimming", {53, 0}},                // losing weight, the British way
    {"gassy", {33, 0}},                   // full of gas
    {"yellow skin", {44, 0}},             // what jaundice is seen as
    {"cant poop", {17, 0}},               // constipation, the everyday way
    {"high bp", {38, 0}},                 // high blood pressure, as it is written short
    {"low bp", {47, 0}},                  // low blood pressure, the same
    {"burning when peeing", {8, 0}},      // the commonest sign of a bladder infection
    {"type 1 diabetes", {21, 0}},         // the diabetes of the young
    {"type 2 diabetes", {21, 0}},         // the commonest diabetes
    {"24 hour flu", {22, 51}},            // gastroenteritis, as the stomach flu
    {"food poisoning", {22, 51}},         // its runs and vomiting; not a poisoning to call for
    {"hyperglycemia", {21, 0}},           // high blood sugar, as doctors name it
    {"hyperglycaemia", {21, 0}},          // British spelling
    {"palpitations", {36, 0}},            // a heart felt beating hard or fast
    {"rhinitis", {50, 0}},                // an inflamed nose, as doctors name it
    {"blackheads", {1, 0}},               // the spots of acne
    {"whiteheads", {1, 0}},               // its closed spots, as blackheads are its open ones
    {"acne vulgaris", {1, 0}},            // the medical name of common acne
    {"blood sugar", {21, 39}},            // high in diabetes, low in hypoglycemia
    {"sugar diabetes", {21, 0}},          // the old everyday name of diabetes
    {"diabetes mellitus", {21, 0}},       // the full medical name of diabetes
    {"libido", {61, 0}},                  // the sex drive, as doctors name it
    {"cold fingers", {13, 0}},            // a sign of poor circulation, as cold hands are
    {"otitis media", {25, 0}},            // an infection of the middle ear, as doctors name it
    {"otalgia", {25, 0}},                 // an earache, as doctors name it
    {"renal colic", {45, 0}},             // the pain of a kidney stone, as doctors name it
    {"nephritis", {45, 0}},               // an inflamed kidney
    {"nephrolithiasis", {45, 0}},         // kidney stones, as doctors name them
    {"urinary infection", {8, 0}},        // a urinary tract infection, said short
    {"bladder stones", {8, 0}},           // stones of the bladder, not of the kidneys
    {"water pills", {24, 0}},             // MedlinePlus's everyday name for diuretics
    {"rhinorrhea", {50, 15}},             // a runny nose, as doctors name it (MedlinePlus)
    {"congested nose", {50, 62}},         // MedlinePlus's other name for a stuffy nose
    {"coryza", {15, 0}},                  // a head cold, as doctors name it
    {"high temperature", {30, 0}},        // the NHS's everyday words for a fever
    {"febrile", {30, 0}},                 // feverish, as doctors say it
    {"24 hour bug", {22, 51}},            // gastroenteritis, as the 24 hour flu
    {"cardiovascular", {36, 13}},         // of the heart and the blood's circulation
    {"arrhythmia", {36, 0}},              // an uneven heartbeat
    {"tachycardia", {36, 0}},             // a fast heartbeat
    {"emphysema", {48, 59}},              // a long illness of the lungs' air sacs
    {"copd", {48, 59}},                   // chronic obstructive pulmonary disease
    {"colitis", {11, 22}},                // an inflamed bowel, with diarrhea
    {"dysentery", {22, 0}},               // diarrhea from an infection of the bowel
    {"emesis", {51, 0}},                  // vomiting, as doctors name it
    {"hyperemesis", {51, 0}},             // severe vomiting in pregnancy: the morning sickness
    {"flatus", {33, 0}},                  // gas, as doctors name it
    {"cholecystitis", {32, 0}},           // an inflamed gall bladder
    {"cholelithiasis", {32, 0}},          // gallstones, as doctors name them
    {"icterus", {44, 0}},                 // jaundice, as doctors name it
    {"yellow eyes", {44, 0}},             // what jaundice is seen as, with yellow skin
    {"arthralgia", {6, 60}},              // pain in the joints, as doctors name it
    {"rheumatoid arthritis", {6, 60}},    // an arthritis of the joints' lining, of old a rheumatism
    {"myalgia", {54, 0}},                 // pain in the muscles, as doctors name it
    {"neuralgia", {54, 0}},               // pain along a nerve
    {"sciatica", {54, 0}},                // pain down the leg from the lower back
    {"periods", {29, 0}},                 // menstruation, the female complaint most asked about
    {"menstruation", {29, 0}},            // the same, as doctors name it
    {"amenorrhea", {29, 0}},              // periods missed, as doctors name it
    {"menorrhagia", {29, 0}},             // heavy periods, as doctors name them
    {"premenstrual tension", {29, 0}},    // PMT written out
    {"dysphonia", {69, 0}},               // a hoarse voice, as doctors name it
    {"aphonia", {69, 0}},                 // a lost voice, as doctors name it
    {"furunculosis", {10, 0}},            // boils that keep coming, as doctors name them
    {"stomatitis", {12, 0}},              // sores of the mouth, as doctors name them
    {"aphthous stomatitis", {12, 0}},     // canker sores, as doctors name them
    {"benign prostatic hyperplasia", {57, 0}},  // an enlarged prostate, as doctors name it
    {"bph", {57, 0}},                           // the same, in short
    {"hashimoto's", {65, 0}},                   // an underactive thyroid of the body's own making
    {"graves disease", {65, 0}},                // an overactive thyroid of the body's own making
    {"splenomegaly", {64, 0}},                  // an enlarged spleen
};

// Things people ask for that have no page here, and the ailments worth naming instead.
inline constexpr NoPageName noPageAilmentNames[] = {
    {"hay fever", {50, 62}},          // an allergy of the nose and eyes, not a fever
    {"fever blister", {0, 0}},        // a cold sore, not a fever
    {"cold sore", {0, 0}},            // a herpes blister, not a canker sore nor a cold
    {"cancer", {0, 0}},               // a doctor's matter
    {"bleeding", {0, 0}},             // a doctor's matter; heavy bleeding an emergency
    {"nosebleed", {0, 0}},            // no page; not the nasal passages' trouble
    {"cold sweats", {0, 0}},          // a sign of shock or of the heart, not of a cold
    {"sneezing", {15, 50}},           // of colds and hay fever
    {"bad breath", {0, 0}},           // halitosis: not the breathing of the respiratory page
    {"halitosis", {0, 0}},            // the same, as doctors name it
    {"poison ivy", {0, 0}},           // its rash; not a poisoning
    {"poison oak", {0, 0}},           // the same
    {"chills", {30, 31}},             // the shivers of a fever or the flu: a sign, not an ailment
    {"rheumatic fever", {0, 0}},      // a disease of its own: neither a fever nor rheumatism
    {"allergic rhinitis", {50, 62}},  // hay fever, as doctors name it
    {"pulmonary hypertension", {0, 0}},  // of the lungs' arteries, not high blood pressure
};

static_assert(namesEntries(otherAilmentNames, ailmentCount));
static_assert(namesEntries(noPageAilmentNames, ailmentCount));

}  // namespace thymewise
