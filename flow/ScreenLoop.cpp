#include "flow/ScreenLoop.h"

#include <optional>
#include <utility>

#include "finders/Finders.h"
#include "flow/Addresses.h"
#include "flow/MainMenu.h"
#include "flow/OpeningScreens.h"
#include "flow/Search.h"

namespace thymewise {

namespace {

// Runs the screen the place names and gives the place to show next; a search's answer goes
// back to searchedFrom.
Place showPlace(Console& console, const Place& place, const Place& searchedFrom) {
    switch (place.screen) {
        case ScreenId::Title: return {showTitleScreen(console)};
        case ScreenId::Notice: return {showNoticeScreen(console)};
        case ScreenId::MainMenu: return showMainMenu(console);
        case ScreenId::FinderList:
            if (place.entry != 0) return showFinderPage(console, *place.finder, place.entry);
            return showFinderList(console, *place.finder);
        case ScreenId::Search:
            return showSearchAnswer(console, answerSearch(place.query), place.query, searchedFrom);
        case ScreenId::Quit: return place;
    }
    return {ScreenId::Quit};
}

// Where the loop stands and where it goes on to. A page opened by its address, or found by a
// search, goes on after its key to where the user was, if that has an address, rather than
// to its list: Back and Forward come to a page from its list or to it, and a page found from
// elsewhere returns there. A search's list goes back to where it was searched from, and a
// page chosen from it back to the list.
class Journey {
public:
    explicit Journey(Place start) : place_(std::move(start)) {}

    const Place& place() const { return place_; }
    const Place& searchedFrom() const { return searchedFrom_; }
    // The notes to show with the place, once.
    std::vector<std::string> takeNotes() { return std::exchange(notes_, {}); }

    // The screen shown gave the place to show next.
    void went(Place next) {
        Place from = std::exchange(place_, back_.value_or(std::move(next)));
        back_.reset();
        if (from.screen == ScreenId::Search && place_.entry != 0 && place_ != searchedFrom_)
            back_ = std::move(from);
    }

    // The user opened an address.
    void open(Place there) {
        if (there.screen == ScreenId::Search) return search(std::move(there));
        back_.reset();
        if (there.entry != 0) returnHereFrom(there);
        place_ = std::move(there);
    }

private:
    bool hasAddress() const { return !addressTrail(place_).empty(); }

    void returnHereFrom(const Place& page) {
        if (page != place_ && hasAddress()) back_ = place_;
    }

    // A search's one page opens at once and its list to choose from; where it found nothing
    // to open, the user stays, its notes beside the screen.
    void search(Place there) {
        SearchAnswer answer = answerSearch(there.query);
        notes_ = std::move(answer.notes);
        if (std::optional<Place> page = onlyPage(answer)) {
            back_.reset();
            returnHereFrom(*page);
            place_ = std::move(*page);
        } else if (!answer.groups.empty()) {
            if (place_.screen != ScreenId::Search)
                searchedFrom_ = hasAddress() ? place_ : Place{ScreenId::MainMenu};
            back_.reset();
            place_ = std::move(there);
        }
    }

    Place place_;
    std::optional<Place> back_;  // where the page shown goes on to, when not its list
    Place searchedFrom_{ScreenId::MainMenu};
    std::vector<std::string> notes_;
};

}  // namespace

// The program opened at an address starts at the screen it names, without the opening
// screens. An address opened while a screen waits ends the wait there and shows the screen
// it names; one that names no screen shows the same screen again.
void runScreenLoop(Console& console) {
    Journey journey{Place{ScreenId::Title}};
    if (std::optional<std::string> opened = console.takeOpenedAddress())
        if (std::optional<Place> there = placeAt(*opened)) journey.open(std::move(*there));
    while (journey.place().screen != ScreenId::Quit) {
        console.showAddress(addressTrail(journey.place()));
        console.showNotes(journey.takeNotes());
        try {
            journey.went(showPlace(console, journey.place(), journey.searchedFrom()));
        } catch (const AddressOpened& opened) {
            if (std::optional<Place> there = placeAt(opened.address))
                journey.open(std::move(*there));
        }
    }
}

}  // namespace thymewise
