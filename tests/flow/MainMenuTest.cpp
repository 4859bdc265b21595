#include <gtest/gtest.h>

#include "ailments/AilmentFinder.h"
#include "finders/Finders.h"
#include "flow/MainMenu.h"
#include "harness/screens/FlowScreens.h"
#include "herbs/HerbFinder.h"
#include "tests/support/ScreenMatch.h"
#include "tests/support/ScriptedTerminal.h"

namespace thymewise {
namespace {

using testing::screenIs;

struct MainMenuTest : ::testing::Test {
    ScriptedTerminal terminal;
    Console console{terminal};
};

TEST_F(MainMenuTest, DrawsTheMenuFromAClearedScreen) {
    console.printText("left over from before");
    terminal.pause().type("h");
    showMainMenu(console);
    ASSERT_EQ(terminal.shown().size(), 1u);
    EXPECT_TRUE(screenIs(terminal.shown()[0], testing::mainMenuScreen));
}

TEST_F(MainMenuTest, LettersInEitherCaseOpenTheirFinders) {
    for (auto [key, next] : {std::pair{"H", Place::listOf(herbFinder)},
                             {"h", Place::listOf(herbFinder)},
                             {"A", Place::listOf(ailmentFinder)},
                             {"a", Place::listOf(ailmentFinder)}}) {
        terminal.type(key);
        EXPECT_EQ(showMainMenu(console), next) << key;
    }
}

// The menu offers a key for each finder, named as the screen names what it opens and in the
// screen's order, and Esc; each offer's keys do what the keyboard's do.
TEST_F(MainMenuTest, OffersAKeyForEachFinderAndEsc) {
    terminal.pause();
    EXPECT_THROW(showMainMenu(console), ScriptedTerminal::ScriptEnd);
    const std::vector<KeyOffer> offers = terminal.controls().back().keys;
    std::vector<std::string> labels;
    for (const KeyOffer& offer : offers) {
        labels.emplace_back(offer.label);
        EXPECT_FALSE(offer.onDisplay()) << offer.label;
    }
    EXPECT_EQ(labels, testing::mainMenuButtons);
    for (const KeyOffer& offer : offers) {
        Place next{ScreenId::Quit};
        for (const Finder* finder : finders())
            if (finder->menuName == offer.label) next = Place::listOf(*finder);
        for (const Key& key : offer.typed()) terminal.type(key);
        EXPECT_EQ(showMainMenu(console), next) << offer.label;
    }
}

TEST_F(MainMenuTest, OtherKeysAreIgnoredSilently) {
    terminal.type("\r 5zq\x08\x03")
        .type(Key::scanCode(scan::up))
        .type(Key::scanCode(scan::f1))
        .type(Key::scanCode(scan::f12))
        .type(Key::foreign(0x4E2D))
        .pause()
        .type("a");
    EXPECT_EQ(showMainMenu(console), Place::listOf(ailmentFinder));
    EXPECT_EQ(terminal.bells(), 0);
    EXPECT_TRUE(screenIs(terminal.shown().back(), testing::mainMenuScreen));
}

TEST_F(MainMenuTest, EscapeClearsTheScreenAndQuits) {
    terminal.type("\x1b");
    EXPECT_EQ(showMainMenu(console), Place{ScreenId::Quit});
    EXPECT_TRUE(screenIs(console.display(), testing::blankScreen()));
}

}  // namespace
}  // namespace thymewise
