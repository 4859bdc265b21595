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

// One finder: a numbered list of entries, a page for each, and the same entries answered
// from the shell. Every part of the program that offers the finders goes over the list of
// them; each finder is one value of this, defined in its own folder.
struct Finder {
    // On the command line, the kind of entry messages name, and the addresses of its screens.
    std::string_view word;
    std::string_view summary;   // what its look-up answers, as the usage says it
    char menuKey;               // in capitals; the main menu takes either case
    std::string_view menuName;  // what the main menu says its key opens
    ScreenId listScreen;        // the screen loop's name for its list
    int exitNumber;             // the list's last item, which leaves the finder
    ListLayout layout;
    std::vector<NamedEntry> (*entries)();  // in number order
    std::span<const OtherName> otherNames;
    // Draws the list screen around the numbered lines, all but its prompt.
    void (*drawList)(Console& console, const std::vector<std::string>& lines);
    // Shows the page of an entry and returns after a key.
    void (*showPage)(Console& console, int number);
    // The look-up's answer for an entry, each line ending in a newline.
    std::string (*answer)(int number, const AnswerStyle& style);
};

// The numbered lines of a finder's list: its entries, then the exit item.
std::vector<std::string> finderListLines(const Finder& finder);

// The list and its prompt, its entries offered to a pointer or a finger as their numbers and
// Enter: the chosen entry's page next, or the main menu on the exit item.
Place showFinderList(Console& console, const Finder& finder);

// The page of an entry; after its key, the list.
Place showFinderPage(Console& console, const Finder& finder, int number);

}  // namespace thymewise
