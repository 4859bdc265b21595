#pragma once

#include <string_view>
#include <vector>

#include "herbs/HerbTable.h"

namespace thymewise {

// The items of a remedy's herbs text: split at commas and at the joining words "and", "or"
// and "with", a closing full stop dropped ("Comfrey with Foenugreek" -> Comfrey, Foenugreek).
std::vector<std::string_view> remedyItems(std::string_view herbsText);

// The herbs that have a page, in the order the text names them, each once: an item names a
// herb when its first or last words are the herb's name or one of its other names
// (namedAtEitherEnd; "Uva Ursi" is Bearberry).
std::vector<const HerbEntry*> linkedHerbs(std::string_view herbsText);

}  // namespace thymewise
