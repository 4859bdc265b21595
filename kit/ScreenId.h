#pragma once

namespace thymewise {

// The screens the screen loop can run; each screen returns the one to show next.
enum class ScreenId { Title, Notice, MainMenu, AilmentList, HerbList, Quit };

}  // namespace thymewise
