#pragma once

namespace thymewise {

// The screens the screen loop can run; each screen returns the one to show next. A finder's
// list is one of them, named in its Finder.
enum class ScreenId { Title, Notice, MainMenu, AilmentList, HerbList, Quit };

}  // namespace thymewise
