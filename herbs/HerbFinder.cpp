#include "herbs/HerbFinder.h"

#include "herbs/HerbList.h"
#include "herbs/HerbPage.h"
#include "herbs/RemedyHerbs.h"
#include "kit/TextWrap.h"

namespace thymewise {

namespace {

// Herbs by number: 6 Chickweed, 7 Corn, 8 Echinacea, 10 Goldenseal, 12 Lemon Balm, 19 Basswood,
// 21 Butternut, 25 Elder, 27 Gravelroot, 29 Licorice, 36 Bay, 39 Cayenne, 44 Holy Thistle,
// 53 Bearberry, 54 Borage, 55 Calendula, 56 Chamomile, 58 Dock, 63 Mint, 64 Nettle,
// 67 Slippery Elm.
constexpr OtherName otherHerbNames[] = {
    {"capsicum", {39, 0}},          // the remedies' name: cayenne is Capsicum annuum
    {"chili", {39, 0}},             // cayenne is a chili pepper
    {"chilli", {39, 0}},            // British spelling
    {"uva ursi", {53, 0}},          // the remedies' name: Arctostaphylos uva-ursi
    {"uva ursa", {53, 0}},          // the remedies' spelling (Diuretic)
    {"peppermint", {63, 0}},        // the mint the note is about first
    {"spearmint", {63, 0}},         // the other mint of the note
    {"slipery elm", {67, 0}},       // the remedies' spelling (Poultice)
    {"chickweek", {6, 0}},          // the remedies' spelling (Poultice)
    {"golden seal", {10, 0}},       // the remedies' spelling
    {"yellow dock", {58, 0}},       // the remedies' name, and the note's: Rumex crispus
    {"linden", {19, 0}},            // basswood is the American linden, Tilia americana
    {"joe-pye weed", {27, 0}},      // the note's other name for gravelroot
    {"camomile", {56, 0}},          // British spelling
    {"liquorice", {29, 0}},         // British spelling
    {"corn silk", {7, 0}},          // the part of the corn the note is about
    {"coneflower", {8, 0}},         // echinacea's common name
    {"purple coneflower", {8, 0}},  // Echinacea purpurea
    {"blessed thistle", {44, 0}},   // Cnicus benedictus, also called holy thistle
    {"stinging nettle", {64, 0}},   // Urtica dioica, the nettle of the note
    {"melissa", {12, 0}},           // lemon balm is Melissa officinalis
    {"pot marigold", {55, 0}},      // calendula's common name, Calendula officinalis
    {"elderflower", {25, 0}},       // the part of the elder the note is about
    {"elderberry", {25, 0}},        // the elder's fruit, named for the plant
    {"starflower", {54, 0}},        // borage's other common name, Borago officinalis
    {"white walnut", {21, 0}},      // butternut, Juglans cinerea
    {"bay laurel", {36, 0}},        // the bay of the kitchen, Laurus nobilis
};

std::vector<NamedEntry> namedHerbs() {
    std::vector<NamedEntry> entries;
    for (const HerbEntry& entry : herbTable)
        entries.push_back({entry.number, entry.listLabel, {entry.listLabel, entry.title}});
    return entries;
}

void showHerbPageOf(Console& console, int number) {
    showHerbPage(console, *findHerbEntry(static_cast<float>(number)));
}

// A herb: its title, its note as one paragraph set to the width, and its cautions, one
// paragraph each, as its page shows them.
std::string herbAnswer(int number, const AnswerStyle& style) {
    const HerbEntry& herb = herbTable[static_cast<std::size_t>(number - 1)];
    std::string answer =
        std::string(herb.title) + '\n' + wrapText(noteParagraph(herb), style.width);
    for (std::string_view caution : herbPageCautions(herb))
        answer += wrapText(caution, style.width);
    return answer;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string noteParagraph(const HerbEntry& herb) {
    std::string paragraph;
    for (const NoteLine& line : herb.noteLines()) {
        if (!paragraph.empty()) paragraph += ' ';
        paragraph += trimmed(line.text);
    }
    return paragraph;
}

const Finder herbFinder{
    .word = "herb",
    .summary = "what a herb is used for",
    .menuKey = 'H',
    .listScreen = ScreenId::HerbList,
    .exitNumber = herbExitNumber,
    .layout = {.linesPerColumn = 17,
               .columnWidth = 18,
               .promptRow = 22,
               .promptColumn = 31,
               .prompt = "  Your Selection  "},
    .entries = namedHerbs,
    .otherNames = otherHerbNames,
    .drawList = drawHerbList,
    .showPage = showHerbPageOf,
    .answer = herbAnswer,
};

}  // namespace thymewise
