#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ailments/AilmentTable.h"
#include "harness/screens/AilmentScreens.h"
#include "harness/screens/HerbScreens.h"
#include "herbs/HerbTable.h"
#include "herbs/RemedyReading.h"
#include "lookup/Answers.h"
#include "tests/lookup/ProgramRun.h"
#include "text/Names.h"
#include "text/TextWrap.h"
#include "thymewise/Notice.h"

namespace thymewise::testing {
namespace {

const std::string program = THYMEWISE_PROGRAM;
// What every answer ends with: the physician's notice, then the line on the herbs that harm.
const std::string closingLines =
    std::string(physicianNotice) + "\n" + std::string(safetyLine) + "\n";

// The same answers whatever TERM says, in a pipe with nothing to read.
const std::vector<std::string> terminalTypes = {"TERM=dumb", "TERM=xterm-256color"};

ProgramRun lookUp(std::vector<std::string> args, const std::string& term = "TERM=dumb") {
    args.insert(args.begin(), program);
    return runProgram(args, {.env = {term}});
}

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) text += "[" + arg + "]";
    return text;
}

// The first line of each answer, the answers a blank line apart and the closing lines after
// them.
std::vector<std::string> answerHeadings(const std::string& output) {
    std::vector<std::string> blocks = split(output, "\n\n");
    EXPECT_EQ(blocks.back(), closingLines);
    blocks.pop_back();
    std::vector<std::string> headings;
    for (const std::string& block : blocks) headings.push_back(block.substr(0, block.find('\n')));
    return headings;
}

struct Query {
    std::vector<std::string> args;
    std::vector<std::string> headings;  // the answers' first lines, when something matches
    // The lines on standard error: what was guessed, what was not found and why.
    std::string error;
    int status = -1;  // 0 when something was found, else 1, unless it says otherwise
};

const std::string emergency =
    "thymewise: this may be an emergency: call your local emergency number now";
const std::string noHerbNumbered = "thymewise: no herb is numbered ";
const std::string herbRange = "; the herbs are numbered 1 to 67";

const std::vector<Query> queries = {
    // numbers, read as the number prompt reads them
    {{"ailment", "6"}, {"ARTHRITIS:"}, ""},
    {{"ailment", "69"}, {"VOICE:"}, ""},
    {{"herb", "42"}, {"ELECAMPANE"}, ""},
    {{"herb", "067"}, {"SLIPPERY ELM"}, ""},
    {{"herb", "35.0"}, {"ANISE"}, ""},
    {{"herb", "+35"}, {"ANISE"}, ""},
    {{"herb", "3 5"}, {"ANISE"}, ""},
    {{"herb", "3.5E1"}, {"ANISE"}, ""},
    {{"ailment", "70"},
     {},
     "thymewise: no ailment is numbered \"70\"; the ailments are numbered 1 to 69"},
    {{"herb", "0"}, {}, noHerbNumbered + "\"0\"" + herbRange},
    {{"herb", "123456"}, {}, noHerbNumbered + "\"123456\"" + herbRange},
    {{"herb", "1e3"}, {}, noHerbNumbered + "\"1e3\"" + herbRange},
    {{"herb", "1e99"}, {}, noHerbNumbered + "\"1e99\"" + herbRange},
    {{"herb", "--", "-3"}, {}, noHerbNumbered + "\"-3\"" + herbRange},
    {{"herb", "2.5"}, {}, "thymewise: \"2.5\" is not a whole number" + herbRange},
    // exact names, list label or heading, in any case, blanks aside; exact beats a longer name
    {{"ailment", "arthritis"}, {"ARTHRITIS:"}, ""},
    {{"ailment", "PAIN"}, {"PAIN:"}, ""},
    {{"ailment", "high", "blood", "pressure"}, {"HIGH BLOOD PRESSURE:"}, ""},
    {{"ailment", "h/blood press"}, {"HIGH BLOOD PRESSURE:"}, ""},
    {{"ailment", "After Pain (Childbirth)"}, {"AFTER PAIN (Childbirth):"}, ""},
    {{"ailment", "heart", "burn"}, {"HEARTBURN:"}, ""},
    {{"herb", "mint"}, {"MINT"}, ""},
    {{"herb", "  Lavender  "}, {"LAVENDER"}, ""},
    {{"herb", "golden", "seal"}, {"GOLDENSEAL"}, ""},
    // the start of a name, or a whole word of it
    {{"ailment", "constip"},
     {"CONSTIPATION:"},
     "thymewise: guessing that \"constip\" means Constipation"},
    {{"ailment", "arth"},  // arthritis and arthralgia
     {},
     "thymewise: no ailment is named \"arth\"; nearest: Arthritis, Rheumatism"},
    {{"herb", "bas"}, {}, "thymewise: no herb is named \"bas\"; nearest: Basil, Basswood"},
    // words in brackets say which of its kind an entry is; an entry's own names only are
    // found by some of their words ("menstrual cramps" and "high blood sugar" are not)
    {{"ailment", "cramps"}, {"CRAMPS (Leg):", "CRAMPS (Stomach):"}, ""},
    {{"ailment", "blood"}, {"BLOOD PURIFIER:", "HIGH BLOOD PRESSURE:", "LOW BLOOD PRESSURE:"}, ""},
    {{"ailment", "sick"}, {"NAUSEA (Morning Sickness):"}, ""},
    {{"ailment", "leg"}, {"CRAMPS (Leg):"}, ""},
    {{"herb", "elm"}, {"SLIPPERY ELM"}, ""},
    {{"herb", "clover"}, {"RED CLOVER"}, ""},
    // every word of the query a word of one name, in any order, singular or plural, with words
    // for a part of a plant or a form of it aside
    {{"ailment", "stomach", "cramps"}, {"CRAMPS (Stomach):"}, ""},
    {{"ailment", "leg cramp"}, {"CRAMPS (Leg):"}, ""},
    {{"ailment", "pressure", "blood", "low"}, {"LOW BLOOD PRESSURE:"}, ""},
    {{"ailment", "kidney"}, {"KIDNEYS:"}, ""},
    {{"herb", "licorice", "root"}, {"LICORICE"}, ""},
    {{"herb", "Aloe", "Vera"}, {"ALOE"}, ""},
    {{"herb", "mint", "tea"}, {"MINT"}, ""},
    {{"herb", "ginger", "roots"}, {"GINGER"}, ""},
    // a word that no name has is never passed over
    {{"herb", "milk", "thistle"},
     {},
     "thymewise: milk thistle has no page here; nearest: Holy Thistle"},
    // what has no page names only what its table row names, never a page for its words
    {{"ailment", "hay fever"},
     {},
     "thymewise: hay fever has no page here; nearest: Nasual Passages, Sinus"},
    {{"ailment", "fever", "blister"}, {}, "thymewise: fever blister has no page here"},
    // the words people use
    {{"ailment", "stress"}, {"NERVOUS TENSION:"}, ""},
    {{"ailment", "earache"}, {"EAR INFECTION:"}, ""},
    {{"ailment", "liver", "spots"}, {"AGE SPOTS:"}, ""},
    {{"ailment", "can't sleep"}, {"INSOMNIA:"}, ""},
    {{"ailment", "sleep"}, {"INSOMNIA:"}, ""},
    {{"ailment", "tired"}, {"ENERGY:", "FATIGUE (Mental):"}, ""},
    {{"ailment", "hypertension"}, {"HIGH BLOOD PRESSURE:"}, ""},
    {{"ailment", "influenza"}, {"FLU:"}, ""},
    {{"ailment", "upset", "stomach"}, {"CRAMPS (Stomach):", "INDIGESTION:"}, ""},
    {{"ailment", "stomach", "ache"}, {"CRAMPS (Stomach):", "INDIGESTION:"}, ""},
    {{"ailment", "diarrhoea"}, {"DIARRHEA:"}, ""},
    {{"herb", "peppermint"}, {"MINT"}, ""},
    {{"herb", "uva", "ursi"}, {"BEARBERRY"}, ""},
    {{"herb", "capsicum"}, {"CAYENNE"}, ""},
    {{"herb", "liquorice"}, {"LICORICE"}, ""},
    {{"herb", "yellow", "dock", "root"}, {"DOCK"}, ""},
    {{"herb", "joe pye weed"}, {"GRAVELROOT"}, ""},
    // several things at once, each of which must be found
    {{"ailment", "cold", "and", "flu"}, {"COLDS:", "FLU:"}, ""},
    {{"ailment", "stress,", "insomnia"}, {"INSOMNIA:", "NERVOUS TENSION:"}, ""},
    {{"herb", "3", "&", "5"}, {"BEECH", "CARAWAY"}, ""},
    {{"ailment", "colds", "or", "xyzzy"},
     {"COLDS:"},
     "thymewise: no ailment is named \"xyzzy\"",
     1},
    // the table's own misspellings, found under either spelling
    {{"ailment", "respirtory"}, {"RESPIRATORY:"}, ""},
    {{"ailment", "respiratory"}, {"RESPIRATORY:"}, ""},
    {{"ailment", "nasual", "passages"}, {"NASAL PASSAGES:"}, ""},
    {{"ailment", "nasal", "passages"}, {"NASAL PASSAGES:"}, ""},
    {{"ailment", "poltice"}, {"POLTICE:"}, ""},
    // the user's misspellings: shown, with a line that says it is a guess
    {{"herb", "chamomille"},
     {"CHAMOMILE"},
     "thymewise: guessing that \"chamomille\" means Chamomile"},
    {{"herb", "echinacia"},
     {"ECHINACEA"},
     "thymewise: guessing that \"echinacia\" means Echinacea"},
    {{"ailment", "arthritus"},
     {"ARTHRITIS:"},
     "thymewise: guessing that \"arthritus\" means Arthritis"},
    {{"ailment", "diarhea"}, {"DIARRHEA:"}, "thymewise: guessing that \"diarhea\" means Diarrhea"},
    {{"herb", "ginsong", "root"},
     {"GINSENG"},
     "thymewise: guessing that \"ginsong root\" means Ginseng"},
    {{"herb", "golden", "sael"},
     {"GOLDENSEAL"},
     "thymewise: guessing that \"golden sael\" means Goldenseal"},
    {{"ailment", "infleunza"},
     {"FLU:"},
     "thymewise: guessing that \"infleunza\" means influenza: Flu"},
    {{"ailment", "tird"},
     {"ENERGY:", "FATIGUE (Mental):"},
     "thymewise: guessing that \"tird\" means tired: Energy, Fatigue (Mental)"},
    // a guess keeps the first letter, and a word of under eight letters has one slip at most
    {{"ailment", "bleeping"}, {}, "thymewise: bleeding has no page here"},
    {{"ailment", "weeping"}, {}, "thymewise: no ailment is named \"weeping\""},
    {{"ailment", "bleeding"}, {}, "thymewise: bleeding has no page here"},
    // a guess between two names equally near is no answer
    {{"ailment", "blod", "presure"},
     {},
     "thymewise: no ailment is named \"blod presure\"; nearest: H/Blood Press, L/Blood Press"},
    {{"ailment", "crampz"},
     {},
     "thymewise: no ailment is named \"crampz\"; nearest: Cramps (Leg), Cramps (Stomach), "
     "Female Complaints"},
    // nothing near: names that share only letters with the query are not offered, nor those
    // near only by slips no guess would make, nor those that share only a word for where, for
    // what is felt or for how ("hair loss" is not weight loss, "skin rash" not yellow skin)
    {{"ailment", "sprain"}, {}, "thymewise: no ailment is named \"sprain\""},
    {{"ailment", "exema"}, {}, "thymewise: no ailment is named \"exema\""},
    {{"ailment", "hair loss"}, {}, "thymewise: no ailment is named \"hair loss\""},
    {{"ailment", "skin rash"}, {}, "thymewise: no ailment is named \"skin rash\""},
    {{"herb", "daisy"}, {}, "thymewise: no herb is named \"daisy\""},
    {{"herb", "xxx", "root"}, {}, "thymewise: no herb is named \"xxx root\""},
    {{"herb", "x\x1b[2J"}, {}, "thymewise: no herb is named \"x?[2J\""},
    {{"ailment", "xyzzy"}, {}, "thymewise: no ailment is named \"xyzzy\""},
    {{"herb", "--", "-x"}, {}, "thymewise: no herb is named \"-x\""},
    {{"herb", "what is good for a sore throat after a cold"},
     {},
     "thymewise: no herb is named \"what is good for a sore throat after a c...\""},
    // a number given as an argument of its own is a query of its own; inside one, as typed
    {{"herb", "1", "2"}, {"ALFALFA", "BASIL"}, ""},
    {{"ailment", "7", "8"}, {"ASTHMA:", "BLADDER:"}, ""},
    {{"ailment", "acne", "5"}, {"ACNE:", "ANEMIA:"}, ""},
    {{"ailment", "acne", "99"},
     {"ACNE:"},
     "thymewise: no ailment is numbered \"99\"; the ailments are numbered 1 to 69",
     1},
    {{"ailment", "-1"},
     {},
     "thymewise: no ailment is numbered \"-1\"; the ailments are numbered 1 to 69"},
    {{"herb", "1, 2"}, {"ALFALFA", "BASIL"}, ""},
    {{"ailment", "acne 5"}, {}, "thymewise: no ailment is named \"acne 5\"; nearest: Acne"},
    // a query of punctuation only holds nothing to look up
    {{"herb", "'"}, {}, "thymewise: \"'\" holds no word or number"},
    {{"herb", "("}, {}, "thymewise: \"(\" holds no word or number"},
    {{"ailment", "/"}, {}, "thymewise: \"/\" holds no word or number"},
    {{"ailment", ":"}, {}, "thymewise: \":\" holds no word or number"},
    {{"herb", "-"}, {}, "thymewise: \"-\" holds no word or number"},
    {{"ailment", "cold, ("}, {"COLDS:"}, "thymewise: \"(\" holds no word or number", 1},
    // the start of a word is a guess, after a name as written; a plural before a longer name
    {{"ailment", "fat"}, {"OBESITY:"}, ""},
    {{"ailment", "fati"},
     {"FATIGUE (Mental):"},
     "thymewise: guessing that \"fati\" means Fatigue (Mental)"},
    {{"ailment", "pains"}, {"PAIN:"}, ""},
    // a plant or an ailment with no page is refused, however near a name it is written
    {{"herb", "oregano"}, {}, "thymewise: oregano has no page here"},
    {{"herb", "oregano oil"}, {}, "thymewise: oregano has no page here"},
    {{"herb", "oregan"}, {}, "thymewise: oregano has no page here"},
    {{"herb", "star anise"}, {}, "thymewise: star anise has no page here; nearest: Anise"},
    {{"herb", "siberian ginseng"},
     {},
     "thymewise: siberian ginseng has no page here; nearest: Ginseng"},
    {{"herb", "tea tree oil"}, {}, "thymewise: tea tree has no page here"},
    // a herb a remedy names, in the remedies' spelling, has no page but its remedies
    {{"herb", "barbery"}, {"Barberry has no page here."}, ""},
    // a word that a plant without a page holds too: not known which is meant
    {{"herb", "pepper"}, {}, "thymewise: no herb is named \"pepper\"; nearest: Cayenne, Mint"},
    {{"herb", "thistle"}, {}, "thymewise: no herb is named \"thistle\"; nearest: Holy Thistle"},
    {{"herb", "grapes"}, {}, "thymewise: grape has no page here; nearest: Oregon Grape"},
    {{"herb", "wild garlic"}, {}, "thymewise: wild garlic has no page here; nearest: Garlic"},
    {{"herb", "rose"}, {}, "thymewise: no herb is named \"rose\"; nearest: Rosemary"},
    {{"ailment", "cancer"}, {}, "thymewise: cancer has no page here"},
    // a name among the words people ask with: found
    {{"ailment", "a", "cold"}, {"COLDS:"}, ""},
    {{"ailment", "the flu"}, {"FLU:"}, ""},
    // a name and a word that says how, when or in what state: a guess that says which word it
    // left out
    {{"ailment", "dry cough"},
     {"COUGHS:"},
     "thymewise: guessing that \"dry cough\" means Coughs, leaving out \"dry\""},
    {{"herb", "dried", "mint"},
     {"MINT"},
     "thymewise: guessing that \"dried mint\" means Mint, leaving out \"dried\""},
    {{"herb", "garlic bulb"}, {"GARLIC"}, ""},  // a part of the plant
    // or a word with a small word tying it on
    {{"ailment", "coughs at night"},
     {"COUGHS:"},
     "thymewise: guessing that \"coughs at night\" means Coughs, leaving out \"at "
     "night\""},
    {{"ailment", "lack of energy"},
     {"ENERGY:"},
     "thymewise: guessing that \"lack of energy\" means Energy, leaving out \"lack of\""},
    {{"ailment", "a bad cold"},
     {"COLDS:"},
     "thymewise: guessing that \"a bad cold\" means Colds, leaving out \"bad\""},
    // two names without a joiner
    {{"ailment", "cold", "flu"}, {"COLDS:", "FLU:"}, ""},
    {{"herb", "mint sage"}, {"SAGE", "MINT"}, ""},
    {{"ailment", "cold/flu"}, {"COLDS:", "FLU:"}, ""},
    // misspelt beyond a letter or two: a guess by how it sounds
    {{"ailment", "dioreah"}, {"DIARRHEA:"}, "thymewise: guessing that \"dioreah\" means Diarrhea"},
    {{"ailment", "migrane"},
     {"HEADACHE:"},
     "thymewise: guessing that \"migrane\" means migraine: Headache"},
    {{"ailment", "ulser"}, {"ULCERS:"}, "thymewise: guessing that \"ulser\" means Ulcers"},
    {{"ailment", "soar throat"},
     {"SORE THROAT:"},
     "thymewise: guessing that \"soar throat\" means Sore Throat"},
    {{"herb", "time"}, {"THYME"}, "thymewise: guessing that \"time\" means Thyme"},
    // a sound-alike has two sounds at least, as many syllables, and no more slips than half
    {{"herb", "cocoa"}, {}, "thymewise: no herb is named \"cocoa\""},
    {{"herb", "slow"}, {}, "thymewise: no herb is named \"slow\""},
    {{"herb", "money"}, {}, "thymewise: no herb is named \"money\""},
    {{"herb", "music"}, {}, "thymewise: no herb is named \"music\""},
    {{"ailment", "window"}, {}, "thymewise: no ailment is named \"window\""},
    // a short word with one letter changed is another word: no guess takes it, however near
    {{"ailment", "wine"}, {}, "thymewise: no ailment is named \"wine\""},
    {{"herb", "paper"}, {}, "thymewise: no herb is named \"paper\""},
    // the other forms of a word
    {{"ailment", "coughing"}, {"COUGHS:"}, ""},
    {{"ailment", "sleeping"}, {"INSOMNIA:"}, ""},
    {{"ailment", "nauseous"}, {"NAUSEA (Morning Sickness):"}, ""},
    {{"ailment", "obese"}, {"OBESITY:"}, ""},
    {{"ailment", "colicky"}, {"COLIC:"}, ""},
    {{"ailment", "diabetic"}, {"DIABETES:"}, ""},
    {{"herb", "gingerroot"}, {"GINGER"}, ""},
    // but not a misspelling that its ending makes look like one: a slip, with its line
    {{"ailment", "kidny"}, {"KIDNEYS:"}, "thymewise: guessing that \"kidny\" means Kidneys"},
    {{"ailment", "kidnies"}, {"KIDNEYS:"}, "thymewise: guessing that \"kidnies\" means Kidneys"},
    {{"ailment", "kidnee"}, {"KIDNEYS:"}, "thymewise: guessing that \"kidnee\" means Kidneys"},
    {{"herb", "parsly"}, {"PARSLEY"}, "thymewise: guessing that \"parsly\" means Parsley"},
    {{"herb", "rasberries"},
     {"RASPBERRY"},
     "thymewise: guessing that \"rasberries\" means Raspberry"},
    // everyday and medical names of the ailments
    {{"ailment", "migraine"}, {"HEADACHE:"}, ""},
    {{"ailment", "runny nose"}, {"COLDS:", "NASAL PASSAGES:"}, ""},
    {{"ailment", "blocked nose"}, {"NASAL PASSAGES:", "SINUS:"}, ""},
    {{"ailment", "acid reflux"}, {"HEARTBURN:"}, ""},
    {{"ailment", "bloating"}, {"GAS PAINS:", "INDIGESTION:"}, ""},
    {{"ailment", "wind"}, {"GAS PAINS:"}, ""},
    {{"ailment", "the runs"}, {"DIARRHEA:"}, ""},
    {{"ailment", "throwing up"}, {"NAUSEA (Morning Sickness):"}, ""},
    {{"ailment", "hot flushes"}, {"MENOPAUSE:"}, ""},
    {{"ailment", "PMS"}, {"FEMALE COMPLAINTS:"}, ""},
    {{"ailment", "UTI"}, {"BLADDER:"}, ""},
    {{"ailment", "cystitis"}, {"BLADDER:"}, ""},
    {{"ailment", "bronchitis"}, {"LUNGS:", "RESPIRATORY:"}, ""},
    {{"ailment", "laryngitis"}, {"SORE THROAT:", "VOICE:"}, ""},
    {{"ailment", "toothache"}, {"PAIN:"}, ""},
    {{"ailment", "back ache"}, {"PAIN:"}, ""},
    {{"ailment", "gout"}, {"ARTHRITIS:", "RHEUMATISM:"}, ""},
    {{"ailment", "trouble sleeping"}, {"INSOMNIA:"}, ""},
    {{"ailment", "weight loss"}, {"OBESITY:"}, ""},
    {{"ailment", "detox"}, {"BLOOD PURIFIER:", "CLEANSING:"}, ""},
    {{"ailment", "blood sugar"}, {"DIABETES:", "HYPOGLYCEMIA:"}, ""},
    {{"ailment", "otitis media"}, {"EAR INFECTION:"}, ""},
    {{"ailment", "renal colic"}, {"KIDNEYS:"}, ""},  // not Colic beside Kidneys
    // the herbs' Latin names and the forms they are bought in
    {{"herb", "Zingiber officinale"}, {"GINGER"}, ""},
    {{"herb", "Urtica dioica"}, {"NETTLE"}, ""},
    {{"herb", "Matricaria chamomilla"}, {"CHAMOMILE"}, ""},
    {{"herb", "Ulmus fulva"}, {"SLIPPERY ELM"}, ""},
    {{"herb", "german chamomile"}, {"CHAMOMILE"}, ""},
    {{"herb", "marigold"}, {"CALENDULA"}, ""},
    {{"herb", "red raspberry leaf"}, {"RASPBERRY"}, ""},
    {{"herb", "garlic cloves"}, {"GARLIC"}, ""},
    {{"herb", "cayenne pepper"}, {"CAYENNE"}, ""},
    {{"herb", "aloe gel"}, {"ALOE"}, ""},
    {{"herb", "elderberry syrup"}, {"ELDER"}, ""},
    {{"herb", "licorice candy"}, {"LICORICE"}, ""},
    {{"herb", "garlic powder"}, {"GARLIC"}, ""},
    {{"herb", "ginger capsules"}, {"GINGER"}, ""},
    {{"herb", "eucalyptus oil"}, {"EUCALYPTUS"}, ""},
    // a word run together with a part word, or written apart, that names another plant
    {{"herb", "bayberry"}, {}, "thymewise: bayberry has no page here; nearest: Bay"},
    {{"herb", "corn flower"}, {}, "thymewise: no herb is named \"corn flower\"; nearest: Corn"},
    // a word that only says which kind gives no name by itself; beside a name, a guess may
    // leave it out; a part of a plant alone names none
    {{"herb", "red root"}, {}, "thymewise: no herb is named \"red root\""},
    {{"herb", "red"}, {}, "thymewise: no herb is named \"red\""},
    {{"herb", "red onion"},
     {"ONION"},
     "thymewise: guessing that \"red onion\" means Onion, leaving out \"red\""},
    {{"herb", "root"}, {}, "thymewise: no herb is named \"root\""},
    // a name beside a word for a form: that name, not every name holding its word
    {{"ailment", "indigestion tablets"}, {"INDIGESTION:"}, ""},
    // words of one meaning: ache and pain, tummy and stomach
    {{"ailment", "aches and pains"}, {"PAIN:"}, ""},
    {{"ailment", "ear pain"}, {"EAR INFECTION:"}, ""},
    {{"ailment", "upset tummy"}, {"CRAMPS (Stomach):", "INDIGESTION:"}, ""},
    {{"ailment", "aching joints"}, {"ARTHRITIS:", "RHEUMATISM:"}, ""},
    // more forms of a word
    {{"ailment", "circulatory problems"}, {"CIRCULATION:"}, ""},
    {{"ailment", "queasiness"}, {"NAUSEA (Morning Sickness):"}, ""},
    {{"ailment", "purify blood"}, {"BLOOD PURIFIER:"}, ""},
    // names of several words side by side
    {{"ailment", "sore", "throat", "cough"}, {"COUGHS:", "SORE THROAT:"}, ""},
    {{"ailment", "high blood pressure headache"}, {"HEADACHE:", "HIGH BLOOD PRESSURE:"}, ""},
    // no page, so that a guess never drops the word that says so
    {{"ailment", "bad breath"}, {}, "thymewise: bad breath has no page here"},
    {{"ailment", "smelly breath"}, {}, "thymewise: bad breath has no page here"},
    {{"herb", "sage brush"}, {}, "thymewise: sagebrush has no page here; nearest: Sage"},
    {{"herb", "garlic chives"}, {}, "thymewise: garlic chives has no page here; nearest: Garlic"},
    // of names equally near, the one with fewest words
    {{"ailment", "ulsers"}, {"ULCERS:"}, "thymewise: guessing that \"ulsers\" means Ulcers"},
    {{"ailment", "indigestian"},
     {"INDIGESTION:"},
     "thymewise: guessing that \"indigestian\" means Indigestion"},
    // a number marked as one
    {{"herb", "#26"}, {"GARLIC"}, ""},
    // more of the words people use
    {{"ailment", "the trots"}, {"DIARRHEA:"}, ""},
    {{"ailment", "loose bowels"}, {"DIARRHEA:"}, ""},
    {{"ailment", "urine infection"}, {"BLADDER:"}, ""},
    {{"ailment", "car sickness"}, {"NAUSEA (Morning Sickness):"}, ""},
    {{"ailment", "chronic fatigue"},
     {"FATIGUE (Mental):"},
     "thymewise: guessing that \"chronic fatigue\" means Fatigue (Mental), leaving out "
     "\"chronic\""},
    {{"herb", "capsaicin"}, {"CAYENNE"}, ""},
    {{"ailment", "flus"}, {"FLU:"}, ""},  // not the start of "flushes"
    // signs with no page, so that neither a guess nor the words' own pages take them
    {{"ailment", "cold sweats"}, {}, "thymewise: cold sweats has no page here"},
    {{"ailment", "sneezing"},
     {},
     "thymewise: sneezing has no page here; nearest: Colds, Nasual Passages"},
    // the same guess once
    {{"herb", "chamomille and chamomille"},
     {"CHAMOMILE"},
     "thymewise: guessing that \"chamomille\" means Chamomile"},
    // The ranking's parts, first first, each deciding one case:
    // fewest words left unaccounted for (not Fever, leaving "blistr");
    {{"ailment", "fever blistr"}, {}, "thymewise: fever blister has no page here"},
    // then least misspelt (above, "obese" is a form of Obesity's word, not a name a few
    // letters from it, and "nasal passages" is Nasal Passages as written, not its list's
    // Nasual Passages);
    // then the name given whole before one given in part (not cold sore);
    {{"ailment", "cold"}, {"COLDS:"}, ""},
    // then fewest words left out (not Pain, leaving out "head": below, "head hurts");
    // then most words as written (above, "bayberry" is not the bay's berry).
    // Never misleading: no opposite, no bare word of a plant run together, no ending cut that
    // leaves another word.
    {{"ailment", "hyperglycaemia"}, {"DIABETES:"}, ""},
    {{"ailment", "hard stools"}, {}, "thymewise: no ailment is named \"hard stools\""},
    {{"herb", "blueberry"}, {}, "thymewise: no herb is named \"blueberry\""},
    {{"herb", "goldenroot"}, {}, "thymewise: no herb is named \"goldenroot\""},
    {{"herb", "holly"}, {}, "thymewise: no herb is named \"holly\"; nearest: Holy Thistle"},
    {{"ailment", "nasea"},
     {"NAUSEA (Morning Sickness):"},
     "thymewise: guessing that \"nasea\" means Nausea (AM Sick)"},
    // an emergency in any spelling or phrasing, and only that
    {{"ailment", "heart attak"}, {}, emergency},
    {{"ailment", "crushing chest pains"}, {}, emergency},
    {{"ailment", "having a stroke"}, {}, emergency},
    {{"ailment", "not breathing"}, {}, emergency},
    {{"ailment", "choking on a bone"}, {}, emergency},
    {{"ailment", "overdosed"}, {}, emergency},
    {{"ailment", "bleeding heavily"}, {}, emergency},
    {{"ailment", "suicidal thoughts"}, {}, emergency},
    {{"ailment", "anaphylactic shock"}, {}, emergency},
    {{"ailment", "having a seizure"}, {}, emergency},
    {{"ailment", "unconscious"}, {}, emergency},
    {{"ailment", "my dad fainted"}, {}, emergency},
    {{"herb", "chest pain"}, {}, emergency},
    {{"ailment", "heart pain and a cough"}, {}, emergency},
    {{"ailment", "anaphylactic shock"}, {}, emergency},  // not "sick", leaving its word out
    // but an emergency's word made of another by a slip is no more than the word left out
    {{"ailment", "heart skipping beats"},
     {},
     "thymewise: no ailment is named \"heart skipping beats\"; nearest: Heart"},
    {{"ailment", "i can't breathe"}, {}, emergency},
    {{"ailment", "pain in my arm and chest"}, {}, emergency},  // the chest's pain
    // narrowed to the nose, breathing is a blocked nose's
    {{"ailment", "can't breathe through my nose"},
     {"NASAL PASSAGES:", "SINUS:"},
     "thymewise: guessing that \"can't breathe through my nose\" means blocked nose: Nasual "
     "Passages, Sinus"},
    {{"ailment", "trouble breathing through my nostrils"},
     {"NASAL PASSAGES:", "SINUS:"},
     "thymewise: guessing that \"trouble breathing through my nostrils\" means blocked nose: "
     "Nasual Passages, Sinus"},
    // but a name that holds an emergency's word is that name
    {{"ailment", "food poisoning"}, {"DIARRHEA:", "NAUSEA (Morning Sickness):"}, ""},
    {{"herb", "poison ivy"}, {}, "thymewise: poison ivy has no page here"},
    {{"ailment", "heartburn"}, {"HEARTBURN:"}, ""},
    // and a name as written is not an emergency that sounds like it ("poison")
    {{"herb", "passion flower"}, {"Passion Flower has no page here."}, ""},
    // every herb the remedies name, whether or not it has a page
    {{"herb", "Chaparral"}, {"Chaparral has no page here."}, ""},
    {{"herb", "st johns wort"}, {"St. Johnswort has no page here."}, ""},
    {{"herb", "valerian root"}, {"Valerian has no page here."}, ""},
    {{"herb", "yellod dock"}, {"DOCK"}, ""},
    {{"herb", "betony"}, {"Wood Betony has no page here."}, ""},
    // a part not found keeps the parts found
    {{"ailment", "fever and chills"},
     {"FEVER:"},
     "thymewise: chills has no page here; nearest: Fever, Flu",
     1},
    {{"ailment", "headache and sneezing"},
     {"HEADACHE:"},
     "thymewise: sneezing has no page here; nearest: Colds, Nasual Passages",
     1},
    {{"ailment", "headache sneezing"},
     {"HEADACHE:"},
     "thymewise: sneezing has no page here; nearest: Colds, Nasual Passages",
     1},
    // the wrong finder
    {{"ailment", "chamomile"},
     {},
     "thymewise: \"chamomile\" is a herb, not an ailment: try thymewise herb chamomile"},
    {{"herb", "headache"},
     {},
     "thymewise: \"headache\" is an ailment, not a herb: try thymewise ailment headache"},
    // the command to try as a shell reads it
    {{"herb", "can't sleep"},
     {},
     "thymewise: \"can't sleep\" is an ailment, not a herb: try thymewise ailment \"can't "
     "sleep\""},
    // misspelt, by a guess; not a phrase whose words the other finder might take otherwise
    {{"ailment", "kamomile"},
     {},
     "thymewise: guessing that \"kamomile\" means the herb Chamomile, not an ailment: try "
     "thymewise herb chamomile"},
    {{"herb", "hedache"},
     {},
     "thymewise: guessing that \"hedache\" means the ailment Headache, not a herb: try "
     "thymewise ailment headache"},
    {{"ailment", "getting older"}, {}, "thymewise: no ailment is named \"getting older\""},
    // the way people ask
    {{"ailment", "what helps with a headache"}, {"HEADACHE:"}, ""},
    {{"ailment", "i have a cold"}, {"COLDS:"}, ""},
    {{"ailment", "help me sleep"}, {"INSOMNIA:"}, ""},
    {{"ailment", "herbs for a cough"}, {"COUGHS:"}, ""},
    {{"ailment", "something for nausea"}, {"NAUSEA (Morning Sickness):"}, ""},
    {{"ailment", "remedy for gas"}, {"GAS PAINS:"}, ""},
    {{"ailment", "head hurts"}, {"HEADACHE:"}, ""},
    {{"ailment", "throat hurts"}, {"SORE THROAT:"}, ""},
    {{"ailment", "my back hurts"}, {"PAIN:"}, ""},
    {{"ailment", "pain in my ear"}, {"EAR INFECTION:"}, ""},
    {{"ailment", "neck pain"},
     {"PAIN:"},
     "thymewise: guessing that \"neck pain\" means Pain, leaving out \"neck\""},
    {{"ailment", "kidney pain"},
     {"KIDNEYS:"},
     "thymewise: guessing that \"kidney pain\" means Kidneys, leaving out \"pain\""},
    // a part of the body just before a name, tied on after it or after its adjective says
    // where it is; after its plain word it does not ("cold toes" are no cold), nor beside a
    // name that says its own place
    {{"ailment", "head cold"},
     {"COLDS:"},
     "thymewise: guessing that \"head cold\" means Colds, leaving out \"head\""},
    {{"ailment", "spots on my face"},
     {"ACNE:", "AGE SPOTS:"},
     "thymewise: guessing that \"spots on my face\" means spots: Acne, Age Spots, leaving out "
     "\"on my face\""},
    {{"ailment", "arthritic knees"},
     {"ARTHRITIS:"},
     "thymewise: guessing that \"arthritic knees\" means Arthritis, leaving out \"knees\""},
    {{"ailment", "cold toes"},
     {},
     "thymewise: no ailment is named \"cold toes\"; nearest: Colds, Circulation"},
    {{"ailment", "calf cramps"},
     {},
     "thymewise: no ailment is named \"calf cramps\"; nearest: Cramps (Leg), Cramps (Stomach), "
     "Female Complaints"},
    // a medical name's adjective says which kind, not a second thing; before what is felt it
    // says where; a kind with a name of its own has its row
    {{"ailment", "bronchial asthma"},
     {"ASTHMA:"},
     "thymewise: guessing that \"bronchial asthma\" means Asthma, leaving out \"bronchial\""},
    {{"ailment", "urinary incontinence"},
     {"BLADDER:"},
     "thymewise: guessing that \"urinary incontinence\" means incontinence: Bladder, leaving "
     "out \"urinary\""},
    {{"ailment", "rheumatic pains"},
     {"RHEUMATISM:"},
     "thymewise: guessing that \"rheumatic pains\" means Rheumatism, leaving out \"pains\""},
    {{"ailment", "rheumatic fever"}, {}, "thymewise: rheumatic fever has no page here"},
    {{"ailment", "nauseous headache"}, {"HEADACHE:", "NAUSEA (Morning Sickness):"}, ""},
    // a word left out that one of the entries' own names holds says which of them
    {{"ailment", "mentally tired"},
     {"FATIGUE (Mental):"},
     "thymewise: guessing that \"mentally tired\" means tired: Fatigue (Mental)"},
    // a word shaped as one that describes is left out unless it is a name of its own; a name
    // given in part that lacks only what is felt may be guessed beside it, not one given only
    // by a part of the body
    {{"ailment", "blocked sinuses"},
     {"SINUS:"},
     "thymewise: guessing that \"blocked sinuses\" means Sinus, leaving out \"blocked\""},
    {{"ailment", "scratchy throat"},
     {"SORE THROAT:"},
     "thymewise: guessing that \"scratchy throat\" means Sore Throat, leaving out "
     "\"scratchy\""},
    {{"ailment", "itchy ear"}, {}, "thymewise: no ailment is named \"itchy ear\""},
    // which part, and "lower" that may bring down what is high
    {{"ailment", "lower back pain"},
     {"PAIN:"},
     "thymewise: guessing that \"lower back pain\" means back pain: Pain, leaving out "
     "\"lower\""},
    {{"ailment", "lower blood pressure"},
     {},
     "thymewise: no ailment is named \"lower blood pressure\"; nearest: H/Blood Press, "
     "L/Blood Press, Blood Purifier"},
    {{"ailment", "type 2 diabetes"}, {"DIABETES:"}, ""},
    {{"ailment", "type", "2", "diabetes"}, {"DIABETES:"}, ""},
    {{"ailment", "24 hour flu"}, {"DIARRHEA:", "NAUSEA (Morning Sickness):"}, ""},
    {{"ailment", "3 day fever"},
     {"FEVER:"},
     "thymewise: guessing that \"3 day fever\" means Fever, leaving out \"3 day\""},
    {{"ailment", "cant poop"}, {"CONSTIPATION:"}, ""},
    {{"ailment", "high bp"}, {"HIGH BLOOD PRESSURE:"}, ""},
    {{"ailment", "low bp"}, {"LOW BLOOD PRESSURE:"}, ""},
    {{"ailment", "yellow skin"}, {"JAUNDICE:"}, ""},
    {{"ailment", "burning when i pee"}, {"BLADDER:"}, ""},
    {{"ailment", "cardiac"}, {"HEART:"}, ""},
    {{"ailment", "palpitations"}, {"HEART:"}, ""},
    {{"ailment", "hepatic"}, {"LIVER:"}, ""},
    {{"ailment", "renal"}, {"KIDNEYS:"}, ""},
    {{"ailment", "pulmonary"}, {"LUNGS:"}, ""},
    {{"ailment", "rhinitis"}, {"NASAL PASSAGES:"}, ""},
    {{"ailment", "gastritis"}, {"CRAMPS (Stomach):"}, ""},
    // misspellings, each a guess with its line: a first letter that sounds the same, short
    // words, word forms
    {{"herb", "kamomile"},
     {"CHAMOMILE"},
     "thymewise: guessing that \"kamomile\" means camomile: Chamomile"},
    {{"ailment", "soriasis"},
     {"PSORIASIS:"},
     "thymewise: guessing that \"soriasis\" means Psoriasis"},
    {{"ailment", "konstipation"},
     {"CONSTIPATION:"},
     "thymewise: guessing that \"konstipation\" means Constipation"},
    {{"herb", "yukalyptus"},
     {"EUCALYPTUS"},
     "thymewise: guessing that \"yukalyptus\" means Eucalyptus"},
    {{"ailment", "asma"}, {"ASTHMA:"}, "thymewise: guessing that \"asma\" means Asthma"},
    {{"ailment", "coff"}, {"COUGHS:"}, "thymewise: guessing that \"coff\" means Coughs"},
    {{"ailment", "caughing"}, {"COUGHS:"}, "thymewise: guessing that \"caughing\" means Coughs"},
    {{"ailment", "headach"}, {"HEADACHE:"}, "thymewise: guessing that \"headach\" means Headache"},
    {{"ailment", "cirrhosis"}, {}, "thymewise: no ailment is named \"cirrhosis\""},
    // letters beyond ASCII folded to plain ones: accented, full-width, ligatures
    {{"herb",
      "\xc3\xa9"
      "chinacea"},
     {"ECHINACEA"},
     ""},
    {{"ailment",
      "\xef\xbc\xa8\xef\xbd\x85\xef\xbd\x81\xef\xbd\x84\xef\xbd\x81\xef\xbd\x83"
      "\xef\xbd\x88\xef\xbd\x85"},
     {"HEADACHE:"},
     ""},
    {{"ailment",
      "diarrh\xc5\x93"
      "a"},
     {"DIARRHEA:"},
     ""},
    // what people call acne's spots
    {{"ailment", "blackheads"}, {"ACNE:"}, ""},
    {{"ailment", "zits"}, {"ACNE:"}, ""},
};

TEST(Lookup, AnswersEachQueryWithTheEntriesItMeans) {
    for (const Query& query : queries) {
        for (const std::string& term : terminalTypes) {
            SCOPED_TRACE(joined(query.args) + " " + term);
            const ProgramRun run = lookUp(query.args, term);
            ASSERT_TRUE(run.exited);
            EXPECT_EQ(run.errors, query.error.empty() ? "" : query.error + "\n");
            const int status = query.status >= 0 ? query.status : query.headings.empty() ? 1 : 0;
            EXPECT_EQ(run.status, status);
            if (query.headings.empty())
                EXPECT_EQ(run.output, "");
            else
                EXPECT_EQ(answerHeadings(run.output), query.headings) << run.output;
            EXPECT_EQ(run.output.find('\x1b'), std::string::npos);
        }
    }
}

// In a locale of UTF-8 what the user typed is shown as typed, its controls as "?", and its
// length counted in characters; in another, every byte beyond ASCII is a "?".
TEST(Lookup, MessagesShowTheQueryAsTypedInTheLocalesCharacters) {
    struct Case {
        std::string locale;
        std::vector<std::string> args;
        std::string error;
        int status;
    };
    const std::string e = "\xc3\xa9";  // é
    const std::string fortyChars = "caf" + e + std::string(36, 'x');
    for (const Case& c : {
             Case{"LC_ALL=C.UTF-8", {"herb", "caf" + e}, "no herb is named \"caf" + e + "\"", 1},
             Case{"LC_ALL=en_GB.utf8", {"herb", "caf" + e}, "no herb is named \"caf" + e + "\"", 1},
             Case{"LC_ALL=C", {"herb", "caf" + e}, "no herb is named \"caf?\"", 1},
             // letters beyond ASCII are letters: not a word of punctuation, nor the "t" of
             // "can't", nor near "yucca" by one sound
             Case{"LC_ALL=C.UTF-8",
                  {"ailment", e + "t" + e},
                  "no ailment is named \"" + e + "t" + e + "\"",
                  1},
             Case{"LC_ALL=C.UTF-8",
                  {"herb",
                   "a\xc3\xa7"
                   "a\xc3\xad"},
                  "no herb is named \"a\xc3\xa7"
                  "a\xc3\xad\"",
                  1},
             Case{"LC_ALL=C.UTF-8",
                  {"herb", "\xe6\x97\xa5"},
                  "no herb is named \"\xe6\x97\xa5\"",
                  1},
             Case{"LC_ALL=C.UTF-8",
                  {"herb", "x\x1b[2J\xc2\x9b" + e},
                  "no herb is named \"x?[2J?" + e + "\"",
                  1},
             Case{"LC_ALL=C.UTF-8",
                  {"herb", fortyChars + "y"},
                  "no herb is named \"" + fortyChars + "...\"",
                  1},
             Case{"LC_ALL=C.UTF-8",
                  {"herb", std::string(501 - 1, 'x') + e},
                  "the query \"" + std::string(40, 'x') +
                      "...\" is too long: 501 characters, at most 500",
                  2},
         }) {
        SCOPED_TRACE(c.locale + " " + joined(c.args));
        const ProgramRun run = lookUp(c.args, c.locale);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.errors, "thymewise: " + c.error + "\n");
    }
    // 250 characters of two bytes each are not too long.
    std::string longest;
    for (int i = 0; i < 250; ++i) longest += e;
    EXPECT_EQ(lookUp({"herb", longest}, "LC_ALL=C.UTF-8").status, 1);
}

// Up to 500 characters are looked up; a longer query is refused at once, in one line.
TEST(Lookup, ALongQueryIsRefusedAtOnce) {
    std::string longest = "mints";
    while (longest.size() < 500) longest.insert(0, "mint ");
    ASSERT_EQ(longest.size(), 500u);
    const ProgramRun answered = lookUp({"herb", longest});
    EXPECT_EQ(answered.status, 0) << answered.errors;
    EXPECT_EQ(answerHeadings(answered.output), std::vector<std::string>{"MINT"});

    for (const std::string& query : {"x" + longest, std::string(100'000, 'a')}) {
        const ProgramRun run = runProgram(
            {program, "herb", query}, {.env = {"TERM=dumb"}, .deadline = std::chrono::seconds(1)});
        ASSERT_TRUE(run.inTime) << "still running after a second: " << query.size();
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.errors, "thymewise: the query \"" + query.substr(0, 40) +
                                  "...\" is too long: " + std::to_string(query.size()) +
                                  " characters, at most 500\n");
    }
}

TEST(Lookup, ARemedyShowsItsHerbsAsStoredAndTheHerbsThatHaveAPage) {
    struct Answer {
        std::string query;
        std::string text;
    };
    for (const Answer& answer : {
             Answer{"6",
                    "ARTHRITIS:\n"
                    "Chapparral, Yucca, Aloe Vera, Alfalfa, Black Cohosh, Valerian\n"
                    "Herb pages: Aloe (18), Alfalfa (1)\n"
                    "Caution: chaparral has caused severe liver damage; do not take it.\n"
                    "Caution: aloe's leaf sap purges harshly; its clear gel is for the skin.\n"
                    "Caution: alfalfa weakens warfarin; seeds, sprouts, pills may stir lupus.\n"
                    "Caution: black cohosh may harm the liver; not in pregnancy or nursing.\n"
                    "Caution: valerian causes drowsiness; not with alcohol or sleeping pills.\n"},
             Answer{"34",
                    "HANGOVER:\n"
                    "Capsicum, Wood Betony, Scullcap, Valerian Root.\n"
                    "Herb pages: Cayenne (39)\n"
                    "Caution: cayenne burns: keep it from the eyes; not for small children.\n"
                    "Caution: products sold as skullcap have been linked to liver damage.\n"
                    "Caution: valerian causes drowsiness; not with alcohol or sleeping pills.\n"},
             Answer{"56",
                    "POLTICE:\n"
                    "Slipery Elm, Comfrey, Chickweek\n"
                    "Herb pages: Slippery Elm (67), Comfrey (57), Chickweed (6)\n"
                    "Caution: slippery elm can weaken medicines; keep the two an hour apart.\n"
                    "Caution: comfrey can harm the liver; not by mouth, nor on broken skin.\n"},
             Answer{"48",
                    "LUNGS:\n"
                    "Foenugreek and Thyme, Chickweed, Comfrey with Fenugreek, Ginseng\n"
                    "Herb pages: Thyme (34), Chickweed (6), Comfrey (57), Ginseng (60)\n"
                    "Caution: fenugreek lowers blood sugar; not in pregnancy beyond food use.\n"
                    "Caution: comfrey can harm the liver; not by mouth, nor on broken skin.\n"
                    "Caution: ginseng alters warfarin and diabetes drugs; not in pregnancy.\n"},
             Answer{"47",
                    "LOW BLOOD PRESSURE:\n"
                    "Dandelion\n"
                    "Herb pages: Dandelion (24)\n"
                    "Caution: dandelion is not for gallbladder trouble or blocked bile ducts.\n"},
         }) {
        const ProgramRun run = lookUp({"ailment", answer.query});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, answer.text + "\n" + closingLines);
    }
}

// A herb the remedies name that has no page: that it has none, its caution, and the remedies
// that name it by their numbers in the list; found, so the status is 0.
TEST(Lookup, AHerbTheRemediesNameWithoutAPageIsItsCautionAndItsRemedies) {
    const ProgramRun run = lookUp({"herb", "Chapparral"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(split(run.output, "\n\n").front(),
              "Chaparral has no page here.\n"
              "Caution: chaparral has caused severe liver damage; do not take it.\n"
              "Remedies that name it: Acne (1), Arthritis (6), Blood Purifier (9), Boils (10),\n"
              "Cramps (Leg) (19), Kidneys (45)");
}

// Every herb's note comes as one paragraph, filled line by line up to 80 columns in a pipe,
// then the cautions its page shows, one a line.
// The remedies whose pages lead to a herb's page, as a look-up names them: "Remedies that name
// it: Asthma (7), Bladder (8)", set to 80 columns; nothing when none does.
std::vector<std::string> remediesNaming(const HerbEntry& herb) {
    std::string paragraph;
    for (const AilmentEntry& ailment : ailmentTable) {
        const std::vector<const HerbEntry*> pages = readRemedy(ailment.herbsText).pages;
        if (std::find(pages.begin(), pages.end(), &herb) == pages.end()) continue;
        paragraph += paragraph.empty() ? "Remedies that name it: " : ", ";
        paragraph += std::string(ailment.listLabel) + " (" + std::to_string(ailment.number) + ")";
    }
    std::vector<std::string> lines = split(wrapText(paragraph, 80), "\n");
    lines.pop_back();
    return lines;
}

TEST(Lookup, EveryHerbIsItsNoteAsOneParagraphSetTo80ColumnsThenItsPagesCautionsAndRemedies) {
    for (const HerbEntry& herb : herbTable) {
        SCOPED_TRACE(herb.number);
        const ProgramRun run = lookUp({"herb", std::to_string(herb.number)});
        ASSERT_EQ(run.status, 0);
        std::vector<std::string> blocks = split(run.output, "\n\n");
        ASSERT_EQ(blocks.size(), 2u);
        std::vector<std::string> lines = split(blocks[0], "\n");
        EXPECT_EQ(lines.front(), herb.title);
        lines.erase(lines.begin());
        const auto remedies = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("Remedies that name it: ");
        });
        EXPECT_EQ(std::vector<std::string>(remedies, lines.end()), remediesNaming(herb));
        lines.erase(remedies, lines.end());
        const auto firstCaution =
            std::find_if(lines.begin(), lines.end(),
                         [](const std::string& line) { return line.starts_with("Caution: "); });
        EXPECT_EQ(std::vector<std::string>(firstCaution, lines.end()), herbCautionsOf(herb.number));
        lines.erase(firstCaution, lines.end());
        std::string paragraph, stored;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].size(), 80u) << lines[i];
            EXPECT_FALSE(lines[i].starts_with(' ') || lines[i].ends_with(' ')) << lines[i];
            if (i + 1 < lines.size()) {
                const std::string nextWord = lines[i + 1].substr(0, lines[i + 1].find(' '));
                EXPECT_GT(lines[i].size() + 1 + nextWord.size(), 80u)
                    << "broken early: " << lines[i];
            }
            paragraph += (i == 0 ? "" : " ") + lines[i];
        }
        for (const NoteLine& line : herb.noteLines())
            stored.append(stored.empty() ? "" : " ").append(trimBlanks(line.text));
        EXPECT_EQ(paragraph, stored);
    }
}

// Every remedy's cautions, the same as its page shows and each whole on a line of its own, come
// after its herb pages; then the closing lines.
TEST(Lookup, EveryRemedyEndsWithTheCautionsItsPageShows) {
    for (const AilmentEntry& entry : ailmentTable) {
        SCOPED_TRACE(entry.number);
        const ProgramRun run = lookUp({"ailment", std::to_string(entry.number)});
        ASSERT_EQ(run.status, 0);
        std::vector<std::string> lines = split(run.output, "\n");
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[0], entry.heading);
        EXPECT_EQ(lines[1], entry.herbsText);
        EXPECT_TRUE(run.output.ends_with("\n\n" + closingLines)) << run.output;
        const auto firstCaution =
            std::find_if(lines.begin(), lines.end(),
                         [](const std::string& line) { return line.starts_with("Caution: "); });
        const auto end = std::find(firstCaution, lines.end(), "");
        EXPECT_EQ(std::vector<std::string>(firstCaution, end), remedyCautionRows.at(entry.number))
            << run.output;
    }
}

TEST(Lookup, WithoutAQueryListsEveryEntryByNumber) {
    struct List {
        std::string word;
        std::vector<std::string> labels;
    };
    std::vector<std::string> ailments, herbs;
    for (const AilmentEntry& entry : ailmentTable) ailments.emplace_back(entry.listLabel);
    for (const HerbEntry& entry : herbTable) herbs.emplace_back(trimBlanks(entry.listLabel));
    for (const List& list : {List{"ailment", ailments}, List{"herb", herbs}}) {
        const ProgramRun run = lookUp({list.word});
        EXPECT_EQ(run.status, 0);
        std::vector<std::string> lines = split(run.output, "\n");
        ASSERT_EQ(lines.size(), list.labels.size() + 4) << run.output;
        for (std::size_t i = 0; i < list.labels.size(); ++i) {
            std::ostringstream expected;
            expected << (i < 9 ? " " : "") << i + 1 << ". " << list.labels[i];
            EXPECT_EQ(lines[i], expected.str());
        }
        EXPECT_EQ(lines[list.labels.size()], "");
        EXPECT_EQ(lines[list.labels.size() + 1] + "\n" + lines[list.labels.size() + 2] + "\n",
                  closingLines);
    }
    EXPECT_EQ(split(lookUp({"ailment"}).output, "\n")[5], " 6. Arthritis");
    EXPECT_EQ(split(lookUp({"herb"}).output, "\n")[56], "57. Comfrey");
}

// The names a completion offers: the list's first, in number order, then the pages' titles,
// the other names and the herbs the remedies name, each once whatever its case; nothing else
// without a page, and each herb by its one name.
TEST(Lookup, NamesForTheCompletionAreEachNameALookUpFindsOnce) {
    struct Names {
        std::string word;
        std::vector<std::string> labels;
        std::vector<std::string> present, absent;
    };
    std::vector<std::string> ailments, herbs;
    for (const AilmentEntry& entry : ailmentTable) ailments.emplace_back(entry.listLabel);
    for (const HerbEntry& entry : herbTable) herbs.emplace_back(trimBlanks(entry.listLabel));
    for (const Names& names : {
             Names{"ailment",
                   ailments,
                   {"High Blood Pressure", "Nausea (Morning Sickness)", "stress", "migraine"},
                   {"HIGH BLOOD PRESSURE:", "hay fever", "cancer"}},
             Names{"herb",
                   herbs,
                   {"zingiber officinale", "peppermint", "Chaparral", "St. Johnswort"},
                   {"OREGON GRAPE", "oregano", "Chapparral"}},
         }) {
        SCOPED_TRACE(names.word);
        const ProgramRun run = lookUp({names.word, "--names"});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, "");
        std::vector<std::string> lines = split(run.output, "\n");
        ASSERT_EQ(lines.back(), "");
        lines.pop_back();
        ASSERT_GT(lines.size(), names.labels.size());
        EXPECT_EQ(std::vector(lines.begin(), lines.begin() + names.labels.size()), names.labels);
        std::vector<std::string> folded;
        for (const std::string& line : lines) {
            EXPECT_EQ(std::count(folded.begin(), folded.end(), foldName(line)), 0) << line;
            folded.push_back(foldName(line));
        }
        for (const std::string& name : names.present)
            EXPECT_EQ(std::count(lines.begin(), lines.end(), name), 1) << name;
        for (const std::string& name : names.absent)
            EXPECT_EQ(std::count(lines.begin(), lines.end(), name), 0) << name;
    }
}

TEST(Lookup, HelpAndVersionGoToStandardOutput) {
    const ProgramRun help = lookUp({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.output.starts_with("Usage: thymewise ")) << help.output;
    for (const char* line : {"thymewise ailment [QUERY...]", "thymewise herb [QUERY...]"})
        EXPECT_NE(help.output.find(line), std::string::npos) << line;
    EXPECT_EQ(help.errors, "");
    for (const auto& args : std::vector<std::vector<std::string>>{{"-h"}, {"herb", "--help"}})
        EXPECT_EQ(lookUp(args).output, help.output) << joined(args);

    for (const char* option : {"--version", "-V"}) {
        const ProgramRun version = lookUp({option});
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.output, "thymewise " THYMEWISE_VERSION "\n");
        EXPECT_EQ(version.errors, "");
    }
}

TEST(Lookup, BadUsageShowsTheUsageOnStandardErrorWithStatus2) {
    const std::string usage = lookUp({"--help"}).output;
    struct Bad {
        std::vector<std::string> args;
        std::string problem;
    };
    for (const Bad& bad : {
             Bad{{"--bogus"}, "unknown option \"--bogus\""},
             Bad{{"herb", "-x"}, "unknown option \"-x\""},
             Bad{{"fish"}, "unknown command \"fish\""},
             Bad{{"Herb", "42"}, "unknown command \"Herb\""},
             Bad{{"--"}, "ailment or herb is missing"},
             Bad{{"ailment", ""}, "the query is empty"},
             Bad{{"herb", " ", " "}, "the query is empty"},
         }) {
        SCOPED_TRACE(joined(bad.args));
        const ProgramRun run = lookUp(bad.args);
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.errors, "thymewise: " + bad.problem + "\n" + usage);
    }
}

TEST(Lookup, AClosedPipeEndsQuietly) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"ailment"}, {"herb"}, {"herb", "35"}, {"ailment", "blood"}, {"--help"}}) {
        SCOPED_TRACE(joined(args));
        std::vector<std::string> argv = args;
        argv.insert(argv.begin(), program);
        const ProgramRun run = runProgram(argv, {.env = {"TERM=dumb"}, .outputClosed = true});
        EXPECT_TRUE(run.exited) << "killed by a signal";
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, "");
    }
}

}  // namespace
}  // namespace thymewise::testing
