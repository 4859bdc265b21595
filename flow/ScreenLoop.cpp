#include "flow/ScreenLoop.h"

#include <optional>

#include "finders/Finders.h"
#include "flow/Addresses.h"
#include "flow/MainMenu.h"
#include "flow/OpeningScreens.h"

namespace thymewise {

namespace {

// Runs the screen the place names and gives the place to show next.
Place showPlace(Console& console, Place place) {
    switch (place.screen) {
        case ScreenId::Title: return {showTitleScreen(console)};
        case ScreenId::Notice: return {showNoticeScreen(console)};
        case ScreenId::MainMenu: return showMainMenu(console);
        case ScreenId::FinderList:
            if (place.entry != 0) return showFinderPage(console, *place.finder, place.entry);
            return showFinderList(console, *place.finder);
        case ScreenId::Quit: return place;
    }
    return {ScreenId::Quit};
}

}  // namespace

// The program opened at an address starts at the screen it names, without the opening
// screens. An address opened while a screen waits ends the wait there and shows the screen
// it names; a page shown so goes on, after its key, to where the user was, if that has an
// address, rather than to its list: Back and Forward come to a page from its list or to
// it, and a page found from elsewhere returns there.
void runScreenLoop(Console& console) {
    Place place{ScreenId::Title};
    if (std::optional<std::string> opened = console.takeOpenedAddress())
        place = placeAt(*opened).value_or(place);
    std::optional<Place> back;  // where the page shown goes on to, when not its list
    while (place.screen != ScreenId::Quit) {
        console.showAddress(addressTrail(place));
        try {
            const Place next = showPlace(console, place);
            place = back.value_or(next);
            back.reset();
        } catch (const AddressOpened& opened) {
            // An address that names no screen shows this one again.
            const std::optional<Place> there = placeAt(opened.address);
            if (!there) continue;
            back.reset();
            if (there->entry != 0 && *there != place && !addressTrail(place).empty()) back = place;
            place = *there;
        }
    }
}

}  // namespace thymewise
