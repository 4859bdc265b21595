#pragma once

namespace thymewise {

struct Finder;

// The screens the screen loop can run; each screen returns the place to show next. Every
// finder's list is one screen, FinderList, told apart by the finder its place names.
enum class ScreenId { Title, Notice, MainMenu, FinderList, Quit };

// Where the screen loop stands: a screen and, on a finder's list, the finder and the entry
// whose page shows instead of the list (0: the list itself).
struct Place {
    ScreenId screen = ScreenId::Title;
    const Finder* finder = nullptr;
    int entry = 0;

    static constexpr Place listOf(const Finder& finder) { return {ScreenId::FinderList, &finder}; }
    static constexpr Place pageOf(const Finder& finder, int entry) {
        return {ScreenId::FinderList, &finder, entry};
    }
    friend bool operator==(const Place&, const Place&) = default;
};

}  // namespace thymewise
