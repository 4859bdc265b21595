#pragma once

#include <string_view>
#include <vector>

#include "herbs/HerbTable.h"

namespace thymewise {

// The herb an item of a remedy names.
struct NamedHerb {
    std::string_view written;  // the item as the remedy writes it ("Chapparral", "Valerian Root")
    // Its name: its page's, else the first spelling of its caution ("Chaparral"), else the item.
    std::string_view name;
    const HerbEntry* page;     // nullptr when it has none
    std::string_view caution;  // the caution of the herb it names; empty when none
};

// A remedy's herbs text as read: what it names, found once for its page and for its look-up.
struct RemedyReading {
    // Split at commas and at the joining words "and", "or" and "with", a closing full stop
    // dropped ("Comfrey with Foenugreek" -> Comfrey, Foenugreek).
    std::vector<std::string_view> items;
    // The herbs that have a page, in the order the text names them, each once: an item names
    // a herb when its first or last words are the herb's name or one of its other names
    // (namedAtEitherEnd; "Uva Ursi" is Bearberry).
    std::vector<const HerbEntry*> pages;
    // The cautions of the herbs it names, in the order it first names them, each once. A
    // spelling counts only as whole words, in any case: "Comfrey" in "Comfrey Root", not
    // "Kelp" in "Kelpie".
    std::vector<std::string_view> cautions;
    // Each item's herb, in the text's order.
    std::vector<NamedHerb> named;
};

// Reads a remedy's herbs text (AilmentEntry::herbsText).
RemedyReading readRemedy(std::string_view herbsText);

// The cautions of a herb's own page: those whose spellings lead to it as a remedy's item
// would ("Golden Seal" is Goldenseal's, "Yellow Dock" is Dock's), in the table's order.
std::vector<std::string_view> herbPageCautions(const HerbEntry& herb);

}  // namespace thymewise
