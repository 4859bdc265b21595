#pragma once

#include <string>

namespace thymewise {

struct Finder;

// The screens the screen loop can run; each screen returns the place to show next. Every
// finder's list is one screen, FinderList, told apart by the finder its place names; Search
// shows what a search found.
enum class ScreenId { Title, Notice, MainMenu, FinderList, Search, Quit };

// Where the screen loop stands: a screen; on a finder's list, the finder and the entry whose
// page shows instead of the list (0: the list itself); on the search's screen, what was
// searched for, as typed (UTF-8).
struct Place {
    ScreenId screen = ScreenId::Title;
    const Finder* finder = nullptr;
    int entry = 0;
    std::string query = {};

    static Place listOf(const Finder& finder) { return {ScreenId::FinderList, &finder}; }
    static Place pageOf(const Finder& finder, int entry) {
        return {ScreenId::FinderList, &finder, entry};
    }
    static Place searchFor(std::string query) {
        return {ScreenId::Search, nullptr, 0, std::move(query)};
    }
    friend bool operator==(const Place&, const Place&) = default;
};

}  // namespace thymewise
