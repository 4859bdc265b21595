#pragma once

#include <string>

namespace thymewise {

// The screens the screen loop can run; each screen returns the place to show next. A
// finder's list is one of them, named in its Finder; Search shows what a search found.
enum class ScreenId { Title, Notice, MainMenu, AilmentList, HerbList, Search, Quit };

// Where the screen loop stands: a screen and, on a finder's list screen, the entry whose
// page shows instead of the list (0: the list itself); on the search's screen, what was
// searched for, as typed (UTF-8).
struct Place {
    ScreenId screen = ScreenId::Title;
    int entry = 0;
    std::string query = {};
    friend bool operator==(const Place&, const Place&) = default;
};

}  // namespace thymewise
