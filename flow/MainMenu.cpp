#include "flow/MainMenu.h"

#include "console/display/Cp437.h"
#include "finders/Finders.h"
#include "kit/Frame.h"
#include "kit/PrintAt.h"
#include "text/Ascii.h"

namespace thymewise {

namespace {

void drawMenu(Console& console) {
    console.clearScreen();
    drawRule(console, 4, 16, box::singleHorizontal, 50);
    printLineAt(console, 5, 31, "----- HERBS -----");
    printLineAt(console, 6, 38, "and");
    printLineAt(console, 7, 29, "The Ailments They Cure");
    drawRule(console, 8, 16, box::singleHorizontal, 50);
    drawRule(console, 16, 16, box::singleHorizontal, 50);
    printLineAt(console, 17, 30, "----- AILMENTS -----");
    printLineAt(console, 18, 38, "and");
    printLineAt(console, 19, 29, "The Herbs To Cure Them");
    drawRule(console, 20, 16, box::singleHorizontal, 50);
    printLineAt(console, 11, 30, "Press <H> for Herbs");
    printLineAt(console, 12, 30, "Press <A> for Ailments");
    printLineAt(console, 13, 30, "Press <ESC> to Exit");
}

// A key for each finder, named as the screen names what it opens, and Esc.
std::vector<KeyOffer> menuKeys() {
    std::vector<KeyOffer> offers;
    for (const Finder* finder : finders()) {
        const auto lower = static_cast<unsigned char>(asciiLower(finder->menuKey));
        offers.push_back(KeyOffer::button(finder->menuName, Key::character(lower)));
    }
    offers.push_back(KeyOffer::button("Exit", keys::escape));
    return offers;
}

}  // namespace

ScreenId showMainMenu(Console& console) {
    drawMenu(console);
    console.offerKeys(menuKeys());
    for (;;) {
        Key key = console.waitForKey();
        for (const Finder* finder : finders()) {
            const char32_t upper = static_cast<unsigned char>(finder->menuKey);
            if (key.isChar(upper) || key.isChar(asciiLower(upper))) return finder->listScreen;
        }
        if (key == keys::escape) {
            console.clearScreen();
            return ScreenId::Quit;
        }
    }
}

}  // namespace thymewise
