#include "lookup/CommandLine.h"

#include <optional>
#include <vector>

#include "ailments/AilmentTable.h"
#include "console/SafeText.h"
#include "herbs/HerbTable.h"
#include "lookup/Answers.h"
#include "lookup/Matcher.h"
#include "lookup/Names.h"
#include "lookup/OtherNames.h"
#include "lookup/Paragraph.h"
#include "thymewise/Version.h"

namespace thymewise {

namespace {

constexpr std::string_view usage =
    "Usage: thymewise                     the full-screen herb reference\n"
    "       thymewise ailment [QUERY...]  the herbs that might help with an ailment\n"
    "       thymewise herb [QUERY...]     what a herb is used for\n"
    "       thymewise -h | --help         this help\n"
    "       thymewise -V | --version      the version\n"
    "\n"
    "QUERY is a number from the list or a name, in any case: the whole name, its\n"
    "start, its words in any order, a word people use for it (\"stress\"), with\n"
    "\"root\", \"leaves\" or \"tea\" if you like; several joined by \"and\" or commas.\n"
    "A name a little misspelt is shown with a note that it is a guess. Without\n"
    "QUERY, the numbered list. A query is at most 500 characters.\n";

// A query longer than this is refused: no name comes near it.
constexpr std::size_t longestQuery = 500;

struct Finder {
    std::string_view word;  // the command word, also the kind of entry named in messages
    std::vector<NamedEntry> entries;
    std::vector<OtherName> otherNames;
    std::string (*list)();
    std::string (*answer)(int number, int width);
};

std::vector<OtherName> otherNamesOf(NameKind kind) {
    std::vector<OtherName> names;
    for (const OtherName& name : otherNames())
        if (name.kind == kind) names.push_back(name);
    return names;
}

Finder ailmentFinder() {
    Finder finder{
        "ailment",
        {},
        otherNamesOf(NameKind::Ailment),
        ailmentListAnswer,
        [](int number, int width) { return ailmentAnswer(ailmentTable[number - 1], width); }};
    for (const AilmentEntry& entry : ailmentTable)
        finder.entries.push_back({entry.number, entry.listLabel, {entry.listLabel, entry.heading}});
    return finder;
}

Finder herbFinder() {
    Finder finder{
        "herb", {}, otherNamesOf(NameKind::Herb), herbListAnswer, [](int number, int width) {
            return herbAnswer(herbTable[number - 1], width);
        }};
    for (const HerbEntry& entry : herbTable)
        finder.entries.push_back({entry.number, entry.listLabel, {entry.listLabel, entry.title}});
    return finder;
}

// What the user typed, as a message may show it.
std::string shown(std::string_view typed) { return "\"" + safeText(typed) + "\""; }

LookupResult wrongUsage(const std::string& problem) {
    return {"", "thymewise: " + problem + "\n" + std::string(usage), 2};
}

LookupResult answered(std::string output, int width) {
    return {output + "\n" + wrapText(physicianNotice, width), "", 0};
}

std::string labels(const Finder& finder, const std::vector<int>& numbers) {
    std::string text;
    for (int number : numbers)
        text +=
            (text.empty() ? "" : ", ") + std::string(trimBlanks(finder.entries[number - 1].label));
    return text;
}

LookupResult notFound(const Finder& finder, const Matches& matches) {
    const std::string kind(finder.word);
    const std::string range =
        "the " + kind + "s are numbered 1 to " + std::to_string(finder.entries.back().number);
    std::string message = "thymewise: ";
    if (matches.miss == Miss::Range)
        message += "no " + kind + " is numbered " + shown(matches.missed) + "; " + range;
    else if (matches.miss == Miss::Fraction)
        message += shown(matches.missed) + " is not a whole number; " + range;
    else
        message += "no " + kind + " is named " + shown(matches.missed);
    for (std::size_t i = 0; i < matches.nearest.size(); ++i)
        message += (i == 0 ? "; nearest: " : ", ") + std::string(matches.nearest[i]);
    return {"", message + "\n", 1};
}

LookupResult lookUp(const Finder& finder, std::span<const std::string_view> words, int width) {
    if (words.empty()) return answered(finder.list(), width);
    std::string query;
    for (std::string_view word : words) query += (query.empty() ? "" : " ") + std::string(word);
    if (query.size() > longestQuery) {
        return {"",
                "thymewise: the query " + shown(query) +
                    " is too long: " + std::to_string(query.size()) + " characters, at most " +
                    std::to_string(longestQuery) + "\n",
                2};
    }
    if (trimBlanks(query).empty()) return wrongUsage("the query is empty");
    const Matches matches = matchQuery(query, finder.entries, finder.otherNames);
    if (matches.miss != Miss::None) return notFound(finder, matches);
    std::string output;
    for (int number : matches.numbers)
        output += (output.empty() ? "" : "\n") + finder.answer(number, width);
    LookupResult result = answered(output, width);
    for (const Guess& guess : matches.guesses) {
        result.errors += "thymewise: no " + std::string(finder.word) + " is named " +
                         shown(guess.typed) + "; showing " + labels(finder, guess.numbers) + "\n";
    }
    return result;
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
            return {std::string(usage), "", 0};
        } else if (arg == "-V" || arg == "--version") {
            return {"thymewise " + std::string(version) + "\n", "", 0};
        } else {
            return wrongUsage("unknown option " + shown(arg));
        }
    }
    if (words.empty()) return wrongUsage("ailment or herb is missing");
    const std::span<const std::string_view> query = std::span(words).subspan(1);
    if (words.front() == "ailment") return lookUp(ailmentFinder(), query, width);
    if (words.front() == "herb") return lookUp(herbFinder(), query, width);
    return wrongUsage("unknown command " + shown(words.front()));
}

}  // namespace thymewise
