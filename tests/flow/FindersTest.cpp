#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "ailments/AilmentFinder.h"
#include "finders/Finders.h"
#include "flow/Addresses.h"
#include "flow/MainMenu.h"
#include "herbs/HerbFinder.h"
#include "tests/support/ScriptedTerminal.h"
#include "text/Ascii.h"

namespace thymewise {
namespace {

// A finder that shares a word, a key or a place in the menu with another is never reached,
// or hides it: the first one in the list takes it.
TEST(Finders, EachHasItsOwnWordMenuKeyAndMenuPlace) {
    std::set<std::string_view> words;
    std::set<char> keys;
    std::set<int> places;
    for (const Finder* finder : finders()) {
        EXPECT_TRUE(words.insert(finder->word).second) << finder->word;
        EXPECT_TRUE(keys.insert(finder->menuKey).second) << finder->word;
        EXPECT_TRUE(places.insert(finder->menuPlace).second) << finder->word;
        EXPECT_TRUE(isAsciiUpper(finder->menuKey)) << finder->word;
        EXPECT_LT(finder->menuPlace, static_cast<int>(finders().size())) << finder->word;
        EXPECT_GE(finder->menuPlace, 0) << finder->word;
    }
}

std::vector<std::string> rowsOf(const Display& display) {
    std::vector<std::string> rows;
    for (int row = 1; row <= Display::rows; ++row) rows.push_back(display.rowText(row));
    return rows;
}

// The main menu: the finder's banner and the line that names its key drawn, and its button
// offered; the key in either case, and the button, open its list.
void expectInTheMenu(const Finder& finder) {
    ScriptedTerminal terminal;
    Console console(terminal);
    terminal.pause();
    EXPECT_THROW(showMainMenu(console), ScriptedTerminal::ScriptEnd);
    const std::vector<std::string> rows = rowsOf(terminal.shown().back());
    const auto drawn = [&](std::string_view text) {
        return !text.empty() && std::any_of(rows.begin(), rows.end(), [&](const std::string& row) {
            return row.find(text) != std::string::npos;
        });
    };
    for (std::string_view line : finder.banner) EXPECT_TRUE(drawn(line)) << "banner: " << line;
    EXPECT_TRUE(drawn(finder.menuLine)) << "menu line: " << finder.menuLine;
    EXPECT_NE(finder.menuLine.find(std::string("<") + finder.menuKey + ">"), std::string::npos)
        << "the menu line names the key";
    const std::vector<KeyOffer>& offers = terminal.controls().back().keys;
    const auto button = std::find_if(offers.begin(), offers.end(), [&](const KeyOffer& offer) {
        return !finder.menuName.empty() && offer.label == finder.menuName;
    });
    ASSERT_NE(button, offers.end()) << "no button";
    for (const Key& key : button->typed()) terminal.type(key);
    terminal.type(std::string(1, finder.menuKey));
    terminal.type(std::string(1, asciiLower(finder.menuKey)));
    for (const char* by : {"button", "key", "key in small"})
        EXPECT_EQ(showMainMenu(console), Place::listOf(finder)) << "by its " << by;
}

// The list, laid out on the screen, with its prompt and its exit item; an entry's page, and
// the list again after its key.
void expectListAndPage(const Finder& finder) {
    ASSERT_NE(finder.entries, nullptr);
    const std::vector<NamedEntry> entries = finder.entries();
    ASSERT_FALSE(entries.empty());
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].number, static_cast<int>(i) + 1) << entries[i].label;
    ASSERT_EQ(finder.exitNumber, entries.back().number + 1) << "the exit item";
    const ListLayout& layout = finder.layout;
    ASSERT_TRUE(layout.firstRow >= 1 && layout.promptRow >= layout.firstRow &&
                layout.promptRow <= Display::rows - 1 && layout.linesPerColumn > 0 &&
                layout.columnWidth > 0 && !layout.prompt.empty())
        << "the list's layout";
    ASSERT_NE(finder.drawList, nullptr);
    ASSERT_NE(finder.showPage, nullptr);
    ScriptedTerminal terminal;
    Console console(terminal);
    terminal.pause().type("1\n").pause().type("x");
    EXPECT_EQ(showFinderList(console, finder), Place::pageOf(finder, 1));
    EXPECT_EQ(showFinderPage(console, finder, 1), Place::listOf(finder));
    ASSERT_EQ(terminal.shown().size(), 2u);
    EXPECT_NE(terminal.shown()[0].rowText(layout.firstRow).find("1."), std::string::npos)
        << "the list";
    EXPECT_NE(rowsOf(terminal.shown()[1]), rowsOf(terminal.shown()[0])) << "the page";
}

// Its word, as the command line and the addresses use it; the look-up's summary and answer;
// the addresses of its list and of a page, which lead back to them.
void expectLookUpAndAddresses(const Finder& finder) {
    EXPECT_TRUE(!finder.word.empty() &&
                std::all_of(finder.word.begin(), finder.word.end(), isAsciiLower<char>))
        << "the word";
    EXPECT_FALSE(finder.summary.empty()) << "the usage's summary";
    ASSERT_NE(finder.answer, nullptr);
    EXPECT_NE(finder.answer(1, {80}), "") << "the look-up's answer";
    for (const Place& place : {Place::listOf(finder), Place::pageOf(finder, 1)}) {
        const std::vector<std::string> trail = addressTrail(place);
        ASSERT_FALSE(trail.empty()) << "no address";
        EXPECT_EQ(placeAt(trail.back()), place) << trail.back();
    }
}

// Every part the program offers a finder by: one left out of its Finder fails here, by the
// finder's word and the part's name.
TEST(Finders, EachHasEveryPart) {
    for (const Finder* finder : finders()) {
        SCOPED_TRACE(finder->word);
        expectInTheMenu(*finder);
        expectListAndPage(*finder);
        expectLookUpAndAddresses(*finder);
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
        const int last = finder->exitNumber - 1;
        for (const int number : {1, std::min(12, last), last, finder->exitNumber}) {
            ScriptedTerminal terminal;
            Console console(terminal);
            terminal.type("9");
            for (const Key& key : places[static_cast<std::size_t>(number - 1)].typed())
                terminal.type(key);
            const Place chosen = number == finder->exitNumber ? Place{ScreenId::MainMenu}
                                                              : Place::pageOf(*finder, number);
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
