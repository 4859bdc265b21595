#include <gtest/gtest.h>

#include "ailments/AilmentFinder.h"
#include "ailments/AilmentTable.h"
#include "flow/ScreenLoop.h"
#include "harness/screens/AilmentScreens.h"
#include "harness/screens/FlowScreens.h"
#include "harness/screens/HerbScreens.h"
#include "harness/screens/SearchScreens.h"
#include "herbs/HerbFinder.h"
#include "herbs/HerbTable.h"
#include "lookup/Messages.h"
#include "lookup/Query.h"
#include "tests/support/ScreenMatch.h"
#include "tests/support/ScriptedTerminal.h"

namespace thymewise {
namespace {

using testing::screenIs;

struct ScreenLoopTest : ::testing::Test {
    ScriptedTerminal terminal;
    Console console{terminal};

    // Runs the whole program on the script; true when it ended by itself.
    bool run() {
        try {
            runScreenLoop(console);
            return true;
        } catch (const ScriptedTerminal::ScriptEnd&) {
            return false;
        }
    }
};

TEST_F(ScreenLoopTest, OpeningScreensThenTheMenuThenEscapeEnds) {
    terminal.pause().type("x").pause().type("y").pause().type("\x1b");
    EXPECT_TRUE(run());
    const std::vector<Display>& shown = terminal.shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(screenIs(shown[0], testing::titleScreen));
    EXPECT_TRUE(screenIs(shown[1], testing::noticeScreen));
    EXPECT_TRUE(screenIs(shown[2], testing::mainMenuScreen));
    EXPECT_TRUE(screenIs(console.display(), testing::blankScreen()));
}

TEST_F(ScreenLoopTest, TwoKeysTypedAheadDismissBothOpeningScreens) {
    terminal.type("xy").pause().type("\x1b");
    EXPECT_TRUE(run());
    ASSERT_EQ(terminal.shown().size(), 1u);
    EXPECT_TRUE(screenIs(terminal.shown()[0], testing::mainMenuScreen));
}

TEST_F(ScreenLoopTest, KeyTypedAheadOnTheNoticeIsTakenByTheMenu) {
    terminal.type("x").pause().type("ya");
    EXPECT_FALSE(run());
    ASSERT_EQ(terminal.shown().size(), 2u);
    EXPECT_TRUE(screenIs(terminal.shown()[1], testing::ailmentListScreen));
}

TEST_F(ScreenLoopTest, FindersReturnToAFreshMenuAnyNumberOfTimes) {
    terminal.type("xy");
    for (int pass = 0; pass < 3; ++pass) {
        terminal.pause().type("a").pause().type("6\n").pause().type("k").pause().type("70\n");
        terminal.pause().type("H").pause().type("40\n").pause().type("k").pause().type("68\n");
    }
    terminal.pause().type("\x1b");
    EXPECT_TRUE(run());
    const std::vector<Display>& shown = terminal.shown();
    ASSERT_EQ(shown.size(), 1u + 3 * 8);
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        auto at = [&](int i) { return shown[static_cast<std::size_t>(1 + pass * 8 + i)]; };
        EXPECT_TRUE(screenIs(at(0), testing::ailmentListScreen));
        EXPECT_EQ(at(1).rowText(10).substr(7, 10), "ARTHRITIS:");
        EXPECT_TRUE(screenIs(at(2), testing::ailmentListScreen));
        EXPECT_TRUE(screenIs(at(3), testing::mainMenuScreen));
        EXPECT_TRUE(screenIs(at(4), testing::herbListScreen));
        EXPECT_EQ(at(5).rowText(3).substr(34, 10), "RED CLOVER");
        EXPECT_TRUE(screenIs(at(6), testing::herbListScreen));
        EXPECT_TRUE(screenIs(at(7), testing::mainMenuScreen));
    }
    EXPECT_EQ(terminal.bells(), 0);
}

// The addresses the screens shown gave, the last of each trail: "" for none.
std::vector<std::string> addressesShown(const ScriptedTerminal& terminal) {
    std::vector<std::string> shown;
    for (const ScreenControls& controls : terminal.controls())
        shown.push_back(controls.address.empty() ? "" : controls.address.back());
    return shown;
}

TEST_F(ScreenLoopTest, EachScreenShowsItsAddressAndAKeyChangesNoneOfItsOwn) {
    terminal.type("xy").pause().type("a").pause().type("1").pause().type("2\n").pause();
    terminal.type("x").pause().type("70\n").pause().type("\x1b");
    EXPECT_TRUE(run());
    EXPECT_EQ(addressesShown(terminal),
              (std::vector<std::string>{"menu", "ailments", "ailments", "ailment/12", "ailments",
                                        "menu"}));
    EXPECT_EQ(terminal.controls()[3].address,
              (std::vector<std::string>{"menu", "ailments", "ailment/12"}));
}

// Opened at an address, the program starts at the screen it names: no opening screens.
TEST_F(ScreenLoopTest, OpenedAtAnAddressItStartsThere) {
    const struct {
        const char* address;
        std::vector<std::string> first;
    } cases[] = {
        {"herb/35", testing::herbPageScreen(herbTable[34])},
        {"ailments", testing::ailmentListScreen},
        {"menu", testing::mainMenuScreen},
        {"nowhere", testing::titleScreen},
    };
    for (const auto& [address, first] : cases) {
        ScriptedTerminal opened;
        Console console(opened);
        opened.open(address).pause();
        try {
            runScreenLoop(console);
        } catch (const ScriptedTerminal::ScriptEnd&) {
        }
        ASSERT_EQ(opened.shown().size(), 1u) << address;
        EXPECT_TRUE(screenIs(opened.shown()[0], first)) << address;
    }
}

// Back and Forward: an address opened while a screen waits (a prompt half typed, a pause,
// the menu) goes there at once; a page reached so goes on, after its key, to where the user
// was; an address that names nothing shows the screen again.
TEST_F(ScreenLoopTest, AnAddressOpenedWhileAScreenWaitsGoesThere) {
    terminal.open("herbs").pause().type("4").open("ailment/6").pause().type("x").pause();
    terminal.open("herb/40").pause().open("menu").pause().open("nowhere").pause().type("\x1b");
    EXPECT_TRUE(run());
    const std::vector<Display>& shown = terminal.shown();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_TRUE(screenIs(shown[0], testing::herbListScreen));
    EXPECT_TRUE(screenIs(shown[1], testing::remedyPageScreen(ailmentTable[5])));
    EXPECT_TRUE(screenIs(shown[2], testing::herbListScreen));  // where the user was
    EXPECT_EQ(addressesShown(terminal)[2], "herbs");
    EXPECT_TRUE(screenIs(shown[3], testing::herbPageScreen(herbTable[39])));
    EXPECT_TRUE(screenIs(shown[4], testing::mainMenuScreen));
    EXPECT_TRUE(screenIs(shown[5], testing::mainMenuScreen));
    EXPECT_EQ(terminal.bells(), 0);
}

TEST_F(ScreenLoopTest, APageOpenedAtTheStartGoesOnToItsList) {
    terminal.open("ailment/6").pause().type("x").pause();
    EXPECT_FALSE(run());
    ASSERT_EQ(terminal.shown().size(), 2u);
    EXPECT_TRUE(screenIs(terminal.shown()[1], testing::ailmentListScreen));
}

// The notes the shell gives for the query to one finder, as a page shows them.
std::vector<std::string> shellNotes(const Finder& finder, std::string_view query) {
    return answerNotes(finder, answerQuery(finder, query), Quoting{.utf8 = true});
}

// A search that finds one page opens it at once, under the page's own address, its notes
// beside it; the page's key goes back to where the user was, and the notes go.
TEST_F(ScreenLoopTest, ASearchThatFindsOnePageOpensItAndItsKeyGoesBack) {
    terminal.open("herbs").pause().type("4").open("search/migrane").pause().type("x").pause();
    EXPECT_FALSE(run());
    const std::vector<Display>& shown = terminal.shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(screenIs(shown[1], testing::remedyPageScreen(ailmentTable[34])));
    EXPECT_TRUE(screenIs(shown[2], testing::herbListScreen));
    EXPECT_EQ(addressesShown(terminal), (std::vector<std::string>{"herbs", "ailment/35", "herbs"}));
    EXPECT_EQ(terminal.controls()[1].notes, shellNotes(ailmentFinder, "migrane"));
    EXPECT_FALSE(terminal.controls()[1].notes.empty());
    EXPECT_TRUE(terminal.controls()[2].notes.empty());
}

// Several found: their screen, each by its number; a page chosen goes back to it, and Go
// Back to where the user searched from.
TEST_F(ScreenLoopTest, ASearchThatFindsSeveralOffersThemAndGoesBackToWhereTheUserWas) {
    terminal.open("herbs").pause().open("search/migraine and ginger").pause().type("2\n").pause();
    terminal.type("x").pause().type("3\n").pause();
    EXPECT_FALSE(run());
    const std::vector<Display>& shown = terminal.shown();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_TRUE(screenIs(shown[1], testing::searchSeveralScreen));
    EXPECT_TRUE(screenIs(shown[2], testing::herbPageScreen(herbTable[42])));
    EXPECT_TRUE(screenIs(shown[3], testing::searchSeveralScreen));
    EXPECT_TRUE(screenIs(shown[4], testing::herbListScreen));
    EXPECT_EQ(addressesShown(terminal),
              (std::vector<std::string>{"herbs", "search/migraine and ginger", "herb/43",
                                        "search/migraine and ginger", "herbs"}));
    EXPECT_EQ(terminal.controls()[1].address.front(), "menu");
}

// A herb without a page: what is said of it and the remedies that name it, each a place on
// the screen that types its number; near ones are chosen the same way. Opened from a link,
// the screen goes back to the menu.
TEST_F(ScreenLoopTest, WhatHasNoPageShowsWhatIsSaidOfItAndWhatToChoose) {
    terminal.open("search/chaparral").pause().type("1\n").pause().type("x").pause();
    terminal.open("search/hay fever").pause().type("3\n").pause();
    EXPECT_FALSE(run());
    const std::vector<Display>& shown = terminal.shown();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_TRUE(screenIs(shown[0], testing::searchNoPageScreen));
    EXPECT_TRUE(screenIs(shown[1], testing::remedyPageScreen(ailmentTable[0])));
    EXPECT_TRUE(screenIs(shown[2], testing::searchNoPageScreen));
    EXPECT_TRUE(screenIs(shown[3], testing::searchNearScreen));
    EXPECT_TRUE(screenIs(shown[4], testing::mainMenuScreen));
    KeyOffer nearOne = KeyOffer::place(4, 7, 18, "Nasual Passages");
    for (Key key : {keys::escape, Key::character('1'), keys::enter}) nearOne.add(key);
    const std::vector<KeyOffer>& offered = terminal.controls()[3].keys;
    EXPECT_NE(std::find(offered.begin(), offered.end(), nearOne), offered.end());
}

// An emergency, or nothing found and nothing near: the user stays where they were, the
// notes beside the screen saying why.
TEST_F(ScreenLoopTest, ASearchThatOpensNothingLeavesTheUserWhereTheyWere) {
    terminal.open("ailment/6")
        .pause()
        .open("search/chest pain")
        .pause()
        .open("search/xyzzy")
        .pause();
    terminal.type("x").pause();
    EXPECT_FALSE(run());
    const std::vector<Display>& shown = terminal.shown();
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(screenIs(shown[i], testing::remedyPageScreen(ailmentTable[5]))) << i;
    EXPECT_TRUE(screenIs(shown[3], testing::ailmentListScreen));
    EXPECT_EQ(terminal.controls()[1].notes, shellNotes(herbFinder, "chest pain"));
    std::vector<std::string> nothing = shellNotes(ailmentFinder, "xyzzy");
    nothing.push_back(shellNotes(herbFinder, "xyzzy").at(0));
    EXPECT_EQ(terminal.controls()[2].notes, nothing);
    EXPECT_EQ(addressesShown(terminal)[2], "ailment/6");
}

}  // namespace
}  // namespace thymewise
