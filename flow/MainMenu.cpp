#include "flow/MainMenu.h"

#include <algorithm>
#include <vector>

#include "console/display/Cp437.h"
#include "finders/Finders.h"
#include "kit/Frame.h"
#include "kit/PrintAt.h"
#include "text/Ascii.h"

namespace thymewise {

namespace {

// The menu's rows, top to bottom: the banners of the first half of the finders, each a rule,
// its three lines and a rule; a gap; a line for each finder's key and one for Esc; a gap;
// the other banners. All of it is centred on the rows that show (the 25th holds nothing).
constexpr int shownRows = 24;
constexpr int bannerRows = 5;
constexpr int gapRows = 2;
constexpr int ruleColumn = 16;
constexpr int ruleLength = 50;
constexpr int keyColumn = 30;

// The finders in the order the menu shows them.
std::vector<const Finder*> menuFinders() {
    std::vector<const Finder*> shown(finders().begin(), finders().end());
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Finder* a, const Finder* b) { return a->menuPlace < b->menuPlace; });
    return shown;
}

void drawBanner(Console& console, int row, const Finder& finder) {
    drawRule(console, row, ruleColumn, box::singleHorizontal, ruleLength);
    for (std::string_view line : finder.banner) printCentredAt(console, ++row, line);
    drawRule(console, row + 1, ruleColumn, box::singleHorizontal, ruleLength);
}

// The rows of the menu's parts for count finders.
struct MenuRows {
    explicit MenuRows(int count) : count(count), above((count + 1) / 2) {
        const int keyLines = count + 1;
        const int gaps = above < count ? 2 : 1;
        top = 1 + (shownRows - (count * bannerRows + keyLines + gaps * gapRows)) / 2;
        firstKey = top + above * bannerRows + gapRows;
    }

    int banner(int i) const {
        if (i < above) return top + i * bannerRows;
        return firstKey + count + 1 + gapRows + (i - above) * bannerRows;
    }

    int count;
    int above;  // the banners above the keys
    int top = 0;
    int firstKey = 0;  // the first key line's row
};

void drawMenu(Console& console, const std::vector<const Finder*>& shown) {
    const MenuRows rows(static_cast<int>(shown.size()));
    console.clearScreen();
    for (int i = 0; i < rows.count; ++i)
        drawBanner(console, rows.banner(i), *shown[static_cast<std::size_t>(i)]);
    for (int i = 0; i < rows.count; ++i)
        printLineAt(console, rows.firstKey + i, keyColumn,
                    shown[static_cast<std::size_t>(i)]->menuLine);
    printLineAt(console, rows.firstKey + rows.count, keyColumn, "Press <ESC> to Exit");
}

// A key for each finder, named as the screen names what it opens, and Esc.
std::vector<KeyOffer> menuKeys(const std::vector<const Finder*>& shown) {
    std::vector<KeyOffer> offers;
    for (const Finder* finder : shown) {
        const auto lower = static_cast<unsigned char>(asciiLower(finder->menuKey));
        offers.push_back(KeyOffer::button(finder->menuName, Key::character(lower)));
    }
    offers.push_back(KeyOffer::button("Exit", keys::escape));
    return offers;
}

}  // namespace

Place showMainMenu(Console& console) {
    const std::vector<const Finder*> shown = menuFinders();
    drawMenu(console, shown);
    console.offerKeys(menuKeys(shown));
    for (;;) {
        Key key = console.waitForKey();
        for (const Finder* finder : shown) {
            const char32_t upper = static_cast<unsigned char>(finder->menuKey);
            if (key.isChar(upper) || key.isChar(asciiLower(upper))) return Place::listOf(*finder);
        }
        if (key == keys::escape) {
            console.clearScreen();
            return {ScreenId::Quit};
        }
    }
}

}  // namespace thymewise
