#include "flow/Addresses.h"

#include "finders/Finders.h"
#include "text/Ascii.h"

namespace thymewise {

namespace {

constexpr std::string_view menuAddress = "menu";
constexpr std::string_view searchAddress = "search/";

std::string listAddress(const Finder& finder) { return std::string(finder.word) + "s"; }

// What an entry's page's address starts with, before the entry's number.
std::string pageAddress(const Finder& finder) { return std::string(finder.word) + "/"; }

// The entry a page's address names, by its digits alone, or 0.
int entryNumber(const Finder& finder, std::string_view digits) {
    int number = 0;
    for (char digit : digits) {
        if (!isAsciiDigit(digit) || number >= finder.exitNumber) return 0;
        number = number * 10 + (digit - '0');
    }
    return number < finder.exitNumber ? number : 0;
}

}  // namespace

std::vector<std::string> addressTrail(Place place) {
    if (place.screen == ScreenId::MainMenu) return {std::string(menuAddress)};
    if (place.screen == ScreenId::Search)
        return {std::string(menuAddress), std::string(searchAddress) + place.query};
    const Finder* finder = place.screen == ScreenId::FinderList ? place.finder : nullptr;
    if (!finder) return {};
    std::vector<std::string> trail = {std::string(menuAddress), listAddress(*finder)};
    if (place.entry != 0) trail.push_back(pageAddress(*finder) + std::to_string(place.entry));
    return trail;
}

std::optional<Place> placeAt(std::string_view address) {
    if (address == menuAddress) return Place{ScreenId::MainMenu};
    if (address.starts_with(searchAddress))
        return Place::searchFor(std::string(address.substr(searchAddress.size())));
    for (const Finder* finder : finders()) {
        if (address == listAddress(*finder)) return Place::listOf(*finder);
        const std::string page = pageAddress(*finder);
        if (address.starts_with(page))
            return Place::pageOf(*finder, entryNumber(*finder, address.substr(page.size())));
    }
    return std::nullopt;
}

}  // namespace thymewise
