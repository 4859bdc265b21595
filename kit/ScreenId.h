#pragma once

namespace thymewise {

// The screens the screen loop can run; each screen returns the place to show next. A
// finder's list is one of them, named in its Finder.
enum class ScreenId { Title, Notice, MainMenu, AilmentList, HerbList, Quit };

// Where the screen loop stands: a screen and, on a finder's list screen, the entry whose
// page shows instead of the list (0: the list itself).
struct Place {
    ScreenId screen = ScreenId::Title;
    int entry = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

}  // namespace thymewise
