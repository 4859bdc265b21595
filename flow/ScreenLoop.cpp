#include "flow/ScreenLoop.h"

#include "finders/Finders.h"
#include "flow/MainMenu.h"
#include "flow/OpeningScreens.h"

namespace thymewise {

namespace {

// Runs the screen that id names and gives the one to show next.
ScreenId showScreen(Console& console, ScreenId id) {
    switch (id) {
        case ScreenId::Title: return showTitleScreen(console);
        case ScreenId::Notice: return showNoticeScreen(console);
        case ScreenId::MainMenu: return showMainMenu(console);
        case ScreenId::Quit: return ScreenId::Quit;
        default: break;
    }
    for (const Finder* finder : finders())
        if (finder->listScreen == id) return showFinderList(console, *finder);
    return ScreenId::Quit;
}

}  // namespace

void runScreenLoop(Console& console) {
    for (ScreenId id = ScreenId::Title; id != ScreenId::Quit;) id = showScreen(console, id);
}

}  // namespace thymewise
