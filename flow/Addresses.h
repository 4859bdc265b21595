#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/ScreenId.h"

namespace thymewise {

// The addresses of the screens a user may want again: "menu"; a finder's list, its word in
// the plural ("ailments"); an entry's page, its word and number ("ailment/18"); and what a
// search found, "search/" and the query as typed ("search/migraine").

// The place's address after those of the screens above it (the menu, the list): what the
// browser's Back goes back through. Empty for a screen that has none (the opening screens).
std::vector<std::string> addressTrail(Place place);

// The place an address names. A finder's word with a number that is none of its entries
// names its list; an address that names nothing, nothing.
std::optional<Place> placeAt(std::string_view address);

}  // namespace thymewise
