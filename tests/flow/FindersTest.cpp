#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ailments/AilmentFinder.h"
#include "finders/Finders.h"
#include "herbs/HerbFinder.h"
#include "tests/support/ScriptedTerminal.h"

namespace thymewise {
namespace {

// A finder that shares a word, a key or a screen with another is never reached: the first
// one in the list takes it.
TEST(Finders, EachHasItsOwnWordMenuKeyAndListScreen) {
    std::set<std::string_view> words;
    std::set<char> keys;
    std::set<ScreenId> screens;
    for (const Finder* finder : finders()) {
        EXPECT_TRUE(words.insert(finder->word).second) << finder->word;
        EXPECT_TRUE(keys.insert(finder->menuKey).second) << finder->word;
        EXPECT_TRUE(screens.insert(finder->listScreen).second) << finder->word;
        EXPECT_TRUE(finder->menuKey >= 'A' && finder->menuKey <= 'Z') << finder->word;
    }
}

// The exit item follows the last entry, so that the prompt's range takes in every entry.
TEST(Finders, TheExitNumberFollowsTheLastEntry) {
    for (const Finder* finder : finders())
        EXPECT_EQ(finder->entries().back().number + 1, finder->exitNumber) << finder->word;
}

// The list shown and waiting at its prompt: what it offered beside its display.
struct ListShown {
    ScriptedTerminal terminal;
    Console console{terminal};
    ScreenControls controls;
    Display display;

    explicit ListShown(const Finder& finder) {
        terminal.pause();
        try {
            showFinderList(console, finder);
        } catch (const ScriptedTerminal::ScriptEnd&) {
        }
        controls = terminal.controls().back();
        display = terminal.shown().back();
    }
};

// Beside the number pad, every item of each list is a place on the screen, standing on the
// item's own cells, that types its number and Enter after Esc, which erases an answer begun.
TEST(Finders, EachListOffersANumberPadAndEveryItemWhereItStands) {
    for (const Finder* finder : finders()) {
        SCOPED_TRACE(finder->word);
        const ListShown list(*finder);
        std::string pad;
        std::vector<KeyOffer> places;
        for (const KeyOffer& offer : list.controls.keys) {
            if (offer.onDisplay())
                places.push_back(offer);
            else
                pad += std::string(offer.label) + " ";
        }
        EXPECT_EQ(pad, "7 8 9 4 5 6 1 2 3 Esc 0 \u232b . Enter ");
        ASSERT_EQ(places.size(), static_cast<std::size_t>(finder->exitNumber));
        for (std::size_t i = 0; i < places.size(); ++i) {
            const KeyOffer& place = places[i];
            const int number = static_cast<int>(i) + 1;
            const std::string cells = list.display.rowText(place.row).substr(
                static_cast<std::size_t>(place.column - 1), static_cast<std::size_t>(place.width));
            EXPECT_EQ(cells.substr(cells.find_first_not_of(' ')),
                      std::to_string(number) + "." + std::string(place.label));
            std::vector<Key> typed = {keys::escape};
            for (char digit : std::to_string(number)) typed.push_back(Key::character(digit));
            typed.push_back(keys::enter);
            EXPECT_EQ(std::vector<Key>(place.typed().begin(), place.typed().end()), typed)
                << number;
        }
    }
}

// A place's keys, typed after an answer begun, choose its item as typing its number would.
TEST(Finders, AnItemsKeysChooseIt) {
    for (const Finder* finder : finders()) {
        const ListShown list(*finder);
        std::vector<KeyOffer> places;
        for (const KeyOffer& offer : list.controls.keys)
            if (offer.onDisplay()) places.push_back(offer);
        for (const int number : {1, 12, finder->exitNumber - 1, finder->exitNumber}) {
            ScriptedTerminal terminal;
            Console console(terminal);
            terminal.type("9");
            for (const Key& key : places[static_cast<std::size_t>(number - 1)].typed())
                terminal.type(key);
            const Place chosen = number == finder->exitNumber ? Place{ScreenId::MainMenu}
                                                              : Place{finder->listScreen, number};
            EXPECT_EQ(showFinderList(console, *finder), chosen) << finder->word << number;
            EXPECT_EQ(terminal.bells(), 0);
        }
    }
}

// What the answer field is given at each list's prompt: the question and what is typed, and
// where typing began; never the frame the herb list's prompt stands on.
TEST(Finders, TheAnswerAtEachListIsWhatIsTypedAndNothingElse) {
    const struct {
        const Finder* finder;
        Answering typed;
    } cases[] = {
        {&ailmentFinder, {"What Is Your Ailment ", "12", 22, 53}},
        {&herbFinder, {"  Your Selection  ", "12", 22, 51}},
    };
    for (const auto& [finder, typed] : cases) {
        SCOPED_TRACE(finder->word);
        ScriptedTerminal terminal;
        Console console(terminal);
        terminal.pause().type("12").pause().type("\n").pause();
        try {
            showFinderPage(console, *finder, showFinderList(console, *finder).entry);
        } catch (const ScriptedTerminal::ScriptEnd&) {
        }
        const std::vector<ScreenControls>& controls = terminal.controls();
        ASSERT_EQ(controls.size(), 3u);
        Answering empty = typed;
        empty.typed = "";
        EXPECT_EQ(controls[0].answering, empty);
        EXPECT_EQ(controls[1].answering, typed);
        EXPECT_EQ(controls[2].answering, std::nullopt);  // at the page of entry 12
    }
}

}  // namespace
}  // namespace thymewise
