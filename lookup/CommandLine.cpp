#include "lookup/CommandLine.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "console/display/SafeText.h"
#include "finders/Finders.h"
#include "kit/Names.h"
#include "kit/TextWrap.h"
#include "lookup/Answers.h"
#include "lookup/Matcher.h"
#include "thymewise/Version.h"

namespace thymewise {

namespace {

constexpr std::string_view usageEnd =
    "\n"
    "QUERY is a number from the list or a name, in any case: the whole name, its\n"
    "start, its words in any order, a word people use for it (\"stress\"), with\n"
    "\"root\", \"leaves\" or \"tea\" if you like; several joined by \"and\" or commas.\n"
    "A name a little misspelt is shown with a note that it is a guess. Without\n"
    "QUERY, the numbered list. A query is at most 500 characters.\n";

// One line of the usage: the command as typed, then from column 38 what it does.
std::string usageLine(std::string_view lead, std::string_view command, std::string_view what) {
    std::string line = std::string(lead) + std::string(command);
    line.resize(std::max<std::size_t>(line.size() + 2, 37), ' ');
    return line + std::string(what) + "\n";
}

// The command words come from the finders; a bash completion reads them from here.
std::string usage() {
    std::string text = usageLine("Usage: ", "thymewise", "the full-screen herb reference");
    for (const Finder* finder : finders())
        text += usageLine("       ", "thymewise " + std::string(finder->word) + " [QUERY...]",
                          finder->summary);
    text += usageLine("       ", "thymewise -h | --help", "this help");
    text += usageLine("       ", "thymewise -V | --version", "the version");
    return text + std::string(usageEnd);
}

// A query longer than this is refused: no name comes near it.
constexpr std::size_t longestQuery = 500;

// A finder as the look-up goes over it, its entries gathered once.
struct Search {
    const Finder& finder;
    std::vector<NamedEntry> entries;
};

// What the user typed, as a message may show it.
std::string shown(std::string_view typed) {
    std::string text = "\"";
    return text.append(safeText(typed)).append("\"");
}

LookupResult wrongUsage(const std::string& problem) {
    return {"", "thymewise: " + problem + "\n" + usage(), 2};
}

LookupResult answered(std::string output, int width) {
    return {output + "\n" + wrapText(physicianNotice, width), "", 0};
}

std::string labels(const Search& search, const std::vector<int>& numbers) {
    std::string text;
    for (int number : numbers)
        text +=
            (text.empty() ? "" : ", ") + std::string(trimBlanks(search.entries[number - 1].label));
    return text;
}

LookupResult notFound(const Search& search, const Matches& matches) {
    const std::string kind(search.finder.word);
    const std::string range =
        "the " + kind + "s are numbered 1 to " + std::to_string(search.entries.back().number);
    std::string message = "thymewise: ";
    if (matches.miss == Miss::Range)
        message += "no " + kind + " is numbered " + shown(matches.missed) + "; " + range;
    else if (matches.miss == Miss::Fraction)
        message += shown(matches.missed) + " is not a whole number; " + range;
    else
        message += "no " + kind + " is named " + shown(matches.missed);
    for (std::size_t i = 0; i < matches.nearest.size(); ++i)
        message.append(i == 0 ? "; nearest: " : ", ").append(matches.nearest[i]);
    return {"", message + "\n", 1};
}

LookupResult lookUp(const Search& search, std::span<const std::string_view> words, int width) {
    if (words.empty()) return answered(listAnswer(search.finder), width);
    std::string query;
    for (std::string_view word : words) query.append(query.empty() ? "" : " ").append(word);
    if (query.size() > longestQuery) {
        return {"",
                "thymewise: the query " + shown(query) +
                    " is too long: " + std::to_string(query.size()) + " characters, at most " +
                    std::to_string(longestQuery) + "\n",
                2};
    }
    if (trimBlanks(query).empty()) return wrongUsage("the query is empty");
    const Matches matches = matchQuery(query, search.entries, search.finder.otherNames);
    if (matches.miss != Miss::None) return notFound(search, matches);
    const AnswerStyle style{width};
    std::string output;
    for (int number : matches.numbers)
        output.append(output.empty() ? "" : "\n").append(search.finder.answer(number, style));
    LookupResult result = answered(output, width);
    for (const Guess& guess : matches.guesses) {
        result.errors += "thymewise: no " + std::string(search.finder.word) + " is named " +
                         shown(guess.typed) + "; showing " + labels(search, guess.numbers) + "\n";
    }
    return result;
}

// "ailment or herb": the words a command may begin with.
std::string commandWords() {
    const std::span<const Finder* const> all = finders();
    std::string text;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0) text += i + 1 == all.size() ? " or " : ", ";
        text += all[i]->word;
    }
    return text;
}

bool isOption(std::string_view arg) { return arg.size() > 1 && arg.front() == '-'; }

}  // namespace

LookupResult runCommandLine(std::span<const std::string_view> args, int width) {
    std::vector<std::string_view> words;
    bool optionsEnded = false;
    for (std::string_view arg : args) {
        if (optionsEnded || !isOption(arg)) {
            words.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            return {usage(), "", 0};
        } else if (arg == "-V" || arg == "--version") {
            return {"thymewise " + std::string(version) + "\n", "", 0};
        } else {
            return wrongUsage("unknown option " + shown(arg));
        }
    }
    if (words.empty()) return wrongUsage(commandWords() + " is missing");
    const std::span<const std::string_view> query = std::span(words).subspan(1);
    for (const Finder* finder : finders())
        if (words.front() == finder->word)
            return lookUp({*finder, finder->entries()}, query, width);
    return wrongUsage("unknown command " + shown(words.front()));
}

}  // namespace thymewise
