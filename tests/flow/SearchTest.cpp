#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ailments/AilmentFinder.h"
#include "flow/Search.h"
#include "herbs/HerbFinder.h"
#include "lookup/Messages.h"
#include "lookup/Query.h"
#include "tests/support/ScriptedTerminal.h"

namespace thymewise {
namespace {

// A group as the tests write it: its heading, and its entries as finder word and number.
std::string groupText(const SearchGroup& group) {
    std::string text = (group.near ? "near " : "") + group.heading + " =";
    for (const SearchChoice& choice : group.choices)
        text += " " + std::string(choice.finder->word) + "/" + std::to_string(choice.number);
    return text;
}

std::vector<std::string> groupsOf(const SearchAnswer& answer) {
    std::vector<std::string> groups;
    for (const SearchGroup& group : answer.groups) groups.push_back(groupText(group));
    return groups;
}

// The notes the shell prints for the query to one finder, as the page shows them (UTF-8 kept).
std::vector<std::string> shellNotes(const Finder& finder, std::string_view query) {
    return answerNotes(finder, answerQuery(finder, query), Quoting{.utf8 = true});
}

// What each finder finds is shown under its name; where one finder found the query as written,
// the other's misses and guesses are not; a part one finder found is not said to be missing
// from the other; near ones are shown to choose from, beside the entries found.
TEST(Search, EachFinderIsAskedAndWhatEachFoundIsShown) {
    const struct {
        const char* query;
        std::vector<std::string> groups;
    } cases[] = {
        {"migraine and ginger", {"Ailments = ailment/35", "Herbs = herb/43"}},
        {"5", {"Ailments = ailment/5", "Herbs = herb/5"}},
        {"Chaparral",
         {"Remedies that name it: = ailment/1 ailment/6 ailment/9 ailment/10 "
          "ailment/19 ailment/45"}},
        {"hay fever", {"near Nearest Ailments = ailment/50 ailment/62"}},
        {"headache and hay fever",
         {"Ailments = ailment/35", "near Nearest Ailments = ailment/50 ailment/62"}},
        {"xyzzy", {}},
        {"", {}},
    };
    for (const auto& [query, groups] : cases)
        EXPECT_EQ(groupsOf(answerSearch(query)), groups) << query;
}

// The notes are the shell's words for the finders shown, each once; the call for help alone
// for an emergency; nothing for a query found whole.
TEST(Search, ItsNotesAreTheShellsForTheFindersShown) {
    EXPECT_EQ(answerSearch("migraine").notes, std::vector<std::string>{});
    EXPECT_EQ(answerSearch("migraine and ginger").notes, std::vector<std::string>{});
    EXPECT_EQ(answerSearch("migrane").notes, shellNotes(ailmentFinder, "migrane"));
    EXPECT_EQ(answerSearch("migrane").notes.size(), 1u);

    std::vector<std::string> both = shellNotes(ailmentFinder, "hay fever");
    for (const std::string& note : shellNotes(herbFinder, "hay fever")) both.push_back(note);
    EXPECT_EQ(answerSearch("hay fever").notes, both);
    EXPECT_EQ(both.size(), 2u);

    const SearchAnswer emergency = answerSearch("crushing chest pain");
    EXPECT_EQ(emergency.notes, shellNotes(herbFinder, "crushing chest pain"));
    EXPECT_EQ(emergency.notes.size(), 1u);
    EXPECT_TRUE(emergency.groups.empty());

    const std::string tooLong(longestQuery + 1, 'a');
    EXPECT_EQ(answerSearch(tooLong).notes, shellNotes(ailmentFinder, tooLong));
    EXPECT_TRUE(answerSearch(tooLong).groups.empty());
}

TEST(Search, AHerbWithoutAPageIsToldAsTheLookUpTellsIt) {
    const SearchAnswer answer = answerSearch("chaparral");
    ASSERT_EQ(answer.groups.size(), 1u);
    const QueryAnswer::Unpaged thing = answerQuery(herbFinder, "chaparral").unpaged.at(0);
    EXPECT_EQ(answer.groups[0].text,
              (std::vector<std::string>{noPageHere(thing.name), std::string(thing.caution)}));
    EXPECT_FALSE(thing.caution.empty());
}

// Only one entry found, and nothing else to show, is opened at once; near ones never are.
TEST(Search, OnlyOneEntryFoundOpensItsPage) {
    const struct {
        const char* query;
        std::optional<Place> page;
    } cases[] = {
        {"migraine", Place::pageOf(ailmentFinder, 35)},
        {"migrane", Place::pageOf(ailmentFinder, 35)},
        {"Zingiber officinale", Place::pageOf(herbFinder, 43)},
        {"headache and xyzzy", Place::pageOf(ailmentFinder, 35)},
        {"migraine and ginger", std::nullopt},
        {"chaparral", std::nullopt},
        {"hay fever", std::nullopt},
        {"chest pain", std::nullopt},
    };
    for (const auto& [query, page] : cases) EXPECT_EQ(onlyPage(answerSearch(query)), page) << query;
}

// More found than the screen holds: those that fit, numbered in order, and how many more
// there are; the numbers chosen are those drawn.
TEST(Search, WhatDoesNotFitIsCountedNotDropped) {
    std::string query;
    for (int number = 1; number <= 30; ++number) query += std::to_string(number) + ",";
    const SearchAnswer answer = answerSearch(query);
    ASSERT_EQ(groupsOf(answer).size(), 2u);
    ScriptedTerminal terminal;
    Console console(terminal);
    terminal.pause().type("40\n");
    const Place back{ScreenId::MainMenu};
    EXPECT_EQ(showSearchAnswer(console, answer, query, back), back);
    const Display& shown = terminal.shown().at(0);
    EXPECT_EQ(shown.rowText(19).substr(4, 42), "21 more found: search for fewer at a time.");
    EXPECT_EQ(shown.rowText(20).substr(6, 10), "40.Go Back");
    EXPECT_EQ(shown.rowText(16).substr(6, 10), "31.Alfalfa");
}

}  // namespace
}  // namespace thymewise
