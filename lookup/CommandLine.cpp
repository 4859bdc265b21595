#include "lookup/CommandLine.h"

#include <optional>
#include <vector>

#include "ailments/AilmentTable.h"
#include "herbs/HerbTable.h"
#include "lookup/Answers.h"
#include "lookup/Matcher.h"
#include "lookup/Names.h"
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
    "start, one of its words, the name and a word more (\"licorice root\"), or a\n"
    "name a little misspelt. Without QUERY, the numbered list.\n";

struct Finder {
    std::string_view word;  // the command word, also the kind of entry named in messages
    std::vector<NamedEntry> entries;
    std::string (*list)();
    std::string (*answer)(int number, int width);
};

Finder ailmentFinder() {
    Finder finder{"ailment", {}, ailmentListAnswer, [](int number, int width) {
                      return ailmentAnswer(ailmentTable[number - 1], width);
                  }};
    for (const AilmentEntry& entry : ailmentTable)
        finder.entries.push_back({entry.number, entry.listLabel, {entry.listLabel, entry.heading}});
    return finder;
}

Finder herbFinder() {
    Finder finder{"herb", {}, herbListAnswer, [](int number, int width) {
                      return herbAnswer(herbTable[number - 1], width);
                  }};
    for (const HerbEntry& entry : herbTable)
        finder.entries.push_back({entry.number, entry.listLabel, {entry.listLabel, entry.title}});
    return finder;
}

// What the user typed, as a message may show it: anything but printable ASCII becomes "?",
// so that no escape sequence reaches the terminal.
std::string shown(std::string_view typed) {
    std::string text;
    for (char c : typed) text += c >= ' ' && c <= '~' ? c : '?';
    return "\"" + text + "\"";
}

LookupResult wrongUsage(const std::string& problem) {
    return {"", "thymewise: " + problem + "\n" + std::string(usage), 2};
}

LookupResult answered(std::string output, int width) {
    return {output + "\n" + wrapText(physicianNotice, width), "", 0};
}

LookupResult notFound(const Finder& finder, std::string_view query, const Matches& matches) {
    std::string message = "thymewise: no " + std::string(finder.word) + " matches " + shown(query);
    for (std::size_t i = 0; i < matches.nearest.size(); ++i)
        message.append(i == 0 ? "; nearest: " : ", ").append(matches.nearest[i]);
    return {"", message + "\n", 1};
}

LookupResult lookUp(const Finder& finder, std::span<const std::string_view> words, int width) {
    if (words.empty()) return answered(finder.list(), width);
    std::string query;
    for (std::string_view word : words) query.append(query.empty() ? "" : " ").append(word);
    if (trimBlanks(query).empty()) return wrongUsage("the query is empty");
    const Matches matches = matchQuery(query, finder.entries);
    if (matches.numbers.empty()) return notFound(finder, query, matches);
    std::string output;
    for (int number : matches.numbers)
        output.append(output.empty() ? "" : "\n").append(finder.answer(number, width));
    return answered(output, width);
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
