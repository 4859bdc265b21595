#include "ailments/AilmentFinder.h"

#include "ailments/AilmentList.h"
#include "ailments/AilmentTable.h"
#include "ailments/RemedyPage.h"
#include "herbs/RemedyHerbs.h"
#include "kit/Names.h"
#include "kit/TextWrap.h"

namespace thymewise {

namespace {

// Ailments by number: 1 Acne, 3 Age Spots, 5 Anemia, 12 Canker Sores, 15 Colds,
// 20 Cramps (Stomach), 22 Diarrhea, 25 Ear Infection, 27 Energy, 28 Fatigue (Mental),
// 29 Female Complaints, 31 Flu, 33 Gas Pains, 38 High Blood Pressure, 39 Hypoglycemia,
// 40 Indigestion, 43 Insomnia, 47 Low Blood Pressure, 52 Nervous Tension, 53 Obesity, 62 Sinus.
constexpr OtherName otherAilmentNames[] = {
    {"sleep", {43, 0}},            // what a person without it asks for
    {"can't sleep", {43, 0}},      // the everyday way of saying it
    {"cannot sleep", {43, 0}},     // the same, written out
    {"sleeplessness", {43, 0}},    // the plain English word for insomnia
    {"stress", {52, 0}},           // the everyday word for nervous tension
    {"anxiety", {52, 0}},          // the same, as doctors name it
    {"nerves", {52, 0}},           // "bad nerves": the old everyday word
    {"tired", {28, 27}},           // what fatigue and a lack of energy feel like
    {"tiredness", {28, 27}},       // the same, as a noun
    {"exhaustion", {28, 27}},      // the same, stronger
    {"hypertension", {38, 0}},     // the medical name for high blood pressure
    {"hypotension", {47, 0}},      // the medical name for low blood pressure
    {"influenza", {31, 0}},        // the full name of the flu
    {"earache", {25, 0}},          // what an ear infection is felt as
    {"ear ache", {25, 0}},         // the same, in two words
    {"stomach ache", {40, 20}},    // what indigestion and stomach cramps are felt as
    {"upset stomach", {40, 20}},   // the same, the everyday way
    {"overweight", {53, 0}},       // the everyday word for obesity
    {"period pain", {29, 0}},      // the female complaint most often meant
    {"liver spots", {3, 0}},       // the common name of age spots
    {"low blood sugar", {39, 0}},  // what hypoglycemia means
    {"common cold", {15, 0}},      // the full name of a cold
    {"mouth ulcers", {12, 0}},     // the British name of canker sores
    {"dyspepsia", {40, 0}},        // the medical name for indigestion
    {"flatulence", {33, 0}},       // the medical name for gas
    {"sinusitis", {62, 0}},        // the medical name for sinus trouble
    {"pimples", {1, 0}},           // the everyday word for acne
    {"diarrhoea", {22, 0}},        // British spelling
    {"anaemia", {5, 0}},           // British spelling
    {"hypoglycaemia", {39, 0}},    // British spelling
};

std::vector<NamedEntry> namedAilments() {
    std::vector<NamedEntry> entries;
    for (const AilmentEntry& entry : ailmentTable)
        entries.push_back({entry.number, entry.listLabel, {entry.listLabel, entry.heading}});
    return entries;
}

void showRemedyPageOf(Console& console, int number) {
    showRemedyPage(console, *findAilmentEntry(static_cast<float>(number)));
}

// The herbs that have a page, as one paragraph: "Herb pages: Alfalfa (1), Cayenne (39)";
// nothing when there are none.
std::string herbPagesParagraph(const std::vector<const HerbEntry*>& pages, int width) {
    std::string paragraph;
    for (const HerbEntry* herb : pages) {
        paragraph += paragraph.empty() ? "Herb pages: " : ", ";
        paragraph +=
            std::string(trimBlanks(herb->listLabel)) + " (" + std::to_string(herb->number) + ")";
    }
    return wrapText(paragraph, width);
}

// A remedy: its heading, its herbs as the table has them, the herbs that have a page and the
// cautions of the herbs it names, one paragraph each.
std::string ailmentAnswer(int number, const AnswerStyle& style) {
    const AilmentEntry& ailment = ailmentTable[static_cast<std::size_t>(number - 1)];
    const RemedyHerbs named = remedyHerbs(ailment.herbsText);
    std::string answer =
        std::string(ailment.heading) + '\n' + std::string(ailment.herbsText) + '\n';
    answer += herbPagesParagraph(named.pages, style.width);
    for (std::string_view caution : named.cautions) answer += wrapText(caution, style.width);
    return answer;
}

}  // namespace

const Finder ailmentFinder{
    .word = "ailment",
    .summary = "the herbs that might help with an ailment",
    .menuKey = 'A',
    .listScreen = ScreenId::AilmentList,
    .exitNumber = ailmentExitNumber,
    .layout = {.linesPerColumn = 18,
               .columnWidth = 21,
               .promptRow = 22,
               .promptColumn = 30,
               .prompt = "What Is Your Ailment "},
    .entries = namedAilments,
    .otherNames = otherAilmentNames,
    .drawList = drawAilmentList,
    .showPage = showRemedyPageOf,
    .answer = ailmentAnswer,
};

}  // namespace thymewise
