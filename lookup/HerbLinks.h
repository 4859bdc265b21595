#pragma once

#include <string_view>
#include <vector>

#include "herbs/HerbTable.h"

namespace thymewise {

// The items of a remedy's herbs text: split at commas and at the joining words "and", "or"
// and "with", a closing full stop dropped ("Comfrey with Foenugreek" -> Comfrey, Foenugreek).
std::vector<std::string_view> remedyItems(std::string_view herbsText);

// The herbs that have a page, in the order the text names them, each once. An item names a
// herb when its first words or its last words, without case or blanks, are the herb's name
// ("Comfrey Root" and "Aloe Vera" by their first word, "Golden Seal" as one word, "Yellow
// Dock" by its last).
std::vector<const HerbEntry*> linkedHerbs(std::string_view herbsText);

}  // namespace thymewise
