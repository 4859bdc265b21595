#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/Console.h"
#include "kit/ScreenId.h"

namespace thymewise {

// An entry as a query sees it: its number, the name the list shows, and the names it answers to.
struct NamedEntry {
    int number;
    std::string_view label;
    std::array<std::string_view, 2> names;
};

// A name people use for an entry that its table calls otherwise, and the entries it stands
// for (unused places 0). The look-up matches it as it matches an entry's own name.
struct OtherName {
    std::string_view name;
    std::array<int, 2> numbers;
};

// Something people ask a finder for that it has no page for ("hay fever", "oregano"), and the
// entries worth naming instead (unused places 0; none at all when nothing is near in kind). A
// look-up that names it is refused, however near a page's name it is written.
struct NoPageName {
    std::string_view name;
    std::array<int, 2> near;
};

// True when every number of the rows is an entry of a list of count entries, or 0 where a row
// leaves a place unused, and every other name stands for an entry: the tables are checked
// when the program is built.
constexpr bool namesEntries(std::span<const OtherName> rows, int count) {
    for (const OtherName& row : rows) {
        if (row.numbers[0] < 1 || row.numbers[0] > count) return false;
        if (row.numbers[1] < 0 || row.numbers[1] > count) return false;
    }
    return true;
}
constexpr bool namesEntries(std::span<const NoPageName> rows, int count) {
    for (const NoPageName& row : rows)
        for (int number : row.near)
            if (number < 0 || number > count) return false;
    return true;
}

// A thing that an entry's page names and that another finder is about: a herb a remedy
// names. That finder's look-up answers it, with the pages that name it.
struct Mention {
    std::string_view finder;   // the other finder's word ("herb")
    std::string_view name;     // the thing's name ("Chaparral")
    std::string_view written;  // as the page writes it ("Chapparral", "Valerian Root")
    int number;                // its entry in the other finder; 0 when it has no page there
    std::string_view caution;  // what is said of it wherever it is named; empty when nothing
    int namedBy;               // the entry of this finder whose page names it
};

// What an answer of the look-up is set with: the width its paragraphs are set to.
struct AnswerStyle {
    int width;
};

// Where a list screen puts its numbered columns and its prompt.
struct ListLayout {
    int firstRow;  // of the first line, which starts at firstColumn
    int firstColumn;
    int linesPerColumn;
    int columnWidth;
    int promptRow;
    int promptColumn;
    std::string_view prompt;
};

// One finder: its place in the main menu, a numbered list of entries, a page for each, and
// the same entries answered from the shell. Every part of the program that offers the finders
// goes over the list of them (finders/Finders.cpp); each finder is one value of this, defined
// in its own folder, and a test holds every finder to having each part.
struct Finder {
    // On the command line, the kind of entry messages name, and the addresses of its screens:
    // its list the word in the plural ("herbs"), a page the word and a number ("herb/35").
    std::string_view word;
    std::string_view summary;  // what its look-up answers, as the usage says it
    // The main menu: the key that opens the finder, in capitals (either case is taken); the
    // line that names the key; the banner, three lines centred between two rules; where the
    // banner and the line stand among the finders', 0 first (the banners of the first half
    // above the keys, the rest below); and the button's label, what the key opens.
    char menuKey;
    std::string_view menuLine;               // "Press <H> for Herbs"
    std::array<std::string_view, 3> banner;  // "----- HERBS -----", "and", "The Ailments ..."
    int menuPlace;
    std::string_view menuName;  // "Herbs"
    int exitNumber;             // the list's last item, which leaves the finder
    ListLayout layout;
    std::vector<NamedEntry> (*entries)();  // in number order
    std::span<const OtherName> otherNames;
    std::span<const NoPageName> noPageNames;
    // Draws the list screen around the numbered lines, all but its prompt.
    void (*drawList)(Console& console, const std::vector<std::string>& lines);
    // Shows the page of an entry and returns after a key.
    void (*showPage)(Console& console, int number);
    // The look-up's answer for an entry, each line ending in a newline.
    std::string (*answer)(int number, const AnswerStyle& style);
    // What its pages name that other finders are about, in number order; nullptr when they
    // name nothing. A look-up of such a thing says which pages name it after mentionsLead
    // ("Remedies that name it: ").
    std::span<const Mention> (*mentions)() = nullptr;
    std::string_view mentionsLead = {};
};

// The numbered lines of a finder's list: its entries, then the exit item.
std::vector<std::string> finderListLines(const Finder& finder);

// The list and its prompt, its entries offered to a pointer or a finger as their numbers and
// Enter: the chosen entry's page next, or the main menu on the exit item.
Place showFinderList(Console& console, const Finder& finder);

// The page of an entry; after its key, the list.
Place showFinderPage(Console& console, const Finder& finder, int number);

}  // namespace thymewise
