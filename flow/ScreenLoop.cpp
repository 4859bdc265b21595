#include "flow/ScreenLoop.h"

#include "ailments/AilmentList.h"
#include "flow/MainMenu.h"
#include "flow/OpeningScreens.h"
#include "herbs/HerbList.h"

namespace thymewise {

namespace {

// Runs the screen that id names and gives the one to show next.
ScreenId showScreen(Console& console, ScreenId id) {
    switch (id) {
        case ScreenId::Title: return showTitleScreen(console);
        case ScreenId::Notice: return showNoticeScreen(console);
        case ScreenId::MainMenu: return showMainMenu(console);
        case ScreenId::AilmentList: return showAilmentList(console);
        case ScreenId::HerbList: return showHerbList(console);
        case ScreenId::Quit: break;
    }
    return ScreenId::Quit;
}

}  // namespace

void runScreenLoop(Console& console) {
    for (ScreenId id = ScreenId::Title; id != ScreenId::Quit;) id = showScreen(console, id);
}

}  // namespace thymewise
